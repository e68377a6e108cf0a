// Pile-data checks and the status file CHK_DATA.

#include <string>

#include "builder/build_job.hpp"

namespace builder {

namespace {

int PileId(const CBuildPile& p) { return (p.Row + 1) * 100 + (p.Column + 1); }

}  // namespace

// The corrosion over the design life eats through a wall: the model's
// member would have no section. The input table judges each value and the
// run's values one by one; this finding of the model names the pile, whose
// corrosion rates, design life and walls the user weighs against each other.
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

// The soil layers, the batter and the pile's section are judged by the input
// table before the model is built (project/input_table.hpp): the soil and
// section lines of CHK_DATA stay 0.
int CBuildJob::CheckPileData() {
    Checks.CorrosionPile = CheckCorrodedThickness(basic.calc_direction);
    CheckPileClearance();
    return Checks.Sum();
}

bool CBuildJob::WriteCheckData(std::string& error) const {
    return exchange::WriteCheckData(Folder, Checks, &error);
}

}  // namespace builder
