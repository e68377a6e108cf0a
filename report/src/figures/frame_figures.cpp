// The frame-model figure ZM_FRM.PZK and the load figures ZM_FLD<n>.PZK of
// chapter 3: the analysed frame with its node and member numbers and its
// supports, and per studied design case the same frame with its node forces
// as arrows, node moments as arcs and member loads as offset load lines.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

#include "frame_geometry.hpp"
#include "report/file_formats.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

// Gap between a node and its load, arrowhead half-width and length.
constexpr int kGap = 15;
constexpr int kHeadHalf = 20;
constexpr int kHeadLength = 40;
// Room between a node or member and its number: a number whose corner is
// this far off both ways keeps its room clear of the node's circle (radius 15).
constexpr int kNodeLabelGap = 20;
constexpr int kNodeCircle = 15;  // DrawSupportSymbol's circle of a free node
// The leader starts clear of a member's line.
constexpr int kMemberLeaderClearance = 4;

double MaxAbs(double current, double value) { return std::fabs(value) > current ? std::fabs(value) : current; }

class FrameDrawing {
public:
    FrameDrawing(const CReportJob& job, const FrameFigureGeometry& frame, FigureFile& file)
        : job_(job), f_(frame), g_(frame.Geometry), file_(file), drawn_(g_.Nodes.size(), false),
          numbered_(g_.Nodes.size(), false) {
        std::vector<std::pair<int, int>> places;
        for (const FigureSegment& s : g_.Segments)
            for (int node : {s.Start, s.End}) places.emplace_back(X(node), Y(node));
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        for (const auto& [x, y] : places) {
            if (columns_.empty() || columns_.back().x != x) columns_.push_back({x, {}});
            columns_.back().ys.push_back(y);
        }
    }

    // Every member with its supports and numbers; with a design case, the
    // loads of that case as well. Each node is numbered and loaded once.
    void Draw(int designCase);

private:
    int X(int node) const { return g_.ToX(g_.Nodes[static_cast<std::size_t>(node)].x, f_.OriginX); }
    int Y(int node) const { return g_.ToY(g_.Nodes[static_cast<std::size_t>(node)].y); }
    int Length(double value) const { return Units(value * f_.LoadArrowScale); }
    void NodeLoads(int node, std::size_t c);
    void MemberLoads(const CReportMember& m, int x1, int y1, int x2, int y2, std::size_t c);
    void NodeNumber(int node, int x, int y);
    std::vector<LabelSpot> AtNode(std::vector<LabelSpot> spots, int x, int y, int width, int angle) const;
    std::vector<LabelSpot> AtMember(std::vector<LabelSpot> spots, int m, int width, int angle) const;
    // A number with the spots that name its node or member at sight: in a
    // load figure there, else on a leader from `point` (its node, or its
    // member's middle) to a spot further off where it reads clearly (the
    // loads leave no room by a crowded deck's nodes); in the model figure
    // those first, then, where none is clear, the spots about it as before.
    void Number(std::vector<LabelSpot> spots, std::vector<LabelSpot> named, std::vector<LabelSpot> turned,
                std::vector<LabelSpot> turnedNamed, int size, const std::string& label, LeaderSpots leader);
    // The rings of spots about a node worth laying out: in a load figure
    // the first, as none further names its node (AtNode).
    int Rings() const { return loads_ ? 1 : 6; }
    void DeckNodeCallouts();
    // In a load figure the deck's nodes, crowded between their loads, take
    // their spots first, the piles' after them.
    void DeckNodeNumbersFirst();
    void MemberNumber(int m, const FigureSegment& s);
    void Stroke(int x1, int y1, int x2, int y2, int width) { file_.Line(x1, y1, x2, y2, 0, width); }

    const CReportJob& job_;
    const FrameFigureGeometry& f_;
    const FigureGeometry& g_;
    FigureFile& file_;
    std::vector<bool> drawn_;
    std::vector<bool> numbered_;  // numbered in the row above the deck
    bool loads_ = false;  // a load figure
    // Where the drawn nodes stand: each x with its y in order, by x (a pile
    // stands upright).
    struct Column {
        int x;
        std::vector<int> ys;
    };
    std::vector<Column> columns_;
};

