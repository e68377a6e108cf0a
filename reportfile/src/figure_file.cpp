#include "reportfile/figure_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/numeric.hpp"
#include "common/text_file.hpp"

namespace reportfile {

namespace {

// Well beyond every page and every offset a figure adds to a point.
constexpr double kFarSide = 1.0e6;

// The standard border, which framed labels stay within.
constexpr double kFrameLeft = 100, kFrameTop = 300, kFrameRight = 4000, kFrameBottom = 6200;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

std::string WithoutMarkup(std::string_view text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '$' && k + 1 < text.size() && (text[k + 1] == 'U' || text[k + 1] == 'S' || text[k + 1] == 'Z')) {
            ++k;
            continue;
        }
        out += text[k];
    }
    return out;
}

// Blank columns at the start of a text ("　" takes two).
int LeadingColumns(std::string_view text) {
    int columns = 0;
    for (std::size_t k = 0; k < text.size();) {
        if (text[k] == ' ') {
            ++columns;
            ++k;
        } else if (text.substr(k).starts_with("　")) {
            columns += 2;
            k += std::string_view("　").size();
        } else {
            break;
        }
    }
    return columns;
}

std::string_view TrimBlanks(std::string_view text) {
    auto blank = [](std::string_view t, bool front) {
        const std::string_view wide = "　";
        if (t.empty()) return std::size_t{0};
        if (front) return t.front() == ' ' ? std::size_t{1} : t.starts_with(wide) ? wide.size() : std::size_t{0};
        return t.back() == ' ' ? std::size_t{1} : t.ends_with(wide) ? wide.size() : std::size_t{0};
    };
    for (std::size_t n; (n = blank(text, true)) != 0;) text.remove_prefix(n);
    for (std::size_t n; (n = blank(text, false)) != 0;) text.remove_suffix(n);
    return text;
}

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

int InkedColumns(std::string_view text) {
    const std::string plain = WithoutMarkup(text);
    return static_cast<int>(common::Cp932Width(TrimBlanks(plain)));
}

std::vector<LabelSpot> SpotsAround(int x, int y, int width, int height, int angle, int gap, int rings) {
    const double t = Radians(angle);
    const double ax = std::cos(t), ay = -std::sin(t), ux = -std::sin(t), uy = -std::cos(t);
    std::vector<LabelSpot> spots;
    spots.reserve(static_cast<std::size_t>(std::max(rings, 0)) * 8);
    // The lower-left corner at `along` and `up` from the point.
    auto at = [&](double along, double up) {
        spots.push_back({static_cast<int>(common::RoundHalfAway(x + along * ax + up * ux)),
                         static_cast<int>(common::RoundHalfAway(y + along * ay + up * uy))});
    };
    for (int ring = 0; ring < rings; ++ring) {
        const double d = gap + ring * height;
        const double after = d, before = -d - width, middle = -width / 2.0;
        at(after, gap);
        at(after, -gap - height);
        at(before, gap);
        at(before, -gap - height);
        at(middle, d);
        at(middle, -d - height);
        at(after, -height / 2.0);
        at(before, -height / 2.0);
    }
    return spots;
}

std::vector<LabelSpot> LeaderSpotsAround(int x, int y, int width, int height) {
    static constexpr std::array<double, 10> kDirections = {-70.0, -110.0, -45.0, -135.0, 0.0,
                                                           180.0, -90.0,  45.0,  135.0,  90.0};
    std::vector<LabelSpot> spots;
    spots.reserve(4 * kDirections.size());
    for (int r = height + height / 2; r <= 3 * height; r += height / 2)
        for (const double degrees : kDirections) {
            const double t = Radians(degrees), cx = std::cos(t), cy = -std::sin(t);
            const double px = x + r * cx, py = y + r * cy;
            const double left = std::fabs(cx) < 0.2 ? px - width / 2.0 : cx > 0.0 ? px : px - width;
            const double base = std::fabs(cy) < 0.2 ? py + height / 2.0 : cy > 0.0 ? py + height : py;
            spots.push_back({Units(left), Units(base)});
        }
    return spots;
}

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
    Stroke(x1, y1, x2, y2);
}

void FigureFile::Text(int x, int y, int cw, int ch, int angle, std::string_view text, bool emptyLine) {
    // "  %3d" writes the angle 0 as "    0" and 90 as "   90".
    Line(Format("K %4d %4d %4d %4d  %3d 2", x, y, cw, ch, angle));
    Line(text);
    if (emptyLine) Line("");
    for (const Box& b : BoxesOf(x, y, cw, ch, angle, {std::string(text)})) AddText(b);
}

void FigureFile::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int width, bool black) {
    std::string record = Format("P %4d %4d %4d %4d %4d %4d %d", x1, y1, x2, y2, x3, y3, width);
    if (black) record += " 0x000000";
    Line(record);
    const double r = std::hypot(x1 - x2, y1 - y2);
    const double from = std::atan2(-(y1 - y2), x1 - x2), to = std::atan2(-(y3 - y2), x3 - x2);
    double span = std::fmod(to - from + 4 * std::numbers::pi, 2 * std::numbers::pi);
    if (span == 0) span = 2 * std::numbers::pi;
    ArcStrokes(x2, y2, r, from, span);
}

void FigureFile::Circle(int x, int y, int r, int width) {
    Line(Format("A %4d %4d %d %d", x, y, r, width));
    ArcStrokes(x, y, r, 0, 2 * std::numbers::pi);
}

void FigureFile::Stroke(double x1, double y1, double x2, double y2) {
    strokes_.push_back({x1, y1, x2, y2});
    strokeIndex_.Add([&] { return StrokeBounds(strokes_.size() - 1); });
}

