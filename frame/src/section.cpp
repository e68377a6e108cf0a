/*
 * Turns one section row of the input into the stiffness and weight values of a FrameSection.
 * FromRow copies the row as read, then overwrites what the kind of section lets it compute: pipes
 * from their diameters, rectangles from their sides, and standard pipes from a table. Pipe
 * corrosion is taken off the outside only. Derived values are worked out from unrounded figures
 * where possible, so the order of the assignments in each branch affects the results.
 */
#include <cmath>
#include <numbers>

#include "common/numeric.hpp"
#include "frame/model.hpp"

namespace frame {

namespace {

// The area of a ring: diameters of 1.0 and 0.9 give pi / 4 * 0.19, about 0.1492.
double PipeArea(double Do, double Di) { return std::numbers::pi / 4.0 * (Do * Do - Di * Di); }
double PipeInertia(double Do, double Di) {
    return std::numbers::pi / 64.0 * (Do * Do * Do * Do - Di * Di * Di * Di);
}
// Twice PipeInertia for the same diameters, since a ring has the same inertia about both axes.
double PipePolar(double Do, double Di) {
    return std::numbers::pi / 32.0 * (Do * Do * Do * Do - Di * Di * Di * Di);
}

}  // namespace

// Built on the first call and kept until the program ends, so pointers to its rows stay valid. The
// language makes this first initialization safe when several threads call at once.
const std::vector<StandardPipe>& StandardPipeTable() {
    static const std::vector<StandardPipe> table = {
#include "common/steel_pipe_table.inc"
    };
    return table;
}

// Compares within 1e-9 because sizes that were read or computed may differ from the table in their
// last bits. The first match wins; nullptr means the size is not in the table, and the caller must
// test for it.
const StandardPipe* LookUpStandardPipe(double D, double t) {
    for (const StandardPipe& row : StandardPipeTable())
        if (std::fabs(row.D - D) < 1e-9 && std::fabs(row.t - t) < 1e-9) return &row;
    return nullptr;
}

FrameSection FrameSection::FromRow(const exchange::FrameSectionRow& row, int mode) {
    FrameSection s;
    s.type = row.Kind;
    s.D = row.Dim1;
    s.t = row.Dim2;
    s.A = row.GivenArea;
    s.Iy = row.GivenInertia1;
    s.uncorrodedI = row.GivenInertia1;
    s.Z = row.SectionModulus;
    s.r = row.GyrationRadius;
    s.weight = row.UnitWeight;
    s.E = row.YoungsModulus;
    s.G = row.ShearModulus;
    s.c = row.Corrosion;
    s.grade = row.SteelGrade;
    s.Iz = row.GivenInertia2;
    s.J = row.GivenTorsion;
    s.multiplicity = row.PilesFactor;
    s.perimeter = 0.0;
    // Kept apart because s.weight is overwritten below: the row gives weight per volume, the
    // section holds weight per length.
    const double unit = s.weight;
    const double Di = s.D - 2.0 * s.t;
    // Outer diameter without corrosion for k = 0 and with it for k = 1. With D = 1.0, t = 0.012
    // and c = 0.001, Do(1) is 0.998 while Di stays 0.976.
    auto Do = [&](int k) { return s.D - 2.0 * s.c * k; };

    switch (s.type) {
    // A pipe computed wholly from its dimensions; the area and inertias given in the row are
    // replaced. The arrays hold both states, while the single values, apart from uncorrodedI,
    // describe the corroded pipe.
    case 0: {
        for (int k = 0; k < 2; ++k) {
            double a = PipeArea(Do(k), Di), iy = PipeInertia(Do(k), Di), j = PipePolar(Do(k), Di);
            s.weightState[k] = RD(unit * a, 3, mode);
            s.areaState[k] = RS(a, 2, 6, mode);
            s.iyState[k] = RS(iy, 3, 0, mode);
            s.izState[k] = s.iyState[k];
            s.jState[k] = RS(j, 3, 0, mode);
            s.gjState[k] = s.jState[k] * s.G;
        }
        s.perimeter = std::numbers::pi * Do(1);
        double A = PipeArea(Do(1), Di), Iy = PipeInertia(Do(1), Di);
        s.J = PipePolar(Do(1), Di);
        s.weight = RD(unit * A, 3, mode);
        s.J = RS(s.J, 3, 0, mode);
        s.GJ = s.G * s.J;
        // The divisor is the corroded outer radius, Do(1) / 2. This and the next line use the
        // unrounded A and Iy, so rounding errors do not build up.
        s.Z = Iy / (s.D / 2.0 - s.c);
        s.r = std::sqrt(Iy / A);
        s.uncorrodedI = PipeInertia(s.D, Di);
        s.A = RS(A, 2, 6, mode);
        s.Iy = RS(Iy, 3, 0, mode);
        s.Iz = s.Iy;
        s.Z = RS(s.Z, 2, 0, mode);
        s.r = RS(s.r, 2, 0, mode);
        s.uncorrodedI = RS(s.uncorrodedI, 2, 0, mode);
        break;
    }
    // A solid rectangle, b from Dim1 and h from Dim2. Sides of 2 and 1 give Iy = 2 / 12 and Iz = 8
    // / 12. Corrosion is not applied and the perimeter stays 0.
    case 1: {
        const double b = s.D, h = s.t;
        double A = b * h, Iy = b * h * h * h / 12.0, Iz = h * b * b * b / 12.0;
        s.J = RS(common::RectangleTorsionFactor(b, h) * b * h * h * h, 3, 0, mode);
        s.GJ = s.G * s.J;
        s.weight = unit * A;
        s.Z = Iy / (h / 2.0);
        s.r = std::sqrt(Iy / A);
        s.A = RS(A, 2, 6, mode);
        s.Iy = RS(Iy, 3, 0, mode);
        s.Iz = RS(Iz, 3, 0, mode);
        s.Z = RS(s.Z, 2, 0, mode);
        s.r = RS(s.r, 2, 0, mode);
        break;
    }
    case 2: {
        // A torsion value of 0 means that none was given. It is remembered because s.J itself may
        // be replaced after the loop.
        const double jRead = s.J;
        for (int k = 0; k < 2; ++k) {
            double a = s.A, iy = s.Iy, iz = s.Iz, j = s.J;
            if (jRead == 0.0) j = RS(PipePolar(Do(k), Di), 3, 0, mode);
            // The given values hold for the uncorroded state; with corrosion they no longer fit
            // state 1, which is computed from the dimensions instead.
            if (s.c != 0.0 && k == 1) {
                a = PipeArea(Do(1), Di);
                iy = PipeInertia(Do(1), Di);
                j = PipePolar(Do(1), Di);
            }
            s.weightState[k] = RD(unit * a, 3, mode);
            // With corrosion the section is treated as round, so the given second inertia is
            // dropped in both states.
            if (s.c != 0.0) iz = iy;
            if (s.c != 0.0 && k == 1) {
                a = RS(a, 2, 6, mode);
                iy = RS(iy, 3, 0, mode);
                iz = RS(iz, 3, 0, mode);
                j = RS(j, 3, 0, mode);
            }
            s.areaState[k] = a;
            s.iyState[k] = iy;
            s.izState[k] = iz;
            s.jState[k] = j;
            s.gjState[k] = j * s.G;
        }
        s.perimeter = std::numbers::pi * Do(1);
        if (jRead == 0.0) s.J = RS(PipePolar(Do(1), Di), 3, 0, mode);
        s.GJ = s.G * s.J;
        // Without corrosion the given area, inertias, modulus and radius stay as read, and only
        // the weight is computed.
        if (s.c != 0.0) {
            double A = PipeArea(Do(1), Di), Iy = PipeInertia(Do(1), Di);
            s.weight = RD(unit * A, 3, mode);
            s.Z = Iy / (s.D / 2.0 - s.c);
            s.r = std::sqrt(Iy / A);
            s.A = RS(A, 2, 6, mode);
            s.Iy = RS(Iy, 3, 0, mode);
            s.Iz = RS(Iy, 3, 0, mode);
            s.Z = RS(s.Z, 2, 0, mode);
            s.r = RS(s.r, 2, 0, mode);
        } else {
            s.weight = RD(unit * s.A, 3, mode);
        }
        break;
    }
    case 3: {
        // The table is in cm units and the section in metres: 100 cm2 becomes 0.01 m2. If no row
        // matches, the values given in the input stay in use.
        if (const StandardPipe* row = LookUpStandardPipe(s.D, s.t)) {
            s.A = row->areaCm2 / 1.0e4;
            s.Iy = row->inertiaCm4 / 1.0e8;
            s.Z = row->modulusCm3 / 1.0e6;
            s.r = row->radiusM;
        }
        s.weight = unit * s.A;
        if (s.c != 0.0) {
            s.A = PipeArea(Do(1), Di);
            s.Iy = PipeInertia(Do(1), Di);
            s.weight = unit * s.A;
            s.Z = s.Iy / (s.D / 2.0 - s.c);
        }
        // Fields the table does not give: as a given-values pipe would have them.
        s.Iz = s.Iy;
        if (s.J == 0.0) s.J = RS(PipePolar(Do(1), Di), 3, 0, mode);
        s.GJ = s.G * s.J;
        s.perimeter = std::numbers::pi * Do(1);
        for (int k = 0; k < 2; ++k) {
            s.areaState[k] = s.A;
            s.iyState[k] = s.izState[k] = s.Iy;
            s.jState[k] = s.J;
            s.gjState[k] = s.GJ;
            s.weightState[k] = s.weight;
        }
        break;
    }
    // An unknown kind is refused, so no half-filled section reaches the model.
    default:
        throw FatalInputError("断面の種類が不正です: " + std::to_string(s.type));
    }
    return s;
}

}  // namespace frame
