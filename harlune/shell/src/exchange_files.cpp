#include "harlune/shell/exchange_files.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/fields.hpp"
#include "common/file_lock.hpp"
#include "common/format.hpp"
#include "common/pile_check_texts.hpp"
#include "common/pile_name.hpp"
#include "common/text_file.hpp"

namespace harlune::shell {

namespace fs = std::filesystem;

const std::vector<std::string>& RunWorkFilePatterns() {
    static const std::vector<std::string> patterns = {
        "*.csv",      "*.tmp",      "*.pfm",       "*.pdt",      "Z*.pzk",    "*.qqq",     "KEKKA.DAT",
        "CHK_DATA",   "CAL_FLG",    "WIN_VEK2.CAL", "RUN_TISMOL", "RUN_BRANNET", "RUN_VELMIK", "RUN_QANTOR"};
    return patterns;
}

const std::vector<std::string>& StartupWorkFilePatterns() {
    static const std::vector<std::string> patterns = {"*.csv",      "*.tmp",       "*.pfm",      "*.pdt",
                                                      "*.pzk",      "*.qqq",       "KEKKA.DAT",  "RUN_TISMOL",
                                                      "RUN_BRANNET", "RUN_VELMIK", "RUN_QANTOR"};
    return patterns;
}

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool Match(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string NumberText(int v) { return std::to_string(v); }

bool WriteLines(const fs::path& path, const std::vector<std::string>& lines, std::string* error) {
    std::string why;
    if (common::WriteTextLines(path, lines, &why)) return true;
    if (error) *error = why;
    return false;
}

// Integer of a status field: the numeric value rounded half to even; nullopt
// when it is no finite number or does not fit the 16-bit item it stands for.
std::optional<int> StatusValue(std::string_view text) {
    std::int16_t v = 0;
    if (!common::ToInt16(common::Val(text), v)) return std::nullopt;
    return v;
}

std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) { return Match(name, pattern); }

bool Delete_Work_Files(const fs::path& folder, const std::vector<std::string>& patterns, std::string* error) {
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        for (const auto& pattern : patterns) {
            if (Match(name, pattern)) {
                doomed.push_back(it->path());
                break;
            }
        }
    }
    if (ec) {
        if (error) *error = folder.string() + ": " + ec.message();
        return false;
    }
    for (const auto& path : doomed) {
        std::error_code removeError;
        fs::remove(path, removeError);
        if (removeError) {
            if (error) *error = path.filename().string() + ": " + removeError.message();
            return false;
        }
    }
    return true;
}

bool Delete_Startup_Work_Files(const fs::path& folder, std::string* error) {
    common::FileLock lock;
    // The files of a calculation running in the folder are that calculation's.
    if (common::LockProgramFolder(lock, folder)) return true;
    return Delete_Work_Files(folder, StartupWorkFilePatterns(), error);
}

std::string ProjectBaseName(std::string_view projectName) {
    if (projectName.size() > 4 && projectName[projectName.size() - 4] == '.')
        return std::string(projectName.substr(0, projectName.size() - 4));
    return std::string(projectName);
}

std::array<std::string, 2> CalDataLines(std::string_view projectName, std::string_view dataFolder) {
    std::string data(dataFolder);
    if (data.empty() || data.back() != '/') data += '/';
    return {ProjectBaseName(projectName), data};
}

bool Write_Cal_Data(const fs::path& folder, std::string_view projectName, std::string_view dataFolder,
                    std::string* error) {
    const auto lines = CalDataLines(projectName, dataFolder);
    return WriteLines(folder / "CAL_DATA", {lines[0], lines[1]}, error);
}

std::array<std::string, 2> TimeDateLines(const std::tm& t) {
    auto two = [](int v) {
        v = ((v % 100) + 100) % 100;
        return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    };
    return {two(t.tm_year + 1900) + "/" + two(t.tm_mon + 1) + "/" + two(t.tm_mday),
            two(t.tm_hour) + ":" + two(t.tm_min) + ":" + two(t.tm_sec)};
}

