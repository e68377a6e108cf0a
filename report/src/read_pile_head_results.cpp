// kui_top.csv, the frame analysis's pile-head joint results: per pile of the
// grid a block of 28 lines (allowable-stress method, after one line of the
// deck concrete's allowable stresses) or of 121 lines (limit-state method).

#include <string>

#include "report/job.hpp"
#include "input_file.hpp"

namespace report {

namespace {

void ReadAllowable(InputFile& in, CPileHeadAllowable& h, const std::string& pile) {
    ValuesLine(in, 4, pile + "の有効厚さ");
    h.PunchDepth = in.Real();
    h.PullDepth = in.Real();
    h.SideDepth[0] = in.Real();
    h.SideDepth[1] = in.Real();
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        const std::string caseName = pile + "のケース" + std::to_string(c + 1);
        ValuesLine(in, 6, caseName + "の許容応力度と杭頭力");
        h.AllowableBearingStress[c] = in.Real();
        h.AllowableShearStress[c] = in.Real();
        h.AxialForce[c] = in.Real();
        h.HorizontalForce[c] = in.Real();
        h.Moment[c] = in.Real();
        h.PullOutCase[c] = in.Int();
        ValuesLine(in, 4, caseName + "の寸法");
        h.HeadDiameter[c] = in.Real();
        h.EmbedLength[c] = in.Real();
        h.CaseDepth[c] = in.Real();
        h.CaseSideDepth[c] = in.Real();
        ValuesLine(in, 4, caseName + "の応力度");
        h.VerticalBearingStress[c] = in.Real();
        h.VerticalShearStress[c] = in.Real();
        h.HorizontalBearingStress[c] = in.Real();
        h.HorizontalShearStress[c] = in.Real();
    }
}

void ReadLimitState(InputFile& in, CPileHeadLimitState& h, const std::string& pile) {
    for (std::size_t c = 0; c < kDesignCases; ++c)
        for (std::size_t s = 0; s < 6; ++s) {
            ValuesLine(in, 11, pile + "のケース" + std::to_string(c + 1) + "の設計用値");
            for (std::size_t k = 0; k < 5; ++k) {
                h.DesignTermsA[c][s][k] = in.Real();
                h.DesignTermsB[c][s][k] = in.Real();
            }
            h.DesignRowTotals[c][s] = in.Real();
        }
    ValuesLine(in, 3, pile + "の埋め込み長と縁端距離");
    h.EmbedLength = in.Real();
    h.EdgeDistance[0] = in.Real();
    h.EdgeDistance[1] = in.Real();
    for (std::size_t g = 0; g < kLoadGroups; ++g) {
        const std::string group = pile + "の検討条件" + std::to_string(g + 1);
        ValuesLine(in, 5, group + "の照査の有無");
        for (int& on : h.CheckSwitches[g]) on = in.Int();
        ValuesLine(in, 5, group + "の強度");
        h.DesignCompressiveStrength[g] = in.Real();
        h.PunchingStrength[g] = in.Real();
        h.BondStrength[g] = in.Real();
        h.BearingStrength[g] = in.Real();
        h.StructureFactor[g] = in.Real();
        ValuesLine(in, 2, group + "の水平力");
        h.ShearHorizontalForce[g][0] = in.Real();
        h.ShearHorizontalForce[g][1] = in.Real();
        ValuesLine(in, 2, group + "の軸力");
        h.ShearVerticalForce[g][0] = in.Real();
        h.ShearVerticalForce[g][1] = in.Real();
        ValuesLine(in, 2, group + "の軸力とモーメント");
        h.EmbedForceA[g] = in.Real();
        h.EmbedForceB[g] = in.Real();
        ValuesLine(in, 2, group + "の周長と杭幅");
        h.Perimeter[g] = in.Real();
        h.Width[g] = in.Real();
        for (std::size_t q = 0; q < 2; ++q) {
            ValuesLine(in, 6, group + "の押し抜きせん断の係数");
            for (auto& term : h.PunchingTerms[g]) term[q] = in.Real();
            ValuesLine(in, 3, group + "の押し抜きせん断耐力");
            h.PunchingCapacity[g][q] = in.Real();
            h.PunchingRatio[g][q] = in.Real();
            h.HorizontalShear[g][q] = in.Real();
        }
        ValuesLine(in, 3, group + "の必要埋め込み長");
        h.RequiredLengthAxial[g] = in.Real();
        h.RequiredLengthMoment[g] = in.Real();
        h.HorizontalShearStrength[g] = in.Real();
    }
}

}  // namespace

void CReportJob::ReadPileHeadResults() {
    InputFile in;
    if (!in.Open(folder_, "kui_top.csv")) RefuseMissing("kui_top.csv");
    const bool allowable = Conditions.DesignMethod == 0;
    if (allowable) {
        ValuesLine(in, 2, "上部工コンクリートの許容応力度");
        Conditions.HeadBearingStress = in.Real();
        Conditions.HeadShearStress = in.Real();
    }
    for (std::size_t k = 0; k < Piles.size(); ++k) {
        CPileData& pile = Piles[k];
        const std::string name = "杭" + std::to_string(k + 1);
        pile.HeadAllowable.reset();
        pile.HeadLimitState.reset();
        if (allowable)
            ReadAllowable(in, pile.HeadAllowable.emplace(), name);
        else
            ReadLimitState(in, pile.HeadLimitState.emplace(), name);
    }
    // More blocks than piles: the file belongs to another grid or method.
    if (in.TryLine()) in.Refuse("杭 " + std::to_string(Piles.size()) + " 本分の後に余分な行があります");
}

}  // namespace report
