#include "install/hollow_girder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

// Geometry values of a catalogue type (mm). The girder figure draws the
// section from them, Harlune copies ten of them into the project file and
// the builder reads those ten under its own names; both readings describe
// one and the same section, which these notes pin down. x runs across the
// girder, y up from the bottom edge.
//
//  index  meaning                                              builder name
//   0     top width Bt (the upper part of the girder)          B
//   1     distance between the two top strands
//   2     edge distance of the top strands from the top
//         corners: Bt = [1] + 2 [2]. The 28-type figure also
//         sets its strand column 62 - [2] + [6] in from the
//         bottom corners (unused here: [21] = 0 in that file)
//   3     height of the straight upper part of each side
//   4     shear key: the side steps out by [4] over a height  k
//         of [4] (45 degrees), so [10] = [0] + 2 [4]
//   5     height of the straight lower part of each side       t_f
//         (the bottom flange, [10] wide); [3]+[4]+[5] = H
//   6     edge distance of the outermost bottom strands
//   7     girder height H                                      H
//   8     width of the outer bottom strand band on each side
//   9     middle part of the bottom row: 16-type, the gap from
//         the band to the centre strand when 2([8]+[6]+[9]) =
//         [10] (centre strand), else the gap between the two
//         bands; 28-type, the middle band strung at p2
//  10     bottom width B
//  11     bottom slab under the hollow, on the centre line     g_8 (unused)
//  12     rise of the hollow's V-shaped floor to its corners   g_4
//  13     web: top-width edge to the side of the hollow
//  14     height of the hollow's straight sides                g_5
//  15     leg of the chamfers in the hollow's upper corners    g_6
//  16     top slab above the hollow                            t_b
//  17     width of the hollow = [0] - 2 [13]                   g_7
//  18     depth of the top strands below the top edge
//  19     top strands down to the strand column (or to the
//         bottom row): [18]+[19]+[21]+[20] = H
//  20     height of the bottom strand row
//  21     height of the strand column above the outermost
//         bottom strands (16-type: one strand per 50 mm)
//  22     16-type: 1 adds a strand pair 50 mm in and 50 mm up;
//         28-type: strands per side in each upper row
//  23     28-type: strand spacing switch (p1 = 61.25, p2 =
//         122.5 mm; 1 doubles both, 2 doubles p2)
//  24     28-type: vertical pitch of the upper rows
//  25     28-type: number of upper rows less one
//  26     28-type: offset switch of the upper rows
//  27     28-type: second middle row switch
//  28     28-type: second top strand pair, 122.5 mm inside the first
//  29-31  not used
//
// The builder's section is this one turned upside down: its "bottom slab"
// t_b is the top slab [16], its "top flange" (B + 2k) x t_f the bottom flange,
// its void fillets the chamfers [15] and its void gable the V floor [12]. Its
// hollow height g_4 + g_5 + g_6 is [12] + [14] + [15] and its solid t_s
// between hollow and key zone is [11] - [4] - [5], which is why every type
// keeps [11] >= [4] + [5].
//
// The hollows are the round voids of these girders as the format can carry
// them: a polygon as wide as the void, with chamfered upper corners and a V
// floor, stretched upward in the deeper girders.

