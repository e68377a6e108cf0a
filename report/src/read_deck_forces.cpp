// jbkdata.csv, Velmik's section forces along the deck members, read by its
// one reader beside Velmik's writer and held as the deck diagrams.

#include "exchange/deck_forces.hpp"
#include "report/job.hpp"

namespace report {

void CReportJob::ReadDeckForces() {
    DeckDiagrams = exchange::ReadDeckForces(folder_).Cases;
}

}  // namespace report
