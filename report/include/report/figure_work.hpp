#pragma once
// The drawing machinery of the report's figures: the 2-D figure geometry a
// figure is built from (model coordinates in m, y = level), its extents and
// its fit into the standard frame, the frame model that the load and pile
// diagram figures draw over, and the geometry and scale helpers. Tables are
// growable: no model is too large for a figure.

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "report/file_formats.hpp"

namespace report {

struct CDesignConditions;
class ChapterTasks;

struct FigurePoint {
    double x = 0.0, y = 0.0;
};

// Segment kinds: an outline is always drawn; a pile shaft from the deck
// soffit to the tip; a pile from the soffit to the front design seabed
// (counted for the extents, never drawn); a pile joint mark.
enum SegmentKind : int { kOutline = 0, kPileShaft = 1, kPileToSeabed = 2, kPileJoint = 3 };

struct FigureSegment {
    int Start = 0, End = 0;  // figure nodes
    int LineType = 0;
    int Kind = kOutline;
};

// Extents modes of ComputeModelExtents.
enum ExtentsMode : int { kConditionExtents = 0, kPcSectionExtents = 1, kFrameExtents = 9 };

// The character size of every figure text, in drawing units.
constexpr int kFigureCharSize = 70;

struct FigureGeometry {
    int CharSize = kFigureCharSize;
    double ModelMinX = 0.0, ModelMaxX = 0.0, ModelMinY = 0.0, ModelMaxY = 0.0;
    double FigureScale = 0.0;  // drawing units per m
    // Label column, gap and drawing column of the condition figures.
    std::array<int, 3> ColumnWidth{}, ColumnLeft{};
    std::vector<FigurePoint> Nodes;
    std::vector<FigureSegment> Segments;

    void Clear();
    int AddNode(double x, double y);
    int AddNode(FigurePoint p) { return AddNode(p.x, p.y); }
    void AddSegment(int start, int end, int lineType, int kind);

    // The extents of every segment's nodes (joint marks never count, pile
    // shafts not in mode 1), with the margins of the mode: the slope ends
    // (direction 0) or 2 m (direction 1) for a condition figure, 2 m on both
    // sides for a PC section figure, none for the frame model.
    void ComputeModelExtents(int mode, const CDesignConditions& d);
    // Scale and columns: the model fills 3160 × 4700 units at most; centre 0
    // centres it between y 1300 and 6000, 1 puts its lowest point on 6000.
    void FitFigure(int centre);