bool Write_TimeDate(const fs::path& folder, const std::tm& local, std::string* error) {
    const auto lines = TimeDateLines(local);
    return WriteLines(folder / "TIMEDATE", {lines[0], lines[1]}, error);
}

std::optional<std::tm> Read_TimeDate(const fs::path& folder) {
    std::vector<std::string> lines;
    if (!common::ReadTextLines(common::FindNoCase(folder, "TIMEDATE"), lines) || lines.size() < 2) return std::nullopt;
    // "yy/mm/dd" and "hh:nn:ss", as TimeDateLines writes them.
    auto three = [](const std::string& line, char sep, std::array<int, 3>& v) {
        if (line.size() != 8 || line[2] != sep || line[5] != sep) return false;
        for (int k = 0; k < 3; ++k) {
            const char a = line[3 * k], b = line[3 * k + 1];
            if (a < '0' || a > '9' || b < '0' || b > '9') return false;
            v[k] = (a - '0') * 10 + (b - '0');
        }
        return true;
    };
    std::array<int, 3> date{}, time{};
    if (!three(lines[0], '/', date) || !three(lines[1], ':', time)) return std::nullopt;
    std::tm t{};
    t.tm_year = 100 + date[0];
    t.tm_mon = date[1] - 1;
    t.tm_mday = date[2];
    t.tm_hour = time[0];
    t.tm_min = time[1];
    t.tm_sec = time[2];
    return t;
}

bool Write_KJ_Name(const fs::path& folder, int renameFlag, const std::array<std::string, 7>& names,
                   std::string* error) {
    std::vector<std::string> lines;
    lines.push_back(common::Fmt_Right(renameFlag, "0", 11).value_or(NumberText(renameFlag)));
    lines.insert(lines.end(), names.begin(), names.end());
    return WriteLines(folder / "KJ_Name", lines, error);
}

