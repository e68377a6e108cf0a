#include "input_files.hpp"

#include <system_error>

#include "common/fields.hpp"
#include "common/refusal.hpp"

namespace checklist {

namespace {

std::string Quoted(std::string_view name) { return "報告書作成用ファイル(" + std::string(name) + ")"; }

}  // namespace

void RefuseUnreadable(std::string_view name, const common::LineReader& in) {
    throw common::Refusal(Quoted(name) + "を読み込めません: " + in.error());
}

void RefuseMissing(std::string_view name) { throw common::Refusal(Quoted(name) + "が見つかりません"); }

void RefuseEnded(std::string_view name, std::string_view what) {
    throw common::Refusal(Quoted(name) + "が途中で終わっています（" + std::string(what) + "）");
}

bool OpenInput(const std::filesystem::path& folder, std::string_view name, common::LineReader& in) {
    const std::filesystem::path path = common::FindNoCase(folder, name);
    if (in.Open(path)) return true;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) RefuseUnreadable(name, in);
    return false;
}

void OpenRequired(const std::filesystem::path& folder, std::string_view name, common::LineReader& in) {
    if (!OpenInput(folder, name, in)) RefuseMissing(name);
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
