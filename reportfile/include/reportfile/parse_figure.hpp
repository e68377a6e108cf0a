#pragma once
// A figure file (*.PZK): a name line, a size line, then drawing records in
// drawing units (x to the right, y down the page): "L" lines, "K" texts with
// their text line, "P" arcs, "A" circles and "#" comments.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "reportfile/read_file.hpp"

namespace reportfile {

struct FigureLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int type = 0;   // 0 continuous, 1-3 broken patterns
    int width = 2;  // 2 thin … 8 thick

    bool operator==(const FigureLine&) const = default;
};

// Text whose first character's lower-left corner is at (x, y); a full-width
// character is cw wide and ch high; turned by `angle` degrees
// counter-clockwise as the page is seen.
struct FigureText {
    int x = 0, y = 0, cw = 0, ch = 0, angle = 0;
    std::string text;

    bool operator==(const FigureText&) const = default;
};

// Arc about (x2, y2) from (x1, y1) to (x3, y3), counter-clockwise as seen.
struct FigureArc {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    int width = 2;

    bool operator==(const FigureArc&) const = default;
};

struct FigureCircle {
    int x = 0, y = 0, r = 0;
    int width = 2;

    bool operator==(const FigureCircle&) const = default;
};

using FigureRecord = std::variant<FigureLine, FigureText, FigureArc, FigureCircle>;

struct Figure {
    std::string nameLine;
    std::vector<FigureRecord> records;
    std::vector<Diagnostic> problems;

    bool operator==(const Figure&) const = default;
};

// Parses the lines of figure file `file`; a record it cannot read is left
// out and reported, the others are drawn.
Figure ParseFigure(const std::string& file, std::span<const std::string_view> lines);
// The same of lines held as strings.
Figure ParseFigure(const std::string& file, const std::vector<std::string>& lines);

}  // namespace reportfile
