// shgn.csv, the design conditions Brannet writes for the report, read by
// its one reader and taken into the report's records.

#include <string>

#include "common/numeric.hpp"
#include "common/text_file.hpp"
#include "exchange/design_conditions.hpp"
#include "exchange/input_file.hpp"
#include "report/job.hpp"

namespace report {

namespace {

using exchange::At;
using exchange::DesignConditions;

void TakeGeneral(const exchange::GeneralConditions& g, CDesignConditions& d, int& roundingMode) {
    d.PierType = g.PierType;
    d.PierShape = g.PierShape;
    d.CalcMethod = g.CalcMethod;
    d.DesignMethod = g.DesignMethod;
    d.Direction = g.Direction;
    d.ConcreteStrength = g.ConcreteStrength;
    d.SteelModulus = g.SteelModulus;
    d.PileTipKind = g.PileTipKind;
    d.DesignLife = static_cast<int>(g.DesignLife);
    d.ProtectedYears = static_cast<int>(g.ProtectedYears);
    d.ProtectionRate = g.ProtectionRate;
    d.StudyPositionCountPar = g.StudyPositionCountPar;
    d.StudyPositionCountPerp = g.StudyPositionCountPerp;
    roundingMode = g.RoundingMode;
    d.HeadCheckFlags = g.HeadCheckFlags;
    d.StudyColumn = g.StudyColumn;
    d.StudyRow = g.StudyRow;
    d.MaterialFactor = g.MaterialFactor;
    d.HeadCheckValues = g.HeadCheckValues;
    d.LoadFactors = g.LoadFactors;
    d.SeismicCoefficient = g.SeismicCoefficient;
    d.RegionalCoefficient = g.RegionalCoefficient;
    d.GroundCoefficient = g.GroundCoefficient;
    d.ImportanceFactor = g.ImportanceFactor;
    d.SeismicProduct = d.RegionalCoefficient * d.GroundCoefficient * d.ImportanceFactor;
    d.PlanLength = g.PlanLength;
    d.PlanWidth = g.PlanWidth;
    d.DeckTop = g.DeckTop;
    d.DeckBottom = g.DeckBottom;
    d.SlabWidth = g.SlabWidth;
    d.SlabTreatment = g.SlabTreatment;
    d.DepthFront = g.DepthFront;
    d.DepthBack = g.DepthBack;
    d.SlopeStart = g.SlopeStart;
    d.SlopeEnd = g.SlopeEnd;
    d.NegativeFriction = g.NegativeFriction;
    d.RowCount = g.RowCount;
    d.ColumnCount = g.ColumnCount;
    d.WholeSuperstructure = g.WholeSuperstructure;
    d.LoadingWidth = g.LoadingWidth;
}

void TakeRcDeck(const DesignConditions& f, CRcDeckData& rc) {
    static_cast<exchange::RcDeck&>(rc) = f.Rc;
    rc.SlabInertiaExponent = common::DecimalExponent(rc.Slab.Inertia);
    rc.SlabModulusExponent = common::DecimalExponent(rc.Slab.Modulus);
    rc.Weights = f.RcWeights;
}

void TakePcDeck(const exchange::PcDeck& p, CPcDeckData& pc) {
    pc.BeamPosition = p.BeamPosition;
    pc.BeamDims = p.BeamDims;
    pc.ReceivingBeamCount = static_cast<int>(p.Beams.size());
    pc.PcSpanCount = static_cast<int>(p.Spans.size());
    for (const auto& b : p.Beams) {
        pc.BeamH1.push_back(b[0]);
        pc.BeamH2.push_back(b[1]);
    }
    for (std::size_t s = 0; s < p.Spans.size(); ++s) {
        At(pc.SpanSL, s) = p.Spans[s].SL;
        At(pc.SpanP1, s) = p.Spans[s].P1;
        At(pc.SpanP2, s) = p.Spans[s].P2;
        At(pc.SpanQ1, s) = p.Spans[s].Q1;
        At(pc.SpanQ2, s) = p.Spans[s].Q2;
    }
    pc.BeamUnitWeight = p.BeamUnitWeight;
    pc.GirderType = p.GirderType;
    pc.GirderDims = p.GirderDims;
    pc.GirdersPerUnit = p.GirdersPerUnit;
    pc.GirderUnitWeight = p.GirderUnitWeight;
    pc.ExtraThickness = p.ExtraThickness;
    pc.GirderLengthMethod = p.GirderLengthMethod;
    pc.GirderWeight = p.GirderWeight;
    for (std::size_t w = 0; w < 2; ++w)
        for (std::size_t k = 0; k < p.GirderSection[w].size(); ++k) pc.GirderSection[k][w] = p.GirderSection[w][k];
    pc.VoidArea = p.VoidArea;
    pc.LoadedLength = p.LoadedLength;
    pc.ExtraArea = p.ExtraArea;
    pc.CastInPlaceSection = {p.SectionArea, p.CentroidHeight, p.InertiaH};
    pc.GirderZoneWidth = p.GirderZoneWidth;
    pc.GapArea = p.InfillAreaRaw;
    pc.GapLoad = p.InfillWeight;
    pc.GapTopWidth = p.JointWidthBottomRaw;
    pc.GapBottomWidth = p.JointWidthTopRaw;
    pc.GapWidthPerGirder = p.JointWidthBottom;
    pc.GapDepth = p.JointLowerHeight;
    pc.GapUnitWeight = p.InfillUnitWeight;
    pc.CurbWidth = p.CurbWidth;
    pc.CurbPattern = p.CurbPattern;
    pc.PavementThickness = p.PavementThickness;
    pc.CurbUnitWeight = p.CurbUnitWeight;
    pc.PavementUnitWeight = p.PavementUnitWeight;
    pc.SectionRowCount = static_cast<int>(p.Sections.size());
    for (std::size_t s = 0; s < p.Sections.size(); ++s) {
        const exchange::DeckSection& x = p.Sections[s];
        At(pc.SectionWidth, s) = x.Width;
        At(pc.SectionHeight, s) = x.Height;
        At(pc.SectionArea, s) = x.Area;
        At(pc.SectionInertia, s) = x.Inertia;
        At(pc.SectionModulusE, s) = x.Modulus;
        At(pc.InertiaExponent, s) = common::DecimalExponent(x.Inertia);
        At(pc.ModulusExponent, s) = common::DecimalExponent(x.Modulus);
    }
}

void TakeSpan(const exchange::GirderSpan& g, CPcDeckData& pc, std::size_t s) {
    At(pc.SpanP1, s) = g.P1;
    At(pc.SpanP2, s) = g.P2;
    At(pc.SpanKS, s) = g.KS;
    At(pc.SpanQ1, s) = g.Q1;
    At(pc.SpanQ2, s) = g.Q2;
    At(pc.SpanGL, s) = g.GL;
    At(pc.SpanSL, s) = g.SL;
    At(pc.SpanWh, s) = g.GirderLoad;
    At(pc.SpanWhWk, s) = g.GirderLoadShared;
    At(pc.SpanWS, s) = g.DeckLoad;
}

template <typename Weights>
void TakeWeightTotals(const Weights& w, CPcDeckData& pc) {
    pc.Total = w.Total;
    pc.SeismicForce = w.SeismicForce;
    pc.BeamWeightTotal = w.BeamWeightTotal;
    pc.GirderLoadTotal = w.GirderLoadTotal;
    pc.ConnectionLoadTotal = w.ConnectionLoadTotal;
    pc.PavementLoad = w.PavementLoad;
    pc.DeckStudyIndex = w.DeckStudyIndex;
    pc.PartCount = static_cast<double>(w.DeckWeightRecords.size());
    for (const exchange::DeckWeightRecord& r : w.DeckWeightRecords) {
        pc.PartArea1.push_back(r.DeadLoadI);
        pc.PartArea2.push_back(r.DeadLoadJ);
        pc.PartLength.push_back(r.WeighedLength);
    }
}

// Frame along a receiving beam.
void TakeBeamWeights(const exchange::BeamDeckWeights& w, CPcDeckData& pc) {
    TakeWeightTotals(w, pc);
    pc.PerMetreLoads = {w.BeamLoad, w.ConnectionLoad, w.PavementLineLoad};
    At(pc.CrossBeamRows[1], 0) = w.BeamHeight;
    pc.PcSpanCount = w.GirderCount;
    for (std::size_t s = 0; s < w.StudySpans.size(); ++s) TakeSpan(w.StudySpans[s], pc, s);
    for (const exchange::DeckWeightRecord& r : w.DeckWeightRecords) {
        pc.PartKind.push_back(r.SectionNo);
        ++pc.PartKindCount[r.SectionNo == 0 ? 0 : r.SectionNo == 1 ? 1 : 2];
    }
    const double last = pc.PartLength.size() > 4 ? pc.PartLength[4] : 0.0;
    const double first = pc.PartLength.empty() ? 0.0 : pc.PartLength[0];
    pc.PartEndsEqual = first == last ? 1 : 0;
    pc.CurbLoad = w.CurbLoad;
}

// Frame along the girders, across the receiving beams.
void TakeGirderWeights(const exchange::GirderDeckWeights& w, CPcDeckData& pc) {
    TakeWeightTotals(w, pc);
    pc.CrossBeamCount = static_cast<int>(w.Beams.size());
    pc.PerMetreLoads[0] = w.BeamLoad;
    for (const exchange::ReceivingBeamWeight& b : w.Beams) {
        pc.CrossBeamRows[0].push_back(b.Width);
        pc.CrossBeamRows[1].push_back(b.Height);
        pc.CrossBeamRows[2].push_back(b.Weight);
        pc.CrossBeamRows[3].push_back(b.HeadLoad);
    }
    pc.PcSpanCount = static_cast<int>(w.Spans.size());
    pc.GirderCount = w.EffectiveGirderCount;
    for (std::size_t s = 0; s < w.Spans.size(); ++s) {
        At(pc.SpanWh, s) = w.Spans[s].GirderLoad;
        At(pc.SpanWhWk, s) = w.Spans[s].GirderLoadShared;
        At(pc.SpanWS, s) = w.Spans[s].DeckLoad;
        At(pc.SpanKS, s) = w.Spans[s].KS;
        At(pc.SpanGL, s) = w.Spans[s].GL;
    }
    pc.CurbLoad = w.CurbLoad;
    pc.LoadedLength = w.LoadedLength;
}

void TakeLoadConditions(const DesignConditions& f, CDesignConditions& d) {
    const exchange::LoadConditions& l = f.Loads;
    d.CraneHorizontal = l.CraneHorizontal;
    d.CraneSeismicHorizontal = l.CraneSeismicHorizontal;
    d.CraneSeismicVertical = l.CraneSeismicVertical;
    d.TractionForce = l.TractionForce;
    d.BerthingForce = l.BerthingForce;
    d.SeaWaterWeight = l.SeaWaterWeight;
    d.WaveHeight = l.WaveHeight;
    d.UpliftPressure = l.UpliftPressure;
    d.UpliftMethod = l.UpliftMethod;
    for (std::size_t g = 0; g < kLoadGroups; ++g) {
        const exchange::StudyGroup& group = l.Groups[g];
        d.GroupCase[g] = f.GroupCase(g);
        if (d.GroupCase[g] < 0) continue;
        d.Groups[g] = group;
    }
    d.UpliftSpanCount = static_cast<int>(l.UpliftSpans.size());
    for (const exchange::UpliftSpan& s : l.UpliftSpans) {
        d.UpliftCoefficient.push_back(s.Coefficient);
        d.UpliftSpanLength.push_back(s.Length);
    }
    d.OneDirectionOnly = l.OneDirectionOnly;
    d.OneDirectionSense = l.OneDirectionSense;
}

}  // namespace

void CReportJob::ReadDesignConditions() {
    const DesignConditions f = exchange::ReadDesignConditions(folder_);
    Conditions = CDesignConditions{};
    RcDeck.reset();
    PcDeck.reset();
    Segments.clear();
    Piles.clear();
    CDesignConditions& d = Conditions;

    TakeGeneral(f.General, d, RoundingMode);
    d.Slab = f.Slab;
    Segments = f.PileLines;
    d.HeadCut = f.Settings.HeadCut;
    d.BucklingMethod = f.Settings.BucklingMethod;
    d.StressCheckPoint = f.Settings.StressCheckPoint;
    d.PileLengthSetting = f.Settings.PileLengthSetting;
    d.LastRow = f.LastRow;
    for (const exchange::StudyPile& p : f.Piles) static_cast<exchange::StudyPile&>(Piles.emplace_back()) = p;

    if (d.PierType == 1) {
        TakeRcDeck(f, RcDeck.emplace());
        FreeLoadingWidth = f.RcWeights.FreeLoadingWidth;
    } else {
        FreeLoadingWidth = 0;
        CPcDeckData& pc = PcDeck.emplace();
        TakePcDeck(f.Pc, pc);
        if (f.AlongBeam())
            TakeBeamWeights(f.BeamWeights, pc);
        else
            TakeGirderWeights(f.GirderWeights, pc);
    }

    TakeLoadConditions(f, d);
    CustomCaseNamesFlag = f.Loads.RenameFlag;
    for (std::size_t g = 0; g < kLoadGroups; ++g) CustomCaseNames[g] = common::CutToCp932Width(f.Loads.CaseNames[g], 63);
    DeriveCaseFlags();
}

void CReportJob::DeriveCaseFlags() {
    const CDesignConditions& d = Conditions;
    static constexpr int kGroupOfCase[kDesignCases] = {0, 1, 1, 2, 2, 3, 3, 4, 5};
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        CaseFlags[c] = d.GroupCase[static_cast<std::size_t>(kGroupOfCase[c])] >= 0 ? 1 : -1;
        CaseUplift[c] = d.Groups[static_cast<std::size_t>(kGroupOfCase[c])].Uplift;
    }
    if (d.OneDirectionOnly != 0)
        for (std::size_t first : {1, 3, 5})
            if (CaseFlags[first] > 0 && CaseFlags[first + 1] > 0) CaseFlags[d.OneDirectionSense == 0 ? first + 1 : first] = -1;
}

}  // namespace report
