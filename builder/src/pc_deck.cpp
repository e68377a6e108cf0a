// Section and loads of a PC deck of hollow girders with joint concrete and curbs.

#include <cmath>

#include "builder/build_job.hpp"
#include "common/format.hpp"
#include "common/numeric.hpp"

namespace builder {

namespace {

// Fills one row of a piece table in cm units, each value rounded to 0.1.
void Piece(CHollowGirderDeck& g, double (&row)[5], double area, double lever, double own) {
    // Area, lever and own second moment come in m units and are kept in cm2, cm and cm4. The two
    // products use the rounded area and lever, so they agree with the figures in the row. A slab
    // 0.7 m by 0.1 m gives 700.0 and 5.0, then 3500.0 and 17500.0.
    row[0] = g.Round(area * 1.0e4, 1);
    row[1] = g.Round(lever * 100.0, 1);
    row[2] = g.Round(own * 1.0e8, 1);
    row[3] = g.Round(row[1] * row[0], 1);
    row[4] = g.Round(row[1] * row[1] * row[0], 1);
}

// Totals in entry 0, brought back to m units.
void Totals(double (*rows)[5], int count) {
    double sum[5] = {};
    for (int i = 1; i <= count; ++i)
        for (int c = 0; c < 5; ++c) sum[c] += rows[i][c];
    // The factors undo cm2, cm3 and cm4. A sum of levers has no meaning, so that column is set to
    // 0.
    rows[0][0] = sum[0] * 1.0e-4;
    rows[0][1] = 0.0;
    rows[0][2] = sum[2] * 1.0e-8;
    rows[0][3] = sum[3] * 1.0e-6;
    rows[0][4] = sum[4] * 1.0e-8;
}

}  // namespace

// RoundingMode has to be set before the section is computed, as the rounded steps feed one
// another.
double CHollowGirderDeck::Round(double x, int n) const { return common::RoundDecimal(x, n, RoundingMode); }
double CHollowGirderDeck::Significant(double x) const {
    return common::RoundSignificantMagnitude(x, 3, 0, RoundingMode);
}

void CHollowGirderDeck::ComputeCurbs() {
    const double k = GirderDims[1], tf = GirderDims[2], H = GirderDims[3];
    for (int s = 0; s < 2; ++s) {
        double w = curbs.sides[s].width;
        double area = 0.0, moment = 0.0;
        // Pattern 1 also counts the pavement over the curb and the key, a strip w + k wide with
        // its lever at half that width.
        if (curbs.sides[s].pattern == 1) {
            area = (w + k) * curbs.pavement_thickness;
            moment = (w + k) * area * 0.5;
        }
        // Half a square of side k for the haunch, the strip beside the girder below it, and the
        // curb over the full height H. With w 0.4, k and tf 0.1 and H 0.7 this is 0.005 + 0.05 +
        // 0.28 = 0.335 m2.
        area += k * k * 0.5 + (H - k - tf) * k + w * H;
        // Levers run from the curb's outer face. The numbers above give a moment of 0.0807 m3,
        // hence a centroid at about 0.241 m.
        moment += ((k / 3.0 + w) * k * k + w * w * H) * 0.5 + (k * 0.5 + w) * (H - k - tf) * k;
        CurbArea[s] = area;
        CurbMoment[s] = moment;
        CurbCentroid[s] = area != 0.0 ? Round(moment / area, 3) : 0.0;
        CurbLoad[s] = curbs.concrete_unit_weight * area;
    }
}

// Needs JointWidthBottom, InfillCentroid and ModularRatio, which ComputeHollowGirderDeck sets
// before it calls this. Sums the section as simple pieces about two axes, then adds the torsion
// constant.
void CHollowGirderDeck::ComputeGirderSection() {
    ComputeCurbs();
    const double B = GirderDims[0], k = GirderDims[1], tf = GirderDims[2], H = GirderDims[3];
    const double g4 = GirderDims[4], g6 = GirderDims[6], g7 = GirderDims[7];
    const double hv = GirderDimSum, ts = GirderDimRest;
    // The void is a box g7 wide and hv high, less two lower corner triangles with legs g6 and less
    // the upper fillets, together g7 x g4 / 2. It is rounded to 0.1 cm2.
    VoidArea = Round((g7 * hv - g6 * g6 - g7 * 0.5 * g4) * 1.0e4, 1) * 1.0e-4;
    ExtraArea = Round((2.0 * k + B) * joint_extra_thickness * 1.0e4, 1) * 1.0e-4;
    // With no bottom thickness given, the whole height below the key counts as solid. The value is
    // written back, so later readers of GirderDims see it too.
    if (GirderDims[9] == 0.0) GirderDims[9] = H - k - tf;
    const double tb = GirderDims[9];
    const double nm = ModularRatio, bj = JointWidthBottom, yj = InfillCentroid;

    // About the horizontal axis, levers from the girder bottom.
    Piece(*this, PiecesH[1], tb * B, tb / 2.0, tb * tb * tb * B / 12.0);
    // Pieces alike on both sides share one height, so they go in as one: two triangles of g6 x g6
    // / 2 make g6 x g6, and their own moments 2 x g6^4 / 36 make g6^4 / 18.
    Piece(*this, PiecesH[2], g6 * g6, g6 / 3.0 + tb, std::pow(g6, 4) / 18.0);
    Piece(*this, PiecesH[3], (B - g7) * hv, hv / 2.0 + tb, (B - g7) * hv * hv * hv / 12.0);
    Piece(*this, PiecesH[4], g4 * g7 / 2.0, tb + hv - g4 / 3.0, g4 * g4 * g4 * g7 / 36.0);
    Piece(*this, PiecesH[5], k * B, k / 2.0 + tb + ts + hv, k * k * k * B / 12.0);
    Piece(*this, PiecesH[6], k * k, 2.0 * k / 3.0 + tb + ts + hv, std::pow(k, 4) / 18.0);
    Piece(*this, PiecesH[7], (2.0 * k + B) * tf, H - tf / 2.0, (2.0 * k + B) * tf * tf * tf / 12.0);
    Piece(*this, PiecesH[8], ts * B, ts / 2.0 + tb + hv, ts * ts * ts * B / 12.0);
    // The joint concrete counts as girder concrete through its width times the modular ratio. A
    // ratio of 0 makes this piece 0.
    Piece(*this, PiecesH[9], nm * bj * yj, yj / 2.0, yj * yj * yj * nm * bj / 12.0);
    Totals(PiecesH, 9);
    SectionArea = Round(PiecesH[0][0], 4);

    // About the vertical axis, levers from the outer edge of the left key.
    const double web = B - g7;
    Piece(*this, PiecesV[1], tb * B, B / 2.0 + k, B * B * B * tb / 12.0);
    // Across the width the left and right parts have different levers, so the pairs merged above
    // are split here. That is why this table has 14 pieces and the other 9.
    Piece(*this, PiecesV[2], g6 * g6 / 2.0, g6 / 3.0 + web / 2.0 + k, std::pow(g6, 4) / 36.0);
    Piece(*this, PiecesV[3], g6 * g6 / 2.0, 2.0 * g6 / 3.0 + web / 2.0 + g7 + k - g6, std::pow(g6, 4) / 36.0);
    Piece(*this, PiecesV[4], web * hv / 2.0, web / 4.0 + k, std::pow(web / 2.0, 3) * hv / 12.0);
    Piece(*this, PiecesV[5], web * hv / 2.0, 3.0 * web / 4.0 + g7 + k, std::pow(web / 2.0, 3) * hv / 12.0);
    Piece(*this, PiecesV[6], g4 * g7 / 4.0, g7 / 6.0 + web / 2.0 + k, std::pow(g7 / 2.0, 3) * g4 / 36.0);
    Piece(*this, PiecesV[7], g4 * g7 / 4.0, 5.0 * g7 / 6.0 + web / 2.0 + k, std::pow(g7 / 2.0, 3) * g4 / 36.0);
    Piece(*this, PiecesV[8], k * k / 2.0, 2.0 * k / 3.0, std::pow(k, 4) / 36.0);
    Piece(*this, PiecesV[9], k * k / 2.0, 4.0 * k / 3.0 + B, std::pow(k, 4) / 36.0);
    Piece(*this, PiecesV[10], k * B, B / 2.0 + k, B * B * B * k / 12.0);
    Piece(*this, PiecesV[11], (2.0 * k + B) * tf, B / 2.0 + k, std::pow(2.0 * k + B, 3) * tf / 12.0);
    Piece(*this, PiecesV[12], ts * B, B / 2.0 + k, B * B * B * ts / 12.0);
    Piece(*this, PiecesV[13], nm * bj * yj / 2.0, k - bj / 4.0, std::pow(bj / 2.0, 3) * nm * yj / 12.0);
    Piece(*this, PiecesV[14], nm * bj * yj / 2.0, bj / 4.0 + k + B, std::pow(bj / 2.0, 3) * nm * yj / 12.0);
    Totals(PiecesV, 14);

    // Torsion: three open parts plus the closed cell.
    const double wj = nm * bj;
    TorsionConstant = 0.0;
    // Each web is thickened by half the converted joint width. The web row stands for one web and
    // is counted twice in the loop; the top part joins the flange and the key.
    const double open[3][2] = {{B + wj, tb}, {hv, (web + wj) / 2.0}, {2.0 * k + B, tf + k}};
    for (int i = 0; i < 3; ++i) {
        double a = Round(open[i][0], 4), b = Round(open[i][1], 4);
        double j = Round(common::RectangleTorsionFactor(a, b) * b * b * b * a * 1.0e8, 0) * 1.0e-8;
        TorsionConstant += i == 1 ? 2.0 * j : j;
    }
    // The cell is measured between the middle lines of its walls: bm across the webs, hm from mid
    // bottom slab to mid top slab.
    double bm = Round((B + wj) - (web + wj) / 2.0, 4);
    double hm = Round((tf + k + tb) * 0.5 + hv, 4);
    double tWeb = Round((web + wj) / 2.0, 4);
    // The closed cell follows Bredt: four times the enclosed area squared, over the sum of wall
    // length / thickness. With bm 0.6, hm 0.5 and walls of 0.1, 0.15 and 0.2, S is 6 + 6.67 + 3 =
    // 15.67 and the term is 0.36 / 15.67 = 0.023 m4.
    double S = bm / Round(tb, 4) + 2.0 * hm / tWeb + bm / Round(tf + k, 4);
    TorsionConstant += 4.0 * (bm * hm) * (bm * hm) / S;
}

// Works out joints, section, span loads and second moments in that order, each from the ones
// before. On false the error is reported and the deck is only partly filled.
bool CBuildJob::ComputeHollowGirderDeck() {
    CHollowGirderDeck& g = *Deck;
    const double B = g.GirderDims[0], k = g.GirderDims[1], tf = g.GirderDims[2], H = g.GirderDims[3];
    // Two girders a span at least (the input table's range): the joints between divide by n - 1.
    const int n = g.girders_per_span;
    g.GirderZoneWidth = geometry.beam_direction == 0 ? geometry.block_width : geometry.block_length;
    const double W = g.GirderZoneWidth;
    g.GirderNetWidth = W - (g.curbs.sides[1].width + g.curbs.sides[0].width);
    // The gaps between the girder bodies, B wide: the curbs and the outer key at each end come off
    // first, then n bodies.
    g.JointWidthTotal = W - (2.0 * k + g.curbs.sides[1].width + g.curbs.sides[0].width);
    g.GirderNetWidth -= (2.0 * k + B) * n;
    g.JointWidthTotal -= n * B;
    double bj = g.Round(g.JointWidthTotal / (n - 1), 3);
    double bt = g.Round(bj - 2.0 * k, 3);
    g.JointWidthBottomRaw = bj;
    g.JointWidthTopRaw = bt;
    // The n - 1 real joints are spread over n girders, so that each girder carries an equal share.
    // A total of 2.3 m with n = 10 gives 0.256 m per joint, then 9 x 0.256 / 10 = 0.230 m per
    // girder. The top width shrinks by the same 0.026 m; the Raw fields keep the real joint.
    bj = g.Round((n - 1) * bj / n, 3);
    bt = g.Round(bt - (g.JointWidthBottomRaw - bj), 3);
    g.JointWidthBottom = g.Round(bj, 3);
    g.JointWidthTop = g.Round(bt, 3);
    if (g.JointWidthBottom < 0.0 || g.GirderDimRest < 0.0) {
        ReportModelError(0, g.JointWidthBottom < 0.0
                                ? "ホロー桁が床版の幅に収まりません。「上部工」のページの「ホロー桁(断面)」の桁本数と使用断面、"
                                  "「橋面工」の地覆の幅を見直してください"
                                : "ホロー桁の中空部が桁の高さを超えています。「上部工」のページの「ホロー桁(断面)」の使用断面を見直してください");
        return false;
    }
    const double hj = H - k - tf;
    g.JointLowerHeight = hj;
    // The lower part is a rectangle. Between the keys the width narrows from top width + 2k to the
    // top width, so its mean is top width + k over the height k.
    g.InfillArea = g.Round((g.JointWidthTop + k) * k + g.JointWidthBottom * hj, 6);
    g.InfillAreaRaw = g.Round((g.JointWidthTopRaw + k) * k + g.JointWidthBottomRaw * hj, 3);
    g.InfillMoment = g.Round(g.JointWidthBottom * hj * hj * 0.5 +
                                 ((k / 3.0 + hj) * k + (k * 0.5 + hj) * g.JointWidthTop) * k,
                             6);
    g.InfillCentroid = g.InfillArea != 0.0 ? g.Round(g.InfillMoment / g.InfillArea, 3) : 0.0;
    // Weight is taken from the real joint, not the share per girder, because the span loads below
    // count n - 1 joints themselves.
    g.InfillWeight = g.Round(g.girder_concrete_unit_weight * g.InfillAreaRaw, 3);
    g.GirderWeight = g.Round(g.girder_unit_weight * g.GirderSection[0][0], 3);
    // The moduli make the girders' section only where the frame is a line of
    // girders, and are required there; elsewhere they may be left 0.
    g.ModularRatio = g.GirderModulus > 0.0 ? g.Round(g.InfillModulus / g.GirderModulus, 4) : 0.0;
    // Must follow the joint widths, the infill centroid and the modular ratio, all of which it
    // reads.
    g.ComputeGirderSection();

    for (auto* a : {&g.SpanGirderLoadShared, &g.SpanDeckLoad, &g.SpanGirderLoad}) a->assign(g.girder_count, 0.0);
    for (int i = 0; i < g.girder_count; ++i) {
        const auto& A = g.GirderArrays;
        double c = 0.0, L = 0.0;
        if (g.girder_length_basis == 0) {
            // On this basis span i lies between beams i and i + 1, so n spans need n + 1 beams.
            if (i + 1 >= static_cast<int>(g.Beams.size())) {
                ReportModelError(0, common::FormatPrintf("桁の第 %d 区間の終わりに受梁がありません。桁の区間長を見直してください", i + 1));
                return false;
            }
            c = (g.Beams[static_cast<std::size_t>(i + 1)][0] + g.Beams[static_cast<std::size_t>(i)][0]) * 0.5;
            L = A[6][static_cast<std::size_t>(i)];
        } else {
            L = A[4][static_cast<std::size_t>(i)];
        }
        if (L == 0.0) {
            ReportModelError(0, common::FormatPrintf("桁の第 %d 区間の長さが 0 です。桁の区間長を見直してください", i + 1));
            return false;
        }
        auto at = [&](int a) { return A[a][static_cast<std::size_t>(i)]; };
        double q;
        // From 10.0 up the void is filled at three places of length at(9), below that at two. With
        // at(9) 0.5, at(10) 1.0 and c 0, the filled length is 3.5 m against 3.0 m. The added
        // concrete is spread over L on top of the girder's own weight.
        if (at(5) >= 10.0)
            q = (((3.0 * at(9) + 2.0 * at(10)) - c) * g.VoidArea + ((2.0 * at(12) + at(13)) - c) * g.ExtraArea) *
                    g.girder_unit_weight / L + g.GirderWeight;
        else
            q = (((2.0 * at(12) + at(13)) - c) * g.ExtraArea + (2.0 * (at(9) + at(10)) - c) * g.VoidArea) *
                    g.girder_unit_weight / L + g.GirderWeight;
        std::size_t s = static_cast<std::size_t>(i);
        g.SpanGirderLoad[s] = g.SpanDeckLoad[s] = g.Round(q, 3);
        // The shared load has to be taken before the next line turns SpanDeckLoad from one girder
        // into the whole deck. With n 10, a girder load of 8 and a joint weight of 2, it is 9.8
        // and the deck load 98.
        g.SpanGirderLoadShared[s] = g.Round((n - 1) * g.InfillWeight / n + g.SpanDeckLoad[s], 3);
        g.SpanDeckLoad[s] = g.Round(n * g.SpanDeckLoad[s] + (n - 1) * g.InfillWeight, 3);
    }

    // Centroids and second moments.
    g.CentroidHeight = g.Round(g.PiecesH[0][3] / g.PiecesH[0][0], 3);
    g.SectionAreaV = g.PiecesV[0][0];
    g.CentroidOffset = g.Round(g.PiecesV[0][3] / g.PiecesV[0][0], 3);
    // Parallel axis rule: the sum about the girder bottom, less area times centroid height
    // squared, leaves the value about the centroid.
    g.InertiaH = g.Significant((g.PiecesH[0][4] + g.PiecesH[0][2]) -
                               g.Round(g.CentroidHeight * g.CentroidHeight * g.SectionArea * 1.0e8, 1) * 1.0e-8);
    g.InertiaV = g.Significant((g.PiecesV[0][4] + g.PiecesV[0][2]) -
                               g.Round(g.CentroidOffset * g.CentroidOffset * g.SectionAreaV, 3));
    // The horizontal totals go back to cm units for the report.
    g.PiecesH[0][0] *= 1.0e4;
    g.PiecesH[0][3] *= 1.0e6;
    g.PiecesH[0][2] *= 1.0e8;
    g.PiecesH[0][4] *= 1.0e8;
    (void)H;
    return true;
}

}  // namespace builder
