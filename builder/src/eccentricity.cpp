// Pile-group eccentricity of the traction and berthing forces (hensin.csv).

#include <cmath>
#include <numbers>
#include <string>

#include "builder/build_job.hpp"
#include "exchange/eccentricity.hpp"

namespace builder {

namespace {

// Count fills K and E2K over the counted piles, CountStudy fills KStudy and EKStudy over the study
// bent. Share reads all four, so both passes have to be finished before Distribute runs.
struct Sums {
    double K = 0.0, E2K = 0.0, KStudy = 0.0, EKStudy = 0.0;
};

// Share of the study bent; with every counted pile on the deck's middle
// (no eccentric stiffness) the force is shared centrically.
double Share(const Sums& s, double e) {
    // With two piles of stiffness 200 at -5 and +5, K is 400 and E2K 10000. A study bent made of
    // the +5 pile has KStudy 200 and EKStudy 1000, so e = 1 gives 0.5 + 0.1 = 0.6.
    double share = s.KStudy / s.K;
    if (s.E2K != 0.0) share += s.EKStudy / s.E2K * e;
    return share;
}

}  // namespace

int CBuildJob::DistributeEccentricLoad() {
    // Returns 1 with nothing changed when the direction is not 0 or when neither force is to be
    // distributed; 0 means that one of the writers has run.
    if (basic.calc_direction != 0 || (external.calc_method[0] == 0 && external.calc_method[1] == 0)) return 1;
    if (!BatterPairColumns().empty())
        WriteBlockEccentricity();
    else
        WriteGroupEccentricity();
    return 0;
}

// The first line of each pair of raked piles sharing a head along the first
// row, the next pair looked for past both.
std::vector<int> CBuildJob::BatterPairColumns() {
    std::vector<int> pairs;
    // Stops one column early because i + 1 is read as well; with fewer than two columns the list
    // stays empty. Heads A A B B, with raked piles in both pairs, give 0 and 2.
    for (int i = 0; i < geometry.Pile_Line_Cnt[1] - 1;) {
        const CBuildPile& a = Pile(0, i);
        const CBuildPile& b = Pile(0, i + 1);
        // The head nodes are compared as pointers, and one raked pile is enough. Two vertical
        // piles on the same head do not make a pair.
        if (a.HeadNode == b.HeadNode && (a.Dimension->batter_angle != 0.0 || b.Dimension->batter_angle != 0.0)) {
            pairs.push_back(i);
            i += 2;
        } else {
            i += 1;
        }
    }
    return pairs;
}

namespace {

// A counted pile's eccentricity from the deck's middle and its terms.
void Count(Sums& s, CBuildPile& p, double length) {
    // The sign tells the side of the middle: Y = 5 on a length of 30 gives -10, and a stiffness of
    // 200 then gives EccK -2000 and Ecc2K 20000.
    p.Eccentricity = p.HeadNode->Y - length * 0.5;
    p.EccK = p.Eccentricity * p.HorizontalStiffness;
    p.Ecc2K = p.Eccentricity * p.EccK;
    s.K += p.HorizontalStiffness;
    s.E2K += p.Ecc2K;
}

// Reads the EccK that Count stored on the pile, so Count must have met this pile first.
void CountStudy(Sums& s, const CBuildPile& p) {
    s.KStudy += p.HorizontalStiffness;
    s.EKStudy += p.EccK;
}

// The study bent's shares of the traction and berthing forces, each force it
// takes where the force is distributed, and the head both kinds of the file
// begin with: the forces, the sums and the shares.
exchange::Eccentricity Distribute(CBuildJob& job, int kind, const Sums& s) {
    const double shareT = Share(s, job.external.eccentricity[0]);
    const double shareB = Share(s, job.external.eccentricity[1]);
    // A force that is not distributed keeps the value it had, though its share is still computed
    // and recorded. The record is filled after these two lines so that it holds the updated
    // forces.
    if (job.external.calc_method[0] != 0) job.external.traction_force = shareT * job.external.block_force[0];
    if (job.external.calc_method[1] != 0) job.external.berthing_force = shareB * job.external.block_force[1];
    exchange::Eccentricity f;
    f.Kind = kind;
    f.TractionEccentricity = job.external.eccentricity[0];
    f.TractionTotal = job.external.block_force[0];
    f.TractionDistribution = job.external.calc_method[0];
    f.BerthingEccentricity = job.external.eccentricity[1];
    f.BerthingTotal = job.external.block_force[1];
    f.BerthingDistribution = job.external.calc_method[1];
    f.K = s.K;
    f.E2K = s.E2K;
    f.KStudy = s.KStudy;
    f.EKStudy = s.EKStudy;
    f.ShareT = shareT;
    f.TractionForce = job.external.traction_force;
    f.ShareB = shareB;
    f.BerthingForce = job.external.berthing_force;
    return f;
}

exchange::AxialPile Axial(const CBuildPile& p) {
    return {p.AxialKind, p.AxialArea, p.PileModulus, p.AxialLf, p.AxialLprime, p.AxialLeq,
            std::fabs(p.Dimension->batter_angle)};
}

}  // namespace

bool CBuildJob::WriteGroupEccentricity() {
    Sums s;
    bool ok = true;
    for (auto& pp : Piles) {
        CBuildPile& p = *pp;
        if (!ComputePileValues(p, 0)) {
            // The loop goes on so that the remaining piles are computed too, but one failure stops
            // the method before the forces are changed or a file is written.
            ok = false;
            continue;
        }
        Count(s, p, geometry.block_length);
    }
    if (!ok) return false;
    for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c) CountStudy(s, Pile(StudyRow[1], c));
    exchange::Eccentricity f = Distribute(*this, 0, s);
    for (auto& pp : Piles) {
        const CBuildPile& p = *pp;
        f.Piles.push_back({p.FreeLength, p.EquivalentBeta[0], p.TopInertia, p.Eccentricity, p.HorizontalStiffness,
                           p.EccK, p.Ecc2K});
    }
    return WriteLines(exchange::kEccentricityName, exchange::EccentricityLines(f));
}

