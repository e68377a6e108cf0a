/*
 * Reads, checks and writes a seismic wave file: one header line of time step, damping and factor,
 * then lines of acceleration samples. Reading passes the header through its range checks first,
 * because the step fixes how many samples the record may hold. Samples stay in the record as the
 * text of their lines; the numbers parsed while reading serve only for the checks. The scaled
 * accelerations are computed from that text on request, by the same parser. Bad input throws a
 * refusal on reading, while writing reports failure by its return value.
 */
#include "exchange/wave.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/fields.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"
#include "common/refusal.hpp"

namespace exchange {
namespace {

// Width in characters of each header field, shared by reader and writer: the fields carry no
// separator, so both must agree on it.
constexpr std::size_t kHeaderField = 11;

// A whole token as a number (common::NumberInFull), finite: a misread
// sample would change the spectrum silently.
std::optional<double> NumberOf(std::string_view text) {
    const auto value = common::NumberInFull(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t from = text.find_first_not_of(" \t");
    if (from == std::string_view::npos) return {};
    return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

std::string AtLine(std::size_t line) { return std::string(kWaveName) + " " + std::to_string(line) + " 行目: "; }

// Column field k (0, 1, 2) of the header, without its blanks.
std::string HeaderField(std::string_view line, std::size_t k) {
    // A line ending before the field gives an empty string; substr would throw for a start past
    // the end.
    if (line.size() <= k * kHeaderField) return {};
    return std::string(TrimBlanks(line.substr(k * kHeaderField, kHeaderField)));
}

void ReadHeader(const std::string& line, WaveDat& wave) {
    double* targets[] = {&wave.timeStep, &wave.damping, &wave.factor};
    for (std::size_t k = 0; k < 3; ++k) {
        // Columns count from 1, so the three fields start at 1, 12 and 23.
        const std::optional<double> value = common::ColumnNumber(line, static_cast<int>(k * kHeaderField) + 1,
                                                                 static_cast<int>(kHeaderField));
        if (!value)
            throw common::Refusal(AtLine(1) + "時間刻み、減衰定数、倍率の 3 つの数値が 11 桁ずつ並んでいません");
        *targets[k] = *value;
    }
    // Only blanks and tabs may follow column 33.
    if (line.size() > 3 * kHeaderField && !TrimBlanks(std::string_view(line).substr(3 * kHeaderField)).empty())
        throw common::Refusal(AtLine(1) + "時間刻み、減衰定数、倍率の後に余分な文字があります");
    // Written as a negation so that a NaN would be refused too. A step that passes is safe to
    // divide by in MostSamples.
    if (!(wave.timeStep > 0.0)) throw common::Refusal(AtLine(1) + "時間刻み " + HeaderField(line, 0) + " が 0 以下です");
    if (wave.timeStep < kShortestTimeStep || wave.timeStep > kLongestTimeStep)
        throw common::Refusal(AtLine(1) + "時間刻み " + HeaderField(line, 0) + " 秒が地震波形の範囲 " +
                      common::FormatFixed(kShortestTimeStep, 0, 3) + "～" + common::FormatFixed(kLongestTimeStep, 0, 0) +
                      " 秒を外れています");
    // Both limits are exclusive, unlike those of the time step.
    if (!(wave.damping > kLowestDamping && wave.damping < kHighestDamping))
        throw common::Refusal(AtLine(1) + "減衰定数 " + HeaderField(line, 1) + " が 0 より大きく 1 より小さい範囲にありません");
}

// Samples of a record of the longest duration at the file's step.
std::size_t MostSamples(const WaveDat& wave) {
    // The 1e-9 keeps a quotient that rounds just below a whole number from losing a sample: 0.3 /
    // 0.1 gives 2.9999999999999996, which must count as 3. The final 1 is the sample at time zero,
    // making 4. The step must be above zero.
    return static_cast<std::size_t>(std::floor(kLongestDuration / wave.timeStep + 1e-9)) + 1;
}

// The samples of line `number` times the factor, appended to `acceleration`.
void AddSamples(const WaveDat& wave, const std::string& line, std::size_t number, std::size_t most,
                std::vector<double>& acceleration) {
    // A run of separators counts as one, so "1,,2" holds two samples and a blank line none.
    const char* separators = " \t\r,";
    std::size_t pos = line.find_first_not_of(separators);
    while (pos != std::string::npos) {
        std::size_t end = line.find_first_of(separators, pos);
        if (end == std::string::npos) end = line.size();
        const std::string_view token = std::string_view(line).substr(pos, end - pos);
        const std::optional<double> value = NumberOf(token);
        if (!value) throw common::Refusal(AtLine(number) + "「" + std::string(token) + "」は数値ではありません");
        // Two finite numbers can still overflow when multiplied, hence the second check.
        const double sample = *value * wave.factor;
        if (!std::isfinite(sample))
            throw common::Refusal(AtLine(number) + "「" + std::string(token) + "」に倍率を掛けた値が大きすぎます");
        // Tested before appending, so a record of exactly `most` samples passes.
        if (acceleration.size() >= most)
            throw common::Refusal(AtLine(number) + "波形が " + common::FormatFixed(kLongestDuration, 0, 0) +
                          " 秒を超えています (時間刻み " + common::FormatFixed(wave.timeStep, 0, 5) + " 秒で " +
                          std::to_string(most) + " 個まで)");
        acceleration.push_back(sample);
        pos = line.find_first_not_of(separators, end);
    }
}

}  // namespace

// Gives nullopt as soon as one value does not fit its field. Five decimals are written, so finer
// digits of a value are lost.
std::optional<std::string> WaveDatHeader(double timeStep, double damping, double factor) {
    std::string line;
    for (double v : {timeStep, damping, factor}) {
        const auto field = common::Fmt_Right(v, "#0.00000", static_cast<int>(kHeaderField));
        if (!field) return std::nullopt;
        line += *field;
    }
    return line;
}

// The header is formatted before anything is written, so a value too wide leaves the file
// untouched. Samples go out unscaled, with the factor in the header.
bool WriteWaveDat(const std::filesystem::path& folder, const WaveDat& file, std::string* error) {
    const auto header = WaveDatHeader(file.timeStep, file.damping, file.factor);
    if (!header) {
        if (error) *error = std::string(kWaveName) + " の欄 (11 桁) に収まらない値があります";
        return false;
    }
    std::vector<std::string> lines{*header};
    lines.insert(lines.end(), file.samples.begin(), file.samples.end());
    return common::WriteTextLines(folder / kWaveName, lines, error);
}

std::vector<double> WaveAcceleration(const WaveDat& file) {
    const std::size_t most = MostSamples(file);
    std::vector<double> acceleration;
    for (std::size_t k = 0; k < file.samples.size(); ++k) AddSamples(file, file.samples[k], k + 2, most, acceleration);
    return acceleration;
}

WaveDat ReadWaveDat(const std::filesystem::path& folder) {
    const std::filesystem::path path = common::FindNoCase(folder, kWaveName);
    common::LineReader file;
    if (!file.Open(path))
        throw common::Refusal(std::string(kWaveName) +
                              (file.NotThere() ? " がありません" : " を読めません: " + file.error()));

    WaveDat wave;
    std::string line;
    // ReadLine returns false both at the end and on an error; failed() tells them apart.
    if (!file.ReadLine(line)) {
        if (file.failed()) throw common::Refusal(std::string(kWaveName) + " を読めません: " + file.error());
        throw common::Refusal(std::string(kWaveName) + " が空です");
    }
    ReadHeader(line, wave);
    // The samples are checked line by line as they come, so a refusal names
    // the line before an overlong record is held whole.
    const std::size_t most = MostSamples(wave);
    std::vector<double> acceleration;
    while (file.ReadLine(line)) {
        AddSamples(wave, line, file.LineNumber(), most, acceleration);
        // The raw line is kept, not the scaled values, so the factor is not applied twice later.
        wave.samples.push_back(line);
    }
    // Without this check a read error midway would pass for a shorter record.
    if (file.failed()) throw common::Refusal(std::string(kWaveName) + " を読めません: " + file.error());

    if (acceleration.empty()) throw common::Refusal(std::string(kWaveName) + " に加速度のデータがありません");
    if (acceleration.size() < 2)
        throw common::Refusal(std::string(kWaveName) + " の加速度のデータが 1 つだけです (2 つ以上必要です)");
    bool allZero = true;
    // These values are already scaled, so a factor of 0 is refused here as well.
    for (double a : acceleration) allZero = allZero && a == 0.0;
    if (allZero) throw common::Refusal(std::string(kWaveName) + " の加速度がすべて 0 です");
    return wave;
}

}  // namespace exchange
