// The pile moment figures ZM_MT<n>.PZK of chapter 4: per pile and design
// case the displacement and the moment along the pile below its head, the
// largest moment in the ground with its value, and the ground line. Portrait: depth runs
// down the page, values across it about the zero line at x = 2050.

#include <algorithm>
#include <cmath>

#include "report/file_formats.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

constexpr int kPileLeft = 250;      // value axis from x 250 to 3850
constexpr int kPileRight = 3850;
constexpr int kPileZeroX = 2050;
constexpr int kDepthTop = 1250;  // depth 0; the displacement axis
constexpr int kMomentAxisY = 850;

enum PileQuantity : std::size_t { kPileDisplacement = 0, kPileMoment = 1 };

void WritePileFrame(FigureFile& file) {
    file.Border();
    file.Line(100, 500, 4000, 500, 0, 3);
    file.Line(kPileLeft, kMomentAxisY, 3850, kMomentAxisY, 0, 3);
    file.Line(kPileLeft, kDepthTop, 3850, kDepthTop, 0, 3);
    // The zero line runs down the depths; above the depth axis it would
    // strike through the value axes' "0.00".
    file.Line(kPileZeroX, kDepthTop, kPileZeroX, 5950, 1, 3);
    auto legend = [&](int textY, std::string_view text, int lineY, int lineType, int width, int top, int bottom) {
        file.Text(500, textY, 70, 70, 0, text);
        file.Line(1300, lineY, 1700, lineY, lineType, width);
        file.Line(450, top, 1750, top, 0, 2);
        file.Line(450, bottom, 1750, bottom, 0, 2);
        file.Line(450, top, 450, bottom, 0, 2);
        file.Line(1250, top, 1250, bottom, 0, 2);
        file.Line(1750, top, 1750, bottom, 0, 2);
    };
    legend(700, "モーメント M (kN・m)", 670, 0, 6, 610, 720);
    legend(1100, "変  位     δ   (mm)", 1070, 1, 2, 1010, 1120);
}

void WritePileAxes(FigureFile& file, const ForceFigureScale& s, int charSize) {
    for (std::size_t q : {kPileMoment, kPileDisplacement}) {
        const int y0 = q == kPileMoment ? kMomentAxisY : kDepthTop;
        for (int j = 0; j <= 2 * s.TickCount[q]; ++j) {
            const double v = s.AxisMin[q] + j * s.TickStep[q];
            const int x = kPileLeft + Units((v - s.AxisMin[q]) * s.ValueScale[q]);
            file.Line(x, y0, x, y0 - 20, 0, 2);
            const std::string label = Format("%1.2f", v);
            const int width = static_cast<int>(label.size()) * charSize / 4;
            file.Text(x - width, y0 - 20 - Units(charSize * 0.2), charSize, charSize, 0, label);
        }
    }
    // Depths beside the zero line, level with their mark; the depth 0
    // under the displacement axis's labels. Where a curve or the ground
    // line crosses there, the depth steps over or under its mark, then out
    // along its level, half a column at a time.
    for (double d = 0.0; d <= s.LengthRange; d += 10.0) {
        const std::string label = Format("%1.0f", d);
        const int width = InkedColumns(label) * charSize / 2;
        const int y = kDepthTop + Units(d * s.LengthScale);
        file.Line(kPileZeroX - 20, y, kPileZeroX, y, 0, 2);
        std::vector<LabelSpot> spots;
        for (int shift = 0; shift <= 8; ++shift) {
            const int left = kPileZeroX - 20 - kLabelGap - width - shift * charSize / 2;
            const int right = kPileZeroX + kLabelGap + shift * charSize / 2;
            for (int x : {left, right}) {
                spots.push_back({x, y + charSize / 2});
                spots.push_back({x, y + charSize + kLabelGap});
                spots.push_back({x, y - kLabelGap});
            }
        }
        file.Label(std::move(spots), charSize, charSize, 0, {label});
    }
}

