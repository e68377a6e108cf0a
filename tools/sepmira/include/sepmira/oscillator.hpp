#pragma once
// The linear single-degree-of-freedom oscillator under ground acceleration
// that varies linearly between the samples of a record.

namespace sepmira {

// Relative displacement and velocity of the mass.
struct OscillatorState {
    double x = 0.0;
    double v = 0.0;
};

// Steps x'' + 2hw x' + w^2 x = -g(t) exactly for g linear within each
// sub-step: the state after a sub-step is a fixed linear map of the state and
// the two end values of g before it. A sample interval is cut into
// m = max(1, ceil(20 dt / T)) sub-steps so that the peak of the response is
// looked at no less than 20 times per period; g stays linear within each.
class Oscillator {
public:
    // period > 0 (s), 0 < damping < 1, sampleStep > 0 (s).
    Oscillator(double period, double damping, double sampleStep);

    int SubSteps() const { return subSteps_; }

    // Moves `state` over one sample interval in which g goes from g0 to g1
    // and returns the largest magnitude of the absolute acceleration at the
    // ends of its sub-steps.
    double Advance(OscillatorState& state, double g0, double g1) const;

    // Acceleration of the mass relative to a fixed frame, x'' + g.
    double AbsoluteAcceleration(const OscillatorState& state) const {
        return -(c_ * state.v + k_ * state.x);
    }

private:
    int subSteps_ = 1;
    double c_ = 0.0;  // 2hw
    double k_ = 0.0;  // w^2
    // x1 = axx x0 + axv v0 + bx0 g0 + bx1 g1, likewise for v1.
    double axx_ = 0.0, axv_ = 0.0, bx0_ = 0.0, bx1_ = 0.0;
    double avx_ = 0.0, avv_ = 0.0, bv0_ = 0.0, bv1_ = 0.0;
};

}  // namespace sepmira