void FrameDrawing::Draw(int designCase) {
    const auto& nodes = job_.Model.Nodes;
    // The model figure numbers a crowded deck's nodes in a row above it;
    // the load figures keep that room for the loads.
    loads_ = designCase >= 0;
    if (designCase < 0)
        DeckNodeCallouts();
    else
        DeckNodeNumbersFirst();
    for (std::size_t m = 0; m < g_.Segments.size(); ++m) {
        const FigureSegment& s = g_.Segments[m];
        const int x1 = X(s.Start), y1 = Y(s.Start), x2 = X(s.End), y2 = Y(s.End);
        file_.Line(x1, y1, x2, y2, s.LineType, 2);
        const CReportNode& a = nodes[static_cast<std::size_t>(s.Start)];
        const CReportNode& b = nodes[static_cast<std::size_t>(s.End)];
        DrawSupportSymbol(file_, x1, y1, a.SupportKind, a.RollerDirection, 0);
        DrawSupportSymbol(file_, x2, y2, b.SupportKind, b.RollerDirection, 1);
        const bool first1 = !drawn_[static_cast<std::size_t>(s.Start)];
        drawn_[static_cast<std::size_t>(s.Start)] = true;
        const bool first2 = !drawn_[static_cast<std::size_t>(s.End)];
        drawn_[static_cast<std::size_t>(s.End)] = true;
        if (designCase >= 0) {
            const std::size_t c = static_cast<std::size_t>(designCase);
            if (first1) NodeLoads(s.Start, c);
            if (first2) NodeLoads(s.End, c);
            MemberLoads(job_.Model.Members[m], x1, y1, x2, y2, c);
        }
        if (first1 && !numbered_[static_cast<std::size_t>(s.Start)]) NodeNumber(s.Start, x1, y1);
        if (first2 && !numbered_[static_cast<std::size_t>(s.End)]) NodeNumber(s.End, x2, y2);
        MemberNumber(static_cast<int>(m), s);
    }
}

// A vertical force comes down onto the node (or pushes up from below), a
// horizontal one points along its sign, a moment turns clockwise as the
// page is seen when positive.
void FrameDrawing::NodeLoads(int node, std::size_t c) {
    const CReportNode& n = job_.Model.Nodes[static_cast<std::size_t>(node)];
    const int x = X(node), y = Y(node);
    if (n.VerticalLoad[c] != 0.0) {
        const int a = Length(n.VerticalLoad[c]);
        if (a > 0) {
            Stroke(x, y - kGap, x, y - kGap - a, 8);
            Stroke(x, y - kGap, x + kHeadHalf, y - kGap - kHeadLength, 8);
            Stroke(x, y - kGap, x - kHeadHalf, y - kGap - kHeadLength, 8);
        } else {
            Stroke(x, y + kGap, x, y + kGap - a, 8);
            Stroke(x, y + kGap, x + kHeadHalf, y + kGap + kHeadLength, 8);
            Stroke(x, y + kGap, x - kHeadHalf, y + kGap + kHeadLength, 8);
        }
    }
    if (n.HorizontalLoad[c] != 0.0) {
        const int a = Length(n.HorizontalLoad[c]);
        if (a > 0) {
            const int end = x + kGap + a;
            Stroke(x + kGap, y, end, y, 8);
            Stroke(end, y, end - kHeadLength, y + kHeadHalf, 8);
            Stroke(end, y, end - kHeadLength, y - kHeadHalf, 8);
        } else {
            const int end = x - kGap + a;
            Stroke(x - kGap, y, end, y, 8);
            Stroke(end, y, end + kHeadLength, y + kHeadHalf, 8);
            Stroke(end, y, end + kHeadLength, y - kHeadHalf, 8);
        }
    }
    if (n.MomentLoad[c] != 0.0) {
        const int a = Length(n.MomentLoad[c]);
        const int r = std::abs(a);
        file_.Arc(x + r, y + r, x, y, x - r, y + r, 8, true);
        if (a > 0) {
            Stroke(x + r, y + r, x + r, y + r - 50, 8);
            Stroke(x + r, y + r, x + r + kHeadLength, y + r - 10, 8);
        } else {
            Stroke(x - r, y + r, x - r, y + r - 50, 8);
            Stroke(x - r, y + r, x - r - kHeadLength, y + r - 10, 8);
        }
    }
}

