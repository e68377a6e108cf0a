// Small computations that live on the model records.

#include <cmath>

#include "builder/records.hpp"
#include "common/numeric.hpp"

namespace builder {

// Turns stored soil and section data into derived values on the records themselves. One method
// writes a member's NValue from cohesion at the mean absolute Z of its end nodes; the other fills
// area, inertias and torsion according to Kind.
void CModelMember::EstimateNValue(double factor, const harlune::Pile_Soil_Layer& layer) {
    double c = layer.cohesion +
               layer.cohesion_gradient * ((std::fabs(NodeJ->Z) + std::fabs(NodeI->Z)) * 0.5 + layer.cohesion_ref_level);
    NValue = common::RoundDecimal(c * 2.0 * factor * 0.001, 3, 0);
}

void CMemberSection::ComputeSectionProperties() {
    const double pi = std::acos(-1.0);
    auto pipe = [&] {
        // Corrosion thins the wall from outside only: diameter 1.0, wall 0.012 and corrosion 0.002
        // give dc 0.996 and di 0.976.
        double dc = Dim1 - 2.0 * Corrosion;
        double di = Dim1 - 2.0 * Dim2;
        Area = pi / 4.0 * (dc * dc - di * di);
        Inertia1 = Inertia2 = pi / 64.0 * (std::pow(dc, 4) - std::pow(di, 4));
        return pi / 32.0 * (std::pow(dc, 4) - std::pow(di, 4));
    };
    switch (Kind) {
    case 0: Torsion = pipe(); break;
    case 1:
        Area = Dim1 * Dim2;
        Inertia1 = Dim1 * Dim2 * Dim2 * Dim2 / 12.0;
        Inertia2 = Dim1 * Dim1 * Dim1 * Dim2 / 12.0;
        break;
    case 2: {
        Area = GivenArea;
        Inertia1 = GivenInertia1;
        Inertia2 = GivenInertia2;
        Torsion = GivenTorsion;
        // pipe() overwrites the given values, so they are saved first and restored only when
        // nothing has corroded.
        double area = Area, i1 = Inertia1, i2 = Inertia2;
        double torsion = pipe();
        if (Corrosion == 0.0) {
            Area = area;
            Inertia1 = i1;
            Inertia2 = i2;
        }
        Torsion = GivenTorsion == 0.0 ? torsion : GivenTorsion;
        break;
    }
    default: break;
    }
}

}  // namespace builder
