// The deck force figures ZM_JB<case>.PZK of chapter 4: the shear and the
// moment along the deck members laid end to end, with the largest moment
// marked. Landscape: texts turned by 90 degrees, the deck length running up
// the page from y = 5050, values across it about the zero line x = 2200.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "report/file_formats.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

constexpr int kDeckLeft = 500;  // value axes from x 500 to 3900
constexpr int kDeckZeroX = 2200;
constexpr int kLengthStart = 5050;  // deck length 0; the moment axis
constexpr int kShearAxisY = 5700;

enum DeckQuantity : std::size_t { kDeckShear = 0, kDeckMoment = 1 };

void WriteDeckFrame(FigureFile& file, const std::string& caseName) {
    file.Border();
    file.Line(300, 300, 300, 6200, 0, 3);
    file.Text(260, 6100, 120, 120, 90, Format("〔上部工〕%s", caseName), true);
    file.Line(kDeckLeft, kLengthStart, 3900, kLengthStart, 0, 3);
    file.Line(kDeckLeft, kShearAxisY, 3900, kShearAxisY, 0, 3);
    // The zero line runs along the deck; below the moment axis it would
    // strike through the axes' "0.00".
    file.Line(kDeckZeroX, kLengthStart, kDeckZeroX, 550, 1, 3);
    // A legend box read upwards, 1150 long from `bottom` up, left of the
    // value axes' labels: its text on one line, then a divider and a sample
    // of the curve's line, each 20 inside the box's rules (two lines of text
    // across a box this narrow touched them).
    auto legend = [&](int bottom, std::string_view text, int lineType, int width) {
        constexpr int left = 320, right = 430, length = 1150;
        file.Text(right - 20, bottom - 40, 70, 70, 90, text);
        file.Line(left, bottom, left, bottom - length, 0, 2);
        file.Line(right, bottom, right, bottom - length, 0, 2);
        file.Line(left, bottom, right, bottom, 0, 2);
        file.Line(left, bottom - length, right, bottom - length, 0, 2);
        file.Line(left, bottom - 780, right, bottom - 780, 0, 2);
        file.Line((left + right) / 2, bottom - 820, (left + right) / 2, bottom - 1110, lineType, width);
    };
    legend(6170, "せん断力   S (kN)", 1, 2);
    legend(4990, "モーメント M (kN・m)", 0, 6);
}


void WriteDeckAxes(FigureFile& file, const ForceFigureScale& s, int charSize) {
    for (std::size_t q : {kDeckShear, kDeckMoment}) {
        const int y0 = q == kDeckShear ? kShearAxisY : kLengthStart;
        for (int j = 0; j <= 2 * s.TickCount[q]; ++j) {
            const double v = s.AxisMin[q] + j * s.TickStep[q];
            const int x = kDeckLeft + Units((v - s.AxisMin[q]) * s.ValueScale[q]);
            file.Line(x, y0, x, y0 + 20, 0, 2);
            // Under its tick, reading up to it.
            const std::string label = Format("%1.2f", v);
            file.Text(x + charSize / 2, y0 + 20 + kLabelGap + InkedColumns(label) * charSize / 2, charSize, charSize, 90,
                      label);
        }
    }
    // Lengths beside the zero line, level with their mark; where a curve
    // crosses there, stepped out along its level half a column at a time.
    for (double d = 0.0; d <= s.LengthRange; d += 10.0) {
        const std::string label = Format("%1.0f", d);
        const int length = InkedColumns(label) * charSize / 2;
        const int y = kLengthStart - Units(d * s.LengthScale);
        file.Line(kDeckZeroX, y, kDeckZeroX + 20, y, 0, 2);
        std::vector<LabelSpot> spots;
        for (int shift = 0; shift <= 16; ++shift)
            for (int at : {y + length / 2, y - kLabelGap, y + length + kLabelGap})
                for (int x : {kDeckZeroX + 20 + kLabelGap + charSize + shift * charSize / 2,
                              kDeckZeroX - kLabelGap - shift * charSize / 2})
                    spots.push_back({x, at});
        file.Label(std::move(spots), charSize, charSize, 90, {label});
    }
}

