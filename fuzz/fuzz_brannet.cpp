// Brannet's whole run on a fuzzed VEK_WIN.CAL, with the side files of a
// fresh installation and the run's files (CAL_DATA, TIMEDATE) beside it, as
// Harlune leaves them: without TIMEDATE every input ends at its refusal.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "builder/build_job.hpp"
#include "common/refusal.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool sideFiles = [] {
        // The catalogues a pile's section and a girder are taken from.
        namespace fs = std::filesystem;
        const fs::path install(VEK_INSTALL_FILES);
        for (const char* f : {"PC_HORO", "HoroData.hro", "HoroData.hro2", "Kt_s_jpn.kui"})
            fs::copy_file(install / f, fuzz::ScratchFolder() / f, fs::copy_options::overwrite_existing);
        fuzz::PutFile("ZPr_Hoko", "0\r\n0\r\n1\r\n1\r\n");
        fuzz::PutFile("CAL_DATA", "fuzz\r\n./\r\n");
        fuzz::PutFile("TIMEDATE", "26/03/15\r\n09:05:30\r\n");
        fuzz::PutFile("CAL_RC_HH", "0 0\r\n");
        return true;
    }();
    (void)sideFiles;
    fuzz::PutFile("VEK_WIN.CAL", data, size);
    builder::CBuildJob job(fuzz::ScratchFolder());
    try {
        const bool built = job.RunBuild();
        // A pile-data fault stops the run past its reading, as a result.
        fuzz::Ended("", built || !job.Refused ? "" : job.InputError);
    } catch (const common::Refusal& refusal) {
        // an output that cannot be written, or a side file refused
        fuzz::Ended("", refusal.what());
    }
    return 0;
}