// An arc as the chords of twelfths of its span. A full circle's (a load
// figure draws one at every node) takes the cosines and sines of its
// twelfths from a table made once, the same numbers.
void FigureFile::ArcStrokes(double cx, double cy, double r, double from, double span) {
    if (!(r > 0)) return;
    constexpr int kChords = 12;
    constexpr double kWhole = 2 * std::numbers::pi;
    static const std::array<std::array<double, 2>, kChords + 1> kWholeTurn = [] {
        std::array<std::array<double, 2>, kChords + 1> t{};
        for (int k = 0; k <= kChords; ++k) {
            const double a = 0.0 + kWhole * k / kChords;
            t[static_cast<std::size_t>(k)] = {std::cos(a), std::sin(a)};
        }
        return t;
    }();
    for (int k = 0; k < kChords; ++k) {
        if (from == 0.0 && span == kWhole) {
            const auto& a = kWholeTurn[static_cast<std::size_t>(k)];
            const auto& b = kWholeTurn[static_cast<std::size_t>(k + 1)];
            Stroke(cx + r * a[0], cy - r * a[1], cx + r * b[0], cy - r * b[1]);
            continue;
        }
        const double a = from + span * k / kChords, b = from + span * (k + 1) / kChords;
        Stroke(cx + r * std::cos(a), cy - r * std::sin(a), cx + r * std::cos(b), cy - r * std::sin(b));
    }
}

FigureFile::Shape FigureFile::ShapeOf(int cw, int ch, int angle, const std::vector<std::string>& lines) {
    const double t = Radians(angle);
    const double ax = std::cos(t), ay = -std::sin(t), ux = -std::sin(t), uy = -std::cos(t);
    Shape shape;
    const std::size_t n = lines.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::string plain = WithoutMarkup(lines[k]);
        const int inked = InkedColumns(plain);
        if (inked == 0 || cw <= 0 || ch <= 0) continue;
        // Line k stands (n - 1 - k) lines above the last one.
        const double up = static_cast<double>(n - 1 - k) * ch, along = LeadingColumns(plain) * cw / 2.0;
        Box b;
        std::vector<std::pair<double, double>> minus;
        const std::string_view ink = TrimBlanks(plain);
        for (std::size_t at = ink.find('-'); at != std::string_view::npos; at = ink.find('-', at + 1)) {
            const double from = common::Cp932Width(ink.substr(0, at)) * cw / 2.0;
            minus.emplace_back(from, from + cw / 2.0);
        }
        b.ax = ax, b.ay = ay, b.ux = ux, b.uy = uy;
        b.length = inked * cw / 2.0;
        b.height = ch;
        shape.boxes.push_back(b);
        shape.minus.push_back(std::move(minus));
        shape.offsets.push_back({along * ax, up * ux, along * ay, up * uy});
    }
    return shape;
}

// The corner of each box at x + along·a + up·u, summed in that order.
void FigureFile::PlaceShape(const Shape& shape, int x, int y, std::vector<Box>& boxes) {
    boxes.resize(shape.boxes.size());
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const std::array<double, 4>& o = shape.offsets[k];
        boxes[k] = shape.boxes[k];
        boxes[k].x = x + o[0] + o[1];
        boxes[k].y = y + o[2] + o[3];
    }
}

std::vector<FigureFile::Box> FigureFile::BoxesOf(int x, int y, int cw, int ch, int angle,
                                                 const std::vector<std::string>& lines) {
    std::vector<Box> boxes;
    PlaceShape(ShapeOf(cw, ch, angle, lines), x, y, boxes);
    return boxes;
}

namespace {

struct Corners {
    std::array<double, 4> x{}, y{};
};

template <class B>
Corners CornersOf(const B& b, double grow) {
    Corners c;
    const double s[4] = {-grow, b.length + grow, b.length + grow, -grow};
    const double t[4] = {-grow, -grow, b.height + grow, b.height + grow};
    for (int k = 0; k < 4; ++k) {
        c.x[static_cast<std::size_t>(k)] = b.x + s[k] * b.ax + t[k] * b.ux;
        c.y[static_cast<std::size_t>(k)] = b.y + s[k] * b.ay + t[k] * b.uy;
    }
    return c;
}

// Whether two rectangles overlap: no axis of either separates them.
bool Overlap(const Corners& p, const Corners& q, const std::array<std::array<double, 2>, 4>& axes) {
    for (const auto& a : axes) {
        double pmin = std::numeric_limits<double>::infinity(), pmax = -pmin, qmin = pmin, qmax = -pmin;
        for (std::size_t k = 0; k < 4; ++k) {
            const double vp = p.x[k] * a[0] + p.y[k] * a[1], vq = q.x[k] * a[0] + q.y[k] * a[1];
            pmin = std::min(pmin, vp), pmax = std::max(pmax, vp);
            qmin = std::min(qmin, vq), qmax = std::max(qmax, vq);
        }
        if (pmax <= qmin || qmax <= pmin) return false;
    }
    return true;
}

// Whether the segment runs through the box grown by `grow`.
template <class B>
bool Crosses(const B& b, const std::array<double, 4>& s, double grow) {
    auto local = [&](double x, double y, double& u, double& v) {
        u = (x - b.x) * b.ax + (y - b.y) * b.ay;
        v = (x - b.x) * b.ux + (y - b.y) * b.uy;
    };
    double u1, v1, u2, v2;
    local(s[0], s[1], u1, v1);
    local(s[2], s[3], u2, v2);
    double t0 = 0, t1 = 1;
    const double du = u2 - u1, dv = v2 - v1;
    const double p[4] = {-du, du, -dv, dv};
    const double q[4] = {u1 + grow, b.length + grow - u1, v1 + grow, b.height + grow - v1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0) return false;
        } else {
            const double r = q[k] / p[k];
            if (p[k] < 0) t0 = std::max(t0, r);
            else t1 = std::min(t1, r);
        }
    }
    return t0 < t1;
}

// The least x and y of corners, then the greatest.
std::array<double, 4> ExtentOf(const Corners& c) {
    const auto [x0, x1] = std::minmax_element(c.x.begin(), c.x.end());
    const auto [y0, y1] = std::minmax_element(c.y.begin(), c.y.end());
    return {*x0, *y0, *x1, *y1};
}

// The bounds of corners, a unit wider on every side than rounding needs.
std::array<double, 4> BoundsOf(const Corners& c) {
    const std::array<double, 4> e = ExtentOf(c);
    return {e[0] - 1.0, e[1] - 1.0, e[2] + 1.0, e[3] + 1.0};
}

// An unturned text has the page's own axes, exactly: two such rectangles
// overlap where their extents do, which is what Overlap() finds on those
// axes, at a fraction of the work.
template <class B>
bool Upright(const B& b) {
    return b.ax == 1 && b.ay == 0 && b.ux == 0 && b.uy == -1;
}

