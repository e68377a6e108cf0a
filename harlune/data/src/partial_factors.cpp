/*
 * Converts the partial-factor table to and from lines of fixed-width fields. Both directions walk
 * the same order: for each situation the grade blocks by pier kind, then the mixed blocks of each
 * situation, then one section-force line per grade. The line layout of a block stands once, in
 * kBlockLines, which Writer and Reader both follow, so a change there alters export and import
 * together. Helpers report trouble by throwing common::Refusal, which Write_Bks and Read_Bks turn
 * into a failed File_Result. The target, be it the file or the caller's table, is touched only
 * after every line has been formatted or parsed.
 */
#include "harlune/partial_factors.hpp"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/fields.hpp"
#include "common/refusal.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"

namespace harlune {

namespace {

using Table = Partial_Factor_Table;

// Both directions use this width: Writer pads each field to it and Reader steps its 1-based
// columns by it.
constexpr int kFieldWidth = 10;

// The factor slots of each of a block's 13 lines, in field order.
const std::initializer_list<int> kBlockLines[] = {{0},  {1},  {2, 7, 10, 13}, {3, 8, 11, 14}, {4, 9, 12, 15},
                                                  {5},  {6},  {16},           {17},           {18},
                                                  {19, 20}, {21, 22}, {23, 24}};

// Collects the lines in memory, so a value that does not fit is refused before any file is opened.
class Writer {
public:
    std::vector<std::string> lines;

    void Count(int n) { lines.push_back(Field(n, "0")); }
    void Values(std::initializer_list<double> values) {
        std::string line;
        for (double v : values) line += Field(v, "#0.00");
        lines.push_back(std::move(line));
    }
    // The block of pier kind k.
    void Put(const Table::Block_Set& set, int k) {
        // The slots listed for a line become its fields from left to right: {2, 7, 10, 13} gives
        // one line of 40 characters, and a whole block 13 lines.
        for (const auto& slots : kBlockLines) {
            std::string line;
            for (int f : slots) line += Field(set[f][k], "#0.00");
            lines.push_back(std::move(line));
        }
    }

private:
    static std::string Field(double v, const char* pattern) {
        const auto text = common::Fmt_Right(v, pattern, kFieldWidth);
        // An empty result means the number is wider than the field. It has to stop the export,
        // since a longer field would shift every later column of its line.
        if (!text) throw common::Refusal("部分係数 " + common::FormatPattern(v, pattern) + " が 10 桁に収まりません");
        return *text;
    }
};

// Walks the lines front to back with one cursor, so its calls must come in the order in which
// Write_Bks adds the lines. It keeps only a reference to the lines, which must outlive it.
class Reader {
public:
    explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}

    // The number of groups a count line announces, 0 to `bound`.
    int Count(int bound, const char* item) {
        const std::string& line = Next();
        const std::string name = std::string(item) + "の数";
        const auto v = common::ColumnNumber(line, 1, kFieldWidth);
        if (!v) Refuse(common::ColumnRefusal(name, line, 1, kFieldWidth));
        Rest(line, 1 + kFieldWidth, name);
        // Tested before the conversion to a 16-bit integer, so that 2.5 is refused instead of
        // being turned into a count.
        if (*v != std::trunc(*v)) Refuse(std::string(item) + " の数 " + common::FormatPlain(*v) + " は整数ではありません");
        // The count steers the caller's loops over fixed-size arrays, so the upper bound here is
        // what keeps their indices inside the table. Zero is accepted and means that no group
        // follows.
        std::int16_t n = 0;
        if (!common::ToInt16(*v, n) || n < 0 || n > bound)
            Refuse(std::string(item) + " の数 " + common::FormatPlain(*v) + " が範囲 0～" + std::to_string(bound) +
                   " を外れています");
        return n;
    }
    // Mirror of Writer::Put for pier kind k. The line {19, 20} is read at columns 1 and 11, and
    // Rest then checks from column 21 on.
    void Get(Table::Block_Set& set, int k) {
        for (const auto& slots : kBlockLines) {
            const std::string& line = Next();
            int column = 1;
            for (int f : slots) {
                set[f][k] = Factor(line, column);
                column += kFieldWidth;
            }
            Rest(line, column, "部分係数");
        }
    }
    // Section-force lines have no count line before them: the three pier kinds stand at columns 1,
    // 11 and 21.
    void Get_Section_Force(std::array<double, Table::Kinds>& row) {
        const std::string& line = Next();
        for (int k = 0; k < Table::Kinds; ++k) row[k] = Factor(line, 1 + kFieldWidth * k);
        Rest(line, 1 + kFieldWidth * Table::Kinds, "部分係数");
    }

private:
    const std::vector<std::string>& lines_;
    // Index of the next line to hand out. Once Next has returned a line this equals that line's
    // 1-based number, which is why Refuse prints it without adding one.
    std::size_t pos_ = 0;

