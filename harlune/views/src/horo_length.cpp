/*
 * Draws the key figure for girder lengths: a fixed white outline, then the boxes and dimensions of
 * the chosen row, and last, in cyan, the dimension the clicked grid column stands for. Shapes have
 * fixed twip offsets from the sketch's centre, so the inputs change the labels, the number of
 * boxes and the highlight but not the scale. Draw_Horo_Length_Figure runs these steps in order and
 * stops early when the pier type or the row gives nothing more to show.
 */
#include <vector>

#include "centred_sketch.hpp"
#include "common/format.hpp"
#include "harlune/views/superstructure_figures.hpp"

namespace harlune::views {

namespace {

struct Sketch : Centred_Sketch {
    using Centred_Sketch::Centred_Sketch;
    // Centred on x, its bottom 20 twips above the line y.
    void Standing(const std::string& text, double x, double y) const {
        Print_Label(box, text, cx + x, cy + y - 20, HAnchor::Centre, VAnchor::Standing, kFigureWhite, TextKind::Half);
    }
    // Centred on x, its top at y.
    void Hanging(const std::string& text, double x, double y) const {
        Print_Label(box, text, cx + x, cy + y, HAnchor::Centre, VAnchor::Top, kFigureWhite, TextKind::Half);
    }
};

struct Span {
    double left, right;
};

// Box lengths and gaps alternate from -2800 to +2800.
std::vector<Span> Boxes(double SL) {
    if (SL < 10) return {{-2800, -1400}, {-600, 600}, {1400, 2800}};
    return {{-2800, -1800}, {-1200, -300}, {300, 1200}, {1800, 2800}};
}

// The edges repeat those in Boxes, and the limit of 10 must match too, or the cyan dimensions miss
// the boxes. Column 4 takes the end boxes, 5 the inner ones and 6 the gaps: with SL 9.5 the gaps
// are -1400 to -600 and 600 to 1400, while SL 10 already gives four boxes and three gaps. Columns
// outside 4 to 9 single out nothing.
std::vector<Span> Singled_Out(int column, double SL) {
    const bool three = SL < 10;
    switch (column) {
        case 4: return three ? std::vector<Span>{{-2800, -1400}, {1400, 2800}} : std::vector<Span>{{-2800, -1800}, {1800, 2800}};
        case 5: return three ? std::vector<Span>{{-600, 600}} : std::vector<Span>{{-1200, -300}, {300, 1200}};
        case 6:
            return three ? std::vector<Span>{{-1400, -600}, {600, 1400}}
                         : std::vector<Span>{{-1800, -1200}, {-300, 300}, {1200, 1800}};
        case 7: return {{-4000, -2800}, {2800, 4000}};
        case 8: return {{-4000, -2500}, {2500, 4000}};
        case 9: return {{-2500, -2000}, {2000, 2500}};
        default: return {};
    }
}

std::string Half(double metres) { return common::FormatPattern(metres / 2, "0.00"); }

void Draw_Outline(const Sketch& k) {
    const double points[][2] = {{-2500, 420}, {-2000, 180}, {2000, 180}, {2500, 420}, {4000, 420}, {4000, -300},
                                {3000, -300}, {3000, -420}, {-3000, -420}, {-3000, -300}, {-4000, -300}, {-4000, 420}};
    // This first line sets the point LineTo goes on from; the last point, (-4000, 420), is where
    // it began and closes the outline.
    k.box.Line(k.cx - 4000, k.cy + 420, k.cx + points[0][0], k.cy + points[0][1], kFigureWhite);
    for (std::size_t i = 1; i < std::size(points); ++i) k.box.LineTo(k.cx + points[i][0], k.cy + points[i][1], kFigureWhite);
}

// SL over the girder, GL and the beams' half diameters beside it, KS and
// the beams' half values h below.
void Draw_Lengths(const Sketch& k, const Horo_Length_Inputs& in) {
    k.Line(-4500, 0, -4500, -1000);
    k.Line(4500, 0, 4500, -1000);
    k.Line(-4500, -900, 4500, -900);
    k.Head(-4500, -900, Heading::Left);
    k.Head(4500, -900, Heading::Right);
    k.Standing("SL", 0, -900);

    k.Line(-4000, -520, -4000, -820);
    k.Line(4000, -520, 4000, -820);
    k.Line(-4500, -720, 4500, -720);
    k.Head(-4000, -720, Heading::Left);
    k.Head(4000, -720, Heading::Right);
    k.Standing("GL", 0, -720);
    // The line at -720 carries three dimensions, so ±4000 get heads both ways: GL lies between
    // them, and half of each D fills the 500 twips out to ±4500.
    k.Head(-4500, -720, Heading::Left);
    k.Head(4500, -720, Heading::Right);
    k.Head(-4000, -720, Heading::Right);
    k.Head(4000, -720, Heading::Left);
    k.Standing(Half(in.D[0]), -4250, -720);
    k.Standing(Half(in.D[1]), 4250, -720);

    // Half of h belongs to the 200 twips between 3800 and 4000. Its heads therefore point inward
    // from outside, and its value hangs 100 twips lower than KS.
    for (const double x : {-4000, 4000, -3800, 3800}) k.Line(x, 520, x, 1020);
    k.Line(-4300, 920, -4000, 920);
    k.Line(4300, 920, 4000, 920);
    k.Line(-3800, 920, 3800, 920);
    k.Head(-3800, 920, Heading::Left);
    k.Head(3800, 920, Heading::Right);
    k.Head(-4000, 920, Heading::Right);
    k.Head(4000, 920, Heading::Left);
    k.Hanging("KS", 0, 940);
    k.Hanging(Half(in.h[0]), -3900, 1040);
    k.Hanging(Half(in.h[1]), 3900, 1040);
}

}  // namespace

void Draw_Horo_Length_Figure(forms::PictureBox& box, const Horo_Length_Inputs& in, Arrow_Size arrow) {
    // Returns before any drawing, so the picture keeps what it showed.
    if (in.RC_Pier) return;
    const Sketch k(box, arrow);
    Draw_Outline(k);
    // SL, D and h are filled in only for a valid row; the outline needs none of them.
    if (!in.row_valid) return;
    for (const auto& b : Boxes(in.SL)) k.Box(b.left, -300, b.right, 80, kFigureWhite);

    box.SetForeColor(kFigureWhite);
    box.SetFontSize(10);
    Draw_Lengths(k, in);

    box.SetForeColor(kFigureCyan);
    const bool hanging = in.column == 8 || in.column == 9;
    for (const auto& span : Singled_Out(in.column, in.SL)) {
        Dimension dim;
        dim.a1 = k.cx + span.left, dim.a2 = k.cx + span.right;
        // The cyan line at 720 runs between the outline's bottom at 420 and the KS line at 920.
        dim.d = k.cy + 720, dim.e1 = k.cy + 520, dim.e2 = k.cy + 820;
        dim.color = kFigureCyan;
        dim.label = Dimension_Label{in.heading, TextKind::Half, hanging ? Label_Place::Hanging : Label_Place::Standing, 20};
        Draw_Dimension(box, dim, arrow);
    }
}

}  // namespace harlune::views
