// The pile diagram figures ZM_FXD/FSD/FMD<case>.PZK of chapter 4: the frame
// model with one section force drawn across every pile, perpendicular to
// the pile, and its values at the frame's nodes. Each figure is drawn to the
// largest value of its own case, which reaches the frame's free width: a
// case of small values is no flat line on the scale of a larger one. The
// curves are thinned to what the page shows (polyline_thinning.hpp).

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame_geometry.hpp"
#include "polyline_thinning.hpp"
#include "report/file_formats.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"
#include "common/numeric.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

struct DiagramKind {
    const char* FileFormat;
    const char* Heading;
};
const DiagramKind kKinds[3] = {
    {"ZM_FXD%d.PZK", " 軸直角変位図  %s"},
    {"ZM_FSD%d.PZK", " せん断力図    %s"},
    {"ZM_FMD%d.PZK", " モーメント図  %s"},
};

constexpr char kNodeValueNote[] = "数値は1.0mおきの表に示す節点にのみ記す。節点の値は、その節点の上側（杭頭側）の要素の値を示す。";

using exchange::DiagramPoint;
using Diagram = std::vector<DiagramPoint>;

// The value each kind draws.
constexpr double DiagramPoint::*kValues[3] = {&DiagramPoint::Displacement, &DiagramPoint::Shear,
                                              &DiagramPoint::Moment};

class DiagramDrawing {
public:
    // `series`: a case's points of every member group of `groups`.
    DiagramDrawing(const CReportJob& job, const FrameFigureGeometry& frame, int kind,
                   const std::vector<exchange::DiagramGroup>& groups, const std::vector<Diagram>& series)
        : job_(job), g_(frame.Geometry), value_(kValues[kind]), groups_(groups) {
        originX_ = 2000 - Units((g_.ModelMaxX - g_.ModelMinX) / 2.0 * g_.FigureScale);
        for (std::size_t s = 0; s < series.size(); ++s)
            if (Kind(s) == 1)
                for (const DiagramPoint& p : series[s]) valueMax_ = std::max(valueMax_, std::fabs(p.*value_));
    }

    // The kind of group s (1 a pile in the soil).
    int Kind(std::size_t s) const { return s < groups_.size() ? groups_[s].Kind : 0; }

    // A node value: pile `pile` of the series meets figure node `node` at
    // its point `point`.
    struct Meeting {
        std::size_t node, pile, point;
    };

    void DrawModel(FigureFile& file);
    std::vector<Meeting> Meetings(const std::vector<Diagram>& series) const;
    void DrawCurve(FigureFile& file, const Diagram& d, const std::vector<double>& labelled) const;
    void DrawNodeValues(FigureFile& file, const std::vector<Diagram>& series,
                        const std::vector<Meeting>& meetings) const;

    // The side of the page a pile's values keep to where they can (−1 the
    // left, +1 the right, 0 either) of the upright line at `x`.
    struct OwnSide {
        int side = 0;
        double x = 0.0;
    };
    std::vector<OwnSide> OwnSides(const std::vector<Diagram>& series) const;
    void ValueLabel(FigureFile& file, int xn, int yn, int xl, int yl, int angle, OwnSide own,
                    const std::string& label) const;

private:
    // The horizontal model coordinate of a point in the drawing plane.
    double H(const DiagramPoint& p) const {
        const CDesignConditions& c = job_.Conditions;
        if (c.Direction == 0) return p.X;
        return c.LastRow == 0 ? p.Z : p.X + p.Z;
    }
    // Direction cosines (across, vertical) of the segment from point a to b.
    bool Cosines(const DiagramPoint& a, const DiagramPoint& b, double& ch, double& cv) const;
    // A model point offset across the pile by a value.
    void Place(double h, double v, double value, double ch, double cv, int& x, int& y) const {
        const double length = valueMax_ > 0.0 ? margin_ * value / valueMax_ : 0.0;
        x = g_.ToX(h, originX_) + Units(length * cv);
        y = g_.ToY(v) + Units(length * ch);
    }

    const CReportJob& job_;
    const FigureGeometry& g_;
    double DiagramPoint::*value_;
    const std::vector<exchange::DiagramGroup>& groups_;
    int originX_ = 0;
    double valueMax_ = 0.0;
    int margin_ = 9999;  // free width between the model and the nearer side of the frame
};

