// The figure geometry, its extents and fit, and the helpers every figure
// uses. Every model-to-drawing conversion truncates toward zero.

#include "report/figure_work.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "report/file_formats.hpp"
#include "report/records.hpp"

namespace report {

// The file is moved into the finisher if there is one and closed here otherwise, so the caller
// must not write to it after this call.
void FinishFigure(FigureWork& work, FigureFile&& file) {
    if (work.Finisher) work.Finisher->Finish(std::move(file));
    else file.Close();
}

// Without a finisher there is nothing to wait for, since FinishFigure has then closed its file
// before returning.
void WaitForFigures(FigureWork& work) {
    if (work.Finisher) work.Finisher->Wait();
}

// Both lists go together because segments hold indices into Nodes. The extents, scale and columns
// keep their old values until they are computed again.
void FigureGeometry::Clear() {
    Nodes.clear();
    Segments.clear();
}

int FigureGeometry::AddNode(double x, double y) {
    Nodes.push_back({x, y});
    return static_cast<int>(Nodes.size()) - 1;
}

// The indices are not checked here, yet the extents and the drawing use them directly on Nodes, so
// they must come from AddNode calls made since the last Clear.
void FigureGeometry::AddSegment(int start, int end, int lineType, int kind) {
    Segments.push_back({start, end, lineType, kind});
}

// The extents are taken over segment ends, so a node that no segment uses does not count. The
// start values lie crosswise; if no segment counts and no mode widens them, the maxima stay below
// the minima, and FitFigure treats such negative extents as no limit.
void FigureGeometry::ComputeModelExtents(int mode, const CDesignConditions& d) {
    ModelMinX = ModelMinY = 999.9;
    ModelMaxX = ModelMaxY = -999.9;
    for (const FigureSegment& s : Segments) {
        // Kinds left out here do not influence the scale. A kPileToSeabed segment does count,
        // although DrawFigureSegments does not draw it, so room is kept for it.
        if (s.Kind == kPileJoint || (mode == kPcSectionExtents && s.Kind == kPileShaft)) continue;
        for (int n : {s.Start, s.End}) {
            const FigurePoint& p = Nodes[static_cast<std::size_t>(n)];
            if (p.x < ModelMinX) ModelMinX = p.x;
            if (p.x > ModelMaxX) ModelMaxX = p.x;
            if (p.y < ModelMinY) ModelMinY = p.y;
            if (p.y > ModelMaxY) ModelMaxY = p.y;
        }
    }
    if (mode == kConditionExtents) {
        if (d.Direction == 0) {
            ModelMinX = std::min(ModelMinX, d.SlopeStart);
            ModelMaxX = std::max(ModelMaxX, d.SlopeEnd + 2.0);
        } else {
            ModelMaxX += 2.0;
        }
    } else if (mode == kPcSectionExtents) {
        ModelMaxX += 2.0;
        ModelMinX -= 2.0;
    }
}

// Needs the extents from ComputeModelExtents and must run before ToX, ToY and DrawLevelMarks,
// which use its scale and columns. With centre 0 it also moves ModelMinY, so compute the extents
// afresh before fitting again.
void FigureGeometry::FitFigure(int centre) {
    CharSize = kFigureCharSize;
    ColumnWidth[0] = CharSize * 10 / 2 + 50;
    ColumnWidth[1] = 2 * CharSize;
    const double width = 3700 - ColumnWidth[0] - ColumnWidth[1];
    const double height = 4700;
    const double dx = ModelMaxX - ModelMinX;
    const double dy = ModelMaxY - ModelMinY;
    // An extent of 0 (a model all on one line) does not limit the scale.
    const double inf = std::numeric_limits<double>::infinity();
    const double byWidth = dx > 0.0 ? width / dx : inf;
    const double byHeight = dy > 0.0 ? height / dy : inf;
    FigureScale = byWidth < byHeight ? byWidth : byHeight;
    if (!std::isfinite(FigureScale)) FigureScale = 1.0;
    // Half of the unused height goes below the model. With dy = 10 and a scale of 200 the drawing
    // takes 2000 of 4700, so ModelMinY drops by 1350 / 200 = 6.75 and the model runs from y = 4650
    // up to 2650.
    if (centre == 0) ModelMinY -= (height - std::max(dy, 0.0) * FigureScale) / 2.0 / FigureScale;
    // Rounded to a multiple of ten just above the drawn width: 1234 gives 124.4, cut to 124, hence
    // 1240.
    ColumnWidth[2] = Units(std::max(dx, 0.0) * FigureScale / 10.0 + 1.0) * 10;
    // The three columns are centred as one block in a band 3700 wide that starts at x = 200.
    ColumnLeft[0] = (3700 - (ColumnWidth[0] + ColumnWidth[1] + ColumnWidth[2])) / 2 + 200;
    ColumnLeft[1] = ColumnLeft[0] + ColumnWidth[0];
    ColumnLeft[2] = ColumnLeft[1] + ColumnWidth[1];
}

int FigureGeometry::ToX(double x, int originX) const { return originX + Units((x - ModelMinX) * FigureScale); }

// Page y grows downwards, so a higher level gets a smaller y; ModelMinY itself lands on 6000.
int FigureGeometry::ToY(double y) const { return 6000 - Units((y - ModelMinY) * FigureScale); }

void FigureGeometry::DrawFigureSegments(FigureFile& file, int originX) const {
    for (const FigureSegment& s : Segments) {
        if (s.Kind == kPileToSeabed) continue;
        const FigurePoint& a = Nodes[static_cast<std::size_t>(s.Start)];
        const FigurePoint& b = Nodes[static_cast<std::size_t>(s.End)];
        file.Line(ToX(a.x, originX), ToY(a.y), ToX(b.x, originX), ToY(b.y), s.LineType, 2);
    }
}

// Levels must come from the highest to the lowest, because a label is only ever pushed down the
// page from the one before. At a CharSize of 50 the spacing is 80: marks at y 2000, 2030 and 2100
// get labels at 2000, 2080 and 2160. Equal levels are both printed, one below the other.
void FigureGeometry::DrawLevelMarks(FigureFile& file, const std::vector<double>& levels) const {
    const int h = CharSize / 2;
    const int spacing = Units(CharSize * 1.6);
    const int x0 = ColumnLeft[1];
    int previousY = 0;
    for (double level : levels) {
        const int y = ToY(level);
        const int x1 = x0 - h, x2 = x1 - h, x3 = x2 - 10 * h;
        const int y2 = y - previousY < spacing ? previousY + spacing : y;
        previousY = y2;
        if (y2 == y) {
            file.Line(x0, y, x3, y2, 0, 2);
        } else {
            // A displaced label keeps a short stub at the true level, then a slanting piece leads
            // to the line the text stands on.
            file.Line(x0, y, x1, y, 0, 2);
            file.Line(x1, y, x2, y2, 0, 2);
            file.Line(x2, y2, x3, y2, 0, 2);
        }
        file.Text(x3, y2 - Units(CharSize * 0.2), CharSize, CharSize, 0, Format("%+.3f", level));
    }
}

// The cross product of the directions p1 to p2 and p3 to p4. It is zero when they are parallel or
// either has no length.
double SegmentCross(FigurePoint p1, FigurePoint p2, FigurePoint p3, FigurePoint p4) {
    return (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
}

// Gives the point at distance d from the second end, square to the line: (0,0) to (4,0) with d = 2
// gives (4,2), and a negative d gives the other side. If the ends coincide it returns -1 and
// leaves x and y untouched. The inputs are copies, so x and y may be the variables passed as x2
// and y2.
int OffsetPoint(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
    const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (std::fabs(length) < 1e-10) return -1;
    const double t = d / length;
    x = x2 + t * (y1 - y2);
    y = y2 + t * (x2 - x1);
    return 0;
}

// Intersects the endless lines through the two pairs. The result is 0 if the point lies on both
// segments, 1 if off the first, 2 if off the second, 3 if off both, and -1 for parallel lines,
// with `at` unchanged. For (0,0)-(2,0) and (3,-1)-(3,1), t = 1.5 and s = 0.5 give (3,0) and code
// 1.
int IntersectLines(FigurePoint p1, FigurePoint p2, FigurePoint p3, FigurePoint p4, FigurePoint& at) {
    const double d = SegmentCross(p1, p2, p3, p4);
    if (std::fabs(d) < 1e-10) return -1;
    const double t = SegmentCross(p1, p3, p3, p4) / d;
    const double s = SegmentCross(p3, p1, p1, p2) / SegmentCross(p3, p4, p1, p2);
    // Both formulas describe the same point; the smaller parameter reaches less far from its start
    // and so magnifies rounding less.
    if (std::fabs(s) < std::fabs(t)) {
        at = {p3.x + s * (p4.x - p3.x), p3.y + s * (p4.y - p3.y)};
    } else {
        at = {p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y)};
    }
    int code = 0;
    if (t < 0.0 || t > 1.0) code += 1;
    if (s < 0.0 || s > 1.0) code += 2;
    return code;
}

namespace {

// The slope of the curve at point i of the list (0 to last): zero where the
// values turn or stand still on either side (and beside two points at one
// position), else the weighted harmonic mean of the slopes of the two
// segments about it; at either end its one segment's slope. So no segment's
// cubic swings past either of its end values, however close two points are.
double SlopeAt(const std::vector<double>& positions, const std::vector<double>& values, int i, int last) {
    const auto at = [](const std::vector<double>& v, int k) { return v[static_cast<std::size_t>(k)]; };
    // Reports false for a segment without positive length, whose slope would need a division by
    // zero.
    auto step = [&](int k, double& h, double& slope) {
        h = at(positions, k + 1) - at(positions, k);
        slope = h > 0.0 ? (at(values, k + 1) - at(values, k)) / h : 0.0;
        return h > 0.0;
    };
    double h0 = 0.0, d0 = 0.0, h1 = 0.0, d1 = 0.0;
    if (i == 0) return step(0, h1, d1) ? d1 : 0.0;
    if (i == last) return step(last - 1, h0, d0) ? d0 : 0.0;
    if (!step(i - 1, h0, d0) || !step(i, h1, d1)) return 0.0;
    // This also keeps zero slopes out of the divisions below.
    if (!(d0 * d1 > 0.0)) return 0.0;
    // The shorter segment weighs more. Lengths 1 and 3 with slopes 2 and 6 give weights 7 and 5,
    // hence 12 / (3.5 + 0.83), about 2.77. Each weight is at least a third of the sum, so the
    // result stays within three times the smaller slope, which keeps the cubic monotone.
    const double w0 = 2.0 * h1 + h0, w1 = h1 + 2.0 * h0;
    return (w0 + w1) / (w0 / d0 + w1 / d1);
}

}  // namespace

std::vector<SegmentSlopes> MomentSlopes(const std::vector<double>& positions, const std::vector<double>& moments,
                                        const std::vector<double>& shears, double sign) {
    // Cut to the shortest list. The test for zero below matters because n is unsigned and n - 1
    // would wrap round.
    const std::size_t n = std::min({positions.size(), moments.size(), shears.size()});
    std::vector<SegmentSlopes> slopes(n > 0 ? n - 1 : 0);
    for (std::size_t k = 0; k + 1 < n; ++k) slopes[k] = {sign * shears[k], sign * shears[k + 1]};
    return slopes;
}

// `segment` is read as well as written: if no segment encloses `at`, the value passed in stays and
// decides which segment's end value is returned. Positions need not ascend for this search.
double InterpolateAlong(const std::vector<double>& positions, const std::vector<double>& values, double at,
                        int& segment, const std::vector<SegmentSlopes>* slopes) {
    const int last = static_cast<int>(std::min(positions.size(), values.size())) - 1;
    if (last < 0) return 0.0;
    if (last == 0) return values[0];
    // The first match wins, so where two points share a position, as in 0, 5, 5, 10, the value at
    // 5 is the one before the jump.
    for (int k = 0; k < last; ++k)
        if (positions[static_cast<std::size_t>(k)] <= at && at <= positions[static_cast<std::size_t>(k) + 1]) {
            segment = k;
            break;
        }
    return InterpolateInSegment(positions, values, at, segment, slopes);
}

double InterpolateInSegment(const std::vector<double>& positions, const std::vector<double>& values, double at,
                            int& segment, const std::vector<SegmentSlopes>* slopes) {
    const int last = static_cast<int>(std::min(positions.size(), values.size())) - 1;
    if (last < 0) return 0.0;
    if (last == 0) return values[0];
    segment = std::clamp(segment, 0, last - 1);
    const std::size_t k = static_cast<std::size_t>(segment);
    const double x0 = positions[k], x1 = positions[k + 1], y0 = values[k], y1 = values[k + 1];
    const double h = x1 - x0;
    if (!(h > 0.0)) return y0;
    // The cubic of the segment by its end values and slopes; beyond the
    // segment the nearer end value.
    const double t = std::clamp((at - x0) / h, 0.0, 1.0);
    // Segments beyond the end of a shorter slope list fall back to the slopes estimated from the
    // values.
    const bool given = slopes != nullptr && k < slopes->size();
    const double m0 = (given ? (*slopes)[k].Start : SlopeAt(positions, values, segment, last)) * h;
    const double m1 = (given ? (*slopes)[k].End : SlopeAt(positions, values, segment + 1, last)) * h;
    const double t2 = t * t, t3 = t2 * t;
    // Slopes were multiplied by h because t runs from 0 to 1. Values 0 and 10 over h = 2 with
    // slopes 10 and 0 give 2.5 + 5 = 7.5 at the middle, just as the parabola 10x - 2.5x² does.
    return (2.0 * t3 - 3.0 * t2 + 1.0) * y0 + (t3 - 2.0 * t2 + t) * m0 + (-2.0 * t3 + 3.0 * t2) * y1 +
           (t3 - t2) * m1;
}

SamplesAlong::SamplesAlong(const std::vector<double>& positions, const std::vector<double>& values,
                           const std::vector<SegmentSlopes>* slopes)
    : positions_(positions),
      values_(values),
      slopes_(slopes),
      last_(static_cast<int>(std::min(positions.size(), values.size())) - 1) {
    // Equal neighbours are allowed. With fewer than two points, or any step back, At searches from
    // the start on every call.
    ascending_ = last_ >= 1;
    for (int k = 0; ascending_ && k < last_; ++k)
        ascending_ = positions[static_cast<std::size_t>(k)] <= positions[static_cast<std::size_t>(k) + 1];
}

// Gives what InterpolateAlong would, but a forward sweep walks the points only once. A position
// smaller than the previous one, or not a number, resets the walk and takes the full search.
double SamplesAlong::At(double at) {
    if (!ascending_ || !(at >= previous_)) {
        previous_ = at;
        next_ = 0;
        return InterpolateAlong(positions_, values_, at, segment_, slopes_);
    }
    previous_ = at;
    // On ascending positions the segments ending below `at` are a leading
    // run that only grows with `at`: the first one that encloses it, if any,
    // is the one after that run.
    const auto p = [&](int k) { return positions_[static_cast<std::size_t>(k)]; };
    while (next_ < last_ && p(next_ + 1) < at) ++next_;
    // Outside the points segment_ stays as it was, matching InterpolateAlong. The strict
    // comparison in the walk leaves a shared position with the earlier segment.
    if (next_ < last_ && p(next_) <= at && at <= p(next_ + 1)) segment_ = next_;
    return InterpolateInSegment(positions_, values_, at, segment_, slopes_);
}

// The larger magnitude of the two: 5 and -8 give 8. Equal values at or below zero are negated, so
// -5 and -5 give 5 and not a negative range.
double AxisHalfRange(double largest, double smallest) {
    if (std::fabs(smallest) > std::fabs(largest)) return std::fabs(smallest);
    if (largest == smallest && largest <= 0.0) return -largest;
    return largest;
}

AxisTicks SearchTicks(double halfRange) {
    // A range no figure can show is drawn on the smallest axis.
    if (!std::isfinite(halfRange) || halfRange > 1.0e15) halfRange = 0.0;
    double multiplier = 10.0, base = 0.01;
    for (;;) {
        const double step = multiplier * base;
        // The first multiple of the step strictly above the range, so a value on a tick still has
        // room beyond it. A range of 7 fails up to step 1, then step 2 gives top 8 and four ticks;
        // a range of 10 ends at 12.5 with step 2.5.
        const double top = (std::trunc(halfRange / step) + 1.0) * step;
        for (int n = 3; n <= 5; ++n)
            if (n * step >= top) return {step, n, n * step};
        if (multiplier == 10.0) {
            multiplier = 20.0;
        } else if (multiplier == 20.0) {
            multiplier = 25.0;
        } else if (multiplier == 25.0) {
            multiplier = 50.0;
        } else {
            multiplier = 10.0;
            base *= 10.0;
        }
    }
}

// Two separate tests, since the first value may have to set both ends. A value that is not a
// number changes neither.
void ValueRanges::Take(std::size_t quantity, double value) {
    if (value < Smallest[quantity]) Smallest[quantity] = value;
    if (value > Largest[quantity]) Largest[quantity] = value;
}

// The axes are symmetric, so zero falls at half the width. SearchTicks returns at least 0.3, so
// the division is sound. With a maximum of 8 and a width of 3400 the scale is 212.5.
void ValueRanges::FillAxes(ForceFigureScale& s, double width) const {
    for (std::size_t q = 0; q < 2; ++q) {
        const AxisTicks ticks = SearchTicks(AxisHalfRange(Largest[q], Smallest[q]));
        s.TickStep[q] = ticks.Step;
        s.TickCount[q] = ticks.Count;
        s.AxisMax[q] = ticks.Max;
        s.AxisMin[q] = -ticks.Max;
        s.ValueScale[q] = width / (s.AxisMax[q] - s.AxisMin[q]);
    }
}

// The symbol hangs from (x, y) in fixed drawing units, whatever the figure's scale. `orientation`
// matters only for code 2 and `side` only for the hatched bar, which any code other than 1, 2 and
// 3 gets.
void DrawSupportSymbol(FigureFile& file, int x, int y, int code, int orientation, int side) {
    auto line = [&](int dx1, int dy1, int dx2, int dy2) { file.Line(x + dx1, y + dy1, x + dx2, y + dy2, 0, 2); };
    if (code == 3) {
        file.Circle(x, y, 15, 2);
    } else if (code == 2 && orientation == 0) {
        line(0, 0, -20, 35);
        line(0, 0, 20, 35);
        line(-20, 35, 20, 35);
        line(-20, 47, 20, 47);
    } else if (code == 2) {
        line(0, 0, 35, -20);
        line(0, 0, 35, 20);
        line(35, -20, 35, 20);
        line(47, -20, 47, 20);
    } else if (code == 1) {
        line(0, 0, -20, 35);
        line(0, 0, 20, 35);
        line(-20, 35, 20, 35);
    } else if (side == 0) {
        line(-20, 0, 20, 0);
        line(-15, 0, -25, 26);
        line(-5, 0, -15, 26);
        line(5, 0, -5, 26);
        line(15, 0, 5, 26);
    } else {
        line(0, -20, 0, 20);
        line(0, -15, 26, -25);
        line(0, -5, 26, -15);
        line(0, 5, 26, -5);
        line(0, 15, 26, 5);
    }
}

}  // namespace report
