// The receiving beam's two fixed sketches: in elevation with the letters a
// to f of its length fields, and in section with f, g, h and the pile
// diameter.
#include "centred_sketch.hpp"
#include "harlune/views/superstructure_figures.hpp"

namespace harlune::views {

namespace {

// Callers give offsets from the centre (cx, cy), with y growing downward. Text prints in the box's
// current font and text colour, so both must be set before any labelled dimension is drawn.
struct Beam_Sketch : Centred_Sketch {
    using Centred_Sketch::Centred_Sketch;

    // Needs at least two points, because the first two are read unchecked. Each LineTo starts
    // where the last line ended, so a closed outline must repeat its first point.
    void Polyline(std::initializer_list<std::pair<double, double>> points) const {
        auto it = points.begin();
        const auto first = *it++;
        const auto second = *it++;
        box.Line(cx + first.first, cy + first.second, cx + second.first, cy + second.second, kFigureWhite);
        for (; it != points.end(); ++it) box.LineTo(cx + it->first, cy + it->second, kFigureWhite);
    }
    // A head on a vertical line, its strokes running `back` (+1 down, -1
    // up) from the tip, the +30 stroke first.
    void Vertical_Head(double x, double y, double back) const {
        // With the default arrow, a tip at y 550 and `back` -1 gives strokes ending at 470, so the
        // head points down.
        Line(x, y, x + arrow.width, y + back * arrow.length, kFigureCyan);
        Line(x, y, x - arrow.width, y + back * arrow.length, kFigureCyan);
    }
    void Text(std::string_view text, double x, double y) const {
        box.SetCurrentX(cx + x);
        box.SetCurrentY(cy + y);
        box.Print(std::string(text));
    }
    // Two extension lines, the line, a head at each end (the +30 stroke first)
    // and the text at its top-left corner.
    void Horizontal(double a, double b, double y, double ea, double eb, double bottom, std::string_view text, double tx,
                    double ty) const {
        // The extension lines start at separate heights because the outline may step between a and
        // b. Pass a as the left end: the heads' strokes run right from a and left from b.
        Line(a, ea, a, bottom, kFigureCyan);
        Line(b, eb, b, bottom, kFigureCyan);
        Line(a, y, b, y, kFigureCyan);
        Line(a, y, a + arrow.length, y + arrow.width, kFigureCyan);
        Line(a, y, a + arrow.length, y - arrow.width, kFigureCyan);
        Line(b, y, b - arrow.length, y + arrow.width, kFigureCyan);
        Line(b, y, b - arrow.length, y - arrow.width, kFigureCyan);
        Text(text, tx, ty);
    }
    void Vertical(double a, double b, double x, double ea, double eb, double end, std::string_view text, double tx,
                  double ty) const {
        // Here a must be the upper end, since its strokes run down and those of b run up.
        Line(ea, a, end, a, kFigureCyan);
        Line(eb, b, end, b, kFigureCyan);
        Line(x, a, x, b, kFigureCyan);
        Vertical_Head(x, a, +1);
        Vertical_Head(x, b, -1);
        Text(text, tx, ty);
    }
};

}  // namespace

void Draw_Beam_Length_Figure(forms::PictureBox& box, Arrow_Size arrow) {
    const Beam_Sketch k(box, arrow);
    k.Polyline({{-2250, 700}, {-1710, 700}, {-1395, 550}, {-630, 550}, {-315, 700}, {315, 700}, {630, 550},
                {1395, 550}, {1710, 700}, {2250, 700}, {2250, 0}, {-2250, 0}, {-2250, 700}});
    k.Line(-2250, -100, -2250, -600, kFigureWhite);
    k.Line(2250, -100, 2250, -600, kFigureWhite);
    k.Line(-2250, -500, 2250, -500, kFigureWhite);
    k.Head(-2250, -500, Heading::Left, kFigureWhite);
    k.Head(2250, -500, Heading::Right, kFigureWhite);
    Print_Title(box, "受梁－桁長");
    box.SetFontSize(11);
    // Set after Print_Title, which leaves its own white and size 14 behind.
    box.SetForeColor(kFigureWhite);
    const double s = box.FontSize();
    // Three full-width characters of 20 * s each: at size 11 they are 660 wide, so the text starts
    // at -330 and its bottom stands 50 above the line at -500.
    k.Text("受梁長", -3 * 20 * s / 2, -550 - 20 * s);

    box.SetForeColor(kFigureCyan);
    const double xa = (630 + 1395) / 2.0;
    // Carries the lower underside level (700) across the raised part, as the second edge that "a"
    // measures to.
    k.Line(730, 700, 1295, 700, kFigureCyan);
    k.Line(xa, 550, xa, 250, kFigureCyan);
    k.Line(xa, 700, xa, 1000, kFigureCyan);
    // The span is only 150, less than two default heads of 80, so the heads sit outside it and
    // point inward.
    k.Vertical_Head(xa, 550, -1);
    k.Vertical_Head(xa, 700, +1);
    k.Text("a", xa + 50, 1000 - 20 * s);

    const double y = 1000, bottom = 1100, ty = 1020;
    // Extension lines start 100 below the underside at their own end: 800 under 700, 650 under
    // 550. Subtracting 5 * s centres one half-width letter.
    k.Horizontal(-2250, -1710, y, 800, 800, bottom, "b", -1980 - 5 * s, ty);
    k.Horizontal(1395, 1710, y, 650, 800, bottom, "c", (1395 + 1710) / 2.0 - 5 * s, ty);
    k.Horizontal(-1395, -630, y, 650, 650, bottom, "d", -(630 + 1395) / 2.0 - 5 * s, ty);
    k.Horizontal(-315, 315, y, 800, 800, bottom, "e", -5 * s, ty);

    k.Line(-1980, 700, -1980, 0, kFigureCyan);
    k.Vertical_Head(-1980, 0, +1);
    k.Vertical_Head(-1980, 700, -1);
    k.Text("f", -1930, 350 - 10 * s);
}

void Draw_Beam_Section_Figure(forms::PictureBox& box, Arrow_Size arrow) {
    const Beam_Sketch k(box, arrow);
    k.Polyline({{-1000, 1400}, {1000, 1400}, {1000, -200}, {500, -200}, {500, -800}, {-500, -800}, {-500, -200},
                {-1000, -200}, {-1000, 1400}});
    Print_Title(box, "受梁－断面");
    box.SetFontSize(11);
    box.SetForeColor(kFigureCyan);
    const double s = box.FontSize();
    // Puts the labels' bottom 20 above the dimension line at 100.
    const double ty = 80 - 20 * s;
    k.Horizontal(-1000, -500, 100, -100, -100, 200, "h", -750 - 5 * s, ty);
    k.Horizontal(500, 1000, 100, -100, -100, 200, "h", 750 - 5 * s, ty);
    k.Horizontal(-500, 500, 100, -100, -100, 200, "杭径", -2 * 10 * s, ty);
    k.Vertical(-200, 1400, 1300, 1100, 1100, 1400, "f", 1320, 600 - 10 * s);
    // The upper extension line starts at 600 because the stem's edge is at 500, while the
    // shoulder's is at 1000.
    k.Vertical(-800, -200, 1300, 600, 1100, 1400, "g", 1320, -500 - 10 * s);
}

}  // namespace harlune::views
