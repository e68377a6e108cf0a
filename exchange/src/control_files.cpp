#include "exchange/control_files.hpp"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/fields.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "common/value_cursor.hpp"

namespace exchange {

namespace {

// Opens `name` in `folder`, matched without regard to case. The reader reads
// through common::LineReader, so a run record's ledger vouches for the file.
ControlRead Open(const std::filesystem::path& folder, std::string_view name, common::LineReader& in,
                 std::string* error) {
    const std::filesystem::path path = common::FindNoCase(folder, name);
    if (in.Open(path)) return ControlRead::Read;
    if (error) *error = in.error();
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? ControlRead::Unreadable : ControlRead::Missing;
}

ControlRead Failed(const common::LineReader& in, std::string* error) {
    if (error) *error = in.error();
    return ControlRead::Unreadable;
}

// The leading decimal number of bytes [from, to) of `line`, 0 when none.
int NumberAt(std::string_view line, std::size_t from, std::size_t to) {
    if (from >= line.size()) return 0;
    return common::ToInt(line.substr(from, to - from));
}

std::string TwoDigits(int v) {
    v = ((v % 100) + 100) % 100;
    return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

// "dd<sep>dd<sep>dd", as the writer writes a line.
bool AsWritten(std::string_view line, char sep) {
    if (line.size() != 8 || line[2] != sep || line[5] != sep) return false;
    for (std::size_t k : {0, 1, 3, 4, 6, 7})
        if (line[k] < '0' || line[k] > '9') return false;
    return true;
}

// A switch: an optional sign and digits, within a 16-bit integer.
bool ParseSwitch(std::string_view field, int& value) {
    std::size_t at = field.size() > 1 && (field[0] == '+' || field[0] == '-') ? 1 : 0;
    if (at == field.size()) return false;
    long v = 0;
    for (std::size_t k = at; k < field.size(); ++k) {
        if (field[k] < '0' || field[k] > '9') return false;
        v = v * 10 + (field[k] - '0');
        if (v > -static_cast<long>(kSwitchMin)) return false;
    }
    if (field[0] == '-') v = -v;
    if (v < kSwitchMin || v > kSwitchMax) return false;
    value = static_cast<int>(v);
    return true;
}

bool IsSwitchSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// The first `count` switches of file `name` after its `noteLines` first
// lines, by the switch files' one rule; fewer when the file ends first.
ControlRead ReadSwitches(const std::filesystem::path& folder, std::string_view name, int noteLines, std::size_t count,
                         std::vector<int>& switches, std::string* error) {
    common::LineReader in;
    if (const ControlRead opened = Open(folder, name, in, error); opened != ControlRead::Read) return opened;
    switches.clear();
    std::string line;
    for (int k = 0; k < noteLines && in.ReadLine(line); ++k) {}
    while (switches.size() < count && in.ReadLine(line)) {
        if (!line.empty() && line[0] == '$') continue;
        std::size_t at = 0;
        while (switches.size() < count) {
            while (at < line.size() && IsSwitchSeparator(line[at])) ++at;
            if (at == line.size()) break;
            const std::size_t end = std::min(line.size(), line.find_first_of(" \t,", at));
            const std::string_view field = std::string_view(line).substr(at, end - at);
            int value = 0;
            if (!ParseSwitch(field, value)) {
                if (error)
                    *error = std::string(name) + " の " + std::to_string(in.LineNumber()) +
                             " 行目: " + std::to_string(switches.size() + 1) + " 番目の切替「" + std::string(field) +
                             "」は整数（" + std::to_string(kSwitchMin) + "～" + std::to_string(kSwitchMax) +
                             "）ではありません";
                return ControlRead::Invalid;
            }
            switches.push_back(value);
            at = end;
        }
    }
    return in.failed() ? Failed(in, error) : ControlRead::Read;
}

}  // namespace

void RefuseUnlessRead(ControlRead read, std::string_view name, const std::string& error) {
    if (read == ControlRead::Missing) common::RefuseMissing(name);
    if (read == ControlRead::Unreadable) throw common::Refusal(common::ReportInput(name).Unreadable(error));
    if (read == ControlRead::Invalid) throw common::Refusal(error);
}

bool WriteCalData(const std::filesystem::path& folder, const CalData& data, std::string* error) {
    return common::WriteTextLines(folder / kCalDataName, {data.projectName, data.dataFolder}, error);
}

ControlRead ReadCalData(const std::filesystem::path& folder, CalData& data, std::string* error) {
    common::LineReader in;
    if (const ControlRead opened = Open(folder, kCalDataName, in, error); opened != ControlRead::Read) return opened;
    data = CalData{};
    if (in.ReadLine(data.projectName)) in.ReadLine(data.dataFolder);
    return in.failed() ? Failed(in, error) : ControlRead::Read;
}

bool WriteTimeDate(const std::filesystem::path& folder, const TimeDate& t, std::string* error) {
    return common::WriteTextLines(folder / kTimeDateName,
                                  {TwoDigits(t.year) + "/" + TwoDigits(t.month) + "/" + TwoDigits(t.day),
                                   TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second)},
                                  error);
}

ControlRead ReadTimeDate(const std::filesystem::path& folder, TimeDate& t, std::string* error) {
    common::LineReader in;
    if (const ControlRead opened = Open(folder, kTimeDateName, in, error); opened != ControlRead::Read) return opened;
    std::string date, time;
    if (in.ReadLine(date)) in.ReadLine(time);
    if (in.failed()) return Failed(in, error);
    t.year = NumberAt(date, 0, 2);
    t.month = NumberAt(date, 3, 5);
    t.day = NumberAt(date, 6, std::string::npos);
    t.hour = NumberAt(time, 0, 2);
    t.minute = NumberAt(time, 3, 5);
    t.second = NumberAt(time, 6, std::string::npos);
    t.asWritten = AsWritten(date, '/') && AsWritten(time, ':');
    return ControlRead::Read;
}

std::vector<std::string> PcHoroLines(int flag) { return {std::to_string(flag)}; }

bool WritePcHoro(const std::filesystem::path& folder, int flag, std::string* error) {
    return common::WriteTextLines(folder / kPcHoroName, PcHoroLines(flag), error);
}

ControlRead ReadPcHoro(const std::filesystem::path& folder, std::optional<int>& flag, std::string* error) {
    std::vector<int> switches;
    const ControlRead read = ReadSwitches(folder, kPcHoroName, 0, 1, switches, error);
    flag.reset();
    if (read == ControlRead::Read && !switches.empty()) flag = switches[0];
    return read;
}

std::vector<std::string> ZPrHokoLines(const ZPrHoko& hoko) {
    return {std::to_string(hoko.Plan_Orient[0]), std::to_string(hoko.Plan_Orient[1]), std::to_string(hoko.LoadWidth_Sw),
            std::to_string(hoko.SecCheck_Sw)};
}

bool WriteZPrHoko(const std::filesystem::path& folder, const ZPrHoko& hoko, std::string* error) {
    return common::WriteTextLines(folder / kZPrHokoName, ZPrHokoLines(hoko), error);
}

ControlRead ReadZPrHoko(const std::filesystem::path& folder, ZPrHoko& hoko, std::string* error) {
    std::vector<int> s;
    const ControlRead read = ReadSwitches(folder, kZPrHokoName, 0, 4, s, error);
    if (read != ControlRead::Read) return read;
    if (s.size() < 4) {
        if (error)
            *error = std::string(kZPrHokoName) + ": 切替が 4 個必要ですが " + std::to_string(s.size()) +
                     " 個しかありません";
        return ControlRead::Invalid;
    }
    hoko = ZPrHoko{{s[0], s[1]}, s[2], s[3]};
    return ControlRead::Read;
}

std::vector<std::string> PileNumFlagLines(int flag) {
    return {"杭本数の上限（次の行 0:20本 0以外:40本）", std::to_string(flag)};
}

bool WritePileNumFlag(const std::filesystem::path& folder, int flag, std::string* error) {
    return common::WriteTextLines(folder / kPileNumFlagName, PileNumFlagLines(flag), error);
}

ControlRead ReadPileNumFlag(const std::filesystem::path& folder, int& flag, std::string* error) {
    std::vector<int> switches;
    const ControlRead read = ReadSwitches(folder, kPileNumFlagName, 1, 1, switches, error);
    if (read == ControlRead::Read) flag = switches.empty() ? 0 : switches[0];
    return read;
}

std::vector<std::string> CalRcHhLines(const CalRcHh& flags) {
    return {"$ h_kaju.csvを使用（0:しない 1:する）  他方向の分担率を使用（0:しない 1:する）",
            std::to_string(flags.HorizontalSharing) + " " + std::to_string(flags.CrossDirection)};
}

bool WriteCalRcHh(const std::filesystem::path& folder, const CalRcHh& flags, std::string* error) {
    return common::WriteTextLines(folder / kCalRcHhName, CalRcHhLines(flags), error);
}

ControlRead ReadCalRcHh(const std::filesystem::path& folder, CalRcHh& flags, std::string* error) {
    std::vector<int> s;
    const ControlRead read = ReadSwitches(folder, kCalRcHhName, 0, 2, s, error);
    if (read == ControlRead::Read) flags = CalRcHh{s.size() > 0 ? s[0] : 0, s.size() > 1 ? s[1] : 0};
    return read;
}

bool WriteKekFlag(const std::filesystem::path& folder, int flag, std::string* error) {
    return common::WriteTextLines(folder / kKekFlagName, {std::to_string(flag)}, error);
}

ControlRead ReadKekFlag(const std::filesystem::path& folder, int& flag, std::string* error) {
    std::vector<int> switches;
    const ControlRead read = ReadSwitches(folder, kKekFlagName, 0, 1, switches, error);
    if (read == ControlRead::Read) flag = switches.empty() ? 0 : switches[0];
    return read;
}

}  // namespace exchange
