#include "exchange/control_files.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "common/error_exit.hpp"
#include "common/fields.hpp"
#include "common/format.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "common/value_cursor.hpp"

namespace exchange {

namespace {

// Opens `name` in `folder`, matched without regard to case. The reader reads
// through common::LineReader, so a run record's ledger vouches for the file.
// Missing only when the open itself found nothing there: a link loop, a
// folder or a file without permission is there and unreadable.
ControlRead Open(const std::filesystem::path& folder, std::string_view name, common::LineReader& in,
                 std::string* error) {
    if (in.Open(common::FindNoCase(folder, name))) return ControlRead::Read;
    if (error) *error = in.error();
    return in.NotThere() ? ControlRead::Missing : ControlRead::Unreadable;
}

ControlRead Failed(const common::LineReader& in, std::string* error) {
    if (error) *error = in.error();
    return ControlRead::Unreadable;
}

std::string TwoDigits(int v) {
    v = ((v % 100) + 100) % 100;
    return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

// The three numbers of "dd<sep>dd<sep>dd", as the writer writes a line, each
// within its range; nothing for any other text.
std::optional<std::array<int, 3>> Triple(std::string_view line, char sep, const std::array<int, 3>& low,
                                         const std::array<int, 3>& high) {
    if (line.size() != 8 || line[2] != sep || line[5] != sep) return std::nullopt;
    std::array<int, 3> v{};
    for (std::size_t k = 0; k < 3; ++k) {
        const char a = line[3 * k], b = line[3 * k + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
        v[k] = 10 * (a - '0') + (b - '0');
        if (v[k] < low[k] || v[k] > high[k]) return std::nullopt;
    }
    return v;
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

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The items of a switch file in order, by the files' one rule: a line ends
// at LF, CR LF or a CR alone (a file saved with CR line ends is not one
// long line); lines beginning with "$" and blank lines are skipped; items
// are parted by commas, blanks and line ends, and an item in double quotes
// is what the quotes hold. A note is an item whatever it holds: its text
// runs to a comma or the line's end.
class SwitchItems {
public:
    SwitchItems(common::LineReader& in, std::string_view name) : in_(in), name_(name) {}

    // The next note into `text`: up to a comma or the line's end, the blanks
    // around it left out, or what its quotes hold, the closing quote being
    // the one that a comma or the line's end follows (blanks between). False
    // at the end of the file, and false with `error` for a quote that no
    // such quote closes: where the note ends is not known.
    bool Note(std::string& text, std::string& error) {
        if (!Seek()) return false;
        comma_ = false;
        const std::string_view line(line_);
        std::size_t end = 0;
        if (at_ < line.size() && line[at_] == '"') {
            std::size_t close = at_;
            for (;;) {
                close = line.find('"', close + 1);
                if (close == std::string_view::npos) {
                    error = std::string(name_) + " の " + std::to_string(number_) + " 行目: 「" +
                            std::string(line.substr(at_)) + "」の引用符が閉じていません";
                    return false;
                }
                for (end = close + 1; end < line.size() && IsBlank(line[end]);) ++end;
                if (end == line.size() || line[end] == ',') break;
            }
            text.assign(line.substr(at_ + 1, close - at_ - 1));
        } else {
            end = std::min(line.size(), line.find(',', at_));
            text.assign(TrimBlanks(line.substr(at_, end - at_)));
        }
        at_ = end;
        if (at_ < line.size()) {
            ++at_;
            comma_ = true;
        }
        return true;
    }

    // The next switch into `value`. False at the end of the file (or where
    // it cannot be read on: in.failed()), and false with `error` saying
    // which for an item that is no whole number of 16 bits.
    bool Switch(int& value, std::string& error) {
        if (!Seek()) return false;
        ++count_;
        comma_ = false;
        const std::size_t start = at_;
        std::string_view item;
        std::size_t next = 0;
        if (at_ < line_.size() && line_[at_] == '"') {
            const std::size_t close = line_.find('"', at_ + 1);
            if (close == std::string::npos) return Refuse(std::string_view(line_).substr(start), error);
            item = TrimBlanks(std::string_view(line_).substr(at_ + 1, close - at_ - 1));
            next = close + 1;
        } else {
            next = std::min(line_.size(), line_.find_first_of(" \t,", at_));
            item = std::string_view(line_).substr(at_, next - at_);
        }
        // A closing quote is followed by what parts items: a comma, a blank or the line's end.
        if (next < line_.size() && !IsBlank(line_[next]) && line_[next] != ',') {
            const std::size_t end = std::min(line_.size(), line_.find_first_of(" \t,", next));
            return Refuse(std::string_view(line_).substr(start, end - start), error);
        }
        if (!ParseSwitch(item, value)) return Refuse(item, error);
        at_ = next;
        while (at_ < line_.size() && IsBlank(line_[at_])) ++at_;
        if (at_ < line_.size() && line_[at_] == ',') {
            ++at_;
            comma_ = true;
        }
        return true;
    }

private:
    // To the next item, on this line or a later one. A comma leaves an
    // item after it, empty at the line's end.
    bool Seek() {
        for (;;) {
            while (at_ < line_.size() && IsBlank(line_[at_])) ++at_;
            if (at_ < line_.size() || comma_) return true;
            do {
                if (!NextLine()) return false;
            } while (!line_.empty() && line_[0] == '$');
        }
    }

    // The next line of the file, a CR alone ending one too.
    bool NextLine() {
        if (from_ > whole_.size()) {
            if (!in_.ReadLine(whole_)) return false;
            from_ = 0;
        }
        const std::size_t end = std::min(whole_.size(), whole_.find('\r', from_));
        line_.assign(whole_, from_, end - from_);
        from_ = end + 1;
        at_ = 0;
        ++number_;
        return true;
    }

    bool Refuse(std::string_view item, std::string& error) const {
        error = std::string(name_) + " の " + std::to_string(number_) + " 行目: " + std::to_string(count_) +
                " 番目の切替「" + std::string(item) + "」は整数（" + std::to_string(kSwitchMin) + "～" +
                std::to_string(kSwitchMax) + "）ではありません";
        return false;
    }

    common::LineReader& in_;
    std::string_view name_;
    std::string whole_;                     // the line as read, CRs and all
    std::size_t from_ = std::string::npos;  // of its next part; beyond it: read the next
    std::string line_;                      // the part at hand
    std::size_t at_ = 0;
    std::size_t number_ = 0;
    std::size_t count_ = 0;
    bool comma_ = false;  // a comma stands before at_
};

// What a switch file defines, in order: notes, then switches, and what the
// program does with the 0s a file short of them is read with. A file
// without `zeroes` is refused when short.
struct Layout {
    std::size_t notes = 0;
    std::size_t switches = 0;
    std::string_view (*zeroes)(std::size_t held) = nullptr;  // by how many switches the file holds
};

struct Items {
    std::vector<int> switches;
};

// The one warning of a file short of its items:
// "CAL_RC_HH に切替が 2 個ありません（1 個）: ない切替を 0 とし、法線直角方向の計算結果は使いません".
std::string ShortWarning(std::string_view name, bool names, std::size_t needed, std::size_t held, bool afterNote,
                         std::string_view taken) {
    return std::string(name) + " に" + (names ? "切替の後の名称" : "切替") + "が " + std::to_string(needed) +
           " 個ありません（" + std::to_string(held) + " 個" + (afterNote ? "、最初の項目は注記です" : "") + "）: " +
           (names ? "ない名称を空とし、" : "ない切替を 0 とし、") + std::string(taken);
}

// The items of file `name` as `layout` defines them, and not on. A file
// that holds fewer reads as 0 each switch it lacks (Short, the warning in
// `error`), in every program alike; one whose layout says nothing of them
// is refused (Invalid).
ControlRead ReadItems(const std::filesystem::path& folder, std::string_view name, const Layout& layout, Items& items,
                      std::string* error) {
    common::LineReader in;
    if (const ControlRead opened = Open(folder, name, in, error); opened != ControlRead::Read) return opened;
    items = Items{};
    SwitchItems file(in, name);
    std::string why, text;
    std::size_t notes = 0;
    bool more = true;
    for (; notes < layout.notes && (more = file.Note(text, why)); ++notes) {
    }
    for (int value = 0; more && items.switches.size() < layout.switches && (more = file.Switch(value, why));)
        items.switches.push_back(value);
    if (in.failed()) return Failed(in, error);
    if (!why.empty()) {
        if (error) *error = why;
        return ControlRead::Invalid;
    }
    const std::size_t switches = items.switches.size();
    if (switches == layout.switches) return ControlRead::Read;
    if (switches < layout.switches && !layout.zeroes) {
        if (error)
            *error = std::string(name) + ": 切替が " + std::to_string(layout.switches) + " 個必要ですが " +
                     (switches == 0 ? std::string("1 個もありません") : std::to_string(switches) + " 個しかありません");
        return ControlRead::Invalid;
    }
    if (error) *error = ShortWarning(name, false, layout.switches, switches, layout.notes > 0, layout.zeroes(switches));
    items.switches.resize(layout.switches, 0);
    return ControlRead::Short;
}

// A file of one switch.
ControlRead ReadOneSwitch(const std::filesystem::path& folder, std::string_view name, const Layout& layout, int& flag,
                          std::string* error) {
    Items items;
    const ControlRead read = ReadItems(folder, name, layout, items, error);
    if (read == ControlRead::Read || read == ControlRead::Short) flag = items.switches[0];
    return read;
}

}  // namespace

void RefuseUnlessRead(ControlRead read, std::string_view name, const std::string& error) {
    if (read == ControlRead::Short) common::ShowWarning(error);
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
    // A run dated by anything else would pass for undated or for another run.
    const auto refuse = [&](int line, const std::string& text, const char* what) {
        if (error)
            *error = std::string(kTimeDateName) + " の " + std::to_string(line) + " 行目" +
                     (text.empty() ? std::string("に") + what + "がありません" : "「" + text + "」は" + what + "ではありません");
        return ControlRead::Invalid;
    };
    const auto d = Triple(date, '/', {0, 1, 1}, {99, 12, 31});
    if (!d) return refuse(1, date, "日付（yy/mm/dd）");
    const auto c = Triple(time, ':', {0, 0, 0}, {23, 59, 60});
    if (!c) return refuse(2, time, "時刻（hh:mm:ss）");
    t = {(*d)[0], (*d)[1], (*d)[2], (*c)[0], (*c)[1], (*c)[2]};
    return ControlRead::Read;
}

std::vector<std::string> PcHoroLines(int flag) { return {std::to_string(flag)}; }

bool WritePcHoro(const std::filesystem::path& folder, int flag, std::string* error) {
    return common::WriteTextLines(folder / kPcHoroName, PcHoroLines(flag), error);
}

ControlRead ReadPcHoro(const std::filesystem::path& folder, int& flag, std::string* error) {
    return ReadOneSwitch(folder, kPcHoroName,
                         {.switches = 1, .zeroes = [](std::size_t) -> std::string_view {
                              return "16 種類のホロー桁のカタログ HoroData.hro を使います";
                          }},
                         flag, error);
}

std::vector<std::string> ZPrHokoLines(const ZPrHoko& hoko) {
    return {std::to_string(hoko.Plan_Orient[0]), std::to_string(hoko.Plan_Orient[1]), std::to_string(hoko.LoadWidth_Sw),
            std::to_string(hoko.SecCheck_Sw)};
}

bool WriteZPrHoko(const std::filesystem::path& folder, const ZPrHoko& hoko, std::string* error) {
    return common::WriteTextLines(folder / kZPrHokoName, ZPrHokoLines(hoko), error);
}

ControlRead ReadZPrHoko(const std::filesystem::path& folder, ZPrHoko& hoko, std::string* error) {
    Items items;
    const ControlRead read = ReadItems(folder, kZPrHokoName, {.switches = 4}, items, error);
    if (read != ControlRead::Read) return read;
    const std::vector<int>& s = items.switches;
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
    return ReadOneSwitch(folder, kPileNumFlagName,
                         {.notes = 1, .switches = 1, .zeroes = [](std::size_t) -> std::string_view {
                              return "杭の本数の上限は各方向 20 本です";
                          }},
                         flag, error);
}

std::vector<std::string> CalRcHhLines(const CalRcHh& flags) {
    return {"$ h_kaju.csvを使用（0:しない 1:する）  他方向の分担率を使用（0:しない 1:する）",
            std::to_string(flags.HorizontalSharing) + " " + std::to_string(flags.CrossDirection)};
}

bool WriteCalRcHh(const std::filesystem::path& folder, const CalRcHh& flags, std::string* error) {
    return common::WriteTextLines(folder / kCalRcHhName, CalRcHhLines(flags), error);
}

ControlRead ReadCalRcHh(const std::filesystem::path& folder, CalRcHh& flags, std::string* error) {
    Items items;
    const ControlRead read =
        ReadItems(folder, kCalRcHhName,
                  {.switches = 2, .zeroes = [](std::size_t held) -> std::string_view {
                       return held == 0 ? "h_kaju.csv による地震時の荷重分担も法線直角方向の計算結果も使いません"
                                        : "法線直角方向の計算結果は使いません";
                   }},
                  items, error);
    if (read == ControlRead::Read || read == ControlRead::Short) flags = CalRcHh{items.switches[0], items.switches[1]};
    return read;
}

bool WriteKekFlag(const std::filesystem::path& folder, int flag, std::string* error) {
    return common::WriteTextLines(folder / kKekFlagName, {std::to_string(flag)}, error);
}

ControlRead ReadKekFlag(const std::filesystem::path& folder, int& flag, std::string* error) {
    return ReadOneSwitch(folder, kKekFlagName,
                         {.switches = 1, .zeroes = [](std::size_t) -> std::string_view {
                              return "杭ごとの照査結果の表は安全率の行のある様式です";
                          }},
                         flag, error);
}

std::vector<std::string> KjNameLines(const KjName& names) {
    std::vector<std::string> lines;
    lines.push_back(common::Fmt_Right(names.Rename, "0", 11).value_or(std::to_string(names.Rename)));
    for (const std::string& name : names.Names) lines.push_back(name);
    return lines;
}

bool WriteKjName(const std::filesystem::path& folder, const KjName& names, std::string* error) {
    // A line break inside a name would move every later name down a case.
    for (const std::string& name : names.Names)
        if (name.find_first_of("\r\n") != std::string::npos) {
            if (error) *error = "検討ケースの名称「" + name + "」は " + kKjNameName + " に書けません（改行があります）";
            return false;
        }
    return common::WriteTextLines(folder / kKjNameName, KjNameLines(names), error);
}

ControlRead ReadKjName(const std::filesystem::path& folder, KjName& names, std::string* error) {
    common::LineReader in;
    if (const ControlRead opened = Open(folder, kKjNameName, in, error); opened != ControlRead::Read) return opened;
    // By position, as the layout gives it: the switch, then a name a line,
    // an empty name an empty line (the switch files' rule passes over such
    // a line and would move every later name up a case). A line ends at
    // LF, CR LF or a CR alone.
    std::vector<std::string> lines;
    for (std::string whole; lines.size() < 1 + names.Names.size() && in.ReadLine(whole);) {
        while (!whole.empty() && whole.back() == '\r') whole.pop_back();
        for (std::size_t from = 0;;) {
            const std::size_t end = std::min(whole.size(), whole.find('\r', from));
            lines.push_back(whole.substr(from, end - from));
            if (end == whole.size()) break;
            from = end + 1;
        }
    }
    if (in.failed()) return Failed(in, error);
    names = KjName{};
    if (lines.empty()) {
        if (error) *error = ShortWarning(kKjNameName, false, 1, 0, false, "帳票は検討ケースの名称を変えません");
        return ControlRead::Short;
    }
    const std::string_view flag = TrimBlanks(lines[0]);
    if (!ParseSwitch(flag, names.Rename)) {
        if (error)
            *error = std::string(kKjNameName) + " の 1 行目: 1 番目の切替「" + std::string(flag) + "」は整数（" +
                     std::to_string(kSwitchMin) + "～" + std::to_string(kSwitchMax) + "）ではありません";
        return ControlRead::Invalid;
    }
    const std::size_t held = std::min(lines.size() - 1, names.Names.size());
    for (std::size_t k = 0; k < held; ++k) names.Names[k] = std::move(lines[k + 1]);
    if (held == names.Names.size()) return ControlRead::Read;
    if (error)
        *error = ShortWarning(kKjNameName, true, names.Names.size(), held, false, "その検討ケースの名称は変えません");
    return ControlRead::Short;
}

}  // namespace exchange
