#pragma once
// Soil-spring and pile characteristic-value formulas shared by the builder
// and the frame analysis, so both programs compute them the same way.
#include <optional>
#include <vector>

namespace common {

// 1/0.3 as the programs have always computed it.
inline constexpr double kInvReferenceWidth = 3.3333333333333335;

// kh (kN/m3) of the chart relation: log-linear between 2000 at N = 1 and
// 100000 at N = 50, extrapolated the same way outside.
double KhFromNChart(double n);

// kh (kN/m3) from a (factored) deformation modulus alphaE0 (kN/m2), the pile
// diameter D (m) and its characteristic value beta (1/m):
// (sqrt(D/beta)/0.3)^(-3/4) * alphaE0 / 0.3.
double KhFromModulus(double alphaE0, double diameter, double beta);

// kh of the soil down to the depth 1/beta from the depth integral S of the
// modulus (sum of modulus x thickness): the mean modulus is S*beta.
double KhFromModulusIntegral(double integral, double diameter, double beta);

// beta = (D*kh / (4*E*I))^(1/4).
double BetaFromKh(double kh, double diameter, double young, double inertia);

// The length of a pile's horizontal spring KH = 12EI/(h + 1/beta)^3 from its
// free length h (m) and beta (1/m): h + 1/beta rounded to 3 decimals by rule
// B, as the load sharing takes it and the report prints it.
double SpringLength(double freeLength, double beta);

// A pile section's moment of inertia (m4) as the springs take it: 4
// significant digits below 1, 3 decimals from 1 up, by rule B; and the
// decimals to write it with, the files and the report alike: 6, or as many
// as it keeps where they are more (a small section).
double SpringInertia(double inertia);
int SpringInertiaDecimals(double inertia);

// Batter-angle factor on kh for a raked pile (theta in degrees, signed).
// Defined on [-30, 30], both ends included; nullopt outside.
std::optional<double> BatterFactor(double thetaDeg);

// Result of one subgrade-reaction request of a soil layer.
struct SubgradeResult {
    double kh1 = 0.0;
    double kh2 = 0.0;
    double e0 = 0.0;      // the layer's E0 after the request (method 3 sets it)
    bool changed = false; // false: an unknown method, nothing computed
};

// kh of a layer by its method:
//  0 given kh; 1 and 5 1500*N; 2 chart by the layer's own N;
//  3 E0 = 2800*N with alpha (alphaN, 1 when 0); 4 the layer's E0 with alpha
//  (alphaE0, 4 when 0). For 3 and 4, kh2 = 2*kh1 when the alpha parameter
//  was 0, else kh1.
SubgradeResult SubgradeReaction(int method, double givenKh, double layerN,
                                double memberN, double layerE0,
                                double diameter, double beta, double alphaN,
                                double alphaE0);

// One slice of soil along a pile, walked from the ground surface down.
struct SoilSlice {
    double length = 0.0;   // m
    double modulus = 0.0;  // factored deformation modulus (kN/m2)
    double inertia = 0.0;  // I of the pile in this slice (m4)
};

struct ModulusWalk {
    double integral = 0.0; // sum of modulus x thickness down to the depth
    int lastIndex = -1;    // slice where the walk ended (the last one when short)
};

// Integral of the modulus from the surface down to `depth`; a short pile
// covers only its own length.
ModulusWalk WalkModulusToDepth(const std::vector<SoilSlice>& slices, double depth);

struct BetaIteration {
    double beta = 0.0;
    int iterations = 0;
    bool converged = false;
};

// Fixed point beta = (D*kh(beta)/(4EI))^(1/4), kh from the mean modulus down
// to 1/beta. Starts at 0.999 and stops when two values differ by less than
// 5e-6 or after maxIterations. With inertiaOfTop the inertia of the first
// slice is used, otherwise that of the slice where the walk ended. An
// iteration that swings between two values after maxIterations is settled
// by halving between them (to 5e-6) where the image crosses beta; at a
// change of section that the image steps over, 1/beta settles on it.
// Slices must be non-empty and diameter, young and inertia positive.
BetaIteration IteratePileBeta(const std::vector<SoilSlice>& slices, double diameter,
                              double young, bool inertiaOfTop, int maxIterations);

// Depth a at which the integral of beta over depth first exceeds 1, with
// slices (beta, length) from the surface down:
// a = length above + (1.0000001 - sum above)/beta of that slice.
// When the sum never exceeds 1 the depth is extrapolated with the last
// slice's beta; `reached` tells which. Nullopt when no slice has beta > 0.
struct CharacteristicDepth {
    double depth = 0.0;
    bool reached = false;
};
std::optional<CharacteristicDepth> FindCharacteristicDepth(
    const std::vector<std::pair<double, double>>& betaLength);

}  // namespace common
