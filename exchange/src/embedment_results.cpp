/*
 * Stores pile embedment results as comma-separated text and reads them back. The mode on the first
 * line decides the layout of everything after it: mode 0 adds two lines of mean values to each
 * pile and shortens its layer lines, while other modes write full layer lines. Each pile gives its
 * own layer count, but the number of piles comes from the reader's caller.
 */
#include "exchange/embedment_results.hpp"

#include "common/text_file.hpp"
#include "csv_line.hpp"
#include "exchange/result_lines.hpp"

namespace exchange {

std::vector<std::string> EmbedmentResultLines(const EmbedmentResults& file) {
    std::vector<std::string> o;
    // With 3 layers, a pile takes 1 + 2 + 1 + 3 = 7 lines in mode 0 and 1 + 1 + 3 = 5 in the
    // others.
    const bool averageBeta = file.EmbedmentMode == 0;
    o.push_back(CsvLine().I(file.EmbedmentMode).F(file.EmbedmentValue));
    for (const PileEmbedment& p : file.Piles) {
        o.push_back(CsvLine().F(p.EmbedDiameter).F(p.EmbedInertia).F(p.EmbedmentLength).F(p.EmbedModulus));
        if (averageBeta)
            for (std::size_t s = 0; s < 2; ++s)
                o.push_back(CsvLine().F(p.MeanSubgrade[s]).F(p.MeanBeta[s]).F(p.MeanDepth[s]));
        o.push_back(CsvLine().I(static_cast<long long>(p.EmbedLayers.size())));
        // Mode 0 keeps only Length[0] and the two subgrade values, so a differing Length[1], the
        // inertia and the beta values are lost when the file is read back.
        for (const EmbedmentLayer& l : p.EmbedLayers) {
            if (averageBeta)
                o.push_back(CsvLine().F(l.Length[0]).Fs(l.Subgrade));
            else
                o.push_back(CsvLine().Fs(l.Length).F(l.Inertia).Fs(l.Subgrade).Fs(l.Beta).Fs(l.BetaLength));
        }
    }
    return o;
}

bool WriteEmbedmentResults(const std::filesystem::path& folder, const EmbedmentResults& file, std::string* error) {
    return common::WriteTextLines(folder / kEmbedmentResultsName, EmbedmentResultLines(file), error);
}

// The count given to ValuesLine before each group of reads must equal the number of values the
// writer puts on that line.
EmbedmentResults ReadEmbedmentResults(const std::filesystem::path& folder, std::size_t piles) {
    InputFile in;
    OpenResultFile(in, folder, kEmbedmentResultsName);
    EmbedmentResults file;
    ValuesLine(in, 2, "照査方法と係数");
    file.EmbedmentMode = in.Int();
    file.EmbedmentValue = in.Real();
    const bool averageBeta = file.EmbedmentMode == 0;
    for (std::size_t k = 0; k < piles; ++k) {
        PileEmbedment& p = file.Piles.emplace_back();
        const std::string pile = PileWhat(k);
        ValuesLine(in, 4, pile + "の杭径・断面二次モーメント・根入れ長・弾性係数");
        p.EmbedDiameter = in.Real();
        p.EmbedInertia = in.Real();
        p.EmbedmentLength = in.Real();
        p.EmbedModulus = in.Real();
        if (averageBeta)
            for (std::size_t s = 0; s < 2; ++s) {
                ValuesLine(in, 3, pile + "の平均kHとβ");
                p.MeanSubgrade[s] = in.Real();
                p.MeanBeta[s] = in.Real();
                p.MeanDepth[s] = in.Real();
            }
        ValuesLine(in, 1, pile + "の層の数");
        p.EmbedLayers.assign(static_cast<std::size_t>(in.Count(pile + "の層の数", lim::kFrameMembers)),
                             EmbedmentLayer{});
        for (std::size_t r = 0; r < p.EmbedLayers.size(); ++r) {
            EmbedmentLayer& l = p.EmbedLayers[r];
            const std::string what = pile + "の層" + std::to_string(r + 1);
            if (averageBeta) {
                ValuesLine(in, 3, what);
                // One length was stored, so it fills both entries; inertia, Beta and BetaLength
                // keep their defaults from EmbedmentLayer{}.
                l.Length[0] = l.Length[1] = in.Real();
                l.Subgrade[0] = in.Real();
                l.Subgrade[1] = in.Real();
                continue;
            }
            // Nine values: four pairs plus the single inertia, which stands between the Length and
            // Subgrade pairs.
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
    // A file with more piles than the caller asked for still has text here, which this end check
    // is there to catch.
    ExpectEnd(in, "杭 " + std::to_string(piles) + " 本");
    return file;
}

}  // namespace exchange
