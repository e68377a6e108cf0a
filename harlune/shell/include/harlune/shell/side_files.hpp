#pragma once
// Side files of the program folder read at start-up.

#include <filesystem>
#include <string>
#include <vector>

namespace harlune::shell {

struct ZPrHoko {
    int planOrient[2] = {0, 0};
    std::string loadWidthSw = "0";
    int secCheckSw = 0;
    // LoadWidth_Sw compared with the number 0.
    bool LoadWidthIsZero() const;
};

// Items of a file read the way the sequential input statement reads them:
// separated by commas or line ends; a double-quoted item may hold commas.
bool ReadItems(const std::filesystem::path& path, std::vector<std::string>& items, std::string* error);

// False with a message when the file is missing or an item is not usable.
bool Read_ZPr_Hoko(const std::filesystem::path& folder, ZPrHoko& out, std::string* error);

// The second item rounded; 0 when the file is missing or short.
int Read_PileNum_Flg(const std::filesystem::path& folder);

}  // namespace harlune::shell
