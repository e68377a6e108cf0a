// Lintove: the report viewer. This stand-in lists the chapter scripts of the
// report in the program folder on standard output; with no report it says so
// and ends with 1.
//   lintove /NotEdit /PDTOPEN

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/error_exit.hpp"

int main() {
    namespace fs = std::filesystem;
    std::vector<std::string> chapters;
    std::error_code ec;
    for (fs::directory_iterator it(fs::current_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.size() > 4 && lower.ends_with(".pdt")) chapters.push_back(name);
    }
    if (chapters.empty()) common::ShowErrorAndExit("帳票ファイルがありません");
    std::sort(chapters.begin(), chapters.end());
    for (const auto& c : chapters) std::printf("%s\n", c.c_str());
    return 0;
}
