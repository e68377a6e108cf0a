#include "exchange/spc.hpp"

#include <cmath>
#include <cstdint>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "common/refusal.hpp"

namespace exchange {
namespace {

constexpr int kField = 11;

std::string PointLine(const SpectrumPoint& point) {
    std::string line;
    common::AppendFixed(line, point.period, kField, 5);
    const std::size_t from = line.size();
    if (std::isfinite(point.acceleration))
        common::AppendFixed(line, point.acceleration < 0.0005 ? 0.001 : point.acceleration, kField, 3);
    if (!std::isfinite(point.acceleration) || line.size() - from > static_cast<std::size_t>(kField))
        throw common::Refusal("周期 " + common::FormatFixed(point.period, 0, 5) + " s の応答加速度 " +
                      common::FormatFixed(point.acceleration, 0, 3) + " gal が " + kSpcName +
                      " の欄 (11 桁) に収まりません (倍率を確かめてください)");
    return line;
}

// Columns `from` (1-based) to from + width - 1 of `line`; past its end, empty.
std::string_view Columns(std::string_view line, std::size_t from, std::size_t width) {
    if (line.size() < from) return {};
    return line.substr(from - 1, width);
}

}  // namespace

void WriteSpcDat(const std::filesystem::path& folder, const std::vector<SpectrumPoint>& spectrum) {
    std::vector<std::string> lines;
    lines.reserve(spectrum.size() + 1);
    lines.push_back(common::FormatInt(static_cast<long long>(spectrum.size()), kField));
    for (const SpectrumPoint& point : spectrum) lines.push_back(PointLine(point));
    std::string error;
    if (!common::WriteTextLines(folder / kSpcName, lines, &error))
        throw common::Refusal(std::string(kSpcName) + " を書けません: " + error);
}

SpcRead ReadSpcDat(const std::filesystem::path& folder) {
    SpcRead read;
    const std::filesystem::path path = common::FindNoCase(folder, kSpcName);
    common::LineReader file;
    std::string line;
    if (!file.Open(path)) {
        read.message = std::string(kSpcName) + " がありません";
        return read;
    }
    if (!file.ReadLine(line)) {
        read.message = std::string(kSpcName) + (file.failed() ? " を読めません: " + file.error() : " が空です");
        return read;
    }
    // A field blank or past the end of its line reads 0; any other text is
    // a number in full or the file is damaged, never its leading digits.
    int lineNumber = 1;
    const auto number = [&](std::string_view field, double& value) {
        if (field.find_first_not_of(" \t") != std::string_view::npos && !common::IsNumeric(field)) {
            read.message = std::string(kSpcName) + " の " + std::to_string(lineNumber) + " 行目の値「" +
                           std::string(field) + "」が数値ではありません";
            return false;
        }
        value = common::Val(field);
        return true;
    };
    double count = 0.0;
    if (!number(Columns(line, 1, kField), count)) return read;
    std::int16_t n = 0;
    if (!common::ToInt16(count, n)) n = count < 0.0 ? 0 : kMaxSpcPoints + 1;
    if (n > kMaxSpcPoints) {
        read.message = std::string(kSpcName) + " の点の数が " + std::to_string(kMaxSpcPoints) + " を超えています";
        return read;
    }
    for (int i = 0; i < n; ++i) {
        if (!file.ReadLine(line)) {
            read.message = std::string(kSpcName) + (file.failed() ? " を読めません: " + file.error()
                                                                : " が途中で終わっています");
            read.period.clear();
            read.acceleration.clear();
            return read;
        }
        ++lineNumber;
        double period = 0.0, acceleration = 0.0;
        if (!number(Columns(line, 1, kField), period) || !number(Columns(line, 12, kField), acceleration)) {
            read.period.clear();
            read.acceleration.clear();
            return read;
        }
        read.period.push_back(period);
        read.acceleration.push_back(acceleration);
    }
    read.ok = true;
    return read;
}

}  // namespace exchange
