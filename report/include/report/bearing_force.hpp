#pragma once
// The acting force of a pile's bearing check. Chapter 5 judges it against
// Ra; chapter 8 and KEKKA.DAT print it beside that verdict. One rule for all
// three, so a printed sign can never contradict a verdict: the pile weight
// is counted once.

#include <array>

#include "report/pile_records.hpp"

namespace report {

// True when the push-in Ra of the pile already has its weight taken off
// (the frame analysis does so for every installation type but driven and
// inner-excavation piles); the push-in check then compares N alone with Ra.
bool PushInCapacityIsNet(const CPileBearing& bearing);

// The pile weight W of design case c: after corrosion when the switch of the
// check's kind (kui_siji.csv line 1: [0] push-in, [1] pull-out) is set.
double BearingPileWeight(const CPileBearing& bearing, const std::array<int, 4>& fileFlags, int c);

// The force compared with Ra in case c: in a pull-out case |N| (Ra holds the
// weight); in a push-in case W + N, or N where Ra is net of the weight.
double BearingActingForce(const CPileData& pile, const std::array<int, 4>& fileFlags, int c);

}  // namespace report
