// The PC superstructure section figures (PC piers only), placed beside the
// weight forms of chapter 3: the receiving beam in elevation with its
// cross-section (ZM_PCU), the inter-girder concrete (ZM_PCK) and the hollow
// girder with its void (ZM_PCH). The beam and the inter-girder concrete are
// schematic and labelled with the actual values; the girder is to scale.

#include <algorithm>
#include <cmath>

#include "report/chapters.hpp"
#include "report/file_formats.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

// Draws three PC deck sections into separate plot files: a beam with its cross-section, the
// concrete between two girders, and a girder with its void. For the beam and the girder, a builder
// clears the shared FigureGeometry and fills it with nodes and closed outlines, then the writer
// maps those segments to page units and adds dimensions. The inter-girder figure uses fixed page
// coordinates instead and needs no geometry. SectionDrawing supplies the strokes, labels and
// arrowheads for all three. Page y grows downward, and Tails names the side of the tip on which an
// arrowhead's two tails lie.
enum Tails { kRight, kLeft, kDown, kUp };

// Holds a reference to the figure file, so it must not outlive it; each writer creates both as
// locals, the file first.
class SectionDrawing {
public:
    explicit SectionDrawing(FigureFile& file, int charSize) : file_(file), size_(charSize) {}

    void Stroke(int x1, int y1, int x2, int y2) { file_.Line(x1, y1, x2, y2, 0, 2); }
    void Label(int x, int y, const std::string& text) { file_.Text(x, y, size_, size_, 0, text); }
    // The tip is at (x, y) and the head points away from its tails: kRight draws tails to x + 30,
    // so it points left and suits the left end of a dimension line. The Tails value is the row
    // index into dx and dy, so the enum order and the table rows must change together.
    void Arrow(int x, int y, Tails tails) {
        const int dx[4][2] = {{30, 30}, {-30, -30}, {10, -10}, {10, -10}};
        const int dy[4][2] = {{10, -10}, {10, -10}, {30, 30}, {-30, -30}};
        for (int k = 0; k < 2; ++k) Stroke(x, y, x + dx[tails][k], y + dy[tails][k]);
    }
    // Vertical extension line at x from base + 50 to base + 250.
    void Extension(int x, int base) { Stroke(x, base + 50, x, base + 250); }
    int Size() const { return size_; }

private:
    FigureFile& file_;
    int size_;
};

// The beam in elevation (schematic: 1.2 deep, recesses 0.3 deep) and its
// cross-section to the right of it.
void BuildBeamSectionGeometry(FigureGeometry& g, const CPcDeckData& pc, const CDesignConditions& d) {
    // BeamPosition selects the plan dimension and the line count together: PlanWidth with the Par
    // count for 0, PlanLength with the Perp count otherwise.
    const auto& b = pc.BeamDims;
    const double length = pc.BeamPosition == 0 ? d.PlanWidth : d.PlanLength;
    const int lines = pc.BeamPosition == 0 ? d.StudyPositionCountPar : d.StudyPositionCountPerp;
    g.Clear();
    g.AddNode(0.0, 0.0);
    g.AddNode(0.0, -1.2);
    g.AddNode(b[1], -1.2);
    // Places a node relative to the last one in x but at an absolute y, so the order of the calls
    // defines the outline.
    auto step = [&](double dx, double y) { g.AddNode(g.Nodes.back().x + dx, y); };
    // Each pass adds one recess and the flat b[4] after it; the last recess follows the loop
    // because the end flat b[1] comes next instead. Four lines give two passes and so three
    // recesses with two b[4] flats between them. Below two lines the max keeps the loop empty, and
    // one recess is still drawn.
    for (int n = 0; n < std::max(lines - 2, 0); ++n) {
        step(b[2], -0.9);
        step(b[3], -0.9);
        step(b[2], -1.2);
        step(b[4], -1.2);
    }
    step(b[2], -0.9);
    step(b[3], -0.9);
    step(b[2], -1.2);
    step(b[1], -1.2);
    step(0.0, 0.0);
    const int outline = static_cast<int>(g.Nodes.size());
    // The modulo joins the last node back to node 0 and closes the outline along the top.
    for (int n = 0; n < outline; ++n) g.AddSegment(n, (n + 1) % outline, 0, kOutline);
    const double L = length;
    // The cross-section is a body 1.4 wide and 1.2 deep with an upstand 0.8 wide and 0.4 high,
    // leaving a ledge of 0.3 on either side. It is placed from L, not from where the elevation's
    // steps end.
    const FigurePoint section[8] = {{L + 2.0, 0.0},  {L + 1.7, 0.0}, {L + 1.7, -1.2}, {L + 3.1, -1.2},
                                    {L + 3.1, 0.0},  {L + 2.8, 0.0}, {L + 2.8, 0.4},  {L + 2.0, 0.4}};
    for (FigurePoint p : section) g.AddNode(p);
    // The section's nodes follow the elevation's, so their indices start at outline; the modulo
    // applies to the eight section nodes alone.
    for (int n = 0; n < 8; ++n) g.AddSegment(outline + n, outline + (n + 1) % 8, 0, kOutline);
}

