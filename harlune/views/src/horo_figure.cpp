#include "harlune/views/horo_figure.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <string>

#include "common/format.hpp"

namespace harlune::views {

namespace {

constexpr double kStrandRadius = 30;

// One drawing's state: every group reads the same copy of the values.
struct Horo_State {
    forms::PictureBox& box;
    Horo_Type type;
    float cx;  // single precision, as the figure has always placed it
    double cy;
    double s;
    double F = 8;
    std::array<double, 32> g{};
    Arrow_Size arrow;
    double p1 = 61.25, p2 = 122.5;
    // The labels printed so far, by their nominal extent: left, top, right, bottom.
    mutable std::vector<std::array<double, 4>> labels{};

    double yTop() const { return cy - s * g[7] / 2; }
    double yBot() const { return cy + s * g[7] / 2; }
    double xL() const { return cx - s * g[10] / 2; }
    double xR() const { return cx + s * g[10] / 2; }
    double xTL() const { return cx - s * g[0] / 2; }
    double xTR() const { return cx + s * g[0] / 2; }
    double yBotStrand() const { return yBot() - s * g[20]; }
    double yTopStrand() const { return yTop() + s * g[18]; }
};

// A strand count: rounded half to even into 16 bits. None when it would not
// fit (or divided by zero): the caller then leaves that strand group out
// rather than draw thousands of circles or fail on one bad catalogue entry.
std::optional<int> Count(double q) {
    if (!std::isfinite(q)) return std::nullopt;
    const double r = std::nearbyint(q);
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<int>(r);
}

// Two strokes from the tip, along the line toward `along` (+1 right or
// down, -1 left or up): first +across, then -across.
void Horizontal_Head(const Horo_State& st, double x, double y, double along) {
    st.box.Line(x, y, x + along * st.arrow.length, y + st.arrow.width, kFigureWhite);
    st.box.Line(x, y, x + along * st.arrow.length, y - st.arrow.width, kFigureWhite);
}

// On a vertical line: toward `along` (+1 down, -1 up), +across in x first.
void Vertical_Head(const Horo_State& st, double x, double y, double along) {
    st.box.Line(x, y, x + st.arrow.width, y + along * st.arrow.length, kFigureWhite);
    st.box.Line(x, y, x - st.arrow.width, y + along * st.arrow.length, kFigureWhite);
}

// Two heads tip to tip at an inner point of a chain: the span on the right
// (or below) ends first, then the one on the left (or above).
void Horizontal_Pair(const Horo_State& st, double x, double y) {
    Horizontal_Head(st, x, y, +1);
    Horizontal_Head(st, x, y, -1);
}
void Vertical_Pair(const Horo_State& st, double x, double y) {
    Vertical_Head(st, x, y, +1);
    Vertical_Head(st, x, y, -1);
}

void Strand(const Horo_State& st, double x, double y) {
    Draw_Filled_Circle(st.box, x, y, kStrandRadius, kFigureWhite);
}

std::string Whole_Mm(double value) { return common::FormatPattern(value, "##0"); }
std::string Plain(double value) { return common::FormatPlain(value); }

// A label that would run into one printed before stands clear of it: one on
// a horizontal dimension line goes under the line, else a line above, and so
// on up to three lines off; one beside a vertical chain moves outward by its
// own width, else a line up or down. Narrow spans side by side ("70" "70",
// "40" "135") so stay readable.
void Label(const Horo_State& st, const std::string& text, double x, double y, HAnchor h, VAnchor v) {
    const double size = st.box.FontSize();
    const double width = Text_Width(text, size, TextKind::Half), height = Text_Height(size);
    // Placed by its nominal extent, a label's figures run up to a third wider
    // and a little lower on the screen (proportional digits): kept apart by
    // that and a gap.
    constexpr double kGlyphs = 1.35, kLine = 1.05, kGap = 15;
    auto extent = [&](double ax, double ay, VAnchor av) -> std::array<double, 4> {
        const double left = h == HAnchor::Left ? ax : h == HAnchor::Centre ? ax - width / 2 : ax - width;
        const double top = av == VAnchor::Top ? ay : av == VAnchor::Centre ? ay - height / 2 : ay - height;
        return {left, top, left + kGlyphs * width, top + kLine * height};
    };
    auto clear = [&](const std::array<double, 4>& r) {
        return std::none_of(st.labels.begin(), st.labels.end(), [&](const std::array<double, 4>& o) {
            return r[0] < o[2] + kGap && o[0] < r[2] + kGap && r[1] < o[3] && o[1] < r[3];
        });
    };
    struct Place {
        double x, y;
        VAnchor v;
    };
    std::vector<Place> places{{x, y, v}};
    if (v == VAnchor::Standing) {
        for (int k = 0; k < 3; ++k) {
            places.push_back({x, y + 20 + k * kLine * height, VAnchor::Top});
            places.push_back({x, y - (k + 1) * kLine * height, VAnchor::Standing});
        }
    } else {
        const double out = h == HAnchor::Right ? -1 : 1;
        for (int k = 1; k <= 4; ++k) places.push_back({x + out * k * (kGlyphs * width + kGap), y, v});
        for (int k = 1; k <= 2; ++k)
            for (double side : {1.0, -1.0})
                for (int o = 0; o <= 2; ++o)
                    places.push_back({x + out * o * (kGlyphs * width + kGap), y + side * k * kLine * height, v});
    }
    Place chosen = places.front();
    for (const Place& p : places)
        if (clear(extent(p.x, p.y, p.v))) {
            chosen = p;
            break;
        }
    st.labels.push_back(extent(chosen.x, chosen.y, chosen.v));
    Print_Label(st.box, text, chosen.x, chosen.y, h, chosen.v, kFigureCyan, TextKind::Half);
}
// Centred on x, standing on a horizontal dimension line.
void Label_On(const Horo_State& st, const std::string& text, double x, double y) {
    Label(st, text, x, y, HAnchor::Centre, VAnchor::Standing);
}

// Bottom edge, then up the right side, across the top and down the left.
void Draw_Outline(const Horo_State& st) {
    const auto& g = st.g;
    const double s = st.s, yBot = st.yBot(), yTop = st.yTop();
    const double ySide = yBot - s * g[5];
    st.box.Line(st.xL(), yBot, st.xR(), yBot, kFigureWhite);
    st.box.LineTo(st.xR(), ySide, kFigureWhite);
    st.box.LineTo(st.xTR(), yBot - s * (g[4] + g[5]), kFigureWhite);
    st.box.LineTo(st.xTR(), yTop, kFigureWhite);
    st.box.LineTo(st.xTL(), yTop, kFigureWhite);
    st.box.LineTo(st.xTL(), yTop + s * g[3], kFigureWhite);
    st.box.LineTo(st.xL(), ySide, kFigureWhite);
    st.box.LineTo(st.xL(), yBot, kFigureWhite);
}

// From the lowest point up the left side, across the chamfered roof and down.
void Draw_Hollow(const Horo_State& st) {
    const auto& g = st.g;
    if (!(g[11] > 0 && g[12] > 0)) return;
    const double s = st.s;
    const double xWL = st.xTL() + s * g[13], xWR = st.xTR() - s * g[13];
    const double yApex = st.yBot() - s * g[11];
    const double yCorner = st.yBot() - s * (g[11] + g[12]);
    const double yHaunch = st.yTop() + s * (g[15] + g[16]);
    const double yRoof = st.yTop() + s * g[16];
    st.box.Line(st.cx, yApex, xWL, yCorner, kFigureWhite);
    st.box.LineTo(xWL, yHaunch, kFigureWhite);
    st.box.LineTo(xWL + s * g[15], yRoof, kFigureWhite);
    st.box.LineTo(xWR - s * g[15], yRoof, kFigureWhite);
    st.box.LineTo(xWR, yHaunch, kFigureWhite);
    st.box.LineTo(xWR, yCorner, kFigureWhite);
    st.box.LineTo(st.cx, yApex, kFigureWhite);
}

void Set_Spacings(Horo_State& st) {
    if (st.g[23] == 1.0) {
        st.p1 = 122.5;
        st.p2 = 245;
    } else if (st.g[23] == 2.0) {
        st.p2 = 245;
    }
}

bool Centre_Strand(const Horo_State& st) {
    const auto& g = st.g;
    return 2 * (g[8] + g[6] + g[9]) == g[10];
}

void Draw_Top_Pair(const Horo_State& st) {
    const auto& g = st.g;
    if (!(g[1] > 0 && g[18] > 0)) return;
    const double xS1 = st.cx - st.s * g[1] / 2, xS2 = st.cx + st.s * g[1] / 2;
    Strand(st, xS1, st.yTopStrand());
    Strand(st, xS2, st.yTopStrand());
    if (st.type == Horo_Type::TwentyEight && g[28] > 0) {
        Strand(st, xS1 + 122.5 * st.s, st.yTopStrand());
        Strand(st, xS2 - 122.5 * st.s, st.yTopStrand());
    }
}

void Draw_Strands16(const Horo_State& st) {
    const auto& g = st.g;
    const double s = st.s, y = st.yBotStrand();
    const double left = st.xL() + s * g[6], right = st.xR() - s * g[6];
    Draw_Top_Pair(st);
    if (g[8] / 50 > 0) {
        if (const auto n = Count(g[8] / 50))
            for (int i = 0; i <= *n; ++i) {
                Strand(st, left + 50 * s * i, y);
                Strand(st, right - 50 * s * i, y);
            }
    }
    if (Centre_Strand(st)) Strand(st, st.cx, y);
    if (g[21] > 0) {
        if (const auto n = Count(g[21] / 50))
            for (int i = 1; i <= *n; ++i) {
                Strand(st, left, y - 50 * s * i);
                Strand(st, right, y - 50 * s * i);
            }
    }
    if (g[22] == 1.0) {
        Strand(st, left + 50 * s, y - 50 * s);
        Strand(st, right - 50 * s, y - 50 * s);
    }
}

// Rows j = 0.. above the bottom row, k = 1.. spacings in from the outermost
// bottom strand; an offset row starts one spacing further in and skips one.
void Draw_Upper_Rows(const Horo_State& st) {
    const auto& g = st.g;
    const auto rows = Count(g[25]);
    const auto perSide = Count(g[22]);
    if (!rows || !perSide) return;
    const double s = st.s;
    const double left = st.xL() + s * g[6], right = st.xR() - s * g[6];
    for (int j = 0; j <= *rows; ++j) {
        const double y = st.yBotStrand() - s * (j + 1) * g[24];
        const bool offset = g[26] == 1.0 || (g[26] == 2.0 && j == 1);
        for (int k = 1; k <= *perSide; ++k) {
            if (offset) ++k;
            Strand(st, left + st.p1 * s * k, y);
            Strand(st, right - st.p1 * s * k, y);
        }
    }
}

void Draw_Strands28(const Horo_State& st) {
    const auto& g = st.g;
    const double s = st.s, y = st.yBotStrand();
    const double left = st.xL() + s * g[6], right = st.xR() - s * g[6];
    Draw_Top_Pair(st);
    if (g[8] / st.p1 > 0) {
        if (const auto n = Count(g[8] / st.p1))
            for (int i = 0; i <= *n; ++i) {
                Strand(st, left + st.p1 * s * i, y);
                Strand(st, right - st.p1 * s * i, y);
            }
    }
    const double middle = st.xL() + s * (g[6] + g[8]);
    if (g[9] / st.p2 > 0) {
        if (const auto n = Count(g[9] / st.p2))
            for (int i = 0; i <= *n; ++i) Strand(st, middle + st.p2 * s * i, y);
    }
    if (Centre_Strand(st)) Strand(st, st.cx, y);
    if (g[21] > 0) {
        const double in = s * (62 - g[2] + g[6]);
        if (const auto n = Count(g[21] / g[24]))
            for (int i = 1; i <= *n; ++i) {
                Strand(st, st.xL() + in, y - s * g[24] * i);
                Strand(st, st.xR() - in, y - s * g[24] * i);
            }
    }
    if (g[22] > 0) Draw_Upper_Rows(st);
    if (g[27] > 0) {
        const double inner = s * (g[6] + g[8]);
        if (const auto n = Count(g[9] / st.p2 - 1))
            for (int i = 1; i <= *n; ++i) {
                Strand(st, st.xL() + inner + st.p2 * s * i, y - s * g[24]);
                Strand(st, st.xR() - inner - st.p2 * s * i, y - s * g[24]);
            }
    }
}

// The bottom width on the outer line; the inner line is the base of the
// strand chain below it.
void Draw_Bottom_Width(const Horo_State& st) {
    const auto& g = st.g;
    const double xL = st.xL(), xR = st.xR(), yBot = st.yBot();
    Label(st, Whole_Mm(g[10]), st.cx, yBot + 600, HAnchor::Centre, VAnchor::Standing);
    st.box.Line(xL, yBot + 100, xL, yBot + 700, kFigureWhite);
    st.box.Line(xR, yBot + 100, xR, yBot + 700, kFigureWhite);
    const auto span = [&](double y) {
        st.box.Line(xL, y, xR, y, kFigureWhite);
        Horizontal_Head(st, xL, y, +1);
        Horizontal_Head(st, xR, y, -1);
    };
    if (g[6] > 0 && g[8] > 0 && g[9] > 0) span(yBot + 300);
    span(yBot + 600);
}

// A mark of the bottom strand chain: the extension line, then the heads of
// the spans on either side.
void Bottom_Mark(const Horo_State& st, double x) {
    const double yBot = st.yBot();
    st.box.Line(x, yBot + 100, x, yBot + 400, kFigureWhite);
    Horizontal_Pair(st, x, yBot + 300);
}

// Both branches start alike: the marks of the left band's ends, each with
// the labels of the spans it closes on both sides.
void Draw_Left_Band_Marks(const Horo_State& st) {
    const auto& g = st.g;
    const double s = st.s, xL = st.xL(), xR = st.xR(), yD = st.yBot() + 300;
    Bottom_Mark(st, xL + s * g[6]);
    Label_On(st, Whole_Mm(g[6]), xL + s * g[6] / 2, yD);
    Label_On(st, Whole_Mm(g[6]), xR - s * g[6] / 2, yD);
    Bottom_Mark(st, xL + s * (g[6] + g[8]));
    Label_On(st, Plain(g[8]), xL + s * g[6] + s * g[8] / 2, yD);
    Label_On(st, Plain(g[8]), xR - s * g[6] - s * g[8] / 2, yD);
}

// Edge distance, band, middle gap, band, edge distance, when the bottom row
// has no centre strand.
void Draw_Bottom_Chain_Apart(const Horo_State& st) {
    const auto& g = st.g;
    if (Centre_Strand(st) || !(g[6] > 0 && g[8] > 0 && g[9] > 0)) return;
    const double s = st.s, xR = st.xR(), yD = st.yBot() + 300;
    Draw_Left_Band_Marks(st);
    Bottom_Mark(st, xR - s * g[6]);
    Label_On(st, Plain(g[9]), st.cx, yD);
    Bottom_Mark(st, xR - s * (g[6] + g[8]));
}

// The same chain split at the centre strand; no sign test.
void Draw_Bottom_Chain_Centred(const Horo_State& st) {
    const auto& g = st.g;
    if (!Centre_Strand(st)) return;
    const double s = st.s, xR = st.xR(), yD = st.yBot() + 300;
    Draw_Left_Band_Marks(st);
    Bottom_Mark(st, st.cx);
    Label_On(st, Plain(g[9]), st.cx - s * g[9] / 2, yD);
    Label_On(st, Plain(g[9]), st.cx + s * g[9] / 2, yD);
    Bottom_Mark(st, xR - s * g[6]);
    Bottom_Mark(st, xR - s * (g[6] + g[8]));
}

bool Top_Chain(const Horo_State& st) { return st.g[1] > 0 && st.g[2] > 0; }

// The top width overall, and split by the top strands when there are any.
void Draw_Top_Width(const Horo_State& st) {
    const auto& g = st.g;
    const double xTL = st.xTL(), xTR = st.xTR(), yTop = st.yTop();
    const double yU1 = yTop - 300, yU2 = yTop - 600;
    st.box.Line(xTL, yTop - 100, xTL, yTop - 700, kFigureWhite);
    st.box.Line(xTR, yTop - 100, xTR, yTop - 700, kFigureWhite);
    const auto span = [&](double y) {
        st.box.Line(xTL, y, xTR, y, kFigureWhite);
        Horizontal_Head(st, xTL, y, +1);
        Horizontal_Head(st, xTR, y, -1);
    };
    if (Top_Chain(st)) span(yU1);
    Label_On(st, Whole_Mm(g[0]), st.cx, yU2);
    if (Top_Chain(st)) {
        Label_On(st, Whole_Mm(g[1]), st.cx, yU1);
        Label_On(st, Whole_Mm(g[2]), xTL + st.s * g[2] / 2, yU1);
        Label_On(st, Whole_Mm(g[2]), xTR - st.s * g[2] / 2, yU1);
    }
    span(yU2);
}

// The marks at the top strands, then the girder height and the side's three
// heights left of the section.
void Draw_Side_Heights(const Horo_State& st) {
    const auto& g = st.g;
    const double s = st.s, yTop = st.yTop(), yBot = st.yBot(), xL = st.xL(), xTL = st.xTL();
    if (Top_Chain(st)) {
        for (const double x : {st.cx - s * g[1] / 2, st.cx + s * g[1] / 2}) {
            st.box.Line(x, yTop - 100, x, yTop - 400, kFigureWhite);
            Horizontal_Pair(st, x, yTop - 300);
        }
    }
    const double xIn = xL - 300, xOut = xL - 600;
    const double yShoulder = yTop + s * g[3], ySide = yBot - s * g[5];
    st.box.Line(xL - 100, yBot, xL - 700, yBot, kFigureWhite);
    st.box.Line(xTL - 100, yTop, xL - 700, yTop, kFigureWhite);
    for (const double x : {xIn, xOut}) {
        st.box.Line(x, yTop, x, yBot, kFigureWhite);
        Vertical_Head(st, x, yTop, +1);
        Vertical_Head(st, x, yBot, -1);
    }
    st.box.Line(xL - 100, ySide, xL - 400, ySide, kFigureWhite);
    Vertical_Pair(st, xIn, ySide);
    st.box.Line(xTL - 100, yShoulder, xL - 400, yShoulder, kFigureWhite);
    Vertical_Pair(st, xIn, yShoulder);
    Label(st, Whole_Mm(g[7]), xOut - 20, st.cy, HAnchor::Right, VAnchor::Centre);
    Label(st, Whole_Mm(g[3]), xIn + 20, yTop + s * g[3] / 2, HAnchor::Left, VAnchor::Centre);
    Label(st, Whole_Mm(g[4]), xIn + 20, yShoulder + s * g[4] / 2, HAnchor::Left, VAnchor::Centre);
    Label(st, Whole_Mm(g[5]), xIn + 20, yBot - s * g[5] / 2, HAnchor::Left, VAnchor::Centre);
}

// The girder height right of the section, split at the strand levels; a
// fourth segment when the three do not add up to the height.
void Draw_Strand_Heights(const Horo_State& st) {
    const auto& g = st.g;
    if (!(g[18] > 0 && g[19] > 0 && g[20] > 0)) return;
    const double s = st.s, yTop = st.yTop(), yBot = st.yBot(), xR = st.xR(), xTR = st.xTR();
    const double xHD = xR + 600;
    const double yTopStrand = st.yTopStrand(), yBotStrand = st.yBotStrand();
    const double ySplit = yTop + s * (g[18] + g[19]);
    st.box.Line(xR + 100, yBot, xR + 700, yBot, kFigureWhite);
    st.box.Line(xTR + 100, yTop, xR + 700, yTop, kFigureWhite);
    st.box.Line(xHD, yTop, xHD, yBot, kFigureWhite);
    Vertical_Head(st, xHD, yTop, +1);
    Vertical_Head(st, xHD, yBot, -1);
    const auto level = [&](double from, double y) {
        st.box.Line(from, y, xR + 700, y, kFigureWhite);
        Vertical_Pair(st, xHD, y);
    };
    const bool fourth = (g[18] + g[19]) + g[20] != g[7];
    level(xTR + 100, yTopStrand);
    level(xR + 100, yBotStrand);
    if (fourth) level(xTR + 100, ySplit);
    const auto label = [&](double value, double middle) {
        Label(st, Whole_Mm(value), xHD + 30, middle, HAnchor::Left, VAnchor::Centre);
    };
    label(g[18], yTop + s * g[18] / 2);
    label(g[19], yTopStrand + s * g[19] / 2);
    label(g[20], yBot - s * g[20] / 2);
    if (fourth) label(g[21], yBotStrand - s * g[21] / 2);
}

// Across the hollow (side steps, webs, hollow) and down through it (bottom
// slab, floor rise, straight sides, chamfers, top slab).
void Draw_Hollow_Dimensions(const Horo_State& st) {
    const auto& g = st.g;
    if (!(g[11] > 0 && g[12] > 0)) return;
    const double s = st.s, cx = st.cx, yTop = st.yTop(), yBot = st.yBot();
    const double xL = st.xL(), xR = st.xR(), xTL = st.xTL(), xTR = st.xTR();
    const double xWL = xTL + s * g[13], xWR = xTR - s * g[13];
    const double ySide = yBot - s * g[5];
    const double yApex = yBot - s * g[11];
    const double yCorner = yBot - s * (g[11] + g[12]);
    const double yHaunch = yTop + s * (g[15] + g[16]);
    const double yRoof = yTop + s * g[16];

    const double y = yCorner - 100;
    st.box.Line(xTL - 250, y, xTR + 250, y, kFigureWhite);
    Horizontal_Head(st, xL, y, -1);
    Horizontal_Head(st, xR, y, +1);
    st.box.Line(xL, ySide - 100, xL, y - 100, kFigureWhite);
    st.box.Line(xR, ySide - 100, xR, y - 100, kFigureWhite);
    Horizontal_Head(st, xTL, y, +1);
    Horizontal_Head(st, xTR, y, -1);
    Horizontal_Pair(st, xWL, y);
    Horizontal_Pair(st, xWR, y);
    Label_On(st, Whole_Mm(g[17]), cx, y);
    Label_On(st, Whole_Mm(g[13]), xTL + s * g[13] / 2, y);
    Label_On(st, Whole_Mm(g[13]), xTR - s * g[13] / 2, y);
    Label_On(st, Whole_Mm(g[4]), xL + s * g[4] / 2, y);
    Label_On(st, Whole_Mm(g[4]), xR - s * g[4] / 2, y);

    const double x = cx - 400;
    st.box.Line(x, yTop, x, yBot, kFigureWhite);
    st.box.Line(cx - 100, yApex, cx - 500, yApex, kFigureWhite);
    st.box.Line(xWL + 100, yCorner, cx - 300, yCorner, kFigureWhite);
    st.box.Line(xWL + 100, yHaunch, cx - 300, yHaunch, kFigureWhite);
    Vertical_Head(st, x, yTop, +1);
    Vertical_Head(st, x, yBot, -1);
    for (const double at : {yRoof, yApex, yCorner, yHaunch}) Vertical_Pair(st, x, at);
    const auto label = [&](double value, double middle) {
        Label(st, Whole_Mm(value), cx - 420, middle, HAnchor::Right, VAnchor::Centre);
    };
    label(g[11], yBot - s * g[11] / 2);
    label(g[12], yApex - s * g[12] / 2);
    label(g[14], yHaunch + s * g[14] / 2);
    label(g[15], yRoof + s * g[15] / 2);
    label(g[16], yTop + s * g[16] / 2);
}

// Everything but the title: outline, hollow, strands, dimension chains.
void Draw_Section(Horo_State& st) {
    forms::PictureBox& box = st.box;
    st.labels.clear();
    Draw_Outline(st);
    Draw_Hollow(st);
    if (st.type == Horo_Type::TwentyEight) Set_Spacings(st);
    box.SetFillStyle(forms::vbFSSolid);
    box.SetFillColor(kFigureWhite);
    if (st.type == Horo_Type::Sixteen)
        Draw_Strands16(st);
    else
        Draw_Strands28(st);

    box.SetFillStyle(forms::vbFSTransparent);
    box.SetForeColor(kFigureCyan);
    box.SetFontSize(8);
    st.F = box.FontSize();
    Draw_Bottom_Width(st);
    Draw_Bottom_Chain_Apart(st);
    Draw_Bottom_Chain_Centred(st);
    Draw_Top_Width(st);
    Draw_Side_Heights(st);
    Draw_Strand_Heights(st);
    Draw_Hollow_Dimensions(st);
}

// The largest scale at which the section drawn at st.s from display-list
// entry `from` on stays inside the box below the title. The chains and
// labels stand a fixed distance off the section, so each side's room is
// what is left of it after them, shared by the scaled half of the section.
double Fitting_Scale(const Horo_State& st, std::size_t from, double top) {
    const forms::PictureBox& box = st.box;
    double left = st.cx, right = st.cx, up = st.cy, down = st.cy;
    const auto& ops = box.DisplayList();
    for (std::size_t i = from; i < ops.size(); ++i) {
        const forms::DrawOp& op = ops[i];
        double x1 = op.x1, x2 = op.x2, y1 = op.y1, y2 = op.y2;
        if (op.kind == forms::DrawKind::Text) {
            x2 = x1 + box.TextWidth(op.text);
            y2 = y1 + box.TextHeight(op.text);
        } else if (op.kind == forms::DrawKind::Circle) {
            x1 = op.x1 - op.radius, x2 = op.x1 + op.radius;
            y1 = op.y1 - op.radius, y2 = op.y1 + op.radius;
        }
        left = std::min({left, x1, x2}), right = std::max({right, x1, x2});
        up = std::min({up, y1, y2}), down = std::max({down, y1, y2});
    }
    const double halfWidth = st.s * std::max(st.g[0], st.g[10]) / 2, halfHeight = st.s * st.g[7] / 2;
    constexpr double kMargin = 30;
    double scale = st.s;
    auto room = [&](double needed, double available, double half) {
        if (needed <= available || half <= 0) return;
        const double fixed = needed - half;  // chains and labels beyond the section
        scale = std::min(scale, st.s * std::max(available - fixed, 0.0) / half);
    };
    room(st.cx - left, st.cx - kMargin, halfWidth);
    room(right - st.cx, box.ScaleWidth() - kMargin - st.cx, halfWidth);
    room(st.cy - up, st.cy - top, halfHeight);
    room(down - st.cy, box.ScaleHeight() - kMargin - st.cy, halfHeight);
    return scale;
}

}  // namespace

double Horo_Scale(Horo_Type type, double height) {
    if (type == Horo_Type::TwentyEight) return 4.5;
    return height > 600 ? 3000 / height : 5;
}

double Draw_Horo_Figure(forms::PictureBox& box, Horo_Type type, const std::array<double, 32>& geometry,
                        Arrow_Size arrow, Horo_Fit fit_mode) {
    Horo_State st{box, type, static_cast<float>(box.ScaleWidth() / 2), box.ScaleHeight() / 2, 0, 8, {}, arrow};
    Print_Title(box, "ホロー桁");
    const double below_title = 50 + box.TextHeight();
    const std::size_t from = box.DisplayList().size();
    const std::size_t copied = type == Horo_Type::Sixteen ? 23 : 32;
    for (std::size_t i = 0; i < copied; ++i) st.g[i] = geometry[i];
    st.s = Horo_Scale(type, st.g[7]);
    Draw_Section(st);
    if (fit_mode == Horo_Fit::As_Scaled) return st.s;
    // A girder too large for the box at its scale is drawn again smaller,
    // its chains and labels kept whole inside the box.
    const double fit = Fitting_Scale(st, from, below_title);
    if (fit < st.s) {
        box.Cls();
        Print_Title(box, "ホロー桁");
        st.s = fit;
        Draw_Section(st);
    }
    return st.s;
}

}  // namespace harlune::views
