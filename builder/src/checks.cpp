// Pile-data checks and the status file CHK_DATA.

#include <cmath>
#include <string>

#include "builder/build_job.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"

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
        double deepestTop = p.Layers.empty() ? 0.0 : p.Layers.back().TopLevel;
        if (deepestTop <= p.PileNodes.front()->Z) {
            code = 1;
        } else if (p.LayerCount() <= 1) {
            code = 5;
        } else {
            for (int k = 1; k < p.LayerCount() && code == 0; ++k) {
                const CSoilLayerData& s = p.Layers[k];
                if (s.NValue == 0.0 && s.Cohesion == 0.0)
                    code = 2;
                else if (s.KhMethod == 0 && !(s.Kh > 0.0))
                    code = 3;
                else if (s.KhMethod == 4 && !(s.E0 > 0.0))
                    code = 4;
            }
        }
        if (code == 0 && std::fabs(p.Dimension->BatterAngle) > kMaxBatterAngle) code = 2;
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
            if (p.Dimension->Diameter == 0.0) {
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
    Checks.CorrosionPile = CheckCorrodedThickness(Direction);
    Checks.SoilPile = CheckSoilLayers(Direction);
    Checks.SectionPile = CheckPileSection(Direction);
    CheckPileClearance();
    return Checks.Sum();
}

// The three check lines Harlune reads, then the number of pile clashes
// (0 when there are none, as the line always held) and one line for each of
// the first kListedClashes: the two piles, the level and the clear distance.
bool CBuildJob::WriteCheckData(std::string& error) const {
    auto line = [](int a, int b) { return common::FormatPrintf("%11d%11d", a, b); };
    std::vector<std::string> lines = {line(Checks.CorrosionCode, Checks.CorrosionPile),
                                      line(Checks.SoilCode, Checks.SoilPile),
                                      line(Checks.SectionCode, Checks.SectionPile),
                                      common::FormatPrintf("%11d", static_cast<int>(Checks.Clashes.size()))};
    for (std::size_t k = 0; k < Checks.Clashes.size() && k < common::pile_check::kListedClashes; ++k) {
        const auto& c = Checks.Clashes[k];
        lines.push_back(line(c.pileA, c.pileB) + common::FormatPrintf("%11.3f%11.3f", c.level, c.clear));
    }
    return common::WriteTextLines(Folder / "CHK_DATA", lines, &error);
}

}  // namespace builder
