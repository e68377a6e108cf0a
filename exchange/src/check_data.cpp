/*
 * Writes the results of the pile checks as lines of 11-column fields and reads them back. The
 * first three lines each hold a check code and a pile number; a fourth may give the number of pile
 * clashes, with the listed clashes after it. The reader works by column position and gives up at
 * the first line it cannot take, returning nothing and the reason. Both sides cap the clash lines
 * at kListedClashes, so the cap has to be the same for writer and reader.
 */
#include "exchange/check_data.hpp"

#include <algorithm>
#include <cmath>

#include "common/fields.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"
#include "status_fields.hpp"

namespace exchange {

using namespace status;

// The three check lines Harlune reads, then the number of pile clashes
// (0 when there are none, as the line always held) and one line for each of
// the first kListedClashes: the two piles, the level and the clear distance.
bool WriteCheckData(const std::filesystem::path& folder, const CheckData& data, std::string* error) {
    auto line = [](int a, int b) { return common::FormatPrintf("%11d%11d", a, b); };
    // The fourth line counts the whole of Clashes, even when the loop below lists fewer of them.
    std::vector<std::string> lines = {line(data.CorrosionCode, data.CorrosionPile), line(data.SoilCode, data.SoilPile),
                                      line(data.SectionCode, data.SectionPile),
                                      common::FormatPrintf("%11d", static_cast<int>(data.Clashes.size()))};
    for (std::size_t k = 0; k < data.Clashes.size() && k < common::pile_check::kListedClashes; ++k) {
        const auto& c = data.Clashes[k];
        // Four fields of 11 columns fill columns 1 to 44, which is why the reader allows no text
        // from column 45 on.
        lines.push_back(line(c.pileA, c.pileB) + common::FormatPrintf("%11.3f%11.3f", c.level, c.clear));
    }
    return common::WriteTextLines(folder / kCheckDataName, lines, error);
}

std::optional<CheckData> ReadCheckData(const std::filesystem::path& folder, std::string* error, bool* notThere) {
    std::vector<std::string> lines;
    std::string why;
    if (!common::ReadTextLines(common::FindNoCase(folder, kCheckDataName), lines, &why, common::kInputFileBytes,
                               notThere)) {
        Say(error, why);
        return std::nullopt;
    }
    if (lines.size() < 3) {
        Say(error, "CHK_DATA の行が 3 行に足りません");
        return std::nullopt;
    }
    // A field is its 11 columns (a number running over them is none), and
    // nothing follows a line's last field.
    auto field = [](const std::string& line, int n) {
        // Field n starts at column 11 * n + 1, so field 0 at 1 and field 1 at 12. A number that
        // runs over its columns is returned with its overrun, so that the message quotes it uncut;
        // whole refuses it.
        const std::string_view over = common::RunOver(line, 11 * n + 1, 11);
        return Trim(over.empty() ? common::Columns(line, 11 * n + 1, 11) : over);
    };
    auto whole = [](const std::string& line, int n) -> std::optional<int> {
        if (!common::RunOver(line, 11 * n + 1, 11).empty()) return std::nullopt;
        return StatusValue(common::Columns(line, 11 * n + 1, 11));
    };
    CheckData data;
    // The two pointer arrays let one loop fill the three pairs; their order must be that of the
    // lines WriteCheckData writes.
    int* codes[3] = {&data.CorrosionCode, &data.SoilCode, &data.SectionCode};
    int* piles[3] = {&data.CorrosionPile, &data.SoilPile, &data.SectionPile};
    for (int i = 0; i < 3; ++i) {
        const std::string code = field(lines[i], 0);
        if (code.empty()) {
            Say(error, "CHK_DATA の " + std::to_string(i + 1) + " 行目にチェックの番号がありません");
            return std::nullopt;
        }
        const auto value = whole(lines[i], 0);
        if (!value) {
            Say(error,
                "CHK_DATA の " + std::to_string(i + 1) + " 行目がチェックの番号ではありません: \"" + code + "\"");
            return std::nullopt;
        }
        *codes[i] = *value;
        const std::string pile = field(lines[i], 1);
        // A blank pile field means pile 0, whereas a blank code was refused above.
        const auto named = pile.empty() ? std::optional<int>(0) : whole(lines[i], 1);
        if (!named) {
            Say(error, "CHK_DATA の " + std::to_string(i + 1) + " 行目が杭の番号ではありません: \"" + pile + "\"");
            return std::nullopt;
        }
        if (const std::string_view after = common::TextAfterFields(lines[i], 23); !after.empty()) {
            Say(error, "CHK_DATA の " + std::to_string(i + 1) + " 行目の杭の番号の後の「" + std::string(after) +
                           "」は読めません");
            return std::nullopt;
        }
        *piles[i] = *named;
    }
    // After the checks the number of pile clashes and a line for each listed
    // one; a file of three lines has none.
    if (lines.size() < 4) return data;
    auto number = [&](const std::string& line, int n) { return common::ColumnNumber(line, 11 * n + 1, 11); };
    // No more pairs than the largest pile grid has.
    const auto count = common::TextAfterFields(lines[3], 12).empty() ? number(lines[3], 0) : std::nullopt;
    // The tests come before the cast, since converting a negative or too large double to an
    // integer is undefined. The floor test refuses a count such as 2.5, and also a NaN, which
    // passes both range tests but is unequal to itself.
    if (!count || *count < 0.0 || *count > 2.0e6 || *count != std::floor(*count)) {
        Say(error, "CHK_DATA の 4 行目が杭の交差の数ではありません: \"" + Trim(lines[3]) + "\"");
        return std::nullopt;
    }
    // ClashCount keeps the announced total, while Clashes receives the listed lines only.
    data.ClashCount = static_cast<std::size_t>(*count);
    const std::size_t listed = std::min(data.ClashCount, common::pile_check::kListedClashes);
    for (std::size_t k = 0; k < listed; ++k) {
        const std::size_t at = 4 + k;
        std::optional<double> v[4];
        // A line that is missing or too long leaves all four values empty, and the test below
        // refuses it like one with a bad number.
        if (at < lines.size() && common::TextAfterFields(lines[at], 45).empty())
            for (int f = 0; f < 4; ++f) v[f] = number(lines[at], f);
        auto pile = [](const std::optional<double>& id) { return id && *id >= 0.0 && *id <= 99999.0; };
        if (!pile(v[0]) || !pile(v[1]) || !v[2] || !v[3] || !std::isfinite(*v[2]) || !std::isfinite(*v[3])) {
            Say(error, "CHK_DATA の " + std::to_string(at + 1) + " 行目が杭の交差の行ではありません");
            return std::nullopt;
        }
        data.Clashes.push_back({static_cast<int>(*v[0]), static_cast<int>(*v[1]), *v[2], *v[3]});
    }
    return data;
}

}  // namespace exchange
