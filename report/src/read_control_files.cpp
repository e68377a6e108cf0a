// The exchange files Harlune writes before the chain and the report's own
// switch files: CAL_DATA, TIMEDATE, KEK_FLG and PC_HORO (read in exchange/),
// and the girder catalogue PC_HORO selects.

#include <string>
#include <vector>

#include "common/fields.hpp"
#include "common/girder_catalog.hpp"
#include "common/refusal.hpp"
#include "exchange/control_files.hpp"
#include "input_file.hpp"
#include "report/job.hpp"

namespace report {

void CReportJob::ReadPcHoro() {
    int flag = 0;
    std::string error;
    exchange::RefuseUnlessRead(exchange::ReadPcHoro(folder_, flag, &error), exchange::kPcHoroName, error);
    PcHoroFlag = flag;
}

// The catalogue Harlune chose the girder from.
std::string CReportJob::ReadGirderName(int type) const {
    const common::GirderCatalogFile catalog = common::GirderCatalogOf(PcHoroFlag);
    const std::string file(catalog.name);
    common::LineReader in;
    const std::filesystem::path path = common::FindNoCase(folder_, file);
    if (!in.Open(path)) {
        RefuseUnlessNotThere(file, in);
        RefuseMissing(file);
    }
    std::string name;
    if (!common::ReadGirderCatalogName(in, catalog.linesPerEntry, type, name)) {
        if (in.failed()) throw common::Refusal(common::ReportInput(file).Unreadable(in.error()));
        throw common::Refusal("ホロー桁の型式の番号 " + std::to_string(type) + " がカタログ(" + file +
                          ")にありません（設計条件ファイル shgn.csv）");
    }
    return name;
}

void CReportJob::ReadCalData() {
    exchange::CalData data;
    std::string error;
    exchange::RefuseUnlessRead(exchange::ReadCalData(folder_, data, &error), exchange::kCalDataName, error);
    ProjectTitle = data.projectName;
    ProjectName = data.projectName;
    DataFolder = data.dataFolder;
}

void CReportJob::ReadTimeDate() {
    exchange::TimeDate time;
    std::string error;
    exchange::RefuseUnlessRead(exchange::ReadTimeDate(folder_, time, &error), exchange::kTimeDateName, error);
    Year = time.year;
    Month = time.month;
    Day = time.day;
    Hour = time.hour;
    Minute = time.minute;
    Second = time.second;
}

void CReportJob::ReadKekFlag() {
    int flag = 0;
    std::string error;
    const exchange::ControlRead read = exchange::ReadKekFlag(folder_, flag, &error);
    // An optional file: without it the forms with the safety factor.
    if (read != exchange::ControlRead::Missing) exchange::RefuseUnlessRead(read, exchange::kKekFlagName, error);
    SummaryFormVariant = read == exchange::ControlRead::Missing ? 0 : flag;
}

}  // namespace report
