#pragma once
// The report's files in the program folder: the chapter scripts in reading
// order, and any report file read as lines without giving up on a bad byte.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reportfile {

// Something in a report file the viewer could not read as written.
struct Diagnostic {
    std::string file;
    std::size_t line = 0;  // 1-based; 0 when the whole file is meant
    std::string message;

    bool operator==(const Diagnostic&) const = default;
};

// "FILE:LINE: message" (or "FILE: message"), as written to standard error.
std::string Describe(const Diagnostic& d);

// Reading order of chapter scripts: the check list VEK_00CHCK first, then by
// name without regard to case, runs of digits compared as numbers.
bool ChapterOrderLess(std::string_view a, std::string_view b);

// A bare file name. Scripts name forms and figures; a name that reaches out
// of the program folder (a folder part, "..") is never opened.
bool IsPlainFileName(std::string_view name);

// Reads a CP932 report file into UTF-8 lines. A byte sequence that is not
// CP932 becomes "〓" and is reported with its line; the rest of the file is
// still read. False when the file cannot be opened, or is no regular file
// or beyond any report file's size (common::InputFile), without reading
// it; `why` then says so after the file's name ("がありません", "は通常の
// ファイルではありません（フォルダ）", …).
bool ReadReportFile(const std::filesystem::path& path, std::vector<std::string>& lines,
                    std::vector<Diagnostic>& problems, std::string* why = nullptr);

// A report file's lines in UTF-8, each a view into the one text the file
// was decoded into: no string a line. The text stays where it is (neither
// copied nor moved), so that the views stand.
struct ReportLines {
    ReportLines() = default;
    ReportLines(const ReportLines&) = delete;
    ReportLines& operator=(const ReportLines&) = delete;

    std::string text;
    std::vector<std::string_view> lines;
};

// ReadReportFile into views of one text.
bool ReadReportFile(const std::filesystem::path& path, ReportLines& lines, std::vector<Diagnostic>& problems,
                    std::string* why = nullptr);

}  // namespace reportfile
