#pragma once
// The control files of a calculation run in the program folder: CAL_DATA
// (the project's name and data folder), TIMEDATE (when the run started) and
// KJ_Name (the report's names of the study conditions), which Harlune writes
// before it starts the chain, and the switch files PC_HORO, ZPr_Hoko,
// PileNum_Flg and CAL_RC_HH, which the installation ships, and KEK_FLG,
// which an engineer may add. Harlune, Brannet, Tismol, Qantor, the report
// viewer and the installation generator read and write them here.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

inline constexpr char kCalDataName[] = "CAL_DATA";
inline constexpr char kTimeDateName[] = "TIMEDATE";
inline constexpr char kPcHoroName[] = "PC_HORO";
inline constexpr char kZPrHokoName[] = "ZPr_Hoko";
inline constexpr char kPileNumFlagName[] = "PileNum_Flg";
inline constexpr char kCalRcHhName[] = "CAL_RC_HH";
inline constexpr char kKekFlagName[] = "KEK_FLG";
inline constexpr char kKjNameName[] = "KJ_Name";

// What a reader found: the file read, read but short of the items it
// defines (each switch it lacks taken as 0, each name as empty; the error
// then holds the warning that says so, for the program to show as it shows
// its warnings), not there, there but not readable, or read but holding
// what its rule refuses (the error then says why, as it does for a missing
// file). Each reading program answers a missing file in its own way.
enum class ControlRead { Read, Short, Missing, Unreadable, Invalid };

// A batch program's answer when it cannot do without the file: a
// common::Refusal naming it as missing, unreadable or invalid; for a file
// short of its switches, its warning on standard error
// (common::ShowWarning), the run going on; nothing when it was read whole.
void RefuseUnlessRead(ControlRead read, std::string_view name, const std::string& error);

// CAL_DATA: two lines, the project's name without its extension and its
// data folder with the final separator.
struct CalData {
    std::string projectName;
    std::string dataFolder;
};

bool WriteCalData(const std::filesystem::path& folder, const CalData& data, std::string* error = nullptr);
// A line the file lacks reads as empty.
ControlRead ReadCalData(const std::filesystem::path& folder, CalData& data, std::string* error = nullptr);

// TIMEDATE: "yy/mm/dd" and "hh:nn:ss", two digits each (the year's last two).
struct TimeDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Each number is written modulo 100.
bool WriteTimeDate(const std::filesystem::path& folder, const TimeDate& time, std::string* error = nullptr);
// Both lines exactly as the writer writes them, two digits each, a month, a
// day, an hour, a minute and a second within their ranges: anything else
// (an empty file, a line missing, "2026/03/15", "9:05:30") is refused
// (ControlRead::Invalid, naming the file and the line), as a run dated by it
// would pass for an undated one or another's.
ControlRead ReadTimeDate(const std::filesystem::path& folder, TimeDate& time, std::string* error = nullptr);

// The switch files of the program folder: PC_HORO, ZPr_Hoko, PileNum_Flg,
// CAL_RC_HH and KEK_FLG, read by one rule, the same in every program (and
// KJ_Name's switch; its names are read by position, below). A line ends at LF, CR LF or a CR alone; lines beginning with "$"
// and blank lines are skipped; the items are parted by commas, blanks and
// line ends, an item in double quotes being what the quotes hold
// ("0","0","1","1"). A note is an item whatever it holds, up to a comma or
// the line's end (blanks and all: only those around it are left out), or
// what its quotes hold, the closing quote being the one a comma or the
// line's end follows; a quote no such quote closes is refused. Every other
// item is a switch, a whole number -32768 to 32767; anything else, an empty
// item between commas included, is refused (ControlRead::Invalid, naming
// the file, the line and the switch): what the file says cannot be read.
// A reader reads the items its file defines and not on. A file that holds
// fewer (empty, "$" lines alone, cut short) says less, not something else:
// each switch it lacks reads as 0 (ControlRead::Short), in every program alike, with one warning naming the
// file, what it lacks and what is taken instead:
//   CAL_RC_HH に切替が 2 個ありません（1 個）: ない切替を 0 とし、法線直角方向の計算結果は使いません
// ZPr_Hoko alone is refused when short, a broken installation: its
// readers take all four switches and its format gives none for a missing
// one. A file that
// is not there is each reader's to answer.
inline constexpr int kSwitchMin = -32768;
inline constexpr int kSwitchMax = 32767;

