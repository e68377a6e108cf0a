// The small inputs of the run: CAL_DATA, PC_HORO and TIMEDATE, which Harlune
// writes or ships, and the hollow-girder catalogue that PC_HORO selects.

#include <string>

#include "checklist/job.hpp"
#include "common/fields.hpp"
#include "common/girder_catalog.hpp"
#include "input_files.hpp"

namespace checklist {

namespace {

// Name slots of the check list, in CP932 bytes (the reading buffers less
// their terminator): longer texts are cut between characters.
constexpr std::size_t kJobTitleBytes = 511;
constexpr std::size_t kGirderNameBytes = 127;

// The leading decimal number of bytes [from, to) of `line`, 0 when none.
int NumberAt(const std::string& line, std::size_t from, std::size_t to) {
    if (from >= line.size()) return 0;
    return common::ToInt(std::string_view(line).substr(from, to - from));
}

struct GirderCatalog {
    const char* name;
    int linesPerEntry;
};

}  // namespace

void CCheckListJob::ReadCalData() {
    common::LineReader in;
    OpenRequired(folder_, "CAL_DATA", in);
    std::string line;
    jobTitle = NextLine(in, "CAL_DATA", line) ? common::CutToCp932Width(line, kJobTitleBytes) : std::string();
}

void CCheckListJob::ReadPcHoro() {
    common::LineReader in;
    OpenRequired(folder_, "PC_HORO", in);
    std::string line, field;
    if (!NextValueLine(in, "PC_HORO", line)) RefuseEnded("PC_HORO", "値の行がありません");
    common::NextField(line, field);
    pcHoroFlag = common::ToInt(field);
}

void CCheckListJob::ReadTimeDate() {
    common::LineReader in;
    OpenRequired(folder_, "TIMEDATE", in);
    std::string date, time;
    if (NextLine(in, "TIMEDATE", date)) NextLine(in, "TIMEDATE", time);
    // "yy/mm/dd" and "hh:nn:ss": two digits at bytes 0, 3 and 6.
    year = NumberAt(date, 0, 3);
    month = NumberAt(date, 3, 6);
    day = NumberAt(date, 6, std::string::npos);
    hour = NumberAt(time, 0, 3);
    minute = NumberAt(time, 3, 6);
    second = NumberAt(time, 6, std::string::npos);
}

// The catalogue supplies the girder's name alone; its section values are
// the ones the analysis copy carries. No catalogue applies to a flag outside
// 0 to 2 or a negative type: the name then stays empty.
void CCheckListJob::ReadGirderName() {
    static constexpr GirderCatalog kCatalogs[3] = {{"HoroData.hro", 6}, {"HoroData.hro2", 7}, {"HoroData.hro3", 7}};
    girderName.clear();
    if (!girderDeck || pcHoroFlag < 0 || pcHoroFlag > 2 || superstructure.girder_type < 0) return;
    const GirderCatalog& catalog = kCatalogs[pcHoroFlag];
    const int type = superstructure.girder_type;
    common::LineReader in;
    OpenRequired(folder_, catalog.name, in);
    std::string line;
    if (!common::ReadGirderCatalogName(in, catalog.linesPerEntry, type, line)) {
        if (in.failed()) RefuseUnreadable(catalog.name, in);
        RefuseEnded(catalog.name, "ホロー桁の断面形状 " + std::to_string(type) + " がありません");
    }
    girderName = common::CutToCp932Width(line, kGirderNameBytes);
}

}  // namespace checklist
