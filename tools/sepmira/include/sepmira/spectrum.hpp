#pragma once
// The response spectrum: the peak absolute acceleration of a damped linear
// oscillator under a ground-acceleration record, over a grid of periods.

#include <vector>

#include "exchange/spc.hpp"

namespace sepmira {

inline constexpr int kPeriodCount = 513;

// T_k = 0.02 * 500^(k / 512) s for k = 0 .. 512, 0.02 s to 10 s evenly in
// log, each rounded to the 5 decimals spc.dat gives it, so that every
// acceleration written belongs to the period written beside it.
std::vector<double> PeriodGrid();

// The points spc.dat holds.
using exchange::SpectrumPoint;

// For each period, the largest magnitude of the absolute acceleration over
// the record. The oscillator starts at rest when sample 0 is applied, at
// t = 0; the ground acceleration is linear between samples `timeStep` apart.
// A response that overflows comes back as infinity.
std::vector<SpectrumPoint> ResponseSpectrum(const std::vector<double>& acceleration, double timeStep,
                                            double damping, const std::vector<double>& periods);

}  // namespace sepmira