// The first load pair under the member (or to the right of a member loaded
// along its axis), the second above it; arrowheads where both ends agree in
// sign.
void FrameDrawing::MemberLoads(const CReportMember& m, int x1, int y1, int x2, int y2, std::size_t c) {
    const bool axial = m.AxialLoadValue != 0.0;
    if (m.LoadHorizontalI[c] != 0.0 || m.LoadHorizontalJ[c] != 0.0) {
        const int a = Length(m.LoadHorizontalI[c]), b = Length(m.LoadHorizontalJ[c]);
        const int ea = std::abs(a), eb = std::abs(b);
        if (!axial) {
            Stroke(x1, y1 + kGap, x1, y1 + kGap + ea, 4);
            Stroke(x2, y2 + kGap, x2, y2 + kGap + eb, 4);
            Stroke(x1, y1 + kGap + ea, x2, y2 + kGap + eb, 4);
            if (a > 0 && b > 0) {
                const int yb = y2 + kGap + eb;
                Stroke(x2, yb, x2 - kHeadLength, yb + kHeadHalf, 4);
                Stroke(x2, yb, x2 - kHeadLength, yb - kHeadHalf, 4);
            } else if (a < 0 && b < 0) {
                const int ya = y1 + kGap + ea;
                Stroke(x1, ya, x1 + kHeadLength, ya + kHeadHalf, 4);
                Stroke(x1, ya, x1 + kHeadLength, ya - kHeadHalf, 4);
            }
        } else {
            Stroke(x1 + kGap, y1, x1 + kGap + ea, y1, 4);
            Stroke(x2 + kGap, y2, x2 + kGap + eb, y2, 4);
            Stroke(x1 + kGap + ea, y1, x2 + kGap + eb, y2, 4);
            const int xa = x1 + kGap + ea;
            if (a > 0 && b > 0) {
                Stroke(xa, y1, xa - kHeadLength, y1 + kHeadHalf, 4);
                Stroke(xa, y1, xa - kHeadLength, y1 - kHeadHalf, 4);
            } else if (a < 0 && b < 0) {
                Stroke(xa, y1, xa + kHeadLength, y1 + kHeadHalf, 4);
                Stroke(xa, y1, xa + kHeadLength, y1 - kHeadHalf, 4);
            }
        }
    }
    if (m.LoadVerticalI[c] != 0.0 || m.LoadVerticalJ[c] != 0.0) {
        const int cc = Length(m.LoadVerticalI[c]), d = Length(m.LoadVerticalJ[c]);
        const int ec = std::abs(cc), ed = std::abs(d);
        auto down = [&](int x, int y) {
            Stroke(x, y - kGap, x + kHeadHalf, y - kGap - kHeadLength, 4);
            Stroke(x, y - kGap, x - kHeadHalf, y - kGap - kHeadLength, 4);
        };
        if (!axial) {
            Stroke(x1, y1 - kGap, x1, y1 - kGap - ec, 4);
            Stroke(x2, y2 - kGap, x2, y2 - kGap - ed, 4);
            Stroke(x1, y1 - kGap - ec, x2, y2 - kGap - ed, 4);
            if (cc > 0 && d > 0) {
                down(x1, y1);
                down(x2, y2);
            } else if (cc < 0 && d < 0) {
                const int ya = y1 - kGap - ec, yb = y2 - kGap - ed;
                Stroke(x1, ya, x1 + kHeadHalf, ya + kHeadLength, 4);
                Stroke(x1, ya, x1 - kHeadHalf, ya + kHeadLength, 4);
                Stroke(x2, yb, x2 + kHeadHalf, yb + kHeadLength, 4);
                Stroke(x2, yb, x2 - kHeadHalf, yb + kHeadLength, 4);
            }
        } else {
            down(x1, y1);
            down(x2, y2);
        }
    }
}

