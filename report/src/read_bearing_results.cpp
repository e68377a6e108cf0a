// kui_siji.csv, the frame analysis's bearing results, read by its one reader
// and taken into the bearing records of the report.

#include "exchange/bearing_results.hpp"
#include "report/job.hpp"

namespace report {

namespace {

void TakePile(const exchange::PileBearing& f, CPileBearing& b) {
    b.ElementRowCount = static_cast<int>(f.ElementRows.size());
    b.FrictionPile = f.FrictionPile;
    b.ElementRows = f.ElementRows;
    b.WeightBeforeCorrosion = f.WeightBeforeCorrosion;
    b.WeightAfterCorrosion = f.WeightAfterCorrosion;
    b.LayerCount = static_cast<int>(f.Layers.size());
    for (auto* column : {&b.Thickness, &b.AverageN, &b.TwoNiLi, &b.Adhesion, &b.AdhesionLi, &b.FrictionSandTerm,
                         &b.LayerQu, &b.FrictionClayTerm, &b.LayerCohesion})
        column->clear();
    b.LayerKind.clear();
    for (const exchange::BearingLayer& l : f.Layers) {
        b.Thickness.push_back(l.Thickness);
        b.AverageN.push_back(l.AverageN);
        b.TwoNiLi.push_back(l.TwoNiLi);
        b.Adhesion.push_back(l.Adhesion);
        b.AdhesionLi.push_back(l.AdhesionLi);
        b.FrictionSandTerm.push_back(l.FrictionSandTerm);
        b.LayerQu.push_back(l.LayerQu);
        b.FrictionClayTerm.push_back(l.FrictionClayTerm);
        b.LayerCohesion.push_back(l.LayerCohesion);
        b.LayerKind.push_back(l.LayerKind);
    }
    b.Totals = f.Totals;
    b.FormulaCodes = f.FormulaCodes;
    b.TipN1 = f.TipN1;
    b.TipN2 = f.TipN2;
    b.TipClosure = f.TipClosure;
    // A pile without layer rows has no bearing stratum to look at: it counts
    // as sandy with no tip value.
    if (f.Layers.empty())
        b.TipValue = 0.0;
    else if (f.Layers.back().Adhesion > 0.0)
        b.TipValue = f.Layers.back().LayerCohesion;
    else
        b.TipValue = (b.TipN1 + b.TipN2) / 2.0;
    b.TipArea = f.TipArea;
    b.Perimeter = f.Perimeter;
    b.TipDiameter = f.TipDiameter;
    b.EffectiveArea = f.EffectiveArea;
    b.NegativeFriction = f.NegativeFriction;
    b.TipCapacity = f.TipCapacity;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        const exchange::BearingCase& k = f.Cases[c];
        b.PullOutCase[c] = k.PullOutCase;
        b.SafetyFactor[c] = k.SafetyFactor;
        b.UltimateBearing[c] = k.UltimateBearing;
        b.AllowableBearing[c] = k.AllowableBearing;
    }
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