struct Mark {
    double Position = 0.0;
    double Moment = 0.0;
};

// One quantity along every member: the moment solid every 0.05 m, the shear
// broken every 10 units of length; consecutive members joined end to start.
void WriteCurves(FigureFile& file, const CReportJob& job, const std::vector<exchange::DeckMemberForces>& members,
                 std::size_t q, const ForceFigureScale& s, std::size_t governing, Mark& mark) {
    double offset = 0.0;
    bool haveEnd = false;
    int ex = 0, ey = 0;
    auto x = [&](double v) { return kDeckLeft + Units((v - s.AxisMin[q]) * s.ValueScale[q]); };
    auto y = [&](double length) { return kLengthStart - Units(length * s.LengthScale); };
    for (std::size_t k = 0; k < members.size(); ++k) {
        const exchange::DeckMemberForces& m = members[k];
        if (k == governing) {
            const LargestMoment largest = MemberLargestMoment(m, MomentTurns(m));
            mark = {job.RoundDecimal(largest.Distance, 3) + offset, largest.Moment};
        }
        file.Comment(q == kDeckShear ? "    せん断力  S" : "   モーメント M");
        if (m.Points.empty()) continue;
        const std::vector<double> position = Column(m.Points, &exchange::DeckForcePoint::Distance);
        const std::vector<double> shears = Column(m.Points, &exchange::DeckForcePoint::Shear);
        const std::vector<double> values = q == kDeckShear ? shears
                                                           : Column(m.Points, &exchange::DeckForcePoint::Moment);
        // The moment's slope is the element's own shear: between two points
        // the curve is the element's own (a uniform load's parabola, a
        // varying one's cubic), its peaks and its joins to the next member
        // where the results put them.
        const std::vector<SegmentSlopes> slopes = q == kDeckMoment ? DeckMomentSlopes(m) : std::vector<SegmentSlopes>{};
        const std::size_t last = position.size() - 1;
        const double interval = q == kDeckShear ? 10.0 / s.LengthScale : 0.05;
        const int samples = Units(job.RoundDecimal(position[last] / interval, 1));
        int step = 0;
        // Moment steps are all drawn, shear steps every other one.
        auto draw = [&](int x1, int y1, int x2, int y2, int lineType) {
            ++step;
            if (q == kDeckMoment) {
                file.Line(x1, y1, x2, y2, lineType, 6);
            } else if (step % 2 == 1) {
                file.Line(x1, y1, x2, y2, lineType, 2);
            }
        };
        int px = x(values[0]), py = y(offset + position[0]);
        if (haveEnd && ex != 0 && ey != 0 && px != 0 && py != 0) {
            if (q == kDeckMoment) {
                file.Line(ex, ey, px, py, 0, 6);
            } else {
                file.Line(ex, ey, px, py, 1, 2);
            }
        }
        SamplesAlong along(position, values, q == kDeckMoment ? &slopes : nullptr);
        for (int j = 1; j < samples; ++j) {
            const double at = position[0] + j * interval;
            const int nx = x(along.At(at)), ny = y(offset + at);
            draw(px, py, nx, ny, 0);
            px = nx;
            py = ny;
        }
        const int lx = x(values[last]), ly = y(offset + position[last]);
        draw(px, py, lx, ly, 0);
        ex = lx;
        ey = ly;
        haveEnd = true;
        offset += position[last];
    }
}

}  // namespace

