#include "report/pile_records.hpp"
#include "report/records.hpp"

namespace report {

CPcDeckData::CPcDeckData()
    : SectionHeight(3), SectionWidth(3), SectionArea(3), SectionInertia(3), SectionModulusE(3) {}

CPileHeadAllowable::CPileHeadAllowable() {
    for (auto& c : HeadChecks) c.fill(-1);
}

CPileHeadLimitState::CPileHeadLimitState() {
    for (auto& g : HeadChecks) g.fill(-1);
}

}  // namespace report