bool ExtentsOverlap(const std::array<double, 4>& p, const std::array<double, 4>& q) {
    return !(p[2] <= q[0] || q[2] <= p[0] || p[3] <= q[1] || q[3] <= p[1]);
}

constexpr double kIndexCell = 64.0;  // drawing units: about a character
constexpr long long kIndexReach = 1 << 20;  // cells either side of 0
constexpr long long kIndexWidest = 4096;  // cells an item may cover

long long CellOf(double v) {
    // Times the cell's inverse, a power of two: the quotient exactly; held
    // within reach before it is rounded down, which then needs no call.
    const double c = v * (1.0 / kIndexCell);
    if (!(c > -kIndexReach)) return -kIndexReach;
    if (!(c < kIndexReach)) return kIndexReach;
    const long long i = static_cast<long long>(c);
    return i - (c < static_cast<double>(i));
}

long long CellKey(long long cx, long long cy) { return (cx + kIndexReach) * (4 * kIndexReach) + (cy + kIndexReach); }

// The most cells the dense part of an index spans either way: the standard
// frame is about 64 by 100 cells.
constexpr long long kDenseSide = 256;

}  // namespace

bool FigureFile::NearIndex::Dense(long long cx, long long cy) const {
    return cx >= left_ && cx < left_ + columns_ && cy >= top_ && cy < top_ + rows_;
}

std::size_t FigureFile::NearIndex::CellIndex(long long cx, long long cy) const {
    return static_cast<std::size_t>((cy - top_) * columns_ + (cx - left_));
}

template <class BoundsOf>
void FigureFile::NearIndex::Add(BoundsOf&& boundsOf) {
    ++items_;
    if (built_) File(items_ - 1, boundsOf());
}

bool FigureFile::NearIndex::SpanOf(const std::array<double, 4>& b, std::array<long long, 4>& span) {
    span = {CellOf(b[0]), CellOf(b[1]), CellOf(b[2]), CellOf(b[3])};
    return b[0] <= b[2] && b[1] <= b[3] && (span[2] - span[0] + 1) * (span[3] - span[1] + 1) <= kIndexWidest;
}

namespace {

// A bound as a float no further in than the double: moved out by more
// than a float's rounding (a part in 2^24) before it is rounded.
float FloatAtMost(double v) { return static_cast<float>(v - (std::fabs(v) * 0x1p-20 + 0x1p-10)); }
float FloatAtLeast(double v) { return static_cast<float>(v + (std::fabs(v) * 0x1p-20 + 0x1p-10)); }

}  // namespace

// The bounds as floats that take in the doubles: the search's test of them
// lets through every item the doubles would, and the caller's exact test
// decides.
FigureFile::NearIndex::Entry FigureFile::NearIndex::EntryOf(std::size_t item, const std::array<double, 4>& bounds,
                                                            long long cx, long long cy,
                                                            const std::array<long long, 4>& span) {
    return {{FloatAtMost(bounds[0]), FloatAtMost(bounds[1]), FloatAtLeast(bounds[2]), FloatAtLeast(bounds[3])},
            static_cast<std::uint32_t>(item) * 4 | (cx == span[0] ? kFirstColumn : 0) | (cy == span[1] ? kFirstRow : 0)};
}

// The cells are laid out once, over what the figure has drawn and the page,
// when the first search needs them: a figure without labels never files its
// lines. The items drawn by then are filed in one array, cell after cell;
// those added later, and those beyond the dense cells, in a list per cell.
template <class BoundsOf>
void FigureFile::NearIndex::Build(BoundsOf&& boundsOf) {
    if (built_) return;
    built_ = true;
    std::vector<std::array<long long, 4>> spans(items_);
    std::vector<char> fits(items_);
    long long l = 0, t = 0, r = -1, b = -1;
    for (std::size_t item = 0; item < items_; ++item) {
        std::array<long long, 4>& span = spans[item];
        if (!(fits[item] = SpanOf(boundsOf(item), span))) continue;
        if (r < l) {
            l = span[0], t = span[1], r = span[2], b = span[3];
        } else {
            l = std::min(l, span[0]), t = std::min(t, span[1]), r = std::max(r, span[2]), b = std::max(b, span[3]);
        }
    }
    // The drawing and the page, where the labels go, with room for a few
    // beyond; a drawing wider than the dense cells may be takes the page's.
    constexpr long long kPad = 4;
    const long long pl = CellOf(0), pt = CellOf(0), pr = CellOf(kFrameRight), pb = CellOf(kFrameBottom);
    if (r >= l) l = std::min(l, pl), t = std::min(t, pt), r = std::max(r, pr), b = std::max(b, pb);
    if (r < l || r - l + 1 + 2 * kPad > kDenseSide || b - t + 1 + 2 * kPad > kDenseSide) l = pl, t = pt, r = pr, b = pb;
    left_ = l - kPad, top_ = t - kPad, columns_ = r - l + 1 + 2 * kPad, rows_ = b - t + 1 + 2 * kPad;
    // Counted, then filed: each cell's run starts where the one before ends.
    start_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
    for (std::size_t item = 0; item < items_; ++item) {
        if (!fits[item]) continue;
        const std::array<long long, 4>& span = spans[item];
        for (long long cy = span[1]; cy <= span[3]; ++cy)
            for (long long cx = span[0]; cx <= span[2]; ++cx)
                if (Dense(cx, cy)) ++start_[CellIndex(cx, cy) + 1];
    }
    for (std::size_t cell = 1; cell < start_.size(); ++cell) start_[cell] += start_[cell - 1];
    filed_.resize(start_.back());
    std::vector<std::uint32_t> next(start_.begin(), start_.end() - 1);
    for (std::size_t item = 0; item < items_; ++item) {
        if (!fits[item]) {
            wide_.push_back(static_cast<int>(item));
            continue;
        }
        const std::array<long long, 4>& span = spans[item];
        const std::array<double, 4> bounds = boundsOf(item);
        for (long long cy = span[1]; cy <= span[3]; ++cy)
            for (long long cx = span[0]; cx <= span[2]; ++cx) {
                if (Dense(cx, cy)) filed_[next[CellIndex(cx, cy)]++] = EntryOf(item, bounds, cx, cy, span);
                else far_[CellKey(cx, cy)].push_back(EntryOf(item, bounds, cx, cy, span));
            }
    }
}

