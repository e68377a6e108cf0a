#pragma once
// The program's version stamp: the text of SYSVER.DAT and the number that
// heads every project file.

#include <filesystem>
#include <string>
#include <string_view>

namespace harlune {

extern std::string Sys_Version;
extern float Ver_Num;

// Reads the first item of SYSVER.DAT in the program folder into Sys_Version.
// False with a message when the file is missing or unreadable.
bool Get_SysVer(const std::filesystem::path& programFolder, std::string* error = nullptr);

// Ver_Num from Sys_Version: 10000 + 1000a + 100b + c from characters 1, 3, 5.
void Get_VerNum();

// The same rule as a pure function.
float VersionNumberOf(std::string_view versionText);

// One item of a line as the sequential-file input reads it: leading blanks
// skipped, up to the first comma or the line end, or a double-quoted string.
std::string FirstItem(std::string_view line);

}  // namespace harlune