    [[noreturn]] void Refuse(const std::string& why) const {
        throw common::Refusal(why + "（" + std::to_string(pos_) + " 行目）");
    }
    const std::string& Next() {
        // A file cut short ends here with its line count in the message, before an index could run
        // past the end.
        if (pos_ >= lines_.size())
            throw common::Refusal("ファイルが途中で終わっています（" + std::to_string(lines_.size()) + " 行しかありません）");
        return lines_[pos_++];
    }
    // A factor is read whole, as the project file's numbers are: a field
    // that holds anything but one number is refused, not read as 0.
    double Factor(const std::string& line, int column) const {
        const auto v = common::ColumnNumber(line, column, kFieldWidth);
        if (!v) Refuse(common::ColumnRefusal("部分係数", line, column, kFieldWidth));
        return *v;
    }
    // Nothing follows a line's last field.
    void Rest(const std::string& line, int next, std::string_view item) const {
        if (const std::string_view after = common::TextAfterFields(line, next); !after.empty())
            Refuse(common::TextAfterRefusal(item, after));
    }
};

}  // namespace

// The counts written are always the full table sizes. One situation takes 1 + 2 × (1 + 3 × 13) =
// 81 lines, so the grade part fills 243, the mixed part 120 and the section forces 2.
File_Result Write_Bks(const std::filesystem::path& path, const Partial_Factor_Table& table) {
    const Table& t = table;
    Writer w;
    try {
        for (int s = 0; s < Table::Situations; ++s) {
            w.Count(Table::Grades);
            for (int g = 0; g < Table::Grades; ++g) {
                w.Count(Table::Kinds);
                for (int k = 0; k < Table::Kinds; ++k) w.Put(t.grade[s][g], k);
            }
        }
        for (int s = 0; s < Table::Situations; ++s) {
            w.Count(Table::Kinds);
            for (int k = 0; k < Table::Kinds; ++k) w.Put(t.mixed[s], k);
        }
        for (const auto& row : t.section_force) w.Values({row[0], row[1], row[2]});
    } catch (const common::Refusal& refusal) {
        return File_Result::Failure(path.string() + "\nに書き込めません。\n" + refusal.what());
    }
    std::string error;
    if (!common::WriteTextLines(path, w.lines, &error))
        return File_Result::Failure(path.string() + "\nに書き込めません。\n" + error);
    return File_Result::Success();
}

File_Result Read_Bks(const std::filesystem::path& path, Partial_Factor_Table& table) {
    std::vector<std::string> lines;
    std::string error;
    if (bool notThere = false; !common::ReadTextLines(path, lines, &error, common::kInputFileBytes, &notThere)) {
        if (notThere) return File_Result::Failure(path.string() + "\nファイルを開けません", "ファイルエラー");
        return File_Result::Failure(path.string() + "\n" + error, "ファイルエラー");
    }
    // Strips carriage returns left by CR LF line ends, so that they reach neither the last field
    // nor the check for text after it.
    for (auto& line : lines)
        while (!line.empty() && line.back() == '\r') line.pop_back();
    // Groups the file leaves out keep the values the table holds.
    Table read = table;
    Reader r(lines);
    try {
        for (int s = 0; s < Table::Situations; ++s) {
            const int grades = r.Count(Table::Grades, "鋼材の種類");
            for (int g = 0; g < grades; ++g) {
                // A smaller count shortens the file's block list: with 2 here, 26 block lines
                // follow and pier kind 2 keeps the value copied from the caller's table.
                const int kinds = r.Count(Table::Kinds, "桟橋種類");
                for (int k = 0; k < kinds; ++k) r.Get(read.grade[s][g], k);
            }
        }
        for (int s = 0; s < Table::Situations; ++s) {
            const int kinds = r.Count(Table::Kinds, "桟橋種類");
            for (int k = 0; k < kinds; ++k) r.Get(read.mixed[s], k);
        }
        for (auto& row : read.section_force) r.Get_Section_Force(row);
    } catch (const common::Refusal& refusal) {
        return File_Result::Failure(path.string() + "\n" + refusal.what(), "ファイルエラー");
    }
    // Reached only when no refusal was thrown, so a half-read table never gets to the caller.
    table = read;
    return File_Result::Success();
}

}  // namespace harlune
