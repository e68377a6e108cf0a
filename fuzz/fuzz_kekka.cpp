// The result window's reader of KEKKA.DAT on any bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.hpp"
#include "harlune/results/result_summary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PutFile("KEKKA.DAT", data, size);
    harlune::results::Result_Summary summary;
    // The reader is given the folder, not the path, so KEKKA.DAT has to be written first; its
    // message is passed on only when the read fails.
    const harlune::results::Summary_Read read = harlune::results::Read_Result_Summary(fuzz::ScratchFolder(), summary);
    fuzz::Ended("", read.ok ? "" : read.message);
    return 0;
}
