// kui_siji.csv, the frame analysis's bearing results, read by its one reader
// and taken into the bearing records of the report.

#include "exchange/bearing_results.hpp"
#include "report/job.hpp"

namespace report {

namespace {

void TakePile(const exchange::PileBearing& f, CPileBearing& b) {
    static_cast<exchange::PileBearing&>(b) = f;
    // A pile without layer rows has no bearing stratum to look at: it counts
    // as sandy with no tip value.
    if (f.Layers.empty())
        b.TipValue = 0.0;
    else if (f.Layers.back().Adhesion > 0.0)
        b.TipValue = f.Layers.back().LayerCohesion;
    else
        b.TipValue = (f.TipN1 + f.TipN2) / 2.0;
}

}  // namespace

void CReportJob::ReadBearingResults() {
    const exchange::BearingResults file = exchange::ReadBearingResults(folder_, Piles.size());
    BearingFileFlags = file.BearingFileFlags;
    for (std::size_t k = 0; k < Piles.size(); ++k) TakePile(file.Piles[k], Piles[k].Bearing);
    if (!Piles.empty()) {
        BearingFormulaVariant = Piles.back().Bearing.FormulaCodes[0];
        BearingVariantC = Piles.back().Bearing.FormulaCodes[2];
    }
}

}  // namespace report