// The nodes of the deck (the frame's top) where they stand closer than
// their numbers are wide, numbered in a row above the deck, each number on
// a leader from its node; the leaders keep the nodes' order, so none
// crosses another, and each number names one node at sight. A deck with room
// numbers its nodes beside them as every other node.
void FrameDrawing::DeckNodeCallouts() {
    const int size = g_.CharSize;
    struct Deck {
        int node, x, width;
    };
    std::vector<Deck> deck;
    for (std::size_t k = 0; k < g_.Nodes.size(); ++k) {
        bool used = false;
        for (const FigureSegment& seg : g_.Segments) used = used || seg.Start == static_cast<int>(k) || seg.End == static_cast<int>(k);
        if (!used || Y(static_cast<int>(k)) > f_.FrameTopY) continue;
        const int width = InkedColumns(std::to_string(k + 1)) * size / 2;
        deck.push_back({static_cast<int>(k), X(static_cast<int>(k)), width});
    }
    std::sort(deck.begin(), deck.end(), [](const Deck& a, const Deck& b) { return a.x < b.x; });
    bool crowded = false;
    for (std::size_t i = 1; i < deck.size(); ++i)
        crowded = crowded || deck[i].x - deck[i - 1].x < (deck[i].width + deck[i - 1].width) / 2 + 2 * kNodeLabelGap;
    if (!crowded) return;
    // Each number as near above its node as the one before it lets it
    // stand, then the row centred over the nodes and kept in the frame.
    std::vector<double> centre(deck.size());
    double shift = 0.0;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        centre[i] = deck[i].x;
        if (i > 0) centre[i] = std::max(centre[i], centre[i - 1] + (deck[i].width + deck[i - 1].width) / 2.0 + kLabelApart);
        shift += centre[i] - deck[i].x;
    }
    shift /= static_cast<double>(deck.size());
    const double left = centre.front() - shift - deck.front().width / 2.0 - (100 + kLabelGap);
    const double right = centre.back() - shift + deck.back().width / 2.0 - (4000 - kLabelGap);
    if (left < 0.0)
        shift += left;
    else if (right > 0.0)
        shift += std::min(right, left);
    const int top = f_.FrameTopY;
    const int rise = std::min(4 * size, (top - 500) / 2);
    const int base = top - rise;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const int c = Units(centre[i] - shift);
        file_.Line(deck[i].x, top - kNodeLabelGap, c, base + kLabelGap, 0, 1);
        file_.Label({{c - deck[i].width / 2, base}}, size, size, 0, {std::to_string(deck[i].node + 1)});
        numbered_[static_cast<std::size_t>(deck[i].node)] = true;
    }
}

void FrameDrawing::DeckNodeNumbersFirst() {
    for (const FigureSegment& seg : g_.Segments)
        for (int node : {seg.Start, seg.End}) {
            const auto k = static_cast<std::size_t>(node);
            if (numbered_[k] || Y(node) > f_.FrameTopY) continue;
            NodeNumber(node, X(node), Y(node));
            numbered_[k] = true;
        }
}

