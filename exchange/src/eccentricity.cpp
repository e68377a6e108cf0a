/*
 * Stores the results of an eccentricity calculation as comma-separated text and reads them back in
 * the same order. A common head of five lines comes first, and its leading value, Kind, chooses
 * the rest: one line for each pile when it is 0, otherwise a list of pair columns and a four-line
 * block for each pair. The pile grid size is not in the file, so the reader's caller must supply
 * it.
 */
#include "exchange/eccentricity.hpp"

#include "common/format.hpp"
#include "common/pile_soil.hpp"
#include "common/text_file.hpp"
#include "exchange/input_file.hpp"

namespace exchange {

namespace {

using common::FormatPrintf;

// ReadAxialPile takes these seven fields back by position alone, so both functions must change
// together.
std::string AxialLine(const AxialPile& p) {
    return FormatPrintf("%d,%f,%f,%f,%f,%f,%f", p.AxialKind, p.AxialArea, p.PileModulus, p.AxialLf, p.AxialLprime,
                        p.AxialLeq, p.BatterAngle);
}

void ReadAxialPile(InputFile& in, AxialPile& p) {
    in.Line("斜杭の軸方向ばね");
    p.AxialKind = in.Int();
    p.AxialArea = in.Real();
    p.PileModulus = in.Real();
    p.AxialLf = in.Real();
    p.AxialLprime = in.Real();
    p.AxialLeq = in.Real();
    p.BatterAngle = in.Real();
}

}  // namespace

// Writes the piles or pairs as they stand in their vectors, without checking their number. For
// ReadEccentricity to read the text back, Piles must hold lines * perLine entries, or Pairs lines
// * PairColumns.size(), ordered line by line.
std::vector<std::string> EccentricityLines(const Eccentricity& f) {
    std::vector<std::string> o;
    o.push_back(FormatPrintf("%d", f.Kind));
    o.push_back(FormatPrintf("%f,%f,%d,%f,%f,%d", f.TractionEccentricity, f.TractionTotal, f.TractionDistribution,
                             f.BerthingEccentricity, f.BerthingTotal, f.BerthingDistribution));
    o.push_back(FormatPrintf("%f,%f", f.K, f.E2K));
    o.push_back(FormatPrintf("%f,%f", f.KStudy, f.EKStudy));
    o.push_back(FormatPrintf("%f,%f,%f,%f", f.ShareT, f.TractionForce, f.ShareB, f.BerthingForce));
    if (f.Kind == 0) {
        // TopInertia gets a number of decimals that depends on its own value; the other reals have
        // the six of %f, so they come back rounded to six decimals.
        for (const PileSpring& p : f.Piles)
            o.push_back(FormatPrintf("%f,%f,%.*f,%f,%f,%f,%f", p.FreeLength, p.EquivalentBeta,
                                     common::SpringInertiaDecimals(p.TopInertia), p.TopInertia, p.Eccentricity,
                                     p.HorizontalStiffness, p.EccK, p.Ecc2K));
        return o;
    }
    o.push_back(FormatPrintf("%d", static_cast<int>(f.PairColumns.size())));
    std::string columns;
    for (int c : f.PairColumns) columns += FormatPrintf("%d,", c);
    // Each column is followed by a comma, so columns 0 and 2 give "0,2,". With no pairs the line
    // is still written, because the reader moves to it before its loop.
    o.push_back(columns);
    for (const PairSpring& p : f.Pairs) {
        o.push_back(FormatPrintf("%f", p.Eccentricity));
        o.push_back(AxialLine(p.Piles[0]));
        o.push_back(AxialLine(p.Piles[1]));
        o.push_back(FormatPrintf("%f,%f,%f", p.HorizontalStiffness, p.EccK, p.Ecc2K));
    }
    return o;
}

bool WriteEccentricity(const std::filesystem::path& folder, const Eccentricity& file, std::string* error) {
    return common::WriteTextLines(folder / kEccentricityName, EccentricityLines(file), error);
}

// The result is empty only when the file cannot be opened; bad contents are left to InputFile.
// lines and perLine must match the grid the file was written for, since they set how many records
// are read.
std::optional<Eccentricity> ReadEccentricity(const std::filesystem::path& folder, int lines, int perLine) {
    InputFile in;
    if (!in.Open(folder, kEccentricityName)) return std::nullopt;
    Eccentricity f;
    in.Line("杭の種類");
    f.Kind = in.Int();
    in.Line("偏心量と外力");
    f.TractionEccentricity = in.Real();
    f.TractionTotal = in.Real();
    f.TractionDistribution = in.Int();
    f.BerthingEccentricity = in.Real();
    f.BerthingTotal = in.Real();
    f.BerthingDistribution = in.Int();
    in.Line("全杭のばねの合計");
    f.K = in.Real();
    f.E2K = in.Real();
    in.Line("検討杭列のばねの合計");
    f.KStudy = in.Real();
    f.EKStudy = in.Real();
    in.Line("分担率と分担力");
    f.ShareT = in.Real();
    f.TractionForce = in.Real();
    f.ShareB = in.Real();
    f.BerthingForce = in.Real();

    if (f.Kind == 0) {
        for (int i = 0; i < lines; ++i)
            for (int j = 0; j < perLine; ++j) {
                in.Line("杭の水平ばね");
                PileSpring& p = f.Piles.emplace_back();
                p.FreeLength = in.Real();
                p.EquivalentBeta = in.Real();
                p.TopInertia = in.Real();
                p.Eccentricity = in.Real();
                p.HorizontalStiffness = in.Real();
                p.EccK = in.Real();
                p.Ecc2K = in.Real();
            }
        return f;
    }
    in.Line("組杭の数");
    const int pairs = in.Count("組杭の数", lim::kPileLines, 0);
    in.Line("組杭の杭列");
    for (int k = 0; k < pairs; ++k) {
        // Columns count from 0, but the message shows them from 1. With perLine = 4, columns 0 to
        // 2 are accepted; 3 is refused because its partner would be column 4.
        const int column = in.Int();
        // The pair's second pile is the next column of the line.
        if (column < 0 || column >= perLine - 1)
            in.Refuse("組杭の杭 " + std::to_string(column + 1) + "列目が杭の数 " + std::to_string(perLine) + " の外です");
        f.PairColumns.push_back(column);
    }
    // The column list appears once and applies to every pile line, so 2 lines with 3 pairs give 6
    // blocks, 24 text lines in all. The loop order must stay line first, then pair.
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < pairs; ++j) {
            PairSpring& p = f.Pairs.emplace_back();
            in.Line("組杭の位置");
            p.Eccentricity = in.Real();
            ReadAxialPile(in, p.Piles[0]);
            ReadAxialPile(in, p.Piles[1]);
            in.Line("組杭のばね");
            p.HorizontalStiffness = in.Real();
            p.EccK = in.Real();
            p.Ecc2K = in.Real();
        }
    return f;
}

}  // namespace exchange
