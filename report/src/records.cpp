/*
 * Builds the pile-head records from the results as read, with every HeadChecks entry starting at
 * -1 until one is set.
 */
#include "report/pile_records.hpp"
#include "report/records.hpp"

namespace report {

CPileHeadAllowable::CPileHeadAllowable(const exchange::PileHeadAllowable& read) : exchange::PileHeadAllowable(read) {
    for (auto& c : HeadChecks) c.fill(-1);
}

CPileHeadLimitState::CPileHeadLimitState(const exchange::PileHeadLimitState& read)
    : exchange::PileHeadLimitState(read) {
    for (auto& g : HeadChecks) g.fill(-1);
}

}  // namespace report
