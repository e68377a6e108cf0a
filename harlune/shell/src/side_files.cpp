/*
 * Reads two side files from a folder and turns each outcome into true or false with a Japanese
 * message for the user. The caller's value is written only when the answer is true, and error may
 * be null. The two differ on an absent file: the first refuses it, the second carries on.
 */
#include "harlune/shell/side_files.hpp"

namespace harlune::shell {

bool Read_ZPr_Hoko(const std::filesystem::path& folder, ZPrHoko& out, std::string* error) {
    ZPrHoko read;
    std::string why;
    const exchange::ControlRead result = exchange::ReadZPrHoko(folder, read, &why);
    if (result == exchange::ControlRead::Read) {
        out = read;
        return true;
    }
    if (error)
        *error = result == exchange::ControlRead::Missing ? std::string(exchange::kZPrHokoName) + " がありません"
                 : result == exchange::ControlRead::Unreadable
                     ? std::string(exchange::kZPrHokoName) + " を読み込めません: " + why
                     : why;
    return false;
}

bool Read_PileNum_Flg(const std::filesystem::path& folder, int& flag, std::string* error, std::string& warning) {
    int read = 0;
    std::string why;
    warning.clear();
    switch (exchange::ReadPileNumFlag(folder, read, &why)) {
    case exchange::ControlRead::Read: flag = read; return true;
    // A short file still counts as read: its flag is used and the reason goes to warning, not
    // error.
    case exchange::ControlRead::Short:
        flag = read;
        warning = why;
        return true;
    // No file means flag 0, without any warning.
    case exchange::ControlRead::Missing: flag = 0; return true;
    case exchange::ControlRead::Unreadable:
        if (error) *error = std::string(exchange::kPileNumFlagName) + " を読み込めません: " + why;
        return false;
    case exchange::ControlRead::Invalid: break;
    }
    if (error) *error = why;
    return false;
}

}  // namespace harlune::shell
