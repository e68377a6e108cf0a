// The small inputs of the run: CAL_DATA, PC_HORO and TIMEDATE, which Harlune
// writes or ships, and the hollow-girder catalogue that PC_HORO selects.

#include <string>

#include "checklist/job.hpp"
#include "common/fields.hpp"
#include "common/girder_catalog.hpp"
#include "exchange/control_files.hpp"
#include "input_files.hpp"

namespace checklist {

namespace {

// Name slots of the check list, in CP932 bytes (the reading buffers less
// their terminator): longer texts are cut between characters.
constexpr std::size_t kJobTitleBytes = 511;
constexpr std::size_t kGirderNameBytes = 127;

}  // namespace

void CCheckListJob::ReadCalData() {
    exchange::CalData data;
    std::string error;
    exchange::RefuseUnlessRead(exchange::ReadCalData(folder_, data, &error), exchange::kCalDataName, error);
    jobTitle = common::CutToCp932Width(data.projectName, kJobTitleBytes);
}

void CCheckListJob::ReadPcHoro() {
    int flag = 0;
    std::string error;
    exchange::RefuseUnlessRead(exchange::ReadPcHoro(folder_, flag, &error), exchange::kPcHoroName, error);
    pcHoroFlag = flag;
}

void CCheckListJob::ReadTimeDate() {
    exchange::TimeDate time;
    std::string error;
    exchange::RefuseUnlessRead(exchange::ReadTimeDate(folder_, time, &error), exchange::kTimeDateName, error);
    year = time.year;
    month = time.month;
    day = time.day;
    hour = time.hour;
    minute = time.minute;
    second = time.second;
}

// The catalogue supplies the girder's name alone; its section values are
// the ones the analysis copy carries. A negative type names no girder: the
// name then stays empty.
void CCheckListJob::ReadGirderName() {
    girderName.clear();
    const common::GirderCatalogFile catalog = common::GirderCatalogOf(pcHoroFlag, common::GirderCatalogSet::Three);
    if (!girderDeck || superstructure.girder_type < 0) return;
    const std::string name(catalog.name);
    const int type = superstructure.girder_type;
    common::LineReader in;
    OpenRequired(folder_, name, in);
    std::string line;
    if (!common::ReadGirderCatalogName(in, catalog.linesPerEntry, type, line)) {
        if (in.failed()) RefuseUnreadable(name, in);
        RefuseEnded(name, "ホロー桁の断面形状 " + std::to_string(type) + " がありません");
    }
    girderName = common::CutToCp932Width(line, kGirderNameBytes);
}

}  // namespace checklist
