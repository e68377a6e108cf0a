// Frame model of an RC deck: the deck line of the study bent with its pile
// heads, loads, spans, groups and connecting slab.

#include <cmath>
#include <string>

#include "builder/build_job.hpp"
#include "common/format.hpp"
#include "project/applied_settings.hpp"

namespace builder {

// Lays the RC deck as an ordered chain of members in DeckMembers, loads it, and chooses between
// the RC and PC frames. BuildRcFrame drives the steps: lay the line from the self-weight table,
// assign loading widths, weigh it, join the pile heads, place point loads, then fill the load
// cases and groups. Widths, heads and point loads all cut members through SplitDeckMember, which
// divides load slot 0 alone, so cuts belong before the other slots are filled. SetRcCaseSlots
// multiplies by the width in place and must therefore follow the weighing and run once.
CModelMember* CBuildJob::SplitDeckMember(int k, double p, CModelNode* node) {
    CModelMember* old = DeckMembers[static_cast<std::size_t>(k)];
    CModelMember* m = NewMember();
    DeckMembers.insert(DeckMembers.begin() + k + 1, m);
    double pi = Pos(*old->NodeI), pj = Pos(*old->NodeJ);
    // The cut must lie strictly between the ends, which must differ, or t leaves 0 to 1 or divides
    // by zero. For a member from 2 to 6 with loads 10 to 18, a cut at 3 gives t = 0.25 and load
    // 12: the pieces carry 10 to 12 and 12 to 18.
    double t = (p - pi) / (pj - pi);
    auto& L = old->CaseLoads;
    // The far-end values are saved first because the old member's far end is overwritten with the
    // cut values below.
    double keep1 = L[1][0], keep3 = L[3][0], keep5 = L[5][0];
    double a = L[0][0] + (L[1][0] - L[0][0]) * t;
    double b = L[2][0] + (L[3][0] - L[2][0]) * t;
    double c = L[4][0] + (L[5][0] - L[4][0]) * t;
    m->NodeJ = old->NodeJ;
    // A node passed in, such as a pile head, is used as it stands. A new one gets its position
    // along the line and an interpolated height; its other plan coordinate is not set here.
    if (node == nullptr) {
        node = NewNode();
        if (basic.calc_direction == 0)
            node->X = p;
        else
            node->Y = p;
        node->Z = old->NodeI->Z + (old->NodeJ->Z - old->NodeI->Z) * t;
    }
    old->NodeJ = node;
    m->NodeI = node;
    L[1][0] = a;
    L[3][0] = b;
    L[5][0] = c;
    m->CaseLoads[0][0] = a;
    m->CaseLoads[2][0] = b;
    m->CaseLoads[4][0] = c;
    m->CaseLoads[1][0] = keep1;
    m->CaseLoads[3][0] = keep3;
    m->CaseLoads[5][0] = keep5;
    return m;
}

std::vector<CBuildPile*> CBuildJob::BentPiles() {
    std::vector<CBuildPile*> out;
    if (basic.calc_direction == 0) {
        // Piles come in index order, and the joining passes walk them once, so that order must
        // also be ascending along the deck.
        for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c) out.push_back(&Pile(StudyRow[1], c));
    } else {
        for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r) out.push_back(&Pile(r, StudyColumn[1]));
    }
    return out;
}

