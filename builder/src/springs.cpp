// Pile springs, characteristic values, horizontal stiffness and h_kaju.csv.

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "builder/build_job.hpp"
#include "common/numeric.hpp"
#include "common/pile_name.hpp"
#include "common/pile_soil.hpp"
#include "common/text_file.hpp"
#include "exchange/load_sharing.hpp"

namespace builder {

namespace {

// Upper limit on the rounds of the β iteration; ComputePileBeta returns false when they end
// without convergence.
constexpr int kBetaRounds = 30;

// The pile springs always round by rule B, whatever the project's rule.
double FreeRound(double x, int n) { return common::RoundDecimal(x, n, 0); }

// Both arguments are diameters in metres, so callers take twice the wall off. For 1.0 outside and
// 0.9 inside: π/64 × (1 - 0.6561) = 0.01688 m4.
double PipeInertia(double outer, double inner) {
    return std::numbers::pi / 64.0 * (std::pow(outer, 4) - std::pow(inner, 4));
}

// Members in soil from the top down.
std::vector<CModelMember*> SoilMembers(const CBuildPile& p) {
    // PileMembers runs from the tip up, hence the backward loop, and LayerIndex 0 marks a member
    // outside the soil. The order matters: ComputePileStiffness takes the front entry as the
    // topmost member in soil. The pointers are the pile's own members, so what callers write
    // through them stays in the model.
    std::vector<CModelMember*> out;
    for (int k = p.MemberCount() - 1; k >= 0; --k)
        if (p.PileMembers[k]->LayerIndex != 0) out.push_back(p.PileMembers[k]);
    return out;
}

// N of a member: the layer's, or for a clay layer without one the N of its cohesion.
double MemberN(CModelMember& m, const harlune::Pile_Soil_Layer& layer, double clayFactor) {
    // An N of exactly 0 counts as not given. The estimate is left in the member's NValue, so this
    // call can change the member.
    if (layer.n_value != 0.0) return layer.n_value;
    m.EstimateNValue(clayFactor, layer);
    return m.NValue;
}

}  // namespace

void CBuildJob::ReportPileFailure(const CBuildPile& pile, int soilCode, const std::string& why) {
    // Checks keeps the code and pile of the first failure only; later failures still add their
    // warnings below.
    if (Checks.SoilCode == 0) {
        Checks.SoilCode = soilCode;
        Checks.SoilPile = common::PileId(pile.Row, pile.Column);
    }
    Warnings.push_back(common::PileName(common::PileId(pile.Row, pile.Column)) + ": " + why);
}

// Finds the pile's β and free length. Must run before ComputePileSprings, which reads p.Beta for
// the subgrade reaction.
bool CBuildJob::ComputePileBeta(CBuildPile& p, double clayFactor) {
    const CPileDimension& d = *p.Dimension;
    // Stays as the pile's β when no member lies in soil, the case that returns false before the
    // iteration.
    p.Beta = 0.999;
    p.FreeLength = 0.0;
    for (const CModelMember* m : p.PileMembers)
        if (m->LayerIndex == 0) p.FreeLength += m->Length;

    std::vector<common::SoilSlice> slices;
    for (CModelMember* m : SoilMembers(p)) {
        const harlune::Pile_Soil_Layer& layer = p.Layers[m->LayerIndex];
        common::SoilSlice s;
        s.length = m->Length;
        // Method 4 takes 4 E0 and never asks for N; the others take 2800 N, so N = 10 gives 28000.
        s.modulus = layer.kh_method == 4 ? 4.0 * layer.e0 : 2800.0 * MemberN(*m, layer, clayFactor);
        double ac = p.ZoneAmount(m->ZoneIndex);
        // Corrosion comes off the outer face, on both sides of the diameter, while the inner face
        // stays. ComputePileSprings works from the full outer diameter instead, so the two
        // inertias differ wherever the zone has an amount.
        s.inertia = common::SpringInertia(
            PipeInertia(d.DiameterM - 2.0 * ac, d.DiameterM - 2.0 * p.MemberThickness(*m)));
        slices.push_back(s);
    }
    if (slices.empty()) return false;
    common::BetaIteration it = common::IteratePileBeta(slices, d.DiameterM, p.PileModulus, false, kBetaRounds);
    p.Beta = it.beta;
    // The finite and positive tests stand beside the convergence flag because this β goes straight
    // into the subgrade reaction.
    return it.converged && std::isfinite(it.beta) && it.beta > 0.0;
}

void CBuildJob::ComputePileSprings(CBuildPile& p, double clayFactor) {
    const CPileDimension& d = *p.Dimension;
    for (CModelMember* m : SoilMembers(p)) {
        // Not const, because e0 is written back below; the next member in the same layer then
        // starts from the updated value.
        harlune::Pile_Soil_Layer& layer = p.Layers[m->LayerIndex];
        double t = p.MemberThickness(*m);
        m->Inertia = common::SpringInertia(PipeInertia(d.DiameterM, d.DiameterM - 2.0 * t));
        m->NValue = MemberN(*m, layer, clayFactor);
        common::SubgradeResult kh = common::SubgradeReaction(layer.kh_method, layer.kh, m->NValue, m->NValue, layer.e0,
                                                             d.DiameterM, p.Beta, 1.0, 4.0);
        // Without a change the member keeps the SubgradeKh it already had, and the lines below
        // work from that.
        if (kh.changed) {
            m->SubgradeKh = kh.kh1;
            layer.e0 = kh.e0;
        }
        // Batter beyond 30 degrees is refused by the checks; within, the
        // factor is the one the frame analysis uses.
        double factor = common::BatterFactor(m->BatterAngle).value_or(1.0);
        m->KhCorrected = m->SubgradeKh * factor;
        m->KhUncorrected = m->SubgradeKh;
        // Beta1 includes the batter and Beta2 leaves it out; ComputeEquivalentBeta reads them as
        // its pass 0 and pass 1.
        m->Beta1 = common::BetaFromKh(m->KhCorrected, d.DiameterM, p.PileModulus, m->Inertia);
        m->Beta2 = common::BetaFromKh(m->KhUncorrected, d.DiameterM, p.PileModulus, m->Inertia);
    }
}

// Turns the β of the members, top down, into one β and one length per pass. A pass that fails
// leaves zeros and the other pass is still worked out.
bool CBuildJob::ComputeEquivalentBeta(CBuildPile& p) {
    bool ok = true;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::pair<double, double>> betaLength;
        for (const CModelMember* m : SoilMembers(p)) betaLength.emplace_back(pass == 0 ? m->Beta1 : m->Beta2, m->Length);
        auto depth = common::FindCharacteristicDepth(betaLength);
        if (!depth || !depth->reached || !(depth->depth > 0.0)) {
            ok = false;
            p.EquivalentBeta[pass] = 0.0;
            p.EquivalentLength[pass] = 0.0;
            continue;
        }
        // The length comes from the rounded β, not from the depth: a depth of 3.217 gives β 0.311
        // and length 3.215.
        p.EquivalentBeta[pass] = FreeRound(1.0 / depth->depth, 3);
        p.EquivalentLength[pass] = p.EquivalentBeta[pass] > 0.0 ? FreeRound(1.0 / p.EquivalentBeta[pass], 3) : 0.0;
        // Rounding can bring β down to 0: a depth of 2500 gives 0.0004, which becomes 0.000.
        if (!(p.EquivalentBeta[pass] > 0.0)) ok = false;
    }
    return ok;
}

