#pragma once
// The figure file (*.PZK) that the report viewer draws into a page: a name
// line, a size line, then drawing records in drawing units (integers, x to
// the right, y down the page; the standard frame is x 100-4000, y 300-6200).
// Records: "L" line, "K" text with its text line, "P" arc, "A" circle and
// "#" comment. Like every report file it appears only once it is complete.

#include <array>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reportfile/formats.hpp"

namespace reportfile {

// Where a label may stand: the lower-left corner of its last line.
struct LabelSpot {
    int x = 0, y = 0;
};

// A label that reads clearly at none of its own spots may stand off its
// point, on a leader drawn from the point to it: the point it names and how
// far from it the leader starts (outside a node's circle, off a member's
// line); none where `clearance` is 0. Its spots are LeaderSpotsAround().
// A member's number names every point of its member: `quarterX`,
// `quarterY` go from its middle (x, y) a quarter of the member towards one
// end, and where no leader from the middle reads clearly one may start from
// the middle half (an eighth and a quarter of the member either way of the
// middle, the nearer first): the middle may stand where other loads' lines
// meet, which every leader from it would cross.
struct LeaderSpots {
    int x = 0, y = 0;
    int clearance = 0;
    int quarterX = 0, quarterY = 0;
};

// The spots of a label `width` × `height` (upright) on a leader from (x, y):
// its ink's point nearest (x, y) that far off, from one and a half of its
// heights out to three, half a height apart, the nearest first; at each
// distance steeply below to the right and to the left first (loads stand
// above the point, and a steep leader crosses a band of loads under it
// between two points), then the diagonals below, beside, straight below and
// above.
std::vector<LabelSpot> LeaderSpotsAround(int x, int y, int width, int height);

// The spots about a point for a label `width` × `height` turned by `angle`,
// nearest first: beside the point along the text's direction (after it,
// then before it), its upper edge `gap` below the point or its lower edge
// `gap` above it, then over and under the point, then the same further
// out: `rings` rings in all, `height` apart.
std::vector<LabelSpot> SpotsAround(int x, int y, int width, int height, int angle, int gap, int rings = 6);

// The columns a figure text takes where it is inked: its CP932 width
// without the markup codes and the blanks at either end.
int InkedColumns(std::string_view text);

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

    // A label whose place is chosen when the labels are placed, once every
    // line of the figure is drawn: the first of `spots` where its box keeps
    // `kLabelGap` from every other text and no line crosses it (nor the
    // frame's edge); where no spot is free, the one that does least harm:
    // outside the frame last, over another text next, then a line through a
    // minus sign, then within `kLabelApart` of another text, then the fewest
    // lines through it. A label whose least harm is over another text cannot
    // be read and is left out; Close() then writes how many were, in a note
    // inside the frame (`OmittedLabelsNote`).
    // Its lines stand `ch` apart, the first on top.
    void Label(std::vector<LabelSpot> spots, int cw, int ch, int angle, std::vector<std::string> lines,
               bool emptyLine = false);
    // A label placed as Label() places it where that spot keeps every line
    // out of it; else at the spot of least harm among those `spots` that
    // no line crosses, nor another text, inside the frame; else, turned by
    // `turnedAngle`, at the one of least harm among such `turnedSpots`;
    // where none is clear, as Label() places it. A label that cannot stand
    // by its point without a line through it reads across that line.
    void Label(std::vector<LabelSpot> spots, std::vector<LabelSpot> turnedSpots, int cw, int ch, int angle,
               int turnedAngle, std::string line);
    // A label that stands first where it reads clearly: at the first of
    // least harm among those `spots` that no line crosses, nor another
    // text, inside the frame; else, turned by `turnedAngle`, among such
    // `turnedSpots`; else, where `elseSpots` are given, as Label() places it
    // among `elseSpots` and `elseTurned`; else, where `leader` is given (and
    // the figure has left out fewer than kLeadersAmongOmitted labels), at
    // the first of its spots that reads clearly whose leader from the point to it
    // crosses the fewest lines (at most kLeaderCrossings) and no text, the
    // leader drawn; else, for a member's number, the same from the points
    // of its middle half, the first of fewest crossings; else it is left
    // out and counted as OmittedLabels(). For
    // a label that misleads anywhere else, as a node's number away from its
    // node.
    void ClearLabel(std::vector<LabelSpot> spots, std::vector<LabelSpot> turnedSpots, int cw, int ch, int angle,
                    int turnedAngle, std::string line, std::vector<LabelSpot> elseSpots = {},
                    std::vector<LabelSpot> elseTurned = {}, LeaderSpots leader = {});
    // Writes the waiting labels in the order they were asked for. Close()
    // does it first.
    void PlaceLabels();
    std::size_t WaitingLabels() const { return waiting_.size(); }
    // Labels left out so far, over another text wherever they stood.
    std::size_t OmittedLabels() const { return omitted_; }
    void Close();

