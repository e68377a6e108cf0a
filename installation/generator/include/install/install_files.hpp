#pragma once
// Every file the generator writes, with its place in the source tree and
// its exact bytes.

#include <filesystem>
#include <string>
#include <vector>

namespace install {

struct GeneratedFile {
    std::string path;   // relative to the source tree's root
    std::string bytes;  // exact content on disk
};

// Side files of the program folder, as UTF-8 lines.
std::vector<std::string> PcHoroLines();
std::vector<std::string> ZprHokoLines();
std::vector<std::string> PileNumFlagLines();
std::vector<std::string> CalRcHhLines();

// CP932 bytes with CRLF after every line; throws when a line cannot be encoded.
std::string Cp932File(const std::vector<std::string>& lines);

// Version number of the system as installation/files/SYSVER.DAT under `root`
// gives it; project files written by the generator carry it.
int InstalledVersion(const std::filesystem::path& root);

// `root` is the source tree (for SYSVER.DAT).
std::vector<GeneratedFile> GeneratedFiles(const std::filesystem::path& root);

}  // namespace install
