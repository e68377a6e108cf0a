// kui_siji.csv, the frame analysis's bearing results: a line of four
// switches, then per pile of the grid a block whose layer and element rows
// are counted on lines of their own.

#include <string>

#include "report/job.hpp"
#include "input_file.hpp"

namespace report {

namespace {

void ReadPileBlock(InputFile& in, CPileBearing& b, const std::string& pile) {
    ValuesLine(in, 2, pile + "の要素行数と摩擦杭の区別");
    b.ElementRowCount = in.Count(pile + "の要素行数", lim::kFrameMembers);
    b.FrictionPile = in.Int();
    b.ElementRows.assign(static_cast<std::size_t>(b.ElementRowCount), {});
    for (auto& row : b.ElementRows) {
        ValuesLine(in, 3, pile + "の要素行");
        for (double& v : row) v = in.Real();
    }
    ValuesLine(in, 2, pile + "の自重");
    b.WeightBeforeCorrosion = in.Real();
    b.WeightAfterCorrosion = in.Real();
    ValuesLine(in, 1, pile + "の土層数");
    b.LayerCount = in.Count(pile + "の土層数", lim::kFrameMembers);
    const auto n = static_cast<std::size_t>(b.LayerCount);
    for (auto* column : {&b.Thickness, &b.AverageN, &b.TwoNiLi, &b.Adhesion, &b.AdhesionLi, &b.FrictionSandTerm,
                         &b.LayerQu, &b.FrictionClayTerm, &b.LayerCohesion})
        column->assign(n, 0.0);
    b.LayerKind.assign(n, 0);
    for (std::size_t k = 0; k < n; ++k) {
        ValuesLine(in, 10, pile + "の土層" + std::to_string(k + 1));
        b.Thickness[k] = in.Real();
        b.AverageN[k] = in.Real();
        b.TwoNiLi[k] = in.Real();
        b.Adhesion[k] = in.Real();
        b.AdhesionLi[k] = in.Real();
        b.FrictionSandTerm[k] = in.Real();
        b.LayerQu[k] = in.Real();
        b.FrictionClayTerm[k] = in.Real();
        b.LayerCohesion[k] = in.Real();
        b.LayerKind[k] = in.Int();
    }
    ValuesLine(in, 7, pile + "の合計値");
    for (double& v : b.Totals) v = in.Real();
    ValuesLine(in, 6, pile + "の算定式の区分と先端の値");
    for (int& code : b.FormulaCodes) code = in.Int();
    b.TipN1 = in.Real();
    b.TipN2 = in.Real();
    b.TipClosure = in.Real();
    // A pile without layer rows has no bearing stratum to look at: it counts
    // as sandy with no tip value.
    if (n == 0)
        b.TipValue = 0.0;
    else if (b.Adhesion[n - 1] > 0.0)
        b.TipValue = b.LayerCohesion[n - 1];
    else
        b.TipValue = (b.TipN1 + b.TipN2) / 2.0;
    ValuesLine(in, 3, pile + "の先端面積と周長");
    b.TipArea = in.Real();
    b.Perimeter = in.Real();
    b.TipDiameter = in.Real();
    ValuesLine(in, 3, pile + "の負の周面摩擦の値");
    b.EffectiveArea = in.Real();
    b.NegativeFriction = in.Real();
    b.TipCapacity = in.Real();
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        ValuesLine(in, 4, pile + "のケース" + std::to_string(c + 1) + "の支持力");
        b.PullOutCase[c] = in.Int();
        b.SafetyFactor[c] = in.Real();
        b.UltimateBearing[c] = in.Real();
        b.AllowableBearing[c] = in.Real();
    }
}

}  // namespace

void CReportJob::ReadBearingResults() {
    InputFile in;
    if (!in.Open(folder_, "kui_siji.csv")) RefuseMissing("kui_siji.csv");
    ValuesLine(in, 4, "自重と短期荷重の区分");
    for (int& flag : BearingFileFlags) flag = in.Int();
    for (std::size_t k = 0; k < Piles.size(); ++k)
        ReadPileBlock(in, Piles[k].Bearing, "杭" + std::to_string(k + 1));
    // More blocks than piles: the file belongs to another grid.
    if (in.TryLine()) in.Refuse("杭 " + std::to_string(Piles.size()) + " 本分の後に余分な行があります");
    if (!Piles.empty()) {
        BearingFormulaVariant = Piles.back().Bearing.FormulaCodes[0];
        BearingVariantC = Piles.back().Bearing.FormulaCodes[2];
    }
}

}  // namespace report