void DiagramDrawing::DrawModel(FigureFile& file) {
    for (const FigureSegment& s : g_.Segments) {
        const FigurePoint& a = g_.Nodes[static_cast<std::size_t>(s.Start)];
        const FigurePoint& b = g_.Nodes[static_cast<std::size_t>(s.End)];
        const int x1 = g_.ToX(a.x, originX_);
        file.Line(x1, g_.ToY(a.y), g_.ToX(b.x, originX_), g_.ToY(b.y), s.LineType, 2);
        margin_ = std::min({margin_, std::abs(x1 - 100), std::abs(x1 - 4000)});
    }
}

bool DiagramDrawing::Cosines(const DiagramPoint& a, const DiagramPoint& b, double& ch, double& cv) const {
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(length > 0.0)) return false;
    const CDesignConditions& c = job_.Conditions;
    cv = dy / length;
    ch = (c.Direction == 1 && c.LastRow == 0 ? dz : dx) / length;
    return true;
}

// Sampled every 0.05 m from the head, closed at the last point, then
// thinned: kept are the ends, every turn of the value (its largest and
// smallest), both sides of every change of sign, and the samples about each
// point that a value is printed at (`labelled`: positions along the pile),
// so the leader still ends on the curve as it was drawn. The diagram marks
// layer boundaries and section changes only as such points, at the frame's
// nodes. The rest go where the line through their neighbours stays within
// the drawing's resolution.
void DiagramDrawing::DrawCurve(FigureFile& file, const Diagram& d, const std::vector<double>& labelled) const {
    const std::size_t n = d.size();
    if (n < 2) return;
    double ch = 0.0, cv = 0.0;
    if (!Cosines(d[0], d[1], ch, cv)) return;
    const std::vector<double> positions = Column(d, &DiagramPoint::Position), values = Column(d, value_);
    // The moment's slope along the pile is the shear (its sign as the
    // results give it); the displacement's slope, the rotation, is in no
    // file along the pile, and the shear's own between two points is not
    // given: those two keep the monotone curve through their points.
    const std::vector<SegmentSlopes> slopes = value_ == &DiagramPoint::Moment
                                                  ? MomentSlopes(positions, values, Column(d, &DiagramPoint::Shear),
                                                                 kPileMomentSlopeSign)
                                                  : std::vector<SegmentSlopes>{};
    const std::size_t last = n - 1;
    const double interval = 0.05;
    const int samples = Units(job_.RoundDecimal(positions[last] / interval, 1));
    const double h0 = H(d[0]), v0 = d[0].Y;
    std::vector<DrawnPoint> points;
    std::vector<double> at;
    points.reserve(static_cast<std::size_t>(std::max(samples, 1)) + 1);
    at.reserve(points.capacity());
    DrawnPoint p;
    Place(h0, v0, values[0], ch, cv, p.x, p.y);
    points.push_back(p);
    at.push_back(values[0]);
    SamplesAlong along(positions, values, slopes.empty() ? nullptr : &slopes);
    for (int j = 1; j < samples; ++j) {
        const double position = positions[0] + j * interval;
        const double value = along.At(position);
        Place(h0 + position * ch, v0 + position * cv, value, ch, cv, p.x, p.y);
        points.push_back(p);
        at.push_back(value);
    }
    Place(H(d[last]), d[last].Y, values[last], ch, cv, p.x, p.y);
    points.push_back(p);
    at.push_back(values[last]);

    const std::size_t count = points.size();
    std::vector<char> keep(count, 0);
    // A billionth of the figure's largest value is the rounding of the
    // interpolation, not a turn nor a sign: far below what the drawing or
    // the printed three decimals show.
    const double flat = valueMax_ * 1e-9;
    auto sign = [flat](double v) { return v > flat ? 1 : v < -flat ? -1 : 0; };
    for (std::size_t k = 1; k + 1 < count; ++k) {
        const int s = sign(at[k]);
        const bool crossing = s != sign(at[k - 1]) || s != sign(at[k + 1]);
        const bool turn = sign(at[k] - at[k - 1]) != sign(at[k + 1] - at[k]);
        if (crossing || turn) keep[k] = 1;
    }
    for (const double position : labelled) {
        const double t = (position - positions[0]) / interval;
        if (!(t > 0.0)) continue;  // the first point
        const auto index = [&](double i) { return std::min(static_cast<std::size_t>(i), count - 1); };
        keep[index(std::floor(t + 1e-9))] = 1;
        keep[index(std::ceil(t - 1e-9))] = 1;
    }
    ThinPolyline(points, keep, kDiagramTolerance);
    std::size_t from = 0;
    for (std::size_t k = 1; k < count; ++k) {
        if (!keep[k]) continue;
        file.Line(points[from].x, points[from].y, points[k].x, points[k].y, 0, 6);
        from = k;
    }
}