namespace install {
namespace {

constexpr double kBottomWidth = 700.0;  // [10]
constexpr double kKey = 40.0;           // [4]
constexpr double kTopWidth = kBottomWidth - 2.0 * kKey;  // [0]
constexpr double kFlange = 100.0;       // [5]
constexpr double kBottomRow = 50.0;     // [20]
constexpr double kTopStrandDepth = 45.0;  // [18]
constexpr double kTopStrandEdge = 100.0;  // [2]
constexpr double kMinWeb = 90.0;        // smallest [13]
constexpr double kBottomEdge16 = 80.0;  // [6], 16-type
constexpr double kBottomEdge28 = 43.75; // [6], 28-type
constexpr double kUpperPitch = 60.0;    // [24]

// Layout of the strands of one type.
struct Layout16 {
    int perSide;     // bottom strands per side on the 50 mm grid (2 or more)
    bool centre;     // a strand on the centre line
    int column;      // strands above each outermost bottom strand
    bool extraPair;  // one pair 50 mm in and 50 mm up
};

struct Layout28 {
    int spacing;      // [23]
    int outer;        // pitches p1 in each outer band
    int middle;       // pitches p2 in the middle band
    int upperPerSide; // [22]
    int upperRows;    // rows of upper strands
    bool topPair2;    // [28]
};

struct Design16 {
    double span;
    double height;
    double strand;
    Layout16 layout;
};

struct Design28 {
    double span;
    double height;
    double strand;
    Layout28 layout;
};

// Depth rises with the span from 350 mm at 5 m to 1000 mm at 24 m; strands
// of 12.7 mm for the short spans and 15.2 mm for the long ones, as many as a
// deck of a pier with a live load of about 20 kN/m2 needs.
const std::vector<Design16>& Designs16() {
    static const std::vector<Design16> designs = {
        {5.0, 350, 12.7, {3, false, 0, false}},  {6.0, 400, 12.7, {3, false, 0, false}},
        {7.0, 400, 12.7, {3, true, 0, false}},   {8.0, 450, 12.7, {4, false, 0, false}},
        {9.0, 500, 12.7, {5, false, 0, false}},  {10.0, 500, 12.7, {5, true, 0, false}},
        {11.0, 550, 12.7, {5, true, 1, false}},  {12.0, 600, 15.2, {5, false, 0, false}},
        {13.0, 600, 15.2, {5, true, 0, false}},  {14.0, 650, 15.2, {5, true, 0, false}},
        {15.0, 700, 15.2, {5, true, 1, false}},  {16.0, 750, 15.2, {5, true, 1, true}},
        {18.0, 800, 15.2, {5, true, 1, true}},   {20.0, 850, 15.2, {5, true, 2, true}},
        {22.0, 950, 15.2, {5, true, 2, true}},   {24.0, 1000, 15.2, {5, true, 2, true}},
    };
    return designs;
}

const std::vector<Design28>& Designs28() {
    static const std::vector<Design28> designs = {
        {5.0, 350, 12.7, {2, 1, 2, 0, 0, false}},   {5.5, 375, 12.7, {2, 1, 2, 0, 0, false}},
        {6.0, 375, 12.7, {0, 1, 4, 0, 0, false}},   {6.5, 400, 12.7, {0, 1, 4, 0, 0, false}},
        {7.0, 425, 12.7, {0, 1, 4, 0, 0, false}},   {7.5, 425, 12.7, {0, 2, 3, 0, 0, false}},
        {8.0, 450, 12.7, {0, 2, 3, 0, 0, false}},   {8.5, 475, 12.7, {0, 3, 2, 0, 0, false}},
        {9.0, 475, 12.7, {0, 3, 2, 0, 0, false}},   {9.5, 500, 12.7, {0, 4, 1, 0, 0, false}},
        {10.0, 525, 12.7, {0, 4, 1, 0, 0, false}},  {10.5, 550, 12.7, {0, 4, 1, 1, 1, false}},
        {11.0, 550, 12.7, {0, 4, 1, 1, 1, false}},  {11.5, 575, 12.7, {0, 4, 1, 2, 1, false}},
        {12.0, 600, 15.2, {0, 3, 2, 0, 0, false}},  {12.5, 600, 15.2, {0, 4, 1, 0, 0, false}},
        {13.0, 625, 15.2, {0, 4, 1, 0, 0, false}},  {14.0, 650, 15.2, {0, 4, 1, 1, 1, false}},
        {15.0, 700, 15.2, {0, 4, 1, 1, 1, false}},  {16.0, 725, 15.2, {0, 4, 1, 2, 1, false}},
        {17.0, 750, 15.2, {0, 4, 1, 2, 1, false}},  {18.0, 800, 15.2, {0, 4, 1, 2, 1, true}},
        {19.0, 825, 15.2, {0, 4, 1, 3, 1, true}},   {20.0, 875, 15.2, {0, 4, 1, 3, 1, true}},
        {21.0, 900, 15.2, {0, 4, 1, 4, 1, true}},   {22.0, 925, 15.2, {0, 4, 1, 4, 1, true}},
        {23.0, 975, 15.2, {0, 4, 1, 3, 2, true}},   {24.0, 1000, 15.2, {0, 4, 1, 3, 2, true}},
    };
    return designs;
}

double RoundTo5(double v) { return 5.0 * std::round(v / 5.0); }

// Count rounding of the figure: nearest whole number, halves to even.
int Rnd(double q) { return static_cast<int>(std::nearbyint(q)); }

// The section outline and hollow for a girder of height h whose strands
// below the top reach up to `strandTop` (mm); the strand values are set by
// the caller.
void SetSection(std::array<double, 32>& g, double h, double strandTop) {
    g[0] = kTopWidth;
    g[4] = kKey;
    g[5] = kFlange;
    g[3] = h - kKey - kFlange;
    g[7] = h;
    g[10] = kBottomWidth;
    const double topSlab = h <= 450 ? 90.0 : h <= 700 ? 100.0 : 120.0;
    double bottomSlab = std::max(150.0, 10.0 * std::ceil((strandTop + 50.0) / 10.0));
    g[11] = bottomSlab;
    g[16] = topSlab;
    const double hollowHeight = h - topSlab - bottomSlab;
    const double width = std::min(10.0 * std::floor(hollowHeight / 10.0), kTopWidth - 2 * kMinWeb);
    g[17] = width;
    g[13] = (kTopWidth - width) / 2.0;
    g[15] = RoundTo5(0.3 * width);
    g[12] = RoundTo5(0.25 * width);
    g[14] = hollowHeight - g[12] - g[15];
    g[18] = kTopStrandDepth;
    g[2] = kTopStrandEdge;
    g[1] = kTopWidth - 2.0 * kTopStrandEdge;
    g[20] = kBottomRow;
    g[19] = h - g[18] - g[20] - g[21];
}

std::array<double, 32> Geometry16(const Design16& d) {
    std::array<double, 32> g{};
    const Layout16& l = d.layout;
    g[6] = kBottomEdge16;
    g[8] = 50.0 * (l.perSide - 1);
    g[9] = l.centre ? kBottomWidth / 2.0 - g[6] - g[8] : kBottomWidth - 2.0 * (g[6] + g[8]);
    g[21] = 50.0 * l.column;
    g[22] = l.extraPair ? 1.0 : 0.0;
    const double strandTop = kBottomRow + std::max(g[21], l.extraPair ? 50.0 : 0.0);
    SetSection(g, d.height, strandTop);
    return g;
}

std::array<double, 32> Geometry28(const Design28& d) {
    std::array<double, 32> g{};
    const Layout28& l = d.layout;
    const double p1 = l.spacing == 1 ? 122.5 : 61.25;
    const double p2 = l.spacing == 0 ? 122.5 : 245.0;
    g[6] = kBottomEdge28;
    g[8] = p1 * l.outer;
    g[9] = p2 * l.middle;
    if (2.0 * g[6] + 2.0 * g[8] + g[9] != kBottomWidth)
        throw std::logic_error("28-type bottom row does not span the girder");
    g[23] = l.spacing;
    g[24] = kUpperPitch;
    if (l.upperPerSide > 0) {
        g[22] = l.upperPerSide;
        g[25] = l.upperRows - 1;
    }
    g[28] = l.topPair2 ? 1.0 : 0.0;
    const double strandTop = kBottomRow + (l.upperPerSide > 0 ? kUpperPitch * l.upperRows : 0.0);
    SetSection(g, d.height, strandTop);
    return g;
}

void AddStrand(std::vector<Strand>& out, double x, double y) {
    for (const Strand& s : out)
        if (std::fabs(s.x - x) < 0.5 && std::fabs(s.y - y) < 0.5) return;
    out.push_back({x, y});
}

// Pieces of the section for the integration: area, centroid height and own
// second moment about the piece's horizontal centroidal axis.
struct Piece {
    double area, y, own;
};

Piece Rectangle(double b, double h, double y0) { return {b * h, y0 + h / 2.0, b * h * h * h / 12.0}; }

// Right triangle with horizontal leg b and vertical leg h whose centroid
// lies at height `centroid`.
Piece Triangle(double b, double h, double centroid) { return {b * h / 2.0, centroid, b * h * h * h / 36.0}; }

struct Integral {
    double area = 0, moment = 0, second = 0;  // about the bottom edge
    void Add(const Piece& p, double sign = 1.0) {
        area += sign * p.area;
        moment += sign * p.area * p.y;
        second += sign * (p.own + p.area * p.y * p.y);
    }
};

double Round(double v, int decimals) {
    const double scale = decimals == 2 ? 100.0 : 10.0;
    return std::round(v * scale) / scale;
}

// Section values in catalogue units from the integrals (mm) about the bottom
// edge; strandY is the height of the strands' centroid.
GirderSection ToSection(const Integral& in, double height, double strandY) {
    const double yl = in.moment / in.area / 10.0;  // cm
    const double yu = height / 10.0 - yl;
    const double ep = yl - strandY / 10.0;
    const double inertia = (in.second - in.moment * in.moment / in.area) / 1.0e4;  // cm4
    GirderSection s;
    s.area = Round(in.area / 100.0, 2);
    s.yl = Round(yl, 2);
    s.yu = Round(height / 10.0 - s.yl, 2);
    s.ep = Round(ep, 2);
    s.inertia = Round(inertia, 1);
    s.wu = Round(inertia / yu, 1);
    s.wl = Round(inertia / yl, 1);
    s.wp = Round(inertia / ep, 1);
    return s;
}

void ComputeSections(GirderType& t, GirderCatalog catalog) {
    const auto& g = t.geom;
    const double k = g[4];
    Integral c;
    c.Add(Rectangle(g[10], g[5], 0.0));
    c.Add(Rectangle(g[0], k, g[5]));
    Piece keys = Triangle(k, k, g[5] + k / 3.0);
    keys.area *= 2.0;
    keys.own *= 2.0;
    c.Add(keys);
    c.Add(Rectangle(g[0], g[3], g[5] + k));
    // The hollow: its bounding rectangle less the solid under the V floor
    // and in the chamfered corners.
    const double y0 = g[11];
    const double hollowHeight = g[12] + g[14] + g[15];
    c.Add(Rectangle(g[17], hollowHeight, y0), -1.0);
    Piece floor = Triangle(g[17] / 2.0, g[12], y0 + g[12] / 3.0);
    floor.area *= 2.0;
    floor.own *= 2.0;
    c.Add(floor);
    Piece chamfers = Triangle(g[15], g[15], y0 + hollowHeight - g[15] / 3.0);
    chamfers.area *= 2.0;
    chamfers.own *= 2.0;
    c.Add(chamfers);

    const std::vector<Strand> strands = PlaceStrands(g, catalog);
    double strandY = 0.0;
    for (const Strand& s : strands) strandY += s.y;
    strandY /= static_cast<double>(strands.size());

    Integral e = c;
    const double extra = (kStrandModularRatio - 1.0) * StrandArea(t.strandDiameter);
    for (const Strand& s : strands) e.Add({extra, s.y, 0.0});

    t.gross = ToSection(c, g[7], strandY);
    t.transformed = ToSection(e, g[7], strandY);
}

std::string Number(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::string SpanText(double span) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", span);
    return buffer;
}

std::string TypeName(const GirderType& t, std::size_t strandCount) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "L=%sm H=%.0f (φ%.1f 下%zu 上%zu)", SpanText(t.span).c_str(),
                  t.geom[7], t.strandDiameter, strandCount - (t.geom[28] > 0 ? 4 : 2),
                  static_cast<std::size_t>(t.geom[28] > 0 ? 4 : 2));
    return buffer;
}