    using ReportFile::Line;

private:
    struct Box {
        double x = 0, y = 0;    // lower-left corner of the inked part
        double ax = 1, ay = 0;  // along the text
        double ux = 0, uy = -1;  // towards the glyphs' tops
        double length = 0, height = 0;
    };
    struct Waiting {
        std::vector<LabelSpot> spots;
        int cw = 0, ch = 0, angle = 0;
        std::vector<std::string> lines;
        bool emptyLine = false;
        std::vector<LabelSpot> turnedSpots;
        int turnedAngle = 0;
        // ClearLabel()'s spots, weighed first and taken only where clear.
        std::vector<LabelSpot> clearSpots, clearTurned;
        bool clearFirst = false;
        LeaderSpots leader;
    };
    // A text's boxes, one per inked line, with the offsets of their corners
    // from the spot: along·a and up·u in x, then in y; and along each box,
    // where its minus signs stand.
    struct Shape {
        std::vector<Box> boxes;
        std::vector<std::array<double, 4>> offsets;
        std::vector<std::vector<std::pair<double, double>>> minus;
    };
    static Shape ShapeOf(int cw, int ch, int angle, const std::vector<std::string>& lines);
    static void PlaceShape(const Shape& shape, int x, int y, std::vector<Box>& boxes);
    std::array<double, 4> TextBounds(std::size_t text) const;
    std::array<double, 4> StrokeBounds(std::size_t stroke) const;
    static std::vector<Box> BoxesOf(int x, int y, int cw, int ch, int angle, const std::vector<std::string>& lines);
    // The harm a label's boxes do where they stand, counted up to `limit`
    // (up to `crossedLimit` once a line runs through them), or at once the
    // largest number where they stand over another text and
    // `stopOverText`; `minus` is room for the boxes of their minus signs.
    long long Cost(const Shape& shape, const std::vector<Box>& boxes, long long limit, long long crossedLimit,
                   bool stopOverText, std::vector<Box>& minus) const;
    // What a search of a label's spots found: the first spot of least harm,
    // and the first of least harm among those clear of lines, of other texts
    // and of the frame's edge; each the count of spots where there is none.
    struct Choice {
        std::size_t best = 0;
        long long bestCost = 0;
        std::size_t clear = 0;
        long long clearCost = 0;
    };
    // Which of them a search seeks.
    enum class Seek { kLeastHarm, kLeastHarmAndClear, kClear };
    // The rooms of a shape's boxes as offsets from its spot, in whole units,
    // where it stands on the page's axes (else none); and whether such a
    // room at `spot` takes in a cell another text inks wholly.
    static std::vector<std::array<long long, 4>> RoomsOf(const Shape& shape, std::vector<Box>& boxes);
    bool OverInkedCell(const std::vector<std::array<long long, 4>>& rooms, LabelSpot spot) const;
    // Whether a line runs through a box's room, as Cost() counts it.
    bool Crossed(const std::vector<Box>& boxes) const;
    // Costs each spot once, a spot over another text at once as such where
    // `stopOverText`.
    void Weigh(const std::vector<LabelSpot>& spots, const Shape& shape, bool stopOverText, Seek seek, Choice& choice,
               std::vector<Box>& boxes, std::vector<Box>& minus) const;
    bool ChooseSpot(const std::vector<LabelSpot>& spots, const Shape& shape, bool mayOmit, bool findClear,
                    Choice& choice, std::vector<Box>& boxes, std::vector<Box>& minus) const;
    // Its lines at `spot`, turned by `angle`.
    void WriteLabel(const Waiting& w, LabelSpot spot, int angle);
    // The spot of w.leader where w reads clearly on the leader of fewest
    // crossings, with the leader's ends; false where there is none.
    bool ChooseLeaderSpot(const Waiting& w, LabelSpot& spot, std::array<double, 4>& leader, std::vector<Box>& boxes,
                          std::vector<Box>& minus) const;
    // The same for leaders from (pointX, pointY), taking a spot only where its
    // leader crosses fewer than `fewest` lines, and then lowering `fewest`.
    void LeaderFrom(const Waiting& w, const Shape& shape, const std::vector<std::array<long long, 4>>& rooms,
                    int pointX, int pointY, int& fewest, LabelSpot& spot, std::array<double, 4>& leader,
                    std::vector<Box>& boxes, std::vector<Box>& minus) const;
    // Counts `w` as left out.
    void Omit(const Waiting& w);
    void AddText(const Box& b);
    void Stroke(double x1, double y1, double x2, double y2);
    void ArcStrokes(double cx, double cy, double r, double from, double span);