// Each node that a pile point meets gets that pile's value, once per pile
// (at the pile's first point there) and only where the pile table prints
// that point, in the order of the nodes, then of the piles, as the figure
// lists them. Every pile's points are gone through
// once; the nodes near a point are found in a grid of cells twice the
// nearness wide, so only the nine cells about it are looked at.
std::vector<DiagramDrawing::Meeting> DiagramDrawing::Meetings(const std::vector<Diagram>& series) const {
    constexpr double kNear = 0.001;
    auto cellOf = [](double v) { return std::floor(v / (2.0 * kNear)); };
    struct CellHash {
        std::size_t operator()(const std::pair<double, double>& c) const {
            return std::hash<double>()(c.first) * 31u ^ std::hash<double>()(c.second);
        }
    };
    std::unordered_map<std::pair<double, double>, std::vector<std::size_t>, CellHash> cells;
    for (std::size_t i = 0; i < g_.Nodes.size(); ++i) {
        const FigurePoint& node = g_.Nodes[i];
        if (std::isfinite(node.x) && std::isfinite(node.y)) cells[{cellOf(node.x), cellOf(node.y)}].push_back(i);
    }
    std::vector<Meeting> meetings;
    for (std::size_t s = 0; s < series.size(); ++s) {
        const Diagram& d = series[s];
        if (Kind(s) != 1) continue;
        const std::size_t n = d.size();
        if (n < 2) continue;
        for (std::size_t p = 0; p < n; ++p) {
            const double h = H(d[p]), v = d[p].Y;
            if (!std::isfinite(h) || !std::isfinite(v)) continue;
            const double ch = cellOf(h), cv = cellOf(v);
            for (double i = -1; i <= 1; ++i)
                for (double j = -1; j <= 1; ++j) {
                    const auto cell = cells.find({ch + i, cv + j});
                    if (cell == cells.end()) continue;
                    for (std::size_t k : cell->second) {
                        const FigurePoint& node = g_.Nodes[k];
                        if (std::fabs(node.x - h) < kNear && std::fabs(node.y - v) < kNear) meetings.push_back({k, s, p});
                    }
                }
        }
    }
    std::sort(meetings.begin(), meetings.end(), [](const Meeting& a, const Meeting& b) {
        return std::tie(a.node, a.pile, a.point) < std::tie(b.node, b.pile, b.point);
    });
    const auto repeated = std::unique(meetings.begin(), meetings.end(), [](const Meeting& a, const Meeting& b) {
        return a.node == b.node && a.pile == b.pile;
    });
    meetings.erase(repeated, meetings.end());
    // A value the pile table does not print could not be checked against it.
    std::erase_if(meetings, [&](const Meeting& m) { return !PrintedInPileTable(series[m.pile], m.point); });
    return meetings;
}

// A raked pile whose head stands within ten characters of the head of one
// raked the other way, the two spreading downwards (a raked pair), keeps
// its values on its own side of the line midway between the heads, so
// that the values of the two piles do not mingle about their heads.
std::vector<DiagramDrawing::OwnSide> DiagramDrawing::OwnSides(const std::vector<Diagram>& series) const {
    struct Head {
        double x = 0.0, y = 0.0;
        int lean = 0;  // the side its tip stands on
    };
    std::vector<Head> heads(series.size());
    const double visible = g_.CharSize;
    for (std::size_t s = 0; s < series.size(); ++s) {
        const Diagram& d = series[s];
        if (Kind(s) != 1 || d.size() < 2) continue;
        Head& h = heads[s];
        h.x = g_.ToX(H(d.front()), originX_);
        h.y = g_.ToY(d.front().Y);
        const double run = g_.ToX(H(d.back()), originX_) - h.x;
        h.lean = run > visible ? 1 : run < -visible ? -1 : 0;
    }
    std::vector<OwnSide> sides(series.size());
    const double reach = 10.0 * g_.CharSize;
    for (std::size_t s = 0; s < series.size(); ++s) {
        if (heads[s].lean == 0) continue;
        double nearest = reach;
        for (std::size_t t = 0; t < series.size(); ++t) {
            if (heads[t].lean != -heads[s].lean) continue;
            const double apart = std::hypot(heads[t].x - heads[s].x, heads[t].y - heads[s].y);
            if (apart >= nearest || (heads[s].x - heads[t].x) * heads[s].lean < 0.0) continue;
            nearest = apart;
            sides[s] = {heads[s].lean, (heads[s].x + heads[t].x) / 2.0};
        }
    }
    return sides;
}

