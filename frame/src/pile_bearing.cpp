/*
 * Checks piles for bearing, head joint and embedment, and passes the results to the exchange
 * files. Members run from the tip (front) to the head (back), and the intermediate values are kept
 * on the pile and its members rather than returned. PrepareBearing works out what does not depend
 * on the load case, and CheckBearing turns it into an allowable force for one case. GroupSoilRuns
 * merges neighbouring members into runs, whose lengths the embedment step and the writers rely on.
 * The writers only copy stored values, so the calculations have to come first.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/format.hpp"
#include "common/pile_name.hpp"
#include "exchange/bearing_results.hpp"
#include "exchange/embedment_results.hpp"
#include "exchange/pile_head_results.hpp"
#include "frame/analysis.hpp"
#include "out_file.hpp"

namespace frame {

// Needs at least one member, because the front member supplies the tip section. Member values are
// rounded, clamped and stored in place, so later steps see the changed numbers and not the input.
void FrameAnalysis::PrepareBearing(FramePile& p) {
    const int mode = gp.roundingMode;
    // CheckPileStressAndBearing runs CheckBearing only when this flag is set, and
    // WriteBearingCapacity uses it to decide whether a pile gets rows and weights.
    p.bearingPrepared = true;
    // Pile weight with and without corrosion.
    double W = 0.0, W0 = 0.0;
    if (gp.buoyancy == 0) {
        for (const FrameMember* m : p.members) {
            W += m->section->weightState[1] * m->roundedL;
            W0 += m->section->weightState[0] * m->roundedL;
        }
    } else {
        // Weight per volume is 77.0 above the water level and 77.0 less the sea water weight below
        // it: with 10.1 for sea water, gw is 66.9.
        const double WL = gp.waterLevel, gw = 77.0 - gp.seaWaterWeight;
        for (const FrameMember* m : p.members) {
            const FrameSection& s = *m->section;
            // Ring area from the full wall t, for the weight without corrosion. D = 1.0 and t =
            // 0.01 give π/4 · (1 - 0.9604), about 0.031102; six decimals keep so small an area
            // accurate.
            const double A0 = RD(std::numbers::pi / 4.0 * (s.D * s.D - (s.D - 2 * s.t) * (s.D - 2 * s.t)), 6, mode);
            const double zi = m->ni->y, zj = m->nj->y, L = m->roundedL;
            // The upper end lies at or below the water level, so the whole member counts as
            // submerged. The tolerance keeps a node placed on the level from being split by a
            // rounding difference.
            if (zj <= WL || std::fabs(zj - WL) < 0.0001) {
                W += gw * m->area * L;
                W0 += gw * A0 * L;
            } else if (WL <= zi || (std::fabs(zj - WL) < 0.001 && std::fabs(zi - WL) < 0.001)) {
                if (WL <= zi || std::fabs(zi - WL) < 0.0001) {
                    W += s.weightState[1] * L;
                    W0 += 77.0 * A0 * L;
                }
            } else {
                // Only a member with zi < WL < zj gets here, so the divisor is not zero. fi is the
                // share below the water and fj the share above: zi = -6, zj = 4 and WL = 0 give
                // 0.6 and 0.4.
                const double fi = std::fabs((WL - zi) / (zj - zi)), fj = std::fabs((WL - zj) / (zj - zi));
                W += fi * gw * m->area * L + fj * m->weight * L;
                W0 += fi * gw * A0 * L + fj * 77.0 * A0 * L;
            }
        }
    }
    p.weight = RD(W, 3, mode);
    p.weightFull = RD(W0, 3, mode);

    // Skin friction.
    const FrameSection& s0 = *p.members.front()->section;
    // The diameter loses c on both sides. D = 1.0 and c = 0.001 give π · 0.998, about 3.135.
    p.perimeter = RD(std::numbers::pi * (s0.D - 2.0 * s0.c), 3, mode);
    // The steel area σf·Ae is worked with: to 0.001 m2 it would be up to 3 %
    // off (0.0325 m2 read as 0.033), so it keeps five decimals.
    p.steelArea = RD(s0.A, 5, mode);
    // This is the full circle, not the steel ring: about 0.782 for the same pile. How far the tip
    // acts as closed enters separately through TipClosure, in the tip terms that use it.
    p.tipArea = RD(std::numbers::pi * (s0.D - 2.0 * s0.c) * (s0.D - 2.0 * s0.c) / 4.0, 3, mode);
    // The sums below are built with +=, so they have to start from zero if a pile is prepared
    // again.
    p.frictionTotal = p.frictionSand = p.frictionClay = 0.0;
    const int method = p.row.DrivingMethod;
    const double T1 = p.row.TipN1, T2 = p.row.TipN2, tipFactor = p.row.TipClosure;
    for (FrameMember* m : p.members) {
        // Written as a negated comparison so that a NaN is skipped as well as zero and negative
        // values.
        if (!(m->beta1[0] > 0.0)) continue;
        const bool clay = m->meanCohesion > 0.0;
        const int cls = m->soilBearing;
        // The rounded length is stored in the member, so the negative friction below and the run
        // lengths of GroupSoilRuns are built from the same figure.
        if (method == 0 || method == 1) m->roundedL = RD(m->roundedL, 3, mode);
        const double L = m->roundedL;
        double value;
        if (method == 0 || method == 1) {
            if (clay) {
                m->meanCohesion = RD(m->meanCohesion, 1, mode);
                // The cap and the factor below change together with the edition. For method 1, a
                // cohesion of 250 over 4 m gives 0.5 · 200 · 4 = 400 in edition 0 and 0.8 · 125 ·
                // 4 = 400 otherwise, so both level off at 100 per metre.
                const double limit = method == 0 ? gp.cohesionCap : (p.row.InnerCodeEdition == 0 ? 200.0 : 125.0);
                m->adhesion = std::min(m->meanCohesion, limit);
                const double f = method == 0 ? 1.0 : (p.row.InnerCodeEdition == 0 ? 0.5 : 0.8);
                m->clayFriction = value = RD(f * m->adhesion * L, 1, mode);
            } else {
                // Method 1 in edition 0 takes half the sand friction of the other combinations: N
                // = 15 over 3 m gives 45 instead of 90.
                const double f = method == 1 && p.row.InnerCodeEdition == 0 ? 1.0 : 2.0;
                m->sandFriction = value = RD(f * m->N * L, 1, mode);
            }
        } else if (clay) {
            // The clamped N replaces the member's own, so the report shows the value used. N = 12
            // over 2 m becomes 4.0 and gives 10 · 4 · 2 = 80.
            m->N = RD(std::clamp(m->N, 0.5, 4.0), 3, mode);
            m->clayFriction = value = RD(10.0 * m->N * L, 3, mode);
        } else {
            m->sandFriction = value = RD(2.0 * m->N * L, 3, mode);
        }
        // Classes 0, 1 and 2 resist here. A class 3 member still gets its friction value, but it
        // counts only as a load in the negative friction below.
        if (cls == 0 || cls == 1 || cls == 2) {
            p.frictionTotal += value;
            (clay ? p.frictionClay : p.frictionSand) += value;
        }
    }
    // Only method 1 fills this. CheckBearing builds the tip part of the other methods from the tip
    // N values or the cohesion, so zero is no loss there.
    p.tipResistance = 0.0;
    if (method == 1) {
        // T1 and T2 are multiplied in case 0, T2 is ignored in the others, and cases 3 and 4 are
        // fixed values. T1 = 50 gives 7500 in case 1 and 150 in the default.
        switch (p.row.InnerConstruction) {
        case 0: p.tipResistance = 60.0 * T1 * T2; break;
        case 1: p.tipResistance = 150.0 * T1; break;
        case 2: p.tipResistance = 200.0 * T1; break;
        case 3: p.tipResistance = 3000.0; break;
        case 4: p.tipResistance = 5000.0; break;
        default: p.tipResistance = 3.0 * T1; break;
        }
    }
    // Negative skin friction.
    p.negSums.fill(0.0);
    p.negTotal = 0.0;
    for (FrameMember* m : p.members) {
        if (!(m->beta1[0] > 0.0)) continue;
        const double L = m->roundedL;
        bool sand;
        double value;
        if (method == 0) {
            // Method 0 tells sand from clay by qu, where the friction loop above goes by the
            // cohesion. For clay it takes half of qu: 80 over 3 m gives 120.
            sand = !(m->qu > 0.0);
            if (sand) m->negSand = value = RD(2.0 * m->N * L, 3, mode);
            else m->negClay = value = RD(m->qu * L / 2.0, 3, mode);
        } else {
            // The other methods reuse the friction stored by the loop above, which therefore has
            // to run first.
            sand = !(m->meanCohesion > 0.0);
            if (sand) m->negSand = value = m->sandFriction;
            else m->negClay = value = m->clayFriction;
        }
        // Classes 0 and 3 drag the pile down, class 1 holds it up, and class 2 takes no part in
        // negative friction.
        const int cls = m->soilBearing;
        if (cls == 0 || cls == 3) {
            // Slots 2 and 3 hold the sand and clay load, slots 0 and 1 the sand and clay
            // resistance of class 1. WriteBearingCapacity picks them by these positions.
            p.negSums[sand ? 2 : 3] += value;
            p.negTotal += value;
        } else if (cls == 1) {
            // Method 0 clay that resists uses the cohesion-based friction, not the half-qu value,
            // which is meant for the load.
            p.negSums[sand ? 0 : 1] += (method == 0 && !sand) ? m->clayFriction : value;
        }
    }
    p.negForce = p.negTotal * p.perimeter;
    const double M = gp.skinFrictionFactor;
    const double class1 = p.negSums[0] + p.negSums[1];
    const FrameMember* first = p.members.front();
    // Clay at the tip goes by its cohesion, sand by the mean of the two N values. With closure 1
    // and area 0.782, a cohesion of 100 gives 625.6, and N of 50 and 30 give 40 · 300 · 0.782 =
    // 9384.
    const double tipTerm = first->meanCohesion > 0.0
                               ? 8.0 * first->meanCohesion * p.tipArea * tipFactor
                               : (T1 + T2) / 2.0 * 300.0 * p.tipArea * tipFactor;
    // Only class 1 friction supports the pile here, whereas CheckBearing counts the friction of
    // classes 0, 1 and 2.
    if (method == 0) p.negCapacity = class1 * M * p.perimeter + tipTerm;
    else if (method == 1) p.negCapacity = class1 * M * p.perimeter + p.tipResistance * p.tipArea;
    else p.negCapacity = class1 * p.perimeter + 200.0 * T1 * T2 * p.tipArea;
}

// Handles one design case and reads the totals PrepareBearing left on the pile, together with the
// member's final forces for that case.
void FrameAnalysis::CheckBearing(FramePile& p, int k) {
    const int mode = gp.roundingMode;
    // A negative axial force in the head member means uplift; exactly zero is treated as
    // compression.
    const int tension = p.members.back()->finalForces[k][6] < 0.0 ? 1 : 0;
    p.tension[k] = tension;
    // Safety factor.
    const FrameMember* first = p.members.front();
    if (first->soilBearing != 1) p.toeLayerFlag = 1;
    const bool toeClass1 = first->soilBearing == 1;
    double fs;
    // True selects the larger safety factors. Uplift, traction and berthing cases depend on the
    // same settings AllowablesIncreased reads, and the remaining cases take the smaller factors.
    bool normal;
    if (exchange::IsUpliftDesignCase(k))
        normal = gp.designCaseUpliftFlags[k] == 0.0 || gp.upliftCasesIncreased == 0;
    else if (k == exchange::kTractionCase)
        normal = gp.tractionMethod == 0;
    else if (k == exchange::kBerthingCase)
        normal = gp.berthingMethod == 0;
    else
        normal = false;
    // In compression the factor is 2.5, or when not normal 1.5 with a class 1 toe and 2.0 without.
    // In tension the toe layer makes no difference.
    if (tension == 0) fs = normal ? 2.5 : (toeClass1 ? 1.5 : 2.0);
    else fs = normal ? 3.0 : 2.5;
    p.safety[k] = fs;
    const double F = p.frictionTotal, U = p.perimeter, M = gp.skinFrictionFactor;
    const double T1 = p.row.TipN1, T2 = p.row.TipN2, tipFactor = p.row.TipClosure;
    // A zero setting picks the weight without corrosion, separately for pulling and pushing.
    const double Wpull = gp.pullWeightCorroded == 0 ? p.weightFull : p.weight;
    const double Wpush = gp.pushWeightCorroded == 0 ? p.weightFull : p.weight;
    // The same expression stands in PrepareBearing for the negative friction capacity; the two
    // have to stay in step.
    const double tipTerm = first->meanCohesion > 0.0
                               ? 8.0 * first->meanCohesion * p.tipArea * tipFactor
                               : (T1 + T2) / 2.0 * 300.0 * p.tipArea * tipFactor;
    if (p.row.DrivingMethod == 0 || p.row.DrivingMethod == 1) {
        if (tension == 0) {
            const double tip = p.row.DrivingMethod == 0 ? tipTerm : p.tipResistance * p.tipArea;
            // The friction factor M applies in compression only. M = 1, F = 500, U = 3.135 and a
            // tip of 625.6 give 2193.1, which is 877.24 after a factor of 2.5.
            p.ultimate[k] = RD(M * F * U + tip, 3, mode);
            p.allowable[k] = RD(p.ultimate[k] / fs, 3, mode);
        } else {
            p.ultimate[k] = RD(F * U, 3, mode);
            // The weight is added after the division, so the safety factor does not reduce it:
            // 1567.5 / 3 + 60 = 582.5.
            p.allowable[k] = RD(p.ultimate[k] / fs + Wpull, 3, mode);
        }
    } else if (tension == 0) {
        // Net of the pile weight: the report compares the head force with it
        // directly.
        p.allowable[k] = RD((F * U + 200.0 * T1 * T2 * p.tipArea) / fs, 3, mode) - Wpush;
    } else {
        // For methods other than 0 and 1 only the allowable value is set; the ultimate one keeps
        // what it held.
        p.allowable[k] = RD(F * U / fs, 3, mode) + Wpull;
    }
}

// Two independent groupings of neighbouring members: by soil from the top down, and by section
// from the tip up. The soil part adds into the first member of a run, so repeating it on the same
// values counts the lower members twice, and PrepareBearing, which sets those values member by
// member, has to come before it.
void FrameAnalysis::GroupSoilRuns(FramePile& p) {
    int top = -1;
    for (int i = static_cast<int>(p.members.size()) - 1; i >= 0; --i)
        if (p.members[i]->N > 0.0) {
            top = i;
            break;
        }
    p.layerRunCount = 0;
    if (top >= 0) {
        FrameMember* head = p.members[top];
        head->runLength = head->roundedL;
        int runs = 1;
        for (int i = top - 1; i >= 0; --i) {
            FrameMember* m = p.members[i];
            if (m->soil == head->soil) {
                // Mean weighted by length: 2 m at 40 joined by 1 m at 70 gives (70 + 80) / 3 = 50.
                // It needs the run length from before this member, so it stays ahead of the
                // addition below.
                head->adhesion = (m->adhesion * m->roundedL + head->adhesion * head->runLength) /
                                 (head->runLength + m->roundedL);
                head->runLength += m->roundedL;
                head->sandFriction += m->sandFriction;
                head->clayFriction += m->clayFriction;
                head->negSand += m->negSand;
                head->negClay += m->negClay;
                head->meanCohesion = (head->meanCohesion + m->meanCohesion) / 2.0;
                // Zero marks a member absorbed into the run above it. The readers of runs skip it,
                // otherwise its friction would be listed twice.
                m->runLength = 0.0;
            } else {
                head = m;
                head->runLength = head->roundedL;
                ++runs;
            }
        }
        p.layerRunCount = runs;
    }
    p.sectionRunCount = 0;
    if (!p.members.empty()) {
        FrameMember* head = p.members.front();
        // Here the lowest member of the run carries the length. Only neighbours sharing one
        // section object merge, so a section that returns further up starts a new run.
        head->sectionRunLength = head->roundedL;
        int count = 1;
        for (std::size_t i = 1; i < p.members.size(); ++i) {
            FrameMember* m = p.members[i];
            if (m->section == head->section) {
                head->sectionRunLength += m->roundedL;
                m->sectionRunLength = 0.0;
            } else {
                head = m;
                head->sectionRunLength = m->roundedL;
                ++count;
            }
        }
        p.sectionRunCount = count;
    }
}

// Turns the embedment into a vertical depth using the mean batter in degrees. The result replaces
// the row's input value, so a second call on the same pile would shorten it again.
double ReduceHeadEmbedment(FramePile& p, const GlobalParams& gp) {
    const double D = p.members.back()->section->D;
    double theta = 0.0;
    for (const FrameMember* m : p.members) theta += m->batter;
    theta = p.members.empty() ? 0.0 : theta / p.members.size() * std::numbers::pi / 180.0;
    double L = p.row.Embedment;
    // With a length and D of 1.0 and a 10° rake, the result is 0.985 when headCut is 0 and 0.811
    // otherwise, where the slanted edge takes off sin θ · D.
    L = gp.headCut == 0 ? L * std::cos(theta) : L * std::cos(theta) - std::fabs(std::sin(theta)) * D;
    L = RD(L, 3, gp.roundingMode);
    p.row.Embedment = L;
    return L;
}

std::string FrameAnalysis::PileName(const FramePile& p) const {
    // The pages' names belong to this model only when they are as many as
    // its piles in soil, which lead its pile list.
    const std::vector<int> ids = pileIdsLater_ ? pileIdsLater_() : pileIds_;
    bool named = !ids.empty();
    // Pile i must come from the grid exactly when it has an id. With three ids, flags 1,1,1,0 pass
    // and 1,1,0,0 fail, and then numbered default names are used for the whole model.
    for (std::size_t i = 0; i < piles.size() && named; ++i) named = (piles[i]->row.FromGrid == 1) == (i < ids.size());
    for (std::size_t i = 0; i < piles.size(); ++i)
        if (piles[i].get() == &p) return named ? common::PileName(ids[i]) : "杭 " + std::to_string(i + 1);
    return "杭";
}

void FrameAnalysis::CheckPileHeadAllowable(FramePile& p) {
    const int mode = gp.roundingMode;
    const double D = p.members.back()->section->D;
    // This call rewrites the row's embedment, so the check is meant to run once per pile on the
    // input value.
    const double L = ReduceHeadEmbedment(p, gp);
    const double Dmm = 1000.0 * D, Lmm = 1000.0 * L;
    // A raked pile bears on the deck along its axis and across it: where the
    // pile's axial or transverse force is the larger, it is used instead of
    // the deck's vertical or horizontal component.
    const FrameMember* head = p.elements.empty() ? nullptr : p.elements.back();
    bool raked = false;
    for (const FrameMember* m : p.members) raked = raked || m->batter != 0.0;
    for (int k = 0; k < kDesignCases; ++k) {
        PileHeadCase& c = p.head[k];
        double V = p.headForces[k][1], H = p.headForces[k][0];
        const double M = p.headForces[k][5];
        if (raked && head) {
            const double N = RD(head->finalForces[k][6], 3, mode), S = RD(head->finalForces[k][7], 3, mode);
            // The replacement keeps its sign, so it also decides below whether the case is a pull
            // or a push and which thickness applies.
            if (std::fabs(N) > std::fabs(V)) V = N;
            if (std::fabs(S) > std::fabs(H)) H = S;
        }
        c.side = V < 0.0 ? 1 : 0;
        const double h = V < 0.0 ? p.row.PullThickness : p.row.PunchThickness;
        const double he = H < 0.0 ? p.row.EdgeDistance[1] : p.row.EdgeDistance[0];
        // The input table refuses these where the check is made: a model
        // that holds them anyway names the box.
        const char* zero = !(h > 0.0)    ? (V < 0.0 ? "引抜き有効厚" : "押込み有効厚")
                           : !(he > 0.0) ? (H < 0.0 ? "有効縁端距離　水平力-" : "有効縁端距離　水平力+")
                           : !(Lmm > 0.0) ? "埋め込み長"
                                          : nullptr;
        // Thrown before the divisions below, which use these lengths as divisors.
        if (zero) throw FatalInputError(PileName(p) + ": " + zero + "が 0 です（「計算条件」のページの「杭頭部の検討２」）");
        if (!(Dmm > 0.0)) throw FatalInputError(PileName(p) + ": 杭径が 0 です（「杭寸法」のページの「杭径」）");
        const double hmm = 1000.0 * h, hemm = 1000.0 * he;
        // Only the bearing limit rises by half in the increased cases: a strength of 24 gives 7.2
        // or 10.8. The shear limit stays as DesignPileHeadJoints set it.
        c.sca = 0.3 * gp.concreteStrength * (AllowablesIncreased(gp, k) ? 1.5 : 1.0);
        c.ta = concreteShear;
        // Axial force over the full circle of the pile, in N and mm: 1000 kN on 1000 mm gives
        // 1.273.
        c.sc = RD(4.0 * std::fabs(V) * 1000.0 / std::numbers::pi / Dmm / Dmm, 3, mode);
        // Punching shear on a cylinder of diameter D + h and height h: 1000 kN with 1000 mm and
        // 500 mm gives 0.424.
        c.tp = RD(std::fabs(V) * 1000.0 / std::numbers::pi / (Dmm + hmm) / hmm, 3, mode);
        // Horizontal force spread over D · L plus the bending part 6M / (D · L²). 100 kN and 200
        // kN·m with both lengths 1000 mm give 0.1 + 1.2 = 1.3.
        c.sh = RD(std::fabs(H) * 1000.0 / Dmm / Lmm + 6.0 * std::fabs(M) * 1000000.0 / Dmm / Lmm / Lmm,
                  3, mode);
        // The sheared face is D + 2L + 2he long and he deep: 100 kN with 1000, 1000 and 500 mm
        // gives 100000 / 2000000 = 0.05.
        c.th = RD(std::fabs(H) * 1000.0 / ((Dmm + 2.0 * Lmm + 2.0 * hemm) * hemm), 3, mode);
        c.D = Dmm;
        c.L = Lmm;
        c.h = hmm;
        c.hEdge = hemm;
        c.V = V;
        c.H = H;
        c.M = M;
    }
}

void FrameAnalysis::DesignPileHeadJoints() {
    bool any = false;
    for (const auto& p : piles) any = any || (p->row.FromGrid == 1 && !p->members.empty());
    if (!any) return;
    const double fck = gp.concreteStrength;
    if (fck < 18.0 || fck > 40.0)
        throw ConcreteStrengthError("上部工コンクリートの設計基準強度 " + common::FormatPrintf("%.10g", fck) +
                                    " N/mm2 が範囲 18～40 N/mm2 を外れています（「基本条件」のページの「条件その３」）");
    // The limit state route returns early, so the two allowable stresses further down are not set
    // by it.
    if (gp.designMethod != 0) {
        ComputeConcreteDesignValues();
        for (auto& p : piles)
            if (p->row.FromGrid == 1 && !p->members.empty()) CheckPileHeadLimitState(*p);
        return;
    }
    static const double f[4] = {18.0, 24.0, 30.0, 40.0};
    static const double t[4] = {0.8, 0.9, 1.0, 1.1};
    // Starts at the last table value because the half-open intervals below do not match a strength
    // of exactly 40. A strength of 27 gives 0.9 + 0.1 · 3 / 6 = 0.95.
    double ta = 1.1;
    for (int i = 0; i < 3; ++i)
        if (fck >= f[i] && fck < f[i + 1]) ta = t[i] + (t[i + 1] - t[i]) * (fck - f[i]) / (f[i + 1] - f[i]);
    concreteBearing = 0.3 * fck;
    concreteShear = ta;
    for (auto& p : piles)
        if (p->row.FromGrid == 1 && !p->members.empty()) CheckPileHeadAllowable(*p);
}

// Finds the depth z at which z times β reaches 1, where β itself comes from the mean kh down to z.
// One 5 m stretch with kh = 10000, D = 1 and E·I = 40000 has β = 0.5, so the depth is 2 m.
EmbedmentMean FindEmbedmentMean(const std::vector<EmbedmentStretch>& stretches, double D, double E, double I,
                                int roundingMode) {
    // β of the mean subgrade value m; no value (NaN) while m is not positive.
    auto betaOf = [&](double m) { return m > 0.0 ? std::pow(m * D / (4.0 * E * I), 0.25) : std::nan(""); };
    // The depth z has reached 1/β when z β >= 1.
    auto reached = [](double z, double beta) { return z * beta >= 1.0; };
    // The depth must be positive, as it is the divisor. Without a usable β both values become -1
    // and settled is false, while the depth is kept.
    auto finish = [&](double depth, double sum) {
        EmbedmentMean r;
        r.depth = depth;
        r.kh = sum / depth;
        r.beta = betaOf(r.kh);
        if (!(r.beta > 0.0)) {
            r.settled = false;
            r.kh = r.beta = -1.0;
        }
        return r;
    };
    double top = 0.0, sum = 0.0;
    for (const EmbedmentStretch& s : stretches) {
        if (!(s.length > 0.0)) continue;
        const double bottom = top + s.length;
        auto sumTo = [&](double z) { return sum + s.kh * (z - top); };
        if (reached(bottom, betaOf(sumTo(bottom) / bottom))) {
            // z times β varies as the fourth root of z³ times the sum, so while kh is not negative
            // it does not fall with depth and halving closes in on the crossing. hi stays on the
            // side that has reached it.
            double lo = top, hi = bottom;
            for (int it = 0; it < 200 && hi - lo > 1e-12; ++it) {
                const double mid = lo + (hi - lo) / 2.0;
                if (reached(mid, betaOf(sumTo(mid) / mid)))
                    hi = mid;
                else
                    lo = mid;
            }
            // Rounding may step outside the stretch, where sumTo would apply the wrong kh, so the
            // depth is held inside it and above zero.
            const double depth = std::clamp(RD(hi, 3, roundingMode), std::max(top, 0.001), bottom);
            return finish(depth, sumTo(depth));
        }
        // The sum has to be updated before top moves, since sumTo reads both by reference and
        // would otherwise add nothing.
        sum = sumTo(bottom);
        top = bottom;
    }
    // 1/β lies below the pile's tip: the mean over the whole length. No
    // soil below the head: no value.
    return top > 0.0 ? finish(top, sum) : EmbedmentMean{};
}

// The first soilMemberCount members are the ones in the ground, with the last of them at the
// surface. Run lengths must already be set, because absorbed members are recognised by their zero
// length.
void FrameAnalysis::ComputeEmbedmentData(FramePile& p) {
    const int S = p.soilMemberCount;
    if (S <= 0) return;
    for (int i = S - 1; i >= 0; --i) {
        FrameMember* m = p.members[i];
        // Iy is switched to the value without corrosion before the springs are worked out, and it
        // is not put back here, so later users of the section see it too.
        m->section->Iy = m->section->uncorrodedI;
        m->ComputeSoilSprings(0);
    }
    if (gp.embedmentCheck == 0) {
        for (int v = 0; v < 2; ++v) {
            // The soil runs from the ground down, as the report lists them;
            // the section is the pile's in the ground at its top, the one the
            // pile's own β is worked with.
            std::vector<EmbedmentStretch> stretches;
            for (int i = S - 1; i >= 0; --i) {
                const FrameMember* m = p.members[i];
                if (m->runLength > 0.0) stretches.push_back({m->runLength, m->kf1[v]});
            }
            const FrameSection& s = *p.members[S - 1]->section;
            p.embMean[v] = FindEmbedmentMean(stretches, s.D, s.E, s.Iy, gp.roundingMode);
            // An unsettled depth only raises a warning; the -1 values go on to the results.
            if (!p.embMean[v].settled && options_.warning)
                options_.warning(PileName(p) + ": 根入れ長の 1/β が定まりません (地盤反力係数 " +
                                 std::to_string(v + 1) + ")");
        }
    } else {
        const double limit = gp.embedmentX;
        for (int v = 0; v < 2; ++v) {
            double Sum = 0.0;
            for (int i = S - 1; i >= 0; --i) {
                FrameMember* m = p.members[i];
                const double Lr = m->runLength;
                if (Lr == 0.0) continue;
                const double b = m->beta1[v];
                m->takenLength[v] = Lr;
                m->takenBetaLength[v] = b * Lr;
                if (Sum + m->takenBetaLength[v] > limit && b > 0.0) {
                    // Cuts the layer in which the running sum of β times length passes the limit,
                    // ending 0.001 above it. With limit 3 and β = 0.4, layers of 5 m and 6 m give
                    // 2.0 and then (3.001 - 2.0) / 0.4 = 2.5025 m.
                    m->takenLength[v] = (limit + 0.001 - Sum) / b;
                    m->takenBetaLength[v] = b * m->takenLength[v];
                    Sum += m->takenBetaLength[v];
                    break;
                }
                Sum += m->takenBetaLength[v];
            }
        }
    }
}

void FrameAnalysis::WriteBearingCapacity() const {
    exchange::BearingResults file;
    file.BearingFileFlags = {gp.pushWeightCorroded, gp.pullWeightCorroded, gp.tractionMethod, gp.berthingMethod};
    // One block per pile of the grid, in pile order, so that blocks and grid
    // positions always match; a pile without bearing values has an empty one.
    for (const auto& pp : piles) {
        const FramePile& p = *pp;
        if (p.row.FromGrid != 1) continue;
        exchange::PileBearing& b = file.Piles.emplace_back();
        const bool has = p.bearingPrepared;
        if (has)
            for (int i = static_cast<int>(p.members.size()) - 1; i >= 0; --i) {
                const FrameMember* m = p.members[i];
                // Rows go from the head down, one for each section run; members merged into a run
                // have length zero and are left out.
                if (m->sectionRunLength > 0.0) b.ElementRows.push_back({m->sectionRunLength, m->section->A, m->weight});
            }
        b.WeightBeforeCorrosion = has ? p.weightFull : 0.0;
        b.WeightAfterCorrosion = has ? p.weight : 0.0;
        if (has)
            for (int i = static_cast<int>(p.members.size()) - 1; i >= 0; --i) {
                const FrameMember* m = p.members[i];
                if (m->N > 0.0 && m->runLength > 0.0)
                    b.Layers.push_back({m->runLength, m->N, m->sandFriction, m->adhesion, m->clayFriction, m->negSand,
                                        m->qu, m->negClay, m->meanCohesion, m->soilBearing});
            }
        // The order is fixed by position: the dragging friction (slots 2 and 3) comes before the
        // class 1 friction (slots 0 and 1).
        b.Totals = {p.frictionSand, p.frictionClay, p.tipResistance, p.negSums[2], p.negSums[3], p.negSums[0],
                    p.negSums[1]};
        b.FormulaCodes = {p.row.DrivingMethod, p.row.InnerConstruction, p.row.InnerCodeEdition};
        b.TipN1 = p.row.TipN1;
        b.TipN2 = p.row.TipN2;
        b.TipClosure = p.row.TipClosure;
        const FrameSection* tip = p.members.empty() ? nullptr : p.members.front()->section;
        b.TipArea = p.tipArea;
        b.Perimeter = p.perimeter;
        b.TipDiameter = tip ? tip->D - 2.0 * tip->c : 0.0;
        b.EffectiveArea = p.steelArea;
        b.NegativeFriction = p.negForce;
        // This field receives the whole negCapacity, which includes the class 1 friction besides
        // the tip part.
        b.TipCapacity = p.negCapacity;
        for (std::size_t c = 0; c < kDesignCases; ++c)
            b.Cases[c] = {p.tension[c], p.safety[c], p.ultimate[c], p.allowable[c]};
    }
    std::string error;
    ThrowUnlessWritten(exchange::WriteBearingResults(folder_, file, &error), exchange::kBearingResultsName, error);
}

void FrameAnalysis::WritePileHeadResults() const {
    exchange::PileHeadResults file;
    file.DesignMethod = gp.designMethod;
    if (gp.designMethod != 0) {
        FillLimitStateHeadResults(file);
    } else {
        // These are the basic stresses; the increase by half appears only in the values stored per
        // case.
        file.HeadBearingStress = concreteBearing;
        file.HeadShearStress = concreteShear;
        for (const auto& pp : piles) {
            const FramePile& p = *pp;
            if (p.row.FromGrid != 1) continue;
            exchange::PileHeadAllowable& h = file.Allowable.emplace_back();
            // Depths are converted from m to mm, the unit in which the case values were already
            // stored.
            h.PunchDepth = 1000.0 * p.row.PunchThickness;
            h.PullDepth = 1000.0 * p.row.PullThickness;
            h.SideDepth = {1000.0 * p.row.EdgeDistance[0], 1000.0 * p.row.EdgeDistance[1]};
            for (int k = 0; k < kDesignCases; ++k) {
                const PileHeadCase& c = p.head[k];
                exchange::PileHeadAllowableCase& o = h.Cases[static_cast<std::size_t>(k)];
                o.AllowableBearingStress = c.sca;
                o.AllowableShearStress = c.ta;
                o.AxialForce = c.V;
                o.HorizontalForce = c.H;
                o.Moment = c.M;
                o.PullOutCase = c.side;
                o.HeadDiameter = c.D;
                o.EmbedLength = c.L;
                o.CaseDepth = c.h;
                o.CaseSideDepth = c.hEdge;
                o.VerticalBearingStress = c.sc;
                o.VerticalShearStress = c.tp;
                o.HorizontalBearingStress = c.sh;
                o.HorizontalShearStress = c.th;
            }
        }
    }
    std::string error;
    ThrowUnlessWritten(exchange::WritePileHeadResults(folder_, file, &error), exchange::kPileHeadResultsName, error);
}

void FrameAnalysis::WriteEmbedmentResults() const {
    exchange::EmbedmentResults file;
    file.EmbedmentMode = gp.embedmentCheck;
    file.EmbedmentValue = gp.embedmentX;
    for (const auto& pp : piles) {
        const FramePile& p = *pp;
        if (p.row.FromGrid != 1) continue;
        exchange::PileEmbedment& e = file.Piles.emplace_back();
        const int S = p.soilMemberCount;
        const FrameSection* s = S > 0 ? p.members[S - 1]->section : nullptr;
        e.EmbedDiameter = s ? s->D : 0.0;
        e.EmbedInertia = s ? s->uncorrodedI : 0.0;
        e.EmbedmentLength = p.embeddedLength;
        e.EmbedModulus = s ? s->E : 0.0;
        for (std::size_t v = 0; v < 2; ++v) {
            // These means are worked out only when embedmentCheck is 0; in the other mode they are
            // whatever the pile held before.
            e.MeanSubgrade[v] = p.embMean[v].kh;
            e.MeanBeta[v] = p.embMean[v].beta;
            e.MeanDepth[v] = p.embMean[v].depth;
        }
        for (int i = S - 1; i >= 0; --i) {
            const FrameMember* m = p.members[i];
            if (!(m->runLength > 0.0)) continue;
            exchange::EmbedmentLayer& l = e.EmbedLayers.emplace_back();
            if (gp.embedmentCheck == 0) {
                // The mean method does not shorten layers, so both subgrade values get the full
                // run length, and inertia and β are left at their defaults.
                l.Length = {m->runLength, m->runLength};
            } else {
                l.Length = m->takenLength;
                l.Inertia = m->section->uncorrodedI;
                l.Beta = {m->beta1[0], m->beta1[1]};
                l.BetaLength = m->takenBetaLength;
            }
            l.Subgrade = {m->kf1[0], m->kf1[1]};
        }
    }
    std::string error;
    ThrowUnlessWritten(exchange::WriteEmbedmentResults(folder_, file, &error), exchange::kEmbedmentResultsName, error);
}

}  // namespace frame
