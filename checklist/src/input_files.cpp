/*
 * Opens the input files and steps through their lines, turning failures into refusals that carry
 * the file's name. The openers give false for an absent file, which OpenRequired refuses as well.
 * The line readers give false at the end of the file; a failed read stops them in the same way, so
 * they ask failed() before they take it for the end.
 */
#include "input_files.hpp"

#include "common/fields.hpp"
#include "common/refusal.hpp"
#include "common/value_cursor.hpp"

namespace checklist {

void RefuseUnreadable(std::string_view name, const common::LineReader& in) {
    throw common::Refusal(common::ReportInput(name).Unreadable(in.error()));
}

void RefuseEnded(std::string_view name, std::string_view what) {
    throw common::Refusal(common::ReportInput(name).Ended(what));
}

bool OpenInput(const std::filesystem::path& folder, std::string_view name, common::LineReader& in,
               std::uintmax_t maxBytes) {
    if (in.Open(common::FindNoCase(folder, name), maxBytes)) return true;
    // Comes back only when the file is absent; another failure to open leaves here as a refusal.
    common::RefuseUnlessNotThere(name, in);
    return false;
}

void OpenRequired(const std::filesystem::path& folder, std::string_view name, common::LineReader& in,
                  std::uintmax_t maxBytes) {
    if (!OpenInput(folder, name, in, maxBytes)) RefuseMissing(name);
}

bool OpenInput(const std::filesystem::path& folder, std::string_view name, common::ValueCursor& in) {
    if (in.Open(folder, name, common::ReportInput(name))) return true;
    common::RefuseUnlessNotThere(in);
    return false;
}

bool NextLine(common::LineReader& in, std::string_view name, std::string& line) {
    if (in.ReadLine(line)) return true;
    if (in.failed()) RefuseUnreadable(name, in);
    return false;
}

bool NextValueLine(common::LineReader& in, std::string_view name, std::string& line) {
    if (common::SkipCommentLines(line, in)) return true;
    if (in.failed()) RefuseUnreadable(name, in);
    return false;
}

}  // namespace checklist
