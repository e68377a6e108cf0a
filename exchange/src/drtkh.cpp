/*
 * Writes and reads a fixed-column text file: one line with two flags, then two lines for each
 * seismic case, the first with two extra values and the second with spring constant, weight and
 * period. Writer and reader share the column widths, so a layout change must be made in both. The
 * signs of the flags also select the case codes.
 */
#include "exchange/drtkh.hpp"

#include <cmath>
#include <cstdint>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "fixed_line.hpp"

namespace exchange {
namespace {

constexpr int kFlagField = 11;
constexpr int kValueField = 15;
// One flag line plus two lines for each of four cases. ReadDrtKH indexes lines[2 + 2 * c], which
// is 8 at c = 3, so this count must grow with the cases array.
constexpr int kLines = 9;

// Checks the length of the appended text, so sign, point and decimals count. With 3 decimals, 11
// integer digits fill the 15 columns; a twelfth digit or a minus sign makes 16 and is refused. On
// failure the line may keep the overlong text, so callers must drop it.
bool AppendValue(std::string& line, double value, int decimals, const char* what, std::string& error) {
    const std::size_t from = line.size();
    if (std::isfinite(value)) common::AppendFixed(line, value, kValueField, decimals);
    if (!std::isfinite(value) || line.size() - from > static_cast<std::size_t>(kValueField)) {
        error = std::string(what) + " " + common::FormatFixed(value, 0, decimals) + " が " + kDrtKHName +
                " の欄 (15 桁) に収まりません";
        return false;
    }
    return true;
}

}  // namespace

bool WriteDrtKH(const std::filesystem::path& folder, const DrtKH& data, std::string& error) {
    // All lines are built before anything is written, so a value that does not fit leaves an
    // existing file as it was.
    std::vector<std::string> lines;
    lines.push_back(common::FormatInt(data.level1Flag, kFlagField) + common::FormatInt(data.craneFlag, kFlagField));
    for (const SeismicCase& c : data.cases) {
        std::string extra, values;
        if (!AppendValue(extra, c.unused1, 3, "値", error) || !AppendValue(extra, c.unused2, 3, "値", error) ||
            !AppendValue(values, c.springK, 3, "バネ定数", error) || !AppendValue(values, c.weightW, 3, "重量", error) ||
            !AppendValue(values, c.periodT, 5, "固有周期", error))
            return false;
        lines.push_back(extra);
        lines.push_back(values);
    }
    std::string why;
    if (common::WriteTextLines(folder / kDrtKHName, lines, &why)) return true;
    error = std::string(kDrtKHName) + " を書けません: " + why;
    return false;
}

DrtKHRead ReadDrtKH(const std::filesystem::path& folder) {
    DrtKHRead read;
    const std::filesystem::path path = common::FindNoCase(folder, kDrtKHName);
    std::vector<std::string> lines;
    std::string error;
    bool notThere = false;
    if (!common::ReadTextLines(path, lines, &error, common::kInputFileBytes, &notThere)) {
        read.message = notThere ? std::string(kDrtKHName) + " がありません"
                                : std::string(kDrtKHName) + " を読めません: " + error;
        return read;
    }
    if (lines.size() < kLines) {
        read.message = std::string(kDrtKHName) + " が途中で終わっています";
        return read;
    }
    // Every field is the number its columns hold whole, as Tolvark writes
    // them: a blank, an infinity, a flag that is no whole number or a
    // number cut by its columns is refused by its line, never read as 0 or
    // as its leading digits; nothing is taken from such a file.
    FixedLine flags(kDrtKHName, 1, lines[0], read.message);
    if (!flags.Whole(1, kFlagField, "レベル1地震動の検討フラグ", -32768, 32767, read.data.level1Flag) ||
        !flags.Whole(1 + kFlagField, kFlagField, "クレーン設置時（レベル1地震動）の検討フラグ", -32768, 32767, read.data.craneFlag) ||
        !flags.End()) {
        read.data = {};
        return read;
    }
    for (std::size_t c = 0; c < read.data.cases.size(); ++c) {
        SeismicCase& s = read.data.cases[c];
        // Reported line numbers count from 1, vector indexes from 0: case c = 1 uses lines[3] and
        // lines[4], reported as 4 and 5.
        FixedLine extra(kDrtKHName, 2 + 2 * c, lines[1 + 2 * c], read.message);
        FixedLine values(kDrtKHName, 3 + 2 * c, lines[2 + 2 * c], read.message);
        if (!extra.Number(1, kValueField, "値", s.unused1) || !extra.Number(1 + kValueField, kValueField, "値", s.unused2) ||
            !extra.End() || !values.Number(1, kValueField, "バネ定数", s.springK) ||
            !values.Number(1 + kValueField, kValueField, "重量", s.weightW) ||
            !values.Number(1 + 2 * kValueField, kValueField, "固有周期", s.periodT) || !values.End()) {
            read.data = {};
            return read;
        }
    }
    read.ok = true;
    return read;
}

// Only the signs matter: a positive first flag brings codes 0 and 1, a positive second flag 2 and
// 3. Flags (1, -1) give {0, 1}; a zero in either, or two negatives, gives no result.
std::optional<std::vector<int>> CaseCodes(int level1Flag, int craneFlag) {
    if (level1Flag > 0 && craneFlag > 0) return std::vector<int>{0, 1, 2, 3};
    if (level1Flag > 0 && craneFlag < 0) return std::vector<int>{0, 1};
    if (level1Flag < 0 && craneFlag > 0) return std::vector<int>{2, 3};
    return std::nullopt;
}

}  // namespace exchange
