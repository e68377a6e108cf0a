// Brannet's horizontal load-sharing file h_kaju.csv, read by its one reader
// beside Brannet's writer when Brannet says (shgn.csv) it shared the seismic
// load by the piles' springs.

#include "report/job.hpp"

namespace report {

int CReportJob::ReadLoadSharingInput() {
    CDesignConditions& d = Conditions;
    Sharing = {};
    if (d.ShareFromHkaju == 0) return 1;
    Sharing = exchange::ReadHorizontalSharing(folder_, d.ColumnCount, d.RowCount);
    d.SeismicSharingRatio = Sharing.HorizontalSharingRatio;
    d.SeismicSharingWidth = Sharing.HorizontalSharingWidth;
    return 0;
}

}  // namespace report