    // Drawing coordinates, truncated toward zero.
    int ToX(double x, int originX) const;
    int ToY(double y) const;  // 6000 at ModelMinY
    // Every segment except those to the seabed as "L" records of width 2.
    void DrawFigureSegments(FigureFile& file, int originX) const;
    // Level marks with leaders, top down: a label closer than 112 units
    // below the one before is pushed down with a kinked leader.
    void DrawLevelMarks(FigureFile& file, const std::vector<double>& levels) const;
};

// The frame model of the analysis, as the frame-model figure draws and fits
// it; the load figures and the pile diagram figures draw over the same.
struct FrameFigureGeometry {
    FigureGeometry Geometry;  // node i is model node i, segment m member m
    int OriginX = 0;          // centres the model on x = 1900
    double LoadMaxAbs = 0.0;  // largest node or member load of the nine cases
    int FrameTopY = 0;        // highest drawn member end
    int LoadArrowLength = -1;
    double LoadArrowScale = 0.0;  // drawing units per load unit
};

// Value and length scales of a force figure: quantity 0 displacement or
// shear, 1 moment.
struct ForceFigureScale {
    std::array<double, 2> AxisMax{}, AxisMin{}, TickStep{};
    std::array<int, 2> TickCount{};
    std::array<double, 2> ValueScale{};
    double LengthRange = 0.0, LengthScale = 0.0;
};

// The smallest and largest value of the two quantities of a force figure.
struct ValueRanges {
    std::array<double, 2> Largest{-999.9, -999.9}, Smallest{999.9, 999.9};
    void Take(std::size_t quantity, double value);
    // The symmetric value axis of each quantity, `width` units long.
    void FillAxes(ForceFigureScale& s, double width) const;
};

// The figure work of the report job: the figure being drawn and the frame
// model, which the frame-model figure builds (or the first figure that
// draws over it, should the chapters ask for that first).
struct FigureWork {
    FigureGeometry Drawing;
    std::optional<FrameFigureGeometry> Frame;
    // Where the run gives one, the crowded figures (the frame model, the
    // load figures and the pile diagrams) are finished on it, side by side;
    // else each is finished where it is drawn.
    FigureFinisher* Finisher = nullptr;
    // Where the run gives them, chapter 3's load figures are drawn among its
    // chapter tasks, beside the chapter's lists; else in the chapter.
    ChapterTasks* Tasks = nullptr;
};

// Finishes a drawn figure: on the work's finisher, or here.
void FinishFigure(FigureWork& work, FigureFile&& file);
// Returns once every figure handed to the finisher is finished; throws the
// first refusal among them.
void WaitForFigures(FigureWork& work);

// (x2 − x1)(y4 − y3) − (y2 − y1)(x4 − x3).
double SegmentCross(FigurePoint p1, FigurePoint p2, FigurePoint p3, FigurePoint p4);

// The point at distance d from (x2, y2), perpendicular to the segment, on
// its left (d > 0) or right (d < 0) seen from (x1, y1). −1 when the two
// points coincide, the output then left as it was; else 0.
int OffsetPoint(double x1, double y1, double x2, double y2, double d, double& x, double& y);

// The crossing of the lines P1P2 and P3P4. −1 when they are parallel (the
// output left as it was); else 0, plus 1 when it lies off the segment P1P2,
// plus 2 when off P3P4. An end point counts as on the segment.
int IntersectLines(FigurePoint p1, FigurePoint p2, FigurePoint p3, FigurePoint p4, FigurePoint& at);

// The slopes of one segment's cubic at its start and its end.
struct SegmentSlopes {
    double Start = 0.0, End = 0.0;
};

// The slopes of a moment curve whose derivative along the positions is
// `sign` times the shear, one pair per segment: the printed shears, each
// point's the element's ending or starting there alike (a pile's shear is
// continuous at its nodes). The deck, whose node loads step the shear,
// takes its elements' own (DeckMomentSlopes, report/figures.hpp).
std::vector<SegmentSlopes> MomentSlopes(const std::vector<double>& positions, const std::vector<double>& moments,
                                        const std::vector<double>& shears, double sign);

// The moment's slope along a pile (kuidata.csv's depth from the head) is
// this times the shear the same file gives.
inline constexpr double kPileMomentSlopeSign = 1.0;

// The value of a point list at `at`: the first segment that encloses `at`
// (or `segment`, the one of the sample before, when none does; 0 to start),
// and the cubic of that segment through its two points with the slopes of a
// monotone piecewise cubic: each segment runs between its two end values and
// never past them, however close two points stand; or, where `slopes` gives
// them (one pair per segment), the cubic of those end slopes. `segment` is
// updated.
double InterpolateAlong(const std::vector<double>& positions, const std::vector<double>& values, double at,
                        int& segment, const std::vector<SegmentSlopes>* slopes = nullptr);
// The cubic of InterpolateAlong on `segment` (clamped to the list, and so
// updated), the segment found; beyond its ends, the nearer end value.
double InterpolateInSegment(const std::vector<double>& positions, const std::vector<double>& values, double at,
                            int& segment, const std::vector<SegmentSlopes>* slopes = nullptr);

// One value of every point of a diagram, the list the interpolation takes.
template <typename Point>
std::vector<double> Column(const std::vector<Point>& points, double Point::*value) {
    std::vector<double> column;
    column.reserve(points.size());
    for (const Point& p : points) column.push_back(p.*value);
    return column;
}

// InterpolateAlong at sample after sample of one curve, the segment's
// search carried on from the sample before while the samples and the
// points' positions ascend (as along a pile): the same values, without a
// search from the first point for each of a pile's hundreds of samples.
// The lists (and the slopes, where given) must outlive it.
class SamplesAlong {
public:
    SamplesAlong(const std::vector<double>& positions, const std::vector<double>& values,
                 const std::vector<SegmentSlopes>* slopes = nullptr);
    double At(double at);

private:
    const std::vector<double>& positions_;
    const std::vector<double>& values_;
    const std::vector<SegmentSlopes>* slopes_;
    int last_;
    bool ascending_ = false;
    double previous_ = -std::numeric_limits<double>::infinity();
    int next_ = 0;  // the first segment not known to end below the sample
    int segment_ = 0;
};

// The half range of a symmetric value axis: the larger magnitude of
// `largest` and `smallest`; equal values are mirrored so that the axis
// encloses them whatever their sign.
double AxisHalfRange(double largest, double smallest);

struct AxisTicks {
    double Step = 0.0;
    int Count = 0;  // steps on each side of zero: 3, 4 or 5
    double Max = 0.0;
};
// Steps 0.1, 0.2, 0.25, 0.5 times powers of ten: the first whose 3, 4 or 5
// steps reach the next step above `halfRange`.
AxisTicks SearchTicks(double halfRange);

// Support symbol at (x, y): 3 free (a circle), 2 roller (orientation 0
// horizontal), 1 pin, any other value fixed with its hatch below (side 0)
// or to the right (side ≠ 0).
void DrawSupportSymbol(FigureFile& file, int x, int y, int code, int orientation, int side);

}  // namespace report
