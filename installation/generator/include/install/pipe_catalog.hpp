#pragma once
// Standard steel pipe piles: sizes and section values. One table feeds both
// the pile catalogue of Harlune (Kt_s_jpn.kui) and the standard steel-pipe
// table of the frame analysis, so the two cannot disagree.

#include <string>
#include <vector>

namespace install {

struct PipeSize {
    double diameter;   // outer diameter, mm
    double thickness;  // wall thickness, mm
};

// Section values of one size, rounded as both tables carry them.
struct PipeSection {
    double diameter;   // mm
    double thickness;  // mm
    double area;       // cm2, one decimal
    double inertia;    // cm4, cut to three significant digits
    double modulus;    // cm3, cut to three significant digits
    double radius;     // radius of gyration, cm, one decimal (m, three decimals)
};

// Exact pipe formulas (no rounding), in cm units.
struct PipeExact {
    double area;     // pi/4 (D^2 - Di^2)
    double inertia;  // pi/64 (D^4 - Di^4)
    double modulus;  // I / (D/2)
    double radius;   // sqrt(I / A)
};

PipeExact ComputePipe(double diameter, double thickness);

// Rounds half away from zero to `decimals` decimals.
double RoundHalfAway(double value, int decimals);
// Cuts a positive value down to `digits` significant digits, as the pipe
// tables state second moments and section moduli.
double TruncateSignificant(double value, int digits);

// The 109 standard sizes, grouped by diameter in ascending order.
const std::vector<PipeSize>& StandardPipeSizes();

// Rounded section values of every standard size, in table order.
std::vector<PipeSection> StandardPipeSections();

// Lines (UTF-8, without line ends) of Kt_s_jpn.kui.
std::vector<std::string> PileCatalogLines();

// Text of common/include/common/steel_pipe_table.inc (LF line ends).
std::string SteelPipeTableInclude();

}  // namespace install
