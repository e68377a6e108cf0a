#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "harlune/version.hpp"

// The folder of this executable is the program folder.
static std::filesystem::path ProgramFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

int main() {
    const auto folder = ProgramFolder();
    std::string error;
    if (!harlune::Get_SysVer(folder, &error)) {
        std::fprintf(stderr, "Harlune: %s\n", error.c_str());
        return 1;
    }
    harlune::Get_VerNum();
    std::printf("Harlune %s (%.0f) in %s\n", harlune::Sys_Version.c_str(), harlune::Ver_Num, folder.c_str());
    return 0;
}
