// The clear distance between two straight piles and the piles of a pier
// that run through each other.

#include "common/pile_clearance.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace common {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// Overlaps that round to no millimetre are no clash: the warning prints the
// clear distance in mm, and two piles laid out to touch stay quiet.
constexpr double kClashTolerance = 0.0005;

Point3 Minus(const Point3& a, const Point3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const Point3& a, const Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point3 Along(const Point3& from, const Point3& step, double s) {
    return {from[0] + s * step[0], from[1] + s * step[1], from[2] + s * step[2]};
}
double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// The part of a pile's axis at or below `level` and below the deck, from its
// top to the tip; false when the pile has none.
bool PartBelow(const PileAxis& p, double level, Point3& top, Point3& tip) {
    const double z = std::min({level, p.deckUnderside, p.head[2]});
    if (p.tip[2] > z) return false;
    const double drop = p.head[2] - p.tip[2];
    top = drop > 0.0 ? Along(p.head, Minus(p.tip, p.head), (p.head[2] - z) / drop) : p.head;
    tip = p.tip;
    return true;
}

// The least distance between the surfaces of the parts of two piles below
// `level`; infinite when either has no such part.
SegmentGap GapBelow(const PileAxis& a, const PileAxis& b, double level) {
    Point3 a0, a1, b0, b1;
    if (!PartBelow(a, level, a0, a1) || !PartBelow(b, level, b0, b1)) return {kInfinite, {}, {}};
    SegmentGap gap = ClosestPoints(a0, a1, b0, b1);
    gap.distance -= (a.diameter + b.diameter) / 2.0;
    return gap;
}

double LevelOf(const SegmentGap& g) { return (g.onP[2] + g.onQ[2]) / 2.0; }

}  // namespace

// With P(s) = p0 + s u and Q(t) = q0 + t v, s and t in [0, 1], the squared
// distance |w + s u - t v|², w = p0 - q0, is least where
//   s = (b e - c d) / (a c - b²),  t = (b s + e) / c,
// a = u·u, b = u·v, c = v·v, d = u·w, e = v·w; a t outside [0, 1] is put on
// the nearer end and s found again for it. Parallel axes take s = 0.
SegmentGap ClosestPoints(const Point3& p0, const Point3& p1, const Point3& q0, const Point3& q1) {
    const Point3 u = Minus(p1, p0), v = Minus(q1, q0), w = Minus(p0, q0);
    const double a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
    constexpr double kPoint = 1e-12;  // m²: a segment this short is a point
    double s = 0.0, t = 0.0;
    if (a <= kPoint && c <= kPoint) {
    } else if (a <= kPoint) {
        t = Clamp01(e / c);
    } else if (c <= kPoint) {
        s = Clamp01(-d / a);
    } else {
        const double det = a * c - b * b;
        s = det > 1e-12 * a * c ? Clamp01((b * e - c * d) / det) : 0.0;
        t = (b * s + e) / c;
        if (t < 0.0) {
            t = 0.0;
            s = Clamp01(-d / a);
        } else if (t > 1.0) {
            t = 1.0;
            s = Clamp01((b - d) / a);
        }
    }
    SegmentGap gap;
    gap.onP = Along(p0, u, s);
    gap.onQ = Along(q0, v, t);
    const Point3 between = Minus(gap.onP, gap.onQ);
    gap.distance = std::sqrt(Dot(between, between));
    return gap;
}

PileClearance LeastClearance(const PileAxis& a, const PileAxis& b) {
    const SegmentGap whole = GapBelow(a, b, kInfinite);
    if (whole.distance == kInfinite) return {kInfinite, 0.0};
    const Point3 heads = Minus(a.head, b.head);
    const bool oneHead = Dot(heads, heads) < 1e-12;
    if (whole.distance >= 0.0 || !oneHead) return {whole.distance, LevelOf(whole)};

    // One head: the clearance below a level grows as the level goes down.
    // Piles still overlapping below the higher tip never part.
    double parted = std::max(a.tip[2], b.tip[2]);
    if (GapBelow(a, b, parted).distance < 0.0) return {whole.distance, LevelOf(whole)};
    double overlapping = std::max(whole.onP[2], whole.onQ[2]);
    for (int k = 0; k < 60 && overlapping - parted > 1e-7; ++k) {
        const double middle = (parted + overlapping) / 2.0;
        if (GapBelow(a, b, middle).distance >= 0.0)
            parted = middle;
        else
            overlapping = middle;
    }
    return {GapBelow(a, b, parted).distance, parted};
}

std::vector<pile_check::PileClash> FindPileClashes(const std::vector<PileAxis>& piles, const std::vector<int>& ids) {
    // Plan boxes of the piles below the deck, widened by the radius: two
    // piles whose boxes are apart cannot touch.
    struct Box {
        double x0, x1, y0, y1;
        bool any;
    };
    std::vector<Box> boxes;
    for (const PileAxis& p : piles) {
        Point3 top, tip;
        const double r = p.diameter / 2.0;
        const bool any = p.diameter > 0.0 && PartBelow(p, kInfinite, top, tip);
        boxes.push_back({std::min(top[0], tip[0]) - r, std::max(top[0], tip[0]) + r, std::min(top[1], tip[1]) - r,
                         std::max(top[1], tip[1]) + r, any});
    }
    std::vector<pile_check::PileClash> clashes;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        for (std::size_t j = i + 1; j < piles.size(); ++j) {
            const Box &p = boxes[i], &q = boxes[j];
            if (!p.any || !q.any || p.x1 < q.x0 || q.x1 < p.x0 || p.y1 < q.y0 || q.y1 < p.y0) continue;
            const PileClearance c = LeastClearance(piles[i], piles[j]);
            if (c.clear < -kClashTolerance) clashes.push_back({ids[i], ids[j], c.level, c.clear});
        }
    }
    return clashes;
}

}  // namespace common
