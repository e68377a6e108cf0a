// kui_top.csv, the frame analysis's pile-head joint results, read by its one
// reader and taken into the pile records of the report.

#include "exchange/pile_head_results.hpp"
#include "report/job.hpp"

namespace report {

void CReportJob::ReadPileHeadResults() {
    const exchange::PileHeadResults file =
        exchange::ReadPileHeadResults(folder_, Piles.size(), Conditions.DesignMethod);
    if (file.DesignMethod == 0) {
        Conditions.HeadBearingStress = file.HeadBearingStress;
        Conditions.HeadShearStress = file.HeadShearStress;
    }
    for (std::size_t k = 0; k < Piles.size(); ++k) {
        CPileData& pile = Piles[k];
        pile.HeadAllowable.reset();
        pile.HeadLimitState.reset();
        if (file.DesignMethod == 0)
            pile.HeadAllowable.emplace(file.Allowable[k]);
        else
            pile.HeadLimitState.emplace(file.LimitState[k]);
    }
}

}  // namespace report