// Each meeting's value, written along the pile.
void DiagramDrawing::DrawNodeValues(FigureFile& file, const std::vector<Diagram>& series,
                                    const std::vector<Meeting>& meetings) const {
    const std::vector<OwnSide> sides = OwnSides(series);
    for (const Meeting& at : meetings) {
        const Diagram& d = series[at.pile];
        const std::size_t p = at.point;
        const std::size_t k = p == 0 ? 1 : p;
        double ch = 0.0, cv = 0.0;
        if (!Cosines(d[k - 1], d[k], ch, cv)) continue;
        int angle = Units(std::acos(std::clamp(ch, -1.0, 1.0)) * 180.0 / std::numbers::pi) - 90;
        if (angle < 0) angle += 360;
        const FigurePoint& node = g_.Nodes[at.node];
        const int xn = g_.ToX(node.x, originX_), yn = g_.ToY(node.y);
        int xl = 0, yl = 0;
        const double value = d[p].*value_;
        Place(H(d[p]), d[p].Y, value, ch, cv, xl, yl);
        file.Line(xn, yn, xl, yl, 0, 2);
        // Rounded as the report rounds.
        ValueLabel(file, xn, yn, xl, yl, angle, sides[at.pile], Format("%+.3f", job_.RoundDecimal(value, 3)));
    }
}

// A value at the end of its leader from the node (xn, yn) to the curve
// (xl, yl), along the text's direction: half a character beyond the curve's
// end, away from the pile, over the leader; else under it, or further out;
// else on the pile's side of the curve's end.
// The half character keeps a minus sign from reading as part of the curve
// or of the pile.
// Where a curve fills the bay to the next pile, no such spot is clear of
// the lines about it; the value then reads along the pile, over or under
// its leader, half a character off the curve's end: between the curve and
// the pile first, then beyond the curve, ever further off.
// Of either, the spots on the pile's own side come first.
void DiagramDrawing::ValueLabel(FigureFile& file, int xn, int yn, int xl, int yl, int angle, OwnSide own,
                                const std::string& label) const {
    const int size = g_.CharSize;
    const double t = angle * std::numbers::pi / 180.0;
    const double ax = std::cos(t), ay = -std::sin(t), ux = -std::sin(t), uy = -std::cos(t);
    const double width = InkedColumns(label) * size / 2.0;
    const bool outward = (xl - xn) * ax + (yl - yn) * ay >= 0.0;
    std::vector<LabelSpot> spots;
    spots.reserve(2 * 12 * 7);
    // Beyond the curve's end; then, where the largest values reach the
    // frame's edge, back over the leader towards the pile.
    for (const bool beyond : {true, false}) {
        const bool ahead = beyond == outward;
        for (int far = 0; far < 12; ++far) {
            const double along = ahead ? size / 2.0 + far * size / 2.0 : -size / 2.0 - width - far * size / 2.0;
            // Over the leader, under it, then a line further off each way.
            for (int line : {0, -1, 1, -2, 2, -3, 3}) {
                const double up = line >= 0 ? kLabelGap + line * size : line * size - kLabelGap;
                spots.push_back({static_cast<int>(common::RoundHalfAway(xl + along * ax + up * ux)),
                                 static_cast<int>(common::RoundHalfAway(yl + along * ay + up * uy))});
            }
        }
    }
    // Turned, the label runs along u, its glyphs' tops towards −a.
    std::vector<LabelSpot> turned;
    turned.reserve(2 * 2 * 12);
    const double inward = outward ? -1.0 : 1.0;
    for (int far = 0; far < 12; ++far) {
        const double off = size + far * size / 2.0;
        for (const double side : {inward, -inward})
            for (const double along : {double{kLabelGap}, -kLabelGap - width}) {
                // The box's middle across stands `off` from the curve's end.
                const double across = side * off + size / 2.0;
                turned.push_back({static_cast<int>(common::RoundHalfAway(xl + across * ax + along * ux)),
                                  static_cast<int>(common::RoundHalfAway(yl + across * ay + along * uy))});
            }
    }
    if (own.side != 0) {
        // Whether a box at spot s stands wholly on the pile's own side: its
        // length runs lx, its height hx across the page per unit.
        const auto ownSide = [&](double lx, double hx) {
            return [&, lx, hx](const LabelSpot& s) {
                const double x0 = s.x + std::min(0.0, width * lx) + std::min(0.0, size * hx);
                const double x1 = s.x + std::max(0.0, width * lx) + std::max(0.0, size * hx);
                return own.side < 0 ? x1 <= own.x : x0 >= own.x;
            };
        };
        std::stable_partition(spots.begin(), spots.end(), ownSide(ax, ux));
        std::stable_partition(turned.begin(), turned.end(), ownSide(ux, -ax));
    }
    file.Label(std::move(spots), std::move(turned), size, size, angle, (angle + 90) % 360, label);
}

}  // namespace

