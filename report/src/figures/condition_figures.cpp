// The examination-condition figures ZM_KNT<row>.PZK of chapter 1: per pile
// row the deck (RC slab, PC receiving beam along its length, or beams and
// girders across), the piles from their heads to their tips at their batter
// with joints and tip levels, the design seabed and the virtual ground
// surface, and the soil-layer boundaries joined from pile to pile.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/text_file.hpp"
#include "report/chapters.hpp"
#include "report/file_formats.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"

namespace report {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The crossing of the level with the line a-b; `fallback` when they are
// parallel.
FigurePoint LevelCrossing(double level, FigurePoint a, FigurePoint b, FigurePoint fallback) {
    // `at` starts as the fallback and the return code is ignored, so the fallback is returned only
    // where IntersectLines leaves its output untouched.
    FigurePoint at = fallback;
    IntersectLines({-100.0, level}, {100.0, level}, a, b, at);
    return at;
}

// One boundary slot of a pile's layer table: the layer just below it is the
// slot's own (identified by three soil values), when it has one.
struct LayerSlot {
    // Top of the layer in this slot; the slots after the real layers all lie 2.0 below the pile's
    // tip.
    double Level = 0.0;
    std::array<double, 3> Values{};
    bool HasLayer = false;
    // x where the boundary meets the pile's axis. It stays 0.0 until a joining step sets it, so
    // SlotPoint and ExtendToEdge must not run before that.
    double CrossX = 0.0;
    // Slot of the left neighbour joined to this one. 0 means unmatched, which is unambiguous
    // because the left pile's joins start at slot 1.
    int Mark = 0;
};

// Two layers are the same when all three values are equal.
bool SameLayer(const LayerSlot& a, const LayerSlot& b) { return a.HasLayer && b.HasLayer && a.Values == b.Values; }

// A pile of the row as the figure built it.
struct RowPile {
    // Points into the job's pile list without owning the pile, so that list must not change while
    // the figure is being drawn.
    const CPileData* Pile = nullptr;
    int Soffit = 0;  // figure node of the axis at the soffit; the tip is the next
    int Count = 0;   // real layers
    // Set when slot Count + 1 takes over a layer of the left neighbour. Count does not grow with
    // it, so loops that stop at Count pass over that slot.
    bool Appended = false;
    std::vector<LayerSlot> Slots;
};

// Draws one pile row. The Build methods fill g_ with nodes and segments in model coordinates, then
// the Draw methods turn these into page records through X and Y. g_ belongs to the caller and is
// cleared at the start of each Write, so two figures must not use the same geometry at once.
class ConditionFigure {
public:
    ConditionFigure(const CReportJob& job, FigureGeometry& g, int row)
        : job_(job), d_(job.Conditions), g_(g), row_(row) {}

    void Write();

private:
    double SoffitLevel() const;
    void BuildConditionGeometry();
    void BuildRcDeck();
    void BuildPcDeckAlong();
    void BuildPcDeckAcross();
    void BuildPile(const CPileData& pile);
    void DrawSeabed(FigureFile& file) const;
    void DrawSoilBoundaries(FigureFile& file);
    void DrawSoilLevels(FigureFile& file) const;
    void DrawBatterAngles(FigureFile& file) const;
    void DrawJointLabels(FigureFile& file) const;
    void DrawTipLevels(FigureFile& file) const;

    // Soil-layer boundaries.
    void FillLayerTable();
    double CrossX(const RowPile& p, double level) const;
    FigurePoint SlotPoint(const RowPile& p, int slot) const;
    void JoinNeighbours(FigureFile& file, RowPile& left, RowPile& right);
    void ExtendToEdge(FigureFile& file, const RowPile& p, int edgeX) const;
    void BoundaryLine(FigureFile& file, FigurePoint p, FigurePoint q) const;

    int X(double x) const { return g_.ToX(x, g_.ColumnLeft[2]); }
    int Y(double y) const { return g_.ToY(y); }