void CBuildJob::ComputePileStiffness(CBuildPile& p, int direction) {
    auto soil = SoilMembers(p);
    p.TopInertia = soil.empty() ? 0.0 : soil.front()->Inertia;
    // The stiffness goes with the inverse cube of this length, so doubling it leaves one eighth.
    const double h = common::SpringLength(p.FreeLength, p.EquivalentBeta[direction != 0 ? 1 : 0]);
    p.HorizontalStiffness = 12.0 * p.PileModulus * p.TopInertia / (h * h * h);
}

// Each step needs the one before: β, then the member springs, then the equivalent β, then the
// stiffness. A failure stops there, so HorizontalStiffness keeps its earlier value.
bool CBuildJob::ComputePileValues(CBuildPile& p, int direction) {
    if (!ComputePileBeta(p, seismic.clay_denominator)) {
        ReportPileFailure(p, 2, "特性値 β が収束しません。地盤条件を見直してください");
        return false;
    }
    ComputePileSprings(p, seismic.clay_denominator);
    if (!ComputeEquivalentBeta(p)) {
        ReportPileFailure(p, 1, "根入れ長が 1/β より短くなっています。杭長または地盤条件を見直してください");
        return false;
    }
    ComputePileStiffness(p, direction);
    if (!std::isfinite(p.HorizontalStiffness) || !(p.HorizontalStiffness > 0.0)) {
        ReportPileFailure(p, 2, "水平方向のばねが求まりません。地盤条件を見直してください");
        return false;
    }
    return true;
}

// 1 means the sharing was not asked for, 0 that it was attempted. Failures are found in Warnings
// or WriteErrors, not in this result.
int CBuildJob::WriteHorizontalSharingIfSet() {
    if (HorizontalSharingFlag == 0) return 1;
    WriteHorizontalSharing();
    return 0;
}

bool CBuildJob::WriteHorizontalSharing() {
    bool ok = true;
    double all = 0.0, study = 0.0;
    for (auto& pp : Piles) {
        // The loop goes on after a failed pile so that each failing pile gets its own warning; the
        // totals are dropped afterwards.
        if (!ComputePileValues(*pp, basic.calc_direction)) ok = false;
        all += pp->HorizontalStiffness;
    }
    if (!ok) return false;
    for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r)
        for (int c = StudyColumn[1]; c <= StudyColumn[1] + StudyColumn[2]; ++c) study += Pile(r, c).HorizontalStiffness;
    HorizontalSharingRatio = Round(study / all, 3);
    // The width uses the rounded ratio: 300 of 900 gives 0.333, and a block 20 wide gives 6.66
    // rather than 6.667.
    HorizontalSharingWidth = Round(HorizontalSharingRatio * geometry.block_width, 3);

    exchange::HorizontalSharing f;
    f.Direction = basic.calc_direction;
    f.All = all;
    f.Study = study;
    f.HorizontalSharingRatio = HorizontalSharingRatio;
    f.HorizontalSharingWidth = HorizontalSharingWidth;
    for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c) {
        exchange::SharingColumn& column = f.Columns.emplace_back();
        for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r) {
            const CBuildPile& p = Pile(r, c);
            // Index 1 matches the stiffness beside it when calc_direction is not 0, the only case
            // in which ReadCrossDirectionResult raises the sharing flag.
            column.Piles.push_back({p.FreeLength, p.EquivalentBeta[1], p.TopInertia, p.HorizontalStiffness});
            column.Column += p.HorizontalStiffness;
        }
    }
    return WriteLines(exchange::kHorizontalSharingName, exchange::HorizontalSharingLines(f));
}

bool CBuildJob::WriteLines(const char* name, const std::vector<std::string>& lines) {
    // Reports success without touching the disk, so callers need no case of their own for a run
    // that writes nothing.
    if (WriteNothing) return true;
    std::string error;
    if (common::WriteTextLines(Folder / name, lines, &error)) return true;
    WriteErrors.push_back(std::string(name) + " を書き込めません: " + error);
    return false;
}

}  // namespace builder
