#pragma once
// The figure file (*.PZK) that the report viewer draws into a page: a name
// line, a size line, then drawing records in drawing units (integers, x to
// the right, y down the page; the standard frame is x 100-4000, y 300-6200).
// Records: "L" line, "K" text with its text line, "P" arc, "A" circle and
// "#" comment. Like every report file it appears only once it is complete.

#include <filesystem>
#include <string_view>

#include "report/formats.hpp"

namespace report {

// A value in drawing units truncated toward zero (−3.7 → −3), as every
// figure converts. A value beyond any page (or not a number) is held at the
// page's far side, so no conversion overflows.
int Units(double value);

class FigureFile : public ReportFile {
public:
    // Creates `name` in `folder` with its name line and its size line.
    FigureFile(const std::filesystem::path& folder, std::string_view name, std::string_view nameLine,
               std::string_view sizeLine);

    // "L x1 y1 x2 y2 t w": line type t (0 continuous, 1-3 broken), width w.
    void Line(int x1, int y1, int x2, int y2, int type, int width);
    // "K x y cw ch a 2" and the text line; `emptyLine` adds the empty line
    // the writers put after a text that ends in a line feed.
    void Text(int x, int y, int cw, int ch, int angle, std::string_view text, bool emptyLine = false);
    // "P x1 y1 x2 y2 x3 y3 w": arc about (x2, y2) from (x1, y1) to (x3, y3),
    // counter-clockwise as the page is seen; `black` adds the colour field.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int width, bool black = false);
    // "A x y r w": full circle.
    void Circle(int x, int y, int r, int width);
    // "#text": draws nothing.
    void Comment(std::string_view text);
    // The border of the standard frame (width 3).
    void Border();
    // The standard frame: border and title strip (width 3) and the title text
    // at (300, 460), 120 units high.
    void StandardFrame(std::string_view title);

    using ReportFile::Line;
};

}  // namespace report
