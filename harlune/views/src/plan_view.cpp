#include "harlune/views/plan_view.hpp"

#include <algorithm>
#include <string>

#include "common/format.hpp"
#include "forms/types.hpp"

namespace harlune::views {

namespace {

// The pile lines of direction d that can be drawn. A direction without
// lines, or whose positions are not laid out for its count, has none: its
// position list is not read.
int Lines(const Plan_Layout& layout, int d) {
    const int n = layout.Pile_Cnt[d];
    if (n <= 0 || layout.Line_Pos[d].size() < static_cast<std::size_t>(n) + 2) return 0;
    return n;
}

std::string Metres(double value) { return common::FormatPattern(value, "0.000"); }

// A label keeps this far from a pile's mark (radius 60) and the mark's
// centre: the marks stand anywhere in the block, its edges included.
constexpr double kPileRadius = 60, kClearance = kPileRadius + 30;

// A spacing: empty where two lines share their position.
std::string Spacing(const std::vector<double>& pos, int k) {
    const double v = pos[k] - pos[k - 1];
    return v == 0 ? std::string() : Metres(v);
}

// The centre of the rightmost pile line's marks, in twips; the block's left
// edge when the direction has none.
double Rightmost_Pile(const Plan_Inputs& in, const Plan_State& p) {
    const int n = Lines(in.layout, 1);
    const auto& pos = in.layout.Line_Pos[1];
    double x = 0;
    for (int i = 1; i <= n; ++i) x = std::max(x, pos[static_cast<std::size_t>(i)]);
    return p.Plan_Left + p.Plan_Scale * x;
}

void PrintAt(forms::PictureBox& box, const std::string& text, double left, double top, forms::Color color,
             TextKind kind) {
    Print_Label(box, text, left, top, HAnchor::Left, VAnchor::Top, color, kind);
}

}  // namespace

void Plan_View::Draw_Pile_Plan(forms::PictureBox& box, const Plan_Inputs& in) {
    box.Cls();
    const double L = in.layout.Layout_Len, W = in.layout.Layout_Wid, S = in.layout.Edit_Slab_Wid;
    if (!(L > 0 && W > 0)) return;
    // The longer of the two extents is 3500 twips; block and slab are centred on the origin.
    const double s = W + S >= L ? 3500 / (W + S) : 3500 / L;
    auto& p = state_;
    p.Plan_Scale = s;
    p.Plan_Left = in.Plan_Org_X - s * (W + S) / 2;
    p.Plan_Top = in.Plan_Org_Y - s * L / 2;
    p.Plan_Block_Right = p.Plan_Left + s * W;
    p.Plan_Bottom = p.Plan_Top + s * L;
    p.Plan_Right = in.Plan_Org_X + s * (W + S) / 2;

    box.Box(p.Plan_Left, p.Plan_Top, p.Plan_Block_Right, p.Plan_Bottom, kFigureWhite);
    box.Box(p.Plan_Left, p.Plan_Top, p.Plan_Right, p.Plan_Bottom, kFigureWhite);
    Draw_Pile_Plan_Notes(box, in, S);
    if (in.PC_Pier) Draw_Plan_Beams(box, in);
}

void Plan_View::Draw_Pile_Plan_Notes(forms::PictureBox& box, const Plan_Inputs& in, double S) const {
    const auto& p = state_;
    const double xL = p.Plan_Left, xB = p.Plan_Block_Right, xR = p.Plan_Right, yT = p.Plan_Top, yB = p.Plan_Bottom;
    const double oy = in.Plan_Org_Y;
    const auto& arrow = in.arrow;
    const auto white = kFigureWhite, pink = kFigurePink;

    // Corner marks: where the sea, the land and the two sides of the pier lie.
    box.SetFontSize(12);
    box.SetForeColor(white);
    double f = box.FontSize();
    const bool land = in.Hoko_Flg[0] != 0, swapped = in.Hoko_Flg[1] != 0;
    PrintAt(box, land ? "陸←" : "海←", 50 + 20 * f, 50, white, TextKind::Full);
    Print_Label(box, land ? "→海" : "→陸", box.ScaleWidth() - 50, 50, HAnchor::Right, VAnchor::Top, white,
                TextKind::Full);
    PrintAt(box, swapped ? "右" : "左", 50, 100 + 20 * f, white, TextKind::Full);
    PrintAt(box, "↑", 50, 120 + 40 * f, white, TextKind::Full);
    PrintAt(box, "↓", 50, box.ScaleHeight() - 70 - 40 * f, white, TextKind::Full);
    PrintAt(box, swapped ? "左" : "右", 50, box.ScaleHeight() - 50 - 20 * f, white, TextKind::Full);

    box.SetFontSize(10);
    box.SetForeColor(pink);
    f = box.FontSize();
    const double W = in.layout.Layout_Wid, L = in.layout.Layout_Len;

    // The overall width above the block, and the direction line above it.
    box.Line(xL, yT - 650, xL, yT - 100, white);
    box.Line(xR, yT - 650, xR, yT - 100, white);
    box.Line(xL, yT - 720, xL, yT - 820, white);
    box.Line(xR, yT - 720, xR, yT - 820, white);
    box.Line(xL, yT - 550, xR, yT - 550, white);
    box.Line(xL, yT - 770, xR, yT - 770, white);
    Print_Label(box, "法線直角方向", (xL + xR) / 2, yT - 770, HAnchor::Centre, VAnchor::Standing, white,
                TextKind::Full);
    Print_Label(box, Metres(W + S), (xL + xR) / 2, yT - 550, HAnchor::Centre, VAnchor::Standing, pink,
                TextKind::Half);
    Draw_Arrowhead(box, xL, yT - 550, Heading::Left, white, arrow);
    Draw_Arrowhead(box, xR, yT - 550, Heading::Right, white, arrow);
    Draw_Arrowhead(box, xL, yT - 770, Heading::Left, white, arrow);
    Draw_Arrowhead(box, xR, yT - 770, Heading::Right, white, arrow);

    // The length direction, right of the slab.
    box.Line(xR + 250, yT, xR + 350, yT, white);
    box.Line(xR + 250, yB, xR + 350, yB, white);
    box.Line(xR + 300, yT, xR + 300, yB, white);
    Print_Vertical(box, "法線方向", xR + 290 - 20 * f, oy - 40 * f, 20 * f, white);
    Draw_Arrowhead(box, xR + 300, yT, Heading::Up, white, arrow);
    Draw_Arrowhead(box, xR + 300, yB, Heading::Down, white, arrow);

    // The length left of the block, outside the spacing chain; its value
    // stands above the top end, where the chain's values leave room (the
    // first of them reaches half a line above the block's edge).
    box.Line(xL - 1100, yT, xL - 100, yT, white);
    box.Line(xL - 1100, yB, xL - 100, yB, white);
    box.Line(xL - 950, yT, xL - 950, yB, white);
    Print_Label(box, Metres(L), xL - 950, yT - 10 * f - 30, HAnchor::Centre, VAnchor::Standing, pink, TextKind::Half);
    Draw_Arrowhead(box, xL - 950, yT, Heading::Up, white, arrow);
    Draw_Arrowhead(box, xL - 950, yB, Heading::Down, white, arrow);

    if (!(S > 0)) return;
    // Block and slab apart, and the slab's caption.
    box.Line(xB, yT - 450, xB, yT - 100, white);
    box.Line(xL, yT - 330, xR, yT - 330, white);
    Print_Label(box, Metres(W), (xL + xB) / 2, yT - 330, HAnchor::Centre, VAnchor::Standing, pink, TextKind::Half);
    Print_Label(box, Metres(S), (xB + xR) / 2, yT - 330, HAnchor::Centre, VAnchor::Standing, pink, TextKind::Half);
    Draw_Arrowhead(box, xL, yT - 330, Heading::Left, white, arrow);
    Draw_Arrowhead(box, xB, yT - 330, Heading::Right, white, arrow);
    Draw_Arrowhead(box, xB, yT - 330, Heading::Left, white, arrow);
    Draw_Arrowhead(box, xR, yT - 330, Heading::Right, white, arrow);
    // The slab's caption in its middle, clear of the piles at the block's
    // edge; a slab too narrow for that gets it beside it.
    const double w = 20 * f;
    const double clear = Rightmost_Pile(in, p) + kClearance;
    const double middle = (xB + xR) / 2 - w / 2;
    const double left = w < xR - xB && middle >= clear ? middle : std::max(xR + 20, clear);
    PrintAt(box, "連", left, oy - 1.5 * w - 20, white, TextKind::Full);
    PrintAt(box, "接", left, oy - 0.5 * w, white, TextKind::Full);
    PrintAt(box, "版", left, oy + 0.5 * w + 25, white, TextKind::Full);
}

void Plan_View::Draw_Plan_Beams(forms::PictureBox& box, const Plan_Inputs& in) const {
    const auto& l = in.layout;
    if (in.Beams_Across) {
        for (int i = 1; i <= Lines(l, 0); ++i) Draw_Plan_Beam(box, l.Layout_Wid, l.Line_Pos[0][i], true);
    } else {
        for (int i = 1; i <= Lines(l, 1); ++i) Draw_Plan_Beam(box, l.Line_Pos[1][i], l.Layout_Len, false);
    }
}

// Across: a spans the width from the block's left edge, b is the line's
// position; along: a is the line's position, b the length from the top.
void Plan_View::Draw_Plan_Beam(forms::PictureBox& box, double a, double b, bool across) const {
    const auto& p = state_;
    const double s = p.Plan_Scale;
    if (across) {
        const double y = p.Plan_Top + s * b;
        box.Box(p.Plan_Left, y - 120, p.Plan_Left + s * a, y + 120, kFigureYellow);
    } else {
        const double x = p.Plan_Left + s * a;
        box.Box(x - 120, p.Plan_Top, x + 120, p.Plan_Top + s * b, kFigureYellow);
    }
}

void Plan_View::Draw_Pile_Circle(forms::PictureBox& box, double x, double y) const {
    const double xc = state_.Plan_Left + state_.Plan_Scale * x, yc = state_.Plan_Top + state_.Plan_Scale * y;
    box.Circle(xc, yc, 60, pile_color_);
    box.Line(xc - 60, yc, xc + 60, yc, pile_color_);
    box.Line(xc, yc - 60, xc, yc + 60, pile_color_);
}

// Two lines at one place: the mark of the second carries a disc.
void Plan_View::Draw_Pile_Double(forms::PictureBox& box, double x, double y) const {
    const double xc = state_.Plan_Left + state_.Plan_Scale * x, yc = state_.Plan_Top + state_.Plan_Scale * y;
    box.Circle(xc, yc, 60, pile_color_);
    Draw_Filled_Circle(box, xc, yc, 30, pile_color_);
    box.Line(xc - 60, yc, xc + 60, yc, pile_color_);
    box.Line(xc, yc - 60, xc, yc + 60, pile_color_);
}

void Plan_View::Draw_All_Piles(forms::PictureBox& box, const Plan_Inputs& in) const {
    const auto& l = in.layout;
    const auto &P0 = l.Line_Pos[0], &P1 = l.Line_Pos[1];
    const int n0 = Lines(l, 0), n1 = Lines(l, 1);
    for (int i = 1; i <= n1; ++i)
        for (int j = 1; j <= n0; ++j) {
            Draw_Pile_Circle(box, P1[i], P0[j]);
            const bool shared = (i > 1 && P1[i - 1] == P1[i]) || (j > 1 && P0[j - 1] == P0[j]);
            if (shared) Draw_Pile_Double(box, P1[i], P0[j]);
        }
}

void Plan_View::Draw_Pile_Marks(forms::PictureBox& box, const Plan_Inputs& in) {
    if (Lines(in.layout, 0) == 0 || Lines(in.layout, 1) == 0) return;
    Redraw_Pile_Line(box, in);
}

void Plan_View::Redraw_Pile_Line(forms::PictureBox& box, const Plan_Inputs& in) {
    pile_color_ = kFigureWhite;
    Draw_All_Piles(box, in);
    Draw_Plan_Spacing(box, in, 0, 0);
    // The beams lie over the white pile marks.
    if (in.Beam_Frame_On) Draw_Plan_Beams(box, in);
}

void Plan_View::Mark_Pile_Line(forms::PictureBox& box, const Plan_Inputs& in, int grid, int row) {
    pile_color_ = kFigureWhite;
    Draw_All_Piles(box, in);
    pile_color_ = kFigureCyan;
    const auto& l = in.layout;
    const auto &P0 = l.Line_Pos[0], &P1 = l.Line_Pos[1];
    const int n0 = Lines(l, 0), n1 = Lines(l, 1);
    // Only the line's own coincidence with the line before it gives a cyan disc.
    if (grid == 0) {
        if (row < 1 || row > n0) return;
        const bool shared = row > 1 && P0[row - 1] == P0[row];
        for (int i = 1; i <= n1; ++i) {
            Draw_Pile_Circle(box, P1[i], P0[row]);
            if (shared) Draw_Pile_Double(box, P1[i], P0[row]);
        }
    } else {
        if (row < 1 || row > n1) return;
        const bool shared = row > 1 && P1[row - 1] == P1[row];
        for (int j = 1; j <= n0; ++j) {
            Draw_Pile_Circle(box, P1[row], P0[j]);
            if (shared) Draw_Pile_Double(box, P1[row], P0[j]);
        }
    }
}

void Plan_View::Draw_Plan_Spacing(forms::PictureBox& box, const Plan_Inputs& in, int row0, int row1) {
    box.SetFontSize(10);
    box.SetForeColor(kFigurePink);
    if (Lines(in.layout, 1) > 0) Draw_Width_Chain(box, in, row1);
    if (Lines(in.layout, 0) > 0) Draw_Length_Chain(box, in, row0);
}

// Below the block: span k of direction 1 is the spacing in row k of its grid.
// A value that would run into the one printed before it goes under the line.
void Plan_View::Draw_Width_Chain(forms::PictureBox& box, const Plan_Inputs& in, int row1) const {
    const auto& p = state_;
    const double s = p.Plan_Scale, xL = p.Plan_Left, xB = p.Plan_Block_Right, yB = p.Plan_Bottom;
    const auto& P1 = in.layout.Line_Pos[1];
    const int n1 = Lines(in.layout, 1);
    const double f = box.FontSize();
    const double line = yB + 700;

    box.Line(xL, line, xB, line, kFigureWhite);
    box.Line(xL, yB + 100, xL, yB + 800, kFigureWhite);
    box.Line(xB, yB + 100, xB, yB + 800, kFigureWhite);
    Draw_Arrowhead(box, xL, line, Heading::Left, kFigureWhite, in.arrow);
    Draw_Arrowhead(box, xB, line, Heading::Right, kFigureWhite, in.arrow);

    double lastEnd = 0;  // 20 twips beyond the nominal right end of the value before
    auto value = [&](int k, double nudge, forms::Color color) {
        const std::string text = Spacing(P1, k);
        const double half = 5 * static_cast<double>(forms::Utf8Length(text)) * f;
        const double middle = xL + s * (P1[k - 1] + P1[k]) / 2;
        const double left = middle - half + nudge;
        PrintAt(box, text, left, left <= lastEnd ? yB + 730 : line - 20 * f, color, TextKind::Half);
        return middle + half + 30;
    };
    for (int k = 1; k <= n1; ++k) {
        const double x = xL + s * P1[k];
        box.Line(x, yB + 100, x, yB + 800, kFigureWhite);
        if (P1[k - 1] != P1[k]) Draw_Arrowhead(box, x, line, Heading::Right, kFigureWhite, in.arrow);
        if (P1[k] != P1[k + 1]) Draw_Arrowhead(box, x, line, Heading::Left, kFigureWhite, in.arrow);
        lastEnd = value(k, 10, k == row1 ? kFigureCyan : kFigurePink);
    }
    box.SetForeColor(kFigurePink);
    // The last span ends at the far edge and is never singled out.
    value(n1 + 1, 0, kFigurePink);
}

// Left of the block, inside the overall length dimension. The values stand
// between the chain's line and the block, clear of a pile on the block's
// edge: a spacing of 100 m and more, too long for that, ends there all the
// same and runs over the line.
void Plan_View::Draw_Length_Chain(forms::PictureBox& box, const Plan_Inputs& in, int row0) const {
    const auto& p = state_;
    const double s = p.Plan_Scale, xL = p.Plan_Left, yT = p.Plan_Top, yB = p.Plan_Bottom;
    const auto& P0 = in.layout.Line_Pos[0];
    const int n0 = Lines(in.layout, 0);
    const double f = box.FontSize();
    const double line = xL - 750;

    box.Line(line, yT, line, yB, kFigureWhite);
    Draw_Arrowhead(box, line, yT, Heading::Up, kFigureWhite, in.arrow);
    Draw_Arrowhead(box, line, yB, Heading::Down, kFigureWhite, in.arrow);
    auto value = [&](int k, forms::Color color) {
        const std::string text = Spacing(P0, k);
        const double right = xL - kPileRadius - 50;
        const double left = std::min(line + 40, right - Text_Width(text, f, TextKind::Half));
        PrintAt(box, text, left, yT + s * (P0[k - 1] + P0[k]) / 2 - 10 * f, color, TextKind::Half);
    };
    for (int k = 1; k <= n0; ++k) {
        const double y = yT + s * P0[k];
        box.Line(line - 100, y, xL - 100, y, kFigureWhite);
        if (P0[k - 1] != P0[k]) Draw_Arrowhead(box, line, y, Heading::Down, kFigureWhite, in.arrow);
        if (P0[k] != P0[k + 1]) Draw_Arrowhead(box, line, y, Heading::Up, kFigureWhite, in.arrow);
        value(k, k == row0 ? kFigureCyan : kFigurePink);
    }
    value(n0 + 1, kFigurePink);
}

}  // namespace harlune::views