namespace {

// Two shears printed to 0.001 kN differ from their true difference by up to
// 0.001: a force at a node that the load does not account for beyond that
// steps the shear there.
constexpr double kNodeForceTolerance = 0.002;

// The turn d (from the element's start) and its moment on the cubic through
// (0, m0) and (h, m1) with the slopes s0 and s1, which differ in sign: the
// one root of the slope S₀ + 2c₂·d + 3c₃·d² between them.
std::pair<double, double> CubicTurn(double h, double m0, double s0, double m1, double s1) {
    const double dm = m1 - m0;
    const double c2 = 3.0 * dm / (h * h) - (2.0 * s0 + s1) / h;
    const double c3 = (s0 + s1) / (h * h) - 2.0 * dm / (h * h * h);
    const double a = 3.0 * c3, b = 2.0 * c2;
    double d;
    if (std::fabs(a) * h <= 1e-12 * std::fabs(b)) {
        d = -s0 / b;
    } else {
        // The root of the two that lies in the element, computed without
        // the cancellation of −b ± √(b² − 4as₀).
        const double root = std::sqrt(std::max(b * b - 4.0 * a * s0, 0.0));
        const double half = -(b + (b < 0.0 ? -root : root)) / 2.0;
        const double r1 = half / a, r2 = half != 0.0 ? s0 / half : r1;
        const auto outside = [h](double r) { return std::max({-r, r - h, 0.0}); };
        d = outside(r1) <= outside(r2) ? r1 : r2;
    }
    d = std::clamp(d, 0.0, h);
    return {d, m0 + s0 * d + c2 * d * d + c3 * d * d * d};
}

}  // namespace

std::vector<SegmentSlopes> DeckMomentSlopes(const exchange::DeckMemberForces& member) {
    const std::vector<exchange::DeckForcePoint>& p = member.Points;
    std::vector<SegmentSlopes> slopes(p.empty() ? 0 : p.size() - 1);
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        const exchange::DeckForcePoint& end = p[k + 1];
        const double h = end.Distance - p[k].Distance;
        const double own = end.Shear + h * (end.LoadStart + end.LoadEnd) / 2.0;
        slopes[k] = {std::fabs(own - p[k].Shear) <= kNodeForceTolerance ? p[k].Shear : own, end.Shear};
    }
    return slopes;
}

std::vector<MomentTurn> MomentTurns(const exchange::DeckMemberForces& member) {
    const std::vector<exchange::DeckForcePoint>& p = member.Points;
    const std::vector<SegmentSlopes> slopes = DeckMomentSlopes(member);
    std::vector<MomentTurn> turns;
    for (std::size_t g = 0; g < slopes.size(); ++g) {
        const double s0 = slopes[g].Start, s1 = slopes[g].End, h = p[g + 1].Distance - p[g].Distance;
        if (!(h > 0.0) || !(s0 * s1 < 0.0)) continue;
        double d, moment;
        if (p[g + 1].LoadStart == p[g + 1].LoadEnd) {
            const double q = (s0 - s1) / h;
            d = s0 / q;
            moment = p[g].Moment + s0 * d - q * d * d / 2.0;
        } else {
            std::tie(d, moment) = CubicTurn(h, p[g].Moment, s0, p[g + 1].Moment, s1);
        }
        turns.push_back({g, p[g].Distance + d, moment, s0 > 0.0});
    }
    return turns;
}

LargestMoment MemberLargestMoment(const exchange::DeckMemberForces& member, const std::vector<MomentTurn>& turns) {
    LargestMoment largest{member.MaxMomentAt, member.MaxMoment, -1};
    const auto printed = [](double v) { return std::round(std::fabs(v) * 1000.0); };
    for (std::size_t t = 0; t < turns.size(); ++t) {
        const MomentTurn& turn = turns[t];
        const bool larger = printed(turn.Moment) > printed(largest.Moment);
        // Velmik's own between the turn's two points is the same peak.
        const double from = member.Points[turn.After].Distance, to = member.Points[turn.After + 1].Distance;
        const bool same = largest.Turn < 0 && from + 0.0005 <= member.MaxMomentAt && member.MaxMomentAt <= to - 0.0005;
        if (larger || same) largest = {turn.Distance, turn.Moment, static_cast<int>(t)};
    }
    return largest;
}

