// The pile diagram figures ZM_FXD/FSD/FMD<case>.PZK of chapter 4: the frame
// model with one section force drawn across every pile, perpendicular to
// the pile, and its values at the frame's nodes. Each figure is drawn to the
// largest value of its own case, which reaches the frame's free width: a
// case of small values is no flat line on the scale of a larger one.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "frame_geometry.hpp"
#include "report/file_formats.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"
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

const std::vector<double>& ValuesOf(const CForceDiagram& d, int kind) {
    return kind == 0 ? d.Displacements : kind == 1 ? d.Shears : d.Moments;
}

class DiagramDrawing {
public:
    DiagramDrawing(const CReportJob& job, const FrameFigureGeometry& frame, int kind,
                   const std::vector<CForceDiagram>& series)
        : job_(job), g_(frame.Geometry), kind_(kind) {
        originX_ = 2000 - Units((g_.ModelMaxX - g_.ModelMinX) / 2.0 * g_.FigureScale);
        for (const CForceDiagram& d : series)
            if (d.Kind == 1)
                for (double v : ValuesOf(d, kind)) valueMax_ = std::max(valueMax_, std::fabs(v));
    }

    void DrawModel(FigureFile& file);
    void DrawCurve(FigureFile& file, const CForceDiagram& d) const;
    void DrawNodeValues(FigureFile& file, const std::vector<CForceDiagram>& series) const;
    void ValueLabel(FigureFile& file, int xn, int yn, int xl, int yl, int angle, const std::string& label) const;

private:
    // The horizontal model coordinate of a point in the drawing plane.
    double H(const CForceDiagram& d, std::size_t p) const {
        const CDesignConditions& c = job_.Conditions;
        if (c.Direction == 0) return d.PointX[p];
        return c.LastRow == 0 ? d.PointZ[p] : d.PointX[p] + d.PointZ[p];
    }
    // Direction cosines (across, vertical) of the segment from point a to b.
    bool Cosines(const CForceDiagram& d, std::size_t a, std::size_t b, double& ch, double& cv) const;
    // A model point offset across the pile by a value.
    void Place(double h, double v, double value, double ch, double cv, int& x, int& y) const {
        const double length = valueMax_ > 0.0 ? margin_ * value / valueMax_ : 0.0;
        x = g_.ToX(h, originX_) + Units(length * cv);
        y = g_.ToY(v) + Units(length * ch);
    }

    const CReportJob& job_;
    const FigureGeometry& g_;
    int kind_;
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

bool DiagramDrawing::Cosines(const CForceDiagram& d, std::size_t a, std::size_t b, double& ch, double& cv) const {
    const double dx = d.PointX[b] - d.PointX[a], dy = d.PointY[b] - d.PointY[a], dz = d.PointZ[b] - d.PointZ[a];
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(length > 0.0)) return false;
    const CDesignConditions& c = job_.Conditions;
    cv = dy / length;
    ch = (c.Direction == 1 && c.LastRow == 0 ? dz : dx) / length;
    return true;
}

// Sampled every 0.05 m from the head, closed at the last point.
void DiagramDrawing::DrawCurve(FigureFile& file, const CForceDiagram& d) const {
    const std::vector<double>& values = ValuesOf(d, kind_);
    const std::size_t n = d.Positions.size();
    if (n < 2 || values.size() < n || d.PointX.size() < n || d.PointY.size() < n || d.PointZ.size() < n) return;
    double ch = 0.0, cv = 0.0;
    if (!Cosines(d, 0, 1, ch, cv)) return;
    const std::size_t last = n - 1;
    const double interval = 0.05;
    const int samples = Units(job_.RoundDecimal(d.Positions[last] / interval, 1));
    const double h0 = H(d, 0), v0 = d.PointY[0];
    int px = 0, py = 0;
    Place(h0, v0, values[0], ch, cv, px, py);
    int segment = 0;
    for (int j = 1; j < samples; ++j) {
        const double at = d.Positions[0] + j * interval;
        const double value = InterpolateAlong(d.Positions, values, at, segment);
        int nx = 0, ny = 0;
        Place(h0 + at * ch, v0 + at * cv, value, ch, cv, nx, ny);
        file.Line(px, py, nx, ny, 0, 6);
        px = nx;
        py = ny;
    }
    int nx = 0, ny = 0;
    Place(H(d, last), d.PointY[last], values[last], ch, cv, nx, ny);
    file.Line(px, py, nx, ny, 0, 6);
}