void WriteBeamFigure(const CReportJob& job, FigureGeometry& g) {
    const CPcDeckData& pc = *job.PcDeck;
    const auto& b = pc.BeamDims;
    // The order matters: the extents need the nodes, the fit needs the extents, and X and Y below
    // read the resulting minimum and scale.
    BuildBeamSectionGeometry(g, pc, job.Conditions);
    g.ComputeModelExtents(kPcSectionExtents, job.Conditions);
    g.FitFigure(1);
    FigureFile file(job.Folder(), "ZM_PCU.PZK", "zm_pcu.pzk    受梁図", "46  14");
    // This small figure hangs from y = 300, its lowest point there.
    const int originX = g.ColumnLeft[1];
    auto X = [&](double x) { return originX + Units((x - g.ModelMinX) * g.FigureScale); };
    // Model y grows upward and page y downward, hence the subtraction. With ModelMinY -1.2 and
    // FigureScale 100, the recess level -0.9 lands at 270, above the underside at 300.
    auto Y = [&](double y) { return 300 - Units((y - g.ModelMinY) * g.FigureScale); };
    for (const FigureSegment& s : g.Segments) {
        const FigurePoint& p = g.Nodes[static_cast<std::size_t>(s.Start)];
        const FigurePoint& q = g.Nodes[static_cast<std::size_t>(s.End)];
        file.Line(X(p.x), Y(p.y), X(q.x), Y(q.y), s.LineType, 2);
    }

    SectionDrawing dr(file, g.CharSize);
    const int size = g.CharSize;
    // Must be chosen as in BuildBeamSectionGeometry, since the section's dimensions below are
    // placed from L + 1.7 to L + 3.1 and would otherwise miss its edges.
    const double L = pc.BeamPosition == 0 ? job.Conditions.PlanWidth : job.Conditions.PlanLength;
    const int yb = Y(-1.2), y0 = Y(0.0), yr = Y(-0.9), yu = Y(0.4);
    const int line = yb + 200;
    auto value = [](double v) { return Format("%.3f", v); };
    // A chained dimension on the bottom line between x a and x b.
    auto chain = [&](int a, int bx, int labelDy, double v) {
        dr.Stroke(a, line, bx, line);
        dr.Arrow(a, line, kRight);
        dr.Arrow(bx, line, kLeft);
        // Centres five characters of half a size each: their width is 5 * size / 2, so the text
        // starts 5 * size / 4 left of the middle.
        dr.Label((a + bx) / 2 - 5 * size / 4, yb + labelDy, value(v));
    };

    // The recess depth is dimensioned at the middle of the first flat, where the outline is at
    // -1.2, so a short tick carries the recess level across. The arrows press inward from outside
    // because the drawn depth is small.
    const int xm = X(b[1] / 2.0);
    dr.Stroke(xm, yb, xm, yb + 60);
    dr.Arrow(xm, yb, kDown);
    dr.Stroke(xm - 50, yr, xm + 50, yr);
    dr.Stroke(xm, yr, xm, yr - 60);
    dr.Label(xm + 20, yr - 25, value(b[0]));
    dr.Arrow(xm, yr, kUp);

    const int a = X(0.0), bx = X(b[1]);
    dr.Extension(a, yb);
    dr.Extension(bx, yb);
    chain(a, bx, 320, b[1]);
    const int c = X(b[1] + b[2]);
    dr.Extension(c, yb);
    // Labelled 70 units lower than its neighbours on the chain, so that numbers over narrow spans
    // do not run into each other.
    chain(bx, c, 390, b[2]);
    const int dd = X(b[1] + b[2] + b[3]);
    dr.Extension(dd, yb);
    chain(c, dd, 320, b[3]);
    // The start skips the second b[2], which gets no dimension of its own. With b[4] zero, e and f
    // would coincide.
    if (b[4] > 0.0) {
        const int e = X(b[1] + 2.0 * b[2] + b[3]), f = X(b[1] + 2.0 * b[2] + b[3] + b[4]);
        dr.Extension(e, yb);
        dr.Extension(f, yb);
        chain(e, f, 320, b[4]);
    }

    const int gx = X(0.0);
    dr.Stroke(gx - 50, y0, gx - 250, y0);
    dr.Stroke(gx - 50, yb, gx - 250, yb);
    dr.Stroke(gx - 200, y0, gx - 200, yb);
    dr.Arrow(gx - 200, y0, kDown);
    dr.Arrow(gx - 200, yb, kUp);
    dr.Label(gx - 395, (y0 + yb) / 2 + 35, value(b[5]));

    const int s = X(L + 3.1);
    dr.Stroke(s + 50, y0, s + 250, y0);
    dr.Stroke(s + 200, y0, s + 200, y0 + 100);
    dr.Arrow(s + 200, y0, kDown);
    dr.Stroke(s + 50, yu, s + 250, yu);
    dr.Stroke(s + 200, yu, s + 200, yu - 100);
    dr.Arrow(s + 200, yu, kUp);
    dr.Label(s + 220, yu - 30, value(b[6]));

    // The cross-section's widths carry the symbols h1 and h2 instead of values. The arrowheads at
    // q and r each serve two dimensions: the end of h2 from inside and the inner end of the
    // adjoining h1 from outside.
    const int p = X(L + 1.7);
    dr.Extension(p, yb);
    dr.Stroke(p, line, p - 100, line);
    dr.Label(p - 100, yb + 180, Format("%-5s", "h1"));
    dr.Arrow(p, line, kLeft);
    const int q = X(L + 2.0), r = X(L + 2.8);
    dr.Extension(q, yb);
    dr.Extension(r, yb);
    dr.Stroke(q, line, r, line);
    dr.Label((q + r) / 2 - size / 2, yb + 340, Format("%-5s", "h2"));
    dr.Arrow(q, line, kRight);
    dr.Arrow(r, line, kLeft);
    dr.Extension(s, yb);
    dr.Stroke(s, line, s + 100, line);
    dr.Label(s + 30, yb + 180, Format("%-5s", "h1"));
    dr.Arrow(s, line, kRight);
    file.Close();
}

