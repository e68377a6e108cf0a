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

struct Wave {
    double timeStep = 0.0;
    double damping = 0.0;
    double factor = 0.0;
    std::vector<double> acceleration;  // gal, the factor applied
};

// wave.dat as the seismic window writes it: the header's values and the
// sample lines as the waveform file gives them.
struct WaveDat {
    double timeStep = 0.0;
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

// Reads wave.dat in `folder`, the samples as numbers with the factor applied. Throws common::Refusal, naming the line where there is
// one, for a missing or unreadable file, a header that is not three numbers,
// a time step not above 0 or outside the range above, a damping constant
// outside 0 < h < 1, a sample that is not a number, a record longer than an
// hour, fewer than two samples, or samples that are all 0.
Wave ReadWaveDat(const std::filesystem::path& folder);

}  // namespace exchange
