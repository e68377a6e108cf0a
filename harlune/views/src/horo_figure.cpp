#include "harlune/views/horo_figure.hpp"

#include <cmath>
#include <optional>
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

void Strand(const Horo_State& st, double x, double y) {
    Draw_Filled_Circle(st.box, x, y, kStrandRadius, kFigureWhite);
}

std::string Whole_Mm(double value) { return common::FormatPattern(value, "##0"); }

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
    Print_Label(st.box, Whole_Mm(g[10]), st.cx, yBot + 600, HAnchor::Centre, VAnchor::Standing, kFigureCyan,
                TextKind::Half);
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

}  // namespace

double Horo_Scale(Horo_Type type, double height) {
    if (type == Horo_Type::TwentyEight) return 4.5;
    return height > 600 ? 3000 / height : 5;
}

void Draw_Horo_Figure(forms::PictureBox& box, Horo_Type type, const std::array<double, 32>& geometry,
                      Arrow_Size arrow) {
    Horo_State st{box, type, static_cast<float>(box.ScaleWidth() / 2), box.ScaleHeight() / 2, 0, 8, {}, arrow};
    Print_Title(box, "ホロー桁");
    const std::size_t copied = type == Horo_Type::Sixteen ? 23 : 32;
    for (std::size_t i = 0; i < copied; ++i) st.g[i] = geometry[i];
    st.s = Horo_Scale(type, st.g[7]);

    Draw_Outline(st);
    Draw_Hollow(st);
    if (type == Horo_Type::TwentyEight) Set_Spacings(st);
    box.SetFillStyle(forms::vbFSSolid);
    box.SetFillColor(kFigureWhite);
    if (type == Horo_Type::Sixteen)
        Draw_Strands16(st);
    else
        Draw_Strands28(st);

    box.SetFillStyle(forms::vbFSTransparent);
    box.SetForeColor(kFigureCyan);
    box.SetFontSize(8);
    st.F = box.FontSize();
    Draw_Bottom_Width(st);
}

}  // namespace harlune::views
