/*
 * Text, arrowhead, dimension and circle primitives that draw straight onto a forms::PictureBox.
 * Labels, titles and vertical text end in PrintAt, while a single dimension becomes a one-span
 * chain, so both forms share one routine. That routine works in along-axis and cross-axis
 * coordinates, which ChainFrame turns into x and y just before drawing. The box carries state
 * between calls: fore colour, font size and fill settings stay as a primitive leaves them, so the
 * order of calls matters to the caller.
 */
#include "harlune/views/primitives.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "forms/types.hpp"

namespace harlune::views {

// Estimates the width from the character count alone, without measuring glyphs. One kind applies
// to the whole string: five characters at size 9 give 5 * 9 * 10 = 450, or 900 when Full.
double Text_Width(std::string_view text, double fontSize, TextKind kind) {
    const double perPoint = kind == TextKind::Full ? 20 : 10;
    return static_cast<double>(forms::Utf8Length(text)) * fontSize * perPoint;
}

namespace {

void PrintAt(forms::PictureBox& box, std::string_view text, double left, double top) {
    box.SetCurrentX(left);
    box.SetCurrentY(top);
    box.Print(std::string(text));
}

}  // namespace

// Leaves the font size to the caller, and overwrites the box's fore colour without restoring it.
void Print_Label(forms::PictureBox& box, std::string_view text, double x, double y, HAnchor h, VAnchor v,
                 forms::Color color, TextKind kind) {
    box.SetForeColor(color);
    // The box may grant another size than the one asked for: place by what it reports.
    const double size = box.FontSize();
    const double width = Text_Width(text, size, kind);
    // With x = 1000 and width 450, left becomes 1000, 775 or 550 for left, centred or right
    // anchoring.
    const double left = h == HAnchor::Left ? x : h == HAnchor::Centre ? x - width / 2 : x - width;
    // Text height is taken as 20 units per point, so at size 9 centring lifts the text by 90 and
    // standing it on y lifts it by 180.
    const double top = v == VAnchor::Top ? y : v == VAnchor::Centre ? y - size * 10 : y - size * 20;
    PrintAt(box, text, left, top);
}

// The font size of 14 stays on the box, so set another before printing smaller labels.
void Print_Title(forms::PictureBox& box, std::string_view text) {
    box.SetForeColor(kFigureWhite);
    box.SetFontSize(14);
    PrintAt(box, text, 50, 50);
}

void Print_Vertical(forms::PictureBox& box, std::string_view text, double x, double y, double pitch,
                    forms::Color color) {
    box.SetForeColor(color);
    // Counts characters, not bytes, so a multi-byte character is printed whole and takes one pitch
    // step.
    const std::size_t count = forms::Utf8Length(text);
    for (std::size_t i = 0; i < count; ++i)
        PrintAt(box, forms::Utf8Substr(text, i, 1), x, y + static_cast<double>(i) * pitch);
}

// The tip is at (x, y) and (ux, uy) points the way the arrow faces; the direction may have any
// length.
void Draw_Arrowhead(forms::PictureBox& box, double x, double y, double ux, double uy, forms::Color color,
                    Arrow_Size size) {
    const double length = std::hypot(ux, uy);
    // The negated test also catches NaN. Without this return, a zero direction would divide by
    // zero below.
    if (!(length > 0) || !std::isfinite(length)) return;
    ux /= length, uy /= length;
    const double nx = uy, ny = -ux;
    // Steps back from the tip along the direction, then sideways by width on either side. A tip at
    // (0, 0) facing (1, 0) with length 90 and width 30 gives strokes to (-90, 30) and (-90, -30),
    // so width is half the spread.
    const double bx = x - size.length * ux, by = y - size.length * uy;
    box.Line(x, y, bx - size.width * nx, by - size.width * ny, color);
    box.Line(x, y, bx + size.width * nx, by + size.width * ny, color);
}

// Screen y grows downwards, hence Up is (0, -1).
void Draw_Arrowhead(forms::PictureBox& box, double x, double y, Heading heading, forms::Color color,
                    Arrow_Size size) {
    switch (heading) {
        case Heading::Left: return Draw_Arrowhead(box, x, y, -1, 0, color, size);
        case Heading::Right: return Draw_Arrowhead(box, x, y, 1, 0, color, size);
        case Heading::Up: return Draw_Arrowhead(box, x, y, 0, -1, color, size);
        case Heading::Down: return Draw_Arrowhead(box, x, y, 0, 1, color, size);
    }
}

namespace {

// A point given along the chain's axis (a) and across it (c).
struct ChainFrame {
    Axis axis;
    std::pair<double, double> At(double a, double c) const {
        return axis == Axis::Horizontal ? std::pair{a, c} : std::pair{c, a};
    }
    void Line(forms::PictureBox& box, double a1, double c1, double a2, double c2, forms::Color color) const {
        const auto [x1, y1] = At(a1, c1);
        const auto [x2, y2] = At(a2, c2);
        box.Line(x1, y1, x2, y2, color);
    }
    // A head at a pointing towards larger a (sign +1) or smaller a (-1).
    void Head(forms::PictureBox& box, double a, double c, int sign, forms::Color color, Arrow_Size size) const {
        const auto [x, y] = At(a, c);
        if (axis == Axis::Horizontal)
            Draw_Arrowhead(box, x, y, sign > 0 ? Heading::Right : Heading::Left, color, size);
        else
            Draw_Arrowhead(box, x, y, sign > 0 ? Heading::Down : Heading::Up, color, size);
    }
};

int SignOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Standing and Hanging use chain.d as a y value and so suit a horizontal chain; the two Beside
// places use it as an x value and suit a vertical one. The axis itself is not consulted here.
void PlaceLabel(forms::PictureBox& box, const Dimension_Chain& chain, double a1, double a2, double stub,
                const Dimension_Label& label) {
    const double middle = (a1 + a2) / 2;
    switch (label.place) {
        case Label_Place::Standing:
            return Print_Label(box, label.text, middle, chain.d - label.gap, HAnchor::Centre, VAnchor::Standing,
                               chain.color, label.kind);
        case Label_Place::Hanging:
            return Print_Label(box, label.text, middle, chain.d + label.gap, HAnchor::Centre, VAnchor::Top,
                               chain.color, label.kind);
        case Label_Place::Beside:
            return Print_Label(box, label.text, chain.d + label.gap, middle, HAnchor::Left, VAnchor::Centre,
                               chain.color, label.kind);
        case Label_Place::Beside_Stub: {
            // The far end of the stub beyond a2, in the span's own direction: from 100 to 400 with
            // stub 50 it is 450, from 400 to 100 it is 50.
            const double end = a2 + SignOf(a2 - a1) * stub;
            return Print_Label(box, label.text, chain.d + label.gap, end, HAnchor::Left, VAnchor::Standing,
                               chain.color, label.kind);
        }
    }
}

}  // namespace

void Draw_Dimension_Chain(forms::PictureBox& box, const Dimension_Chain& chain, Arrow_Size size) {
    const auto& p = chain.points;
    if (p.size() < 2) return;
    const ChainFrame frame{chain.axis};
    const std::size_t spans = p.size() - 1;
    // Spans may be fewer than the gaps between points; the rest take a default Chain_Span.
    auto spanOf = [&](std::size_t k) { return k < chain.spans.size() ? chain.spans[k] : Chain_Span{}; };

    if (chain.extensions)
        for (double a : p) frame.Line(box, a, chain.e1, a, chain.e2, chain.color);

    // The line runs through every run of inside spans; outside spans add
    // their stubs where no such run covers them already.
    std::vector<std::pair<double, double>> runs;
    // Points 0, 100, 300, 400 with forms Inside, Inside, Outside give the single run (0, 300); the
    // third span is left to the stub loop.
    for (std::size_t k = 0; k < spans;) {
        if (spanOf(k).form != Arrow_Form::Inside) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < spans && spanOf(end).form == Arrow_Form::Inside) ++end;
        // Points may descend, so the ends are sorted for the range test in covered.
        if (p[k] != p[end]) runs.emplace_back(std::min(p[k], p[end]), std::max(p[k], p[end]));
        k = end;
    }
    for (const auto& [lo, hi] : runs) frame.Line(box, lo, chain.d, hi, chain.d, chain.color);
    // A stub counts as covered only when it lies wholly within one run; a partial overlap is drawn
    // in full.
    auto covered = [&](double a, double b) {
        for (const auto& [lo, hi] : runs)
            if (std::min(a, b) >= lo && std::max(a, b) <= hi) return true;
        return false;
    };
    for (std::size_t k = 0; k < spans; ++k) {
        const int sign = SignOf(p[k + 1] - p[k]);
        if (spanOf(k).form != Arrow_Form::Outside || sign == 0) continue;
        // A span from 100 to 400 with stub 50 gets stubs from 100 to 50 and from 400 to 450.
        const double out1 = p[k] - sign * chain.stub, out2 = p[k + 1] + sign * chain.stub;
        if (!covered(p[k], out1)) frame.Line(box, p[k], chain.d, out1, chain.d, chain.color);
        if (!covered(p[k + 1], out2)) frame.Line(box, p[k + 1], chain.d, out2, chain.d, chain.color);
    }

