/*
 * Writes and reads a response spectrum as a count line followed by one line per point, each value
 * in a column 11 characters wide. Writing reports trouble by throwing a Refusal, while reading
 * returns a result with ok unset and a message. A failed read hands back no points, even if some
 * were read before the bad line.
 */
#include "exchange/spc.hpp"

#include <cmath>
#include <cstdint>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "common/refusal.hpp"
#include "fixed_line.hpp"

namespace exchange {
namespace {

constexpr int kField = 11;

std::string PointLine(const SpectrumPoint& point) {
    std::string line;
    common::AppendFixed(line, point.period, kField, 5);
    const std::size_t from = line.size();
    // With three decimals a value below 0.0005 would print as 0.000, so 0.001 is written in its
    // place. The width is tested after formatting: 1234567.891 fills the 11 characters exactly,
    // while 12345678.900 needs 12 and is refused.
    if (std::isfinite(point.acceleration))
        common::AppendFixed(line, point.acceleration < 0.0005 ? 0.001 : point.acceleration, kField, 3);
    if (!std::isfinite(point.acceleration) || line.size() - from > static_cast<std::size_t>(kField))
        throw common::Refusal("周期 " + common::FormatFixed(point.period, 0, 5) + " s の応答加速度 " +
                      common::FormatFixed(point.acceleration, 0, 3) + " gal が " + kSpcName +
                      " の欄 (11 桁) に収まりません (倍率を確かめてください)");
    return line;
}

}  // namespace

void WriteSpcDat(const std::filesystem::path& folder, const std::vector<SpectrumPoint>& spectrum) {
    std::vector<std::string> lines;
    lines.reserve(spectrum.size() + 1);
    lines.push_back(common::FormatInt(static_cast<long long>(spectrum.size()), kField));
    // All lines are made before the file is written, so a refused point leaves an existing file as
    // it was.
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
    // Every field is the number its columns hold whole, as Sepmira writes
    // them: a blank, an infinity, a count that is no whole number or a
    // number cut by its columns is refused by its line, never read as 0 or
    // as its leading digits.
    int n = 0;
    // A count of 0 is accepted and gives a successful read with empty lists.
    if (FixedLine first(kSpcName, 1, line, read.message);
        !first.Whole(1, kField, "点の数", 0, kMaxSpcPoints, n) || !first.End())
        return read;
    for (int i = 0; i < n; ++i) {
        if (!file.ReadLine(line)) {
            read.message = std::string(kSpcName) + (file.failed() ? " を読めません: " + file.error()
                                                                : " が途中で終わっています");
            read.period.clear();
            read.acceleration.clear();
            return read;
        }
        double period = 0.0, acceleration = 0.0;
        // Point i stands on line i + 2, as lines count from 1 and the first holds the count.
        FixedLine point(kSpcName, static_cast<std::size_t>(i) + 2, line, read.message);
        if (!point.Number(1, kField, "周期", period) || !point.Number(12, kField, "応答加速度", acceleration) ||
            !point.End()) {
            read.period.clear();
            read.acceleration.clear();
            return read;
        }
        read.period.push_back(period);
        read.acceleration.push_back(acceleration);
    }
    // Set only once all n points have been read.
    read.ok = true;
    return read;
}

}  // namespace exchange