void FigureFile::NearIndex::File(std::size_t item, const std::array<double, 4>& bounds) {
    std::array<long long, 4> span;
    if (!SpanOf(bounds, span)) {
        wide_.push_back(static_cast<int>(item));
        return;
    }
    for (long long cy = span[1]; cy <= span[3]; ++cy)
        for (long long cx = span[0]; cx <= span[2]; ++cx) {
            if (!Dense(cx, cy)) {
                far_[CellKey(cx, cy)].push_back(EntryOf(item, bounds, cx, cy, span));
                continue;
            }
            if (later_.empty()) later_.resize(static_cast<std::size_t>(columns_ * rows_));
            later_[CellIndex(cx, cy)].push_back(EntryOf(item, bounds, cx, cy, span));
        }
}

template <class Visit>
void FigureFile::NearIndex::ForEachNear(double x0, double y0, double x1, double y1, Visit&& visit) const {
    const long long cx0 = CellOf(x0), cx1 = CellOf(x1), cy0 = CellOf(y0), cy1 = CellOf(y1);
    if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kIndexWidest) {
        // A query wider than the index is worth: every item.
        for (int item = 0; item < static_cast<int>(items_); ++item)
            if (visit(item)) return;
        return;
    }
    for (int item : wide_)
        if (visit(item)) return;
    // An item over several cells is taken in the first of them the search
    // looks at: its first column (or the search's) and its first row (or the search's).
    const auto inRun = [&](const Entry* from, const Entry* to, std::uint32_t need) {
        for (const Entry* entry = from; entry != to; ++entry) {
            const float* b = entry->bounds;
            if ((entry->item & need) == need && b[0] <= x1 && x0 <= b[2] && b[1] <= y1 && y0 <= b[3] &&
                visit(static_cast<int>(entry->item / 4)))
                return true;
        }
        return false;
    };
    // The dense cells the search covers, row by row; then, where it reaches
    // beyond them, the cells kept by key.
    const long long dx0 = std::max(cx0, left_), dx1 = std::min(cx1, left_ + columns_ - 1);
    const long long dy0 = std::max(cy0, top_), dy1 = std::min(cy1, top_ + rows_ - 1);
    for (long long cy = dy0; cy <= dy1; ++cy) {
        const std::uint32_t row = cy == cy0 ? 0 : kFirstRow;
        std::size_t cell = dx0 <= dx1 ? CellIndex(dx0, cy) : 0;
        for (long long cx = dx0; cx <= dx1; ++cx, ++cell) {
            const std::uint32_t need = (cx == cx0 ? 0 : kFirstColumn) | row;
            if (inRun(filed_.data() + start_[cell], filed_.data() + start_[cell + 1], need)) return;
            if (!later_.empty()) {
                const std::vector<Entry>& more = later_[cell];
                if (inRun(more.data(), more.data() + more.size(), need)) return;
            }
        }
    }
    if (far_.empty() || (dx0 == cx0 && dx1 == cx1 && dy0 == cy0 && dy1 == cy1)) return;
    for (long long cy = cy0; cy <= cy1; ++cy)
        for (long long cx = cx0; cx <= cx1; ++cx) {
            if (Dense(cx, cy)) continue;
            const std::uint32_t need = (cx == cx0 ? 0 : kFirstColumn) | (cy == cy0 ? 0 : kFirstRow);
            const auto found = far_.find(CellKey(cx, cy));
            if (found != far_.end() && inRun(found->second.data(), found->second.data() + found->second.size(), need))
                return;
        }
}

namespace {

// On the page's axes within rounding: upright or turned by a quarter.
template <class B>
bool OnPageAxes(const B& b) {
    constexpr double e = 1e-9;
    return (std::fabs(b.ax) < e || std::fabs(b.ay) < e) && (std::fabs(b.ux) < e || std::fabs(b.uy) < e);
}

// The grid of InkCells: cells of 16 units over the page and a margin about
// it, 64 cells to a word.
constexpr double kInkCell = 16.0;
constexpr long long kInkLeft = -1024, kInkTop = -1024, kInkColumns = 384, kInkRows = 576;
constexpr long long kWords = kInkColumns / 64;

// The cell of the ink grid a value falls in, counted from the grid's edge
// `origin`; held a few cells beyond the grid either side.
long long InkCellOf(double v, double origin) {
    double c = (v - origin) * (1.0 / kInkCell);
    if (!(c > -4.0)) c = -4.0;
    if (c > kInkRows + 4.0) c = kInkRows + 4.0;
    const long long i = static_cast<long long>(c);
    return i - (c < static_cast<double>(i));  // toward −∞
}

}  // namespace

bool FigureFile::InkCells::Span(const std::array<double, 4>& extent, long long& cx0, long long& cy0, long long& cx1,
                                long long& cy1) {
    // The cells wholly within [v0, v1] run from the cell after the one v0
    // falls in (or that one, where v0 is its edge) to the one before the
    // cell v1 falls in.
    const auto first = [](double v, double origin) {
        const long long c = InkCellOf(v, origin);
        return c + (origin + c * kInkCell < v);
    };
    const auto last = [](double v, double origin) { return InkCellOf(v, origin) - 1; };
    cx0 = std::max(first(extent[0] + 1.0, kInkLeft), 0LL), cy0 = std::max(first(extent[1] + 1.0, kInkTop), 0LL);
    cx1 = std::min(last(extent[2] - 1.0, kInkLeft), kInkColumns - 1), cy1 = std::min(last(extent[3] - 1.0, kInkTop), kInkRows - 1);
    return cx0 <= cx1 && cy0 <= cy1;
}

void FigureFile::InkCells::Add(const std::array<double, 4>& extent) {
    long long cx0, cy0, cx1, cy1;
    if (!Span(extent, cx0, cy0, cx1, cy1)) return;
    if (rows_.empty()) rows_.assign(static_cast<std::size_t>(kInkRows * kWords), 0);
    for (long long cy = cy0; cy <= cy1; ++cy)
        for (long long cx = cx0; cx <= cx1; ++cx)
            rows_[static_cast<std::size_t>(cy * kWords + cx / 64)] |= std::uint64_t{1} << (cx % 64);
}

