#include "harlune/views/superstructure_figures.hpp"

namespace harlune::views {

namespace {

// The land side as drawn; the sea side mirrored about the curb's centre
// line X (every x becomes 2X - x).
struct Curb_Frame {
    double X, m;  // m +1 land side, -1 sea side
    double At(double dx) const { return X + m * dx; }
};

}  // namespace

void Draw_Curb_Figure(forms::PictureBox& box, const Curb_Inputs& in, Arrow_Size arrow) {
    box.Cls();
    box.SetForeColor(kFigureWhite);
    box.SetFontSize(14);
    Set_Hatch(box, kFigureWhite);

    const bool land = in.side != 0;
    const char* caption = land ? (in.beams_across ? "岸側地覆" : "右側地覆") : (in.beams_across ? "海側地覆" : "左側地覆");
    const bool band = in.thickness > 0;
    // Without a band the curb has pattern A's height whatever the option.
    const bool raised = band && in.pattern_B;

    const double cx = box.ScaleWidth() / 2, cy = box.ScaleHeight() / 2;
    const Curb_Frame f{land ? cx + 1000 : cx - 1000, land ? 1.0 : -1.0};
    const double height = raised ? 3000 : 2700;
    const double B = cy + 1500, T = B - height;
    const double E = f.At(-2800);

    box.Line(f.At(700), B, f.At(-700), B, kFigureWhite);
    box.LineTo(f.At(-700), B - 400, kFigureWhite);
    box.LineTo(f.At(-850), B - 550, kFigureWhite);
    box.LineTo(f.At(-850), T, kFigureWhite);
    box.LineTo(f.At(700), T, kFigureWhite);
    box.LineTo(f.At(700), B, kFigureWhite);
    double S = box.FontSize();
    Print_Vertical(box, caption, f.X - 10 * S, cy - 60 * S, 30 * S, kFigureWhite);
    box.Line(f.At(-700), B, E, B, kFigureWhite);
    // The band's end over the girder's open end is opened again in black.
    const auto draw_band = [&](bool patternB, forms::Color color) {
        if (patternB) {
            box.Box(f.At(-850), T, E, T + 300, color);
            Erase_Line(box, E, T, E, T + 300);
        } else {
            box.Box(f.At(700), T, E, T - 300, color);
            Erase_Line(box, E, T, E, T - 300);
        }
    };
    if (band)
        draw_band(in.pattern_B, kFigureWhite);
    else
        box.Line(f.At(-700), T, E, T, kFigureWhite);
    Print_Vertical(box, "ホロ｜桁", f.At(-1825) - 10 * S, cy + 150 - 60 * S, 25 * S, kFigureWhite);

    box.SetFontSize(10);
    box.SetForeColor(kFigureCyan);
    Set_Hatch(box, kFigureCyan);
    S = box.FontSize();
    if (in.focus == 0 || in.focus == 1) {
        Dimension width;
        width.a1 = f.X - 700, width.a2 = f.X + 700;
        width.d = B + 300, width.e1 = B + 100, width.e2 = B + 400;
        width.color = kFigureCyan;
        width.label = Dimension_Label{"幅", TextKind::Full, Label_Place::Hanging, 20};
        Draw_Dimension(box, width, arrow);
    } else if (in.focus == 2) {
        // Drawn whether or not there is a band; toward smaller x on both sides.
        draw_band(in.pattern_B, kFigureCyan);
        const double P = in.pattern_B ? T : T - 300;
        Dimension thickness;
        thickness.axis = Axis::Vertical;
        thickness.a1 = P, thickness.a2 = P + 300;
        thickness.d = E - 200, thickness.e1 = E - 100, thickness.e2 = E - 300;
        thickness.form = Arrow_Form::Outside;
        thickness.stub = 300;
        thickness.color = kFigureCyan;
        Draw_Dimension(box, thickness, arrow);
        Print_Label(box, "舗装厚", E, P + 620, HAnchor::Centre, VAnchor::Top, kFigureCyan, TextKind::Full);
    }
}

}  // namespace harlune::views