// Fixed drawing; only the chamfer and the height are the girder's.
void WriteInterGirderFigure(const CReportJob& job) {
    const auto& g = job.PcDeck->GirderDims;
    FigureFile file(job.Folder(), "ZM_PCK.PZK", "zm_pck.pzk    桁間コンクリート", "46  16");
    SectionDrawing dr(file, kFigureCharSize);
    const int outline[6][4] = {{3200, 500, 3560, 500},   {3560, 500, 3560, 1220},  {3560, 1220, 3480, 1300},
                               {3480, 1300, 3280, 1300}, {3280, 1300, 3200, 1220}, {3200, 1220, 3200, 500}};
    for (const auto& l : outline) dr.Stroke(l[0], l[1], l[2], l[3]);
    // GirderDims are in millimetres and this figure is labelled in metres: a g[1] of 80 prints as
    // 0.080.
    const std::string chamfer = Format("%.3f", g[1] / 1000.0);

    dr.Stroke(3200, 450, 3200, 250);
    dr.Stroke(3560, 450, 3560, 250);
    dr.Stroke(3200, 300, 3560, 300);
    dr.Label(3310, 280, Format("%-4s", "上幅"));
    dr.Arrow(3200, 300, kRight);
    dr.Arrow(3560, 300, kLeft);

    dr.Stroke(3200, 1350, 3200, 1550);
    dr.Stroke(3200, 1500, 3100, 1500);
    dr.Label(2995, 1490, chamfer);
    dr.Arrow(3200, 1500, kLeft);

    dr.Stroke(3280, 1350, 3280, 1550);
    dr.Stroke(3480, 1350, 3480, 1550);
    dr.Stroke(3280, 1500, 3480, 1500);
    dr.Label(3310, 1590, Format("%-4s", "下幅"));
    dr.Arrow(3280, 1500, kRight);
    dr.Arrow(3480, 1500, kLeft);

    dr.Stroke(3560, 1350, 3560, 1550);
    dr.Stroke(3560, 1500, 3660, 1500);
    dr.Label(3630, 1490, chamfer);
    dr.Arrow(3560, 1500, kRight);

    dr.Stroke(3610, 500, 3810, 500);
    dr.Stroke(3610, 1220, 3810, 1220);
    dr.Stroke(3760, 500, 3760, 1220);
    // The straight side above the chamfer: the girder's depth less g[2] and g[1]. For 700, 100 and
    // 50 it prints 0.550.
    dr.Label(3780, 895, Format("%.3f", (g[3] - g[2] - g[1]) / 1000.0));
    dr.Arrow(3760, 500, kDown);
    dr.Arrow(3760, 1220, kUp);
    file.Close();
}

