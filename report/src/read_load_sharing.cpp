// The load-sharing switches of CAL_RC_HH, Brannet's horizontal load-sharing
// file h_kaju.csv (read by its one reader beside Brannet's writer) and the
// vertical sharing ratio from the cross-direction result file (<data
// folder><project>.pHT), which no program of the system writes.

#include <algorithm>
#include <string>
#include <vector>

#include "common/fields.hpp"
#include "input_file.hpp"
#include "report/job.hpp"

namespace report {

int CReportJob::ReadLoadSharingInput() {
    CDesignConditions& d = Conditions;
    Sharing = {};
    d.ShareFromHkaju = 0;
    d.ShareFromCrossRun = 0;
    // The ratio this run used until a cross-direction file gives another.
    d.SharingRatio = d.PlanWidth > 0.0 ? RoundDecimal(d.LoadingWidth / d.PlanWidth, 3) : 0.0;

    InputFile flags;
    if (flags.Open(folder_, "CAL_RC_HH") && flags.TryLine()) {
        d.ShareFromHkaju = flags.Int();
        d.ShareFromCrossRun = flags.Int();
    }
    // Brannet takes the switches only in direction 1, and the horizontal one
    // not for the whole superstructure; the report shows what the run did.
    if (d.Direction == 0) d.ShareFromHkaju = d.ShareFromCrossRun = 0;
    if (d.WholeSuperstructure != 0) d.ShareFromHkaju = 0;
    if (d.ShareFromHkaju == 0) return 1;

    Sharing = exchange::ReadHorizontalSharing(folder_, d.ColumnCount, d.RowCount);
    d.SeismicSharingRatio = Sharing.HorizontalSharingRatio;
    d.SeismicSharingWidth = Sharing.HorizontalSharingWidth;
    return 0;
}

int CReportJob::ReadCrossDirectionForces() {
    CDesignConditions& d = Conditions;
    if (d.ShareFromCrossRun == 0) return 1;
    const std::string name = ProjectName + ".pHT";
    InputFile in;
    if (!in.OpenIfReadable(std::filesystem::path(DataFolder.empty() ? "." : DataFolder), name)) return 1;

    // A file that does not fit this run is not used: its ratio would be a
    // guess, and the report keeps the ratio of this run.
    if (!in.TryLine()) return 1;
    int n = 0, direction = 0, pierType = 0;
    if (!in.TryInt(n) || !in.TryInt(direction) || !in.TryInt(pierType)) return 1;
    if (n != d.ColumnCount || direction == d.Direction || pierType != d.PierType) return 1;
    if (!in.TryLine()) return 1;
    std::vector<double> values;
    for (int k = 0; k < n; ++k) values.push_back(in.Real());
    if (!in.TryLine()) return 1;
    const double t0 = in.Real();
    in.Real();
    const double t2 = in.Real();

    const int first = d.StudyColumn[1];
    const int count = d.StudyColumn[2];
    // Against the bounds, not a sum: no value of the file can overflow it.
    if (first < 0 || count < 0 || first >= n || std::max(count, 1) > n - first) return 1;
    const double divisor = t0 == 0.0 ? t2 : t2 - t0;
    if (divisor == 0.0) return 1;
    double sum = 0.0;
    if (count == 0) {
        sum = values[static_cast<std::size_t>(first)];
    } else {
        for (int k = first; k < first + count; ++k) sum += values[static_cast<std::size_t>(k)];
    }
    const double ratio = RoundDecimal(sum / divisor, 3);
    // Brannet reads the same file more strictly (blank-separated numbers
    // only) and sets the bent's width from it; a ratio that does not give
    // that width is one this run did not use.
    if (RoundDecimal(ratio * d.PlanWidth, 3) != d.LoadingWidth) return 1;
    d.SharingRatio = ratio;
    return 0;
}

}  // namespace report
