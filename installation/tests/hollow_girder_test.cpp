/*
 * Checks the girder catalogue files and the strand placement against geometry rebuilt in the test.
 * ReadCatalogue splits a file into entries; Outline and Hollow turn an entry's dimensions into
 * polygons, Shoelace integrates them, and the strands from PlaceStrands are added for the
 * transformed state. The same polygons serve as concrete faces when strand cover is measured, and
 * hand-made dimension arrays test the placement alone. Dimensions and strand positions are in mm,
 * the section values of the file in cm units.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "install/hollow_girder.hpp"
#include "test_util.hpp"

namespace {

using install::GirderCatalog;
using install::Strand;
using install_test::Column;

struct Point {
    double x, y;
};

// Area, first and second moment about the bottom edge of a simple polygon
// given counter-clockwise (shoelace sums).
struct Moments {
    double area = 0, first = 0, second = 0;
};

// Each edge adds the signed triangle it spans with the origin, and the modulo closes the polygon
// from the last point to the first. A rectangle 2 wide and 3 high has cross terms 0, 6, 6, 0 and
// gives area 6, first moment 3 + 6 = 9 and second moment 4.5 + 13.5 = 18. Clockwise points would
// turn all three signs.
Moments Shoelace(const std::vector<Point>& p) {
    Moments m;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        const double cross = a.x * b.y - b.x * a.y;
        m.area += cross / 2.0;
        m.first += (a.y + b.y) * cross / 6.0;
        m.second += (a.y * a.y + a.y * b.y + b.y * b.y) * cross / 12.0;
    }
    return m;
}

// The outline and the hollow exactly as the girder figure draws them, in mm
// from the left bottom corner, y up.
std::vector<Point> Outline(const std::array<double, 32>& g) {
    // The right shoulder is measured up from the bottom (g[4] + g[5]), the left one down from the
    // top (h - g[3]). They lie level only when g[3] + g[4] + g[5] equals g[7], which the
    // consistency test demands.
    const double b = g[10], h = g[7];
    const double xtl = (b - g[0]) / 2.0, xtr = (b + g[0]) / 2.0;
    return {{0, 0}, {b, 0}, {b, g[5]}, {xtr, g[4] + g[5]}, {xtr, h}, {xtl, h}, {xtl, h - g[3]}, {0, g[5]}};
}

std::vector<Point> Hollow(const std::array<double, 32>& g) {
    // The wall thickness g[13] is measured inward from the sides of the top width g[0], not from
    // the wider bottom g[10]. The floor rises by g[12] from the middle to the walls, and the roof
    // corners are cut by g[15] both ways, at 45°. The points run counter-clockwise like the
    // outline's, so both areas come out positive.
    const double b = g[10], h = g[7];
    const double xwl = (b - g[0]) / 2.0 + g[13], xwr = (b + g[0]) / 2.0 - g[13];
    const double corner = g[11] + g[12], haunch = h - (g[15] + g[16]), roof = h - g[16];
    return {{b / 2.0, g[11]}, {xwr, corner}, {xwr, haunch}, {xwr - g[15], roof},
            {xwl + g[15], roof}, {xwl, haunch}, {xwl, corner}};
}

struct Catalogue {
    std::string file;
    GirderCatalog kind;
    int count;
    // Lines per entry: one for the name, two of section values, the rest rows of eight dimensions.
    // Six lines thus hold 3 x 8 = 24 dimensions, seven hold 32.
    int lines;
};

const Catalogue kCatalogues[] = {
    {"installation/files/HoroData.hro", GirderCatalog::Types16, 16, 6},
    {"installation/files/HoroData.hro2", GirderCatalog::Types28, 28, 7},
};

// One entry as Harlune reads it back from the file.
struct Entry {
    std::string name;
    // First index 0 is the gross section, 1 the one with transformed strands; the second runs A,
    // yu, yl, ep, I, wu, wl, wp.
    double sect[2][8];
    // Zeroed, so that entries with three dimension rows keep 0 in places 24 to 31.
    std::array<double, 32> geom{};
};

std::vector<Entry> ReadCatalogue(const Catalogue& c) {
    const auto lines = install_test::ReadLines(c.file);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(c.count * c.lines)) << c.file;
    std::vector<Entry> out;
    // The size check above does not stop the test, so the loop itself ends before an entry the
    // file does not hold in full. Callers then see fewer entries and stop on their own count
    // check.
    for (int i = 0; i < c.count && (i + 1) * c.lines <= static_cast<int>(lines.size()); ++i) {
        const std::string* l = &lines[i * c.lines];
        Entry e;
        e.name = l[0];
        for (int s = 0; s < 2; ++s)
            for (int q = 0; q < 8; ++q) e.sect[s][q] = Column(l[1 + s], 1 + 11 * q, 11);
        for (int r = 0; r < c.lines - 3; ++r)
            for (int q = 0; q < 8; ++q) e.geom[8 * r + q] = Column(l[3 + r], 1 + 8 * q, 8);
        out.push_back(e);
    }
    return out;
}

// The absolute value keeps the tolerance positive for a negative expected value, such as an
// eccentricity of strands lying above the centroid.
void ExpectWithin(double actual, double expected, double relative, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << what;
}

// The section values of every catalogue type against an integration of the
// drawn outline less the drawn hollow, and of the strands the figure places.
TEST(HollowGirder, SectionValuesAgreeWithPolygonIntegration) {
    for (const Catalogue& c : kCatalogues) {
        const auto types = install::GirderTypes(c.kind);
        const auto entries = ReadCatalogue(c);
        ASSERT_EQ(entries.size(), types.size()) << c.file;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            const std::string what = c.file + " " + e.name;
            const Moments out = Shoelace(Outline(e.geom));
            const Moments hole = Shoelace(Hollow(e.geom));
            const double area = out.area - hole.area;
            const double first = out.first - hole.first;
            const double second = out.second - hole.second;
            const double h = e.geom[7];

            const auto strands = install::PlaceStrands(e.geom, c.kind);
            ASSERT_FALSE(strands.empty()) << what;
            double strandY = 0;
            for (const Strand& s : strands) strandY += s.y;
            strandY /= static_cast<double>(strands.size());
            // A strand replaces concrete the polygon area already counts, so it adds its area only
            // (ratio - 1) times.
            const double extra =
                (install::kStrandModularRatio - 1.0) * install::StrandArea(types[i].strandDiameter);

            // State 0 is the bare concrete, state 1 adds the strands as points at their heights,
            // without a second moment of their own.
            for (int state = 0; state < 2; ++state) {
                double a = area, s1 = first, s2 = second;
                if (state == 1)
                    for (const Strand& s : strands) {
                        a += extra;
                        s1 += extra * s.y;
                        s2 += extra * s.y * s.y;
                    }
                const double yl = s1 / a;
                // Moves the second moment from the bottom edge to the centroid. For the 2 x 3
                // rectangle: 18 - 6 x 1.5 x 1.5 = 4.5, which is 2 x 3^3 / 12.
                const double inertia = s2 - a * yl * yl;
                const double* v = e.sect[state];
                const std::string w = what + (state ? " (transformed)" : " (gross)");
                ExpectWithin(v[0], a / 100.0, 0.001, w + " A");
                ExpectWithin(v[1], (h - yl) / 10.0, 0.001, w + " yu");
                ExpectWithin(v[2], yl / 10.0, 0.001, w + " yl");
                ExpectWithin(v[3], (yl - strandY) / 10.0, 0.001, w + " ep");
                ExpectWithin(v[4], inertia / 1e4, 0.001, w + " I");
                ExpectWithin(v[5], inertia / 1e4 / ((h - yl) / 10.0), 0.001, w + " wu");
                ExpectWithin(v[6], inertia / 1e4 / (yl / 10.0), 0.001, w + " wl");
                ExpectWithin(v[7], inertia / 1e4 / ((yl - strandY) / 10.0), 0.001, w + " wp");
                // Far tighter than the 0.1 % above: the two edge distances as printed must still
                // add up to the girder height.
                EXPECT_NEAR(v[1] + v[2], h / 10.0, 1e-9) << w;
            }
        }
    }
}

// The foot of the perpendicular is clamped to the segment, so beyond an end the distance to that
// end counts. For p (5, 3) and a segment from (0, 0) to (4, 0), t = 1.25 becomes 1 and the
// distance is hypot(1, 3) = 3.16. The ends must differ, as the squared length is the divisor.
double SegmentDistance(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Even-odd rule: each edge crossed by a ray from p towards greater x flips the result. Comparing
// both ends with the same strict > counts a vertex on the ray once and skips horizontal edges,
// which also keeps the divisor from being zero.
bool Inside(const Point& p, const std::vector<Point>& poly) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

// The distance has no sign and is the same on both sides of an edge, so the cover test needs
// Inside as well.
double EdgeDistance(const Point& p, const std::vector<Point>& poly) {
    double d = 1e300;
    for (std::size_t i = 0; i < poly.size(); ++i) d = std::min(d, SegmentDistance(p, poly[i], poly[(i + 1) % poly.size()]));
    return d;
}

// The geometry values describe one consistent section: the figure's side,
// hollow and strand chains add up, the builder's solid between hollow and
// key zone is not negative, and every strand has concrete cover.
TEST(HollowGirder, GeometryIsConsistentAndStrandsAreCovered) {
    for (const Catalogue& c : kCatalogues) {
        // Reset per catalogue. Within one, heights may repeat from type to type, but spans must
        // grow and names must differ.
        double lastHeight = 0, lastSpan = 0;
        std::set<std::string> names;
        for (const auto& t : install::GirderTypes(c.kind)) {
            const auto& g = t.geom;
            const std::string what = c.file + " " + t.name;
            EXPECT_TRUE(names.insert(t.name).second) << what;
            EXPECT_EQ(g[3] + g[4] + g[5], g[7]) << what;
            EXPECT_EQ(g[10], g[0] + 2 * g[4]) << what;
            EXPECT_EQ(g[0], g[1] + 2 * g[2]) << what;
            EXPECT_EQ(g[17], g[0] - 2 * g[13]) << what;
            EXPECT_EQ(g[11] + g[12] + g[14] + g[15] + g[16], g[7]) << what;
            EXPECT_EQ(g[18] + g[19] + g[21] + g[20], g[7]) << what;
            EXPECT_GE(g[11], g[4] + g[5]) << what;
            // g[14] is the straight part of the hollow's wall. With the height sum above it is the
            // gap between corner and haunch in Hollow, so a positive value keeps the polygon from
            // crossing itself.
            EXPECT_GT(g[14], 0) << what;
            EXPECT_GE(g[7], lastHeight) << what;
            EXPECT_GT(t.span, lastSpan) << what;
            lastHeight = g[7];
            lastSpan = t.span;
            const auto outline = Outline(g);
            const auto hollow = Hollow(g);
            // Measured to the strand's axis: its radius plus 20 mm of concrete. A 12 mm strand
            // would need 26 mm.
            const double cover = t.strandDiameter / 2.0 + 20.0;
            for (const Strand& s : install::PlaceStrands(g, c.kind)) {
                const Point p{s.x, s.y};
                EXPECT_TRUE(Inside(p, outline)) << what << " strand " << s.x << "," << s.y;
                EXPECT_FALSE(Inside(p, hollow)) << what << " strand " << s.x << "," << s.y;
                EXPECT_GE(EdgeDistance(p, outline), cover) << what << " strand " << s.x << "," << s.y;
                EXPECT_GE(EdgeDistance(p, hollow), cover) << what << " strand " << s.x << "," << s.y;
            }
        }
        EXPECT_EQ(lastSpan, 24.0);
        EXPECT_EQ(lastHeight, 1000.0);
    }
}

// Height comes first in the pair, so the expected lists read row by row from the bottom, left to
// right.
std::vector<std::pair<double, double>> Sorted(const std::vector<Strand>& strands) {
    std::vector<std::pair<double, double>> out;
    for (const Strand& s : strands) out.emplace_back(s.y, s.x);
    std::sort(out.begin(), out.end());
    return out;
}

// Strand layouts worked out by hand from the figure's placement rules.
TEST(HollowGirder, StrandsArePlacedAsTheFigureDrawsThem) {
    std::array<double, 32> g{};
    // The top pair follows from these values: height 500 - 45 = 455, and 420 centred in 700 gives
    // 140 and 560.
    g[7] = 500;
    g[10] = 700;
    g[1] = 420;
    g[18] = 45;
    g[20] = 50;
    // 16-type: bands of three from 80 mm, centre strand, a column of two
    // and the extra pair.
    g[6] = 80;
    // The band of 100 from 80 puts strands at 80, 130 and 180. 80 + 100 + 170 = 350 is just half
    // the width, so a centre strand is due; with 171 below, the sum misses it.
    g[8] = 100;
    g[9] = 170;
    g[21] = 100;
    g[22] = 1;
    using V = std::vector<std::pair<double, double>>;
    EXPECT_EQ(Sorted(install::PlaceStrands(g, GirderCatalog::Types16)),
              (V{{50, 80}, {50, 130}, {50, 180}, {50, 350}, {50, 520}, {50, 570}, {50, 620},
                 {100, 80}, {100, 130}, {100, 570}, {100, 620}, {150, 80}, {150, 620},
                 {455, 140}, {455, 560}}));
    // Without the exact centre condition there is no centre strand; a
    // 22 of 1.0000001 adds no pair.
    g[9] = 171;
    g[21] = 0;
    g[22] = 1.0000001;
    EXPECT_EQ(install::PlaceStrands(g, GirderCatalog::Types16).size(), 8u);

    // 28-type: outer bands of 61.25 mm, a middle band of 122.5 mm whose
    // end strands fall on the bands' inner strands, the figure's offset
    // upper rows (3 per side, second row offset) and a second top pair.
    std::array<double, 32> h{};
    h[7] = 800;
    h[10] = 700;
    h[1] = 420;
    h[18] = 45;
    h[20] = 50;
    h[6] = 43.75;
    h[8] = 122.5;
    // The bands end at 43.75 + 122.5 = 166.25, and the middle band reaches 166.25 + 367.5 =
    // 533.75, the first strand of the right band. Those shared places must appear once in the
    // expected row.
    h[9] = 367.5;
    h[22] = 3;
    h[24] = 60;
    h[25] = 1;
    h[26] = 2;
    h[28] = 1;
    EXPECT_EQ(Sorted(install::PlaceStrands(h, GirderCatalog::Types28)),
              (V{{50, 43.75}, {50, 105}, {50, 166.25}, {50, 288.75}, {50, 411.25}, {50, 533.75},
                 {50, 595}, {50, 656.25},
                 {110, 105}, {110, 166.25}, {110, 227.5}, {110, 472.5}, {110, 533.75}, {110, 595},
                 {170, 166.25}, {170, 288.75}, {170, 411.25}, {170, 533.75},
                 {755, 140}, {755, 262.5}, {755, 437.5}, {755, 560}}));
    // Spacing switch 1 doubles both spacings, 2 only the middle one.
    h[22] = 0;
    // With h[22] at 0 no upper rows are expected, although h[24] to h[26] keep their values. The
    // middle band now runs from 105 to 595, and its doubled spacing of 245 leaves one strand
    // between, at 350.
    h[28] = 0;
    h[23] = 2;
    h[8] = 61.25;
    h[9] = 490;
    EXPECT_EQ(Sorted(install::PlaceStrands(h, GirderCatalog::Types28)),
              (V{{50, 43.75}, {50, 105}, {50, 350}, {50, 595}, {50, 656.25}, {755, 140}, {755, 560}}));
}

TEST(HollowGirder, CataloguesHoldTheirTypesInOrder) {
    for (const Catalogue& c : kCatalogues) {
        const auto entries = ReadCatalogue(c);
        const auto types = install::GirderTypes(c.kind);
        ASSERT_EQ(entries.size(), types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            EXPECT_EQ(entries[i].name, types[i].name);
            // The smaller catalogue stores 24 dimensions, so the remaining eight are compared with
            // the zeros of Entry, not with the type's own values.
            const int filled = c.kind == GirderCatalog::Types16 ? 24 : 32;
            for (int q = 0; q < 32; ++q)
                EXPECT_EQ(entries[i].geom[q], q < filled ? types[i].geom[q] : 0.0) << c.file << " " << i << " " << q;
        }
    }
    const auto spans16 = install::GirderTypes(GirderCatalog::Types16);
    EXPECT_EQ(spans16.front().span, 5.0);
    EXPECT_EQ(spans16.front().geom[7], 350.0);
    EXPECT_EQ(spans16.back().span, 24.0);
}

}  // namespace
