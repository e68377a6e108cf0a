// Load-case set-up: crane rows, traction and berthing rows, order, sums.

#include <utility>

#include "builder/build_job.hpp"
#include "exchange/design_cases.hpp"

namespace builder {

namespace {

// Puts `force` as the horizontal load at the front edge (position 0).
void AddFrontEdgeRow(CLoadCaseData& c, double force, int kind) {
    for (CLoadRow& r : c.Rows) {
        if (r.x == 0.0) {
            r.H = force;
            r.RowKind = kind;
            r.crane_state = 1;
            return;
        }
    }
    CLoadRow row;
    row.x = 0.0;
    row.H = force;
    row.RowKind = kind;
    row.crane_state = 1;
    c.Rows.insert(c.Rows.begin(), row);
}

}  // namespace

void CBuildJob::SetupLoadCases() {
    CExternalLoads& L = *Loads;
    const struct {
        int caseNo;
        int map;
    } cranes[] = {{2, CaseIndexPerp[2]}, {3, CaseIndexPerp[3]}, {8, CaseIndexPar[2]}, {9, CaseIndexPar[3]}};
    for (const auto& cr : cranes) {
        if (cr.map == -1) continue;
        for (CLoadRow& r : L.Cases[cr.caseNo].Rows)
            if (r.crane_flag != 0) r.RowKind = cr.caseNo;
    }
    AddFrontEdgeRow(L.Cases[4], external.traction_force, 4);
    AddFrontEdgeRow(L.Cases[5], external.berthing_force, 5);

    // An exchange sort on purpose: it is not stable, and the order it leaves
    // rows of equal positions in is the order the model and shgn.csv carry.
    for (CLoadCaseData& c : L.Cases) {
        auto& rows = c.Rows;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                if (rows[i].x > rows[j].x) std::swap(rows[i], rows[j]);
    }

    const int* maps = basic.calc_direction == 0 ? CaseIndexPerp : CaseIndexPar;
    for (int s = 0; s < exchange::kStudyGroups; ++s) {
        int c = maps[s];
        if (c < 0 || c > 9) continue;
        CLoadCaseData& lc = L.Cases[c];
        const bool seismic = exchange::IsSeismicLoadCase(c);
        for (const CLoadRow& r : lc.Rows) {
            lc.VerticalSum += r.V;
            if (!seismic) continue;
            const RowSeismicForce f = RowSeismic(r, c);
            lc.SeismicSum += f.own + f.inertia;
        }
    }
}

CBuildJob::RowSeismicForce CBuildJob::RowSeismic(const CLoadRow& r, int c) const {
    const double own = r.crane_state != 0 ? r.H * r.crane_state : 0.0;  // no -0 from a zero state
    const double inertia = Round(r.V * SeismicCoefficient, 3);
    if (exchange::IsSeismicLoadCase(c) && exchange::IsCraneGroup(exchange::StudyGroupOfLoadCase(c))) {
        if (r.crane_flag != 0 && r.crane_state != 0) return {};
        return {own, inertia};
    }
    // The earthquake case: a node's own horizontal force replaces kh x V.
    return own != 0.0 ? RowSeismicForce{own, 0.0} : RowSeismicForce{0.0, inertia};
}

}  // namespace builder