std::string SectionLine(const GirderSection& s) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%11.2f%11.2f%11.2f%11.2f%11.1f%11.1f%11.1f%11.1f", s.area, s.yu,
                  s.yl, s.ep, s.inertia, s.wu, s.wl, s.wp);
    return buffer;
}

}  // namespace

double StrandArea(double diameter) {
    if (diameter == 12.7) return 98.71;
    if (diameter == 15.2) return 138.7;
    throw std::invalid_argument("unknown strand diameter");
}

std::vector<Strand> PlaceStrands(const std::array<double, 32>& g, GirderCatalog catalog) {
    std::vector<Strand> out;
    const double b = g[10];
    const double top = g[7] - g[18];
    const double xs1 = b / 2.0 - g[1] / 2.0;
    const double xs2 = b / 2.0 + g[1] / 2.0;
    const double row = g[20];
    const bool topPair = g[1] > 0 && g[18] > 0;
    if (topPair) {
        AddStrand(out, xs1, top);
        AddStrand(out, xs2, top);
    }
    const bool centre = 2.0 * ((g[8] + g[6]) + g[9]) == b;
    if (catalog == GirderCatalog::Types16) {
        if (g[8] / 50.0 > 0)
            for (int i = 0; i <= Rnd(g[8] / 50.0); ++i) {
                AddStrand(out, g[6] + 50.0 * i, row);
                AddStrand(out, b - g[6] - 50.0 * i, row);
            }
        if (centre) AddStrand(out, b / 2.0, row);
        if (g[21] > 0)
            for (int i = 1; i <= Rnd(g[21] / 50.0); ++i) {
                AddStrand(out, g[6], row + 50.0 * i);
                AddStrand(out, b - g[6], row + 50.0 * i);
            }
        if (g[22] == 1.0) {
            AddStrand(out, g[6] + 50.0, row + 50.0);
            AddStrand(out, b - g[6] - 50.0, row + 50.0);
        }
        return out;
    }
    double p1 = 61.25, p2 = 122.5;
    if (g[23] == 1.0) {
        p1 = 122.5;
        p2 = 245.0;
    } else if (g[23] == 2.0) {
        p2 = 245.0;
    }
    if (topPair && g[28] > 0) {
        AddStrand(out, xs1 + 122.5, top);
        AddStrand(out, xs2 - 122.5, top);
    }
    if (g[8] / p1 > 0)
        for (int i = 0; i <= Rnd(g[8] / p1); ++i) {
            AddStrand(out, g[6] + p1 * i, row);
            AddStrand(out, b - g[6] - p1 * i, row);
        }
    if (g[9] / p2 > 0)
        for (int i = 0; i <= Rnd(g[9] / p2); ++i) AddStrand(out, g[6] + g[8] + p2 * i, row);
    if (centre) AddStrand(out, b / 2.0, row);
    if (g[21] > 0 && g[24] != 0)
        for (int i = 1; i <= Rnd(g[21] / g[24]); ++i) {
            AddStrand(out, 62.0 - g[2] + g[6], row + g[24] * i);
            AddStrand(out, b - (62.0 - g[2] + g[6]), row + g[24] * i);
        }
    if (g[22] > 0)
        for (int j = 0; j <= Rnd(g[25]); ++j) {
            const bool offset = g[26] == 1.0 || (g[26] == 2.0 && j == 1);
            for (int k = 1; k <= Rnd(g[22]); ++k) {
                if (offset) ++k;
                AddStrand(out, g[6] + p1 * k, row + (j + 1) * g[24]);
                AddStrand(out, b - g[6] - p1 * k, row + (j + 1) * g[24]);
            }
        }
    if (g[27] > 0)
        for (int i = 1; i <= Rnd(g[9] / p2 - 1.0); ++i) {
            AddStrand(out, g[6] + g[8] + p2 * i, row + g[24]);
            AddStrand(out, b - g[6] - g[8] - p2 * i, row + g[24]);
        }
    return out;
}

