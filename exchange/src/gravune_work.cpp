/*
 * Stores six named numbers, two spring constants and four weights, as a small text file with one
 * "name value" line each. WriteWorkFile and ReadWorkFile share the table of names and the list of
 * slots, so the order of the lines is fixed by these two together. Writing throws a refusal on
 * failure, while reading reports through `message` and sets `ok` only after all checks pass.
 */
#include "exchange/gravune_work.hpp"

#include <cmath>
#include <vector>

#include "common/fields.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"
#include "common/refusal.hpp"

namespace exchange {
namespace {

constexpr const char* kNames[] = {"K+", "K-", "W0", "W1", "W2", "W3"};
constexpr int kWorkLines = 6;

// The order must match kNames, as both are indexed by line. The pointers lead into `v`, which has
// to outlive them.
std::array<double*, kWorkLines> Slots(WorkFile& v) {
    return {&v.springPositive, &v.springNegative, &v.weight[0], &v.weight[1], &v.weight[2], &v.weight[3]};
}

// The number after "<name> ", the whole rest of the line.
bool ParseLine(const std::string& line, const char* name, double& value) {
    // The space belongs to the head, so "K+ 12.5" is read and "K+12.5" is not.
    const std::string head = std::string(name) + " ";
    if (line.rfind(head, 0) != 0) return false;
    const auto number = common::NumberInFull(std::string_view(line).substr(head.size()));
    if (!number || !std::isfinite(*number)) return false;
    value = *number;
    return true;
}

}  // namespace

void WriteWorkFile(const std::filesystem::path& folder, const WorkFile& values) {
    // Slots hands out pointers that can write, so it needs a copy of the const argument.
    WorkFile copy = values;
    std::vector<std::string> lines;
    const auto slots = Slots(copy);
    for (int i = 0; i < kWorkLines; ++i) lines.push_back(std::string(kNames[i]) + " " + common::FormatFixed(*slots[i], 0, 6));
    std::string error;
    if (!common::WriteTextLines(folder / kWorkFileName, lines, &error))
        throw common::Refusal(std::string(kWorkFileName) + " を書けません: " + error);
}

WorkFileRead ReadWorkFile(const std::filesystem::path& folder) {
    WorkFileRead read;
    const std::filesystem::path path = common::FindNoCase(folder, kWorkFileName);
    std::vector<std::string> lines;
    std::string error;
    bool notThere = false;
    if (!common::ReadTextLines(path, lines, &error, common::kInputFileBytes, &notThere)) {
        read.message = notThere ? std::string(kWorkFileName) + " がありません (Gravune が終わっていません)"
                                : std::string(kWorkFileName) + " を読めません: " + error;
        return read;
    }
    const auto slots = Slots(read.values);
    for (int i = 0; i < kWorkLines; ++i) {
        if (i >= static_cast<int>(lines.size()) || !ParseLine(lines[static_cast<std::size_t>(i)], kNames[i], *slots[i])) {
            read.message = std::string(kWorkFileName) + " の " + std::to_string(i + 1) + " 行目に " + kNames[i] +
                           " の値がありません";
            return read;
        }
    }
    // A spring of zero is refused, whereas a weight of zero passes the check below.
    if (!(read.values.springPositive > 0.0) || !(read.values.springNegative > 0.0)) {
        read.message = std::string(kWorkFileName) + " の水平バネ定数が正ではありません";
        return read;
    }
    for (double w : read.values.weight)
        if (w < 0.0) {
            read.message = std::string(kWorkFileName) + " の重量が負です";
            return read;
        }
    read.ok = true;
    return read;
}

}  // namespace exchange