void CBuildJob::LoadingWidthPass() {
    const double tol = 0.0001;
    if (superstructure.slab.free_load_width == 0) {
        const double w = BentLoadingWidth();
        for (CModelMember* m : DeckMembers) m->LoadingWidth = w;
        return;
    }
    // Each range finds or cuts its start and end, then gives the members between them one width.
    // Where ranges overlap the later one wins, and members outside them keep the width they had.
    for (const WidthRange& r : WidthRanges) {
        int first = -1, last = -1;
        for (int k = 0; k < static_cast<int>(DeckMembers.size()); ++k) {
            CModelMember* m = DeckMembers[static_cast<std::size_t>(k)];
            if (std::fabs(Pos(*m->NodeI) - r.Start) < tol) {
                first = k;
                break;
            }
            if (Pos(*m->NodeI) < r.Start && r.Start < Pos(*m->NodeJ)) {
                SplitDeckMember(k, r.Start, nullptr);
                first = k + 1;
                break;
            }
        }
        // Starts again from the first member because the cut above may have shifted the indexes.
        for (int k = 0; k < static_cast<int>(DeckMembers.size()); ++k) {
            CModelMember* m = DeckMembers[static_cast<std::size_t>(k)];
            if (std::fabs(Pos(*m->NodeJ) - r.End) < tol) {
                last = k;
                break;
            }
            if (Pos(*m->NodeI) < r.End && r.End < Pos(*m->NodeJ)) {
                SplitDeckMember(k, r.End, nullptr);
                last = k;
                break;
            }
        }
        if (first < 0 || last < 0 || last < first) {
            ReportModelError(
                0, common::FormatPrintf("載荷幅の範囲 %.3f～%.3f が床版の範囲外にあります。載荷幅の位置を見直してください", r.Start, r.End));
            continue;
        }
        // The width is the mean over the range, not tapered: 4.0 to 5.0 gives 4.5 on every member
        // in it.
        for (int k = first; k <= last; ++k) DeckMembers[static_cast<std::size_t>(k)]->LoadingWidth = (r.WidthStart + r.WidthEnd) * 0.5;
    }
}

void CBuildJob::ComputeRcDeckWeights() {
    DeckWeightTotal = 0.0;
    DeckWeightTotalShared = 0.0;
    DeckWeightRecords.clear();
    // The slope is in percent and lengthens the weighed length in direction 0: 2 % gives a factor
    // of about 1.0002.
    const double slope = std::sqrt(1.0 + (superstructure.slab.deck_slope * 0.01) * (superstructure.slab.deck_slope * 0.01));
    for (CModelMember* m : DeckMembers) {
        CModelMember* w = NewDeckWeightRecord(*m);
        const double qi = m->CaseLoads[2][0], qj = m->CaseLoads[3][0];
        w->LoadingWidth = m->LoadingWidth;
        w->WeighedLength = basic.calc_direction == 0 ? std::fabs(m->NodeI->X - m->NodeJ->X) * slope
                                          : std::fabs(m->NodeI->Y - m->NodeJ->Y);
        // Mean end load x length x width: 10 and 14 over 3 m at width 5 give 180. Rounding each
        // record before summing makes the totals match the listed values. The loads must not yet
        // include the width, or it would count twice.
        w->Weight1 = Round((qj + qi) * w->WeighedLength * m->LoadingWidth * 0.5, 3);
        DeckWeightTotal += w->Weight1;
        double width2 = HorizontalSharingFlag != 0 ? HorizontalSharingWidth : m->LoadingWidth;
        w->Weight2 = Round((qj + qi) * w->WeighedLength * width2 * 0.5, 3);
        DeckWeightTotalShared += w->Weight2;
    }
    DeckWeightCount = static_cast<int>(DeckWeightRecords.size());
    DeckSeismicForce =
        Round((HorizontalSharingFlag != 0 ? DeckWeightTotalShared : DeckWeightTotal) * SeismicCoefficient, 3);
}

int CBuildJob::BuildFrameModel() {
    if (basic.pier_type != 0) {
        BuildRcFrame();
        return 0;
    }
    // A failure here is the one case that returns 1. The frame builders return nothing and report
    // their own errors, so 0 does not prove that the model is complete.
    if (!ComputeHollowGirderDeck()) return 1;
    if (harlune::Pc_Along_Girders(basic.calc_direction, geometry.beam_direction)) {
        BuildPcFrameAlongGirders();
        return 0;
    }
    BuildPcFrameAlongBeam();
    return 0;
}