// Of `spots`, those where a number `width` long, upright or turned a
// quarter (`angle` 0 or 90), names the node at (x, y) at sight: its ink
// within a character of the node, and its middle nearer that node by a
// quarter of a character than any other node. Further off (a number a
// character and more from its node stood mid-bay), or as near another
// node, a number reads as nobody's or as its neighbour's.
std::vector<LabelSpot> FrameDrawing::AtNode(std::vector<LabelSpot> spots, int x, int y, int width, int angle) const {
    const int size = g_.CharSize;
    const double reach = size, apart = size / 4.0;
    std::erase_if(spots, [&](const LabelSpot& s) {
        const double x0 = angle == 0 ? s.x : s.x - size, x1 = angle == 0 ? s.x + width : s.x;
        const double y0 = angle == 0 ? s.y - size : s.y - width, y1 = s.y;
        const double ox = std::max({x0 - x, 0.0, x - x1}), oy = std::max({y0 - y, 0.0, y - y1});
        if (ox * ox + oy * oy > reach * reach) return true;
        const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
        const double within = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y)) + apart;
        auto column = std::lower_bound(columns_.begin(), columns_.end(), cx - within,
                                       [](const Column& c, double v) { return c.x < v; });
        for (; column != columns_.end() && column->x <= cx + within; ++column) {
            const double dx = cx - column->x;
            for (auto at = std::lower_bound(column->ys.begin(), column->ys.end(), cy - within);
                 at != column->ys.end() && *at <= cy + within; ++at)
                if ((column->x != x || *at != y) && dx * dx + (cy - *at) * (cy - *at) < within * within) return true;
        }
        return false;
    });
    spots.shrink_to_fit();
    return spots;
}

// Of `spots`, those where a member's number `width` long, upright or
// turned a quarter, names member m at sight: its middle beside the member
// between its ends, its ink within two characters of the member (a number
// is read along its member, and is wider than a node's).
std::vector<LabelSpot> FrameDrawing::AtMember(std::vector<LabelSpot> spots, int m, int width, int angle) const {
    const int size = g_.CharSize;
    const FigureSegment& seg = g_.Segments[static_cast<std::size_t>(m)];
    const double xa = X(seg.Start), ya = Y(seg.Start), dx = X(seg.End) - xa, dy = Y(seg.End) - ya;
    const double length2 = dx * dx + dy * dy;
    std::erase_if(spots, [&](const LabelSpot& s) {
        const double x0 = angle == 0 ? s.x : s.x - size, x1 = angle == 0 ? s.x + width : s.x;
        const double y0 = angle == 0 ? s.y - size : s.y - width, y1 = s.y;
        const double along = length2 > 0.0 ? (((x0 + x1) / 2.0 - xa) * dx + ((y0 + y1) / 2.0 - ya) * dy) / length2 : 0.0;
        if (!(along > 0.0 && along < 1.0)) return true;
        // The ink's corners across the member's line: its nearest, or none
        // where the line runs through it.
        const double normal = std::sqrt(length2);
        double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
        for (const double x : {x0, x1})
            for (const double y : {y0, y1}) {
                const double side = ((x - xa) * dy - (y - ya) * dx) / normal;
                lowest = std::min(lowest, side), highest = std::max(highest, side);
            }
        const double nearest = lowest <= 0.0 && highest >= 0.0 ? 0.0 : std::min(std::fabs(lowest), std::fabs(highest));
        return nearest > 2.0 * size;
    });
    spots.shrink_to_fit();
    return spots;
}

void FrameDrawing::Number(std::vector<LabelSpot> spots, std::vector<LabelSpot> named, std::vector<LabelSpot> turned,
                          std::vector<LabelSpot> turnedNamed, int size, const std::string& label, LeaderSpots leader) {
    // Let go of what is not kept: a load figure at the input limits waits
    // with thousands of numbers.
    if (loads_)
        spots = std::vector<LabelSpot>(), turned = std::vector<LabelSpot>();
    else
        leader = {};
    file_.ClearLabel(std::move(named), std::move(turnedNamed), size, size, 0, 90, label, std::move(spots),
                     std::move(turned), std::move(leader));
}

