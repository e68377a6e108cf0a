// Loads of the 32 analysis cases and the tables of distinct load sets.

#include <algorithm>
#include <cstring>

#include "builder/build_job.hpp"

namespace builder {

namespace {

// Node load components: 0 H, 1 V, 2 third force, 3 and 4 moments, 5 M.
void CopySlot(CModelNode& n, int from, int to) {
    // The kind, the crane mark and the state go with the loads, because the code after a copy
    // tests them on the target slot.
    for (int c = 0; c < 6; ++c) n.CaseLoads[c][to] = n.CaseLoads[c][from];
    n.LoadKind[to] = n.LoadKind[from];
    n.CraneMark[to] = n.CraneMark[from];
    n.LoadState[to] = n.LoadState[from];
}

}  // namespace

// Spreads the node's case loads over the design cases in place, then sorts them by kind into the
// analysis cases. The spreading overwrites its own source slots and the crane sums grow with each
// call, so a node must pass through here only once. The dead load in AnalysisLoads has to be there
// beforehand, since it is subtracted below.
void CBuildJob::BuildNodeAnalysisLoads(int deckMember, int end) {
    CModelMember* member = DeckMembers.at(static_cast<std::size_t>(deckMember));
    CModelNode& n = end != 0 ? *member->NodeJ : *member->NodeI;
    auto& L = n.CaseLoads;
    auto& A = n.AnalysisLoads;
    const double kh = SeismicCoefficient;
    const int d = basic.calc_direction != 0 ? 1 : 0;
    // Direction 1 finds its load cases six places further on, so slot 1 reads case 7. From slot 4
    // up it has no record, and the two helpers below then return 0.
    auto caseOf = [&](int slot) -> const CLoadCaseData* {
        if (d == 0) return &Loads->Cases[slot];
        return slot < 4 ? &Loads->Cases[slot + 6] : nullptr;
    };
    auto momentFlag = [&](int slot) { return caseOf(slot) ? caseOf(slot)->moment_switch : 0; };
    auto height = [&](int slot) { return caseOf(slot) ? caseOf(slot)->action_height : 0.0; };

    // Crane sums of the bent.
    for (int s = 0; s < exchange::kStudyGroups; ++s) {
        // The sums read slots 2 and 3 as they were loaded, so they must be taken before the copies
        // below replace them.
        if (n.LoadKind[s] == 2 || n.LoadKind[s] == 8) CraneHorizontal[d] += L[0][2];
        if ((n.LoadKind[s] == 3 || n.LoadKind[s] == 9) && n.LoadState[s] != 0) {
            CraneSeismicHorizontal[d] += L[0][3];
            Loads->CraneSeismicVertical[d] += L[1][3];
        }
    }
    // Traction and berthing move to slots 7 and 8.
    for (int s = 4; s <= 5; ++s) {
        // The moves free the highest slots first: 4 and 5 go to 7 and 8, 3 to 5 and 6, 2 to 3 and
        // 4, 1 to 2. In another order a slot would be overwritten before it was read.
        for (int c = 0; c < 6; ++c) L[c][s + 3] = L[c][s];
        n.LoadKind[s + 3] = n.LoadKind[s];
        n.LoadKind[s] = 0;
    }
    // Crane with earthquake, both senses.
    for (int slot = 5; slot <= 6; ++slot) {
        double sg = slot == 5 ? 1.0 : -1.0;
        CopySlot(n, 3, slot);
        if (n.CraneMark[slot] == 0) {
            // The inertia of the vertical load is added to the row's own force: H 10 and V 100
            // with kh 0.2 give 30 in slot 5 and -10 in slot 6.
            L[0][slot] = L[0][3] + sg * kh * L[1][3];
        } else if (n.LoadState[slot] != 0) {
            L[0][slot] = sg * L[0][3];
            L[5][slot] = sg * L[5][3];
        } else {
            L[0][slot] = L[0][3] + sg * kh * L[1][3];
            L[5][slot] = L[5][3] + momentFlag(3) * L[0][slot] * height(3);
        }
    }
    // Crane working, both senses.
    CopySlot(n, 2, 3);
    CopySlot(n, 2, 4);
    if (L[0][4] != 0.0) L[0][4] = -L[0][4];
    if (L[5][4] != 0.0) L[5][4] = -L[5][4];
    // Earthquake, both senses.
    CopySlot(n, 1, 2);
    for (int slot = 1; slot <= 2; ++slot) {
        double sg = slot == 1 ? 1.0 : -1.0;
        // A given force is only mirrored, while a zero one is replaced by the inertia of the
        // vertical load. With kh 0.15 and V 200 the slots get 30 and -30. At a height of 2 and a
        // moment switch of 1, the next line turns zero moments into 60 and -60.
        L[0][slot] = L[0][slot] == 0.0 ? L[0][slot] + sg * kh * L[1][slot] : sg * L[0][slot];
        L[5][slot] = L[5][slot] == 0.0 ? L[5][slot] + momentFlag(1) * L[0][slot] * height(1) : sg * L[5][slot];
    }
    // The analysis cases of each design case by its kind.
    for (int k = 0; k < exchange::kDesignCases; ++k) {
        int kind = n.LoadKind[k];
        if (kind < 0) continue;
        if (kind == 2 || kind == 3 || kind == 8 || kind == 9) {
            A[1][kFirstCraneOrMooringCase + k] = L[1][k] - A[1][kDeadLoadCase];
            A[2][kFirstCraneOrMooringCase + k] = L[2][k];
            A[3][kFirstCraneOrMooringCase + k] = L[3][k];
            A[4][kFirstCraneOrMooringCase + k] = L[4][k];
            // With state 0 the horizontal force and the moment are held back here. The last step
            // of the loop puts them in the seismic case instead, if the design case is seismic and
            // has crane or mooring loads.
            if (n.LoadState[k] != 0) {
                A[0][kFirstCraneOrMooringCase + k] = L[0][k];
                A[5][kFirstCraneOrMooringCase + k] = L[5][k];
            }
        } else if (kind == 4 || kind == 5) {
            A[0][kFirstCraneOrMooringCase + k] = L[0][k];
            for (int c = 1; c < 6; ++c) A[c][kFirstDesignLessDeadCase + k] = L[c][k];
        } else if (kind == 0) {
            A[1][kFirstDesignLessDeadCase + k] = L[1][k];
            if (IsSeismicDesignCase(k) && !HasCraneOrMooringLoads(k)) {
                A[0][SeismicLoadCaseOf(k)] = L[0][k];
                A[5][SeismicLoadCaseOf(k)] = L[5][k];
            }
        }
        if (IsSeismicDesignCase(k) && HasCraneOrMooringLoads(k) && (kind == 0 || n.LoadState[k] == 0)) {
            A[0][SeismicLoadCaseOf(k)] = L[0][k];
            A[5][SeismicLoadCaseOf(k)] = L[5][k];
        }
    }
    // The design cases less the dead load.
    for (int a = kFirstDesignLessDeadCase; a < kFirstDesignLessDeadCase + exchange::kDesignCases; ++a)
        for (int c = 0; c < 6; ++c) {
            if (c == 1) {
                // A node without vertical load in the case keeps 0 instead of taking minus the
                // dead load: 120 less 50 gives 70, but 0 stays 0.
                if (A[1][a] != 0.0 && A[1][kDeadLoadCase] != 0.0) A[1][a] -= A[1][kDeadLoadCase];
            } else {
                A[c][a] -= A[c][kDeadLoadCase];
            }
        }
    // The first analysis cases are the design cases.
    for (int a = 0; a < exchange::kDesignCases; ++a)
        for (int c = 0; c < 6; ++c) A[c][a] = L[c][a];
    // Every analysis load rounded to three decimals.
    for (auto& comp : A)
        for (double& v : comp) v = Round(v, 3);
}

void CBuildJob::BuildMemberAnalysisLoads(int deckMember) {
    CModelMember& m = *DeckMembers.at(static_cast<std::size_t>(deckMember));
    auto& L = m.CaseLoads;
    auto copy = [&](int from, int to) {
        for (int c = 0; c < 7; ++c) L[c][to] = L[c][from];
    };
    copy(4, 7);
    copy(5, 8);
    copy(3, 5);
    copy(3, 6);
    copy(2, 3);
    copy(2, 4);
    copy(1, 2);
    for (int a = kFirstDesignLessDeadCase; a < kFirstDesignLessDeadCase + exchange::kDesignCases; ++a) {
        int design = a - kFirstDesignLessDeadCase;
        for (int c = 0; c < 6; ++c) L[c][a] = L[c][design] - L[c][kDeadLoadCase];
        // Uplift is stored as a negative load, so subtracting it adds it back and leaves the case
        // free of it: 30 less dead 20 less uplift -5 gives 15. SetUpliftFlags must have run before
        // this.
        if (DesignCaseUpliftFlags[design] != 0) {
            L[2][a] -= L[2][kUpliftCase];
            L[3][a] -= L[3][kUpliftCase];
        }
    }
    // Shared by stiffness, the row takes W'/B of the deck over its loading
    // width B: the share W'/(plan width) of the whole deck. The connecting
    // slab rests on the land-side row alone, the whole slab on it: its share
    // is W'/(plan width) of it, not W'/B.
    const int pairs[4][2] = {
        {SeismicLoadCaseOf(1), 1}, {SeismicLoadCaseOf(2), 2}, {SeismicLoadCaseOf(5), 5}, {SeismicLoadCaseOf(6), 6}};
    const bool scale = HorizontalSharingFlag != 0;
    const double slab = m.SlabIntensity * m.LoadingWidth;
    const double slabShare = geometry.block_width != 0.0 ? HorizontalSharingWidth / geometry.block_width : 0.0;
    for (const auto& p : pairs)
        for (int c = 0; c < 7; ++c) {
            double v = L[c][p[1]];
            if (scale) {
                const double own = c == 2 || c == 3 ? slab : 0.0;
                // The slab part is taken out, the rest is shared over SharingWidthAcross, and the
                // slab returns with its own share. With v 50, slab 10, widths 5 and 4 and a block
                // width of 20 this gives 40 / 5 * 4 + 10 * 0.2 = 34.
                v = own != 0.0 ? (v - own) / SharingWidthAcross * HorizontalSharingWidth + own * slabShare
                               : v / SharingWidthAcross * HorizontalSharingWidth;
            }
            L[c][p[0]] = v;
        }
    // Rounding comes last, so that loads differing only by arithmetic noise become equal for the
    // exact comparison in CollectMemberLoads.
    for (auto& comp : L)
        for (double& v : comp) v = Round(v, 3);
}

// Numbers the distinct load sets and gives each node the index of its set per analysis case. Entry
// 0 is a default set present from the start, and the returned count includes it. Nodes are taken
// as the first NodeI and then each NodeJ, so DeckMembers must form one unbroken chain.
int CBuildJob::CollectNodeLoads() {
    NodeLoads.assign(1, CNodeLoad{});
    if (DeckMembers.empty()) return static_cast<int>(NodeLoads.size());
    std::vector<CModelNode*> nodes{DeckMembers.front()->NodeI};
    for (CModelMember* m : DeckMembers) nodes.push_back(m->NodeJ);
    for (CModelNode* n : nodes)
        for (int a = 0; a < kFrameCaseSets; ++a) {
            CNodeLoad set;
            for (int c = 0; c < 6; ++c) set.Values[c] = n->AnalysisLoads[c][a];
            auto it = std::find_if(NodeLoads.begin(), NodeLoads.end(), [&](const CNodeLoad& x) {
                return std::equal(std::begin(x.Values), std::end(x.Values), std::begin(set.Values));
            });
            if (it == NodeLoads.end()) {
                NodeLoads.push_back(set);
                // push_back may move the vector's storage, so the iterator is taken again before
                // the index is computed from it.
                it = NodeLoads.end() - 1;
            }
            n->LoadSetNo[a] = static_cast<int>(it - NodeLoads.begin());
        }
    return static_cast<int>(NodeLoads.size());
}

void CBuildJob::CollectMemberLoads() {
    MemberLoads.assign(1, CMemberLoad{});
    std::vector<CModelMember*> members = DeckMembers;
    // One member stands for its whole group, so only the first of each group receives load set
    // numbers here.
    for (auto& g : PcDeckMemberGroups)
        if (!g->PileMembers.empty()) members.push_back(g->PileMembers.front());
    for (CModelMember* m : members)
        for (int a = 0; a < kFrameCaseSets; ++a) {
            CMemberLoad set;
            for (int c = 0; c < 7; ++c) set.Values[c] = m->CaseLoads[c][a];
            auto it = std::find_if(MemberLoads.begin(), MemberLoads.end(), [&](const CMemberLoad& x) {
                return std::equal(std::begin(x.Values), std::end(x.Values), std::begin(set.Values));
            });
            if (it == MemberLoads.end()) {
                MemberLoads.push_back(set);
                it = MemberLoads.end() - 1;
            }
            m->LoadSetNo[a] = static_cast<int>(it - MemberLoads.begin());
        }
}

}  // namespace builder
