/*
 * Decides whether the results in a folder belong to the project data now open, and if so gives a
 * label for that run. Each check reads a trace of the run, from its flag to its start time, and
 * the first one missing or different ends the search without a label or a cause.
 */
#include "harlune/shell/last_run.hpp"

#include <vector>

#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "exchange/cal_flag.hpp"
#include "exchange/control_files.hpp"
#include "harlune/results/result_summary.hpp"
#include "harlune/shell/calc_run.hpp"
#include "harlune/shell/exchange_files.hpp"

namespace harlune::shell {

namespace {

// An unreadable file counts as different. The comparison is exact in the text, number and order of
// the lines.
bool SameLines(const std::filesystem::path& file, const std::vector<std::string>& expected) {
    std::vector<std::string> lines;
    return common::ReadTextLines(file, lines) && lines == expected;
}

// The analysis copy as a run of this data would write it: in run mode 0.
bool RunOfThisData(const std::filesystem::path& folder, const Project_Session& session) {
    // Works on a copy, so forcing the run mode leaves the open session untouched.
    Project_Data data = session.data;
    data.basic.run_mode = 0;
    std::vector<std::string> lines;
    if (!Format_Project_File(data, session.catalogs, session.Version(), lines)) return false;
    return SameLines(common::FindNoCase(folder, "VEK_WIN.CAL"), lines);
}

}  // namespace

std::optional<std::string> Own_Last_Run(const std::filesystem::path& folder, const Project_Session& session) {
    if (session.identity.untitled) return std::nullopt;
    const auto flag = exchange::ReadCalFlag(folder);
    if (!flag || *flag != 0) return std::nullopt;
    // The report's record, written last, names the run of the inputs there.
    const auto report = common::ReadRunRecord(folder, "qantor");
    if (!report || report->run != common::RunIdentityOf(folder)) return std::nullopt;
    results::Result_Summary summary;
    if (!results::Read_Result_Summary(folder, summary).ok) return std::nullopt;
    const auto named = CalDataOf(session.identity.Project_Name, session.identity.Data_Folder);
    exchange::CalData ran;
    if (exchange::ReadCalData(folder, ran) != exchange::ControlRead::Read || ran.projectName != named.projectName ||
        ran.dataFolder != named.dataFolder)
        return std::nullopt;
    // A matching project name and folder do not show that the data is unchanged since the run;
    // comparing the written lines does.
    if (!RunOfThisData(folder, session)) return std::nullopt;
    const auto started = Read_TimeDate(folder);
    if (!started) return std::nullopt;
    return RunLabelOf(session.identity.Project_Name, *started);
}

}  // namespace harlune::shell
