#include "report/figure_file.hpp"

#include <charconv>
#include <cmath>

namespace report {

namespace {

// Well beyond every page and every offset a figure adds to a point.
constexpr double kFarSide = 1.0e6;

// " %*d": a blank, then the number right-aligned in `width` columns at least.
char* PutNumber(char* at, int value, int width) {
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    const int n = static_cast<int>(r.ptr - digits);
    *at++ = ' ';
    for (int k = n; k < width; ++k) *at++ = ' ';
    for (int k = 0; k < n; ++k) *at++ = digits[k];
    return at;
}

}  // namespace

int Units(double value) {
    if (std::isnan(value)) return 0;
    if (value > kFarSide) return static_cast<int>(kFarSide);
    if (value < -kFarSide) return -static_cast<int>(kFarSide);
    return static_cast<int>(value);
}

FigureFile::FigureFile(const std::filesystem::path& folder, std::string_view name, std::string_view nameLine,
                       std::string_view sizeLine)
    : ReportFile(folder / std::string(name)) {
    Line(nameLine);
    Line(sizeLine);
}

// "L %4d %4d %4d %4d %1d %1d", set by hand: a pile diagram is most of the
// report's records.
void FigureFile::Line(int x1, int y1, int x2, int y2, int type, int width) {
    char record[6 * 12 + 2];
    char* end = record;
    *end++ = 'L';
    end = PutNumber(end, x1, 4);
    end = PutNumber(end, y1, 4);
    end = PutNumber(end, x2, 4);
    end = PutNumber(end, y2, 4);
    end = PutNumber(end, type, 1);
    end = PutNumber(end, width, 1);
    Line(std::string_view(record, static_cast<std::size_t>(end - record)));
}

void FigureFile::Text(int x, int y, int cw, int ch, int angle, std::string_view text, bool emptyLine) {
    // "  %3d" writes the angle 0 as "    0" and 90 as "   90".
    Line(Format("K %4d %4d %4d %4d  %3d 2", x, y, cw, ch, angle));
    Line(text);
    if (emptyLine) Line("");
}

void FigureFile::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int width, bool black) {
    std::string record = Format("P %4d %4d %4d %4d %4d %4d %d", x1, y1, x2, y2, x3, y3, width);
    if (black) record += " 0x000000";
    Line(record);
}

void FigureFile::Circle(int x, int y, int r, int width) { Line(Format("A %4d %4d %d %d", x, y, r, width)); }

void FigureFile::Comment(std::string_view text) { Line("#" + std::string(text)); }

void FigureFile::Border() {
    Line(100, 300, 4000, 300, 0, 3);
    Line(4000, 300, 4000, 6200, 0, 3);
    Line(4000, 6200, 100, 6200, 0, 3);
    Line(100, 6200, 100, 300, 0, 3);
}

void FigureFile::StandardFrame(std::string_view title) {
    Border();
    Line(100, 500, 4000, 500, 0, 3);
    Text(300, 460, 120, 120, 0, title);
}

}  // namespace report
