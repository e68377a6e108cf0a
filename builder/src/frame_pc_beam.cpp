// Frame model of a PC deck along a receiving beam: the beam itself with the
// pile heads on its axis; girders, curbs and pavement reach it as loads.

#include <cmath>

#include "builder/build_job.hpp"
#include "common/format.hpp"

namespace builder {

// Models one receiving beam as a row of members in DeckMembers, ordered by position and joined
// through shared end nodes. The beam is laid in stretches, pile heads take their places as nodes,
// line loads are added, and curb and point loads then cut it further. These steps insert into the
// shared list, so a member index holds just until the next cut. Pile heads must be joined before
// curb loads are placed: joining swaps out coincident nodes and would drop loads already handed to
// them. A step that fails ends the build there, leaving the model partly built.
void CBuildJob::BuildPcFrameAlongBeam() {
    CHollowGirderDeck& g = *Deck;
    const StudyBentHead study = StudyBent();
    const double W = study.d == 0 ? SharingWidthAlong : SharingWidthAcross;

    g.DeckStudyIndex = study.index;
    g.DeckStudySpan = study.line == g.girder_count ? study.line - 1 : study.line;
    if (study.index < 0 || study.index >= static_cast<int>(g.Beams.size())) {
        ReportModelError(0, "検討位置に受梁がありません。検討位置を見直してください");
        return;
    }
    // The axis lies at mid-height of the reduced section, not of the full one. With deck top 4.0,
    // pavement 0.1, dims[5] 1.0, dims[0] 0.4 and dims[6] 0.5 it is 4.0 - 0.1 - (0.3 + 0.5) = 3.1.
    const double zb = geometry.deck_top - g.curbs.pavement_thickness - ((g.beams.dims[5] - g.beams.dims[0]) * 0.5 + g.beams.dims[6]);
    if (!LayReceivingBeam(zb)) return;
    ComputePcDeckWeights(true);
    std::vector<CBuildPile*> bent = BentPiles();
    if (!JoinPileHeadsToBeam(bent)) return;
    std::vector<CModelNode*> heads;
    // Neighbouring piles that share one head node count as a single head; the test looks just at
    // the previous entry, so it relies on such piles being adjacent in the bent.
    for (CBuildPile* p : bent)
        if (heads.empty() || heads.back() != p->HeadNode) heads.push_back(p->HeadNode);
    AssignSpans(heads, HeadAtSamePosition(), study.table);
    double Wp = 0.0;
    if (!ComputeBeamLineLoads(W, Wp)) return;
    CModelNode* curbs[2] = {NewDeckNode(Round(g.CurbCentroid[0], 3), zb),
                            NewDeckNode(Round(DeckLineLength() - g.CurbCentroid[1], 3), zb)};
    for (int s = 0; s < 2; ++s) {
        // CurbLoad comes in per metre of carried girder width and leaves as the point load: 2.5
        // with Wp 9.4 gives 23.5. PlaceCurbLoads reads the new value, so this loop has to run
        // before it.
        double Q = Round(Wp * g.CurbLoad[s], 3);
        for (int slot = 0; slot < exchange::kDesignCases; ++slot) curbs[s]->CaseLoads[1][slot] = Q;
        curbs[s]->AnalysisLoads[1][kDeadLoadCases[0]] = curbs[s]->AnalysisLoads[1][kDeadLoadCases[1]] = Q;
        g.CurbLoad[s] = Q;
        curbs[s]->SplitFlag = 1;
    }
    if (!SpreadBeamLineLoads(zb)) return;
    if (!PlaceCurbLoads(curbs)) return;
    auto cut = [&](int k, double p) { return CutBeamMember(k, p, nullptr); };
    if (!PlacePointLoads(study.maps, {true, true, "受梁"}, cut)) return;
    FinishPcDeck(W, study, HeadIsNode);
}

CModelMember* CBuildJob::CutBeamMember(int k, double p, CModelNode* node) {
    CModelMember* m = DeckMembers[static_cast<std::size_t>(k)];
    CModelMember* n = SplitDeckMember(k, p, node);
    // SplitDeckMember divides nodes and loads but leaves these fields unset on the new piece.
    // Without the copies, a cut through a haunch would lose its section and the span's uplift
    // factor.
    n->Kind = 1;
    n->SectionNo = m->SectionNo;
    n->SpanUpliftK = m->SpanUpliftK;
    return n;
}

// The beam line by its parts (end, then per inner girder: haunch, support,
// haunch, free length), with its three rectangle sections.
bool CBuildJob::LayReceivingBeam(double zb) {
    CHollowGirderDeck& g = *Deck;
    const int n = basic.calc_direction == 0 ? StudyPositionCountPar : StudyPositionCountPerp;
    const double* bd = g.beams.dims.data();  // a b c d e f g
    const std::size_t is = static_cast<std::size_t>(g.DeckStudyIndex);
    const double Bb = 2.0 * g.Beams[is][0] + g.Beams[is][1];
    const double F = Bb * bd[5] * g.beams.unit_weight, R = Bb * (bd[5] - bd[0]) * g.beams.unit_weight;
    struct Point {
        double pos;
        int marker;
        double q;
    };
    std::vector<Point> pts{{0.0, 0, F}};
    auto part = [&](double len, int marker, double q) { pts.push_back({pts.back().pos + len, marker, q}); };
    // One position or none gives a single full-height member of length 2 x bd[1]. Otherwise there
    // are n - 1 reduced supports: n = 3 gives 9 members, 2 bd[1] + 2 (2 bd[2] + bd[3]) + bd[4]
    // long.
    if (n <= 1) {
        part(2.0 * bd[1], 0, F);
    } else {
        part(bd[1], 0, F);
        for (int i = 0; i < n - 2; ++i) {
            part(bd[2], 2, R);
            part(bd[3], 1, R);
            part(bd[2], 2, F);
            part(bd[4], 0, F);
        }
        part(bd[2], 2, R);
        part(bd[3], 1, R);
        part(bd[2], 2, F);
        part(bd[1], 0, F);
    }
    auto rectangle = [&](double height) { return ConcreteRectangle(Bb, height, ConcreteModulus() * kShearModulusRatio); };
    // The three sections are added in the order of the markers 0, 1 and 2 stored in SectionNo. A
    // haunch uses the mean height: bd[5] 1.0 and bd[0] 0.4 give 1.0, 0.6 and 0.8.
    Sections.push_back(rectangle(bd[5]));
    Sections.push_back(rectangle(bd[5] - bd[0]));
    Sections.push_back(rectangle(bd[5] - bd[0] * 0.5));
    DeckSectionCount = static_cast<int>(Sections.size());
    DeckMembers.clear();
    CModelNode* prev = NewDeckNode(0.0, zb);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        CModelNode* next = NewDeckNode(pts[i].pos, zb);
        CModelMember* m = NewMember();
        m->NodeI = prev;
        m->NodeJ = next;
        m->Kind = 1;
        m->SectionNo = pts[i].marker;
        // Rows 2 and 3 hold the load at the two member ends. Taking the previous point's q for the
        // first end makes a haunch run linearly from F to R or back, while the other stretches
        // stay constant.
        m->CaseLoads[2][0] = pts[i - 1].q;
        m->CaseLoads[3][0] = pts[i].q;
        DeckMembers.push_back(m);
        prev = next;
    }
    // The parts must add up to the deck line within half a millimetre, because later steps place
    // curbs and total the loads by DeckLineLength().
    if (std::fabs(pts.back().pos - DeckLineLength()) > 0.0005) {
        ReportModelError(
            0, common::FormatPrintf("受梁の長さは諸元から %.3f m ですが、床版は %.3f m です。受梁の諸元を見直してください",
                                    pts.back().pos, DeckLineLength()));
        return false;
    }
    return true;
}

