#pragma once
// The report file formats that Qantor's chapters and Tismol's check list
// write and the report viewer reads: chapter scripts (*.PDT), form files
// (*.PFM) and page lists (*.TMP) with their count files.
//
// Every file is CP932 with CRLF line ends; every width and column counts
// CP932 bytes. A file appears under its name only once it is complete, and a
// file that cannot be created or written throws common::Refusal naming it, so no
// run ends with a half-written report.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "reportfile/cp932_format.hpp"

namespace common {
class TextWriter;
}

namespace reportfile {

// The run's date and title, printed on line 2 of every chapter script: the
// six numbers as TIMEDATE gives them (two-digit year) and the project title.
struct RunStamp {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    std::string Title;
};

// "%4d%4d%4d%4d%4d%4d        %s": line 2 of a chapter script.
std::string DateTitleLine(const RunStamp& stamp);

// One report file written line by line; the base of the writers below.
class ReportFile {
public:
    explicit ReportFile(const std::filesystem::path& path);
    ReportFile(ReportFile&&) noexcept;
    ReportFile& operator=(ReportFile&&) noexcept;
    ~ReportFile();

    // A line as it stands, without its line end. A line break inside it
    // would change the file's grammar and is refused.
    void Line(std::string_view text);
    // The file's last text, with no line end after it (the "^Z" that ends
    // a few figure files).
    void LastTextWithoutLineEnd(std::string_view text);
    // Puts the finished file under its name. A file never closed (an error
    // on the way) leaves nothing behind.
    void Close();
    const std::string& Name() const { return name_; }

private:
    void Write(std::string_view text, bool lineEnd);
    std::unique_ptr<common::TextWriter> writer_;
    std::string name_;
};

// Rounds a number to the decimals a value prints. The report rounds by the
// project's rounding rule on the decimal value, so that a value reads as the
// rule gives it (2.045 to 2.05 by rule B, not printf's 2.04 of the binary
// 2.04499...); without one (the check list) printf rounds.
using ValueRounding = std::function<double(double value, int decimals)>;

// A chapter script: the title line and the date-and-title line, then one
// directive or value line per call, in reading order.
class ChapterScript : public ReportFile {
public:
    ChapterScript(const std::filesystem::path& path, std::string_view title, const RunStamp& stamp,
                  ValueRounding rounding = {});

    void Heading(int level, std::string_view text);      // "$M<level> <text>"
    void ListHeading(int level, std::string_view text);  // "$N<level> <text>": above a figure or list
    void Place(std::string_view form);                   // "$0  <form>"
    void PlaceOnNewPage(std::string_view form);          // "$1  <form>"
    // "$0  <form>", `blanks` blanks, "<figure>": a form set with its figure.
    void PlaceWithFigure(std::string_view form, std::string_view figure, int blanks = 4);
    void PlaceFigureOnNewPage(std::string_view figure);  // "$1" + 18 blanks + figure, in column 21
    void RepeatHeader(std::string_view form);            // "$H  <form>"
    void EndRepeatHeader();                              // "$H  "
    // "$R  <lines>", the count right-aligned in `width` columns ("%d" or "%2d").
    void KeepTogether(int lines, int width = 1);
    // Value line: the field number in two digits, two blanks, the value.
    void Value(int field, std::string_view text);
    // A value line of printf's conversion (Format); its numbers rounded to
    // the decimals shown by the script's rounding.
    template <typename... Args>
    void ValueF(int field, std::string_view format, const Args&... args) {
        if (!rounding_) {
            Value(field, Format(format, args...));
            return;
        }
        ValueRounded(field, format, FixedDecimalsOf<sizeof...(Args) + 1>(format), std::index_sequence_for<Args...>{},
                     args...);
    }
    // x rounded to `decimals` as ValueF shows it (x itself without a rounding).
    double Shown(double x, int decimals) const;

private:
    template <std::size_t N, typename... Args, std::size_t... I>
    void ValueRounded(int field, std::string_view format, const std::array<int, N>& decimals,
                      std::index_sequence<I...>, const Args&... args) {
        Value(field, Format(format, Rounded(args, decimals[I])...));
    }
    template <typename T>
    decltype(auto) Rounded(const T& value, int decimals) const {
        if constexpr (std::is_floating_point_v<T>)
            return decimals >= 0 ? Shown(value, decimals) : static_cast<double>(value);
        else
            return (value);
    }
    ValueRounding rounding_;
};

// A table form as its chapter lists it: line 2 ("rows,columns,indent"
// with an optional flag), line 3 (the widths), and per row its alignment,
// text and rule lines, each written exactly as given.
struct TableRow {
    std::string Align, Text, Rules;
};
struct TableForm {
    std::string Shape;
    std::string Widths;
    std::vector<TableRow> Rows;
    bool RepeatLastRule = false;  // the forms whose last rule line stands twice
};

// A page list: "@-<kind>" begins a page, every other line is report text.
class PageList : public ReportFile {
public:
    using ReportFile::ReportFile;
    void NewPage(int kind);
};

// The report files of one run in one folder.
class ReportFiles {
public:
    ReportFiles(std::filesystem::path folder, RunStamp stamp, ValueRounding rounding = {});

    const std::filesystem::path& Folder() const { return folder_; }

    ChapterScript OpenScript(std::string_view name, std::string_view title) const;
    // Text form: its name, the number of lines, the lines. A few forms
    // declare a number other than the lines that follow; they pass it.
    void WriteTextForm(std::string_view name, const std::vector<std::string>& lines) const;
    void WriteTextForm(std::string_view name, int declaredLines, const std::vector<std::string>& lines) const;
    void WriteTableForm(std::string_view name, const TableForm& form) const;
    PageList OpenPageList(std::string_view name) const;

    // The two passes that cut a closed page list into page forms. The count
    // pass writes one line per page with the number of its lines; the split
    // pass makes page p into the text form `pageFormName(p)` and returns the
    // number of pages. Lines before the first "@" line belong to no page.
    // `formLine`, when given, sees every line of each form as it is written
    // (the form's name and line count first), so that none is read back.
    void CountListPageLines(std::string_view list, std::string_view counts) const;
    int SplitListPages(std::string_view list, std::string_view counts,
                       const std::function<std::string(int)>& pageFormName,
                       const std::function<void(int page, const std::string& line)>& formLine = {}) const;

private:
    std::filesystem::path folder_;
    RunStamp stamp_;
    ValueRounding rounding_;
};

}  // namespace reportfile