void CBuildJob::BuildRcFrame() {
    const StudyBentHead study = StudyBent();
    const int d = study.d;
    const int* maps = study.maps;

    if (!LaySlabLine()) return;
    CollectWidthRanges();
    // LaySlabLine has already copied the self-weight from these node slots to the members; left in
    // place, the table values would stay behind as node loads.
    for (CModelNode* n : DeckNodes[d]) n->CaseLoads[0][0] = n->CaseLoads[1][0] = n->CaseLoads[2][0] = 0.0;
    LoadingWidthPass();
    ComputeRcDeckWeights();
    if (!JoinPileHeadsToSlab()) return;
    const std::vector<CModelNode*>& heads = d == 0 ? StudyRowHeads : StudyColumnHeads;
    AssignSpans(heads, HeadIsNode, study.table);
    auto cut = [&](int k, double p) {
        CModelMember* m = DeckMembers[static_cast<std::size_t>(k)];
        CModelMember* n = SplitDeckMember(k, p, nullptr);
        n->Kind = 1;
        n->SpanUpliftK = m->SpanUpliftK;
        // The flag makes GroupDeckMembers start a new group at this cut.
        n->NodeI->SplitFlag = 1;
        return n;
    };
    if (!PlacePointLoads(maps, {false, false, "床版"}, cut)) return;
    // Pieces cut for point loads have no loading width yet, so the pass runs again before the
    // widths are used in SetRcCaseSlots.
    LoadingWidthPass();
    SetDeckLinePlanPosition(study.position);
    for (CModelMember* m : DeckMembers) m->Kind = 1;

    ApplyConnectingSlabReaction();
    BuildNodeAnalysisLoads(0, 0);
    for (std::size_t k = 0; k < DeckMembers.size(); ++k) BuildNodeAnalysisLoads(static_cast<int>(k), 1);
    SpreadConnectingSlabAlongDeck(SharingWidthAcross);
    SetLengthsAndDeadLoadSlots(std::nullopt);
    SetUpliftFlags(maps);
    SetRcCaseSlots(maps);
    GroupDeckMembers(heads, HeadIsNode);
    if (d == 0) AttachConnectingSlab(SharingWidthAlong, study.position, maps);
    for (std::size_t k = 0; k < DeckMembers.size(); ++k) BuildMemberAnalysisLoads(static_cast<int>(k));
    // Replaces the table points with the finished line, including pile heads and cuts. DeckCount
    // holds members, not nodes.
    DeckNodes[d] = DeckLineNodes();
    DeckCount[d] = static_cast<int>(DeckMembers.size());
}

// The deck line at mid-depth (plus the apron fall), one member per stretch of
// the self-weight table.
bool CBuildJob::LaySlabLine() {
    std::vector<CModelNode*>& points = DeckNodes[basic.calc_direction != 0 ? 1 : 0];
    for (CModelNode* n : points) n->Z = (geometry.deck_top + geometry.deck_bottom) * 0.5 + n->X * superstructure.slab.deck_slope * 0.01;
    DeckMembers.clear();
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        CModelMember* m = NewMember();
        m->NodeI = points[k];
        m->NodeJ = points[k + 1];
        m->Kind = 1;
        m->CaseLoads[2][0] = points[k]->CaseLoads[1][0];
        m->CaseLoads[3][0] = points[k + 1]->CaseLoads[1][0];
        // Two points at one position mark a step in the load; the empty stretch is dropped.
        // Positions 0, 3, 3, 8 with loads 10, 10, 14, 14 give 0 to 3 at 10 and 3 to 8 at 14, and
        // the loop below makes both share one node.
        if (Pos(*m->NodeI) != Pos(*m->NodeJ)) DeckMembers.push_back(m);
    }
    for (std::size_t k = 1; k < DeckMembers.size(); ++k)
        if (DeckMembers[k]->NodeI != DeckMembers[k - 1]->NodeJ) DeckMembers[k]->NodeI = DeckMembers[k - 1]->NodeJ;
    if (DeckMembers.empty()) {
        ReportModelError(0, "床版の長さが 0 です。ブロックの寸法を見直してください");
        return false;
    }
    // Strictly rising positions are what the cutting and the one-pass joining of pile heads depend
    // on.
    for (CModelMember* m : DeckMembers)
        if (!(Pos(*m->NodeI) < Pos(*m->NodeJ))) {
            ReportModelError(
                0, common::FormatPrintf("床版自重の位置 %.3f と %.3f の順番が正しくないか、床版の範囲外にあります。床版自重の位置を見直してください",
                                        Pos(*m->NodeI), Pos(*m->NodeJ)));
            return false;
        }
    return true;
}