// The pile heads of the bent become nodes on the beam axis.
bool CBuildJob::JoinPileHeadsToBeam(const std::vector<CBuildPile*>& bent) {
    auto size = [](const auto& v) { return static_cast<int>(v.size()); };
    std::size_t p = 0;
    int m = 0;
    // A single forward pass over both lists, so heads must come in ascending position. After a cut
    // the pass goes on with the right-hand piece, where the next head may also lie. A head that
    // matches nothing holds back those after it.
    while (m < size(DeckMembers) && p < bent.size()) {
        CModelNode* head = bent[p]->HeadNode;
        CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
        double s = Pos(*head);
        if (Pos(*mm->NodeI) < s && s < Pos(*mm->NodeJ)) {
            CModelMember* nm = NewMember();
            nm->Kind = 1;
            nm->SectionNo = mm->SectionNo;
            nm->NodeI = head;
            nm->NodeJ = mm->NodeJ;
            nm->CaseLoads[2][0] = mm->CaseLoads[2][0];
            nm->CaseLoads[3][0] = mm->CaseLoads[3][0];
            mm->NodeJ = head;
            DeckMembers.insert(DeckMembers.begin() + m + 1, nm);
            ++p;
            ++m;
        } else if (s == Pos(*mm->NodeI)) {
            mm->NodeI = head;
            // The left neighbour must get the head too, or the two members would end on different
            // nodes and the beam would be disconnected there.
            if (m > 0) DeckMembers[static_cast<std::size_t>(m - 1)]->NodeJ = head;
            ++p;
        } else if (s == Pos(*mm->NodeJ)) {
            mm->NodeJ = head;
            if (m + 1 < size(DeckMembers)) DeckMembers[static_cast<std::size_t>(m + 1)]->NodeI = head;
            ++p;
            ++m;
        } else {
            ++m;
        }
    }
    return EveryHeadJoined(bent, "受梁の上にありません");
}

