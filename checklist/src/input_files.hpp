#pragma once
// Opening and reading the check list's input files. Every refusal names the
// file; a file that is there but cannot be read or decoded is refused, never
// taken for a missing one.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/text_file.hpp"
#include "common/value_cursor.hpp"

namespace checklist {

// "報告書作成用ファイル(<name>)が見つかりません"
using common::RefuseMissing;
// "報告書作成用ファイル(<name>)が途中で終わっています（<what>）"
[[noreturn]] void RefuseEnded(std::string_view name, std::string_view what);
// "報告書作成用ファイル(<name>)を読み込めません: <the reader's error>"
[[noreturn]] void RefuseUnreadable(std::string_view name, const common::LineReader& in);

// Opens `name` in `folder`, matched without regard to case. False when there
// is no such file.
bool OpenInput(const std::filesystem::path& folder, std::string_view name, common::LineReader& in,
               std::uintmax_t maxBytes = common::kInputFileBytes);
// The same for a file the run cannot do without.
void OpenRequired(const std::filesystem::path& folder, std::string_view name, common::LineReader& in,
                  std::uintmax_t maxBytes = common::kInputFileBytes);
// The same with the common cursor.
bool OpenInput(const std::filesystem::path& folder, std::string_view name, common::ValueCursor& in);

// The next line; false at the end of the file.
bool NextLine(common::LineReader& in, std::string_view name, std::string& line);
// The next line that does not begin with "$"; false at the end of the file.
bool NextValueLine(common::LineReader& in, std::string_view name, std::string& line);

}  // namespace checklist
