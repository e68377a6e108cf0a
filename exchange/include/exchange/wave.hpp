#pragma once
// wave.dat: the waveform the seismic window hands to Sepmira.
//
// Line 1 holds the time step (s), the damping constant and the wave factor,
// each right-aligned in 11 characters (columns 1-11, 12-22, 23-33). Every
// number after line 1 is a sample, in order; line breaks, blanks, tabs and
// commas separate them, so one value a line (FLIP data) and several a line
// (WAVE_ANS) read alike. A sample times the factor is the ground
// acceleration in gal.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace exchange {

inline constexpr char kWaveName[] = "wave.dat";

// The physical range of a ground-motion record: a time step of 1 ms to 1 s,
// and at most an hour of motion. Beyond them the file is no earthquake
// record, and the spectrum's work would grow without end.
inline constexpr double kShortestTimeStep = 0.001;  // s
inline constexpr double kLongestTimeStep = 1.0;     // s
inline constexpr double kLongestDuration = 3600.0;  // s
// A damping constant h lies in 0 < h < 1: undamped the response grows
// without end, at 1 and above there is no oscillation to read a spectrum of.
inline constexpr double kLowestDamping = 0.0;   // excluded
inline constexpr double kHighestDamping = 1.0;  // excluded

// wave.dat as the seismic window writes it and Sepmira reads it back: the
// header's values and the lines of samples as the waveform file gives them,
// so that the file keeps the waveform file's own text.
struct WaveDat {
    double timeStep = 0.0;  // s
    double damping = 0.0;
    double factor = 0.0;
    std::vector<std::string> samples;  // lines of samples, as they stand
};

// Line 1: each value in "#0.00000" right-aligned in 11 characters; nothing
// when one is wider.
std::optional<std::string> WaveDatHeader(double timeStep, double damping, double factor);

// Writes wave.dat in `folder` through a temporary file renamed over it.
// False with the reason when a header value is too wide for its field or
// the file cannot be written; wave.dat is then not touched.
bool WriteWaveDat(const std::filesystem::path& folder, const WaveDat& file, std::string* error = nullptr);

// Reads wave.dat in `folder`. Throws common::Refusal, naming the line where
// there is one, for a missing or unreadable file, a header that is not three
// numbers, a time step not above 0 or outside the range above, a damping
// constant outside 0 < h < 1, a sample that is not a number or too large
// times the factor, a record longer than an hour, fewer than two samples,
// or samples that are all 0.
WaveDat ReadWaveDat(const std::filesystem::path& folder);

// The ground acceleration (gal): every sample, in order, times the factor.
// Throws common::Refusal as the reader does for a sample it would refuse.
std::vector<double> WaveAcceleration(const WaveDat& file);

}  // namespace exchange
