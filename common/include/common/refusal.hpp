#pragma once
// The one way a batch program refuses: an input it cannot read or a file it
// cannot write. The message says which file, where, and what is wrong; the
// program's main shows it (common::ShowErrorAndExit) and ends with exit code 1.

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace common {

// How a program's messages name one of its input files and a line of it.
struct FileCitation {
    std::string name;     // the file as the messages call it
    bool spaced = false;  // "<name> の 12 行目: " rather than "<name> 12行目: "

    std::string At(std::size_t line) const;
    // "<name>が途中で終わっています（<what>）", spaced "<name> が途中で終わっています (<what>)"
    std::string Ended(std::string_view what) const;
    // "<name>を読み込めません: <error>"
    std::string Unreadable(std::string_view error) const;
};

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
    // "<file> 12行目: <why>"
    Refusal(const FileCitation& file, std::size_t line, std::string_view why);
};

// Why a file could not be opened, written, replaced or removed, from the
// system's error number, in the messages' words: "ディスクの空きがありません"
// (ENOSPC), "権限がありません" (EACCES), "ファイルの場所にフォルダがあります"
// (EISDIR)... A refusal names the file and ends with this.
std::string SystemCause(int error);
std::string SystemCause(const std::error_code& error);

// What an exception no refusal caught says: in the messages' words when it
// comes of the system (memory, a file operation: "<path>: <SystemCause>"),
// else its own text.
std::string ExceptionCause(const std::exception& e);

}  // namespace common