void CBuildJob::CollectWidthRanges() {
    const int d = basic.calc_direction != 0 ? 1 : 0;
    WidthRanges.clear();
    for (int u = 0; u <= WidthPointCount[d]; ++u) {
        WidthRange r{WidthPointPositions[d][u], WidthPointPositions[d][u + 1], WidthPointWidths[d][u],
                     WidthPointWidths[d][u + 1]};
        if (r.Start != r.End) WidthRanges.push_back(r);
    }
    // The count now means ranges kept, no longer the last index the loop ran to: 2 becomes 3 if no
    // range has zero length.
    WidthPointCount[d] = static_cast<int>(WidthRanges.size());
}

// The pile heads of the bent become nodes of the deck line.
bool CBuildJob::JoinPileHeadsToSlab() {
    std::vector<CBuildPile*> bent = BentPiles();
    std::size_t c = 0;
    int k = 0;
    while (k < static_cast<int>(DeckMembers.size()) && c < bent.size()) {
        CModelNode* h = bent[c]->HeadNode;
        CModelMember* m = DeckMembers[static_cast<std::size_t>(k)];
        double ph = Pos(*h);
        if (Pos(*m->NodeI) < ph && ph < Pos(*m->NodeJ)) {
            CModelMember* n = SplitDeckMember(k, ph, h);
            n->Kind = 1;
            ++c;
            ++k;
        } else if (ph == Pos(*m->NodeI)) {
            m->NodeI = h;
            ++c;
        } else if (ph == Pos(*m->NodeJ)) {
            // The head is not advanced here, so the next member also meets it at its first node
            // and takes the same head, which keeps the two connected.
            m->NodeJ = h;
            ++k;
        } else {
            ++k;
        }
    }
    return EveryHeadJoined(bent, "床版の線上にないか、順番が正しくありません");
}

// Load-case slots: (self weight + surcharge - uplift) x width.
void CBuildJob::SetRcCaseSlots(const int* maps) {
    for (CModelMember* m : DeckMembers)
        for (int s = 0; s < exchange::kStudyGroups; ++s) {
            int c = maps[s];
            // A negative entry means the slot has no load case, and its values stay as they are.
            if (c < 0) continue;
            const CLoadCaseData& rec = Loads->Cases[static_cast<std::size_t>(c)];
            double u = rec.uplift_switch != 0 ? -1.0 : 0.0;
            auto& L = m->CaseLoads;
            for (int comp : {0, 1, 4, 5}) L[comp][s] *= m->LoadingWidth;
            for (int comp : {2, 3})
                L[comp][s] = (u * m->SpanUpliftK * UpliftPressure + rec.surcharge + L[comp][s]) * m->LoadingWidth;
            L[6][s] = rec.moment_switch * rec.action_height;
        }
}

// Deck member groups: a new group starts at each pile head (in order along the
// deck) and at each split node.
void CBuildJob::GroupDeckMembers(const std::vector<CModelNode*>& heads, const HeadTest& atHead) {
    DeckMemberGroups.clear();
    CBuildPile* group = NewGroup();
    // A head at the very start opens the first group, so the search begins with the second head.
    // The list must not be empty, because front() is read.
    std::size_t i = atHead(DeckMembers.front(), heads, 0) ? 1 : 0;
    for (int k = 0; k < static_cast<int>(DeckMembers.size()); ++k) {
        CModelMember* m = DeckMembers[static_cast<std::size_t>(k)];
        bool cut = false;
        // Heads are tested before split flags, so a head that is also a split node cuts once and
        // still moves on to the next head.
        if (atHead(m, heads, i)) {
            cut = true;
            ++i;
        } else if (m->NodeI->SplitFlag == 1 && k > 0) {
            cut = true;
        }
        if (cut && !group->PileMembers.empty()) {
            DeckMemberGroups.push_back(group);
            group = NewGroup();
        }
        group->PileMembers.push_back(m);
    }
    DeckMemberGroups.push_back(group);
}

}  // namespace builder
