// Velmik's pile results for chapter 4: siji.csv (pile data, head forces,
// largest moments and stress checks per case, support nodes) and
// kuidata.csv (values along each pile per design case, which the tables and
// the pile figures draw). Each file holds one block per pile of the grid,
// row by row; a block that does not fit is refused by name by its reader in
// exchange/.

#include <string>
#include <utility>

#include "exchange/pile_diagrams.hpp"
#include "exchange/support_reactions.hpp"
#include "report/job.hpp"

namespace report {

namespace {

static_assert(exchange::kPileCheckSlots == kCheckSlots);

void TakeStress(const exchange::StressCheck& s, CPileData& p, std::size_t c, std::size_t slot) {
    p.AllowableBending[c][slot] = s.AllowableBending;
    p.AllowableCompression[c][slot] = s.AllowableCompression;
    p.AxialStress[c][slot] = s.AxialStress;
    p.BendingStress[c][slot] = s.BendingStress;
    p.CompressionRatio[c][slot] = s.CompressionRatio;
    p.TensionStress[c][slot] = s.TensionStress;
}

void TakePileData(const exchange::PileCheck& f, CPileData& p) {
    p.JointElement = f.JointElement;
    for (std::size_t k = 0; k < 2; ++k) {
        p.BucklingLength[k] = f.BucklingLength[k];
        p.InverseBeta[k] = f.InverseBeta[k];
    }
    p.HeadSection = f.HeadSection;
    if (f.JointElement >= 0) {
        p.BucklingLength[2] = 0.0;
        p.JointSection = f.JointSection;
    }
    p.Ranges = f.Ranges;
    p.Checks = f.Cases;
}

void TakeDesignCase(const CReportJob& job, const exchange::PileCheck& f, CPileData& p, std::size_t c) {
    const exchange::PileCheckCase& k = f.Cases[c];
    p.Checks[c].SoilMax.Moment = job.RoundDecimal(k.SoilMax.Moment, 3);
    p.JointReductionRate = k.JointReductionRate;
    for (std::size_t r = 0; r < k.Points.size(); ++r) {
        p.Slenderness[c][r] = k.Points[r].Slenderness;
        TakeStress(k.Points[r].Stress, p, c, r);
    }
    if (f.JointElement < 0) return;
    TakeStress(k.JointStress, p, c, job.Conditions.StressCheckPoint == 0 ? 1 : kCheckSlots - 1);
}

}  // namespace

void CReportJob::ReadSupportReactions() {
    const int variant = Conditions.StressCheckPoint;
    const exchange::SupportReactions file = exchange::ReadSupportReactions(folder_, Piles.size(), variant);
    for (std::size_t k = 0; k < Piles.size(); ++k) {
        const exchange::PileCheck& f = file.Piles[k];
        TakePileData(f, Piles[k]);
        Piles[k].Heads = f.Heads;
        for (std::size_t c = 0; c < kDesignCases; ++c) TakeDesignCase(*this, f, Piles[k], c);
    }
    Supports = file.Supports;
}

void CReportJob::ReadPileSectionResults() {
    exchange::PileSectionResults file = exchange::ReadPileSectionResults(folder_, Piles.size());
    for (std::size_t k = 0; k < Piles.size(); ++k) {
        Piles[k].PointCount = file.Piles[k].PointCount;
        Piles[k].Diagrams = std::move(file.Piles[k].Cases);
    }
}

}  // namespace report
