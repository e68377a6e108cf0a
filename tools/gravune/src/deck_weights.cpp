#include "gravune/deck_weights.hpp"

#include <cmath>
#include <iterator>
#include <map>

#include "exchange/design_cases.hpp"

namespace gravune {
namespace {

// Load slots of the model's members and nodes.
constexpr int kDeadLoad = exchange::kDeadLoadCase;
static_assert(
    [] {
        for (int k : exchange::kSeismicDesignCases)
            if (exchange::IsUpliftDesignCase(k)) return false;
        return true;
    }(),
    "a seismic case's weight would have to leave its uplift out");
// The seismic case codes are the seismic design cases in their order.
static_assert(std::size(exchange::kSeismicDesignCases) == kSeismicCases);

double LengthOf(const builder::CModelMember& m) {
    const double dx = m.NodeJ->X - m.NodeI->X, dy = m.NodeJ->Y - m.NodeI->Y, dz = m.NodeJ->Z - m.NodeI->Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The members of the superstructure: the deck members (loads in global
// axes, components 2 and 3 downward) and the receiving beams hanging from
// the girder line (loads along the member, components 0 and 1).
struct Member {
    const builder::CModelMember* m;
    bool alongAxis;
};

std::vector<Member> SuperstructureMembers(const builder::CBuildJob& job) {
    std::vector<Member> out;
    for (const builder::CModelMember* m : job.DeckMembers) out.push_back({m, false});
    for (const builder::CBuildPile* g : job.PcDeckMemberGroups)
        if (!g->PileMembers.empty() && g->PileMembers.front()->Kind == 2) out.push_back({g->PileMembers.front(), true});
    return out;
}

// Downward load per length at end i and end j of a member in a slot.
std::pair<double, double> DownwardLoad(const Member& s, int slot) {
    const auto& L = s.m->CaseLoads;
    if (!s.alongAxis) return {L[2][slot], L[3][slot]};
    // A load along the axis has the vertical part of the axis; up is +Z.
    const double up = (s.m->NodeJ->Z - s.m->NodeI->Z) / LengthOf(*s.m);
    return {-L[0][slot] * up, -L[1][slot] * up};
}

}  // namespace

std::vector<DeckNode> DeckNodes(const builder::CBuildJob& job) {
    std::vector<const builder::CModelNode*> order;
    std::map<const builder::CModelNode*, double> weight;
    auto add = [&](const builder::CModelNode* n, double w) {
        auto [it, fresh] = weight.emplace(n, 0.0);
        if (fresh) {
            order.push_back(n);
            it->second += n->AnalysisLoads[1][kDeadLoad];
        }
        it->second += w;
    };
    for (const Member& s : SuperstructureMembers(job)) {
        const double L = LengthOf(*s.m);
        const auto [qi, qj] = DownwardLoad(s, kDeadLoad);
        add(s.m->NodeI, L * (2.0 * qi + qj) / 6.0);
        add(s.m->NodeJ, L * (qi + 2.0 * qj) / 6.0);
    }
    std::vector<DeckNode> out;
    for (const builder::CModelNode* n : order) out.push_back({n->Number, weight[n]});
    return out;
}

std::array<double, kSeismicCases> CaseWeights(const builder::CBuildJob& job) {
    double self = 0.0;
    for (const DeckNode& n : DeckNodes(job)) self += n.weight;
    const int* maps = job.basic.calc_direction == 0 ? job.CaseIndexPerp : job.CaseIndexPar;
    std::array<double, kSeismicCases> w{};
    for (int code = 0; code < kSeismicCases; ++code) {
        if (maps[code < 2 ? 1 : 3] < 0) continue;
        const int k = exchange::kSeismicDesignCases[code];
        // What the case lays on a member beyond the dead load is the
        // surcharge: no seismic case takes the waves' uplift.
        double surcharge = 0.0;
        for (const builder::CModelMember* m : job.DeckMembers) {
            const auto& L = m->CaseLoads;
            double q[2];
            for (int e = 0; e < 2; ++e) q[e] = L[2 + e][k] - L[2 + e][kDeadLoad];
            surcharge += LengthOf(*m) * (q[0] + q[1]) * 0.5;
        }
        w[code] = self + surcharge;
    }
    return w;
}

}  // namespace gravune