std::optional<int> Read_Cal_Flg(const fs::path& folder, std::string* error) {
    std::vector<std::string> lines;
    std::string why;
    if (!common::ReadTextLines(common::FindNoCase(folder, "CAL_FLG"), lines, &why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    if (lines.empty() || Trim(lines[0]).empty()) {
        if (error) *error = "CAL_FLG is empty";
        return std::nullopt;
    }
    const auto value = StatusValue(lines[0]);
    if (!value) {
        if (error) *error = "CAL_FLG line 1: \"" + Trim(lines[0]) + "\" is not a status value";
        return std::nullopt;
    }
    return *value != 0 ? 1 : 0;
}

std::optional<ChkData> Read_Chk_Data_File(const fs::path& folder, std::string* error) {
    std::vector<std::string> lines;
    std::string why;
    if (!common::ReadTextLines(common::FindNoCase(folder, "CHK_DATA"), lines, &why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    if (lines.size() < 3) {
        if (error) *error = "CHK_DATA has fewer than three lines";
        return std::nullopt;
    }
    auto field = [](const std::string& line, std::size_t from, std::size_t count) {
        return from < line.size() ? Trim(std::string_view(line).substr(from, count)) : std::string();
    };
    ChkData data;
    int* codes[3] = {&data.corrosionCode, &data.soilCode, &data.sectionCode};
    std::string* piles[3] = {&data.corrosionPile, &data.soilPile, &data.sectionPile};
    for (int i = 0; i < 3; ++i) {
        const std::string code = field(lines[i], 0, 11);
        if (code.empty()) {
            if (error) *error = "CHK_DATA line " + std::to_string(i + 1) + " has no check code";
            return std::nullopt;
        }
        const auto value = StatusValue(code);
        if (!value) {
            if (error) *error = "CHK_DATA line " + std::to_string(i + 1) + ": \"" + code + "\" is not a check code";
            return std::nullopt;
        }
        *codes[i] = *value;
        *piles[i] = field(lines[i], 11, 11);
    }
    // After the checks the number of pile clashes and a line for each listed
    // one; a file of three lines has none.
    if (lines.size() < 4) return data;
    auto number = [&](const std::string& line, std::size_t from) -> std::optional<double> {
        const std::string text = field(line, from, 11);
        if (text.empty() || text.find_first_not_of("+-.0123456789") != std::string::npos) return std::nullopt;
        return common::ToDouble(text);
    };
    // No more pairs than the largest pile grid has.
    const auto count = number(lines[3], 0);
    if (!count || *count < 0.0 || *count > 2.0e6 || *count != std::floor(*count)) {
        if (error) *error = "CHK_DATA の 4 行目が杭の交差の数ではありません: \"" + Trim(lines[3]) + "\"";
        return std::nullopt;
    }
    data.clashCount = static_cast<long>(*count);
    const std::size_t listed = std::min<std::size_t>(static_cast<std::size_t>(data.clashCount),
                                                     common::pile_check::kListedClashes);
    for (std::size_t k = 0; k < listed; ++k) {
        const std::size_t at = 4 + k;
        std::optional<double> v[4];
        if (at < lines.size())
            for (int f = 0; f < 4; ++f) v[f] = number(lines[at], 11 * static_cast<std::size_t>(f));
        auto pile = [](const std::optional<double>& id) { return id && *id >= 0.0 && *id <= 99999.0; };
        if (!pile(v[0]) || !pile(v[1]) || !v[2] || !v[3] || !std::isfinite(*v[2]) || !std::isfinite(*v[3])) {
            if (error) *error = "CHK_DATA の " + std::to_string(at + 1) + " 行目が杭の交差の行ではありません";
            return std::nullopt;
        }
        data.clashes.push_back({static_cast<int>(*v[0]), static_cast<int>(*v[1]), *v[2], *v[3]});
    }
    return data;
}

std::pair<int, int> SplitPileId(std::string_view id) {
    if (id.size() < 3) return {0, static_cast<int>(common::Val(id))};
    const std::string_view first = id.substr(0, id.size() == 3 ? 1 : 2);
    const std::string_view last = id.substr(id.size() - 2);
    return {static_cast<int>(common::Val(first)), static_cast<int>(common::Val(last))};
}

namespace {

std::string PileMessage(std::string_view text, std::string_view pile) {
    const auto [p, q] = SplitPileId(pile);
    std::string m(text);
    m += "\r　　法線平行方向" + NumberText(p) + "列目";
    m += "\r　　法線直角方向" + NumberText(q) + "列目";
    return m;
}

}  // namespace

std::string Chk_Clash_Warning(const ChkData& d) {
    namespace texts = common::pile_check;
    if (d.clashCount <= 0) return {};
    std::string m = std::string(texts::kClash) + "\r" + texts::kClashMeaning;
    std::size_t shown = 0;
    for (const auto& c : d.clashes) {
        if (shown == kShownClashes) break;
        m += "\r　・" + common::PileName(c.pileA) + " と\r　　" + common::PileName(c.pileB) + "\r　　" + texts::ClashPlace(c);
        ++shown;
    }
    if (static_cast<long>(shown) < d.clashCount)
        m += "\rほか " + NumberText(static_cast<int>(d.clashCount - static_cast<long>(shown))) +
             " 組（入力データチェックリストの《杭寸法》に記載）";
    return m + "\r計算は続けます。\r" + texts::kClashAdvice;
}

std::vector<std::string> Chk_Messages(const ChkData& d) {
    std::vector<std::string> out;
    namespace texts = common::pile_check;
    if (d.sectionCode == 1) return {PileMessage(texts::kDiameter, d.sectionPile)};
    if (d.sectionCode == 2) out.push_back(PileMessage(texts::kThickness, d.sectionPile));
    if (d.corrosionCode == 1) out.push_back(PileMessage(texts::kCorrosion, d.corrosionPile));
    if (const char* soil = texts::SoilText(d.soilCode)) out.push_back(PileMessage(soil, d.soilPile));
    return out;
}

}  // namespace harlune::shell
