/*
 * Writes and reads the checks of piles and the reactions of supports for all analysis cases. The
 * file starts with data per pile, followed by the design cases of all piles and then of all
 * supports; the remaining cases follow, with head values alone for the piles. Whether a pile has a
 * joint, and which stress check point is in use, decides which lines are present. The check point
 * and the number of piles are not in the file, so the reader gets them from its caller. The pile
 * data must be read first, as the case blocks depend on it.
 */
#include "exchange/support_reactions.hpp"

#include "common/text_file.hpp"
#include "csv_line.hpp"
#include "exchange/result_lines.hpp"

namespace exchange {

namespace {

void SectionLine(std::vector<std::string>& o, const CheckSection& s) {
    o.push_back(CsvLine().F(s.Area).F(s.Modulus).F(s.Radius));
}

void StressLines(std::vector<std::string>& o, const StressCheck& s) {
    o.push_back(CsvLine().F(s.AllowableBending).F(s.AllowableCompression).F(s.AxialStress).F(s.BendingStress));
    o.push_back(CsvLine().F(s.CompressionRatio).F(s.TensionStress));
}

// The order here is section forces, displacements, acting forces. SupportLines puts the acting
// forces before the displacements, so the two cannot share a reader.
void HeadLines(std::vector<std::string>& o, const HeadValues& h) {
    o.push_back(CsvLine().Fs(h.SectionForces));
    o.push_back(CsvLine().Fs(h.Displacements));
    o.push_back(CsvLine().Fs(h.ActingForces));
}

// The node number is repeated in each case, which makes four lines per support and case.
void SupportLines(std::vector<std::string>& o, const SupportReaction& s, std::size_t c) {
    o.push_back(CsvLine().I(s.NodeNumber));
    o.push_back(CsvLine().Fs(s.SectionForces[c]));
    o.push_back(CsvLine().Fs(s.ActingForces[c]));
    o.push_back(CsvLine().Fs(s.Displacements[c]));
}

// Six lines open each case. With check point 0 three more follow, 9 in all; otherwise a count and
// three lines per range follow, so 2 ranges give 6 + 1 + 2 * 3 = 13. A joint adds three lines at
// the end.
void CaseLines(std::vector<std::string>& o, const PileCheck& p, std::size_t c, int stressCheckPoint) {
    const PileCheckCase& k = p.Cases[c];
    HeadLines(o, p.Heads[c]);
    for (const PartMaximum* m : {&k.Upper, &k.SoilMax}) o.push_back(CsvLine().F(m->Moment).F(m->Depth).I(m->Flag));
    o.push_back(CsvLine().F(k.HalfMoment).F(k.HalfMomentDepth).F(k.JointReductionRate));
    if (stressCheckPoint == 0) {
        const CheckPoint none;
        // A case without points is written from a default CheckPoint, because the reader expects
        // these three lines whenever the check point is 0.
        const CheckPoint& q = k.Points.empty() ? none : k.Points[0];
        o.push_back(CsvLine()
                        .F(q.Moment)
                        .F(q.Section.Modulus)
                        .F(q.Axial)
                        .F(q.Section.Area)
                        .F(q.Section.Radius)
                        .F(q.Slenderness));
        StressLines(o, q.Stress);
    } else {
        o.push_back(CsvLine().I(static_cast<long long>(k.Points.size())));
        // The section is not repeated here; it stands with the range of the same index in the pile
        // data.
        for (const CheckPoint& q : k.Points) {
            o.push_back(CsvLine().F(q.Moment).F(q.Axial).F(q.Slenderness));
            StressLines(o, q.Stress);
        }
    }
    // A negative JointElement means no joint, and its three lines are then left out. ReadCase
    // makes the same test on the value read from the pile data.
    if (p.JointElement < 0) return;
    o.push_back(CsvLine().F(k.JointAxial).F(k.JointMoment));
    StressLines(o, k.JointStress);
}

void ReadSection(InputFile& in, CheckSection& s, const std::string& what) {
    ValuesLine(in, 3, what);
    s.Area = in.Real();
    s.Modulus = in.Real();
    s.Radius = in.Real();
}

// Reads what is common to all cases of a pile. JointElement has to come first, since it decides
// whether a joint section follows and how many ranges are allowed.
void ReadPile(InputFile& in, PileCheck& p, int stressCheckPoint, const std::string& pile) {
    ValuesLine(in, 1, pile + "の継手要素");
    p.JointElement = in.Int();
    ValuesLine(in, 4, pile + "の座屈長と1/β");
    // Length and 1/β alternate on the line: the pair for index 0, then the pair for index 1.
    for (std::size_t k = 0; k < 2; ++k) {
        p.BucklingLength[k] = in.Real();
        p.InverseBeta[k] = in.Real();
    }
    ReadSection(in, p.HeadSection, pile + "の杭頭断面");
    if (p.JointElement >= 0) ReadSection(in, p.JointSection, pile + "の継手断面");
    if (stressCheckPoint == 0) return;
    ValuesLine(in, 1, pile + "の照査範囲の数");
    const int ranges = in.Count(pile + "の照査範囲の数", kPileCheckSlots);
    // The joint takes up one of the check slots, so a pile with a joint may have one range fewer.
    const int slots = p.JointElement >= 0 ? kPileCheckSlots - 1 : kPileCheckSlots;
    if (ranges > slots)
        in.Refuse(pile + "の照査範囲の数 " + std::to_string(ranges) + " が照査位置の数 " + std::to_string(slots) +
                  " を超えています");
    p.Ranges.resize(static_cast<std::size_t>(ranges));
    for (std::size_t k = 0; k < p.Ranges.size(); ++k) {
        const std::string range = pile + "の照査範囲" + std::to_string(k + 1);
        ValuesLine(in, 2, range);
        p.Ranges[k].TopLevel = in.Real();
        p.Ranges[k].BottomLevel = in.Real();
        ReadSection(in, p.Ranges[k].Section, range + "の断面");
    }
}

// Takes two lines, of 4 and 2 values, as StressLines writes them.
void ReadStress(InputFile& in, StressCheck& s, const std::string& what) {
    ValuesLine(in, 4, what + "の許容応力度と応力度");
    s.AllowableBending = in.Real();
    s.AllowableCompression = in.Real();
    s.AxialStress = in.Real();
    s.BendingStress = in.Real();
    ValuesLine(in, 2, what + "の照査値");
    s.CompressionRatio = in.Real();
    s.TensionStress = in.Real();
}

void ReadHead(InputFile& in, HeadValues& h, const std::string& what) {
    // The table follows the line order of HeadLines; each entry pairs an array to fill with the
    // label for its line.
    const std::pair<std::array<double, 3>*, const char*> lines[] = {
        {&h.SectionForces, "の杭頭断面力"}, {&h.Displacements, "の杭頭変位"}, {&h.ActingForces, "の作用力"}};
    for (const auto& [values, name] : lines) {
        ValuesLine(in, 3, what + name);
        for (double& v : *values) v = in.Real();
    }
}

// Mirrors CaseLines and relies on ReadPile having filled JointElement and Ranges for this pile.
void ReadCase(InputFile& in, PileCheck& p, std::size_t c, int stressCheckPoint, const std::string& pile) {
    const std::string what = pile + "のケース" + std::to_string(c + 1);
    PileCheckCase& k = p.Cases[c];
    ReadHead(in, p.Heads[c], what);
    const char* names[] = {"の最大曲げモーメント1", "の最大曲げモーメント2"};
    // Must stay in the order of the writer, Upper before SoilMax, and in step with the labels
    // above.
    PartMaximum* parts[] = {&k.Upper, &k.SoilMax};
    for (std::size_t m = 0; m < 2; ++m) {
        ValuesLine(in, 3, what + names[m]);
        parts[m]->Moment = in.Real();
        parts[m]->Depth = in.Real();
        parts[m]->Flag = in.Int();
    }
    ValuesLine(in, 3, what + "の最大曲げモーメント1/2");
    k.HalfMoment = in.Real();
    k.HalfMomentDepth = in.Real();
    k.JointReductionRate = in.Real();
    if (stressCheckPoint == 0) {
        // Exactly one point is added per case, the one at the pile head. Its section values stand
        // on the same line as its forces, mixed in with them, so the order of the reads below
        // matters.
        CheckPoint& q = k.Points.emplace_back();
        ValuesLine(in, 6, what + "の杭頭の照査断面力");
        q.Moment = in.Real();
        q.Section.Modulus = in.Real();
        q.Axial = in.Real();
        q.Section.Area = in.Real();
        q.Section.Radius = in.Real();
        q.Slenderness = in.Real();
        ReadStress(in, q.Stress, what + "の杭頭");
    } else {
        ValuesLine(in, 1, what + "の照査範囲の数");
        const int n = in.Count(what + "の照査範囲の数", kPileCheckSlots);
        // The ranges' sections were read with the pile data: a case of
        // another number of ranges would pair forces with the wrong section.
        if (n != static_cast<int>(p.Ranges.size()))
            in.Refuse(what + "の照査範囲の数 " + std::to_string(n) + " が杭データの " +
                      std::to_string(p.Ranges.size()) + " と合いません");
        k.Points.resize(static_cast<std::size_t>(n));
        for (std::size_t r = 0; r < k.Points.size(); ++r) {
            const std::string range = what + "の照査範囲" + std::to_string(r + 1);
            // q.Section is not filled in this layout: the section of point r is
            // p.Ranges[r].Section.
            CheckPoint& q = k.Points[r];
            ValuesLine(in, 3, range + "の断面力");
            q.Moment = in.Real();
            q.Axial = in.Real();
            q.Slenderness = in.Real();
            ReadStress(in, q.Stress, range);
        }
    }
    if (p.JointElement < 0) return;
    ValuesLine(in, 2, what + "の継手の断面力");
    k.JointAxial = in.Real();
    k.JointMoment = in.Real();
    ReadStress(in, k.JointStress, what + "の継手");
}

// Fills case c of one support. NodeNumber is a single field for all cases, so each call sets it
// again.
void ReadSupport(InputFile& in, SupportReaction& s, std::size_t c, const std::string& what) {
    ValuesLine(in, 1, what + "の節点番号");
    s.NodeNumber = in.Int();
    // The order of SupportLines: section forces, acting forces, displacements.
    for (auto* v : {&s.SectionForces, &s.ActingForces, &s.Displacements}) {
        ValuesLine(in, 3, what + "の値");
        for (double& x : (*v)[c]) x = in.Real();
    }
}

}  // namespace

std::vector<std::string> SupportReactionLines(const SupportReactions& f) {
    std::vector<std::string> o;
    for (const PileCheck& p : f.Piles) {
        o.push_back(CsvLine().I(p.JointElement));
        o.push_back(CsvLine().F(p.BucklingLength[0]).F(p.InverseBeta[0]).F(p.BucklingLength[1]).F(p.InverseBeta[1]));
        SectionLine(o, p.HeadSection);
        // The joint section and the ranges are written only when they apply, under the same two
        // conditions as in ReadPile.
        if (p.JointElement >= 0) SectionLine(o, p.JointSection);
        if (f.StressCheckPoint == 0) continue;
        o.push_back(CsvLine().I(static_cast<long long>(p.Ranges.size())));
        for (const CheckRange& r : p.Ranges) {
            o.push_back(CsvLine().F(r.TopLevel).F(r.BottomLevel));
            SectionLine(o, r.Section);
        }
    }
    // The case is the outer loop, so all piles of case 1 come before the first pile of case 2. The
    // reader nests its loops the same way.
    for (std::size_t c = 0; c < kDesignCases; ++c)
        for (const PileCheck& p : f.Piles) CaseLines(o, p, c, f.StressCheckPoint);
    o.push_back(CsvLine().I(static_cast<long long>(f.Supports.size())));
    for (std::size_t c = 0; c < kDesignCases; ++c)
        for (const SupportReaction& s : f.Supports) SupportLines(o, s, c);
    // Cases from kDesignCases on have no stress checks, so just the three head lines are written
    // per pile.
    for (std::size_t c = kDesignCases; c < kAnalysisCases; ++c)
        for (const PileCheck& p : f.Piles) HeadLines(o, p.Heads[c]);
    for (std::size_t c = kDesignCases; c < kAnalysisCases; ++c)
        for (const SupportReaction& s : f.Supports) SupportLines(o, s, c);
    return o;
}

bool WriteSupportReactions(const std::filesystem::path& folder, const SupportReactions& file, std::string* error) {
    return common::WriteTextLines(folder / kSupportReactionsName, SupportReactionLines(file), error);
}

// piles and stressCheckPoint must be those the file was written with; with another check point the
// lines would be taken for something else.
SupportReactions ReadSupportReactions(const std::filesystem::path& folder, std::size_t piles, int stressCheckPoint) {
    InputFile in;
    OpenResultFile(in, folder, kSupportReactionsName);
    SupportReactions f;
    f.StressCheckPoint = stressCheckPoint;
    // Sized in advance because the piles are visited again in each case, by index.
    f.Piles.resize(piles);
    for (std::size_t k = 0; k < piles; ++k) ReadPile(in, f.Piles[k], stressCheckPoint, PileWhat(k));
    for (std::size_t c = 0; c < kDesignCases; ++c)
        for (std::size_t k = 0; k < piles; ++k) ReadCase(in, f.Piles[k], c, stressCheckPoint, PileWhat(k));
    ValuesLine(in, 1, "支点の数");
    // Each support counted stands for 4 * kAnalysisCases lines: the node number and three lines of
    // values in each case.
    f.Supports.resize(static_cast<std::size_t>(
        in.Count("支点の数", lim::kFrameNodes, 4 * static_cast<int>(kAnalysisCases))));
    // Used twice, for the design cases and for the rest, because the pile heads of the remaining
    // cases stand between the two blocks of supports.
    auto supportCases = [&](std::size_t from, std::size_t to) {
        for (std::size_t c = from; c < to; ++c)
            for (std::size_t s = 0; s < f.Supports.size(); ++s)
                ReadSupport(in, f.Supports[s], c, "支点" + std::to_string(s + 1) + "のケース" + std::to_string(c + 1));
    };
    supportCases(0, kDesignCases);
    for (std::size_t c = kDesignCases; c < kAnalysisCases; ++c)
        for (std::size_t k = 0; k < piles; ++k)
            ReadHead(in, f.Piles[k].Heads[c], PileWhat(k) + "のケース" + std::to_string(c + 1));
    supportCases(kDesignCases, kAnalysisCases);
    ExpectEnd(in, "杭 " + std::to_string(piles) + " 本と支点 " + std::to_string(f.Supports.size()) + " 点");
    return f;
}

}  // namespace exchange