bool FigureFile::InkCells::AnyWithin(long long x0, long long y0, long long x1, long long y1) const {
    if (rows_.empty()) return false;
    // Cells [16c, 16c + 16] with x0 ≤ 16c and 16c + 16 ≤ x1, held to the
    // grid (a shift rounds toward −∞).
    const long long cx0 = std::max(-((kInkLeft - x0) >> 4), 0LL), cy0 = std::max(-((kInkTop - y0) >> 4), 0LL);
    const long long cx1 = std::min(((x1 - kInkLeft) >> 4) - 1, kInkColumns - 1);
    const long long cy1 = std::min(((y1 - kInkTop) >> 4) - 1, kInkRows - 1);
    if (cx0 > cx1 || cy0 > cy1) return false;
    // The columns' words and the bits taken in the first and the last.
    const long long w0 = cx0 / 64, w1 = cx1 / 64;
    const std::uint64_t first = ~std::uint64_t{0} << (cx0 % 64), last = ~std::uint64_t{0} >> (63 - cx1 % 64);
    for (long long cy = cy0; cy <= cy1; ++cy) {
        const std::uint64_t* row = rows_.data() + cy * kWords;
        if (w0 == w1) {
            if (row[w0] & first & last) return true;
            continue;
        }
        if ((row[w0] & first) || (row[w1] & last)) return true;
        for (long long w = w0 + 1; w < w1; ++w)
            if (row[w]) return true;
    }
    return false;
}

// The bounds the indexes file: a unit wider on every side than rounding needs.
std::array<double, 4> FigureFile::TextBounds(std::size_t text) const {
    const std::array<double, 4>& e = textExtents_[text];
    return {e[0] - 1.0, e[1] - 1.0, e[2] + 1.0, e[3] + 1.0};
}

std::array<double, 4> FigureFile::StrokeBounds(std::size_t stroke) const {
    const std::array<double, 4>& s = strokes_[stroke];
    return {std::min(s[0], s[2]), std::min(s[1], s[3]), std::max(s[0], s[2]), std::max(s[1], s[3])};
}

void FigureFile::AddText(const Box& b) {
    texts_.push_back(b);
    const Corners corners = CornersOf(b, 0);
    textExtents_.push_back(ExtentOf(corners));
    textUpright_.push_back(Upright(b));
    if (OnPageAxes(b)) inkCells_.Add(textExtents_.back());
    textIndex_.Add([&] { return TextBounds(texts_.size() - 1); });
}

namespace {

constexpr long long kOutside = 1000000000000, kOverText = 10000000000, kThroughMinus = 100000000, kNearText = 1000000,
                    kThroughText = 1;
// What Cost() returns for a spot over another text when asked to stop there.
constexpr long long kOverAnotherText = std::numeric_limits<long long>::max();

}  // namespace

// Every term is positive, so the sum stops as soon as it reaches `limit`,
// or `crossedLimit` once a line runs through the label: such a spot cannot
// be the better one, and the spot chosen is the same.
long long FigureFile::Cost(const Shape& shape, const std::vector<Box>& boxes, long long limit, long long crossedLimit,
                           bool stopOverText, std::vector<Box>& minus) const {
    long long cost = 0;
    bool crossed = false;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const Box& b = boxes[k];
        const Corners mine = CornersOf(b, kLabelGap);
        if (framed_)
            for (std::size_t c = 0; c < 4; ++c)
                if (mine.x[c] < kFrameLeft || mine.x[c] > kFrameRight || mine.y[c] < kFrameTop || mine.y[c] > kFrameBottom)
                    cost += kOutside;
        if (cost >= limit) return cost;
        const bool upright = Upright(b);
        const std::array<double, 4> mineExtent = ExtentOf(mine);
        // Looked for first among the texts its own room meets: in a crowded
        // figure most spots end here.
        if (stopOverText) {
            const std::array<double, 4> within = BoundsOf(mine);
            bool over = false;
            textIndex_.ForEachNear(within[0], within[1], within[2], within[3], [&](int item) {
                if (upright && textUpright_[static_cast<std::size_t>(item)])
                    return over = ExtentsOverlap(mineExtent, textExtents_[static_cast<std::size_t>(item)]);
                const Box& other = texts_[static_cast<std::size_t>(item)];
                const std::array<std::array<double, 2>, 4> axes = {
                    {{b.ax, b.ay}, {b.ux, b.uy}, {other.ax, other.ay}, {other.ux, other.uy}}};
                return over = Overlap(mine, CornersOf(other, 0), axes);
            });
            if (over) return kOverAnotherText;
        }
        const Corners apart = CornersOf(b, kLabelApart);
        const std::array<double, 4> apartExtent = ExtentOf(apart);
        const std::array<double, 4> reach = BoundsOf(apart);
        textIndex_.ForEachNear(reach[0], reach[1], reach[2], reach[3], [&](int item) {
            if (upright && textUpright_[static_cast<std::size_t>(item)]) {
                const std::array<double, 4>& theirs = textExtents_[static_cast<std::size_t>(item)];
                if (ExtentsOverlap(mineExtent, theirs)) cost += kOverText;
                else if (ExtentsOverlap(apartExtent, theirs)) cost += kNearText;
                return cost >= limit;
            }
            const Box& other = texts_[static_cast<std::size_t>(item)];
            const std::array<std::array<double, 2>, 4> axes = {
                {{b.ax, b.ay}, {b.ux, b.uy}, {other.ax, other.ay}, {other.ux, other.uy}}};
            const Corners theirs = CornersOf(other, 0);
            if (Overlap(mine, theirs, axes)) cost += kOverText;
            else if (Overlap(apart, theirs, axes)) cost += kNearText;
            return cost >= limit;
        });
        if (cost >= limit) return cost;
        minus.clear();
        for (const auto& [from, to] : shape.minus[k]) {
            Box m = b;
            m.x = b.x + from * b.ax;
            m.y = b.y + from * b.ay;
            m.length = to - from;
            minus.push_back(m);
        }
        const std::array<double, 4> through = BoundsOf(mine);
        strokeIndex_.ForEachNear(through[0], through[1], through[2], through[3], [&](int item) {
            const auto& s = strokes_[static_cast<std::size_t>(item)];
            if (!Crosses(b, s, kLabelGap)) return false;
            cost += kThroughText;
            for (const Box& m : minus)
                if (Crosses(m, s, kLabelGap / 2.0)) cost += kThroughMinus;
            crossed = true;
            return cost >= limit || cost >= crossedLimit;
        });
        if (cost >= limit || (crossed && cost >= crossedLimit)) return cost;
    }
    return cost;
}

