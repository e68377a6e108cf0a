/*
 * Prepares the program folder for a calculation and puts its check results into words. Old work
 * files are removed by name pattern, and the project's name, data folder, time and case names are
 * converted to the forms the exchange writers take. On the way back, the codes and pile numbers of
 * the check data become messages: Chk_Messages() for those that end a run, Chk_Clash_Warning() for
 * the one that lets it go on.
 */
#include "harlune/shell/exchange_files.hpp"

#include <cctype>

#include "common/fields.hpp"
#include "common/file_lock.hpp"
#include "common/pile_check_texts.hpp"
#include "common/pile_name.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"

namespace harlune::shell {

namespace fs = std::filesystem;

const std::vector<std::string>& RunWorkFilePatterns() {
    static const std::vector<std::string> patterns = {
        "*.csv",      "*.tmp",      "*.pfm",       "*.pdt",      "Z*.pzk",    "*.qqq",     "KEKKA.DAT",
        "CHK_DATA",   "CAL_FLG",    "WIN_VEK2.CAL", "RUN_TISMOL", "RUN_BRANNET", "RUN_VELMIK", "RUN_QANTOR"};
    return patterns;
}

// Differs from the run's list in two ways: it takes every *.pzk, not only those beginning with Z,
// and it leaves CHK_DATA, CAL_FLG and WIN_VEK2.CAL in place.
const std::vector<std::string>& StartupWorkFilePatterns() {
    static const std::vector<std::string> patterns = {"*.csv",      "*.tmp",       "*.pfm",      "*.pdt",
                                                      "*.pzk",      "*.qqq",       "KEKKA.DAT",  "RUN_TISMOL",
                                                      "RUN_BRANNET", "RUN_VELMIK", "RUN_QANTOR"};
    return patterns;
}

namespace {

// The cast is needed because std::tolower is undefined for negative values, which the bytes of a
// Japanese file name can be where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A star first takes nothing; at each mismatch the latest star takes one byte more and matching
// resumes behind it. With "Z*.pzk" and "za.b.pzk" the star first stops at "a", fails on 'b'
// against 'p', and ends up holding "a.b". A mismatch before any star refuses the name. '?' stands
// for one byte, not one character.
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

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) { return Match(name, pattern); }

bool Delete_Work_Files(const fs::path& folder, const std::vector<std::string>& patterns, std::string* error) {
    std::error_code ec;
    // Names are collected first and removed afterwards, so the folder does not change while it is
    // being listed, and a listing that fails deletes nothing.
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
        if (error) *error = folder.string() + ": " + common::SystemCause(ec);
        return false;
    }
    for (const auto& path : doomed) {
        std::error_code removeError;
        // A file that has vanished since the listing is no error. A real failure stops here, with
        // the files before it already gone.
        fs::remove(path, removeError);
        if (removeError) {
            if (error) *error = path.filename().string() + ": " + common::SystemCause(removeError);
            return false;
        }
    }
    return true;
}

// A folder in use counts as success with nothing deleted. Otherwise the lock is held until the
// deletion has finished.
bool Delete_Startup_Work_Files(const fs::path& folder, std::string* error) {
    common::FileLock lock;
    // The files of a calculation running in the folder are that calculation's.
    if (common::LockProgramFolder(lock, folder)) return true;
    return Delete_Work_Files(folder, StartupWorkFilePatterns(), error);
}

// Cuts only a three-character extension with something before it: "pier.vek" gives "pier", while
// ".vek" and "a.json" stay whole.
std::string ProjectBaseName(std::string_view projectName) {
    if (projectName.size() > 4 && projectName[projectName.size() - 4] == '.')
        return std::string(projectName.substr(0, projectName.size() - 4));
    return std::string(projectName);
}

exchange::CalData CalDataOf(std::string_view projectName, std::string_view dataFolder) {
    std::string data(dataFolder);
    // The folder is given exactly one form, so "/data/a" and "/data/a/" yield the same record.
    if (data.empty() || data.back() != '/') data += '/';
    return {ProjectBaseName(projectName), data};
}

bool Write_Cal_Data(const fs::path& folder, std::string_view projectName, std::string_view dataFolder,
                    std::string* error) {
    return exchange::WriteCalData(folder, CalDataOf(projectName, dataFolder), error);
}

bool Write_TimeDate(const fs::path& folder, const std::tm& t, std::string* error) {
    return exchange::WriteTimeDate(
        folder, {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}, error);
}

std::optional<std::tm> Read_TimeDate(const fs::path& folder) {
    exchange::TimeDate time;
    if (exchange::ReadTimeDate(folder, time) != exchange::ControlRead::Read) return std::nullopt;
    std::tm t{};
    // The year read is taken as counted from 2000: 26 gives tm_year 126, which is 2026. Weekday,
    // day of the year and the daylight flag stay 0.
    t.tm_year = 100 + time.year;
    t.tm_mon = time.month - 1;
    t.tm_mday = time.day;
    t.tm_hour = time.hour;
    t.tm_min = time.minute;
    t.tm_sec = time.second;
    return t;
}

bool Write_KJ_Name(const fs::path& folder, int renameFlag, const std::array<std::string, 7>& names,
                   std::string* error) {
    return exchange::WriteKjName(folder, {renameFlag, names}, error);
}

// The last two digits are the row across the face line, the rest the row along it: 1203 gives 12
// and 3.
std::pair<int, int> SplitPileId(int id) { return {id / 100, id % 100}; }

namespace {

std::string PileMessage(std::string_view text, int pile) {
    const auto [p, q] = SplitPileId(pile);
    std::string m(text);
    m += "\r　　法線平行方向" + NumberText(p) + "列目";
    m += "\r　　法線直角方向" + NumberText(q) + "列目";
    return m;
}

}  // namespace

// Empty when nothing clashes, which Run() takes as no warning.
std::string Chk_Clash_Warning(const exchange::CheckData& d) {
    namespace texts = common::pile_check;
    if (d.ClashCount == 0) return {};
    std::string m = std::string(texts::kClash) + "\r" + texts::kClashMeaning;
    std::size_t shown = 0;
    for (const auto& c : d.Clashes) {
        if (shown == kShownClashes) break;
        m += "\r　・" + common::PileName(c.pileA) + " と\r　　" + common::PileName(c.pileB) + "\r　　" + texts::ClashPlace(c);
        ++shown;
    }
    // The rest is counted from ClashCount, not from the list, so it also covers clashes the list
    // does not hold: 12 clashes with 5 shown leave 7.
    if (shown < d.ClashCount)
        m += "\rほか " + std::to_string(d.ClashCount - shown) +
             " 組（入力データチェックリストの《杭寸法》に記載）";
    return m + "\r計算は続けます。\r" + texts::kClashAdvice;
}

std::vector<std::string> Chk_Messages(const exchange::CheckData& d) {
    std::vector<std::string> out;
    namespace texts = common::pile_check;
    // Section code 1 is reported alone and hides the other codes; code 2 is followed by the
    // corrosion and soil messages, if any.
    if (d.SectionCode == 1) return {PileMessage(texts::kDiameter, d.SectionPile)};
    if (d.SectionCode == 2) out.push_back(PileMessage(texts::kThickness, d.SectionPile));
    if (d.CorrosionCode == 1) out.push_back(PileMessage(texts::kCorrosion, d.CorrosionPile));
    if (const char* soil = texts::SoilText(d.SoilCode)) out.push_back(PileMessage(soil, d.SoilPile));
    return out;
}

}  // namespace harlune::shell