// PC_HORO: the hollow-girder catalogue switch (common/girder_catalog.hpp
// says which catalogue a value selects).
std::vector<std::string> PcHoroLines(int flag);
bool WritePcHoro(const std::filesystem::path& folder, int flag, std::string* error = nullptr);
ControlRead ReadPcHoro(const std::filesystem::path& folder, int& flag, std::string* error = nullptr);

// ZPr_Hoko: four switches of the input, one a line as shipped.
struct ZPrHoko {
    // The plan view: [0] not 0 draws the land on the left, [1] not 0 puts
    // "右" above "左".
    std::array<int, 2> Plan_Orient{};
    int LoadWidth_Sw = 0;  // 0 hides the load-width options
    int SecCheck_Sw = 0;   // 0 hides the per-section stress check (Brannet checks up to the joint only)
};

std::vector<std::string> ZPrHokoLines(const ZPrHoko& hoko);
bool WriteZPrHoko(const std::filesystem::path& folder, const ZPrHoko& hoko, std::string* error = nullptr);
ControlRead ReadZPrHoko(const std::filesystem::path& folder, ZPrHoko& hoko, std::string* error = nullptr);

// PileNum_Flg: a note, then the pile-count limit switch (0: 20 pile lines
// per direction, not 0: 40). The note is the first item whatever it holds,
// on a line of its own as shipped or before a comma ("note,1").
std::vector<std::string> PileNumFlagLines(int flag);
bool WritePileNumFlag(const std::filesystem::path& folder, int flag, std::string* error = nullptr);
ControlRead ReadPileNumFlag(const std::filesystem::path& folder, int& flag, std::string* error = nullptr);

// CAL_RC_HH: the load-sharing switches of an RC pier studied along the face
// line: share the seismic load by the piles' springs (h_kaju.csv), and take
// the vertical share from the cross-direction result (<project>.pHT).
struct CalRcHh {
    int HorizontalSharing = 0;
    int CrossDirection = 0;
};

// A "$" line saying what the switches are, then both on one line.
std::vector<std::string> CalRcHhLines(const CalRcHh& flags);
bool WriteCalRcHh(const std::filesystem::path& folder, const CalRcHh& flags, std::string* error = nullptr);
ControlRead ReadCalRcHh(const std::filesystem::path& folder, CalRcHh& flags, std::string* error = nullptr);

// KEK_FLG: not 0 selects the summary chapter's case tables without the
// safety factor.
bool WriteKekFlag(const std::filesystem::path& folder, int flag, std::string* error = nullptr);
ControlRead ReadKekFlag(const std::filesystem::path& folder, int& flag, std::string* error = nullptr);

// KJ_Name: the project's report names of the seven study conditions (its
// Report_Case_Names), written before every run, read by position as its
// layout gives it: line 1 the rename switch (0: the reports keep their own
// names), right-aligned in 11 characters and read as a switch of the
// switch files; lines 2 to 8 the seven names in their order, each the
// whole line as it stands (blanks, commas, quotes and a leading "$"
// included), an empty name an empty line. A line ends at LF, CR LF or a CR
// alone. A file short of lines reads the switch as 0 or each name it lacks
// as empty (ControlRead::Short, with the switch files' warning); a switch
// that is no whole 16-bit number is refused by line.
struct KjName {
    int Rename = 0;
    std::array<std::string, 7> Names;
};

std::vector<std::string> KjNameLines(const KjName& names);
// False with the reason for a name holding a line break (it would move
// every later name down a case), or where the file cannot be written.
bool WriteKjName(const std::filesystem::path& folder, const KjName& names, std::string* error = nullptr);
ControlRead ReadKjName(const std::filesystem::path& folder, KjName& names, std::string* error = nullptr);

}  // namespace exchange
