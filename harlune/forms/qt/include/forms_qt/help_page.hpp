// What a help page costs the window, measured before the toolkit is given
// it. The toolkit's HTML reader takes time growing with the square of how
// deep the tags nest (and with its cube under style rules that match by
// ancestors), of its images, named places and a list's items; its layout
// doubles with each level of tables, and grows with the square of a
// paragraph's images and with more than that of floating boxes.
// Neither can be stopped once begun, so a page is measured first and
// refused when it is past the bounds of QtHelpWindow.
#pragma once

#include <QString>

#include <cstdint>

class QTextDocument;

namespace forms_qt {

// The tags of a page as the toolkit's reader will nest them.
struct HelpMarkup {
  std::int64_t elements = 0;      // the tags that make an element
  int nesting = 0;                // the deepest element, never less than the toolkit's
  std::int64_t depthSquares = 0;  // the sum over the elements of their depth squared
  std::int64_t selectors = 0;     // the selectors of the page's own style sheets, or more
  // Images, named places (name or id) and list items, which the reader
  // takes in time growing with the square of their number.
  std::int64_t images = 0;
  std::int64_t anchors = 0;
  std::int64_t items = 0;
  // The cells the reader makes of the page's tables, or more: a table is
  // as wide as its widest row in every row, its spans counted.
  std::int64_t tableCells = 0;
};

// Reads the tags as the toolkit does; stops as soon as `maxElements` or
// `maxNesting` is passed (the counts then say by how much at least). Where
// the page leaves it open how the toolkit nests (a tag name written with a
// character reference, a style that may change what is a block), every
// later tag is counted as nested in the one before.
HelpMarkup MeasureHelpMarkup(const QString& html, std::int64_t maxElements, int maxNesting);

// The selectors of a style sheet, or more.
std::int64_t CountStyleSelectors(const QString& css);

// The lengths a page's formats may ask of the layout, in pixels: a margin,
// a padding, a spacing, an indent, a border, a line's height, an image's
// or a box's size; a percentage, and a font. The layout counts in numbers
// that reach 2^25 pixels and no further: past them it loops for good (two
// lines of a height of 100000000 % do).
inline constexpr double kHelpLength = 4096;
inline constexpr double kHelpPercent = 1000;
inline constexpr double kHelpFontPixels = 256;

// Holds every length of a read page within those bounds, before it is
// laid out; how many formats it changed.
int ClampHelpLengths(QTextDocument& document);

// What laying out a read page will take, before it is laid out.
struct HelpLayout {
  int tableNesting = 0;     // the deepest table
  std::int64_t blocks = 0;  // paragraphs and table cells
  std::int64_t run = 0;     // the longest text with no place to break a line
  double weight = 0;        // each paragraph's work, doubled for every table around it
  // How wide and how tall the page may lay out at most: every paragraph on
  // one line and a line for each of its characters, with every margin,
  // padding, border and spacing.
  double width = 0;
  double height = 0;
};

HelpLayout MeasureHelpLayout(const QTextDocument& document);

}  // namespace forms_qt