// A node's number beside it, up and to the right where there is room.
void FrameDrawing::NodeNumber(int node, int x, int y) {
    const int size = g_.CharSize;
    const std::string label = std::to_string(node + 1);
    const int width = InkedColumns(label) * size / 2;
    std::vector<LabelSpot> spots = SpotsAround(x, y, width, size, 0, kNodeLabelGap, Rings());
    // Centred under the node, or over it, its room clear of the node's
    // circle: on a finely divided deck the spots beside a node stand as near
    // the next node, and those of the first ring over and under it meet the
    // circle.
    // After the first ring's eight.
    const int off = kNodeCircle + kLabelGap + 1;
    spots.insert(spots.begin() + 8, {{x - width / 2, y + off + size}, {x - width / 2, y - off}});
    // Close beside a vertical load's arrow, above its head: on a finely
    // divided deck the arrows of the next nodes leave no other room.
    const int beside = kLabelGap + 4, above = y - kGap - kHeadLength - kLabelGap - 4;
    spots.push_back({x + beside, above});
    spots.push_back({x - beside - width, above});
    std::vector<LabelSpot> turned = SpotsAround(x, y, width, size, 90, kNodeLabelGap, Rings());
    std::vector<LabelSpot> named = AtNode(spots, x, y, width, 0), turnedNamed = AtNode(turned, x, y, width, 90);
    Number(std::move(spots), std::move(named), std::move(turned), std::move(turnedNamed), size, label,
           {x, y, kNodeCircle + 5});
}

// "(m)" below the middle of a member nearer horizontal, left of the middle
// of one nearer vertical; where that is taken, on its other side or nearer
// one of its ends.
void FrameDrawing::MemberNumber(int m, const FigureSegment& s) {
    const int size = g_.CharSize;
    const std::string label = "(" + std::to_string(m + 1) + ")";
    const int width = InkedColumns(label) * size / 2;
    const FigurePoint a = g_.Nodes[static_cast<std::size_t>(s.Start)];
    const FigurePoint b = g_.Nodes[static_cast<std::size_t>(s.End)];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double alpha = length > 0.0 ? std::acos((b.x - a.x) / length) * 180.0 / std::numbers::pi : 0.0;
    const bool flat = alpha <= 45.0 || alpha >= 135.0;
    const int x1 = X(s.Start), y1 = Y(s.Start), x2 = X(s.End), y2 = Y(s.End);
    std::vector<LabelSpot> spots;
    for (double t : {0.5, 0.35, 0.65, 0.2, 0.8}) {
        const int x = Units(x1 + t * (x2 - x1)), y = Units(y1 + t * (y2 - y1));
        if (flat) {
            spots.push_back({x - width / 2, y + kNodeLabelGap + size});
            spots.push_back({x - width / 2, y - kNodeLabelGap});
        } else {
            spots.push_back({x - kNodeLabelGap - width, y + size / 2});
            spots.push_back({x + kNodeLabelGap, y + size / 2});
        }
    }
    const int xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    const auto around = SpotsAround(xm, ym, width, size, 0, kNodeLabelGap);
    spots.insert(spots.end(), around.begin(), around.end());
    std::vector<LabelSpot> turned = SpotsAround(xm, ym, width, size, 90, kNodeLabelGap);
    std::vector<LabelSpot> named = AtMember(spots, m, width, 0), turnedNamed = AtMember(turned, m, width, 90);
    Number(std::move(spots), std::move(named), std::move(turned), std::move(turnedNamed), size, label,
           {xm, ym, kMemberLeaderClearance, Units((x2 - x1) / 4.0), Units((y2 - y1) / 4.0)});
}

}  // namespace