bool FigureFile::Crossed(const std::vector<Box>& boxes) const {
    for (const Box& b : boxes) {
        bool crossed = false;
        const std::array<double, 4> through = BoundsOf(CornersOf(b, kLabelGap));
        strokeIndex_.ForEachNear(through[0], through[1], through[2], through[3], [&](int item) {
            return crossed = Crosses(b, strokes_[static_cast<std::size_t>(item)], kLabelGap);
        });
        if (crossed) return true;
    }
    return false;
}

void FigureFile::Label(std::vector<LabelSpot> spots, int cw, int ch, int angle, std::vector<std::string> lines,
                       bool emptyLine) {
    waiting_.push_back({std::move(spots), cw, ch, angle, std::move(lines), emptyLine, {}, 0, {}, {}, false, {}});
}

void FigureFile::Label(std::vector<LabelSpot> spots, std::vector<LabelSpot> turnedSpots, int cw, int ch, int angle,
                       int turnedAngle, std::string line) {
    waiting_.push_back({std::move(spots), cw, ch, angle, {std::move(line)}, false, std::move(turnedSpots), turnedAngle,
                        {}, {}, false, {}});
}

void FigureFile::ClearLabel(std::vector<LabelSpot> spots, std::vector<LabelSpot> turnedSpots, int cw, int ch,
                            int angle, int turnedAngle, std::string line, std::vector<LabelSpot> elseSpots,
                            std::vector<LabelSpot> elseTurned, LeaderSpots leader) {
    waiting_.push_back({std::move(elseSpots), cw, ch, angle, {std::move(line)}, false, std::move(elseTurned),
                        turnedAngle, std::move(spots), std::move(turnedSpots), true, std::move(leader)});
}

namespace {

// Each line through a box adds kThroughText, and every other harm is a
// multiple of kNearText: a cost clear of lines is such a multiple, and one
// under kOverText stands clear of other texts and inside the frame.
bool ClearCost(long long cost) { return cost < kOverText && cost % kNearText == 0; }

}  // namespace

// On the page's axes, each box's room (grown by kLabelGap) is the same
// extent moved with the spot. Each room is taken a unit in from its edges
// and rounded inwards to whole units, so that where the box is laid out at
// a spot its room (within rounding) holds the cells found.
std::vector<std::array<long long, 4>> FigureFile::RoomsOf(const Shape& shape, std::vector<Box>& boxes) {
    std::vector<std::array<long long, 4>> rooms;
    if (shape.boxes.empty() || !OnPageAxes(shape.boxes.front())) return rooms;
    PlaceShape(shape, 0, 0, boxes);
    for (const Box& b : boxes) {
        const std::array<double, 4> e = ExtentOf(CornersOf(b, kLabelGap));
        rooms.push_back({static_cast<long long>(std::ceil(e[0] + 1.0)), static_cast<long long>(std::ceil(e[1] + 1.0)),
                         static_cast<long long>(std::floor(e[2] - 1.0)), static_cast<long long>(std::floor(e[3] - 1.0))});
    }
    return rooms;
}

bool FigureFile::OverInkedCell(const std::vector<std::array<long long, 4>>& rooms, LabelSpot spot) const {
    for (const auto& r : rooms)
        if (inkCells_.AnyWithin(r[0] + spot.x, r[1] + spot.y, r[2] + spot.x, r[3] + spot.y)) return true;
    return false;
}

// Each spot is costed once, against every best sought: its count stops
// only where it can be none of them, and at the first line through it where
// only a spot clear of lines is sought. A spot whose room takes in a cell
// another text on the page's axes inks wholly stands over that text, told
// before its boxes are laid out.
void FigureFile::Weigh(const std::vector<LabelSpot>& spots, const Shape& shape, bool stopOverText, Seek seek,
                       Choice& choice, std::vector<Box>& boxes, std::vector<Box>& minus) const {
    const std::vector<std::array<long long, 4>> rooms =
        stopOverText ? RoomsOf(shape, boxes) : std::vector<std::array<long long, 4>>{};
    const bool findBest = seek != Seek::kClear, findClear = seek != Seek::kLeastHarm;
    choice = {spots.size(), std::numeric_limits<long long>::max(), spots.size(), kOverText};
    for (std::size_t k = 0; k < spots.size(); ++k) {
        if (!rooms.empty() && OverInkedCell(rooms, spots[k])) continue;
        PlaceShape(shape, spots[k].x, spots[k].y, boxes);
        // Once a line runs through it, a spot can be only the least harm.
        const long long limit = !findClear ? choice.bestCost : !findBest ? choice.clearCost
                                                                         : std::max(choice.bestCost, choice.clearCost);
        const long long crossedLimit = findBest ? choice.bestCost : 0;
        const long long cost = Cost(shape, boxes, limit, crossedLimit, stopOverText, minus);
        if (findBest && cost < choice.bestCost) choice.best = k, choice.bestCost = cost;
        if (findClear && cost < choice.clearCost && ClearCost(cost)) choice.clear = k, choice.clearCost = cost;
        if (cost == 0) break;
    }
}