std::size_t GoverningMember(const std::vector<exchange::DeckMemberForces>& members) {
    std::size_t governing = 0;
    double largest = 0.0;
    for (std::size_t k = 0; k < members.size(); ++k) {
        const double moment = std::fabs(MemberLargestMoment(members[k], MomentTurns(members[k])).Moment);
        if (moment > largest) {
            largest = moment;
            governing = k;
        }
    }
    return governing;
}

ForceFigureScale ComputeDeckFigureScale(const std::vector<exchange::DeckMemberForces>& members) {
    ValueRanges ranges;
    double total = 0.0;
    for (const exchange::DeckMemberForces& m : members) {
        for (const exchange::DeckForcePoint& p : m.Points) ranges.Take(kDeckShear, p.Shear);
        for (const exchange::DeckForcePoint& p : m.Points) ranges.Take(kDeckMoment, p.Moment);
        // The curve reaches its turns between the points.
        for (const MomentTurn& t : MomentTurns(m)) ranges.Take(kDeckMoment, t.Moment);
        if (!m.Points.empty()) total += m.Points.back().Distance;
    }
    ForceFigureScale s;
    // Equal values of either sign are enclosed as in the pile figures.
    ranges.FillAxes(s, 3400.0);
    s.LengthRange = std::trunc(std::max(total, 0.0)) + 1.0;
    s.LengthScale = 4700.0 / s.LengthRange;
    return s;
}

// The largest moment, on a leader drawn from its point to the frame's edge
// outside the curve there (to the right of a positive moment, to the left
// of a negative one; inside where the outside has no room), reading up from
// the leader or up to it, wherever along it no line runs through it; the
// leader runs under every such place.
void WriteLargestMoment(FigureFile& file, const Mark& mark, const ForceFigureScale& s) {
    const int size = kFigureCharSize;
    constexpr int kRight = 3900;
    const int x = kDeckLeft + Units((mark.Moment - s.AxisMin[kDeckMoment]) * s.ValueScale[kDeckMoment]);
    const int y = kLengthStart - Units(mark.Position * s.LengthScale);
    const std::string label = Format("Max=%+8.3f(kN・m)", mark.Moment);
    const int length = InkedColumns(label) * size / 2;
    int side = mark.Moment > 0.0 ? 1 : -1;
    if ((side > 0 ? kRight - x : x - kDeckLeft) < 2 * size) side = -side;
    file.Line(x, y, side > 0 ? kRight : kDeckLeft, y, 0, 2);
    // Turned a quarter, the label's glyphs face left of its spot.
    const int lift = Units(size * 0.2);
    std::vector<LabelSpot> spots;
    for (int shift = 1;; ++shift) {
        const int right = side > 0 ? x + size + shift * size / 2 : x - shift * size / 2;
        if (right - size < kDeckLeft || right > kRight) break;
        spots.push_back({right, y - lift});
        spots.push_back({right, y + lift + length});
    }
    if (spots.empty()) spots.push_back({x + size, y - lift});
    file.Label(std::move(spots), size, size, 90, {label});
}

std::string WriteDeckForceFigure(const CReportJob& job, int designCase) {
    if (designCase < 0 || designCase >= kDesignCases)
        throw common::Refusal("上部工の断面力図: 設計ケース " + std::to_string(designCase) + " は 0～8 の外です");
    const std::size_t c = static_cast<std::size_t>(designCase);
    const std::vector<exchange::DeckMemberForces>& members = job.DeckDiagrams[c];
    const int size = kFigureCharSize;
    const std::string name = Format("ZM_JB%d.PZK", designCase);

    FigureFile file(job.Folder(), name, Format("%s   モーメント図", name), "46  65");
    WriteDeckFrame(file, job.CaseNames[c]);
    const ForceFigureScale s = ComputeDeckFigureScale(members);
    WriteDeckAxes(file, s, size);
    const std::size_t governing = GoverningMember(members);
    Mark mark;
    WriteCurves(file, job, members, kDeckShear, s, governing, mark);
    WriteCurves(file, job, members, kDeckMoment, s, governing, mark);
    if (mark.Position >= 0.0) WriteLargestMoment(file, mark, s);
    file.Close();
    return name;
}

}  // namespace report
