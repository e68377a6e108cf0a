// Brannet's whole run on a fuzzed VEK_WIN.CAL, with the side files of a
// fresh installation beside it.
#include <cstddef>
#include <cstdint>

#include "builder/build_job.hpp"
#include "common/refusal.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool sideFiles = [] {
        fuzz::PutFile("ZPr_Hoko", "0\r\n0\r\n1\r\n1\r\n");
        fuzz::PutFile("CAL_DATA", "fuzz\r\n./\r\n");
        fuzz::PutFile("CAL_RC_HH", "0 0\r\n");
        return true;
    }();
    (void)sideFiles;
    fuzz::PutFile("VEK_WIN.CAL", data, size);
    builder::CBuildJob job(fuzz::ScratchFolder());
    try {
        job.RunBuild();
    } catch (const common::Refusal&) {
        // an output that cannot be written: the run's failure, not a fault
    }
    return 0;
}
