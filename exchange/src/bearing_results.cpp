/*
 * Turns the pile bearing results into lines of values and reads them back. BearingResultLines and
 * ReadPile are two halves of one layout, with the same fields in the same order, so a change to
 * one needs the same change in the other. The flag line comes first, then one block per pile, in
 * which the element rows and the soil layers each follow their count. The number of piles is not
 * in the file, so the reader takes it from its caller.
 */
#include "exchange/bearing_results.hpp"

#include "common/text_file.hpp"
#include "csv_line.hpp"
#include "exchange/result_lines.hpp"

namespace exchange {

namespace {

// Fills b from the next block of lines. Each ValuesLine moves to the next line and checks that
// enough values are there; the reads after it take them from left to right, so their order is the
// file's order. A block with 2 element rows and 3 layers takes 7 + 2 + 3 = 12 lines, plus one per
// case.
void ReadPile(InputFile& in, PileBearing& b, const std::string& pile) {
    ValuesLine(in, 2, pile + "の要素行数と摩擦杭の区別");
    // The rows are sized from the count before the friction flag is read from the same line; the
    // loop below then takes one line per row.
    b.ElementRows.assign(static_cast<std::size_t>(in.Count(pile + "の要素行数", lim::kFrameMembers)), {});
    b.FrictionPile = in.Int();
    for (auto& row : b.ElementRows) {
        ValuesLine(in, 3, pile + "の要素行");
        for (double& v : row) v = in.Real();
    }
    ValuesLine(in, 2, pile + "の自重");
    b.WeightBeforeCorrosion = in.Real();
    b.WeightAfterCorrosion = in.Real();
    ValuesLine(in, 1, pile + "の土層数");
    b.Layers.assign(static_cast<std::size_t>(in.Count(pile + "の土層数", lim::kFrameMembers)), {});
    for (std::size_t k = 0; k < b.Layers.size(); ++k) {
        BearingLayer& l = b.Layers[k];
        ValuesLine(in, 10, pile + "の土層" + std::to_string(k + 1));
        l.Thickness = in.Real();
        l.AverageN = in.Real();
        l.TwoNiLi = in.Real();
        l.Adhesion = in.Real();
        l.AdhesionLi = in.Real();
        l.FrictionSandTerm = in.Real();
        l.LayerQu = in.Real();
        l.FrictionClayTerm = in.Real();
        l.LayerCohesion = in.Real();
        l.LayerKind = in.Int();
    }
    ValuesLine(in, 7, pile + "の合計値");
    for (double& v : b.Totals) v = in.Real();
    ValuesLine(in, 6, pile + "の算定式の区分と先端の値");
    for (int& code : b.FormulaCodes) code = in.Int();
    b.TipN1 = in.Real();
    b.TipN2 = in.Real();
    b.TipClosure = in.Real();
    ValuesLine(in, 3, pile + "の先端面積と周長");
    b.TipArea = in.Real();
    b.Perimeter = in.Real();
    b.TipDiameter = in.Real();
    ValuesLine(in, 3, pile + "の負の周面摩擦の値");
    b.EffectiveArea = in.Real();
    b.NegativeFriction = in.Real();
    b.TipCapacity = in.Real();
    // No count stands before the cases: the file must hold a line for each element Cases already
    // has.
    for (std::size_t c = 0; c < b.Cases.size(); ++c) {
        BearingCase& k = b.Cases[c];
        ValuesLine(in, 4, pile + "のケース" + std::to_string(c + 1) + "の支持力");
        k.PullOutCase = in.Int();
        k.SafetyFactor = in.Real();
        k.UltimateBearing = in.Real();
        k.AllowableBearing = in.Real();
    }
}

}  // namespace

std::vector<std::string> BearingResultLines(const BearingResults& file) {
    std::vector<std::string> o;
    CsvLine flags;
    for (int flag : file.BearingFileFlags) flags.I(flag);
    o.push_back(std::move(flags));
    for (const PileBearing& b : file.Piles) {
        o.push_back(CsvLine().I(static_cast<long long>(b.ElementRows.size())).I(b.FrictionPile));
        for (const auto& row : b.ElementRows) o.push_back(CsvLine().Fs(row));
        o.push_back(CsvLine().F(b.WeightBeforeCorrosion).F(b.WeightAfterCorrosion));
        o.push_back(CsvLine().I(static_cast<long long>(b.Layers.size())));
        for (const BearingLayer& l : b.Layers)
            o.push_back(CsvLine()
                            .F(l.Thickness)
                            .F(l.AverageN)
                            .F(l.TwoNiLi)
                            .F(l.Adhesion)
                            .F(l.AdhesionLi)
                            .F(l.FrictionSandTerm)
                            .F(l.LayerQu)
                            .F(l.FrictionClayTerm)
                            .F(l.LayerCohesion)
                            .I(l.LayerKind));
        o.push_back(CsvLine().Fs(b.Totals));
        CsvLine codes;
        for (int code : b.FormulaCodes) codes.I(code);
        // The codes share their line with the three tip values; ReadPile asks for 6 values there.
        o.push_back(std::move(codes.F(b.TipN1).F(b.TipN2).F(b.TipClosure)));
        o.push_back(CsvLine().F(b.TipArea).F(b.Perimeter).F(b.TipDiameter));
        o.push_back(CsvLine().F(b.EffectiveArea).F(b.NegativeFriction).F(b.TipCapacity));
        for (const BearingCase& c : b.Cases)
            o.push_back(CsvLine().I(c.PullOutCase).F(c.SafetyFactor).F(c.UltimateBearing).F(c.AllowableBearing));
    }
    return o;
}

bool WriteBearingResults(const std::filesystem::path& folder, const BearingResults& file, std::string* error) {
    return common::WriteTextLines(folder / kBearingResultsName, BearingResultLines(file), error);
}

BearingResults ReadBearingResults(const std::filesystem::path& folder, std::size_t piles) {
    InputFile in;
    OpenResultFile(in, folder, kBearingResultsName);
    BearingResults file;
    ValuesLine(in, 4, "自重と短期荷重の区分");
    for (int& flag : file.BearingFileFlags) flag = in.Int();
    // Each pile is added first and filled in place; index 0 is named 杭1 in messages. A file with
    // too few blocks is refused at the first line it lacks.
    for (std::size_t k = 0; k < piles; ++k) ReadPile(in, file.Piles.emplace_back(), PileWhat(k));
    // More blocks than piles: the file belongs to another grid.
    ExpectEnd(in, "杭 " + std::to_string(piles) + " 本分");
    return file;
}

}  // namespace exchange
