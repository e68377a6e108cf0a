#pragma once
// The cursor of the batch programs' input files: line by line with the
// comment lines ("$") passed over, the fields of a line taken in order or,
// on a line of numbers, by position. Every refusal is a common::Refusal that
// names the file and the line.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_limits.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"

namespace common {

// The files Tismol and Qantor read for their reports: "報告書作成用ファイル(<name>)".
FileCitation ReportInput(std::string_view name);
// "報告書作成用ファイル(<name>)が見つかりません"
[[noreturn]] void RefuseMissing(std::string_view name);

class ValueCursor;
// After an open of report input `name` that failed: returns when nothing
// was there, as the open itself answered (LineReader::NotThere); a file
// there that cannot be opened (a folder, a link loop, no permission) is
// refused, naming it and why, never taken for a missing one.
void RefuseUnlessNotThere(std::string_view name, const LineReader& in);
void RefuseUnlessNotThere(const ValueCursor& in);

// "<what> 12.5 m が範囲 -200～200 m を外れています"
std::string OutOfRangeText(std::string_view what, double value, const limits::Bound& b);

// A line of numbers separated by commas, each read whole (NumberInFull).
// Values are 1-based.
// It refuses through the cursor that read it, so it lives no longer.
class NumberLine {
public:
    // Value k; 0 beyond the line.
    double operator()(int k) const {
        return k >= 1 && k <= Count() ? values_[static_cast<std::size_t>(k - 1)] : 0.0;
    }
    // Value k, a value that is an int in the model: refused when it is no
    // whole number or does not fit an int.
    int Int(int k) const;
    int Count() const { return static_cast<int>(values_.size()); }
    [[noreturn]] void Refuse(std::string_view why) const { throw Refusal(*file_, number_, why); }

private:
    friend class ValueCursor;
    std::vector<double> values_;
    std::size_t number_ = 0;
    const FileCitation* file_ = nullptr;
};

class ValueCursor {
public:
    // Opens `name` in `folder`, found without regard to case; `file` is how
    // the messages call it. False when the file cannot be opened.
    bool Open(const std::filesystem::path& folder, std::string_view name, FileCitation file);
    // Reads `lines` (kept by reference) as the file `file`.
    void Read(const std::vector<std::string>& lines, FileCitation file);
    const FileCitation& File() const { return file_; }
    // Why the file could not be opened.
    const std::string& OpenError() const { return reader_.error(); }
    // After an Open that failed: nothing was there (LineReader::NotThere).
    bool NotThere() const { return reader_.NotThere(); }

    // Makes the next non-comment line the current line; a file that ends
    // before it is refused, naming `group`.
    void Line(std::string_view group);
    // The same, false at the end of the file.
    bool TryLine();
    // The next line as it stands, a "$" at its start included.
    void RawLine(std::string_view group);
    bool TryRawLine();
    // The current line whole, whatever fields were taken from it.
    const std::string& Current() const { return line_; }
    // Line of the file last read, 1-based.
    std::size_t LineNumber() const { return number_; }

    // Fields of the current line in order, separated by blanks and commas
    // (NextCsvFieldAt), each read whole (NumberInFull): a field that is no
    // finite number in full is refused, naming its place on the line.
    // An integer: a whole number. Every integer of the system's files is a
    // 16-bit item: one outside that range is refused, so no sum or
    // difference of two of them can overflow.
    int Int();
    double Real();
    // A length, level or position: refused outside the physical range `b`
    // (and when not a number), naming `what`.
    double Real(const limits::Bound& b, std::string_view what);
    // The same for a field its writer always fills, read whole, the fields
    // of a line read by these alone parted by commas alone (an empty one
    // counts, and one past the line's end is empty): anything but one number
    // there (an empty field, full-width digits, text after the number),
    // which the leading-number rule would take for 0 or pass over, is
    // refused naming `what`.
    int WholeInt(std::string_view what);
    double WholeReal(std::string_view what);
    double WholeReal(const limits::Bound& b, std::string_view what);
    // A count that sizes a table: refused when negative, above `high`, or
    // above the lines left in the file for items of `linesEach` lines (0:
    // the items stand on the current line).
    int Count(std::string_view what, int high, int linesEach = 1);
    // The number of fields left on the current line.
    int FieldsLeft() const;

    // The next line as numbers separated by commas, none on an empty line;
    // a value that is not a finite number in full is refused. False at the
    // end of the file.
    bool TryNumbers(NumberLine& line);
    // The same; a file that ends before it is refused, naming `group`.
    void Numbers(NumberLine& line, std::string_view group);

    // "<file> 12行目: <why>" for the current line.
    [[noreturn]] void Refuse(std::string_view why) const;
    // "<file>が途中で終わっています（<what>）"
    [[noreturn]] void RefuseEnded(std::string_view what) const;

private:
    bool Fetch(std::string& line);
    std::string_view NextText();  // into line_
    // A field read whole and finite, an integer a whole 16-bit one; refused
    // naming `what`, or the field's place when it is empty.
    double Whole(std::string_view text, std::string_view what) const;
    int Integer(std::string_view text, std::string_view what) const;
    int field_ = 0;  // fields taken from the current line
    std::string_view WholeText();  // into line_, between commas
    FileCitation file_;
    LineReader reader_;
    const std::vector<std::string>* lines_ = nullptr;  // instead of reader_
    std::size_t lineCount_ = 0;                        // of the whole file
    std::size_t number_ = 0;
    std::string line_;
    std::size_t pos_ = 0;  // of the next field in line_
};

}  // namespace common