    // Each head once: an outside span's head at a shared point is the one
    // its inside neighbour draws there.
    std::vector<std::pair<std::size_t, int>> heads;
    // Heads are compared by point index and direction, so two heads with opposite directions at
    // one point are both kept.
    auto addHead = [&](std::size_t point, int sign) {
        if (std::find(heads.begin(), heads.end(), std::pair{point, sign}) == heads.end())
            heads.emplace_back(point, sign);
    };
    for (std::size_t k = 0; k < spans; ++k) {
        const int sign = SignOf(p[k + 1] - p[k]);
        if (sign == 0) continue;
        // Inside heads point away from the span's middle towards its ends; otherwise both signs
        // flip and the heads point inwards from the stubs.
        const int outward = spanOf(k).form == Arrow_Form::Inside ? 1 : -1;
        addHead(k, -sign * outward);
        addHead(k + 1, sign * outward);
    }
    for (const auto& [point, sign] : heads) frame.Head(box, p[point], chain.d, sign, chain.color, size);

    // Labels come last, over the lines, and a zero-length span still gets its own. Binding the
    // reference to a member of the returned temporary keeps that temporary alive through the
    // statement.
    for (std::size_t k = 0; k < spans; ++k)
        if (const auto& label = spanOf(k).label) PlaceLabel(box, chain, p[k], p[k + 1], chain.stub, *label);
}

