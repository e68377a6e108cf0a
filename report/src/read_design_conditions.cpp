// shgn.csv, the design conditions Brannet writes for the report, read by
// its one reader and taken into the report's records.

#include <string>

#include "common/numeric.hpp"
#include "common/text_file.hpp"
#include "exchange/design_conditions.hpp"
#include "report/job.hpp"

namespace report {

namespace {

using exchange::DesignConditions;

// Copies the general conditions field by field. The rounding mode leaves by its own reference,
// because the job holds it and uses it in RoundDecimal.
void TakeGeneral(const exchange::GeneralConditions& g, CDesignConditions& d, int& roundingMode) {
    d.PierType = g.PierType;
    d.PierShape = g.PierShape;
    d.CalcMethod = g.CalcMethod;
    d.DesignMethod = g.DesignMethod;
    d.Direction = g.Direction;
    d.ConcreteStrength = g.ConcreteStrength;
    d.SteelModulus = g.SteelModulus;
    d.PileTipKind = g.PileTipKind;
    // The casts cut towards zero and do not round: a life of 49.5 would be kept as 49.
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
    d.MemberFactors = g.MemberFactors;
    d.LoadFactors = g.LoadFactors;
    d.SeismicCoefficient = g.SeismicCoefficient;
    d.RegionalCoefficient = g.RegionalCoefficient;
    d.GroundCoefficient = g.GroundCoefficient;
    d.ImportanceFactor = g.ImportanceFactor;
    // Worked out here from the three factors just copied, whatever SeismicByFactors says.
    d.SeismicProduct = exchange::SeismicFactorProduct(g.RegionalCoefficient, g.GroundCoefficient, g.ImportanceFactor);
    d.SeismicByFactors = g.SeismicByFactors;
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
    d.ShareFromHkaju = g.HorizontalSharingFlag;
    d.WidthSource = g.WidthSource;
    d.SharingRatio = g.SharingRatio;
}

// Assigning through the base reference replaces just the part shared with the exchange record. It
// comes first because the exponents below are derived from the slab values in rc.
void TakeRcDeck(const DesignConditions& f, CRcDeckData& rc) {
    static_cast<exchange::RcDeck&>(rc) = f.Rc;
    rc.SlabInertiaExponent = common::DecimalExponent(rc.Slab.Inertia);
    rc.SlabModulusExponent = common::DecimalExponent(rc.Slab.Modulus);
    rc.Weights = f.RcWeights;
}

// Layout A's weighed beam parts by section, and whether the beam's two end
// parts (the first and the fifth) are equally long.
void CountBeamParts(CPcDeckData& pc) {
    const std::vector<exchange::DeckWeightRecord>& parts = pc.BeamWeights.DeckWeightRecords;
    // Sections 0 and 1 have their own slots and any other number falls into slot 2, so sections 0,
    // 1, 2, 1, 0 count as 2, 2, 1. The counts are added to, which relies on a newly made pc.
    for (const exchange::DeckWeightRecord& r : parts) ++pc.PartKindCount[r.SectionNo == 0 ? 0 : r.SectionNo == 1 ? 1 : 2];
    // The lengths are compared exactly; even a difference in the last digit gives 0.
    pc.PartEndsEqual = Entry(parts, 0).WeighedLength == Entry(parts, 4).WeighedLength ? 1 : 0;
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
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        const exchange::StudyGroup& group = l.Groups[g];
        d.GroupCase[g] = f.GroupCase(g);
        // A negative case marks a group that is not studied: its record keeps the defaults, and
        // DeriveCaseFlags later turns the same sign into a flag of -1.
        if (d.GroupCase[g] < 0) continue;
        d.Groups[g] = group;
    }
    // The count and the two lists describe the same spans, index by index. The lists are appended
    // to, so d must arrive with them empty.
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
    // Everything filled below is cleared first, so that a repeated read neither appends to old
    // lists nor keeps the deck of the other pier type.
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
    Piles.reserve(f.Piles.size());  // a pile's records are large: built in place, never moved as the vector grows
    // Fills just the study part of each pile; the other records, such as the bearing results, are
    // taken in by their own readers.
    for (const exchange::StudyPile& p : f.Piles) static_cast<exchange::StudyPile&>(Piles.emplace_back()) = p;

    // Type 1 gets the RC deck and every other type the PC deck, so exactly one of the two is set
    // afterwards.
    if (d.PierType == 1) {
        TakeRcDeck(f, RcDeck.emplace());
        FreeLoadingWidth = f.RcWeights.FreeLoadingWidth;
    } else {
        FreeLoadingWidth = 0;
        CPcDeckData& pc = PcDeck.emplace();
        static_cast<exchange::PcDeck&>(pc) = f.Pc;
        // Just the weights for the studied direction are taken; the other set stays at its
        // defaults.
        if (f.AlongBeam()) {
            pc.BeamWeights = f.BeamWeights;
            CountBeamParts(pc);
        } else {
            pc.GirderWeights = f.GirderWeights;
        }
    }

    TakeLoadConditions(f, d);
    CustomCaseNamesFlag = f.Loads.RenameFlag;
    // The limit counts CP932 bytes: of two-byte characters 31 fit, taking 62.
    for (std::size_t g = 0; g < kStudyGroups; ++g) CustomCaseNames[g] = common::CutToCp932Width(f.Loads.CaseNames[g], 63);
    // Must come after TakeLoadConditions, whose group cases, uplift and one-direction settings it
    // reads.
    DeriveCaseFlags();
}

void CReportJob::DeriveCaseFlags() {
    const CDesignConditions& d = Conditions;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        const auto group = static_cast<std::size_t>(exchange::kStudyGroupOfCase[c]);
        CaseFlags[c] = d.GroupCase[group] >= 0 ? 1 : -1;
        CaseUplift[c] = d.Groups[group].Uplift;
    }
    // Cases 1 and 2, 3 and 4, 5 and 6 are the pairs of opposite senses. Where both of a pair are
    // on, sense 0 switches off the second (2, 4, 6) and any other value the first (1, 3, 5).
    if (d.OneDirectionOnly != 0)
        for (std::size_t first : {1, 3, 5})
            if (CaseFlags[first] > 0 && CaseFlags[first + 1] > 0) CaseFlags[d.OneDirectionSense == 0 ? first + 1 : first] = -1;
}

}  // namespace report
