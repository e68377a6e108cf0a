#include "input_files.hpp"

#include <system_error>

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
    const std::filesystem::path path = common::FindNoCase(folder, name);
    if (in.Open(path, maxBytes)) return true;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) RefuseUnreadable(name, in);
    return false;
}

void OpenRequired(const std::filesystem::path& folder, std::string_view name, common::LineReader& in,
                  std::uintmax_t maxBytes) {
    if (!OpenInput(folder, name, in, maxBytes)) RefuseMissing(name);
}

bool OpenInput(const std::filesystem::path& folder, std::string_view name, common::ValueCursor& in) {
    if (in.Open(folder, name, common::ReportInput(name))) return true;
    std::error_code ec;
    if (std::filesystem::exists(common::FindNoCase(folder, name), ec))
        throw common::Refusal(in.File().Unreadable(in.OpenError()));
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
