// kui_nire.csv, Velmik's embedment data: the method and the constant C, then
// per pile of the grid its D, I, L and E, for the average-β method kH, β and
// the depth of the mean of the two subgrade states, and its layer lines under
// their own count line.

#include <string>

#include "report/job.hpp"
#include "input_file.hpp"

namespace report {

void CReportJob::ReadEmbedmentResults() {
    InputFile in;
    OpenResultFile(in, folder_, "kui_nire.csv");
    ValuesLine(in, 2, "照査方法と係数");
    Conditions.EmbedmentMode = in.Int();
    Conditions.EmbedmentValue = in.Real();
    const bool averageBeta = Conditions.EmbedmentMode == 0;
    for (std::size_t k = 0; k < Piles.size(); ++k) {
        CPileData& p = Piles[k];
        CPileBearing& b = p.Bearing;
        const std::string pile = PileWhat(k);
        ValuesLine(in, 4, pile + "の杭径・断面二次モーメント・根入れ長・弾性係数");
        b.EmbedDiameter = in.Real();
        b.EmbedInertia = in.Real();
        p.EmbedmentLength = in.Real();
        b.EmbedModulus = in.Real() / 1000000.0;
        if (averageBeta)
            for (std::size_t s = 0; s < 2; ++s) {
                ValuesLine(in, 3, pile + "の平均kHとβ");
                b.MeanSubgrade[s] = in.Real();
                b.MeanBeta[s] = in.Real();
                b.MeanDepth[s] = in.Real();
            }
        ValuesLine(in, 1, pile + "の層の数");
        b.EmbedLayers.assign(static_cast<std::size_t>(in.Count(pile + "の層の数", lim::kFrameMembers)), EmbedmentLayer{});
        for (std::size_t r = 0; r < b.EmbedLayers.size(); ++r) {
            EmbedmentLayer& l = b.EmbedLayers[r];
            const std::string what = pile + "の層" + std::to_string(r + 1);
            if (averageBeta) {
                ValuesLine(in, 3, what);
                l.Length[0] = l.Length[1] = in.Real();
                l.Subgrade[0] = in.Real();
                l.Subgrade[1] = in.Real();
                continue;
            }
            ValuesLine(in, 9, what);
            l.Length[0] = in.Real();
            l.Length[1] = in.Real();
            l.Inertia = in.Real();
            l.Subgrade[0] = in.Real();
            l.Subgrade[1] = in.Real();
            l.Beta[0] = in.Real();
            l.Beta[1] = in.Real();
            l.BetaLength[0] = in.Real();
            l.BetaLength[1] = in.Real();
        }
    }
    ExpectEnd(in, "杭 " + std::to_string(Piles.size()) + " 本");
}

}  // namespace report