void Draw_Dimension(forms::PictureBox& box, const Dimension& dim, Arrow_Size size) {
    Dimension_Chain chain;
    chain.axis = dim.axis;
    chain.points = {dim.a1, dim.a2};
    chain.d = dim.d, chain.e1 = dim.e1, chain.e2 = dim.e2;
    chain.extensions = dim.extensions;
    chain.stub = dim.stub;
    chain.color = dim.color;
    chain.spans = {Chain_Span{dim.form, dim.label}};
    Draw_Dimension_Chain(box, chain, size);
}

// Goes back to a transparent fill afterwards, or later circles on the box would be filled too. The
// fill colour stays changed.
void Draw_Filled_Circle(forms::PictureBox& box, double x, double y, double radius, forms::Color color) {
    box.SetFillColor(color);
    box.SetFillStyle(forms::vbFSSolid);
    box.Circle(x, y, radius, color);
    box.SetFillStyle(forms::vbFSTransparent);
}

// Leaves the hatch switched on for whatever is drawn next; the caller has to reset the fill style.
void Set_Hatch(forms::PictureBox& box, forms::Color color) {
    box.SetFillStyle(forms::vbUpwardDiagonal);
    box.SetFillColor(color);
}

// Paints over in black rather than restoring what was there, so anything crossing the line loses
// those pixels as well.
void Erase_Line(forms::PictureBox& box, double x1, double y1, double x2, double y2) {
    box.Line(x1, y1, x2, y2, kFigureBlack);
}

// Only the first entry with the code is drawn. False means no entry matched and nothing was drawn.
bool Single_Out(forms::PictureBox& box, std::span<const Focus_Dimension> dimensions, int code) {
    for (const auto& dim : dimensions)
        if (dim.code == code) {
            dim.draw(box, kFigureCyan);
            return true;
        }
    return false;
}

}  // namespace harlune::views