std::vector<GirderType> GirderTypes(GirderCatalog catalog) {
    std::vector<GirderType> out;
    if (catalog == GirderCatalog::Types16) {
        for (const Design16& d : Designs16()) {
            GirderType t;
            t.span = d.span;
            t.strandDiameter = d.strand;
            t.geom = Geometry16(d);
            out.push_back(t);
        }
    } else {
        for (const Design28& d : Designs28()) {
            GirderType t;
            t.span = d.span;
            t.strandDiameter = d.strand;
            t.geom = Geometry28(d);
            out.push_back(t);
        }
    }
    for (GirderType& t : out) {
        ComputeSections(t, catalog);
        t.name = TypeName(t, PlaceStrands(t.geom, catalog).size());
    }
    return out;
}

std::vector<std::string> GirderCatalogLines(GirderCatalog catalog) {
    const int geometryLines = catalog == GirderCatalog::Types16 ? 3 : 4;
    std::vector<std::string> lines;
    for (const GirderType& t : GirderTypes(catalog)) {
        lines.push_back(t.name);
        lines.push_back(SectionLine(t.gross));
        lines.push_back(SectionLine(t.transformed));
        for (int l = 0; l < geometryLines; ++l) {
            std::string line;
            for (int i = 0; i < 8; ++i) {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%8s", Number(t.geom[8 * l + i]).c_str());
                line += buffer;
            }
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace install
