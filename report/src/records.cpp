#include "report/pile_records.hpp"
#include "report/records.hpp"

namespace report {

CPcDeckData::CPcDeckData()
    : SectionHeight(3), SectionWidth(3), SectionArea(3), SectionInertia(3), SectionModulusE(3) {}

CPileHeadAllowable::CPileHeadAllowable(const exchange::PileHeadAllowable& read) : exchange::PileHeadAllowable(read) {
    for (auto& c : HeadChecks) c.fill(-1);
}

CPileHeadLimitState::CPileHeadLimitState(const exchange::PileHeadLimitState& read)
    : exchange::PileHeadLimitState(read) {
    for (auto& g : HeadChecks) g.fill(-1);
}

}  // namespace report
