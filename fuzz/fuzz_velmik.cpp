// Velmik's reader and the whole analysis on a fuzzed WIN_VEK2.CAL.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "frame/analysis.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PutFile("WIN_VEK2.CAL", data, size);
    frame::RunOptions options;
    options.writeCheckFiles = false;
    frame::FrameAnalysis analysis(fuzz::ScratchFolder(), options);
    try {
        analysis.ReadAnalysisInput();
        analysis.Run();
        fuzz::Ended("", "");
    } catch (const std::exception& e) {
        // A refusal with a message is the expected end of a damaged file.
        fuzz::Ended("", e.what());
    }
    return 0;
}
