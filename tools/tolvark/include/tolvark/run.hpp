#pragma once
// Tolvark's run: the natural period of each seismic case from Gravune's
// spring constants and weights, written to DrtKH.dat with CAL_FLG.

#include <filesystem>

namespace tolvark {

// Acceleration of gravity, m/s2.
inline constexpr double kGravity = 9.80665;

// T = 2π √(W / (g K)) in s, W in kN and K in kN/m.
double NaturalPeriod(double weight, double spring);

// Works in `folder`. On success DrtKH.dat and then CAL_FLG 0 are written.
// Otherwise throws std::runtime_error with a one-line message after writing
// CAL_FLG 1 (as far as it can be written); DrtKH.dat then does not exist.
void Run(const std::filesystem::path& folder);

}  // namespace tolvark