    const CReportJob& job_;
    const CDesignConditions& d_;
    FigureGeometry& g_;
    int row_;
    double deckShift_ = 0.0;  // direction 1: the RC deck drawn at the first pile's head
    std::vector<RowPile> piles_;
};

// Underside of the deck. With a PC deck it is counted down from the deck top: top 4.0, beam parts
// 0.8 and 0.7 and pavement 0.1 give 2.4. Without PC data DeckBottom is used.
double ConditionFigure::SoffitLevel() const {
    if (d_.PierType == 1 || !job_.PcDeck) return d_.DeckBottom;
    const CPcDeckData& pc = *job_.PcDeck;
    return d_.DeckTop - pc.BeamDims[5] - pc.BeamDims[6] - pc.PavementThickness;
}

// The deck is built before the piles because BuildRcDeck sets deckShift_, which BuildPile reads.
// Both lists are cleared together, since each RowPile holds a node index that is valid only for
// the current nodes.
void ConditionFigure::BuildConditionGeometry() {
    g_.Clear();
    piles_.clear();
    if (d_.PierType == 1) {
        BuildRcDeck();
    } else if (job_.PcAlongBeam()) {
        BuildPcDeckAlong();
    } else if (job_.PcDeck) {
        BuildPcDeckAcross();
    }
    const int perRow = job_.PilesPerRow();
    for (int c = 0; c < perRow; ++c) {
        // Piles are stored row after row: with 4 piles per row, row 1 starts at index 4. A row cut
        // short by the end of the list is drawn with the piles it has.
        const std::size_t index = static_cast<std::size_t>(row_ * perRow + c);
        if (index >= job_.Piles.size()) break;
        BuildPile(job_.Piles[index]);
    }
}

void ConditionFigure::BuildRcDeck() {
    const double width = d_.Direction == 0 ? d_.PlanWidth : d_.PlanLength;
    const double slope = job_.RcDeck ? job_.RcDeck->ApronSlope : 0.0;
    // The apron slope is a percentage and shows only across the face line: a width of 20 at 1 %
    // lifts the right end by 0.2.
    const double rise = d_.Direction == 0 ? width * slope / 100.0 : 0.0;
    deckShift_ = 0.0;
    // Along the face line the deck is moved so that its mid-depth lies at the top of the first
    // pile's first member. Deck levels 4.0 and 3.0 with a member top of 3.7 give a shift of 0.2.
    if (d_.Direction != 0 && !job_.Piles.empty() && !job_.Piles[0].Members.empty())
        deckShift_ = job_.Piles[0].Members[0].Top - (d_.DeckTop + d_.DeckBottom) / 2.0;
    const int p0 = g_.AddNode(0.0, d_.DeckTop + deckShift_);
    // Taken from p0's stored y, so the right end carries both the shift and the rise; p2 inherits
    // them through top1, while p3 needs the shift added by hand.
    const FigurePoint top1{width, g_.Nodes[static_cast<std::size_t>(p0)].y + rise};
    const int p1 = g_.AddNode(top1);
    const int p2 = g_.AddNode(width, top1.y - (d_.DeckTop - d_.DeckBottom));
    const int p3 = g_.AddNode(0.0, d_.DeckBottom + deckShift_);
    g_.AddSegment(p0, p1, 0, kOutline);
    g_.AddSegment(p1, p2, 0, kOutline);
    g_.AddSegment(p2, p3, 0, kOutline);
    g_.AddSegment(p3, p0, 0, kOutline);
    // The extra slab continues from the deck's upper right corner p1, so it shares that node and
    // starts at the risen level. Its thickness is measured vertically, also when the slab slopes.
    if (d_.Direction == 0 && d_.SlabWidth > 0.0) {
        const double thickness = d_.Slab.Thickness;
        const int q0 = g_.AddNode(top1.x + d_.SlabWidth, top1.y + d_.SlabWidth * d_.Slab.Slope / 100.0);
        const FigurePoint end = g_.Nodes[static_cast<std::size_t>(q0)];
        const int q1 = g_.AddNode(end.x, end.y - thickness);
        const int q2 = g_.AddNode(top1.x, top1.y - thickness);
        g_.AddSegment(p1, q0, 0, kOutline);
        g_.AddSegment(q0, q1, 0, kOutline);
        g_.AddSegment(q1, q2, 0, kOutline);
        g_.AddSegment(q2, p1, 0, kOutline);
    }
}

// The receiving beam along its length: its soffit is raised between the
// pile lines.
void ConditionFigure::BuildPcDeckAlong() {
    // PcDeck is dereferenced without a test, so PcAlongBeam() may hold only for a job that has PC
    // deck data.
    const CPcDeckData& pc = *job_.PcDeck;
    const auto& b = pc.BeamDims;
    const double width = d_.Direction == 0 ? d_.PlanWidth : d_.PlanLength;
    const int lines = d_.Direction == 0 ? d_.StudyPositionCountPar : d_.StudyPositionCountPerp;
    const double paved = d_.DeckTop - pc.PavementThickness;
    // The outline runs clockwise from the upper left corner: along the top, down the right end,
    // then back along the underside. The nodes must stay consecutive, because the segments are
    // made later from their indices alone.
    const int first = g_.AddNode(0.0, paved - b[6]);
    g_.AddNode(width, paved - b[6]);
    g_.AddNode(width, paved - b[6] - b[5]);
    g_.AddNode(width - b[1], paved - b[6] - b[5]);
    auto step = [&](double dx, double dy) {
        // A copy of the last node, so adding the next one cannot disturb the coordinates being
        // read.
        const FigurePoint p = g_.Nodes.back();
        g_.AddNode(p.x + dx, p.y + dy);
    };
    // Each pass draws one raised stretch and the flat seat at the next pile line; the steps after
    // the loop draw the last stretch and the left end. Three lines thus give one pass and two
    // raised stretches.
    for (int n = 0; n < lines - 2; ++n) {
        step(-b[2], b[0]);
        step(-b[3], 0.0);
        step(-b[2], -b[0]);
        step(-b[4], 0.0);
    }
    step(-b[2], b[0]);
    step(-b[3], 0.0);
    step(-b[2], -b[0]);
    step(-b[1], 0.0);
    // The closing segment is vertical only if the steps add up to the width: 2 b[1] + (lines -
    // 1)(2 b[2] + b[3]) + (lines - 2) b[4]. `last` has to be read before the pavement nodes are
    // added.
    const int last = static_cast<int>(g_.Nodes.size()) - 1;
    for (int n = first; n < last; ++n) g_.AddSegment(n, n + 1, 0, kOutline);
    g_.AddSegment(last, first, 0, kOutline);
    const int t0 = g_.AddNode(0.0, d_.DeckTop);
    const int t1 = g_.AddNode(width, d_.DeckTop);
    g_.AddSegment(first, t0, 0, kOutline);
    g_.AddSegment(t0, t1, 0, kOutline);
    g_.AddSegment(t1, first + 1, 0, kOutline);
    const int u0 = g_.AddNode(0.0, paved);
    const int u1 = g_.AddNode(width, paved);
    g_.AddSegment(u0, u1, 0, kOutline);
}

// The receiving beams in section with the hollow girders between them.
void ConditionFigure::BuildPcDeckAcross() {
    const CPcDeckData& pc = *job_.PcDeck;
    const auto& b = pc.BeamDims;
    const double paved = d_.DeckTop - pc.PavementThickness;
    std::vector<int> q0, q7;  // the two top corners of each beam
    double x = 0.0;
    const int spans = static_cast<int>(pc.GirderWeights.Spans.size());
    // There is one beam more than there are spans, and x is the beam's centre line. The section is
    // a narrow upper part on a wider lower one: w = 1.0 and seat = 0.3 at x = 0 put the upper part
    // from -0.5 to 0.5 and the lower from -0.8 to 0.8.
    for (int j = 0; j <= spans; ++j) {
        const double w = Entry(pc.Beams, j)[1], seat = Entry(pc.Beams, j)[0];
        const FigurePoint p0{x - w / 2.0, paved};
        const FigurePoint p1{p0.x, p0.y - b[6]};
        const FigurePoint p2{p1.x - seat, p1.y};
        const FigurePoint p3{p2.x, p2.y - b[5]};
        const FigurePoint p4{p3.x + 2.0 * seat + w, p3.y};
        const FigurePoint p5{p4.x, p4.y + b[5]};
        const FigurePoint p6{p5.x - seat, p5.y};
        const FigurePoint p7{p6.x, p6.y + b[6]};
        const int n0 = static_cast<int>(g_.Nodes.size());
        for (FigurePoint p : {p0, p1, p2, p3, p4, p5, p6, p7}) g_.AddNode(p);
        for (int n = 0; n < 7; ++n) g_.AddSegment(n0 + n, n0 + n + 1, 0, kOutline);
        g_.AddSegment(n0 + 7, n0, 0, kOutline);
        q0.push_back(n0);
        q7.push_back(n0 + 7);
        // No span follows the last beam, so x is advanced only between beams.
        if (j < spans) x += Entry(pc.Spans, j).SL;
    }
    const int t0 = g_.AddNode(g_.Nodes[static_cast<std::size_t>(q0.front())].x, d_.DeckTop);
    const int t1 = g_.AddNode(g_.Nodes[static_cast<std::size_t>(q7.back())].x, d_.DeckTop);
    g_.AddSegment(q0.front(), t0, 0, kOutline);
    g_.AddSegment(t0, t1, 0, kOutline);
    g_.AddSegment(t1, q7.back(), 0, kOutline);
    const double added = pc.ExtraThickness;
    for (int j = 0; j < spans; ++j) {
        const std::size_t s = static_cast<std::size_t>(j);
        const double flat = Entry(pc.Spans, j).Q1, slope = Entry(pc.Spans, j).Q2;
        // The girder's top joins the facing upper corners of the two beams. Its ends get no
        // segments of their own, since the beam sides already close the shape.
        g_.AddSegment(q7[s], q0[s + 1], 0, kOutline);
        const FigurePoint left = g_.Nodes[static_cast<std::size_t>(q7[s])];
        const FigurePoint right = g_.Nodes[static_cast<std::size_t>(q0[s + 1])];
        // The underside is lowest at both ends and rises by the extra thickness over the sloped
        // parts. With GirderDims[3] = 600 and 0.1 extra, the ends lie 0.7 below the girder's top
        // and the middle 0.6.
        const FigurePoint r0{left.x, left.y - pc.GirderDims[3] / 1000.0 - added};
        const FigurePoint r1{r0.x + flat, r0.y};
        const FigurePoint r2{r1.x + slope, r1.y + added};
        const FigurePoint r3{right.x - flat - slope, r2.y};
        const FigurePoint r4{r3.x + slope, r3.y - added};
        const FigurePoint r5{r4.x + flat, r4.y};
        const int n0 = static_cast<int>(g_.Nodes.size());
        for (FigurePoint p : {r0, r1, r2, r3, r4, r5}) g_.AddNode(p);
        for (int n = 0; n < 5; ++n) g_.AddSegment(n0 + n, n0 + n + 1, 0, kOutline);
    }
}

// A pile from its head inside the deck to its tip: the axis, the shaft
// below the soffit, the head within the deck, the part down to the front
// seabed (counted for the extents only) and the joint mark.
void ConditionFigure::BuildPile(const CPileData& pile) {
    const exchange::PileDimension& s = pile.Dimension;
    const double theta = Radians(s.BatterAngle);
    const double r = s.Diameter / 1000.0 / 2.0;
    // Height of the head reference above DeckBottom: half the deck's thickness here, or, with a PC
    // deck, a level derived from the beam's dimensions.
    double offset = (d_.DeckTop - d_.DeckBottom) / 2.0;
    if (d_.PierType != 1 && job_.PcDeck) {
        const CPcDeckData& pc = *job_.PcDeck;
        offset = d_.DeckTop - pc.PavementThickness - ((pc.BeamDims[5] - pc.BeamDims[0]) / 2.0 + pc.BeamDims[6]) -
                 d_.DeckBottom;
    }
    // Axis lengths from the head reference to the soffit (c), below the
    // soffit (b) and to the joint (f).
    double c = offset / std::cos(theta);
    // With length setting 0 the total length counts from the head reference, so the part inside
    // the deck is taken off; otherwise it already counts from the soffit. This uses the slanted c,
    // so it must come before the projection below.
    double b = d_.PileLengthSetting == 0 ? s.TotalLength - c : s.TotalLength;
    // f counts from the head reference under either setting. For c = 0.5 and a section change at
    // 12, setting 0 gives 12 and setting 1 gives 12.5. A level of 0.0 means no joint.
    double f = s.SectionChangeLevel == 0.0 ? 0.0 : d_.PileLengthSetting * c + s.SectionChangeLevel;
    // 270 degrees points straight down, so a positive batter carries the tip towards larger x: 20
    // degrees gives the direction (0.342, -0.940).
    double axis = theta + Radians(270.0);
    if (d_.Direction == 1) {
        // Seen along the face line every pile stands vertical.
        c *= std::cos(theta);
        b *= std::cos(theta);
        f *= std::cos(theta);
        axis = Radians(270.0);
    }
    // The pile follows the deck drawn above it: the apron's rise at its own x across the face
    // line, or the common shift along it.
    double rise = 0.0;
    if (d_.PierType == 1)
        rise = d_.Direction == 0 ? s.HeadPosition * (job_.RcDeck ? job_.RcDeck->ApronSlope : 0.0) / 100.0 : deckShift_;
    const FigurePoint a{std::cos(axis), std::sin(axis)};

    const int k = static_cast<int>(g_.Nodes.size());
    // HeadPosition is the x at the head reference, not at the soffit. Going back by c along the
    // axis therefore puts the head exactly at HeadPosition.
    const FigurePoint soffit{s.HeadPosition + c * a.x, d_.DeckBottom + rise};
    const FigurePoint tip{soffit.x + b * a.x, soffit.y + b * a.y};
    const FigurePoint head{soffit.x - c * a.x, soffit.y - c * a.y};
    FigurePoint headLeft = head, headRight = head, tipLeft = tip, tipRight = tip;
    // The tip's corners are taken along the reversed axis, so their signs are swapped to keep left
    // and right on the same side as at the head.
    OffsetPoint(tip.x, tip.y, head.x, head.y, r, headLeft.x, headLeft.y);
    OffsetPoint(tip.x, tip.y, head.x, head.y, -r, headRight.x, headRight.y);
    OffsetPoint(head.x, head.y, tip.x, tip.y, -r, tipLeft.x, tipLeft.y);
    OffsetPoint(head.x, head.y, tip.x, tip.y, r, tipRight.x, tipRight.y);
    // The walls are cut at the soffit of the drawn deck, which can differ from the level of the
    // axis node; a wall without a crossing keeps its head corner.
    const double cut = SoffitLevel();
    const FigurePoint cutLeft = LevelCrossing(cut, headLeft, tipLeft, headLeft);
    const FigurePoint cutRight = LevelCrossing(cut, headRight, tipRight, headRight);
    const FigurePoint seabedAxis = LevelCrossing(d_.DepthFront, soffit, tip, tip);
    const FigurePoint seabedLeft = LevelCrossing(d_.DepthFront, cutLeft, tipLeft, tipLeft);
    const FigurePoint seabedRight = LevelCrossing(d_.DepthFront, cutRight, tipRight, tipRight);
    // The order is fixed: the segments below address these nodes as k + 0 to k + 11, and other
    // methods expect the soffit at RowPile::Soffit with the tip directly after it.
    for (FigurePoint p : {soffit, tip, head, headLeft, headRight, tipLeft, tipRight, cutLeft, cutRight, seabedAxis,
                          seabedLeft, seabedRight})
        g_.AddNode(p);
    auto node = [&](int n) -> FigurePoint& { return g_.Nodes[static_cast<std::size_t>(k + n)]; };

    // A battered pile's square end has one corner lower than the other: the right one for a
    // negative batter, else the left. The axis end and the higher corner slide along their own
    // lines to that level. A vertical pile is unchanged.
    if (d_.HeadCut == 1) {
        // The head cut level at its lower corner.
        if (s.BatterAngle < 0.0) {
            const double level = node(4).y;
            node(2) = LevelCrossing(level, node(0), node(2), node(2));
            node(3) = LevelCrossing(level, node(3), node(7), node(3));
        } else {
            const double level = node(3).y;
            node(2) = LevelCrossing(level, node(0), node(2), node(2));
            node(4) = LevelCrossing(level, node(4), node(8), node(4));
        }
    }
    g_.AddSegment(k + 2, k + 1, 3, kPileShaft);
    g_.AddSegment(k + 7, k + 3, 1, kOutline);
    g_.AddSegment(k + 3, k + 4, 1, kOutline);
    g_.AddSegment(k + 4, k + 8, 1, kOutline);
    g_.AddSegment(k + 7, k + 5, 0, kPileShaft);
    g_.AddSegment(k + 5, k + 6, 0, kPileShaft);
    g_.AddSegment(k + 6, k + 8, 0, kPileShaft);
    g_.AddSegment(k + 2, k + 9, 3, kPileToSeabed);
    g_.AddSegment(k + 7, k + 10, 0, kPileToSeabed);
    g_.AddSegment(k + 8, k + 11, 0, kPileToSeabed);
    if (f > 0.0) {
        // f starts at the head reference, so only f - c is left to go below the soffit.
        const FigurePoint joint{soffit.x + (f - c) * a.x, soffit.y + (f - c) * a.y};
        FigurePoint left = joint, right = joint;
        OffsetPoint(soffit.x, soffit.y, joint.x, joint.y, -r, left.x, left.y);
        OffsetPoint(soffit.x, soffit.y, joint.x, joint.y, r, right.x, right.y);
        // Axis point, left and right wall must be added in this order: DrawJointLabels finds the
        // axis point two nodes before the segment's end.
        const int j = g_.AddNode(joint);
        g_.AddNode(left);
        g_.AddNode(right);
        g_.AddSegment(j + 1, j + 2, 0, kPileJoint);
    }
    // Count and Slots stay empty here; FillLayerTable sets them once the whole row is built.
    RowPile p;
    p.Pile = &pile;
    p.Soffit = k;
    piles_.push_back(std::move(p));
}

void ConditionFigure::DrawSeabed(FigureFile& file) const {
    const int size = g_.CharSize;
    const int lift = Units(size * 0.2);
    const bool sloped = d_.DepthFront != d_.DepthBack;
    int labelY = 0;
    double label = d_.DepthFront;
    if (d_.Direction == 0) {
        // The seabed is drawn twice, first with its real level at the back, then with the mean
        // level there as the virtual ground surface. A front of -10 and a back of -4 give -7;
        // equal depths make both lines coincide.
        const int ya = Y(d_.DepthFront), xa = X(d_.SlopeStart), xb = X(d_.SlopeEnd);
        int yb = Y(d_.DepthBack);
        file.Line(200, ya, xa, ya, 1, 2);
        file.Line(xa, ya, xb, yb, 1, 2);
        file.Line(xb, yb, 3900, yb, 1, 2);
        if (sloped) yb = Y((d_.DepthFront + d_.DepthBack) / 2.0);
        file.Line(200, ya, xa, ya, 0, 2);
        file.Line(xa, ya, xb, yb, 0, 2);
        file.Line(xb, yb, 3900, yb, 0, 2);
        labelY = ya;
    } else {
        // Along the face line one level stands for the whole row, taken from its first pile. The
        // second line lies twice the difference above the front depth: front -10 and ground -7
        // give -4.
        const double ground = piles_.empty() ? d_.DepthFront : piles_.front().Pile->Dimension.VirtualGroundLevel;
        const double mirrored = d_.DepthFront + 2.0 * std::fabs(d_.DepthFront - ground);
        file.Line(200, Y(mirrored), 3900, Y(mirrored), 1, 2);
        file.Line(200, Y(ground), 3900, Y(ground), 0, 2);
        labelY = Y(ground);
        label = ground;
    }
    // The level over its line at the left, or under it, or further along it,
    // where another line (the mirrored slope's) would run through it.
    std::vector<std::string> levelLines;
    if (sloped) levelLines.push_back("仮想地表面");
    levelLines.push_back(Format("%+8.3f", label));
    const int rows = static_cast<int>(levelLines.size());
    // Candidates alternate over and under the line and move right by half a character each time,
    // 34 in all. The lower ones drop by the full height of the text, so that a two-row label
    // clears the line too.
    std::vector<LabelSpot> spots;
    for (int shift = 0; shift <= 16; ++shift)
        for (int y : {labelY - lift, labelY + lift + rows * size})
            spots.push_back({300 + shift * size / 2, y});
    file.Label(std::move(spots), size, size, 0, std::move(levelLines));
    if (sloped) {
        if (d_.Direction == 0) {
            const double mean = (d_.DepthFront + d_.DepthBack) / 2.0;
            // The format yields eight columns of half a character each, so the text ends at the
            // line's right end, 3900: size 60 starts it at 3660.
            const int x = 3900 - (size / 2) * 8;
            file.Text(x, Y(d_.DepthBack) - lift, size, size, 0, Format("%+8.3f", d_.DepthBack));
            file.Text(x, Y(mean) - lift, size, size, 0, Format("%+8.3f", mean));
        }
    }
}

// Collects the layer tops of the row without repeats, from the highest down, and marks only those
// strictly below the front seabed. With a front of -10, tops at 0, -10, -15 and -22 leave -15 and
// -22.
void ConditionFigure::DrawSoilLevels(FigureFile& file) const {
    std::vector<double> levels{d_.DepthFront, d_.DepthBack};
    for (const RowPile& p : piles_) {
        for (const exchange::SoilRow& layer : p.Pile->Layers)
            if (std::find(levels.begin(), levels.end(), layer.Top) == levels.end()) levels.push_back(layer.Top);
    }
    std::sort(levels.begin(), levels.end(), std::greater<>());
    std::vector<double> marked;
    for (double v : levels)
        if (v < d_.DepthFront) marked.push_back(v);
    g_.DrawLevelMarks(file, marked);
}

void ConditionFigure::DrawBatterAngles(FigureFile& file) const {
    // Along the face line the piles are drawn vertical, so there is no angle to show.
    if (d_.Direction != 0) return;
    const int size = g_.CharSize;
    for (const RowPile& p : piles_) {
        const double degrees = p.Pile->Dimension.BatterAngle;
        // An angle that rounds to zero gets no mark, which also keeps the division by its tangent
        // below away from zero.
        if (job_.RoundDecimal(degrees, 3) == 0.0) continue;
        const double level = p.Pile->Soil.empty() ? d_.DepthFront : p.Pile->Soil[0].Top;
        const FigurePoint soffit = g_.Nodes[static_cast<std::size_t>(p.Soffit)];
        const FigurePoint tip = g_.Nodes[static_cast<std::size_t>(p.Soffit) + 1];
        FigurePoint on;
        // Only -1 is rejected, as it leaves no point to use.
        if (IntersectLines({-100.0, level}, {100.0, level}, soffit, tip, on) == -1) continue;
        const int x0 = X(on.x), y0 = Y(on.y);
        // The text ends in a line feed, which counts in its width.
        const std::string text = Format("%1.0fﾟ", std::fabs(degrees));
        const int w = static_cast<int>(common::Cp932Width(text) + 1) * size / 2;
        // At depth h the pile has moved w sideways, so the text fits between it and the vertical.
        // Four columns at size 60 give w = 120, and 20 degrees then gives h = 329; steep batters
        // keep at least three characters.
        const int h = std::max(Units(w / std::tan(Radians(std::fabs(degrees)))), 3 * size);
        file.Line(x0, y0, x0, y0 + h + size / 2, 0, 2);
        const double theta = Radians(degrees);
        // The point on the pile's axis at distance h from the crossing, the same radius as the
        // vertical's end. For h = 329 and 20 degrees it lies 112 to the right and 309 down.
        const int xa = x0 + Units(std::cos(Radians(90.0) - theta) * h);
        const int ya = y0 + Units(std::sin(Radians(90.0) - theta) * h);
        // A negative batter puts the pile left of the vertical. Swapping the ends makes both arcs
        // run from left to right.
        if (degrees < 0.0) {
            file.Arc(xa, ya, x0, y0, x0, y0 + h, 2);
        } else {
            file.Arc(x0, y0 + h, x0, y0, xa, ya, 2);
        }
        // Under the arc, or where the pile lines leave room.
        std::vector<LabelSpot> spots = {{degrees < 0.0 ? x0 - w : x0 + 5, y0 + h + Units(size * 1.2)}};
        const auto around = SpotsAround(x0, y0 + h + size, w, size, 0, kLabelGap);
        spots.insert(spots.end(), around.begin(), around.end());
        file.Label(std::move(spots), size, size, 0, {text}, true);
    }
}

// "継手位置" over the joint's level, beside the joint mark: to the right
// of it, or to its left, wherever the pile lines leave room.
void ConditionFigure::DrawJointLabels(FigureFile& file) const {
    const int size = g_.CharSize;
    for (const FigureSegment& s : g_.Segments) {
        if (s.Kind != kPileJoint) continue;
        const FigurePoint end = g_.Nodes[static_cast<std::size_t>(s.End)];
        const FigurePoint start = g_.Nodes[static_cast<std::size_t>(s.Start)];
        // Relies on BuildPile adding axis point, left and right wall in a row.
        const FigurePoint axis = g_.Nodes[static_cast<std::size_t>(s.End) - 2];
        const std::vector<std::string> lines = {"継手位置", Format("%-7.3f", axis.y)};
        const int width = InkedColumns(lines[0]) * size / 2, height = 2 * size;
        // The joint mark tilts with the pile, so the outermost x on each side is taken whichever
        // end it belongs to.
        const int right = std::max(X(end.x), X(start.x)), left = std::min(X(end.x), X(start.x));
        const int y = Y(axis.y);
        std::vector<LabelSpot> spots;
        // Half a character off the pile's wall, so that the minus does not
        // read as part of the wall.
        for (int ring = 0; ring < 4; ++ring) {
            // Each ring moves the label one character further out: 30, 90, 150 and 210 at size 60.
            // With three heights and two sides this makes 24 candidates.
            const int d = size / 2 + ring * size;
            for (int lift : {height / 2, height + kLabelGap, -kLabelGap}) {
                spots.push_back({right + d, y + lift});
                spots.push_back({left - d - width, y + lift});
            }
        }
        file.Label(std::move(spots), size, size, 0, lines, true);
    }
}

// A pile's tip level under its tip, clear of the tip's end line.
void ConditionFigure::DrawTipLevels(FigureFile& file) const {
    const int size = g_.CharSize;
    for (const RowPile& p : piles_) {
        const FigurePoint tip = g_.Nodes[static_cast<std::size_t>(p.Soffit) + 1];
        const std::string label = Format("%-7.3f", tip.y);
        const int x = X(tip.x), y = Y(tip.y), width = InkedColumns(label) * size / 2;
        // Right of the tip, left of it and centred, all on one row under the end line; the spots
        // around the tip follow as further candidates.
        std::vector<LabelSpot> spots = {{x + kLabelGap, y + kLabelGap + size},
                                        {x - kLabelGap - width, y + kLabelGap + size},
                                        {x - width / 2, y + kLabelGap + size}};
        const auto around = SpotsAround(x, y, width, size, 0, kLabelGap);
        spots.insert(spots.end(), around.begin(), around.end());
        file.Label(std::move(spots), size, size, 0, {label}, true);
    }
}

// Per pile its boundary slots: the real layers first, then slots below the
// tip that carry no layer until a layer of the left neighbour that pinches
// out is appended into slot count + 1.
void ConditionFigure::FillLayerTable() {
    for (RowPile& p : piles_) {
        const CPileData& pile = *p.Pile;
        p.Count = static_cast<int>(pile.Layers.size());
        p.Appended = false;
        const double below = g_.Nodes[static_cast<std::size_t>(p.Soffit) + 1].y - 2.0;
        // Slots up to Count + 2 are addressed while joining, hence at least Count + 3 of them: 40
        // layers need 43. The unused ones lie below the tip, so a line led to them leaves the
        // pile's range.
        p.Slots.assign(static_cast<std::size_t>(std::max(p.Count + 3, 30)), LayerSlot{below, {}, false, 0.0, 0});
        for (int j = 0; j < p.Count; ++j) {
            LayerSlot& s = p.Slots[static_cast<std::size_t>(j)];
            const std::size_t row = static_cast<std::size_t>(j);
            const exchange::SoilRow& layer = pile.Layers[row];
            s.Level = layer.Top;
            s.Values = {layer.NValue, layer.Cohesion, layer.CohesionGradient};
            s.HasLayer = true;
        }
    }
}

// Where the level meets the pile's axis between its soffit and its tip;
// the soffit's x when it does not.
double ConditionFigure::CrossX(const RowPile& p, double level) const {
    const FigurePoint soffit = g_.Nodes[static_cast<std::size_t>(p.Soffit)];
    const FigurePoint tip = g_.Nodes[static_cast<std::size_t>(p.Soffit) + 1];
    FigurePoint at;
    const int code = IntersectLines({-100.0, level}, {100.0, level}, soffit, tip, at);
    return code == -1 || code >= 2 ? soffit.x : at.x;
}

FigurePoint ConditionFigure::SlotPoint(const RowPile& p, int slot) const {
    const LayerSlot& s = p.Slots[static_cast<std::size_t>(slot)];
    return {s.CrossX, s.Level};
}

void ConditionFigure::BoundaryLine(FigureFile& file, FigurePoint p, FigurePoint q) const {
    file.Line(X(p.x), Y(p.y), X(q.x), Y(q.y), 2, 2);
}

void ConditionFigure::DrawSoilBoundaries(FigureFile& file) {
    // The table is refilled for each drawing, which also drops appended layers and marks.
    FillLayerTable();
    if (piles_.empty()) return;
    // A lone pile is never joined, so its crossings are set here for the edge lines.
    if (piles_.size() == 1) {
        RowPile& p = piles_.front();
        for (int j = 1; j < p.Count; ++j) {
            LayerSlot& s = p.Slots[static_cast<std::size_t>(j)];
            s.CrossX = CrossX(p, s.Level);
        }
    }
    // Pairs go from left to right, so a layer appended to a pile as right neighbour can be found
    // when it becomes the left one. The edges come last, since they use crossings set by the
    // joins.
    for (std::size_t c = 0; c + 1 < piles_.size(); ++c) JoinNeighbours(file, piles_[c], piles_[c + 1]);
    ExtendToEdge(file, piles_.back(), 3800);
    ExtendToEdge(file, piles_.front(), 300);
}

// Boundaries of two neighbouring piles: first each boundary of the left
// pile to the boundary of the right one under the same layer (or to an
// appended slot when its layer pinches out), then each boundary of the
// right pile left unmatched to the boundary of the left one above the
// same layer.
void ConditionFigure::JoinNeighbours(FigureFile& file, RowPile& left, RowPile& right) {
    const int m = left.Count, n = right.Count;
    auto l = [&](int slot) -> LayerSlot& { return left.Slots[static_cast<std::size_t>(slot)]; };
    auto r = [&](int slot) -> LayerSlot& { return right.Slots[static_cast<std::size_t>(slot)]; };
    for (LayerSlot& s : right.Slots) s.Mark = 0;

    bool drewFirst = false;
    FigurePoint lastP, lastQ;
    int k = 1;
    // Boundary j lies between layers j - 1 and j. Slot 0 is the top of the first layer and no
    // boundary, so the loop starts at 1.
    for (int j = 1; j < m; ++j) {
        l(j).CrossX = CrossX(left, l(j).Level);
        const FigurePoint p = SlotPoint(left, j);
        int target = 0;
        if (SameLayer(l(j - 1), r(k - 1))) {
            target = k;
        } else {
            int match = n;
            for (int i = k; i < n; ++i)
                if (SameLayer(r(i - 1), l(j - 1))) {
                    match = i;
                    break;
                }
            // A right pile with a single layer has no inner boundary. If the left pile has that
            // layer anywhere, the line goes to its top: left A, B and right B lead the A/B
            // boundary to slot 0.
            if (n == 1 && std::any_of(left.Slots.begin(), left.Slots.end(),
                                      [&](const LayerSlot& s) { return SameLayer(s, r(0)); }))
                match = 0;
            if (match <= n - 1) {
                target = match;
            } else if (k < n) {
                // The layer ends at the boundary used last. Left A, B, C and right A, C, D send
                // both left boundaries to right slot 1, so B narrows to a point there.
                target = k - 1;
            } else {
                // The right pile's boundaries are used up. Left A, B, C and right A, C reach this
                // at j = 2: slot 3 takes C's values but keeps its level below the tip.
                target = n + 1;
                r(target).Values = l(j).Values;
                r(target).HasLayer = l(j).HasLayer;
                right.Appended = true;
            }
        }
        r(target).CrossX = CrossX(right, r(target).Level);
        r(target).Mark = j;
        const FigurePoint q = SlotPoint(right, target);
        BoundaryLine(file, p, q);
        drewFirst = true;
        lastP = p;
        lastQ = q;
        k = target + 1;
        // Slot n carries no layer, so starting beyond it makes the layer comparison fail and sends
        // the remaining boundaries to the appended slot.
        if (k > n - 1) k = n + 1;
    }

    int kp = 1;
    for (int i = 1; i < n; ++i) {
        if (r(i).Mark != 0) continue;
        r(i).CrossX = CrossX(right, r(i).Level);
        const FigurePoint q = SlotPoint(right, i);
        bool found = false;
        int v = m + 2;
        // Here the layers below the boundaries are compared, and the search reaches slot m + 1 to
        // include an appended layer. It starts at the previous kp, so matches do not go back up
        // the left pile.
        for (int s = std::max(kp, 0); s < m + 2; ++s)
            if (SameLayer(l(s), r(i))) {
                v = s;
                found = true;
                break;
            }
        if (m == 1) {
            int lastSame = -1;
            for (int s = 0; s < n; ++s)
                if (SameLayer(r(s), l(0))) lastSame = s;
            // If the left pile's only layer is found in the right pile's top slot alone, the line
            // starts from the left pile's top: left A and right A, B.
            if (lastSame == 0) v = 0;
        }
        if (v <= m - 1) {
            kp = v;
        } else if (v > m && found) {
            kp = v;
        } else if (kp < m) {
            kp = kp - 1;
        } else {
            kp = m + 2;
        }
        // Where nothing matches the left end stays within the left pile's slots.
        if (kp < 0) kp = 0;
        if (m == 1 && kp > m + 1) kp = m + 1;
        FigurePoint p{CrossX(left, l(kp).Level), l(kp).Level};
        FigurePoint crossing;
        // lastP and lastQ are set only if the first pass drew a line. When the new line is found
        // to meet that one, its left end moves to slot m + 2, below the left pile's tip.
        if (drewFirst) {
            const int code = IntersectLines(p, q, lastP, lastQ, crossing);
            if (code != -1 && code != 3) {
                kp = m + 2;
                p = {CrossX(left, l(kp).Level), l(kp).Level};
            }
        }
        BoundaryLine(file, p, q);
    }
}

// The boundaries below level 0 of the row's outer piles run out to the edge.
void ConditionFigure::ExtendToEdge(FigureFile& file, const RowPile& p, int edgeX) const {
    // Real boundaries run out at their own level; slots Count and Count + 1 count only after a
    // layer was appended. Levels at 0 or above are left out.
    for (int m = 1; m <= p.Count + 1; ++m) {
        const LayerSlot& s = p.Slots[static_cast<std::size_t>(m)];
        if (!(s.Level < 0.0) || !(m < p.Count || p.Appended)) continue;
        file.Line(X(s.CrossX), Y(s.Level), edgeX, Y(s.Level), 2, 2);
    }
}

void ConditionFigure::Write() {
    // The geometry must be complete before the extents are computed, and the fit must be done
    // before anything is drawn through X and Y.
    BuildConditionGeometry();
    const std::string title = d_.LastRow == 0 ? "《 検 討 条 件 図 》"
                              : row_ == 0     ? "《 検 討 条 件 図 》     前   列"
                                              : "《 検 討 条 件 図 》     後   列";
    FigureFile file(job_.Folder(), Format("ZM_KNT%d.PZK", row_), Format("zm_knt%d.pzk    検討条件図", row_), "46  64");
    file.StandardFrame(title);
    g_.ComputeModelExtents(kConditionExtents, d_);
    g_.FitFigure(0);
    g_.DrawFigureSegments(file, g_.ColumnLeft[2]);
    g_.DrawLevelMarks(file, {d_.DeckTop, SoffitLevel()});
    DrawSeabed(file);
    DrawSoilBoundaries(file);
    DrawSoilLevels(file);
    DrawBatterAngles(file);
    DrawJointLabels(file);
    DrawTipLevels(file);
    file.Close();
}

}  // namespace

void WriteConditionFigures(const CReportJob& job, FigureWork& work) {
    // LastRow is inclusive: 0 writes one figure, 1 a front and a back one. All rows use the same
    // drawing in turn, each clearing it first.
    for (int row = 0; row <= job.Conditions.LastRow; ++row) ConditionFigure(job, work.Drawing, row).Write();
}

}  // namespace report
