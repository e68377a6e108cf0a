#include "exchange/control_files.hpp"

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

std::string Trimmed(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace

void RefuseUnlessRead(ControlRead read, std::string_view name, const std::string& error) {
    if (read == ControlRead::Missing) common::RefuseMissing(name);
    if (read == ControlRead::Unreadable) throw common::Refusal(common::ReportInput(name).Unreadable(error));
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

bool WritePcHoro(const std::filesystem::path& folder, int flag, std::string* error) {
    return common::WriteTextLines(folder / kPcHoroName, {std::to_string(flag)}, error);
}

ControlRead ReadPcHoro(const std::filesystem::path& folder, std::optional<int>& flag, std::string* error) {
    common::LineReader in;
    if (const ControlRead opened = Open(folder, kPcHoroName, in, error); opened != ControlRead::Read) return opened;
    flag.reset();
    std::string line, field;
    if (common::SkipCommentLines(line, in)) {
        common::NextField(line, field);
        flag = common::ToInt(field);
    }
    return in.failed() ? Failed(in, error) : ControlRead::Read;
}

bool WriteZPrHoko(const std::filesystem::path& folder, const ZPrHoko& hoko, std::string* error) {
    return common::WriteTextLines(folder / kZPrHokoName, hoko.items, error);
}

ControlRead ReadZPrHoko(const std::filesystem::path& folder, ZPrHoko& hoko, std::string* error) {
    common::LineReader in;
    if (const ControlRead opened = Open(folder, kZPrHokoName, in, error); opened != ControlRead::Read) return opened;
    std::vector<std::string> lines;
    for (std::string line; in.ReadLine(line);) lines.push_back(line);
    if (in.failed()) return Failed(in, error);
    hoko.items = SequentialItems(lines);
    return ControlRead::Read;
}

std::vector<std::string> SequentialItems(const std::vector<std::string>& lines) {
    std::vector<std::string> items;
    for (const auto& line : lines) {
        std::size_t i = 0;
        while (i <= line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i < line.size() && line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                items.push_back(line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1));
                i = close == std::string::npos ? line.size() : close + 1;
                const std::size_t comma = line.find(',', i);
                if (comma == std::string::npos) break;
                i = comma + 1;
                continue;
            }
            const std::size_t comma = line.find(',', i);
            items.push_back(
                Trimmed(std::string_view(line).substr(i, comma == std::string::npos ? std::string::npos : comma - i)));
            if (comma == std::string::npos) break;
            i = comma + 1;
        }
    }
    return items;
}

}  // namespace exchange
