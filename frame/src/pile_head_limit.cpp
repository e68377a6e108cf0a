// Pile-head joint design by the limit-state method: concrete design values,
// design forces from the analysis cases with partial load factors, and the
// punching, embedment and horizontal punching checks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "exchange/design_cases.hpp"
#include "exchange/pile_head_results.hpp"
#include "frame/analysis.hpp"
#include "frame/element_matrix.hpp"
#include "out_file.hpp"

namespace frame {

namespace {

// Slots of a check record.
// clang-format off
enum Slot {
    // Quantities worked out for both push and pull take two consecutive slots, read as base + j
    // with j = 0 for push and 1 for pull: kUp = 7 also owns 8, kVpcd = 9 also owns 10.
    // kMemberFactors owns the five slots 22 to 26. A renumbering has to keep those gaps, or one
    // value overwrites another.
    kBetaD = 0, kBetaP = 2, kBetaR = 4, kPerimeter = 6, kUp = 7, kVpcd = 9, kRatio = 11,
    kNeedAxial = 13, kNeedMoment = 14, kTauH = 16, kTauHStrength = 18, kMemberFactors = 22,
    kVMax = 27, kVMin = 28, kPush = 29, kPull = 30, kHMax = 31, kHMin = 32, kSide1 = 33,
    kSide2 = 34, kAxial = 35, kMoment = 36, kD = 37, kH = 38, kP = 40, kGammaI = 42,
    kFcd = 43, kFcd2 = 44, kFa = 45, kFpcd = 46
};
// clang-format on

struct CaseComponents {
    int cases[5];      // analysis case of each load component, -1: none
    // Row index into gp.loadFactors, in the same order as cases.
    int types[5];      // load type of each component
};

// The components of design case k: its dead load, the case less the dead
// load, its seismic, its crane or mooring loads and its uplift
// (exchange::PartsOf), each with the load type of its factors.
CaseComponents CaseComponentsOf(int k) {
    using namespace exchange;
    const DesignCaseParts p = PartsOf(k);
    const bool seismic = IsSeismicDesignCase(k);
    // The order of both lists is fixed by CombineLimitStateForces, which scales entry 4 as the
    // uplift. A mooring case that is not seismic gets the types 0, 1, 3, 6, 7.
    return {{p.dead, p.lessDead, p.seismic, p.craneOrMooring, p.uplift},
            {0, seismic ? 2 : 1, 3, seismic ? 5 : IsMooringDesignCase(k) ? 6 : 4, 7}};
}

// Largest and smallest of a force over the record's design cases.
void SplitBySign(double largest, double smallest, double& positive, double& negative, int mode) {
    // Gives one magnitude per direction. 120 and 30 become 120 and 0; -20 and -80 become 0 and 80;
    // 50 and -30 become 50 and 30. An extreme of exactly zero goes to the last branch, where it
    // yields 0 for its own side.
    if (largest > 0.0 && smallest > 0.0) {
        positive = std::fabs(largest);
        negative = 0.0;
    } else if (largest < 0.0 && smallest < 0.0) {
        positive = 0.0;
        negative = std::fabs(smallest);
    } else {
        positive = std::fabs(largest);
        negative = std::fabs(smallest);
    }
    positive = RD(positive, 3, mode);
    negative = RD(negative, 3, mode);
}
}  // namespace

// Sets the three concrete values that CheckPileHeadLimitState copies into each record and divides
// by, so it has to run first. With a strength of 24 and a factor of 1.3 they come to about 18.46,
// 859 and 704.
void FrameAnalysis::ComputeConcreteDesignValues() {
    const int mode = gp.roundingMode;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // factors, before the divisions below.
    if (!(gp.materialFactor > 0.0))
        throw FatalInputError("材料係数（γm）が 0 以下です（「計算条件」のページの「杭頭部の検討１」）");
    concreteFcd = RD(gp.concreteStrength / gp.materialFactor, 3, mode);
    // Starts from the already rounded concreteFcd, so the order of these lines affects the last
    // digit. The cap of 1.2 takes over once concreteFcd exceeds 36, since 0.2 * 6 = 1.2.
    concretePunching = RD(std::min(0.2 * std::sqrt(concreteFcd), 1.2) * 1000.0, 0, mode);
    concreteBond =
        RD(0.11 * std::pow(gp.concreteStrength, 2.0 / 3.0) / gp.materialFactor * 1000.0, 1, mode);
}

// Works in two stages: for each design case it picks the governing factors of the six head force
// components, then it condenses the cases into the force slots of the six check records. The
// records must be reset before the call, not after, or the forces are lost.
void FrameAnalysis::CombineLimitStateForces(FramePile& p) {
    const int mode = gp.roundingMode;
    // A raked pile bears on the deck along its axis and across it: where the
    // design value of the pile's axial force N (transverse force S) is the
    // larger, it and its terms stand for the vertical force V (horizontal
    // force H), as in the allowable-stress joint.
    const FrameMember* head = p.elements.empty() ? nullptr : p.elements.back();
    bool raked = false;
    for (const FrameMember* m : p.members) raked = raked || m->batter != 0.0;
    // Without a head element there are no axial and transverse forces to compare, so the pile is
    // treated as vertical.
    if (!head) raked = false;
    for (int k = 0; k < kDesignCases; ++k) {
        const CaseComponents comp = CaseComponentsOf(k);
        const double cf = gp.designCaseUpliftFlags[k];
        struct Combined {
            double F[5], g[5], value;
        };
        // The terms of one force component and the factors of the largest
        // magnitude over the factor choices.
        auto combine = [&](auto force) {
            Combined r{};
            // A component with no analysis case counts as zero, so its factors cannot change the
            // sum.
            for (int i = 0; i < 5; ++i) r.F[i] = comp.cases[i] < 0 ? 0.0 : force(comp.cases[i]);
            // The uplift term carries the design case's coefficient once.
            r.F[4] *= cf;
            // Bit i of n picks the first or second factor of component i, which covers all 2^5
            // choices. For n = 5 components 0 and 2 take the second factor and the others the
            // first.
            for (int n = 0; n < 32; ++n) {
                double g[5], value = 0.0;
                for (int i = 0; i < 5; ++i) {
                    g[i] = gp.loadFactors[comp.types[i]][(n >> i) & 1];
                    value += r.F[i] * g[i];
                }
                // The strict comparison keeps the earliest choice on a tie, and the winner keeps
                // its sign. With terms 100 and -30 and factor pairs 1.1/0.9 and 1.2/0.8, the
                // winner is n = 2: 110 - 24 = 86.
                if (n == 0 || std::fabs(value) > std::fabs(r.value)) {
                    r.value = value;
                    std::copy(g, g + 5, r.g);
                }
            }
            return r;
        };
        for (int c = 0; c < 6; ++c) {
            // Each component chooses its factors on its own, so the horizontal and vertical forces
            // of one design case may carry different sets.
            Combined kept = combine([&](int a) { return p.headForces[a][c]; });
            if (raked && (c == 0 || c == 1)) {
                const int slot = c == 1 ? 6 : 7;
                const Combined own = combine([&](int a) { return RD(head->finalForces[a][slot], 3, mode); });
                // The whole result is replaced, not just the value, so the stored terms and
                // factors still add up to the stored design force.
                if (std::fabs(own.value) > std::fabs(kept.value)) kept = own;
            }
            p.lsDesign[k][c] = kept.value;
            for (int i = 0; i < 5; ++i) {
                // Flattened as five entries per component: term 3 of component 1 is at index 8.
                // FillLimitStateHeadResults and WriteJointChecks rely on this layout.
                p.lsTerms[k][5 * c + i] = kept.F[i];
                p.lsFactors[k][5 * c + i] = kept.g[i];
            }
        }
    }
    for (int r = 0; r < 6; ++r) {
        PileHeadCheck& rec = p.checks[r];
        auto& v = rec.v;
        // The first case seeds the extremes with its own values instead of zero, so forces of 80
        // and 50 give a minimum of 50. The moment enters by magnitude, so one maximum is enough.
        auto take = [&](int k, bool first) {
            const double V = p.lsDesign[k][1], H = p.lsDesign[k][0], M = std::fabs(p.lsDesign[k][5]);
            if (first) {
                v[kVMax] = v[kVMin] = V;
                v[kHMax] = v[kHMin] = H;
                v[kMoment] = M;
                return;
            }
            v[kVMax] = std::max(v[kVMax], V);
            v[kVMin] = std::min(v[kVMin], V);
            v[kHMax] = std::max(v[kHMax], H);
            v[kHMin] = std::min(v[kHMin], H);
            v[kMoment] = std::max(v[kMoment], M);
        };
        // Records 0, 4 and 5 stand for the single design cases 0, 7 and 8. Records 1 to 3 each
        // cover a pair, 1 and 2, 3 and 4, or 5 and 6.
        if (r == 0 || r == 4 || r == 5) {
            take(r == 0 ? 0 : r == 4 ? 7 : 8, true);
        } else if (gp.oneDirectionOnly == 0) {
            take(2 * r - 1, true);
            take(2 * r, false);
        } else {
            // With one direction only, the extremes start from zero and one case of the pair is
            // added. A lone V of -50 gives a maximum of 0 and a minimum of -50, which still splits
            // into push 0 and pull 50.
            v[kVMax] = v[kVMin] = v[kHMax] = v[kHMin] = v[kMoment] = 0.0;
            take(gp.oneDirectionSense == 0 ? 2 * r - 1 : 2 * r, false);
        }
        SplitBySign(v[kVMax], v[kVMin], v[kPush], v[kPull], mode);
        SplitBySign(v[kHMax], v[kHMin], v[kSide1], v[kSide2], mode);
        // The embedment check takes the larger magnitude whichever way the force acts.
        v[kAxial] = RD(std::max(std::fabs(v[kVMax]), std::fabs(v[kVMin])), 3, mode);
    }
}

// Fills the six check records of one pile: reset, combine forces, then the checks that are
// switched on. It needs at least one member in p.members, and stops with a FatalInputError at the
// first input it cannot divide by or work with.
void FrameAnalysis::CheckPileHeadLimitState(FramePile& p) {
    const int mode = gp.roundingMode;
    auto refuse = [&](const char* what) { throw FatalInputError(PileName(p) + ": " + what); };
    const FrameSection& top = *p.members.back()->section;
    const double D = top.D;
    const double u = RD(top.perimeter, 3, mode);
    const double L = ReduceHeadEmbedment(p, gp);
    const double h[2] = {p.row.PunchThickness, p.row.PullThickness};
    const double ratio[2] = {p.row.PushReinforcement, p.row.PullReinforcement};
    const double edge[2] = {p.row.EdgeDistance[0], p.row.EdgeDistance[1]};
    // The input table refuses these where the checks are made: a model
    // that holds them anyway names the box.
    if (!(h[0] > 0.0)) refuse("押込み有効厚が 0 です（「計算条件」のページの「杭頭部の検討２」）");
    if (!(h[1] > 0.0)) refuse("引抜き有効厚が 0 です（「計算条件」のページの「杭頭部の検討２」）");
    if (!(D > 0.0)) refuse("杭頭の外径が 0 です");
    // Clearing each record first leaves no values from an earlier run in checks that are now
    // skipped. The switches are copied per record because a check without force turns its own off
    // below.
    for (PileHeadCheck& rec : p.checks) {
        rec = PileHeadCheck{};
        rec.flags = gp.headCheckFlags;
        for (int i = 0; i < 5; ++i) rec.v[kMemberFactors + i] = gp.memberFactors[i];
        rec.v[kFcd] = rec.v[kFcd2] = concreteFcd;
        rec.v[kFa] = concreteBond;
        rec.v[kFpcd] = concretePunching;
    }
    CombineLimitStateForces(p);
    // The factor is tested only when a check asks for it, so a zero belonging to a check that is
    // switched off does not stop the run.
    auto memberFactor = [&](int i, const char* what) {
        const double g = gp.memberFactors[i];
        if (!(g > 0.0))
            throw FatalInputError(std::string("部材係数 γb（") + what + "）が 0 以下です（「計算条件」のページの「杭頭部の検討１」）");
        return g;
    };
    for (int r = 0; r < 6; ++r) {
        PileHeadCheck& rec = p.checks[r];
        auto& v = rec.v;
        v[kPerimeter] = u;
        v[kD] = D;
        const double gammaI = gp.structureFactors[static_cast<std::size_t>(exchange::StructureFactorOfGroup(r))];
        v[kGammaI] = gammaI;
        // These terms are filled even when the punching check is off, since the results list them
        // regardless.
        for (int j = 0; j < 2; ++j) {
            v[kH + j] = h[j];
            v[kP + j] = ratio[j];
            // h = 0.5 gives about 1.19. The cap of 1.5 is reached for thicknesses below roughly
            // 0.2.
            v[kBetaD + j] = std::min(RD(std::pow(1.0 / h[j], 0.25), 2, mode), 1.5);
            // A ratio of 0.01 gives 1.0. A ratio of zero gives zero, which makes the capacity zero
            // and is refused below.
            v[kBetaP + j] = std::min(RD(std::cbrt(100.0 * ratio[j]), 2, mode), 1.5);
            // Stays between 1 and 2 for any perimeter from zero up, so it needs no cap: u = 3 and
            // h = 0.5 give 1 + 1 / 2.5 = 1.4.
            v[kBetaR + j] = RD(1.0 + 1.0 / (1.0 + 0.25 * u / h[j]), 2, mode);
            // Perimeter of a circle lying h / 2 outside the pile face; D = 0.8 and h = 0.5 give
            // 4.0841.
            v[kUp + j] = RD(std::numbers::pi * (D + h[j]), 4, mode);
        }
        // flags[0] switches on both directions. Clearing it for a missing push force does not skip
        // the pull pass, because the test has already been made.
        if (rec.flags[0] != 0) {
            for (int j = 0; j < 2; ++j) {
                const double Vd = v[j == 0 ? kPush : kPull];
                if (std::fabs(Vd) < 0.0001) {
                    rec.flags[j == 0 ? 0 : 4] = 0;
                    continue;
                }
                const double gb = memberFactor(j == 0 ? 0 : 4, "押込み／引抜きせん断の検討");
                // With the factors 1.19, 1.0 and 1.4, strength 859, perimeter 4.0841, h = 0.5 and
                // a member factor of 1.3, the capacity is about 2248.
                v[kVpcd + j] = RD(v[kBetaD + j] * v[kBetaP + j] * v[kBetaR + j] * concretePunching *
                                      v[kUp + j] * h[j] / gb,
                                  3, mode);
                if (!(v[kVpcd + j] > 0.0))
                    refuse(j == 0 ? "押込み鉄筋比が 0 のため押し抜きせん断耐力が 0 です（「計算条件」のページの「杭頭部の検討２」）"
                                  : "引抜き鉄筋比が 0 のため押し抜きせん断耐力が 0 です（「計算条件」のページの「杭頭部の検討２」）");
                // A ratio up to 1 means the capacity covers the force: 1.1 * 1500 / 2248 is about
                // 0.73. The refusal above keeps the divisor positive.
                v[kRatio + j] = gammaI * Vd / v[kVpcd + j];
            }
        }
        // Length over which bond on the pile perimeter carries the axial force: 1500 / (704 * 3) *
        // 1.3 * 1.1 is about 1.016.
        if (rec.flags[1] != 0) {
            if (!(u > 0.0)) refuse("杭頭の周長が 0 です");
            // The structure factor applies here as in the other checks.
            v[kNeedAxial] = RD(v[kAxial] / (concreteBond * u) * memberFactor(1, "軸方向力に対する検討") * gammaI, 3, mode);
        }
        // Both factors multiply the length outside the root. M = 500, concreteFcd = 18.462 and D =
        // 0.8 give about 0.451 before them.
        if (rec.flags[2] != 0)
            v[kNeedMoment] = RD(
                std::sqrt(6.0 * v[kMoment] / (concreteFcd * D * 1000.0)) * gammaI * memberFactor(2, "杭頭モーメントに対する検討"),
                3, mode);
        if (rec.flags[3] != 0) {
            for (int j = 0; j < 2; ++j) {
                const double force = v[j == 0 ? kSide1 : kSide2];
                // A side without force keeps the zero from the reset, and its edge distance may
                // then be left empty.
                if (force == 0.0) continue;
                if (!(edge[j] > 0.0))
                    refuse(j == 0 ? "有効縁端距離　水平力+ が 0 です（「計算条件」のページの「杭頭部の検討２」）"
                                  : "有効縁端距離　水平力- が 0 です（「計算条件」のページの「杭頭部の検討２」）");
                // The resisting area grows with the embedment and the edge distance. L = 1, D =
                // 0.8 and an edge of 0.5 give 3.8 * 0.5 = 1.9, so a force of 200 yields about 105.
                v[kTauH + j] = force / ((2.0 * L + D + 2.0 * edge[j]) * edge[j]);
            }
            v[kTauHStrength] = RD(concretePunching / memberFactor(3, "水平方向の押抜きせん断の検討"), 1, mode);
        }
    }
}

// Copies stored values without recomputing, so the forces and checks must be complete beforehand.
// Piles whose FromGrid is not 1 get no entry, so positions in LimitState can differ from those in
// piles.
void FrameAnalysis::FillLimitStateHeadResults(exchange::PileHeadResults& file) const {
    for (const auto& pp : piles) {
        const FramePile& p = *pp;
        if (p.row.FromGrid != 1) continue;
        exchange::PileHeadLimitState& h = file.LimitState.emplace_back();
        for (std::size_t c = 0; c < kDesignCases; ++c)
            for (std::size_t j = 0; j < 6; ++j) {
                for (std::size_t k = 0; k < 5; ++k) {
                    h.DesignTermsA[c][j][k] = p.lsTerms[c][5 * j + k];
                    h.DesignTermsB[c][j][k] = p.lsFactors[c][5 * j + k];
                }
                h.DesignRowTotals[c][j] = p.lsDesign[c][j];
            }
        h.EmbedLength = p.row.Embedment;
        h.EdgeDistance = {p.row.EdgeDistance[0], p.row.EdgeDistance[1]};
        for (std::size_t r = 0; r < p.checks.size(); ++r) {
            const PileHeadCheck& rec = p.checks[r];
            const auto& v = rec.v;
            exchange::PileHeadLimitGroup& g = h.Groups[r];
            // These are the switches after the checks, with those of directions without force
            // already cleared.
            g.CheckSwitches = rec.flags;
            g.DesignCompressiveStrength = v[kFcd];
            g.PunchingStrength = v[kFpcd];
            g.BondStrength = v[kFa];
            g.BearingStrength = v[kFcd2];
            g.StructureFactor = v[kGammaI];
            g.ShearHorizontalForce = {v[kSide1], v[kSide2]};
            g.ShearVerticalForce = {v[kPush], v[kPull]};
            g.EmbedForceA = v[kAxial];
            g.EmbedForceB = v[kMoment];
            g.Perimeter = v[kPerimeter];
            g.Width = v[kD];
            for (int q = 0; q < 2; ++q) {
                const std::size_t s = static_cast<std::size_t>(q);
                // The order of the slot list defines t: thickness, reinforcement ratio, the three
                // beta factors, then the punching perimeter; q adds the direction.
                for (std::size_t t = 0; t < 6; ++t)
                    g.PunchingTerms[t][s] = v[std::array{kH, kP, kBetaD, kBetaP, kBetaR, kUp}[t] + q];
                g.PunchingCapacity[s] = v[kVpcd + q];
                g.PunchingRatio[s] = v[kRatio + q];
                g.HorizontalShear[s] = v[kTauH + q];
            }
            g.RequiredLengthAxial = v[kNeedAxial];
            g.RequiredLengthMoment = v[kNeedMoment];
            g.HorizontalShearStrength = v[kTauHStrength];
        }
    }
}

// Ketsugo.csv is written for either design method. Method 0 fills it with the allowable-stress
// cases and returns; otherwise the factored design forces go to genkai.csv first and the check
// records to Ketsugo.csv after.
void FrameAnalysis::WriteJointChecks() const {
    auto row = [](OutFile& f, std::initializer_list<double> values) {
        for (double x : values) f.C().F(x, 3);
        f.Endl();
    };
    OutFile k(Path("Ketsugo.csv"));
    if (gp.designMethod == 0) {
        k.Text("許容応力度法").Endl();
        for (int c = 0; c < kDesignCases; ++c) {
            k.Text("ケース").I(c).Endl();
            // The number printed is the index in piles, so skipped piles leave gaps in the
            // numbering.
            for (std::size_t n = 0; n < piles.size(); ++n) {
                const FramePile& p = *piles[n];
                if (p.row.FromGrid != 1) continue;
                const PileHeadCase& h = p.head[c];
                k.Text("杭").I(static_cast<long long>(n)).Endl();
                k.Text(",許容支圧応力度,せん断応力度").Endl();
                k.C();
                row(k, {h.sca, h.ta});
                k.Text(",垂直支圧応力度,外径,鉛直力,支圧応力度").Endl();
                k.C();
                row(k, {h.D, h.V, h.sc});
                k.Text(",せん断応力度,有効厚さ,鉛直力,せん断応力度").Endl();
                k.C();
                row(k, {h.h, h.V, h.tp});
                k.Text(",水平支圧応力度,水平力,モーメント,支圧応力度").Endl();
                k.C();
                row(k, {h.H, h.M, h.sh});
                k.Text(",押し抜きせん断応力度,埋め込み長,有効縁端距離,せん断応力度").Endl();
                k.C();
                row(k, {h.L, h.hEdge, h.th});
                k.Endl();
            }
            k.Endl();
        }
        k.Close();
        return;
    }
    OutFile g(Path("genkai.csv"));
    g.Text("限界状態設計法").Endl();
    for (int c = 0; c < kDesignCases; ++c) {
        g.Text("ケース").I(c).Endl();
        for (std::size_t n = 0; n < piles.size(); ++n) {
            const FramePile& p = *piles[n];
            if (p.row.FromGrid != 1) continue;
            const auto& t1 = p.lsTerms[c];
            const auto& t2 = p.lsFactors[c];
            g.Text("杭").I(static_cast<long long>(n)).Endl();
            // Offsets of components 0, 1 and 5 in the flattened arrays, matching the horizontal
            // force, vertical force and moment in the design values row below.
            for (int j : {0, 5, 25}) {
                row(g, {t1[j], t1[j + 1], t1[j + 2], t1[j + 3]});
                row(g, {t2[j], t2[j + 1], t2[j + 2], t2[j + 3]});
            }
            g.Text(",設計用値").Endl();
            row(g, {p.lsDesign[c][0], p.lsDesign[c][1], p.lsDesign[c][5]});
            g.Endl();
        }
        g.Endl();
    }
    g.Close();
    k.Text("限界状態設計法").Endl();
    // Here the case number counts the six check records, not the design cases used in genkai.csv.
    for (int m = 0; m < 6; ++m) {
        k.Text("ケース").I(m).Endl();
        for (std::size_t n = 0; n < piles.size(); ++n) {
            const FramePile& p = *piles[n];
            if (p.row.FromGrid != 1) continue;
            const auto& V = p.checks[m].v;
            const double H = p.row.Embedment, E[2] = {p.row.EdgeDistance[0], p.row.EdgeDistance[1]};
            k.Text("杭").I(static_cast<long long>(n)).Endl();
            row(k, {V[kPush], V[kPull], V[kAxial]});
            row(k, {V[kSide1], V[kSide2], V[kMoment]});
            row(k, {V[kFcd], V[kFcd2], V[kFpcd], V[kFa]});
            k.Text("押し抜きせん断の照査").Endl();
            for (int j = 0; j < 2; ++j) {
                row(k, {V[kBetaD + j], V[kBetaP + j], V[kBetaR + j], V[kUp + j]});
                row(k, {V[kVpcd + j], V[kRatio + j]});
            }
            k.Text("鉛直力に対する照査").Endl();
            row(k, {V[kAxial], V[kPerimeter], V[kFa], V[kMemberFactors + 1], V[kNeedAxial]});
            k.Text("曲げモーメントに対する照査").Endl();
            row(k, {V[kMoment], V[kD], V[kFcd2], V[kGammaI], V[kNeedMoment]});
            k.Text("水平方向のせん断に対する照査").Endl();
            for (int j = 0; j < 2; ++j) row(k, {V[kSide1 + j], E[j], H, V[kD], V[kTauH + j], V[kTauHStrength]});
            k.Endl();
        }
    }
    k.Close();
}

}  // namespace frame
