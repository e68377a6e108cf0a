/*
 * Words the Japanese messages for input that is refused and for system calls that fail. A
 * FileCitation puts the file's name, and the line where there is one, before the reason, in one of
 * two spacings that `spaced` selects; Refusal throws such a text. The causes come from one table
 * of errno values in SystemCause(int), which the overload for error codes and ExceptionCause both
 * lead to.
 */
#include "common/refusal.hpp"

#include <cerrno>
#include <filesystem>
#include <new>

namespace common {

std::string FileCitation::At(std::size_t line) const {
    // Ends in a colon and a blank, for Refusal appends the reason directly.
    return spaced ? name + " の " + std::to_string(line) + " 行目: " : name + " " + std::to_string(line) + "行目: ";
}

std::string FileCitation::Ended(std::string_view what) const {
    return spaced ? name + " が途中で終わっています (" + std::string(what) + ")"
                  : name + "が途中で終わっています（" + std::string(what) + "）";
}

std::string FileCitation::Unreadable(std::string_view error) const {
    return name + (spaced ? " を読み込めません: " : "を読み込めません: ") + std::string(error);
}

Refusal::Refusal(const FileCitation& file, std::size_t line, std::string_view why)
    : std::runtime_error(file.At(line) + std::string(why)) {}

std::string SystemCause(int error) {
    switch (error) {
    case ENOSPC: return "ディスクの空きがありません";
    case EDQUOT: return "ディスクの使用量が上限に達しています";
    case EFBIG: return "ファイルが大きすぎます";
    case EACCES:
    case EPERM: return "権限がありません";
    case EROFS: return "読み取り専用の場所です";
    // Every open of the folder's files refuses to follow a link.
    case ELOOP: return "ファイルの場所にリンクがあります";
    case EISDIR: return "ファイルの場所にフォルダがあります";
    case ENOTEMPTY: return "フォルダが空ではありません";
    case EEXIST: return "同じ名前のものが既にあります";
    case ENOTDIR: return "フォルダの場所にファイルがあります";
    case ENOENT: return "ファイルまたはフォルダがありません";
    case ENAMETOOLONG: return "ファイルの名前が長すぎます";
    case EIO: return "ディスクの読み書きに失敗しました";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case ENOMEM: return "メモリが足りません";
    case EBUSY:
    case ETXTBSY: return "ファイルが使用中です";
    case EXDEV: return "別のディスクへは移せません";
    case EINTR: return "中断されました";
    case 0: return "原因がわかりません";
    // The number is kept in the text, so that an error without words of its own can still be
    // looked up.
    default: return "システムのエラーです（番号 " + std::to_string(error) + "）";
    }
}

std::string SystemCause(const std::error_code& error) {
    // Only in these two categories is the value an errno number here; in another the same number
    // means something else, and the table would name a wrong cause.
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return SystemCause(error.value());
    return "システムのエラーです";
}

std::string ExceptionCause(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return SystemCause(ENOMEM);
    // Tested before system_error, its base class, which would match as well and lose the path.
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e))
        return (fs->path1().empty() ? std::string() : fs->path1().string() + ": ") + SystemCause(fs->code());
    if (const auto* system = dynamic_cast<const std::system_error*>(&e)) return SystemCause(system->code());
    // Any other exception speaks for itself, a Refusal with its file and line included.
    return e.what();
}

}  // namespace common
