#pragma once
// Catalogue of precast pretensioned hollow slab girders: geometry, strand
// layout and section values of every type of HoroData.hro (16 types),
// HoroData.hro2 (28 types).

#include <array>
#include <string>
#include <vector>

namespace install {

enum class GirderCatalog { Types16, Types28 };

struct Strand {
    double x;  // mm from the left bottom corner
    double y;  // mm above the bottom edge
};

// Gross (concrete) or transformed (prestressing steel counted n times)
// section values, units of the catalogue: A cm2, yu yl ep cm, I cm4,
// wu wl wp cm3.
struct GirderSection {
    double area = 0, yu = 0, yl = 0, ep = 0, inertia = 0, wu = 0, wl = 0, wp = 0;
};

struct GirderType {
    std::string name;
    double span = 0;           // design span the type is meant for, m
    double strandDiameter = 0; // nominal diameter of the seven-wire strands, mm
    std::array<double, 32> geom{};  // geometry values, mm (see hollow_girder.cpp)
    GirderSection gross;
    GirderSection transformed;
};

// Ratio of the strands' to the girder concrete's Young's modulus used for
// the transformed section (2.0e5 / 3.3e4 N/mm2, taken as 6.0).
inline constexpr double kStrandModularRatio = 6.0;

// Nominal area of one seven-wire strand, mm2 (12.7 or 15.2 mm).
double StrandArea(double diameter);

// Strand centres as the girder figure places them from the geometry values,
// strands drawn twice at one place counted once.
std::vector<Strand> PlaceStrands(const std::array<double, 32>& geom, GirderCatalog catalog);

// The types of one catalogue, section values computed from their geometry.
std::vector<GirderType> GirderTypes(GirderCatalog catalog);

// Lines (UTF-8, no line ends) of a catalogue file: 6 lines per type for the
// 16-type file, 7 for the 28-type files.
std::vector<std::string> GirderCatalogLines(GirderCatalog catalog);

}  // namespace install
