// Steps every deck builder shares: the spans, the point loads, the deck end
// and the connecting slab.

#include <cmath>

#include "builder/build_job.hpp"
#include "common/format.hpp"

namespace builder {

double CBuildJob::DeckLineLength() const { return basic.calc_direction == 0 ? geometry.block_width : geometry.block_length; }

// Only the position along the deck line and the height are set here. The other plan coordinate can
// be given to the whole line later by SetDeckLinePlanPosition.
CModelNode* CBuildJob::NewDeckNode(double pos, double z) {
    CModelNode* node = NewNode();
    if (basic.calc_direction == 0)
        node->X = pos;
    else
        node->Y = pos;
    node->Z = z;
    return node;
}

CBuildJob::StudyBentHead CBuildJob::StudyBent() const {
    const int d = basic.calc_direction != 0 ? 1 : 0;
    const int* study = d == 0 ? StudyRow : StudyColumn;
    return {d, study[0], study[1], geometry.pile_positions[d][static_cast<std::size_t>(study[1] + 1)], d == 0 ? 1 : 0,
            d == 0 ? CaseIndexPerp : CaseIndexPar};
}

// The record borrows the load array as storage: rows 0 and 1 hold the X, Y and Z of the two ends,
// not loads. Rows 2 and 3 keep the load intensities at both ends. All are copies, so later changes
// to the member or its nodes do not reach the record.
CModelMember* CBuildJob::NewDeckWeightRecord(const CModelMember& m) {
    CModelMember* w = NewMember();
    const CModelNode* ends[2] = {m.NodeI, m.NodeJ};
    for (int e = 0; e < 2; ++e) {
        w->CaseLoads[e][0] = ends[e]->X;
        w->CaseLoads[e][1] = ends[e]->Y;
        w->CaseLoads[e][2] = ends[e]->Z;
    }
    w->CaseLoads[2][0] = m.CaseLoads[2][0];
    w->CaseLoads[3][0] = m.CaseLoads[3][0];
    DeckWeightRecords.push_back(w);
    return w;
}

// Needs SpanUpliftK from AssignSpans. Without a bent width the slot 0 loads are intensities and
// get multiplied by the member's loading width: 12 over a width of 5 gives a dead load of 60. With
// one, the dead load is taken as it stands and the width serves the uplift alone. Uplift is stored
// negative: width 5, coefficient 1 and pressure 8 give -40.
void CBuildJob::SetLengthsAndDeadLoadSlots(std::optional<double> bentWidth) {
    for (CModelMember* m : DeckMembers) {
        double dx = m->NodeJ->X - m->NodeI->X, dy = m->NodeJ->Y - m->NodeI->Y, dz = m->NodeJ->Z - m->NodeI->Z;
        m->Length = Round(std::sqrt(dy * dy + dz * dz + dx * dx), 3);
        auto& L = m->CaseLoads;
        for (int c = 0; c < 6; ++c) {
            for (int s = 1; s < exchange::kStudyGroups; ++s) L[c][s] = L[c][0];
            const double dead = bentWidth ? L[c][0] : L[c][0] * m->LoadingWidth;
            L[c][kDeadLoadCases[0]] = L[c][kDeadLoadCases[1]] = dead;
        }
        const double width = bentWidth ? *bentWidth : m->LoadingWidth;
        for (int s : {kUpliftCase, kUpliftVariantCase}) {
            L[0][s] = L[1][s] = L[4][s] = L[5][s] = 0.0;
            L[2][s] = L[3][s] = -(width * m->SpanUpliftK * UpliftPressure);
        }
    }
}

std::vector<CModelNode*> CBuildJob::DeckLineNodes() const {
    std::vector<CModelNode*> out{DeckMembers.front()->NodeI};
    for (CModelMember* m : DeckMembers) out.push_back(m->NodeJ);
    return out;
}

void CBuildJob::SetDeckLinePlanPosition(double p) {
    for (CModelNode* n : DeckLineNodes()) {
        if (basic.calc_direction == 0)
            n->Y = p;
        else
            n->X = p;
    }
}

// Joined means sharing the very node object; a deck node at the same place as the head does not
// count. The search stops at the first loose head and reports its pile number, such as 103 for row
// 0 and column 2.
bool CBuildJob::EveryHeadJoined(const std::vector<CBuildPile*>& bent, const char* where) {
    for (CBuildPile* p : bent) {
        bool joined = false;
        for (CModelMember* m : DeckMembers) joined = joined || m->NodeI == p->HeadNode || m->NodeJ == p->HeadNode;
        if (!joined) {
            ReportModelError((p->Row + 1) * 100 + p->Column + 1,
                             common::FormatPrintf("位置 %.3f の杭頭が%s", Pos(*p->HeadNode), where));
            return false;
        }
    }
    return true;
}

// The test compares positions exactly, for decks whose nodes are not the head nodes themselves. It
// holds a pointer to this job, so it must not outlive it. Past the last head it answers false.
CBuildJob::HeadTest CBuildJob::HeadAtSamePosition() const {
    return [this](CModelMember* m, const std::vector<CModelNode*>& heads, std::size_t i) {
        return i < heads.size() && Pos(*m->NodeI) == Pos(*heads[i]);
    };
}

bool CBuildJob::HeadIsNode(CModelMember* m, const std::vector<CModelNode*>& heads, std::size_t i) {
    return i < heads.size() && m->NodeI == heads[i];
}

// Walks the members in order and opens a new span where a member starts at the next head, so the
// heads must be sorted along the line. Heads at the starts of members 0, 2 and 4 give spans 0, 0,
// 1, 1, 2. If the first head starts member 1, member 0 is an overhang and keeps span 0 for itself.
// The lengths add up over calls for the same table.
void CBuildJob::AssignSpans(const std::vector<CModelNode*>& heads, const HeadTest& atHead, int table) {
    auto& K = Loads->UpliftK[table];
    auto& lengths = Loads->SpanDeckLengths[table];
    auto size = [](const auto& v) { return static_cast<int>(v.size()); };
    std::size_t c = 0;
    int span = 0;
    for (int k = 0; k < size(DeckMembers); ++k) {
        CModelMember* m = DeckMembers[static_cast<std::size_t>(k)];
        if (atHead(m, heads, c)) {
            ++c;
            if (k != 0) ++span;
        }
        // A span the table does not list keeps the default coefficient.
        while (size(K) <= span) K.push_back(1.0);
        while (size(lengths) <= span) lengths.push_back(0.0);
        m->SpanUpliftK = K[static_cast<std::size_t>(span)];
        double dz = m->NodeJ->Z - m->NodeI->Z, dp = Pos(*m->NodeJ) - Pos(*m->NodeI);
        lengths[static_cast<std::size_t>(span)] += Round(std::sqrt(dz * dz + dp * dp), 3);
    }
}

// Puts the rows of each group's load case on deck nodes, cutting a member where a load falls
// inside it. Members and rows are walked together and never backwards, so both must be sorted
// along the line. A negative map entry means that the group has no case.
bool CBuildJob::PlacePointLoads(const int* maps, const PointLoadRule& rule, const DeckCut& cut) {
    auto add = [](CModelNode& n, const CLoadRow& row, int s) {
        // State 0 drops the horizontal force and the moment but keeps the vertical load. Loads of
        // several rows add up, while the kind, mark and state are those of the last row.
        n.CaseLoads[0][s] += row.H * row.crane_state;
        n.CaseLoads[1][s] += row.V;
        n.CaseLoads[5][s] += row.M * row.crane_state;
        n.LoadKind[s] = row.RowKind;
        n.CraneMark[s] = row.crane_flag;
        n.LoadState[s] = row.crane_state;
        n.SplitFlag = 1;
    };
    auto replace = [](CModelNode& n, const CLoadRow& row, int s) {
        n.CaseLoads[0][s] = row.H * row.crane_state;
        n.CaseLoads[1][s] = row.V;
        n.CaseLoads[5][s] = row.M * row.crane_state;
        n.LoadKind[s] = row.RowKind;
        n.CraneMark[s] = row.crane_flag;
        n.LoadState[s] = row.crane_state;
    };
    auto atNode = [&](CModelNode& n, const CLoadRow& row, int s) {
        if (rule.addsAtNode)
            add(n, row, s);
        else
            replace(n, row, s);
    };
    // Rounding serves the comparison alone: 12.0004 then meets a node at 12.000 instead of cutting
    // a sliver off the member. The cut itself gets the position as given.
    auto at = [&](double p) { return rule.toMillimetre ? Round(p, 3) : p; };
    for (int s = 0; s < exchange::kStudyGroups; ++s) {
        int c = maps[s];
        if (c < 0) continue;
        const auto& rows = Loads->Cases[static_cast<std::size_t>(c)].Rows;
        std::size_t k = 0, r = 0;
        while (k < DeckMembers.size() && r < rows.size()) {
            const CLoadRow& row = rows[r];
            CModelMember* m = DeckMembers[k];
            double p = at(row.x), pi = at(Pos(*m->NodeI)), pj = at(Pos(*m->NodeJ));
            if (pi < p && p < pj) {
                CModelMember* n = cut(static_cast<int>(k), row.x);
                add(*n->NodeI, row, s);
                ++r;
                ++k;
            } else if (p == pi) {
                // The member index stays, because the next row may lie on the same node or inside
                // this member.
                atNode(*m->NodeI, row, s);
                ++r;
            } else if (p == pj) {
                atNode(*m->NodeJ, row, s);
                ++r;
                ++k;
            } else {
                ++k;
            }
        }
        // A row is left over when it lies off the deck line or behind a member already passed.
        // Loads placed before it stay on the nodes.
        if (r < rows.size()) {
            ReportModelError(
                0, common::FormatPrintf("ケース %d の位置 %.3f の荷重が%sの範囲外にあります。荷重の位置を見直してください", c + 1, rows[r].x, rule.line));
            return false;
        }
    }
    return true;
}

double CBuildJob::ConnectingSlabLoad() const {
    return superstructure.connecting_slab.thickness * superstructure.connecting_slab.self_weight + superstructure.connecting_slab.pavement_thickness * superstructure.connecting_slab.pavement_self_weight;
}

// Length along the slope per unit of plan width, with the slope in percent: 2 gives sqrt(1 +
// 0.0004), about 1.0002.
double CBuildJob::ConnectingSlabFall() const { return std::sqrt(1.0 + (superstructure.connecting_slab.slope * 0.01) * (superstructure.connecting_slab.slope * 0.01)); }

// A design case takes the uplift of the load case its group's map names,
// in either direction and for either deck: the case slots carry the same
// record's uplift (the load cases without uplift hold none, project/analysis_view.hpp).
void CBuildJob::SetUpliftFlags(const int* maps) {
    for (int k = 0; k < exchange::kDesignCases; ++k) {
        const int c = maps[exchange::kStudyGroupOfCase[k]];
        DesignCaseUpliftFlags[k] = c >= 0 && Loads->Cases[static_cast<std::size_t>(c)].uplift_switch != 0 ? 1 : 0;
    }
}

void CBuildJob::ApplyConnectingSlabReaction() {
    if (basic.calc_direction != 0 || !ConnectingSlabApplies || geometry.slab_treatment != 1) return;
    // Half the slab's weight goes to the deck end. It is added to the dead load cases and to the
    // design cases alike, so that it cancels when the dead load is subtracted.
    ConnectingSlabWeight = Round(ConnectingSlabLoad() * ConnectingSlabFall() * SharingWidthAlong * geometry.slab_width * 0.5, 3);
    CModelNode* e = DeckMembers.back()->NodeJ;
    e->AnalysisLoads[1][kDeadLoadCases[0]] += ConnectingSlabWeight;
    e->AnalysisLoads[1][kDeadLoadCases[1]] += ConnectingSlabWeight;
    for (int s = 0; s < exchange::kDesignCases; ++s) e->CaseLoads[1][s] += ConnectingSlabWeight;
}

void CBuildJob::SpreadConnectingSlabAlongDeck(double loadWidth) {
    // Along the face line the slab bears on the last study position alone.
    if (basic.calc_direction == 0 || !ConnectingSlabApplies) return;
    double q = ConnectingSlabLoad() * ConnectingSlabFall() * geometry.slab_width * 0.5;
    for (CModelMember* m : DeckMembers) {
        // Dividing by the load width turns the line load into an intensity: 40 over a width of 5
        // gives 8. Only slot 0 is raised, so this must run before SetLengthsAndDeadLoadSlots
        // copies it on. SlabIntensity keeps the slab's part apart for the seismic sharing in
        // BuildMemberAnalysisLoads.
        m->CaseLoads[2][0] += q / loadWidth;
        m->CaseLoads[3][0] += q / loadWidth;
        m->SlabIntensity += q / loadWidth;
    }
    ConnectingSlabWeight = Round(geometry.block_length * q, 3);
}

void CBuildJob::AttachConnectingSlab(double width, double y, const int* maps) {
    CModelNode* e = DeckMembers.back()->NodeJ;
    // The joint is set on the deck end even when no slab member follows. Values up to 3 pass
    // straight through; higher ones become type 2 with a free direction.
    if (geometry.joints[0] <= 3) {
        e->TranslationType = geometry.joints[0];
    } else {
        e->TranslationType = 2;
        e->FreeDirection = 1;
    }
    if (!ConnectingSlabApplies || geometry.slab_treatment != 0 || ConnectingSlabMember == nullptr) return;
    const double gc = ConnectingSlabLoad();
    CModelMember* S = ConnectingSlabMember;
    // The whole slab is weighed here, without the half used where the slab is only a reaction,
    // because its member joins the frame.
    ConnectingSlabWeight = Round(gc * ConnectingSlabFall() * geometry.slab_width * width, 3);
    S->NodeI = e;
    S->Kind = 1;
    S->SpanUpliftK = DeckMembers.back()->SpanUpliftK;
    // The slope is in percent of the slab width: 2 over a width of 5 puts the far end 0.1 higher.
    S->NodeJ->Z = e->Z + superstructure.connecting_slab.slope * geometry.slab_width * 0.01;
    S->NodeJ->Y = y;
    double dx = S->NodeJ->X - e->X, dy = S->NodeJ->Y - e->Y, dz = S->NodeJ->Z - e->Z;
    S->Length = Round(std::sqrt(dy * dy + dz * dz + dx * dx), 3);
    auto& L = S->CaseLoads;
    for (int s = 0; s < exchange::kStudyGroups; ++s) {
        int c = maps[s];
        if (c < 0) continue;
        const CLoadCaseData& rec = Loads->Cases[static_cast<std::size_t>(c)];
        double u = rec.uplift_switch != 0 ? -1.0 : 0.0;
        L[0][s] = L[1][s] = L[4][s] = L[5][s] = 0.0;
        // Uplift works against surcharge and own weight: coefficient 1, pressure 5, surcharge 10,
        // slab load 8 and width 4 give (-5 + 10 + 8) * 4 = 52.
        L[2][s] = L[3][s] = (u * S->SpanUpliftK * UpliftPressure + rec.surcharge + gc) * width;
    }
    for (int s : {kDeadLoadCases[0], kDeadLoadCases[1]}) {
        L[0][s] = L[1][s] = L[4][s] = L[5][s] = 0.0;
        L[2][s] = L[3][s] = gc * width;
    }
    for (int s : {kUpliftCase, kUpliftVariantCase}) L[2][s] = L[3][s] = -(S->SpanUpliftK * width * UpliftPressure);
    // From here on the slab is the last deck member, so code that takes the deck end from
    // DeckMembers.back() must run earlier.
    DeckMembers.push_back(S);
    CBuildPile* group = NewGroup();
    group->PileMembers.push_back(S);
    DeckMemberGroups.push_back(group);
    // Only direction 0 has a slab member, and its spans are in table 1.
    auto& lengths = Loads->SpanDeckLengths[1];
    // The slab counts towards the last span, whose uplift coefficient it also took. The entry is
    // made first because back() needs a non-empty list.
    if (lengths.empty()) lengths.push_back(0.0);
    lengths.back() += S->Length;
}

}  // namespace builder
