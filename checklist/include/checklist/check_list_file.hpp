#pragma once
// The check list as the group printers write it into CHKLIST.TMP: page
// markers, and text in printf pieces, each of which may end lines or leave
// one open for the next piece (a label, then the words of its code).

#include <string>
#include <string_view>

#include "reportfile/cp932_format.hpp"
#include "reportfile/formats.hpp"

namespace checklist {

class CheckListFile {
public:
    explicit CheckListFile(reportfile::PageList list) : list_(std::move(list)) {}

    // Empty lines after a page's marker line: a full marker leaves two (a
    // page heading then stands on the page's third line), a short one one.
    enum class Marker { Full, Short, Bare };

    // "@-<kind>" and the marker's empty lines; a line left open is ended first.
    void NewPage(int kind, Marker marker);
    // The printf conversion of `format` with `args`, widths in CP932 bytes.
    template <typename... Args>
    void Print(std::string_view format, const Args&... args) {
        Put(reportfile::Format(format, args...));
    }
    // Text as it stands; "\n" ends a line.
    void Put(std::string_view text);
    // Ends a line left open and puts the finished file under its name.
    void Close();

private:
    void EndLine();
    reportfile::PageList list_;
    std::string open_;  // the line begun and not yet ended
};

}  // namespace checklist
