// Pile-group eccentricity of the traction and berthing forces (hensin.csv).

#include <cmath>
#include <numbers>
#include <string>

#include "builder/build_job.hpp"
#include "exchange/eccentricity.hpp"

namespace builder {

namespace {



struct Sums {
    double K = 0.0, E2K = 0.0, KStudy = 0.0, EKStudy = 0.0;
};

// Share of the study bent; with every counted pile on the deck's middle
// (no eccentric stiffness) the force is shared centrically.
double Share(const Sums& s, double e) {
    double share = s.KStudy / s.K;
    if (s.E2K != 0.0) share += s.EKStudy / s.E2K * e;
    return share;
}

}  // namespace

int CBuildJob::DistributeEccentricLoad() {
    if (basic.calc_direction != 0 || (external.calc_method[0] == 0 && external.calc_method[1] == 0)) return 1;
    for (int i = 0; i < geometry.Pile_Line_Cnt[1] - 1; ++i) {
        const CBuildPile& a = Pile(0, i);
        const CBuildPile& b = Pile(0, i + 1);
        if (a.HeadNode == b.HeadNode && (a.Dimension->batter_angle != 0.0 || b.Dimension->batter_angle != 0.0)) {
            WriteBlockEccentricity();
            return 0;
        }
    }
    WriteGroupEccentricity();
    return 0;
}

namespace {

// The forces, the sums and the shares both kinds of the file begin with.
exchange::Eccentricity FileHead(const CBuildJob& job, int kind, const Sums& s, double shareT, double shareB) {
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
            ok = false;
            continue;
        }
        p.Eccentricity = p.HeadNode->Y - geometry.block_length * 0.5;
        p.EccK = p.Eccentricity * p.HorizontalStiffness;
        p.Ecc2K = p.Eccentricity * p.EccK;
        s.K += p.HorizontalStiffness;
        s.E2K += p.Ecc2K;
    }
    if (!ok) return false;
    for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c) {
        const CBuildPile& p = Pile(StudyRow[1], c);
        s.KStudy += p.HorizontalStiffness;
        s.EKStudy += p.EccK;
    }
    double shareT = Share(s, external.eccentricity[0]);
    double shareB = Share(s, external.eccentricity[1]);
    if (external.calc_method[0] != 0) external.traction_force = shareT * external.block_force[0];
    if (external.calc_method[1] != 0) external.berthing_force = shareB * external.block_force[1];

    exchange::Eccentricity f = FileHead(*this, 0, s, shareT, shareB);
    for (auto& pp : Piles) {
        const CBuildPile& p = *pp;
        f.Piles.push_back({p.FreeLength, p.EquivalentBeta[0], p.TopInertia, p.Eccentricity, p.HorizontalStiffness,
                           p.EccK, p.Ecc2K});
    }
    return WriteLines(exchange::kEccentricityName, exchange::EccentricityLines(f));
}

void CBuildJob::ComputeAxialLength(CBuildPile& p) {
    const CPileDimension& d = *p.Dimension;
    p.AxialArea = 0.0;
    for (int k = p.MemberCount() - 1; k >= 0; --k) {
        const CModelMember& m = *p.PileMembers[k];
        if (m.LayerIndex == 0) continue;
        double ac = p.ZoneAmount(m.ZoneIndex);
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
    for (const CModelMember* m : p.PileMembers)
        if (m->LayerIndex != 0 && p.Layers[m->LayerIndex].skin_friction_code == 0) p.AxialLprime -= m->Length;
    if (tipLayer.cohesion != 0.0 || tipLayer.cohesion_gradient != 0.0) {
        p.AxialKind = 2;
        p.AxialLeq = (p.AxialLprime + p.AxialLf) * 0.5;
    } else {
        p.AxialKind = 1;
        p.AxialLeq = (p.AxialLprime + 2.0 * p.AxialLf) / 3.0;
    }
}

void CBuildJob::ComputePairStiffness(CBuildPile& p, double areaQ, double modulusQ, double leqQ, double thetaQ) {
    double thetaP = std::fabs(p.Dimension->batter_angle) * std::numbers::pi / 180.0;
    double sinSum = std::sin(thetaP + thetaQ);
    double cq = std::cos(thetaQ), cp = std::cos(thetaP);
    p.HorizontalStiffness = sinSum * sinSum / (cq * cq * p.AxialLeq / (p.AxialArea * p.PileModulus) +
                                               cp * cp * leqQ / (areaQ * modulusQ));
}

bool CBuildJob::WriteBlockEccentricity() {
    std::vector<int> pairs;
    for (int i = 0; i < geometry.Pile_Line_Cnt[1] - 1;) {
        const CBuildPile& a = Pile(0, i);
        const CBuildPile& b = Pile(0, i + 1);
        if (a.HeadNode == b.HeadNode && (a.Dimension->batter_angle != 0.0 || b.Dimension->batter_angle != 0.0)) {
            pairs.push_back(i);
            i += 2;
        } else {
            i += 1;
        }
    }
    Sums s;
    for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r)
        for (int c : pairs) {
            CBuildPile& P = Pile(r, c);
            CBuildPile& Q = Pile(r, c + 1);
            ComputeAxialLength(P);
            ComputeAxialLength(Q);
            ComputePairStiffness(P, Q.AxialArea, Q.PileModulus, Q.AxialLeq,
                                 std::fabs(Q.Dimension->batter_angle) * std::numbers::pi / 180.0);
            if (!std::isfinite(P.HorizontalStiffness)) {
                ReportPileFailure(P, 2, "斜杭の組が水平方向の剛性を持ちません。斜杭の傾斜角を見直してください");
                return false;
            }
            P.Eccentricity = P.HeadNode->Y - geometry.block_length * 0.5;
            P.EccK = P.Eccentricity * P.HorizontalStiffness;
            P.Ecc2K = P.Eccentricity * P.EccK;
            s.K += P.HorizontalStiffness;
            s.E2K += P.Ecc2K;
        }
    for (int c : pairs) {
        const CBuildPile& P = Pile(StudyRow[1], c);
        s.KStudy += P.HorizontalStiffness;
        s.EKStudy += P.EccK;
    }
    double shareT = Share(s, external.eccentricity[0]);
    double shareB = Share(s, external.eccentricity[1]);
    if (external.calc_method[0] != 0) external.traction_force = shareT * external.block_force[0];
    if (external.calc_method[1] != 0) external.berthing_force = shareB * external.block_force[1];

    exchange::Eccentricity f = FileHead(*this, 1, s, shareT, shareB);
    f.PairColumns = pairs;
    for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r)
        for (int c : pairs) {
            const CBuildPile& P = Pile(r, c);
            f.Pairs.push_back({P.Eccentricity, {Axial(P), Axial(Pile(r, c + 1))}, P.HorizontalStiffness, P.EccK, P.Ecc2K});
        }
    return WriteLines(exchange::kEccentricityName, exchange::EccentricityLines(f));
}

}  // namespace builder
