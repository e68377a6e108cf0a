// kui_top.csv, the frame analysis's pile-head joint results, read by its one
// reader and taken into the pile records of the report.

#include "exchange/pile_head_results.hpp"
#include "report/job.hpp"

namespace report {

namespace {

void TakeAllowable(const exchange::PileHeadAllowable& f, CPileHeadAllowable& h) {
    h.PunchDepth = f.PunchDepth;
    h.PullDepth = f.PullDepth;
    h.SideDepth = f.SideDepth;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        const exchange::PileHeadAllowableCase& k = f.Cases[c];
        h.AllowableBearingStress[c] = k.AllowableBearingStress;
        h.AllowableShearStress[c] = k.AllowableShearStress;
        h.AxialForce[c] = k.AxialForce;
        h.HorizontalForce[c] = k.HorizontalForce;
        h.Moment[c] = k.Moment;
        h.PullOutCase[c] = k.PullOutCase;
        h.HeadDiameter[c] = k.HeadDiameter;
        h.EmbedLength[c] = k.EmbedLength;
        h.CaseDepth[c] = k.CaseDepth;
        h.CaseSideDepth[c] = k.CaseSideDepth;
        h.VerticalBearingStress[c] = k.VerticalBearingStress;
        h.VerticalShearStress[c] = k.VerticalShearStress;
        h.HorizontalBearingStress[c] = k.HorizontalBearingStress;
        h.HorizontalShearStress[c] = k.HorizontalShearStress;
    }
}

void TakeLimitState(const exchange::PileHeadLimitState& f, CPileHeadLimitState& h) {
    h.DesignTermsA = f.DesignTermsA;
    h.DesignTermsB = f.DesignTermsB;
    h.DesignRowTotals = f.DesignRowTotals;
    h.EmbedLength = f.EmbedLength;
    h.EdgeDistance = f.EdgeDistance;
    for (std::size_t g = 0; g < kLoadGroups; ++g) {
        const exchange::PileHeadLimitGroup& k = f.Groups[g];
        h.CheckSwitches[g] = k.CheckSwitches;
        h.DesignCompressiveStrength[g] = k.DesignCompressiveStrength;
        h.PunchingStrength[g] = k.PunchingStrength;
        h.BondStrength[g] = k.BondStrength;
        h.BearingStrength[g] = k.BearingStrength;
        h.StructureFactor[g] = k.StructureFactor;
        h.ShearHorizontalForce[g] = k.ShearHorizontalForce;
        h.ShearVerticalForce[g] = k.ShearVerticalForce;
        h.EmbedForceA[g] = k.EmbedForceA;
        h.EmbedForceB[g] = k.EmbedForceB;
        h.Perimeter[g] = k.Perimeter;
        h.Width[g] = k.Width;
        h.PunchingTerms[g] = k.PunchingTerms;
        h.PunchingCapacity[g] = k.PunchingCapacity;
        h.PunchingRatio[g] = k.PunchingRatio;
        h.HorizontalShear[g] = k.HorizontalShear;
        h.RequiredLengthAxial[g] = k.RequiredLengthAxial;
        h.RequiredLengthMoment[g] = k.RequiredLengthMoment;
        h.HorizontalShearStrength[g] = k.HorizontalShearStrength;
    }
}

}  // namespace

void CReportJob::ReadPileHeadResults() {
    const exchange::PileHeadResults file =
        exchange::ReadPileHeadResults(folder_, Piles.size(), Conditions.DesignMethod);
    if (file.DesignMethod == 0) {
        Conditions.HeadBearingStress = file.HeadBearingStress;
        Conditions.HeadShearStress = file.HeadShearStress;
    }
    for (std::size_t k = 0; k < Piles.size(); ++k) {
        CPileData& pile = Piles[k];
        pile.HeadAllowable.reset();
        pile.HeadLimitState.reset();
        if (file.DesignMethod == 0)
            TakeAllowable(file.Allowable[k], pile.HeadAllowable.emplace());
        else
            TakeLimitState(file.LimitState[k], pile.HeadLimitState.emplace());
    }
}

}  // namespace report