// The girder outline and its void, section coordinates in mm.
void BuildGirderSectionGeometry(FigureGeometry& geometry, const std::array<double, 10>& g) {
    geometry.Clear();
    // The void is built up from this level by g[6], g[5] and g[4] in turn, ending in a point at
    // mid-width. g[8], the rest down to v = 0, is not used here but printed as a label, so drawing
    // and label agree when g[3] equals g[4] + g[5] + g[6] + g[8] + g[9].
    const double base = -g[3] + g[9];
    const FigurePoint outline[8] = {{0.0, -g[3]},          {g[0], -g[3]},   {g[0], -g[1] - g[2]},
                                    {g[0] + g[1], -g[2]},  {g[0] + g[1], 0.0}, {-g[1], 0.0},
                                    {-g[1], -g[2]},        {0.0, -g[1] - g[2]}};
    const double m = g[0] / 2.0, h = g[7] / 2.0;
    const FigurePoint hollow[7] = {{m - h + g[6], base},
                                   {m + h - g[6], base},
                                   {m + h, base + g[6]},
                                   {m + h, base + g[5] + g[6]},
                                   {m, base + g[4] + g[5] + g[6]},
                                   {m - h, base + g[5] + g[6]},
                                   {m - h, base + g[6]}};
    for (FigurePoint p : outline) geometry.AddNode(p);
    for (int n = 0; n < 8; ++n) geometry.AddSegment(n, (n + 1) % 8, 0, kOutline);
    for (FigurePoint p : hollow) geometry.AddNode(p);
    for (int n = 0; n < 7; ++n) geometry.AddSegment(8 + n, 8 + (n + 1) % 7, 0, kOutline);
}

