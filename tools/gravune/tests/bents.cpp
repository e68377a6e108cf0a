#include "bents.hpp"

#include <algorithm>
#include <cmath>

namespace bents {
namespace {

void Study(fixture::Project& p, const int (&flags)[6]) { std::copy(std::begin(flags), std::end(flags), p.studyFlags); }

// Head displacement per unit head force of a long free-head pile with a
// free length h above the ground: at the ground line the force H = 1 and
// the moment M = h give y0 = H/(2EIβ³) + M/(2EIβ²) and θ0 = H/(2EIβ²) +
// M/(EIβ); above it the pile is a cantilever, so δ = y0 + θ0 h + h³/(3EI).
double LongPileFlexibility(double EI, double beta, double h) {
    const double y0 = 1.0 / (2.0 * EI * beta * beta * beta) + h / (2.0 * EI * beta * beta);
    const double theta0 = 1.0 / (2.0 * EI * beta * beta) + h / (EI * beta);
    return y0 + theta0 * h + h * h * h / (3.0 * EI);
}

}  // namespace

fixture::Project SinglePile() {
    fixture::Project p;
    p.rows = {5.0, 15.0, 20.0};
    p.columns = {5.0, 10.0};
    p.planLength = 20.0;
    p.planWidth = 10.0;
    p.deckTop = 3.0;
    p.deckBottom = 2.0;
    p.studyRow[0] = 0, p.studyRow[1] = 0, p.studyRow[2] = 0, p.studyRow[3] = 2;
    p.studyColumn[0] = 0, p.studyColumn[1] = 0, p.studyColumn[2] = 0, p.studyColumn[3] = 1;
    Study(p, {1, 1, 0, 1, 0, 0});  // persistent, level-1 earthquake, crane with level-1
    p.slabJointSea = 3;
    p.zones = {{fixture::Zone{-1.0, 0.0}}};
    fixture::Pile pile;
    pile.length = 40.0;
    pile.layers = {fixture::Layer{-10.0, 0.0, 0.0, 0.0, 1, 1, 10.0, 30000.0, 0.0}};
    p.piles = {pile, pile};
    p.cases[1].surcharge = 5.0;
    p.cases[3].surcharge = 2.5;
    return p;
}

double SinglePileSpring() {
    // E = 2.0e8 kN/m2; I = π/64 (0.8⁴ − 0.776⁴) = 0.0023063 m⁴, which the
    // frame's pipe section holds to three significant digits: 0.00231.
    const double EI = 2.0e8 * 0.00231;
    const double beta = std::pow(30000.0 * 0.8 / (4.0 * EI), 0.25);  // 0.3376 1/m
    // The pile runs straight up to the deck axis at 2.5 m; the ground is at
    // -10 m. Embedded some 28 m (40 m less the 12 m or so above the
    // ground): βL > 9, a long pile.
    const double h = 2.5 - (-10.0);
    return 1.0 / LongPileFlexibility(EI, beta, h);  // about 373.6 kN/m
}

fixture::Project SmallRc() {
    fixture::Project p;
    Study(p, {1, 1, 1, 1, 0, 0});
    p.slabWidth = 4.0;
    p.slabTreatment = 1;
    p.slabJointSea = 3;
    p.cases[1].surcharge = 10.0;
    p.cases[0].uplift = 1;  // the persistent case's uplift stays out of the seismic weights
    p.cases[1].rows = {fixture::Row{6.0, 80.0}};
    p.cases[3].surcharge = 4.0;
    p.cases[3].rows = {fixture::Row{9.0, 300.0, 20.0, 0.0, 1, 1}};
    return p;
}

}  // namespace bents
