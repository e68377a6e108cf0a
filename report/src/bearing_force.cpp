/*
 * Derives the axial force a pile's bearing is judged on in one design case, adding the pile's own
 * weight only for push-in under formula codes 0 and 1.
 */
#include "report/bearing_force.hpp"

#include <cmath>

namespace report {

bool PushInCapacityIsNet(const CPileBearing& bearing) {
    const int type = bearing.FormulaCodes[0];
    return type != 0 && type != 1;
}

double BearingPileWeight(const CPileBearing& bearing, const std::array<int, 4>& fileFlags, int c) {
    const bool pullOut = bearing.Cases[static_cast<std::size_t>(c)].PullOutCase != 0;
    // Flag 0 decides for push-in cases, flag 1 for pull-out.
    const bool corroded = fileFlags[pullOut ? 1 : 0] != 0;
    return corroded ? bearing.WeightAfterCorrosion : bearing.WeightBeforeCorrosion;
}

// c indexes Cases and Heads unchecked, so it must be valid in both.
double BearingActingForce(const CPileData& pile, const std::array<int, 4>& fileFlags, int c) {
    const CPileBearing& b = pile.Bearing;
    const double n = pile.Heads[static_cast<std::size_t>(c)].SectionForces[0];
    // Pull-out drops the sign and the weight: -300 gives 300.
    if (b.Cases[static_cast<std::size_t>(c)].PullOutCase != 0) return std::fabs(n);
    if (PushInCapacityIsNet(b)) return n;
    return BearingPileWeight(b, fileFlags, c) + n;
}

}  // namespace report
