#pragma once
// A laid-out page: a display list of texts, lines, arcs and markers in
// drawing units, which the screen, the printer and the PDF writer replay
// alike. The body is a grid of 90 half-width columns of 50 units and 64 lines
// of 100 units on A4 portrait; page headers and footers lie outside it.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lintove/file_records.hpp"

namespace lintove {

inline constexpr int kColumnUnits = 50;
inline constexpr int kLineUnits = 100;
inline constexpr int kPageColumns = 90;
inline constexpr int kPageLines = 64;
inline constexpr double kBodyWidth = kPageColumns * kColumnUnits;
inline constexpr double kBodyHeight = kPageLines * kLineUnits;

// The sheet, and where the body sits on it.
inline constexpr double kPaperWidthMm = 210.0;
inline constexpr double kPaperHeightMm = 297.0;
inline constexpr double kMmPerUnit = 190.0 / kBodyWidth;
inline constexpr double kBodyLeftMm = (kPaperWidthMm - kBodyWidth * kMmPerUnit) / 2;
inline constexpr double kBodyTopMm = (kPaperHeightMm - kBodyHeight * kMmPerUnit) / 2;

// Grid text: the glyph's em box is centred in its line, a full-width glyph
// spans its two columns.
inline constexpr double kGridEm = 90;
inline constexpr double kGridFullWidth = 2 * kColumnUnits;
inline constexpr double kGridBottom = kLineUnits - (kLineUnits - kGridEm) / 2;

enum class Ink { Black, Marker };

// The pen of a table's rules and of the page header's, about 0.2 mm.
inline constexpr double kRulePen = 4.7;

// A run of characters in one size and script. (x, bottom) is the lower-left
// corner of the first character's em box; each character stands at its
// offset along the text direction, which is turned by `angle` degrees
// counter-clockwise as seen. A full-width glyph is `fullWidth` wide and `em`
// high.
struct TextItem {
    double x = 0, bottom = 0;
    double em = kGridEm;
    double fullWidth = kGridFullWidth;
    double angle = 0;
    bool bold = false;
    Ink ink = Ink::Black;
    // Drawn on its own, never in one glyph run with its neighbours: a
    // figure's text or the page frame's (a text reader takes such texts
    // in another order on a page of turned figure texts when they come as
    // one run).
    bool alone = false;
    // The characters' UTF-8 bytes one after another, character k's ending
    // at ends[k] (one string for the run, not one a character).
    std::string text;
    std::vector<std::uint32_t> ends;
    std::vector<double> offsets;

    std::size_t Size() const { return ends.size(); }
    std::string_view Character(std::size_t k) const {
        const std::uint32_t from = k == 0 ? 0 : ends[k - 1];
        return std::string_view(text).substr(from, ends[k] - from);
    }
    const std::string& Text() const { return text; }
    bool operator==(const TextItem&) const = default;
};

// Line types: 0 continuous, 1 dashed, 2 dotted, 3 chain.
struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int type = 0;
    double width = 4;
    Ink ink = Ink::Black;
    bool operator==(const LineItem&) const = default;
};

// Angles in degrees, counter-clockwise as seen from three o'clock.
struct ArcItem {
    double cx = 0, cy = 0, r = 0;
    double start = 0, span = 360;
    double width = 4;
    bool operator==(const ArcItem&) const = default;
};

// Frames a place the viewer could not read; the note inside is a text in the
// marker ink.
struct MarkerItem {
    double x = 0, y = 0, w = 0, h = 0;
    bool operator==(const MarkerItem&) const = default;
};

using Item = std::variant<TextItem, LineItem, ArcItem, MarkerItem>;

struct Page {
    std::vector<Item> items;
    bool operator==(const Page&) const = default;
};

// Pen width in drawing units for a figure's line width code (2 thin … 8 thick).
double PenWidthOf(int code);

// Appends text with its markup as runs: raised and lowered characters are
// smaller but keep their columns (half of `fullWidth` per CP932 byte).
void AppendText(std::vector<Item>& items, double x, double bottom, double em, double fullWidth, double angle,
                std::string_view text, bool bold = false, Ink ink = Ink::Black);

// Grid text of one report line whose top is `top`, starting at column `column`.
void AppendGridText(std::vector<Item>& items, double top, double column, std::string_view text, bool bold = false);

// Whether AppendGridText (or AppendTableText) sets any glyph of `text` at `column`.
bool GridTextInks(double column, std::string_view text);

// Grid text in a table row: every glyph drawn at kTableScale of its size
// about the middle of its columns and of the line, so that no glyph meets
// the rules around the cell. Characters keep their columns.
inline constexpr double kTableScale = 0.85;
void AppendTableText(std::vector<Item>& items, double top, double column, std::string_view text,
                     Ink ink = Ink::Black);

}  // namespace lintove
