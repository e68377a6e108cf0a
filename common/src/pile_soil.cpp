/*
 * Works out the horizontal subgrade reaction kh of a pile and the characteristic value beta that
 * goes with it. Each depends on the other: kh falls with the loaded width sqrt(D / beta), and beta
 * is the fourth root of kh D / (4 E I). IteratePileBeta resolves this for layered ground by
 * averaging the modulus over the depth 1 / beta, which WalkModulusToDepth integrates slice by
 * slice. The other functions give single steps of the calculation, or the length, inertia and
 * batter factor used with it.
 */
#include "common/pile_soil.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numeric.hpp"

namespace common {

// A straight line in log-log scale through (1, 2000) and (50, 100000). Both ratios are 50, so the
// slope is 1 and n = 10 gives 20000.
double KhFromNChart(double n) {
    const double lo = std::log10(2000.0);
    const double hi = std::log10(100000.0);
    return std::pow(10.0, lo + (std::log10(n) - std::log10(1.0)) * (hi - lo) /
                                   (std::log10(50.0) - std::log10(1.0)));
}

double KhFromModulus(double alphaE0, double diameter, double beta) {
    return kInvReferenceWidth * alphaE0 *
           std::pow(std::sqrt(diameter / beta) / 0.3, -0.75);
}

// integral * beta is the mean modulus over the depth 1 / beta; for a uniform modulus E the
// integral is E / beta, and the result is that of KhFromModulus.
double KhFromModulusIntegral(double integral, double diameter, double beta) {
    return std::pow(std::sqrt(diameter / beta) / 0.3, -0.75) *
           (integral * beta * kInvReferenceWidth);
}

double BetaFromKh(double kh, double diameter, double young, double inertia) {
    return std::pow(diameter * kh / (4.0 * young * inertia), 0.25);
}

double SpringLength(double freeLength, double beta) { return RoundDecimal(freeLength + 1.0 / beta, 3, 0); }

namespace {
constexpr int kInertiaDigits = 3;
}  // namespace

double SpringInertia(double inertia) { return RoundSignificantSmall(inertia, kInertiaDigits, 0, 0); }

// At least 6 decimals, and more where SpringInertia keeps more: 0.0491 needs 3 + 2 = 5 and gets 6,
// 0.000491 needs 7.
int SpringInertiaDecimals(double inertia) { return std::max(6, SignificantSmallDecimals(inertia, kInertiaDigits)); }

// Neighbouring lines meet at their limits (1.73 at -20, 1.34 at -10, 0.74 at 10, 0.5 at 20), so
// the factor has no jumps; a change to one line must keep this.
std::optional<double> BatterFactor(double t) {
    if (t < -30.0 || t > 30.0 || std::isnan(t)) return std::nullopt;
    if (t <= -20.0) return 0.71 - 0.051 * t;
    if (t <= -10.0) return 0.95 - 0.039 * t;
    if (t < 0.0) return 1.0 - 0.034 * t;
    if (t == 0.0) return 1.0;
    if (t < 10.0) return 1.0 - 0.026 * t;
    if (t < 20.0) return 0.98 - 0.024 * t;
    return 0.84 - 0.017 * t;
}

SubgradeResult SubgradeReaction(int method, double givenKh, double layerN,
                                double memberN, double layerE0,
                                double diameter, double beta, double alphaN,
                                double alphaE0) {
    SubgradeResult r;
    r.e0 = layerE0;
    r.changed = true;
    switch (method) {
    case 0:
        r.kh1 = r.kh2 = givenKh;
        break;
    case 1:
    case 5:
        r.kh1 = 1.5 * memberN * 1000.0;
        r.kh2 = r.kh1;
        break;
    case 2:
        r.kh1 = KhFromNChart(layerN);
        r.kh2 = r.kh1;
        break;
    case 3: {
        // An alpha of 0 means not given: kh1 then takes 1 and kh2 twice that, while a given alpha
        // serves both. Method 4 does the same with 4 and 8.
        const double alpha = alphaN == 0.0 ? 1.0 : alphaN;
        r.e0 = 2800.0 * memberN;
        r.kh1 = KhFromModulus(alpha * r.e0, diameter, beta);
        r.kh2 = alphaN == 0.0 ? 2.0 * r.kh1 : r.kh1;
        break;
    }
    case 4: {
        const double alpha = alphaE0 == 0.0 ? 4.0 : alphaE0;
        r.kh1 = KhFromModulus(alpha * layerE0, diameter, beta);
        r.kh2 = alphaE0 == 0.0 ? 2.0 * r.kh1 : r.kh1;
        break;
    }
    default:
        r.changed = false;
        break;
    }
    return r;
}

ModulusWalk WalkModulusToDepth(const std::vector<SoilSlice>& slices, double depth) {
    ModulusWalk w;
    double above = 0.0;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const double len = slices[i].length;
        w.lastIndex = static_cast<int>(i);
        // The slice that holds the depth counts in part: slices of 2 and 3 with depth 4 give 2 E1
        // + 2 E2 and lastIndex 1. Ground shallower than the depth adds nothing below its end.
        if (above + len >= depth) {
            w.integral += slices[i].modulus * (depth - above);
            return w;
        }
        w.integral += slices[i].modulus * len;
        above += len;
    }
    return w;
}