// Each node that a pile point meets gets that pile's value, once per pile
// (at the pile's first point there), written along the pile. Every pile's
// points are gone through once; the nodes near a point are found in a grid
// of cells twice the nearness wide, so only the nine cells about it are
// looked at.
void DiagramDrawing::DrawNodeValues(FigureFile& file, const std::vector<CForceDiagram>& series) const {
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
    struct Meeting {
        std::size_t node, pile, point;
    };
    std::vector<Meeting> meetings;
    for (std::size_t s = 0; s < series.size(); ++s) {
        const CForceDiagram& d = series[s];
        if (d.Kind != 1) continue;
        const std::size_t n = std::min({d.Positions.size(), ValuesOf(d, kind_).size(), d.PointX.size(),
                                        d.PointY.size(), d.PointZ.size()});
        if (n < 2) continue;
        for (std::size_t p = 0; p < n; ++p) {
            const double h = H(d, p), v = d.PointY[p];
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
    // In the order of the nodes, then of the piles, as the figure lists them.
    std::sort(meetings.begin(), meetings.end(), [](const Meeting& a, const Meeting& b) {
        return std::tie(a.node, a.pile, a.point) < std::tie(b.node, b.pile, b.point);
    });
    for (std::size_t m = 0; m < meetings.size(); ++m) {
        const Meeting& at = meetings[m];
        if (m > 0 && meetings[m - 1].node == at.node && meetings[m - 1].pile == at.pile) continue;
        const CForceDiagram& d = series[at.pile];
        const std::vector<double>& values = ValuesOf(d, kind_);
        const std::size_t p = at.point;
        const std::size_t k = p == 0 ? 1 : p;
        double ch = 0.0, cv = 0.0;
        if (!Cosines(d, k - 1, k, ch, cv)) continue;
        int angle = Units(std::acos(std::clamp(ch, -1.0, 1.0)) * 180.0 / std::numbers::pi) - 90;
        if (angle < 0) angle += 360;
        const FigurePoint& node = g_.Nodes[at.node];
        const int xn = g_.ToX(node.x, originX_), yn = g_.ToY(node.y);
        int xl = 0, yl = 0;
        Place(H(d, p), d.PointY[p], values[p], ch, cv, xl, yl);
        file.Line(xn, yn, xl, yl, 0, 2);
        // Rounded as the report rounds, never "-0.000".
        const double value = job_.RoundDecimal(values[p], 3);
        ValueLabel(file, xn, yn, xl, yl, angle, Format("%+.3f", value == 0.0 ? 0.0 : value));
    }
}

// A value at the end of its leader from the node (xn, yn) to the curve
// (xl, yl), along the text's direction: half a character beyond the curve's
// end, away from the pile, over the leader; else under it, or further out;
// else on the pile's side of the curve's end.
// The half character keeps a minus sign from reading as part of the curve
// or of the pile.
void DiagramDrawing::ValueLabel(FigureFile& file, int xn, int yn, int xl, int yl, int angle,
                                const std::string& label) const {
    const int size = g_.CharSize;
    const double t = angle * std::numbers::pi / 180.0;
    const double ax = std::cos(t), ay = -std::sin(t), ux = -std::sin(t), uy = -std::cos(t);
    const double width = InkedColumns(label) * size / 2.0;
    const bool outward = (xl - xn) * ax + (yl - yn) * ay >= 0.0;
    std::vector<LabelSpot> spots;
    // Beyond the curve's end; then, where the largest values reach the
    // frame's edge, back over the leader towards the pile.
    for (const bool beyond : {true, false}) {
        const bool ahead = beyond == outward;
        for (int far = 0; far < 6; ++far) {
            const double along = ahead ? size / 2.0 + far * size : -size / 2.0 - width - far * size;
            // Over the leader, under it, then a line further off each way.
            for (int line : {0, -1, 1, -2, 2, -3}) {
                const double up = line >= 0 ? kLabelGap + line * size : line * size - kLabelGap;
                spots.push_back({static_cast<int>(std::lround(xl + along * ax + up * ux)),
                                 static_cast<int>(std::lround(yl + along * ay + up * uy))});
            }
        }
    }
    file.Label(std::move(spots), size, size, angle, {label});
}

}  // namespace

std::string WritePileDiagramFigures(const CReportJob& job, FigureWork& work, int designCase, int kind) {
    if (designCase < 0 || designCase >= kDesignCases || kind < 0 || kind > 2)
        throw common::Refusal("杭の断面力図: 設計ケース " + std::to_string(designCase) + "、種類 " + std::to_string(kind) +
                          " はありません");
    const FrameFigureGeometry& frame = FrameGeometry(job, work);
    const DiagramKind& k = kKinds[kind];
    const std::string name = Format(k.FileFormat, designCase);
    FigureFile file(job.Folder(), name, Format("%s  断面力図", name), "46  65");
    const std::size_t c = static_cast<std::size_t>(designCase);
    file.StandardFrame(Format(k.Heading, job.CaseNames[c]));
    const std::vector<CForceDiagram>& series = job.PileDiagrams[c];
    DiagramDrawing drawing(job, frame, kind, series);
    drawing.DrawModel(file);
    for (const CForceDiagram& d : series)
        if (d.Kind != 0 && d.Kind != 2) drawing.DrawCurve(file, d);
    drawing.DrawNodeValues(file, series);
    file.Close();
    return name;
}

}  // namespace report