// Finds the steel area and the equivalent axial length that ComputePairStiffness needs; AxialKind
// records which of the three length rules was used.
void CBuildJob::ComputeAxialLength(CBuildPile& p) {
    const CPileDimension& d = *p.Dimension;
    p.AxialArea = 0.0;
    // Walks from the last member towards the tip member at the front and takes the area from the
    // first one whose layer index is not 0. If there is none, the area stays 0.
    for (int k = p.MemberCount() - 1; k >= 0; --k) {
        const CModelMember& m = *p.PileMembers[k];
        if (m.LayerIndex == 0) continue;
        double ac = p.ZoneAmount(m.ZoneIndex);
        // Both diameters start from the full one, so the zone amount thins the wall from outside
        // only: 0.8 with an amount of 0.001 and a thickness of 0.012 gives 0.798 and 0.776, an
        // area of about 0.0272.
        double outer = d.DiameterM - 2.0 * ac;
        double inner = d.DiameterM - 2.0 * p.MemberThickness(m);
        p.AxialArea = std::numbers::pi / 4.0 * (outer * outer - inner * inner);
        break;
    }
    p.AxialLf = d.length + p.DeckEmbedLength;
    p.AxialLprime = p.AxialLf;
    const harlune::Pile_Soil_Layer& tipLayer = p.Layers[p.PileMembers.front()->LayerIndex];
    if (tipLayer.skin_friction_code == 1) {
        p.AxialLeq = p.AxialLf;
        p.AxialKind = 0;
        return;
    }
    // Takes the members lying in layers of friction code 0 off the full length; members with layer
    // index 0 are not deducted.
    for (const CModelMember* m : p.PileMembers)
        if (m->LayerIndex != 0 && p.Layers[m->LayerIndex].skin_friction_code == 0) p.AxialLprime -= m->Length;
    if (tipLayer.cohesion != 0.0 || tipLayer.cohesion_gradient != 0.0) {
        p.AxialKind = 2;
        // With AxialLf 30 and AxialLprime 12 this mean gives 21, while the other branch, which
        // weights the full length double, gives 24.
        p.AxialLeq = (p.AxialLprime + p.AxialLf) * 0.5;
    } else {
        p.AxialKind = 1;
        p.AxialLeq = (p.AxialLprime + 2.0 * p.AxialLf) / 3.0;
    }
}

// The stiffness is stored on the first pile alone, so a pair counts once in the sums. The
// partner's angle comes in radians and without sign; this pile's own is converted here. Two equal
// piles at 20 degrees give 2 sin²20°, about 0.234, times area times modulus over length.
void CBuildJob::ComputePairStiffness(CBuildPile& p, double areaQ, double modulusQ, double leqQ, double thetaQ) {
    double thetaP = std::fabs(p.Dimension->batter_angle) * std::numbers::pi / 180.0;
    double sinSum = std::sin(thetaP + thetaQ);
    double cq = std::cos(thetaQ), cp = std::cos(thetaP);
    p.HorizontalStiffness = sinSum * sinSum / (cq * cq * p.AxialLeq / (p.AxialArea * p.PileModulus) +
                                               cp * cp * leqQ / (areaQ * modulusQ));
}

bool CBuildJob::WriteBlockEccentricity() {
    const std::vector<int> pairs = BatterPairColumns();
    Sums s;
    for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r)
        for (int c : pairs) {
            CBuildPile& P = Pile(r, c);
            CBuildPile& Q = Pile(r, c + 1);
            // Both lengths must be computed before the stiffness, which combines the area and
            // equivalent length of the two piles.
            ComputeAxialLength(P);
            ComputeAxialLength(Q);
            ComputePairStiffness(P, Q.AxialArea, Q.PileModulus, Q.AxialLeq,
                                 std::fabs(Q.Dimension->batter_angle) * std::numbers::pi / 180.0);
            // A NaN or infinite stiffness would spread through the sums into both shares, so the
            // method stops here, before Distribute changes the forces.
            if (!std::isfinite(P.HorizontalStiffness)) {
                ReportPileFailure(P, 2, "斜杭の組が水平方向の剛性を持ちません。斜杭の傾斜角を見直してください");
                return false;
            }
            Count(s, P, geometry.block_length);
        }
    // The pairs found in the first row are used for each row, the study row included; the left
    // pile holds the pair's values.
    for (int c : pairs) CountStudy(s, Pile(StudyRow[1], c));
    exchange::Eccentricity f = Distribute(*this, 1, s);
    f.PairColumns = pairs;
    for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r)
        for (int c : pairs) {
            const CBuildPile& P = Pile(r, c);
            f.Pairs.push_back({P.Eccentricity, {Axial(P), Axial(Pile(r, c + 1))}, P.HorizontalStiffness, P.EccK, P.Ecc2K});
        }
    return WriteLines(exchange::kEccentricityName, exchange::EccentricityLines(f));
}

}  // namespace builder
