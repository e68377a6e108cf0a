#pragma once
// A program folder laid out anew for a test or a benchmark: what the build
// put into the build's program folder (the programs, the installation files,
// the manuals) and nothing else. Where Harlune has run, the build's folder
// also holds VEK_WIN.CAL, the status files and a whole run's results; a copy
// must neither stumble over them nor read them as its own.

#include <filesystem>
#include <string_view>

namespace vek::testing {

inline constexpr const char* kProgramFolderFiles[] = {
#include "program_folder_files.inc"
};

enum class Programs { Copied, Left };

// Copies the build's program folder into `to` (made if missing); with
// Programs::Left the executables stay behind, to be run from the build's
// folder with `to` as their current folder. Files already in `to` are
// replaced.
inline void CopyProgramFolder(const std::filesystem::path& from, const std::filesystem::path& to,
                              Programs programs = Programs::Copied) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const char* name : kProgramFolderFiles) {
        const fs::path source = from / name;
        if (!fs::is_regular_file(source)) continue;  // a part this build did not make
        const bool program = (fs::status(source).permissions() & fs::perms::owner_exec) != fs::perms::none;
        if (program && programs == Programs::Left) continue;
        fs::create_directories((to / name).parent_path());
        fs::copy_file(source, to / name, fs::copy_options::overwrite_existing);
    }
}

}  // namespace vek::testing