const FrameFigureGeometry& BuildFrameGeometry(const CReportJob& job, FigureWork& work) {
    const CDesignConditions& d = job.Conditions;
    FrameFigureGeometry frame;
    FigureGeometry& g = frame.Geometry;
    const auto& nodes = job.Model.Nodes;
    for (const CReportNode& n : nodes) {
        const double x = d.Direction == 0 ? n.X : d.LastRow == 0 ? n.Z : n.X + n.Z;
        g.AddNode(x, n.Y);
    }
    for (std::size_t m = 0; m < job.Model.Members.size(); ++m) {
        const CReportMember& member = job.Model.Members[m];
        for (int end : {member.NodeI, member.NodeJ}) {
            if (end < 0 || static_cast<std::size_t>(end) >= nodes.size())
                throw common::Refusal("報告書作成用ファイル(datalist.csv): 部材 " + std::to_string(m + 1) + " の節点 " +
                                  std::to_string(end + 1) + " がありません");
            const CReportNode& n = nodes[static_cast<std::size_t>(end)];
            for (std::size_t c = 0; c < kDesignCases; ++c)
                for (double v : {n.HorizontalLoad[c], n.VerticalLoad[c], n.MomentLoad[c]})
                    frame.LoadMaxAbs = MaxAbs(frame.LoadMaxAbs, v);
        }
        g.AddSegment(member.NodeI, member.NodeJ, 0, kOutline);
        for (std::size_t c = 0; c < kDesignCases; ++c)
            for (double v : {member.LoadHorizontalI[c], member.LoadHorizontalJ[c], member.LoadVerticalI[c],
                             member.LoadVerticalJ[c]})
                frame.LoadMaxAbs = MaxAbs(frame.LoadMaxAbs, v);
    }
    g.ComputeModelExtents(kFrameExtents, d);
    g.FitFigure(0);
    frame.OriginX = 1900 - Units((g.ModelMaxX - g.ModelMinX) / 2.0 * g.FigureScale);
    // The longest load arrow reaches from the frame's top to 600 units
    // above it.
    frame.FrameTopY = 9999;
    for (const FigureSegment& s : g.Segments)
        for (int n : {s.Start, s.End}) frame.FrameTopY = std::min(frame.FrameTopY, g.ToY(g.Nodes[static_cast<std::size_t>(n)].y));
    frame.LoadArrowLength = frame.FrameTopY - 600;
    frame.LoadArrowScale = frame.LoadMaxAbs > 0.0 ? frame.LoadArrowLength / frame.LoadMaxAbs : 0.0;
    work.Frame = std::move(frame);
    return *work.Frame;
}

const FrameFigureGeometry& FrameGeometry(const CReportJob& job, FigureWork& work) {
    if (!work.Frame) BuildFrameGeometry(job, work);
    return *work.Frame;
}

std::string WriteFrameFigure(const CReportJob& job, FigureWork& work) {
    const FrameFigureGeometry& frame = BuildFrameGeometry(job, work);
    const std::string name = "ZM_FRM.PZK";
    FigureFile file(job.Folder(), name, "zm_frm.pzk    フレームモデル図", "46  64");
    file.StandardFrame("《 解 析 モ デ ル 図 》");
    FrameDrawing(job, frame, file).Draw(-1);
    FinishFigure(work, std::move(file));
    return name;
}

FigureFile DrawLoadFigure(const CReportJob& job, const FrameFigureGeometry& frame, int designCase) {
    if (designCase < 0 || designCase >= kDesignCases)
        throw common::Refusal("荷重図の設計ケース " + std::to_string(designCase) + " は 0～8 の外です");
    FigureFile file(job.Folder(), LoadFigureName(designCase), Format("zm_fld%d.pzk    荷重図", designCase + 1),
                    "46  64");
    file.StandardFrame(Format("《 荷 重 図 》  %s", job.CaseNames[static_cast<std::size_t>(designCase)]));
    FrameDrawing(job, frame, file).Draw(designCase);
    return file;
}

std::string LoadFigureName(int designCase) { return Format("ZM_FLD%d.PZK", designCase + 1); }

LoadFigureOutcome WriteLoadFigureApart(const CReportJob& job, FigureWork& work, int designCase) {
    LoadFigureOutcome outcome;
    std::optional<FigureFile> file;
    try {
        file.emplace(DrawLoadFigure(job, FrameGeometry(job, work), designCase));
    } catch (...) {
        outcome.Drawing = std::current_exception();
        return outcome;
    }
    try {
        file->Close();
    } catch (...) {
        outcome.Finishing = std::current_exception();
    }
    return outcome;
}

std::string WriteLoadFigures(const CReportJob& job, FigureWork& work, int designCase) {
    FinishFigure(work, DrawLoadFigure(job, FrameGeometry(job, work), designCase));
    return LoadFigureName(designCase);
}

}  // namespace report
