#pragma once
// The control files of a calculation run in the program folder: CAL_DATA
// (the project's name and data folder) and TIMEDATE (when the run started),
// which Harlune writes before it starts the chain, and PC_HORO (which
// hollow-girder catalogue applies) and ZPr_Hoko (four switches of the
// input), which the installation ships. Harlune, Brannet, Tismol, Qantor,
// the report viewer and the installation generator read and write them here.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

inline constexpr char kCalDataName[] = "CAL_DATA";
inline constexpr char kTimeDateName[] = "TIMEDATE";
inline constexpr char kPcHoroName[] = "PC_HORO";
inline constexpr char kZPrHokoName[] = "ZPr_Hoko";

// What a reader found: the file read, not there, or there but not readable
// (the error then says why, as it does for a missing file). Each reading program answers a missing file in
// its own way.
enum class ControlRead { Read, Missing, Unreadable };

// A batch program's answer when it cannot do without the file: a
// common::Refusal naming it as missing or unreadable; nothing when it was read.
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
    // Both lines stand exactly as the writer writes them.
    bool asWritten = false;
};

// Each number is written modulo 100.
bool WriteTimeDate(const std::filesystem::path& folder, const TimeDate& time, std::string* error = nullptr);
// Each number is the leading number of its field (bytes 0-1, 3-4, and 6 to
// the line's end), 0 when the field holds none or the line is missing, so
// that a hand-edited file still dates the report.
ControlRead ReadTimeDate(const std::filesystem::path& folder, TimeDate& time, std::string* error = nullptr);

// PC_HORO: the hollow-girder catalogue switch (common/girder_catalog.hpp
// says which catalogue a value selects). Lines beginning with "$" are
// comments.
bool WritePcHoro(const std::filesystem::path& folder, int flag, std::string* error = nullptr);
// The first field of the first line that is no comment, as an integer;
// nothing in `flag` when there is no such line.
ControlRead ReadPcHoro(const std::filesystem::path& folder, std::optional<int>& flag, std::string* error = nullptr);

// ZPr_Hoko: four items, one a line as shipped: the plan view's two
// orientations, the load-width options' switch and the per-section stress
// check's switch. Harlune gives each item its meaning (only its first five
// characters count there); Brannet takes the fourth as an integer.
struct ZPrHoko {
    std::vector<std::string> items;
};

bool WriteZPrHoko(const std::filesystem::path& folder, const ZPrHoko& hoko, std::string* error = nullptr);
// Every item of the file as SequentialItems reads it: as many as the file
// holds, so fewer than four when it is short.
ControlRead ReadZPrHoko(const std::filesystem::path& folder, ZPrHoko& hoko, std::string* error = nullptr);

// The items of lines read the way the forms runtime's sequential input reads
// them: separated by commas or line ends, blanks around an item dropped, a
// double-quoted item taken whole with its commas.
std::vector<std::string> SequentialItems(const std::vector<std::string>& lines);

}  // namespace exchange
