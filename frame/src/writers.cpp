/*
 * Turns the analysed frame into the exchange structures for the model list, the pile section
 * results, the deck forces and the pile force diagrams, and passes each to its writer. Each method
 * fills its structure completely before writing, then hands the writer's result and error text to
 * ThrowUnlessWritten. The result writers share AtEnd, which picks and rounds the values at one end
 * of an element, so the forces and displacements must have been computed before they run. Pile
 * diagrams are walked from the last element to the first, deck members from the first to the last.
 */
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "case_tables.hpp"
#include "exchange/deck_forces.hpp"
#include "exchange/design_cases.hpp"
#include "exchange/model_list.hpp"
#include "exchange/pile_diagrams.hpp"
#include "frame/analysis.hpp"
#include "out_file.hpp"

namespace frame {

namespace {
// The seismic intensity of a seismic design case is worked from the loads of
// its seismic analysis case (exchange::SeismicLoadCaseOf), which Brannet scales to the sharing
// width when the run shares the horizontal load: the ratio written is the
// one the analysis applied to this case's own loads, so that the load list
// shows the horizontal load that was analysed.
double AppliedSeismicRatio(const FrameMember& m, int c) {
    // The ratio is scaled by the sum of the first four load terms in the analysis case over the
    // same sum in case c: kh = 0.2 with sums 40 and 30 gives 0.2 * 30 / 40 = 0.15. Without a
    // seismic case, or with a zero own sum, kh is returned as it stands.
    const int seismicCase = exchange::SeismicLoadCaseOf(c);
    const double kh = m.seismic[c];
    if (seismicCase < 0 || kh == 0.0) return kh;
    const auto& own = std::as_const(m.load)[c];
    const auto& used = std::as_const(m.load)[seismicCase];
    double a = 0.0, b = 0.0;
    for (int k = 0; k < 4; ++k) {
        a += own[k];
        b += used[k];
    }
    return a != 0.0 ? kh * (b / a) : kh;
}
}  // namespace

void FrameAnalysis::WriteModelList() const {
    exchange::ModelList f;
    // One flag picks the load components of the nodes and also the matching kf and beta pair of
    // the members; the two choices must stay in step.
    const bool d1 = gp.direction == 1;
    for (const FrameNode* n : nodes) {
        exchange::ModelListNode& o = f.Nodes.emplace_back();
        o.Index = n->index;
        o.X = n->x;
        o.Y = n->y;
        o.Z = n->z;
        o.TranslationType = n->TranslationType;
        o.FreeDirection = n->FreeDirection;
        o.RotationType = n->RotationType;
        for (int c = 0; c < kDesignCases; ++c) {
            const auto& l = n->loads[c];
            o.Loads[static_cast<std::size_t>(c)] = d1 ? std::array<double, 3>{l[1], l[2], l[3]}
                                                      : std::array<double, 3>{l[1], l[0], l[5]};
        }
    }
    for (const FrameMember* m : members) {
        const auto& kf = d1 ? m->kf2 : m->kf1;
        const auto& b = d1 ? m->beta2 : m->beta1;
        exchange::ModelListMember& o = f.Members.emplace_back();
        o.NodeI = m->ni->index;
        o.NodeJ = m->nj->index;
        o.E = m->E;
        o.Area = m->area;
        o.Iy = m->Iy;
        o.N = m->N;
        o.Kh1 = m->kh1;
        o.Kf = {kf[0], kf[1]};
        o.Beta = {b[0], b[1]};
        o.Weight = gp.selfWeight * m->weight;
        o.E0 = m->soil->E0;
        o.KhMethod = m->soil->KhMethod;
        o.Kind = m->kind;
        o.PileIndex = m->pileIndex;
        for (int c = 0; c < kDesignCases; ++c) {
            const auto& l = m->load[c];
            // The fifth place takes the applied seismic ratio in place of l[4], and l[5] is left
            // out.
            o.Loads[static_cast<std::size_t>(c)] = {l[0], l[1], l[2], l[3], AppliedSeismicRatio(*m, c), l[6]};
        }
    }
    f.BearingPileCount = bearingPileCount;
    std::string error;
    ThrowUnlessWritten(exchange::WriteModelList(folder_, f, &error), exchange::kModelListName, error);
}

void FrameAnalysis::StartCaseTables() { caseTables_ = std::make_unique<CaseTables>(*this); }

void FrameAnalysis::FinishCaseTables() {
    if (!caseTables_) return;
    // Moved out first, so the member is already empty if Finish throws, and a second call returns
    // at once instead of finishing the same tables again.
    std::unique_ptr<CaseTables> t = std::move(caseTables_);
    t->Finish();
}

namespace {
struct EndValues {
    double disp, shear, moment;
};
// Each end has six components: the J end starts at 6, so its shear is at 7 and its moment at 11.
// The displacement is multiplied by 1000 before rounding, so the rounding acts on the scaled
// figure.
EndValues AtEnd(const FrameMember& m, int c, bool endJ, int mode) {
    const int o = endJ ? 6 : 0;
    return {RD(m.localDisp[c][o + 1] * 1000.0, 3, mode), RD(m.finalForces[c][o + 1], 3, mode),
            RD(m.finalForces[c][o + 5], 3, mode)};
}
}  // namespace

void FrameAnalysis::WritePileSectionResults() const {
    const int mode = gp.roundingMode;
    exchange::PileSectionResults file;
    for (const auto& pp : piles) {
        const FramePile& p = *pp;
        if (p.row.FromGrid != 1) continue;
        exchange::PileSectionDiagram& d = file.Piles.emplace_back();
        // Counts nodes, one more than elements. A pile without elements still gets its entry with
        // a count of 1, but no points in any case, which keeps the order of the piles.
        d.PointCount = static_cast<int>(p.elements.size()) + 1;
        if (p.elements.empty()) continue;
        for (int c = 0; c < kDesignCases; ++c) {
            std::vector<exchange::DiagramPoint>& points = d.Cases[static_cast<std::size_t>(c)];
            points.reserve(p.elements.size() + 1);
            const FrameMember* last = p.elements.back();
            EndValues v = AtEnd(*last, c, true, mode);
            points.push_back({0.0, v.disp, v.shear, -v.moment, last->nj->x, last->nj->y, last->nj->z, 1});
            // Depths along the pile's true axis: the sum of the elements'
            // lengths, rounded once, not a sum of rounded lengths.
            double along = 0.0;
            const FrameSection* flagged = last->section;
            const FrameNode* marked = nullptr;
            if (p.markedPosition >= 0 && p.markedPosition + 1 < static_cast<int>(p.members.size()))
                marked = p.members[p.markedPosition + 1]->ni;
            for (int k = static_cast<int>(p.elements.size()) - 1; k >= 0; --k) {
                const FrameMember* el = p.elements[k];
                along += el->L;
                const double depth = RD(along, 3, mode);
                v = AtEnd(*el, c, false, mode);
                int flag = 0;
                if (k == 0) {
                    flag = 1;
                } else {
                    if (p.elements[k - 1]->section != flagged) {
                        flag = 1;
                        flagged = p.elements[k - 1]->section;
                    }
                    if (marked && el->ni == marked) flag = 1;
                }
                points.push_back({depth, v.disp, v.shear, -v.moment, el->ni->x, el->ni->y, el->ni->z, flag});
            }
        }
    }
    std::string error;
    ThrowUnlessWritten(exchange::WritePileSectionResults(folder_, file, &error), exchange::kPileSectionResultsName,
                       error);
}

void FrameAnalysis::WriteSuperstructureForces() const {
    const int mode = gp.roundingMode;
    exchange::DeckForces f;
    for (int c = 0; c < kDesignCases; ++c) {
        for (const auto& pp : piles) {
            const FramePile& p = *pp;
            if (p.row.FromGrid != 0) continue;
            exchange::DeckMemberForces& m = f.Cases[static_cast<std::size_t>(c)].emplace_back();
            // Set before the test for elements, so a deck member without elements still carries
            // its maximum, with an empty list of points.
            m.MaxMoment = p.maxMoment[c];
            m.MaxMomentAt = p.maxMomentAt[c];
            if (p.elements.empty()) continue;
            EndValues v = AtEnd(*p.elements.front(), c, false, mode);
            m.Points.push_back({0.0, v.disp, v.shear, v.moment});
            const std::vector<std::array<double, 2>>& loads = p.elementLoads[static_cast<std::size_t>(c)];
            double dist = 0.0;
            for (std::size_t e = 0; e < p.elements.size(); ++e) {
                const FrameMember* el = p.elements[e];
                // Here the distance is built from roundedL and rounded again at each step, unlike
                // the pile depths, which come from the unrounded lengths.
                dist = RD(dist + el->roundedL, 3, mode);
                v = AtEnd(*el, c, true, mode);
                // Loads belong to the element that ends at this point; the first point is given
                // none, and a list shorter than the elements is made up with zeros.
                const std::array<double, 2> load = e < loads.size() ? loads[e] : std::array<double, 2>{};
                m.Points.push_back({dist, v.disp, v.shear, v.moment, load[0], load[1]});
            }
        }
    }
    std::string error;
    ThrowUnlessWritten(exchange::WriteDeckForces(folder_, f, &error), exchange::kDeckForcesName, error);
}

void FrameAnalysis::WritePileForceDiagrams() const {
    const int mode = gp.roundingMode;
    exchange::PileForceDiagrams file;
    // Takes in the deck members too, unlike the section results. The groups of each case below
    // follow this same order, so entry k is the same pile throughout.
    for (const auto& p : piles) file.Groups.push_back({static_cast<int>(p->elements.size()) + 1, p->row.FromGrid});
    for (int c = 0; c < kAnalysisCases; ++c) {
        auto& groups = file.Cases[static_cast<std::size_t>(c)];
        groups.reserve(piles.size());
        for (const auto& pp : piles) {
            const FramePile& p = *pp;
            std::vector<exchange::DiagramPoint>& points = groups.emplace_back();
            points.reserve(p.elements.size() + 1);
            // Positions along the true axis, as in kuidata.csv.
            double along = 0.0;
            for (int k = static_cast<int>(p.elements.size()) - 1; k >= 0; --k) {
                const FrameMember* el = p.elements[k];
                const EndValues v = AtEnd(*el, c, true, mode);
                points.push_back(
                    {RD(along, 3, mode), v.disp, v.shear, -v.moment, el->nj->x, el->nj->y, el->nj->z, 0});
                along += el->L;
            }
            if (p.elements.empty()) continue;
            const FrameMember* first = p.elements.front();
            const EndValues v = AtEnd(*first, c, false, mode);
            points.push_back(
                {RD(along, 3, mode), v.disp, v.shear, -v.moment, first->ni->x, first->ni->y, first->ni->z, 0});
        }
    }
    std::string error;
    ThrowUnlessWritten(exchange::WritePileForceDiagrams(folder_, file, &error), exchange::kPileForceDiagramsName,
                       error);
}

}  // namespace frame
