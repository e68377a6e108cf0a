/*
 * Gathers text into one open line and hands it to the page list a whole line at a time. Callers
 * can build a line from several pieces and end it with a newline. A new page and the closing both
 * first end a line left open, so no text is lost or carried over.
 */
#include "checklist/check_list_file.hpp"

#include "common/refusal.hpp"

namespace checklist {

void CheckListFile::NewPage(int kind, Marker marker) {
    if (!open_.empty()) EndLine();
    list_.NewPage(kind);
    const int emptyLines = marker == Marker::Full ? 2 : marker == Marker::Short ? 1 : 0;
    for (int k = 0; k < emptyLines; ++k) list_.Line("");
}

void CheckListFile::Put(std::string_view text) {
    for (;;) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            open_ += text;
            return;
        }
        open_ += text.substr(0, end);
        EndLine();
        text.remove_prefix(end + 1);
    }
}

void CheckListFile::EndLine() {
    // The swap empties the open line even when the check below throws.
    std::string line;
    line.swap(open_);
    // The paging takes every line that begins with "@" for a page's marker.
    if (!line.empty() && line[0] == '@')
        throw common::Refusal("帳票ファイル(" + list_.Name() + ")の行が \"@\" で始まります: " + line);
    list_.Line(line);
}

void CheckListFile::Close() {
    if (!open_.empty()) EndLine();
    list_.Close();
}

}  // namespace checklist