void WriteGirderFigure(const CReportJob& job, FigureGeometry& geometry) {
    const auto& g = job.PcDeck->GirderDims;
    // The girder is drawn 800 units wide: a girder without a width has no
    // scale.
    if (!(g[0] > 0.0))
        throw common::Refusal("ホロー桁図: 桁の幅が " + Format("%.0f", g[0]) + " mm です (ホロー桁の寸法を確認してください)");
    BuildGirderSectionGeometry(geometry, g);
    FigureFile file(job.Folder(), "ZM_PCH.PZK", "zm_pch.pzk    ホロー桁", "46  16");
    // The 800 units cover g[0]; the g[1] projections lie outside them, from 3000 - k * g[1] on the
    // left. For g[0] = 640, k is 1.25 and a g[1] of 80 adds 100 units on each side.
    const double k = 800.0 / g[0];
    auto x = [&](double v) { return 3000 + Units(k * v); };
    auto y = [&](double v) { return 1500 + Units(k * v); };
    for (const FigureSegment& s : geometry.Segments) {
        const FigurePoint& p = geometry.Nodes[static_cast<std::size_t>(s.Start)];
        const FigurePoint& q = geometry.Nodes[static_cast<std::size_t>(s.End)];
        file.Line(x(p.x), y(p.y), x(q.x), y(q.y), s.LineType, 2);
    }

    SectionDrawing dr(file, geometry.CharSize);
    const int size = dr.Size();
    const int xl = x(-g[1]), xr = x(g[0] + g[1]);
    auto value = [](double v) { return Format("%.0f", v); };
    // A vertical dimension at x between y a (tails down) and y b (tails up),
    // with arrowheads only when `always` or longer than 60 units.
    auto vertical = [&](int xd, int labelX, int a, int b, double v, bool always) {
        dr.Stroke(xd, a, xd, b);
        dr.Label(labelX, (a + b) / 2 + 35, value(v));
        // Each arrowhead is 30 units long, so two would fill a span of 60; shorter spans keep the
        // line and the number.
        if (always || std::abs(a - b) > 60) {
            dr.Arrow(xd, a, kDown);
            dr.Arrow(xd, b, kUp);
        }
    };

    // Unlike the beam figure, y is not flipped here, so on the page yBottom is the upper edge and
    // yTop, at 1500, the lower. The calls to vertical pass the smaller y first so that the
    // arrowheads fall inside the span.
    const int yBottom = y(-g[3]), yChamfer = y(-g[1] - g[2]), yFlange = y(-g[2]), yTop = y(0.0);
    // The two outer edges get extension lines out to 400 because they also bound the overall depth
    // at xr + 350; the inner levels need to reach just past xr + 150.
    dr.Stroke(xr + 50, yBottom, xr + 400, yBottom);
    dr.Stroke(xr + 50, yChamfer, xr + 170, yChamfer);
    vertical(xr + 150, xr + 180, yBottom, yChamfer, g[3] - g[1] - g[2], true);
    dr.Stroke(xr + 50, yFlange, xr + 170, yFlange);
    vertical(xr + 150, xr + 180, yChamfer, yFlange, g[1], false);
    dr.Stroke(xr + 50, yTop, xr + 400, yTop);
    vertical(xr + 150, xr + 180, yFlange, yTop, g[2], false);
    vertical(xr + 350, xr + 380, yBottom, yTop, g[3], false);

    dr.Extension(xl, yTop);
    dr.Extension(xr, yTop);
    dr.Stroke(xl, yTop + 200, xr, yTop + 200);
    dr.Label((xl + xr) / 2 - 3 * size / 4, yTop + 290, value(g[0] + 2.0 * g[1]));
    dr.Arrow(xl, yTop + 200, kRight);
    dr.Arrow(xr, yTop + 200, kLeft);

    // With no g[4] the whole chain of void dimensions on this side is left out. Going down the
    // page the levels run yBottom, yv, yc, ys, ya, yTop.
    if (g[4] != 0.0) {
        const int xd = xl - 200, labelX = xl - 325;
        const int ya = y(-g[3] + g[4] + g[5] + g[6] + g[9]), ys = y(-g[3] + g[5] + g[6] + g[9]);
        const int yc = y(-g[3] + g[6] + g[9]), yv = y(-g[3] + g[9]);
        auto extension = [&](int at) { dr.Stroke(xl - 50, at, xl - 250, at); };
        extension(ya);
        extension(yTop);
        vertical(xd, labelX, ya, yTop, g[8], true);
        extension(ys);
        vertical(xd, labelX, ys, ya, g[4], true);
        extension(yc);
        vertical(xd, labelX, yc, ys, g[5], true);
        // g[6] is labelled without arrowheads of its own; the line from yBottom to yc passes
        // through its span, and the arrowheads below belong to g[9].
        dr.Label(labelX, (yc + yv) / 2 + 35, value(g[6]));
        dr.Stroke(xd, yBottom, xd, yc);
        extension(yBottom);
        extension(yv);
        dr.Label(labelX, (yBottom + yv) / 2 + 35, value(g[9]));
        dr.Arrow(xd, yBottom, kDown);
        dr.Arrow(xd, yv, kUp);
    }

    // Since yBottom is the upper edge on the page, this line lies 200 units above the girder.
    const int below = yBottom - 200;
    dr.Stroke(xl, yFlange - 50, xl, yBottom - 250);
    dr.Stroke(xr, yFlange - 50, xr, yBottom - 250);
    dr.Stroke(xl - 100, below, xr + 100, below);
    dr.Label(xl - 100, yBottom - 220, value(g[1]));
    dr.Label(xr + 30, yBottom - 220, value(g[1]));
    // The g[1] dimensions are arrowed from outside; their inner ends are closed by the heads at
    // 3000 and xg further on.
    dr.Arrow(xl, below, kLeft);
    dr.Arrow(xr, below, kRight);

    // The bottom chain under the void, on the line `below`.
    auto extension = [&](int at) { dr.Stroke(at, yBottom - 50, at, yBottom - 250); };
    const double m = g[0] / 2.0, h = g[7] / 2.0;
    // With g[0] = 800, g[7] = 500 and g[6] = 50, k is 1 and the points are 3150, 3200, 3600, 3650
    // and 3800; the labels 150, 50, 400, 50 and 150 add up to g[0].
    const int xa = x(m - h), xb = x(m - h + g[6]), xc = x(m + h - g[6]), xe = x(m + h), xg = x(g[0]);
    extension(3000);
    extension(xa);
    dr.Label((3000 + xa) / 2 - 35, below - 20, value((g[0] - g[7]) / 2.0));
    dr.Arrow(3000, below, kRight);
    dr.Arrow(xa, below, kLeft);
    extension(xb);
    // Set 50 units higher than the neighbouring numbers because its span is narrow; with g[6]
    // zero, xa and xb coincide and there is nothing to label.
    if (g[6] != 0.0) dr.Label((xa + xb) / 2 - 35, below - 70, value(g[6]));
    extension(xc);
    if (g[6] != 0.0) dr.Label((xb + xc) / 2 - 35, below - 20, value(g[7] - 2.0 * g[6]));
    dr.Arrow(xb, below, kRight);
    dr.Arrow(xc, below, kLeft);
    extension(xe);
    if (g[6] != 0.0) dr.Label((xc + xe) / 2 - 35, below - 70, value(g[6]));
    extension(xg);
    dr.Label((xe + xg) / 2 - 35, below - 20, value((g[0] - g[7]) / 2.0));
    dr.Arrow(xe, below, kRight);
    dr.Arrow(xg, below, kLeft);
    file.Close();
}

}  // namespace

// The PcDeck test comes first because all three writers dereference it. The beam and girder share
// work.Drawing, so its earlier contents are lost. A girder refused for its width throws after the
// first two files have already been closed.
void WritePcSectionFigures(const CReportJob& job, FigureWork& work) {
    if (!job.PcDeck) return;
    WriteBeamFigure(job, work.Drawing);
    WriteInterGirderFigure(job);
    WriteGirderFigure(job, work.Drawing);
}

}  // namespace report
