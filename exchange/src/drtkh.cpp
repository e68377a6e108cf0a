#include "exchange/drtkh.hpp"

#include <cmath>
#include <cstdint>

#include "common/format.hpp"
#include "common/text_file.hpp"

namespace exchange {
namespace {

constexpr int kFlagField = 11;
constexpr int kValueField = 15;
constexpr int kLines = 9;

// Columns `from` (1-based) to from + width - 1 of `line`; past its end, empty.
std::string_view Columns(std::string_view line, std::size_t from, std::size_t width) {
    if (line.size() < from) return {};
    return line.substr(from - 1, width);
}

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
    // A field blank or past the end of its line reads 0; any other text is
    // a number in full or the file is damaged, never its leading digits.
    const auto number = [&](std::size_t line, std::size_t from, std::size_t width, double& value) {
        const std::string_view field = Columns(lines[line], from, width);
        if (field.find_first_not_of(" \t") != std::string_view::npos && !common::IsNumeric(field)) {
            read.message = std::string(kDrtKHName) + " の " + std::to_string(line + 1) + " 行目の値「" +
                           std::string(field) + "」が数値ではありません";
            return false;
        }
        value = common::Val(field);
        return true;
    };
    std::int16_t flags[2] = {};
    for (int f = 0; f < 2; ++f) {
        double flag = 0.0;
        if (!number(0, 1 + f * kFlagField, kFlagField, flag)) return read;
        if (!common::ToInt16(flag, flags[f])) {
            read.message = std::string(kDrtKHName) + " の検討フラグが範囲を超えています";
            return read;
        }
    }
    read.data.level1Flag = flags[0];
    read.data.craneFlag = flags[1];
    for (std::size_t c = 0; c < read.data.cases.size(); ++c) {
        const std::size_t extra = 1 + 2 * c, values = 2 + 2 * c;
        const auto field = [&](std::size_t line, int k, double& value) {
            return number(line, 1 + k * kValueField, kValueField, value);
        };
        SeismicCase& s = read.data.cases[c];
        if (!field(extra, 0, s.unused1) || !field(extra, 1, s.unused2) || !field(values, 0, s.springK) ||
            !field(values, 1, s.weightW) || !field(values, 2, s.periodT)) {
            read.data = {};
            return read;
        }
    }
    read.ok = true;
    return read;
}

std::optional<std::vector<int>> CaseCodes(int level1Flag, int craneFlag) {
    if (level1Flag > 0 && craneFlag > 0) return std::vector<int>{0, 1, 2, 3};
    if (level1Flag > 0 && craneFlag < 0) return std::vector<int>{0, 1};
    if (level1Flag < 0 && craneFlag > 0) return std::vector<int>{2, 3};
    return std::nullopt;
}

}  // namespace exchange