// `slices` must not be empty, for the inertia is read from its first or last reached slice.
BetaIteration IteratePileBeta(const std::vector<SoilSlice>& slices, double diameter,
                              double young, bool inertiaOfTop, int maxIterations) {
    auto image = [&](double beta) {
        const ModulusWalk walk = WalkModulusToDepth(slices, 1.0 / beta);
        const double inertia =
            inertiaOfTop ? slices.front().inertia : slices[walk.lastIndex].inertia;
        const double kh = KhFromModulusIntegral(walk.integral, diameter, beta);
        return std::pow(kh * diameter / 4.0 / young / inertia, 0.25);
    };
    BetaIteration it;
    double beta = 0.999, previous = beta;
    // The last iterates, oldest first: a swing may run through more than two.
    std::array<double, 8> recent{};
    std::size_t seen = 0;
    for (int k = 0; k < maxIterations; ++k) {
        const double next = image(beta);
        it.iterations = k + 1;
        const bool done = std::fabs(next - beta) < 5e-6;
        previous = beta;
        beta = next;
        // A ring: once full, the newest value takes the place of the oldest.
        recent[seen++ % recent.size()] = beta;
        if (done) {
            it.converged = true;
            break;
        }
    }
    // The walk's inertia steps where 1/beta crosses a change of section, so
    // that the iteration may swing between values on either side of the
    // step for ever. Two of them bracket the value where image(beta) - beta
    // changes sign: halving the bracket settles it, at the crossing itself
    // or, where the image steps over beta, at the change of section. The
    // last two are tried first; a swing through three or more values is
    // bracketed by the least and the largest of the last few.
    auto settle = [&](double lo, double hi) {
        const double below = image(lo) - lo, above = image(hi) - hi;
        // Without a change of sign between the ends there is nothing to halve; beta then stays the
        // last iterate, not converged.
        if (!(lo > 0.0) || !std::isfinite(below) || !std::isfinite(above) || !(below * above < 0.0)) return false;
        for (int k = 0; k < 200 && hi - lo >= 5e-6; ++k) {
            const double mid = (lo + hi) / 2.0;
            // lo keeps the sign it started with, so the crossing stays between lo and hi.
            if ((image(mid) - mid) * below > 0.0)
                lo = mid;
            else
                hi = mid;
        }
        beta = (lo + hi) / 2.0;
        it.converged = hi - lo < 5e-6;
        return true;
    };
    // With two iterates or fewer, the ring holds no bracket beyond the one just tried.
    if (!it.converged && !settle(std::min(previous, beta), std::max(previous, beta)) && seen > 2) {
        const std::size_t n = std::min(seen, recent.size());
        // Only the filled places count: the zeros of the others would pass for the least value.
        const auto [lo, hi] = std::minmax_element(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(n));
        settle(*lo, *hi);
    }
    it.beta = beta;
    return it;
}

std::optional<CharacteristicDepth> FindCharacteristicDepth(
    const std::vector<std::pair<double, double>>& betaLength) {
    double sum = 0.0, depth = 0.0, lastBeta = 0.0;
    for (const auto& [b, len] : betaLength) {
        if (b > 0.0) lastBeta = b;
        // The depth where the sum of beta times length just passes 1: 0.2 over 3 gives 0.6, then
        // 0.4 over 2 would give 1.4, so the depth is 3 + 0.4 / 0.4 = 4.
        if (b * len + sum > 1.0) return CharacteristicDepth{depth + (1.0000001 - sum) / b, true};
        sum += b * len;
        depth += len;
    }
    if (lastBeta <= 0.0) return std::nullopt;
    // The layers end short of 1, and the last positive beta is carried on below them: 0.2 over 3
    // alone gives 3 + 0.4 / 0.2 = 5.
    return CharacteristicDepth{depth + (1.0000001 - sum) / lastBeta, false};
}

}  // namespace common