void ThinPolyline(const std::vector<DrawnPoint>& points, std::vector<char>& keep, double tolerance) {
    const std::size_t n = points.size();
    keep.resize(n, 0);
    if (n == 0) return;
    keep.front() = keep.back() = 1;
    // Squared distance of point i from the segment a-b.
    auto distance2 = [&](std::size_t i, std::size_t a, std::size_t b) {
        const double ax = points[a].x, ay = points[a].y;
        const double dx = points[b].x - ax, dy = points[b].y - ay;
        const double px = points[i].x - ax, py = points[i].y - ay;
        const double length2 = dx * dx + dy * dy;
        const double t = length2 > 0.0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
        const double ex = px - t * dx, ey = py - t * dy;
        return ex * ex + ey * ey;
    };
    const double tolerance2 = tolerance * tolerance;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t a = 0, b = 1; b < n; ++b)
        if (keep[b]) {
            if (b > a + 1) spans.push_back({a, b});
            a = b;
        }
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        std::size_t farthest = a;
        double most = tolerance2;
        for (std::size_t i = a + 1; i < b; ++i) {
            const double d2 = distance2(i, a, b);
            if (d2 > most) {
                most = d2;
                farthest = i;
            }
        }
        if (farthest == a) continue;
        keep[farthest] = 1;
        if (farthest > a + 1) spans.push_back({a, farthest});
        if (b > farthest + 1) spans.push_back({farthest, b});
    }
}

std::string PileDiagramFigureName(int designCase, int kind) {
    if (designCase < 0 || designCase >= kDesignCases || kind < 0 || kind > 2)
        throw common::Refusal("杭の断面力図: 設計ケース " + std::to_string(designCase) + "、種類 " + std::to_string(kind) +
                          " はありません");
    return Format(kKinds[kind].FileFormat, designCase);
}

std::string WritePileDiagramFigures(const CReportJob& job, FigureWork& work, int designCase, int kind) {
    const std::string name = PileDiagramFigureName(designCase, kind);
    const FrameFigureGeometry& frame = FrameGeometry(job, work);
    const DiagramKind& k = kKinds[kind];
    FigureFile file(job.Folder(), name, Format("%s  断面力図", name), "46  65");
    const std::size_t c = static_cast<std::size_t>(designCase);
    file.StandardFrame(Format(k.Heading, job.CaseNames[c]));
    // A shear (and a raked pile's moment) may step at a joint: which side
    // the value at a node is, as in the pile tables.
    file.Text(300, 6160, kFigureCharSize, kFigureCharSize, 0, kNodeValueNote);
    // The piles' points of the tables (kuidata.csv): one value a node, the
    // element's above it, on the page and in the tables alike.
    std::vector<Diagram> series;
    series.reserve(job.Piles.size());
    for (const CPileData& p : job.Piles) series.push_back(p.Diagrams[c]);
    const std::vector<exchange::DiagramGroup> groups(series.size(), exchange::DiagramGroup{0, 1});
    DiagramDrawing drawing(job, frame, kind, groups, series);
    drawing.DrawModel(file);
    const auto meetings = drawing.Meetings(series);
    std::vector<std::vector<double>> labelled(series.size());
    for (const auto& m : meetings) labelled[m.pile].push_back(series[m.pile][m.point].Position);
    for (std::size_t s = 0; s < series.size(); ++s)
        if (drawing.Kind(s) != 0 && drawing.Kind(s) != 2) drawing.DrawCurve(file, series[s], labelled[s]);
    drawing.DrawNodeValues(file, series, meetings);
    FinishFigure(work, std::move(file));
    return name;
}

}  // namespace report