// The curve of one quantity sampled along the pile: the moment solid every
// 0.05 m, the displacement broken every 10 units of depth. It ends at the
// last sample.
void WriteCurve(FigureFile& file, const CReportJob& job, const std::vector<exchange::DiagramPoint>& diagram,
                std::size_t q, const ForceFigureScale& s) {
    file.Comment(q == kPileMoment ? "   モーメント M" : "   変 位 δ");
    if (diagram.empty()) return;
    const std::vector<double> depth = Column(diagram, &exchange::DiagramPoint::Position);
    const std::vector<double> values =
        Column(diagram, q == kPileMoment ? &exchange::DiagramPoint::Moment : &exchange::DiagramPoint::Displacement);
    const double interval = q == kPileMoment ? 0.05 : 10.0 / s.LengthScale;
    const int samples = Units(job.RoundDecimal(depth.back() / interval, 1));
    auto x = [&](double v) { return kPileLeft + Units((v - s.AxisMin[q]) * s.ValueScale[q]); };
    auto y = [&](double d) { return kDepthTop + Units(d * s.LengthScale); };
    int px = x(values[0]), py = y(depth[0]);
    // The moment's slope is the shear; the displacement's, the rotation, is
    // in no file along the pile: it keeps the monotone curve.
    const std::vector<SegmentSlopes> slopes =
        q == kPileMoment
            ? MomentSlopes(depth, values, Column(diagram, &exchange::DiagramPoint::Shear), kPileMomentSlopeSign)
            : std::vector<SegmentSlopes>{};
    SamplesAlong along(depth, values, slopes.empty() ? nullptr : &slopes);
    for (int j = 1; j < samples; ++j) {
        const double d = depth[0] + j * interval;
        const int nx = x(along.At(d)), ny = y(d);
        if (q == kPileMoment) {
            file.Line(px, py, nx, ny, 0, 6);
        } else if (j % 2 == 1) {
            file.Line(px, py, nx, ny, 0, 2);
        }
        px = nx;
        py = ny;
    }
}

// The ground hatch, anchored at its upper left: nine short strokes down to
// the left and six slanted strokes at atan(0.4) below them.
void WriteGroundSymbol(FigureFile& file, int ax, int ay) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int x = ax + 100 * i + 20 * j;
            file.Line(x, ay, x - 20, ay + 50, 0, 2);
        }
    const double alpha = std::atan(0.4);
    const double sa = std::sin(alpha), ca = std::cos(alpha);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            const double reach = 10.0 * j + 60.0 * sa;
            file.Line(Units(ax + 100.0 * i + 40.0 - 10.0 * j * sa), Units(ay + 10.0 * j * ca),
                      Units(ax + 100.0 * i + 100.0 - reach * sa), Units(ay + reach * ca), 0, 2);
        }
}

// The largest moment in the ground, named as the tables name it, on a
// leader drawn from its point to the frame's edge outside the curve there
// (to the right of a positive moment, to the left of a negative one; inside
// where the outside has no room for the label). The label stands over or
// under the leader wherever along it no line runs through it; the leader
// runs under every such place, so whichever is taken it stays joined.
void WriteGroundMaximum(FigureFile& file, double moment, double depth, const ForceFigureScale& s) {
    const int size = kFigureCharSize;
    const int x = kPileLeft + Units((moment - s.AxisMin[kPileMoment]) * s.ValueScale[kPileMoment]);
    const int y = kDepthTop + Units(depth * s.LengthScale);
    const std::vector<std::string> lines = {"地中部最大曲げモーメント", Format("%+.3f (kN・m)", moment)};
    const int width = InkedColumns(lines[0]) * size / 2;
    int side = moment > 0.0 ? 1 : -1;
    if ((side > 0 ? kPileRight - x : x - kPileLeft) < width + size) side = -side;
    const int end = side > 0 ? kPileRight : kPileLeft;
    file.Line(x, y, end, y, 0, 2);
    const int lift = Units(size * 0.2);
    std::vector<LabelSpot> spots;
    for (int shift = 1;; ++shift) {
        const int near = x + side * shift * size / 2;
        const int left = side > 0 ? near : near - width;
        if (left < kPileLeft || left + width > kPileRight) break;
        spots.push_back({left, y - lift});
        spots.push_back({left, y + lift + 2 * size});
    }
    if (spots.empty()) spots.push_back({side > 0 ? x + size / 2 : x - size / 2 - width, y - lift});
    file.Label(std::move(spots), size, size, 0, lines);
}

}  // namespace

