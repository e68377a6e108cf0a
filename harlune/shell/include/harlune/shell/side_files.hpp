#pragma once
// Side files of the program folder read at start-up, through their readers
// in exchange/.

#include <filesystem>
#include <string>

#include "exchange/control_files.hpp"

namespace harlune::shell {

using ZPrHoko = exchange::ZPrHoko;

// False with a message naming the file when it is missing, unreadable or
// holds no four whole-number switches (a short one too: none stands in).
bool Read_ZPr_Hoko(const std::filesystem::path& folder, ZPrHoko& out, std::string* error);

// The pile-count limit switch: 0 when the file is missing, and 0 with the
// warning that says so when it holds no switch; false with a message naming
// the file when it is there but cannot be read or its switch is no whole
// number.
bool Read_PileNum_Flg(const std::filesystem::path& folder, int& flag, std::string* error, std::string& warning);

}  // namespace harlune::shell
