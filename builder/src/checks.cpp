// Pile-data checks and the status file CHK_DATA.

#include <cmath>
#include <string>

#include "builder/build_job.hpp"

namespace builder {

namespace {

int PileId(const CBuildPile& p) { return (p.Row + 1) * 100 + (p.Column + 1); }

// Beyond this batter angle the builder's and the frame analysis's subgrade
// corrections differ, so such a pile is refused.
constexpr double kMaxBatterAngle = 30.0;

}  // namespace

int CBuildJob::CheckCorrodedThickness(int /*direction*/) {
    Checks.CorrosionCode = 0;
    for (auto& pp : Piles) {
        const CBuildPile& p = *pp;
        for (const CModelMember* m : p.PileMembers) {
            if (p.ZoneAmount(m->ZoneIndex) >= p.MemberThickness(*m)) {
                Checks.CorrosionCode = 1;
                return PileId(p);
            }
        }
    }
    return 0;
}

int CBuildJob::CheckSoilLayers(int /*direction*/) {
    Checks.SoilCode = 0;
    for (auto& pp : Piles) {
        const CBuildPile& p = *pp;
        int code = 0;
        double deepestTop = p.Layers.empty() ? 0.0 : p.Layers.back().top_level;
        if (deepestTop <= p.PileNodes.front()->Z) {
            code = 1;
        } else if (p.LayerCount() <= 1) {
            code = 5;
        } else {
            for (int k = 1; k < p.LayerCount() && code == 0; ++k) {
                const harlune::Pile_Soil_Layer& s = p.Layers[k];
                if (s.n_value == 0.0 && s.cohesion == 0.0)
                    code = 2;
                else if (s.kh_method == 0 && !(s.kh > 0.0))
                    code = 3;
                else if (s.kh_method == 4 && !(s.e0 > 0.0))
                    code = 4;
            }
        }
        if (code == 0 && std::fabs(p.Dimension->batter_angle) > kMaxBatterAngle) code = 2;
        if (code != 0) {
            Checks.SoilCode = code;
            return PileId(p);
        }
    }
    return 0;
}

int CBuildJob::CheckPileSection(int /*direction*/) {
    Checks.SectionCode = 0;
    for (auto& pp : Piles) {
        const CBuildPile& p = *pp;
        for (const CModelMember* m : p.PileMembers) {
            if (p.Dimension->DiameterM == 0.0) {
                Checks.SectionCode = 1;
                return PileId(p);
            }
            if (p.MemberThickness(*m) == 0.0) {
                Checks.SectionCode = 2;
                return PileId(p);
            }
        }
    }
    return 0;
}

int CBuildJob::CheckPileData() {
    Checks.CorrosionPile = CheckCorrodedThickness(basic.calc_direction);
    Checks.SoilPile = CheckSoilLayers(basic.calc_direction);
    Checks.SectionPile = CheckPileSection(basic.calc_direction);
    CheckPileClearance();
    return Checks.Sum();
}

bool CBuildJob::WriteCheckData(std::string& error) const {
    return exchange::WriteCheckData(Folder, Checks, &error);
}

}  // namespace builder