ForceFigureScale ComputePileFigureScale(const CReportJob& job, int designCase) {
    const std::size_t c = static_cast<std::size_t>(designCase);
    const int perRow = job.PilesPerRow();
    const std::size_t piles =
        std::min(job.Piles.size(), static_cast<std::size_t>(std::max(0, (job.Conditions.LastRow + 1) * perRow)));
    ValueRanges ranges;
    for (std::size_t p = 0; p < piles; ++p) {
        const std::vector<exchange::DiagramPoint>& d = job.Piles[p].Diagrams[c];
        for (const exchange::DiagramPoint& point : d) ranges.Take(kPileDisplacement, point.Displacement);
        for (const exchange::DiagramPoint& point : d) ranges.Take(kPileMoment, point.Moment);
    }
    ForceFigureScale s;
    ranges.FillAxes(s, 3600.0);
    // The depth of the first row's deepest pile; a later row reaching
    // deeper runs past the axis.
    double deepest = -999.9;
    for (std::size_t p = 0; p < std::min(piles, static_cast<std::size_t>(std::max(perRow, 0))); ++p) {
        const std::vector<exchange::DiagramPoint>& d = job.Piles[p].Diagrams[c];
        if (!d.empty() && d.back().Position > deepest) deepest = d.back().Position;
    }
    if (deepest < 0.0) deepest = 0.0;
    s.LengthRange = (std::trunc(deepest / 10.0) + 1.0) * 10.0;
    s.LengthScale = 4700.0 / s.LengthRange;
    return s;
}

std::string WritePileMomentFigure(const CReportJob& job, int designCase, int row, int column) {
    const CDesignConditions& d = job.Conditions;
    const int perRow = job.PilesPerRow();
    const int index = row * perRow + column;
    if (designCase < 0 || designCase >= kDesignCases || row < 0 || row > d.LastRow || column < 0 ||
        column >= perRow || static_cast<std::size_t>(index) >= job.Piles.size())
        throw common::Refusal("杭のモーメント図: 設計ケース " + std::to_string(designCase) + "、" + std::to_string(row + 1) +
                          "行 " + std::to_string(column + 1) + "列目の杭はありません");
    const std::size_t c = static_cast<std::size_t>(designCase);
    const CPileData& pile = job.Piles[static_cast<std::size_t>(index)];
    const std::string name = Format("ZM_MT%d.PZK", (designCase + 1) * 100 + index);
    const int size = kFigureCharSize;

    FigureFile file(job.Folder(), name, Format("%s   モーメント図", name), "46  64");
    const std::string& caseName = job.CaseNames[c];
    const std::string heading =
        d.LastRow == 0 ? Format("〔杭%d列目〕 %s", column + 1, caseName)
                       : Format("〔%-4s  杭%d列目〕 %s", job.RowLabels[row == 0 ? 1 : 2], column + 1, caseName);
    file.Text(200, 460, 120, 120, 0, heading, true);
    WritePileFrame(file);
    const ForceFigureScale s = ComputePileFigureScale(job, designCase);
    WritePileAxes(file, s, size);
    WriteCurve(file, job, pile.Diagrams[c], kPileDisplacement, s);
    WriteCurve(file, job, pile.Diagrams[c], kPileMoment, s);

    const double moment = pile.Checks[c].SoilMax.Moment;
    if (moment != 0.0) WriteGroundMaximum(file, moment, pile.Checks[c].SoilMax.Depth, s);
    const int ground = kDepthTop + Units(pile.Dimension.ProjectingLength * s.LengthScale);
    file.Line(kPileLeft, ground, 3850, ground, 0, 2);
    WriteGroundSymbol(file, 3570, ground);
    file.Close();
    return name;
}

}  // namespace report
