#pragma once
// Line-group reading of the report's input files: comment lines ("$") are
// passed over, fields are taken with NextCsvField and converted by the
// leading-number rule. Every refusal names the file, and the line or the
// group it was looking for.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/input_limits.hpp"
#include "common/text_file.hpp"

namespace report {

namespace lim = common::limits;

// "報告書作成用ファイル(<name>)が見つかりません"
[[noreturn]] void RefuseMissing(std::string_view name);

class InputFile {
public:
    // Opens `name` in `folder`, matched without regard to case. False when
    // the file is not there.
    bool Open(const std::filesystem::path& folder, std::string_view name);

    // Makes the next non-comment line the current line; a file that ends
    // before it is refused, naming `group`.
    void Line(std::string_view group);
    // The same, false at the end of the file.
    bool TryLine();
    // The next line as it stands, a "$" at its start included.
    void RawLine(std::string_view group);

    // An integer field. Every integer of the system's files is a 16-bit
    // item: one outside that range is refused, so no sum or difference of
    // two of them can overflow.
    int Int();
    // The same without the refusal: false, and nothing taken, when the
    // field is outside that range (a file used only when it fits the run).
    bool TryInt(int& value);
    double Real();
    // A length, level or position: refused outside the physical range `b`
    // (and when not a number), naming `what`.
    double Real(const lim::Bound& b, std::string_view what);
    // A count that sizes a table: refused when negative, above `high`, or
    // above the lines left in the file for items of `linesEach` lines (0:
    // the items stand on the current line).
    int Count(std::string_view what, int high, int linesEach = 1);
    // The number of fields left on the current line.
    int FieldsLeft() const;
    const std::string& Current() const { return line_; }

    [[noreturn]] void Refuse(const std::string& why) const;

private:
    std::string NextText();
    common::LineReader reader_;
    std::size_t lines_ = 0;  // of the whole file
    std::string name_;
    std::string line_;
};

// Grows `v` with zeros as needed and returns its entry k.
template <typename V>
auto& At(V& v, std::size_t k) {
    if (v.size() <= k) v.resize(k + 1);
    return v[k];
}

}  // namespace report
