/*
 * Builds the period grid and steps one oscillator per period through the whole record, keeping the
 * largest acceleration Advance returns.
 */
#include "sepmira/spectrum.hpp"

#include <cmath>
#include <limits>

#include "sepmira/oscillator.hpp"

namespace sepmira {

std::vector<double> PeriodGrid() {
    std::vector<double> periods;
    periods.reserve(kPeriodCount);
    for (int k = 0; k < kPeriodCount; ++k) {
        // The double divisor avoids integer division; k = 256 gives 0.02 * sqrt(500) = 0.447214,
        // stored as 0.44721.
        const double t = 0.02 * std::pow(500.0, k / double(kPeriodCount - 1));
        periods.push_back(std::round(t * 1e5) / 1e5);
    }
    return periods;
}

std::vector<SpectrumPoint> ResponseSpectrum(const std::vector<double>& acceleration, double timeStep,
                                            double damping, const std::vector<double>& periods) {
    std::vector<SpectrumPoint> spectrum;
    spectrum.reserve(periods.size());
    for (double period : periods) {
        const Oscillator oscillator(period, damping, timeStep);
        OscillatorState state;
        double peak = 0.0;
        // A step needs two neighbouring samples, so n samples make n - 1 steps and fewer than two
        // leave the peak at 0.
        for (std::size_t i = 1; i < acceleration.size(); ++i) {
            const double p = oscillator.Advance(state, acceleration[i - 1], acceleration[i]);
            // Advance's std::max drops NaN, so p can look finite after an overflow.
            if (p > peak) peak = p;
        }
        // Once the state overflows it stays infinite or NaN, which the peak
        // alone would not show.
        if (!std::isfinite(state.x) || !std::isfinite(state.v)) peak = std::numeric_limits<double>::infinity();
        spectrum.push_back({period, peak});
    }
    return spectrum;
}

}  // namespace sepmira
