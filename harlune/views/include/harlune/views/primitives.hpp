#pragma once
// The drawing primitives every figure shares: the figures' colours, nominal
// text extents, labels placed by anchors, titles, vertical captions,
// arrowheads, dimensions alone and in chains, filled dots, hatching and
// singling out the focused field. Coordinates are twips in the box's own
// scale with y growing downward.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/picture.hpp"

namespace harlune::views {

inline constexpr forms::Color kFigureBlack = forms::Rgb(0, 0, 0);
inline constexpr forms::Color kFigureWhite = forms::Rgb(255, 255, 255);
inline constexpr forms::Color kFigureCyan = forms::Rgb(0, 255, 255);
inline constexpr forms::Color kFigureYellow = forms::Rgb(255, 255, 0);
inline constexpr forms::Color kFigurePink = forms::Rgb(255, 100, 255);

// Full-width text (Japanese labels and captions) or half-width text
// (numbers, letters): 20 or 10 twips a character for each point of size.
enum class TextKind { Full, Half };

// Nominal extent of a text: texts are placed by these, never by glyphs.
double Text_Width(std::string_view text, double fontSize, TextKind kind);
inline double Text_Height(double fontSize) { return fontSize * 20; }

// Where (x, y) lies on a label: its left edge, middle or right edge; its top,
// middle, or the line it stands on.
enum class HAnchor { Left, Centre, Right };
enum class VAnchor { Top, Centre, Standing };

// Sets the text colour and prints the text placed by its nominal extent at
// the font size the box reports.
void Print_Label(forms::PictureBox& box, std::string_view text, double x, double y, HAnchor h, VAnchor v,
                 forms::Color color, TextKind kind);
// White, size 14, top-left at (50, 50) whatever the box's size.
void Print_Title(forms::PictureBox& box, std::string_view text);
// One character under the other, left edges at x, the first top at y.
void Print_Vertical(forms::PictureBox& box, std::string_view text, double x, double y, double pitch,
                    forms::Color color);

// The program-wide arrowhead: each stroke runs `length` back along the line
// and ends `width` to one side of it.
struct Arrow_Size {
    double length = 80;
    double width = 30;
};

enum class Heading { Left, Right, Up, Down };

// Two strokes from the tip; (ux, uy) is the way the arrow points (any length
// but 0). With u that direction made unit and n = (uy, -ux), they end at
// tip - length u - width n, then at tip - length u + width n.
void Draw_Arrowhead(forms::PictureBox& box, double x, double y, double ux, double uy, forms::Color color,
                    Arrow_Size size = {});
void Draw_Arrowhead(forms::PictureBox& box, double x, double y, Heading heading, forms::Color color,
                    Arrow_Size size = {});

// The axis along which a dimension measures.
enum class Axis { Horizontal, Vertical };
// Inside: the line between the extension lines, heads pointing outward.
// Outside (spans too short for the heads): a stub outward from each end and
// heads pointing inward.
enum class Arrow_Form { Inside, Outside };

// Where a dimension's label goes. Horizontal dimensions: centred on the
// span, Standing with its bottom `gap` above the line, or Hanging with its
// top `gap` below it. Vertical ones: left edge `gap` right of the line,
// Beside centred on the span's middle, or Beside_Stub standing on the end of
// the stub beyond the second point.
enum class Label_Place { Standing, Hanging, Beside, Beside_Stub };

struct Dimension_Label {
    std::string text;
    TextKind kind = TextKind::Half;
    Label_Place place = Label_Place::Standing;
    double gap = 0;
};

struct Dimension {
    Axis axis = Axis::Horizontal;
    double a1 = 0, a2 = 0;  // the measured points along the axis
    double d = 0;           // the dimension line, across the axis
    double e1 = 0, e2 = 0;  // the extension lines' span across the axis
    bool extensions = true;
    Arrow_Form form = Arrow_Form::Inside;
    double stub = 0;
    forms::Color color = kFigureWhite;
    std::optional<Dimension_Label> label;
};

// Extension lines, the line (or the stubs), the heads, the label, in this
// order and all in the dimension's colour.
void Draw_Dimension(forms::PictureBox& box, const Dimension& dim, Arrow_Size size = {});

struct Chain_Span {
    Arrow_Form form = Arrow_Form::Inside;
    std::optional<Dimension_Label> label;
};

// Consecutive spans on one dimension line: one extension line at each point
// and a head on each side of every inner point. A narrow span in the outside
// form shares the head of its neighbour; a span of length 0 gets no heads.
struct Dimension_Chain {
    Axis axis = Axis::Horizontal;
    std::vector<double> points;
    double d = 0, e1 = 0, e2 = 0;
    bool extensions = true;
    double stub = 0;
    forms::Color color = kFigureWhite;
    // One per span (points less one); missing spans are inside and unlabelled.
    std::vector<Chain_Span> spans;
};

void Draw_Dimension_Chain(forms::PictureBox& box, const Dimension_Chain& chain, Arrow_Size size = {});

// A solid dot: the fill is set for this circle and back to transparent after.
void Draw_Filled_Circle(forms::PictureBox& box, double x, double y, double radius, forms::Color color);
// Every box drawn after this is hatched with upward diagonals of `color`.
void Set_Hatch(forms::PictureBox& box, forms::Color color);
// Takes a drawn segment away by drawing it again in the background's black.
void Erase_Line(forms::PictureBox& box, double x1, double y1, double x2, double y2);

// A dimension a figure singles out when its field has the focus.
struct Focus_Dimension {
    int code;
    std::function<void(forms::PictureBox&, forms::Color)> draw;
};

// Over the finished figure, draws in cyan the dimension that `code` names;
// a code naming none (-1, grid column 0, an index without a dimension)
// draws nothing. True when one was drawn.
bool Single_Out(forms::PictureBox& box, std::span<const Focus_Dimension> dimensions, int code);

}  // namespace harlune::views