// The line loads the beam carries: girders of the spans on either side,
// the connection above the beam, the pavement. Wp: the girder width it carries.
bool CBuildJob::ComputeBeamLineLoads(double W, double& Wp) {
    CHollowGirderDeck& g = *Deck;
    const int is = g.DeckStudyIndex;
    const double v = g.Beams[static_cast<std::size_t>(is)][1];
    g.ConnectionLoad = v * g.beams.unit_weight * g.beams.dims[6];
    g.PavementLineLoad = g.curbs.pavement_unit_weight * g.curbs.pavement_thickness * W;
    const int span = g.DeckStudySpan;
    // An inner beam also reads span - 1, so span 0 is refused for it; an end beam needs just its
    // own span.
    if (span < 0 || span >= static_cast<int>(g.SpanDeckLoad.size()) || (is != 0 && is != g.girder_count && span < 1)) {
        ReportModelError(0, "桁の諸元に検討位置の区間がありません。桁の区間数を見直してください");
        return false;
    }
    double G;
    // An end beam carries girders on one side and loses half its width v; an inner one loses all
    // of v and averages both spans. W 10, v 0.6 and span loads 12 and 14 give Wp 9.4 and G 122.2.
    if (is == 0 || is == g.girder_count) {
        Wp = W - v * 0.5;
        G = Wp * g.SpanDeckLoad[static_cast<std::size_t>(span)];
    } else {
        Wp = W - v;
        G = (g.SpanDeckLoad[static_cast<std::size_t>(span - 1)] + g.SpanDeckLoad[static_cast<std::size_t>(span)]) * Wp * 0.5;
    }
    g.BeamLoad = G / DeckLineLength();
    g.BeamHeights.assign(1, Wp);
    g.BeamWeights.assign(1, 0.0);
    g.BeamLoad = Round(g.BeamLoad, 3);
    g.ConnectionLoad = Round(g.ConnectionLoad, 3);
    g.PavementLineLoad = Round(g.PavementLineLoad, 3);
    return true;
}

