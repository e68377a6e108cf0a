// kui_nire.csv, Velmik's embedment data, read by its one reader and taken
// into the pile records of the report.

#include "exchange/embedment_results.hpp"
#include "report/job.hpp"

namespace report {

void CReportJob::ReadEmbedmentResults() {
    exchange::EmbedmentResults file = exchange::ReadEmbedmentResults(folder_, Piles.size());
    Conditions.EmbedmentMode = file.EmbedmentMode;
    Conditions.EmbedmentValue = file.EmbedmentValue;
    for (std::size_t k = 0; k < Piles.size(); ++k) {
        exchange::PileEmbedment& f = file.Piles[k];
        CPileData& p = Piles[k];
        CPileBearing& b = p.Bearing;
        b.EmbedDiameter = f.EmbedDiameter;
        b.EmbedInertia = f.EmbedInertia;
        p.EmbedmentLength = f.EmbedmentLength;
        b.EmbedModulus = f.EmbedModulus / 1000000.0;  // 10^6 kN/m2, as the chapter prints it
        b.MeanSubgrade = f.MeanSubgrade;
        b.MeanBeta = f.MeanBeta;
        b.MeanDepth = f.MeanDepth;
        b.EmbedLayers = std::move(f.EmbedLayers);
    }
}

}  // namespace report
