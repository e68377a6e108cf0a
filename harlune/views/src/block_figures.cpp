// The block with its load diagram, and the connecting slab.
#include <algorithm>
#include <cmath>

#include "centred_sketch.hpp"
#include "common/format.hpp"
#include "harlune/views/superstructure_figures.hpp"

namespace harlune::views {

namespace {

struct Centre : Centred_Sketch {
    using Centred_Sketch::Centred_Sketch;
    // A vertical thickness dimension in the outside form left of the figure:
    // extension lines from `from` to `to`, stubs of 300 on the line at x.
    void Thickness(double top, double bottom, double x, double from, double to) const {
        Dimension dim;
        dim.axis = Axis::Vertical;
        dim.a1 = cy + top, dim.a2 = cy + bottom;
        dim.d = cx + x, dim.e1 = cx + from, dim.e2 = cx + to;
        dim.form = Arrow_Form::Outside;
        dim.stub = 300;
        dim.color = kFigureCyan;
        Draw_Dimension(box, dim, arrow);
    }
    void Label(std::string_view text, double x, double y, HAnchor h) const {
        Print_Label(box, text, cx + x, cy + y, h, VAnchor::Standing, kFigureCyan, TextKind::Full);
    }
    // The slope symbol: a level line with one stroke rising from its left end.
    void Slope(double y) const {
        Line(-400, y, 400, y, kFigureCyan);
        Line(-400, y, -400 + 2 * arrow.length, y - 2 * arrow.width, kFigureCyan);
        Label("勾配", 0, y - 50, HAnchor::Centre);
    }
};

// A value at the start of a cell's text, 0 when there is none.
double Cell(const std::string& text) { return common::Val(text); }

}  // namespace

void Draw_Block_Figure(forms::PictureBox& box, int field, Arrow_Size arrow) {
    box.Cls();
    const Centre c(box, arrow);
    Print_Title(box, "ブロック");
    box.SetFontSize(10);
    box.SetForeColor(kFigureWhite);
    box.SetFillStyle(forms::vbFSTransparent);
    c.Box(-2000, -300, 2000, 300, kFigureWhite);
    if (field == 24) {
        c.Filled(-2000, -100, 2000, -300, kFigureCyan);
        c.Thickness(-300, -100, -2200, -2100, -2300);
        c.Label("上部工舗装厚", -2150, -600, HAnchor::Left);
    } else if (field == 0) {
        box.SetForeColor(kFigureCyan);
        c.Slope(-450);
    }
}

void Draw_Block_Loads_Figure(forms::PictureBox& box, const Block_Load_Inputs& in) {
    const Centre c(box);
    const double top = -300;
    if (in.block_length > 0 && in.block_width > 0) {
        // Rows are read down to the first empty position. A range whose
        // value is not entered yet ends the diagram at its position: its
        // blank is no 0.
        std::vector<double> p{0}, w{0};
        const double B = in.Study_Dir == 1 ? in.block_width : in.block_length;
        double end = B;
        for (const auto& row : in.rows) {
            if (row[0].empty()) break;
            if (row[1].empty()) {
                end = Cell(row[0]);
                break;
            }
            p.push_back(Cell(row[0]));
            w.push_back(Cell(row[1]));
        }
        const std::size_t n = p.size() - 1;
        p.push_back(end);
        w.push_back(w.back());
        const double sh = 4000 / B;
        const double u = in.kind == 0 ? 10 : 120;
        const double m = *std::max_element(w.begin(), w.end());
        // The largest value never stands higher than 2000 twips.
        const double k = m * u < 2000 ? u : 2000 / m;
        std::vector<double> x, y;
        for (std::size_t i = 0; i < p.size(); ++i) {
            x.push_back(-2000 + sh * p[i]);
            y.push_back(top - k * w[i]);
        }
        for (std::size_t j = 1; j < x.size(); ++j) {
            c.Line(x[j - 1], y[j - 1], x[j], y[j], kFigureYellow);
            const double d = x[j] - x[j - 1];
            if (d == 0 || !std::isfinite(d)) continue;
            // One line a twip under the diagram, only where the block is
            // drawn: a position far beyond the block costs nothing.
            const double last = std::nearbyint(d);
            const double from = std::max(0.0, std::ceil(-2000 - x[j - 1]));
            const double to = std::min(last, std::floor(2000 - x[j - 1]));
            for (double t = from; t <= to; ++t)
                c.Line(x[j - 1] + t, top, x[j - 1] + t, y[j - 1] + t * (y[j] - y[j - 1]) / d, kFigureYellow);
        }
        const double closing = end == B ? 2000 : x.back();
        if (n > 0) c.Line(closing, y.back(), closing, top, kFigureYellow);
    }
    c.Line(-2000, top, 2000, top, kFigureWhite);
}

void Draw_Slab_Figure(forms::PictureBox& box, int field, double slope, Arrow_Size arrow) {
    // Each focus change redraws with another highlight: the last one goes.
    box.Cls();
    const Centre c(box, arrow);
    Print_Title(box, "連接版");
    box.SetFontSize(10);
    box.SetForeColor(kFigureWhite);
    box.SetFillStyle(forms::vbFSTransparent);
    if (slope > 0) c.Filled(-1800, -200, 1800, -400, kFigureWhite);
    c.Box(-1800, -200, 1800, 400, kFigureWhite);
    // Load arrows with strokes of their own, 45 across and 120 back.
    const auto loads = [&](double from, double to) {
        for (int i = 0; i <= 18; ++i) {
            const double x = -1800 + 200 * i;
            c.Line(x, from, x, to, kFigureCyan);
            c.Line(x, to, x + 45, to - 120, kFigureCyan);
            c.Line(x, to, x - 45, to - 120, kFigureCyan);
        }
    };
    switch (field) {
        case 1:
            c.Thickness(-200, 400, -2100, -1900, -2200);
            c.Label("連接版厚", -2050, 700, HAnchor::Left);
            break;
        case 2:
            loads(-100, 300);
            c.Label("連接版自重", 0, -400, HAnchor::Centre);
            break;
        case 3:
            c.Filled(-1800, -200, 1800, -400, kFigureCyan);
            c.Thickness(-400, -200, -2100, -1900, -2200);
            c.Label("連接版舗装厚", -2050, -700, HAnchor::Left);
            break;
        case 4:
            c.Box(-1800, -200, 1800, -400, kFigureCyan);
            loads(-400, -200);
            c.Label("連接版舗装自重", 0, -500, HAnchor::Centre);
            break;
        case 5:
            box.SetForeColor(kFigureCyan);
            c.Filled(-1800, -200, 1800, -400, kFigureCyan);
            c.Slope(-500);
            break;
        default: break;
    }
}

}  // namespace harlune::views