// The connection and girder loads along the whole beam, the pavement between
// its two ends (inside the curbs); the ends become nodes of the beam.
bool CBuildJob::SpreadBeamLineLoads(double zb) {
    CHollowGirderDeck& g = *Deck;
    const double E = DeckLineLength(), k = g.GirderDims[1];
    auto size = [](const auto& v) { return static_cast<int>(v.size()); };
    CModelNode* A = NewDeckNode(g.curbs.sides[0].pattern == 0 ? 0.0 : g.curbs.sides[0].width + k, zb);
    CModelNode* Bn = NewDeckNode(g.curbs.sides[1].pattern == 0 ? E : E - (g.curbs.sides[1].width + k), zb);
    g.LoadedLength = std::fabs(Pos(*A) - Pos(*Bn));
    g.PavementLoad = Round(g.LoadedLength * g.PavementLineLoad, 3);
    g.ConnectionLoadTotal = E * g.ConnectionLoad;
    g.GirderLoadTotal = E * g.BeamLoad;
    int first = -1, last = -1;
    CModelNode* ends[2] = {A, Bn};
    int e = 0;
    for (int m = 0; m < size(DeckMembers) && e < 2; ++m) {
        CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
        double p = Pos(*ends[e]);
        double rp = Round(p, 3), ri = Round(Pos(*mm->NodeI), 3), rj = Round(Pos(*mm->NodeJ), 3);
        // Comparing at three decimals keeps rounding noise from cutting off a tiny member at an
        // existing node. After a cut the pavement starts on the right piece (m + 1) or ends on the
        // left one (m).
        if (ri < rp && rp < rj) {
            CutBeamMember(m, p, ends[e]);
            if (e == 0)
                first = m + 1;
            else
                last = m;
            ++e;
        } else if (e == 0 && std::fabs(p - Pos(*mm->NodeI)) < 0.001) {
            first = m;
            ++e;
            // The loop moves on to the next member after this, so a far end at this member's other
            // node has to be caught now.
            if (std::fabs(Pos(*Bn) - Pos(*mm->NodeJ)) < 0.001) {  // both ends on one member
                last = m;
                ++e;
            }
        } else if (e == 1 && std::fabs(p - Pos(*mm->NodeJ)) < 0.001) {
            last = m;
            ++e;
        }
    }
    if (first < 0 || last < first) {
        ReportModelError(0, "舗装の端が受梁の範囲外にあります。地覆の幅を見直してください");
        return false;
    }
    for (int m = 0; m < size(DeckMembers); ++m) {
        CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
        // Added after the cuts, so the pavement covers whole members from first to last, both
        // included.
        double add = g.ConnectionLoad + g.BeamLoad + (m >= first && m <= last ? g.PavementLineLoad : 0.0);
        mm->CaseLoads[2][0] += add;
        mm->CaseLoads[3][0] += add;
    }
    return true;
}

// The curb loads as point loads: a curb between two nodes cuts the beam,
// one on a node hands its load to that node.
bool CBuildJob::PlaceCurbLoads(CModelNode* const (&curbs)[2]) {
    const CHollowGirderDeck& g = *Deck;
    int c = 0;
    for (int m = 0; m < static_cast<int>(DeckMembers.size()) && c < 2; ++m) {
        CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
        double p = Pos(*curbs[c]);
        double rp = Round(p, 3), ri = Round(Pos(*mm->NodeI), 3), rj = Round(Pos(*mm->NodeJ), 3);
        // The values are assigned, not added, and the spare curb node stays out of the beam. The
        // lambda sees c by reference, so it must run before ++c or it would read the wrong curb.
        auto takeOver = [&](CModelNode& node) {
            node.SplitFlag = 1;
            for (int slot = 0; slot < exchange::kDesignCases; ++slot) node.CaseLoads[1][slot] = curbs[c]->CaseLoads[1][slot];
            node.AnalysisLoads[1][kDeadLoadCases[0]] = node.AnalysisLoads[1][kDeadLoadCases[1]] = g.CurbLoad[c];
        };
        if (ri < rp && rp < rj) {
            CutBeamMember(m, p, curbs[c]);
            ++c;
        } else if (rp == ri) {
            takeOver(*mm->NodeI);
            ++c;
        } else if (rp == rj) {
            takeOver(*mm->NodeJ);
            ++c;
        }
    }
    if (c < 2) {
        ReportModelError(0, "地覆が受梁の範囲外にあります。地覆の幅を見直してください");
        return false;
    }
    return true;
}

}  // namespace builder
