/*
 * Replaces the folder's spc.dat with the spectrum of its wave.dat: the old result is deleted, the
 * record read and the whole spectrum computed before the new file is written.
 */
#include "sepmira/run.hpp"

#include <string>
#include <system_error>

#include "common/text_file.hpp"
#include "common/refusal.hpp"
#include "exchange/spc.hpp"
#include "sepmira/spectrum.hpp"
#include "exchange/wave.hpp"

namespace sepmira {
namespace {

// No spc.dat of an earlier run may pass for this run's result.
void RemoveEarlierResult(const std::filesystem::path& folder) {
    const std::filesystem::path path = common::FindNoCase(folder, exchange::kSpcName);
    std::error_code ec;
    // Finding nothing to delete leaves ec clear, so only a failed deletion refuses the run.
    std::filesystem::remove(path, ec);
    if (ec) throw common::Refusal("前回の " + path.filename().string() + " を消せません: " + common::SystemCause(ec));
}

}  // namespace

void Run(const std::filesystem::path& folder) {
    // Must precede the read, whose refusal would otherwise leave the old file behind.
    RemoveEarlierResult(folder);
    const exchange::WaveDat wave = exchange::ReadWaveDat(folder);
    const std::vector<SpectrumPoint> spectrum =
        ResponseSpectrum(exchange::WaveAcceleration(wave), wave.timeStep, wave.damping, PeriodGrid());
    exchange::WriteSpcDat(folder, spectrum);
}

}  // namespace sepmira
