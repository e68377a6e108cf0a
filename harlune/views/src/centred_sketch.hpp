#pragma once
// The key figures' fixed sketches: every point an offset from the box's
// centre, taken once when the figure starts.

#include "harlune/views/primitives.hpp"

namespace harlune::views {

struct Centred_Sketch {
    forms::PictureBox& box;
    double cx, cy;
    Arrow_Size arrow;

    explicit Centred_Sketch(forms::PictureBox& b, Arrow_Size a = {})
        : box(b), cx(b.ScaleWidth() / 2), cy(b.ScaleHeight() / 2), arrow(a) {}

    void Line(double x1, double y1, double x2, double y2, forms::Color c = kFigureWhite) const {
        box.Line(cx + x1, cy + y1, cx + x2, cy + y2, c);
    }
    void Head(double x, double y, Heading h, forms::Color c = kFigureWhite) const {
        Draw_Arrowhead(box, cx + x, cy + y, h, c, arrow);
    }
    void Box(double x1, double y1, double x2, double y2, forms::Color c) const {
        box.Box(cx + x1, cy + y1, cx + x2, cy + y2, c);
    }
    void Filled(double x1, double y1, double x2, double y2, forms::Color c) const {
        box.FilledBox(cx + x1, cy + y1, cx + x2, cy + y2, c);
    }
};

}  // namespace harlune::views
