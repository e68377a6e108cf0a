// The exchange files Harlune writes before the chain and the report's own
// switch files: CAL_DATA, TIMEDATE, KEK_FLG and PC_HORO.

#include <algorithm>
#include <string>
#include <vector>

#include "common/fields.hpp"
#include "common/girder_catalog.hpp"
#include "input_file.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

// The lines of a small control file; false when it is not there.
bool ReadLines(const std::filesystem::path& folder, std::string_view name, std::vector<std::string>& lines) {
    common::LineReader in;
    const std::filesystem::path path = common::FindNoCase(folder, name);
    if (!in.Open(path)) {
        RefuseUnlessMissing(path, name, in.error());
        return false;
    }
    std::string line;
    while (in.ReadLine(line)) lines.push_back(line);
    if (in.failed()) throw common::Refusal(common::ReportInput(name).Unreadable(in.error()));
    return true;
}

// The leading decimal number of bytes [from, to) of `line`, 0 when none.
int NumberAt(const std::string& line, std::size_t from, std::size_t to) {
    if (from >= line.size()) return 0;
    return common::ToInt(std::string_view(line).substr(from, to - from));
}

}  // namespace

void CReportJob::ReadPcHoro() {
    InputFile in;
    if (!in.Open(folder_, "PC_HORO")) RefuseMissing("PC_HORO");
    PcHoroFlag = in.TryLine() ? in.Int() : 0;
}

// The catalogue Harlune chose the girder from: its entries are 6 lines long
// in the 16-type file, 7 in the 28-type one.
std::string CReportJob::ReadGirderName(int type) const {
    const std::string file = PcHoroFlag == 0 ? "HoroData.hro" : "HoroData.hro2";
    common::LineReader in;
    const std::filesystem::path path = common::FindNoCase(folder_, file);
    if (!in.Open(path)) {
        RefuseUnlessMissing(path, file, in.error());
        RefuseMissing(file);
    }
    std::string name;
    if (!common::ReadGirderCatalogName(in, PcHoroFlag == 0 ? 6 : 7, type, name)) {
        if (in.failed()) throw common::Refusal(common::ReportInput(file).Unreadable(in.error()));
        throw common::Refusal("ホロー桁の型式の番号 " + std::to_string(type) + " がカタログ(" + file +
                          ")にありません（設計条件ファイル shgn.csv）");
    }
    return name;
}

void CReportJob::ReadCalData() {
    std::vector<std::string> lines;
    if (!ReadLines(folder_, "CAL_DATA", lines)) RefuseMissing("CAL_DATA");
    lines.resize(std::max<std::size_t>(lines.size(), 2));
    ProjectTitle = lines[0];
    ProjectName = lines[0];
    DataFolder = lines[1];
}

void CReportJob::ReadTimeDate() {
    std::vector<std::string> lines;
    if (!ReadLines(folder_, "TIMEDATE", lines)) RefuseMissing("TIMEDATE");
    lines.resize(std::max<std::size_t>(lines.size(), 2));
    // "yy/mm/dd" and "hh:nn:ss": two digits at bytes 0, 3 and 6.
    Year = NumberAt(lines[0], 0, 2);
    Month = NumberAt(lines[0], 3, 5);
    Day = NumberAt(lines[0], 6, std::string::npos);
    Hour = NumberAt(lines[1], 0, 2);
    Minute = NumberAt(lines[1], 3, 5);
    Second = NumberAt(lines[1], 6, std::string::npos);
}

void CReportJob::ReadKekFlag() {
    std::vector<std::string> lines;
    SummaryFormVariant = ReadLines(folder_, "KEK_FLG", lines) && !lines.empty() ? common::ToInt(lines[0]) : 0;
}

}  // namespace report
