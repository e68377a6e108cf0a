// The stepping recurrence against the closed-form response of the damped
// oscillator, starting at rest at t = 0:
//   step g(t) = A:  x = -(A/w^2) [1 - e^(-hwt) (cos wd t + h/sqrt(1-h^2) sin wd t)]
//                   v = -(A/wd) e^(-hwt) sin wd t
//   ramp g(t) = r t: x = -(r/w^2)(t - 2h/w) + e^(-hwt) (C1 cos wd t + C2 sin wd t)
//                   with C1 = -2hr/w^3, C2 = r (1 - 2h^2) / (w^2 wd)
// where wd = w sqrt(1 - h^2). The cases cover one and many sub-steps, long
// periods (where the textbook coefficients lose digits), light and heavy damping.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "sepmira/oscillator.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Exact {
    double x, v;
};

Exact StepResponse(double a, double w, double h, double t) {
    const double s = std::sqrt(1.0 - h * h);
    const double wd = w * s;
    const double e = std::exp(-h * w * t);
    return {-(a / (w * w)) * (1.0 - e * (std::cos(wd * t) + h / s * std::sin(wd * t))),
            -(a / wd) * e * std::sin(wd * t)};
}

Exact RampResponse(double r, double w, double h, double t) {
    const double wd = w * std::sqrt(1.0 - h * h);
    const double c1 = -2.0 * h * r / (w * w * w);
    const double c2 = r * (1.0 - 2.0 * h * h) / (w * w * wd);
    const double e = std::exp(-h * w * t);
    const double c = std::cos(wd * t), s = std::sin(wd * t);
    return {-(r / (w * w)) * (t - 2.0 * h / w) + e * (c1 * c + c2 * s),
            -r / (w * w) + e * ((-h * w * c1 + wd * c2) * c + (-h * w * c2 - wd * c1) * s)};
}

struct Case {
    double period, damping, dt;
    int subSteps;  // expected m = max(1, ceil(20 dt / T))
};

const Case kCases[] = {
    {0.02, 0.05, 0.01, 10},  {0.3, 0.05, 0.01, 1},  {0.3, 0.05, 0.02, 2},
    {1.0, 0.02, 0.005, 1},   {10.0, 0.05, 0.005, 1}, {10.0, 0.05, 0.001, 1},
    {0.05, 0.9, 0.02, 8},    {2.5, 0.3, 0.01, 1},
};

// Steps `count` samples of g(t_i) and compares x, v and the absolute
// acceleration at every sample with the closed form, relative to the peak of each.
template <class Ground, class Closed>
void ExpectExact(const Case& c, int count, Ground ground, Closed closed) {
    const double w = 2.0 * kPi / c.period;
    sepmira::Oscillator osc(c.period, c.damping, c.dt);
    EXPECT_EQ(osc.SubSteps(), c.subSteps);
    std::vector<sepmira::OscillatorState> got(1);
    std::vector<Exact> want{{0.0, 0.0}};
    for (int i = 1; i < count; ++i) {
        sepmira::OscillatorState s = got.back();
        osc.Advance(s, ground((i - 1) * c.dt), ground(i * c.dt));
        got.push_back(s);
        want.push_back(closed(w, i * c.dt));
    }
    double peakX = 0.0, peakV = 0.0, peakA = 0.0;
    for (const Exact& e : want) {
        peakX = std::max(peakX, std::fabs(e.x));
        peakV = std::max(peakV, std::fabs(e.v));
        peakA = std::max(peakA, std::fabs(2.0 * c.damping * w * e.v + w * w * e.x));
    }
    double worst = 0.0;
    for (int i = 0; i < count; ++i) {
        const double a = -(2.0 * c.damping * w * want[i].v + w * w * want[i].x);
        worst = std::max({worst, std::fabs(got[i].x - want[i].x) / peakX,
                          std::fabs(got[i].v - want[i].v) / peakV,
                          std::fabs(osc.AbsoluteAcceleration(got[i]) - a) / peakA});
    }
    EXPECT_LT(worst, 1e-10) << "T " << c.period << " h " << c.damping << " dt " << c.dt;
}

TEST(Oscillator, ConstantGroundAccelerationFollowsTheClosedFormToTenDigits) {
    const double a = 250.0;
    for (const Case& c : kCases)
        ExpectExact(
            c, 3000, [&](double) { return a; },
            [&](double w, double t) { return StepResponse(a, w, c.damping, t); });
}

TEST(Oscillator, RampFollowsTheClosedFormToTenDigits) {
    const double r = -40.0;
    for (const Case& c : kCases)
        ExpectExact(
            c, 3000, [&](double t) { return r * t; },
            [&](double w, double t) { return RampResponse(r, w, c.damping, t); });
}

// The peak returned by a step is the largest absolute acceleration at the
// sub-step ends, not merely the value at the end of the interval.
TEST(Oscillator, AdvanceReportsThePeakInsideTheInterval) {
    const double period = 0.02, h = 0.05, dt = 0.0125, a = 100.0;
    const double w = 2.0 * kPi / period;
    sepmira::Oscillator osc(period, h, dt);
    ASSERT_EQ(osc.SubSteps(), 13);
    sepmira::OscillatorState s;
    const double peak = osc.Advance(s, a, a);
    double want = 0.0;
    for (int j = 1; j <= 13; ++j) {
        const Exact e = StepResponse(a, w, h, j * dt / 13);
        want = std::max(want, std::fabs(2.0 * h * w * e.v + w * w * e.x));
    }
    EXPECT_NEAR(peak, want, 1e-10 * want);
    EXPECT_GT(peak, std::fabs(osc.AbsoluteAcceleration(s)));
}

}  // namespace
