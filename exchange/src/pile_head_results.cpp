/*
 * Stores and reads back the pile-head check values in one of two layouts, chosen by the design
 * method. Zero gives a line of two stresses and then a block of allowable-stress values per pile;
 * any other value gives limit-state blocks alone. Neither the method nor the number of piles is in
 * the file, so the reader needs both from its caller. Each layout has one function that adds lines
 * and one that reads them, and the two must agree in line order and in the number of values per
 * line.
 */
#include "exchange/pile_head_results.hpp"

#include "common/text_file.hpp"
#include "csv_line.hpp"
#include "exchange/result_lines.hpp"

namespace exchange {

namespace {

// A pile takes one line of depths and then three lines per case: allowables with the head forces,
// dimensions, stresses. With 4 cases that would be 1 + 4 * 3 = 13 lines.
void AllowableLines(std::vector<std::string>& o, const PileHeadAllowable& p) {
    o.push_back(CsvLine().F(p.PunchDepth).F(p.PullDepth).Fs(p.SideDepth));
    for (const PileHeadAllowableCase& c : p.Cases) {
        o.push_back(CsvLine()
                        .F(c.AllowableBearingStress)
                        .F(c.AllowableShearStress)
                        .F(c.AxialForce)
                        .F(c.HorizontalForce)
                        .F(c.Moment)
                        .I(c.PullOutCase));
        o.push_back(CsvLine().F(c.HeadDiameter).F(c.EmbedLength).F(c.CaseDepth).F(c.CaseSideDepth));
        o.push_back(CsvLine()
                        .F(c.VerticalBearingStress)
                        .F(c.VerticalShearStress)
                        .F(c.HorizontalBearingStress)
                        .F(c.HorizontalShearStress));
    }
}

// The design values of all cases come first, then one line of lengths, then eleven lines per
// group: six single lines, two for each of the two values of q, and a closing one.
void LimitStateLines(std::vector<std::string>& o, const PileHeadLimitState& p) {
    for (std::size_t c = 0; c < kDesignCases; ++c)
        for (std::size_t r = 0; r < 6; ++r) {
            CsvLine line;
            // Terms A and B alternate, so a row holds A0, B0, A1, B1 up to A4, B4 and then its
            // total: 5 * 2 + 1 = 11 values, the number ReadLimitState asks for.
            for (std::size_t k = 0; k < 5; ++k) line.F(p.DesignTermsA[c][r][k]).F(p.DesignTermsB[c][r][k]);
            o.push_back(std::move(line.F(p.DesignRowTotals[c][r])));
        }
    o.push_back(CsvLine().F(p.EmbedLength).Fs(p.EdgeDistance));
    for (const PileHeadLimitGroup& g : p.Groups) {
        CsvLine switches;
        for (int on : g.CheckSwitches) switches.I(on);
        o.push_back(std::move(switches));
        o.push_back(CsvLine()
                        .F(g.DesignCompressiveStrength)
                        .F(g.PunchingStrength)
                        .F(g.BondStrength)
                        .F(g.BearingStrength)
                        .F(g.StructureFactor));
        o.push_back(CsvLine().Fs(g.ShearHorizontalForce));
        o.push_back(CsvLine().Fs(g.ShearVerticalForce));
        o.push_back(CsvLine().F(g.EmbedForceA).F(g.EmbedForceB));
        o.push_back(CsvLine().F(g.Perimeter).F(g.Width));
        for (std::size_t q = 0; q < 2; ++q) {
            CsvLine terms;
            // PunchingTerms is indexed by term and then by q, while the file goes by q: the line
            // for q = 0 holds element 0 of all the terms, and the line for q = 1 holds element 1.
            for (const auto& term : g.PunchingTerms) terms.F(term[q]);
            o.push_back(std::move(terms));
            o.push_back(CsvLine().F(g.PunchingCapacity[q]).F(g.PunchingRatio[q]).F(g.HorizontalShear[q]));
        }
        o.push_back(CsvLine().F(g.RequiredLengthAxial).F(g.RequiredLengthMoment).F(g.HorizontalShearStrength));
    }
}

// Mirrors AllowableLines. The number given to ValuesLine has to equal the reads that follow it,
// such as 6 for five reals and the integer PullOutCase, so a new column changes both.
void ReadAllowable(InputFile& in, PileHeadAllowable& h, const std::string& pile) {
    ValuesLine(in, 4, pile + "の有効厚さ");
    h.PunchDepth = in.Real();
    h.PullDepth = in.Real();
    h.SideDepth[0] = in.Real();
    h.SideDepth[1] = in.Real();
    for (std::size_t k = 0; k < kDesignCases; ++k) {
        PileHeadAllowableCase& c = h.Cases[k];
        const std::string caseName = pile + "のケース" + std::to_string(k + 1);
        ValuesLine(in, 6, caseName + "の許容応力度と杭頭力");
        c.AllowableBearingStress = in.Real();
        c.AllowableShearStress = in.Real();
        c.AxialForce = in.Real();
        c.HorizontalForce = in.Real();
        c.Moment = in.Real();
        c.PullOutCase = in.Int();
        ValuesLine(in, 4, caseName + "の寸法");
        c.HeadDiameter = in.Real();
        c.EmbedLength = in.Real();
        c.CaseDepth = in.Real();
        c.CaseSideDepth = in.Real();
        ValuesLine(in, 4, caseName + "の応力度");
        c.VerticalBearingStress = in.Real();
        c.VerticalShearStress = in.Real();
        c.HorizontalBearingStress = in.Real();
        c.HorizontalShearStress = in.Real();
    }
}

void ReadLimitState(InputFile& in, PileHeadLimitState& h, const std::string& pile) {
    // The case must stay the outer loop, as in the writer; with the loops swapped the rows would
    // land under the wrong case.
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
    for (std::size_t k = 0; k < kStudyGroups; ++k) {
        PileHeadLimitGroup& g = h.Groups[k];
        const std::string group = pile + "の検討条件" + std::to_string(k + 1);
        ValuesLine(in, 5, group + "の照査の有無");
        // Reads one value per element, so the 5 above has to match the size of CheckSwitches.
        for (int& on : g.CheckSwitches) on = in.Int();
        ValuesLine(in, 5, group + "の強度");
        g.DesignCompressiveStrength = in.Real();
        g.PunchingStrength = in.Real();
        g.BondStrength = in.Real();
        g.BearingStrength = in.Real();
        g.StructureFactor = in.Real();
        ValuesLine(in, 2, group + "の水平力");
        g.ShearHorizontalForce[0] = in.Real();
        g.ShearHorizontalForce[1] = in.Real();
        ValuesLine(in, 2, group + "の軸力");
        g.ShearVerticalForce[0] = in.Real();
        g.ShearVerticalForce[1] = in.Real();
        ValuesLine(in, 2, group + "の軸力とモーメント");
        g.EmbedForceA = in.Real();
        g.EmbedForceB = in.Real();
        ValuesLine(in, 2, group + "の周長と杭幅");
        g.Perimeter = in.Real();
        g.Width = in.Real();
        for (std::size_t q = 0; q < 2; ++q) {
            ValuesLine(in, 6, group + "の押し抜きせん断の係数");
            // Picks element q of each term, matching the layout by q in LimitStateLines. Reading
            // the array straight through would mix the values of the two q.
            for (auto& term : g.PunchingTerms) term[q] = in.Real();
            ValuesLine(in, 3, group + "の押し抜きせん断耐力");
            g.PunchingCapacity[q] = in.Real();
            g.PunchingRatio[q] = in.Real();
            g.HorizontalShear[q] = in.Real();
        }
        ValuesLine(in, 3, group + "の必要埋め込み長");
        g.RequiredLengthAxial = in.Real();
        g.RequiredLengthMoment = in.Real();
        g.HorizontalShearStrength = in.Real();
    }
}

}  // namespace

std::vector<std::string> PileHeadResultLines(const PileHeadResults& file) {
    std::vector<std::string> o;
    // DesignMethod alone decides which list is written. The other list is ignored even when it is
    // filled, and the two head stresses go out only when the method is 0.
    if (file.DesignMethod != 0) {
        for (const PileHeadLimitState& p : file.LimitState) LimitStateLines(o, p);
        return o;
    }
    o.push_back(CsvLine().F(file.HeadBearingStress).F(file.HeadShearStress));
    for (const PileHeadAllowable& p : file.Allowable) AllowableLines(o, p);
    return o;
}

bool WritePileHeadResults(const std::filesystem::path& folder, const PileHeadResults& file, std::string* error) {
    return common::WriteTextLines(folder / kPileHeadResultsName, PileHeadResultLines(file), error);
}

// Both piles and designMethod must be those the file was written with, since they alone tell which
// blocks to expect and how many. The method is also stored in the result, so that writing it again
// picks the same layout.
PileHeadResults ReadPileHeadResults(const std::filesystem::path& folder, std::size_t piles, int designMethod) {
    InputFile in;
    OpenResultFile(in, folder, kPileHeadResultsName);
    PileHeadResults file;
    file.DesignMethod = designMethod;
    if (designMethod == 0) {
        ValuesLine(in, 2, "上部工コンクリートの許容応力度");
        file.HeadBearingStress = in.Real();
        file.HeadShearStress = in.Real();
    }
    // One entry is appended per pile, so the list of the chosen method ends with exactly piles
    // entries and the other one stays empty.
    for (std::size_t k = 0; k < piles; ++k) {
        if (designMethod == 0)
            ReadAllowable(in, file.Allowable.emplace_back(), PileWhat(k));
        else
            ReadLimitState(in, file.LimitState.emplace_back(), PileWhat(k));
    }
    // More blocks than piles: the file belongs to another grid or method.
    ExpectEnd(in, "杭 " + std::to_string(piles) + " 本分");
    return file;
}

}  // namespace exchange