// The spot where the label reads clearest, as the harm of Cost() ranks
// them (the first of the least harm); false where that spot stands over
// another text and `mayOmit`: such a label would not be read, and the texts
// piled up in a crowded figure would make every later label's search longer.
// Only the spots clear of other texts are weighed in full; the others only
// where the best of those does more harm than a text would (outside the
// frame), and only until one does less. The spot chosen is the same.
bool FigureFile::ChooseSpot(const std::vector<LabelSpot>& spots, const Shape& shape, bool mayOmit, bool findClear,
                            Choice& choice, std::vector<Box>& boxes, std::vector<Box>& minus) const {
    Weigh(spots, shape, mayOmit, findClear ? Seek::kLeastHarmAndClear : Seek::kLeastHarm, choice, boxes, minus);
    const std::size_t best = choice.best;
    if (best == spots.size()) return false;  // over another text wherever it stands
    if (!mayOmit || choice.bestCost < kOverText) return true;
    // A spot over another text that does less harm (or as little, and comes
    // first) is the least harm.
    for (std::size_t k = 0; k < spots.size(); ++k) {
        if (k == best) continue;
        const long long limit = k < best ? choice.bestCost + 1 : choice.bestCost;
        PlaceShape(shape, spots[k].x, spots[k].y, boxes);
        if (Cost(shape, boxes, limit, limit, false, minus) < limit) return false;
    }
    return true;
}

// The first line on top: line k stands (n - 1 - k) lines above the spot.
void FigureFile::WriteLabel(const Waiting& w, LabelSpot spot, int angle) {
    const double t = Radians(angle);
    const std::size_t n = w.lines.size();
    for (std::size_t k = 0; k < n; ++k) {
        const double up = static_cast<double>(n - 1 - k) * w.ch;
        Text(static_cast<int>(std::lround(spot.x - up * std::sin(t))), static_cast<int>(std::lround(spot.y - up * std::cos(t))),
             w.cw, w.ch, angle, w.lines[k], w.emptyLine && k + 1 == n);
    }
}

void FigureFile::Omit(const Waiting& w) {
    if (omitted_ == 0) firstOmitted_ = {{}, w.cw, w.ch, w.angle, {}, false, {}, 0, {}, {}, false, {}};
    ++omitted_;
}

// The leaders from the point first: a member's number by its middle reads
// best.
bool FigureFile::ChooseLeaderSpot(const Waiting& w, LabelSpot& spot, std::array<double, 4>& leader,
                                  std::vector<Box>& boxes, std::vector<Box>& minus) const {
    const Shape shape = ShapeOf(w.cw, w.ch, w.angle, w.lines);
    if (shape.boxes.size() != 1) return false;
    const std::vector<std::array<long long, 4>> rooms = RoomsOf(shape, boxes);
    int fewest = kLeaderCrossings + 1;
    LeaderFrom(w, shape, rooms, w.leader.x, w.leader.y, fewest, spot, leader, boxes, minus);
    const bool member = w.leader.quarterX != 0 || w.leader.quarterY != 0;
    if (fewest <= kLeaderCrossings || !member) return fewest <= kLeaderCrossings;
    // A member's middle may stand where other loads' lines meet, which every
    // leader from it would cross; the rest of its middle half names it as
    // well.
    for (const double t : {0.5, -0.5, 1.0, -1.0}) {
        const auto at = [&](int from, int quarter) {
            return from + static_cast<int>(common::RoundHalfAway(t * quarter));
        };
        LeaderFrom(w, shape, rooms, at(w.leader.x, w.leader.quarterX), at(w.leader.y, w.leader.quarterY), fewest, spot,
                   leader, boxes, minus);
        if (fewest == 0) break;
    }
    return fewest <= kLeaderCrossings;
}

// Each spot clear of lines and texts is weighed by its leader: from the
// point towards the label's ink, starting the clearance off the point and
// ending half a gap short of the ink. A leader through another text is not
// drawn; of the rest the first of fewest crossings is taken, one that
// crosses none at once.
void FigureFile::LeaderFrom(const Waiting& w, const Shape& shape, const std::vector<std::array<long long, 4>>& rooms,
                            int pointX, int pointY, int& fewest, LabelSpot& spot, std::array<double, 4>& leader,
                            std::vector<Box>& boxes, std::vector<Box>& minus) const {
    const double px = pointX, py = pointY;
    for (const LabelSpot& s : LeaderSpotsAround(pointX, pointY, Units(shape.boxes.front().length), w.ch)) {
        if (!rooms.empty() && OverInkedCell(rooms, s)) continue;
        PlaceShape(shape, s.x, s.y, boxes);
        // A line through it first, what rules out most spots of a crowded
        // figure at least cost; then the texts and the frame.
        if (Crossed(boxes) || !ClearCost(Cost(shape, boxes, kOverText, 0, true, minus))) continue;
        // The ink's point nearest the label's point.
        const Box& b = boxes.front();
        const double along = std::clamp((px - b.x) * b.ax + (py - b.y) * b.ay, 0.0, b.length);
        const double up = std::clamp((px - b.x) * b.ux + (py - b.y) * b.uy, 0.0, b.height);
        const double nx = b.x + along * b.ax + up * b.ux, ny = b.y + along * b.ay + up * b.uy;
        const double distance = std::hypot(nx - px, ny - py);
        if (!(distance > w.leader.clearance + 2.0 * kLabelGap)) continue;
        const double dx = (nx - px) / distance, dy = (ny - py) / distance;
        const std::array<double, 4> line = {px + dx * w.leader.clearance, py + dy * w.leader.clearance,
                                            nx - dx * kLabelGap / 2.0, ny - dy * kLabelGap / 2.0};
        // The leader as a box of no height along it: a line within two
        // units crosses it, or runs along it.
        Box path{};
        path.x = line[0], path.y = line[1], path.ax = dx, path.ay = dy, path.ux = dy, path.uy = -dx;
        path.length = distance - w.leader.clearance - kLabelGap / 2.0;
        const double x0 = std::min(line[0], line[2]), x1 = std::max(line[0], line[2]);
        const double y0 = std::min(line[1], line[3]), y1 = std::max(line[1], line[3]);
        bool throughText = false;
        textIndex_.ForEachNear(x0 - kLabelGap, y0 - kLabelGap, x1 + kLabelGap, y1 + kLabelGap, [&](int item) {
            return throughText = Crosses(texts_[static_cast<std::size_t>(item)], line, kLabelGap / 2.0);
        });
        if (throughText) continue;
        int crossings = 0;
        strokeIndex_.ForEachNear(x0 - 3, y0 - 3, x1 + 3, y1 + 3, [&](int item) {
            if (Crosses(path, strokes_[static_cast<std::size_t>(item)], 2.0)) ++crossings;
            return crossings >= fewest;
        });
        if (crossings >= fewest) continue;
        fewest = crossings, spot = s, leader = line;
        if (fewest == 0) break;
    }
}

