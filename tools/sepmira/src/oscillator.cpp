#include "sepmira/oscillator.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace sepmira {
namespace {

using Matrix4 = std::array<std::array<double, 4>, 4>;

// exp(A) by its Taylor series. Only used with |A| below about 1.3, where the
// series converges fast and its terms cannot cancel each other badly.
Matrix4 Exponential(const Matrix4& a) {
    Matrix4 sum{};
    Matrix4 term{};
    for (int i = 0; i < 4; ++i) sum[i][i] = term[i][i] = 1.0;
    for (int k = 1; k < 60; ++k) {
        Matrix4 next{};
        double largest = 0.0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                double s = 0.0;
                for (int l = 0; l < 4; ++l) s += term[i][l] * a[l][j];
                next[i][j] = s / k;
                largest = std::max(largest, std::fabs(next[i][j]));
            }
        term = next;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) sum[i][j] += term[i][j];
        if (largest < 1e-20) break;
    }
    return sum;
}

}  // namespace

Oscillator::Oscillator(double period, double damping, double sampleStep) {
    const double pi = 3.14159265358979323846;
    const double w = 2.0 * pi / period;
    subSteps_ = std::max(1, static_cast<int>(std::ceil(20.0 * sampleStep / period)));
    c_ = 2.0 * damping * w;
    k_ = w * w;

    // The closed-form stepping coefficients (free vibration plus the response
    // to a constant and to a ramp load) subtract terms of order 1/(w^3 dt)
    // when w dt is small and lose most of their digits at long periods. The
    // same coefficients come without cancellation from the exponential of
    // the system augmented by the load and its slope, in the dimensionless
    // time w t and the state (w x, v, g / w, g' / w^2).
    const double phi = w * sampleStep / subSteps_;
    Matrix4 n{};
    n[0][1] = 1.0;
    n[1][0] = -1.0;
    n[1][1] = -2.0 * damping;
    n[1][2] = -1.0;
    n[2][3] = 1.0;
    for (auto& row : n)
        for (double& e : row) e *= phi;
    const Matrix4 p = Exponential(n);

    axx_ = p[0][0];
    axv_ = p[0][1] / w;
    bx0_ = (p[0][2] - p[0][3] / phi) / k_;
    bx1_ = p[0][3] / (phi * k_);
    avx_ = p[1][0] * w;
    avv_ = p[1][1];
    bv0_ = (p[1][2] - p[1][3] / phi) / w;
    bv1_ = p[1][3] / (phi * w);
}

double Oscillator::Advance(OscillatorState& state, double g0, double g1) const {
    const double slope = (g1 - g0) / subSteps_;
    double x = state.x;
    double v = state.v;
    double ga = g0;
    double peak = 0.0;
    for (int j = 1; j <= subSteps_; ++j) {
        const double gb = j == subSteps_ ? g1 : g0 + slope * j;
        const double x1 = axx_ * x + axv_ * v + bx0_ * ga + bx1_ * gb;
        const double v1 = avx_ * x + avv_ * v + bv0_ * ga + bv1_ * gb;
        x = x1;
        v = v1;
        ga = gb;
        peak = std::max(peak, std::fabs(c_ * v + k_ * x));
    }
    state.x = x;
    state.v = v;
    return peak;
}

}  // namespace sepmira
