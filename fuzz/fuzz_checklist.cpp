// Tismol's whole run on a fuzzed analysis copy VEK_WIN.CAL, with the side
// files of a fresh installation beside it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>

#include "checklist/job.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool sideFiles = [] {
        namespace fs = std::filesystem;
        const fs::path install(VEK_INSTALL_FILES);
        for (const char* f : {"PC_HORO", "HoroData.hro", "HoroData.hro2", "Kt_s_jpn.kui"})
            fs::copy_file(install / f, fuzz::ScratchFolder() / f, fs::copy_options::overwrite_existing);
        fuzz::PutFile("CAL_DATA", "fuzz\r\n./\r\n");
        fuzz::PutFile("TIMEDATE", "26/03/15\r\n09:05:30\r\n");
        return true;
    }();
    (void)sideFiles;
    fuzz::PutFile("VEK_WIN.CAL", data, size);
    checklist::CCheckListJob job(fuzz::ScratchFolder());
    try {
        job.RunCheckList();
        fuzz::Ended("", "");
    } catch (const std::exception& e) {
        // A refusal with a message is the expected end of a damaged file.
        fuzz::Ended("", e.what());
    }
    return 0;
}