// A label that may turn stands unturned at the first spot of least harm
// clear of lines, else turned at such a turned spot, else as any other
// label: each spot of either kind costed once. ClearLabel()'s own spots
// come first, and only where clear; then its leader's.
void FigureFile::PlaceLabels() {
    std::vector<Waiting> waiting;
    waiting.swap(waiting_);
    std::vector<Box> boxes, minus;  // kept from spot to spot, their memory reused
    if (!waiting.empty()) {
        textIndex_.Build([&](std::size_t item) { return TextBounds(item); });
        strokeIndex_.Build([&](std::size_t item) { return StrokeBounds(item); });
    }
    for (const Waiting& w : waiting) {
        if (w.clearFirst) {
            Choice choice;
            Weigh(w.clearSpots, ShapeOf(w.cw, w.ch, w.angle, w.lines), true, Seek::kClear, choice, boxes, minus);
            if (choice.clear < w.clearSpots.size()) {
                WriteLabel(w, w.clearSpots[choice.clear], w.angle);
                continue;
            }
            Weigh(w.clearTurned, ShapeOf(w.cw, w.ch, w.turnedAngle, w.lines), true, Seek::kClear, choice, boxes, minus);
            if (choice.clear < w.clearTurned.size()) {
                WriteLabel(w, w.clearTurned[choice.clear], w.turnedAngle);
                continue;
            }
            if (w.spots.empty()) {
                LabelSpot spot;
                std::array<double, 4> leader{};
                // A figure that has left out this many numbers already is
                // past reading by them: leaders would not make it read, and
                // the search would cost most of its placing.
                if (w.leader.clearance > 0 && omitted_ < kLeadersAmongOmitted &&
                    ChooseLeaderSpot(w, spot, leader, boxes, minus)) {
                    const auto at = [&](std::size_t k) { return static_cast<int>(common::RoundHalfAway(leader[k])); };
                    Line(at(0), at(1), at(2), at(3), 0, 1);
                    WriteLabel(w, spot, w.angle);
                    continue;
                }
                Omit(w);
                continue;
            }
        }
        if (w.spots.empty()) continue;
        const bool mayTurn = !w.turnedSpots.empty();
        Choice choice;
        const bool placed = ChooseSpot(w.spots, ShapeOf(w.cw, w.ch, w.angle, w.lines), true, mayTurn, choice, boxes, minus);
        if (mayTurn) {
            if (choice.clear < w.spots.size()) {
                WriteLabel(w, w.spots[choice.clear], w.angle);
                continue;
            }
            Choice turnedChoice;
            Weigh(w.turnedSpots, ShapeOf(w.cw, w.ch, w.turnedAngle, w.lines), true, Seek::kClear, turnedChoice, boxes,
                  minus);
            if (turnedChoice.clear < w.turnedSpots.size()) {
                WriteLabel(w, w.turnedSpots[turnedChoice.clear], w.turnedAngle);
                continue;
            }
        }
        if (placed) {
            WriteLabel(w, w.spots[choice.best], w.angle);
        } else {
            Omit(w);
        }
    }
}

namespace {

// Inside the standard frame as the omitted labels read (turned by a
// quarter, a half or three quarters), `gap` off its edges: in its lower
// right corner, then lower left, upper right and upper left, each then
// moved along its edge a line at a time.
std::vector<LabelSpot> FrameCornerSpots(int length, int height, int quarter, int gap) {
    const double t = Radians(quarter * 90.0);
    const double ax = std::round(std::cos(t)), ay = std::round(-std::sin(t));
    const double ux = std::round(-std::sin(t)), uy = std::round(-std::cos(t));
    // The frame's extent along the text and towards the glyphs' tops.
    double a0 = std::numeric_limits<double>::infinity(), a1 = -a0, u0 = a0, u1 = -a0;
    for (double x : {kFrameLeft, kFrameRight})
        for (double y : {kFrameTop, kFrameBottom}) {
            a0 = std::min(a0, x * ax + y * ay), a1 = std::max(a1, x * ax + y * ay);
            u0 = std::min(u0, x * ux + y * uy), u1 = std::max(u1, x * ux + y * uy);
        }
    std::vector<LabelSpot> spots;
    for (const auto& [right, bottom] : {std::pair{true, true}, {false, true}, {true, false}, {false, false}})
        for (int step = 0; step < 6; ++step) {
            const double along = right ? a1 - gap - length : a0 + gap;
            const double up = bottom ? u0 + gap + step * height : u1 - gap - height - step * height;
            spots.push_back({static_cast<int>(common::RoundHalfAway(along * ax + up * ux)),
                             static_cast<int>(common::RoundHalfAway(along * ay + up * uy))});
        }
    return spots;
}

}  // namespace

std::string OmittedLabelsNote(std::size_t count) { return Format("※ 重なって読めない数値 %zu 個は省略", count); }

void FigureFile::Close() {
    PlaceLabels();
    if (omitted_ > 0) {
        // Said on the figure, so that no reader takes a value left out for
        // one that is not there; it reads as the labels left out, turned to
        // the nearest quarter.
        Waiting note = firstOmitted_;
        note.lines = {OmittedLabelsNote(omitted_)};
        const int quarter = ((note.angle % 360 + 360 + 45) / 90) % 4;
        note.angle = quarter * 90;
        const int length = InkedColumns(note.lines[0]) * note.cw / 2;
        note.spots = FrameCornerSpots(length, note.ch, quarter, 2 * kLabelGap);
        std::vector<Box> boxes, minus;
        Choice choice;
        ChooseSpot(note.spots, ShapeOf(note.cw, note.ch, note.angle, note.lines), false, false, choice, boxes, minus);
        WriteLabel(note, note.spots[choice.best], note.angle);
    }
    ReportFile::Close();
}

void FigureFile::Comment(std::string_view text) { Line("#" + std::string(text)); }

void FigureFile::Border() {
    framed_ = true;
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

}  // namespace reportfile