    // The items whose bounds lie near a place, so that a label's cost looks
    // at its neighbours only: a large figure has tens of thousands of lines.
    class NearIndex {
    public:
        // Item number: the count of items added before. The owner keeps the
        // items; `boundsOf()` gives the new item's bounds, called only once
        // the index is built.
        template <class BoundsOf>
        void Add(BoundsOf&& boundsOf);
        // Lays out the cells and files the items, `boundsOf(item)` giving
        // each item's bounds; those added later are filed at once. Before
        // any search.
        template <class BoundsOf>
        void Build(BoundsOf&& boundsOf);
        // Calls `visit(item)` once for every item whose bounds meet [x0, x1]
        // × [y0, y1] (and every item too wide to file), in no set order,
        // until it returns true.
        template <class Visit>
        void ForEachNear(double x0, double y0, double x1, double y1, Visit&& visit) const;

    private:
        // A cell's entry: the item's bounds, kept in the cell so that a
        // search reads its cells in order, and its number times four, plus
        // kFirstColumn where the item's first column of cells is the cell's,
        // kFirstRow where its first row is: a search meets each item in one
        // cell only.
        struct Entry {
            float bounds[4];
            std::uint32_t item;
        };
        static constexpr std::uint32_t kFirstColumn = 1, kFirstRow = 2;
        bool Dense(long long cx, long long cy) const;
        std::size_t CellIndex(long long cx, long long cy) const;
        static Entry EntryOf(std::size_t item, const std::array<double, 4>& bounds, long long cx, long long cy,
                             const std::array<long long, 4>& span);
        void File(std::size_t item, const std::array<double, 4>& bounds);
        // The cells the bounds `b` cover, first column and row, then last;
        // false where they are too many to file.
        static bool SpanOf(const std::array<double, 4>& b, std::array<long long, 4>& span);

        // The dense cells about the drawing and the page, row by row: the
        // entries filed at Build(), cell after cell, cell k's from start_[k]
        // to start_[k + 1]; and a list per cell of those filed later.
        // Cells beyond (a figure drawn far off the page) are kept by key.
        long long left_ = 0, top_ = 0, columns_ = 0, rows_ = 0;
        std::vector<Entry> filed_;
        std::vector<std::uint32_t> start_;
        std::vector<std::vector<Entry>> later_;
        std::unordered_map<long long, std::vector<Entry>> far_;
        std::size_t items_ = 0;
        std::vector<int> wide_;  // over too many cells: looked at always
        bool built_ = false;
    };

    // The cells of a grid that texts on the page's axes (upright or turned by
    // a quarter) ink wholly. A label's room that takes in such a cell
    // wholly stands over that text, however the exact test would round: in
    // a crowded figure most spots are ruled out here.
    class InkCells {
    public:
        void Add(const std::array<double, 4>& extent);
        // Whether a marked cell lies wholly within x0 .. x1, y0 .. y1.
        bool AnyWithin(long long x0, long long y0, long long x1, long long y1) const;

    private:
        // The cells wholly inside `extent` less a unit at each edge,
        // clipped to the grid; false where there are none.
        static bool Span(const std::array<double, 4>& extent, long long& cx0, long long& cy0, long long& cx1,
                         long long& cy1);
        std::vector<std::uint64_t> rows_;  // a bit a cell, kWords words a row
    };

    std::vector<Box> texts_;
    InkCells inkCells_;
    std::vector<std::array<double, 4>> textExtents_;  // each text's least x and y, greatest x and y
    std::vector<char> textUpright_;  // each text's: on the page's own axes
    std::vector<std::array<double, 4>> strokes_;
    NearIndex textIndex_, strokeIndex_;
    std::vector<Waiting> waiting_;
    std::size_t omitted_ = 0;
    Waiting firstOmitted_;  // its size and angle, for the note
    bool framed_ = false;  // the standard border bounds the labels
};

// The note a figure carries where `count` labels were left out.
std::string OmittedLabelsNote(std::size_t count);

// Room a label keeps from other texts and from lines (drawing units); it
// keeps half a character from other texts where it can, so that two
// numbers side by side do not read as one.
inline constexpr int kLabelGap = 8;
inline constexpr int kLabelApart = 35;
// The lines a leader may cross (a load's line between a node and the free
// room beyond it); a spot whose leader crosses none comes first.
inline constexpr int kLeaderCrossings = 3;
// Leaders are sought until a figure has left out this many labels.
inline constexpr std::size_t kLeadersAmongOmitted = 100;

}  // namespace reportfile
