// jbkdata.csv, Velmik's section forces along the deck members, read by its
// one reader beside Velmik's writer and taken into the deck diagrams.

#include "exchange/deck_forces.hpp"
#include "report/job.hpp"

namespace report {

void CReportJob::ReadDeckForces() {
    static_assert(exchange::kDesignCases == kDesignCases);
    const exchange::DeckForces f = exchange::ReadDeckForces(folder_);
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        DeckDiagrams[c].clear();
        for (const exchange::DeckMemberForces& m : f.Cases[c]) {
            CForceDiagram& d = DeckDiagrams[c].emplace_back();
            d.MaxMoment = m.MaxMoment;
            d.MaxMomentPosition = m.MaxMomentAt;
            for (const exchange::DeckForcePoint& p : m.Points) {
                d.Positions.push_back(p.Distance);
                d.Displacements.push_back(p.Disp);
                d.Shears.push_back(p.Shear);
                d.Moments.push_back(p.Moment);
            }
        }
    }
}

}  // namespace report
