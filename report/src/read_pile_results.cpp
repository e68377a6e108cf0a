// Velmik's pile results for chapter 4: siji.csv (pile data, head forces,
// largest moments and stress checks per case, support nodes), kuidata.csv
// (values along each pile per design case) and dmndata.csv (values along
// every pile for all 34 analysis cases). Each file holds one block per pile
// of the grid, row by row; a block that does not fit is refused by name.

#include <algorithm>
#include <cmath>
#include <string>

#include "exchange/pile_diagrams.hpp"
#include "report/job.hpp"
#include "input_file.hpp"

namespace report {

namespace {

bool HasJoint(const CPileData& p) { return p.JointElement >= 0; }

void ReadPileData(InputFile& in, CPileData& p, int variant, const std::string& pile) {
    ValuesLine(in, 1, pile + "の継手要素");
    p.JointElement = in.Int();
    ValuesLine(in, 4, pile + "の座屈長と1/β");
    p.BucklingLength[0] = in.Real();
    p.InverseBeta[0] = in.Real();
    p.BucklingLength[1] = in.Real();
    p.InverseBeta[1] = in.Real();
    ValuesLine(in, 3, pile + "の杭頭断面");
    p.SectionArea[0] = in.Real();
    p.SectionModulus[0] = in.Real();
    p.GyrationRadius[0] = in.Real();
    if (HasJoint(p)) {
        p.BucklingLength[2] = 0.0;
        ValuesLine(in, 3, pile + "の継手断面");
        p.SectionArea[1] = in.Real();
        p.SectionModulus[1] = in.Real();
        p.GyrationRadius[1] = in.Real();
    }
    if (variant == 0) return;
    ValuesLine(in, 1, pile + "の照査範囲の数");
    p.RangeCount = in.Count(pile + "の照査範囲の数", kCheckSlots);
    // The check slots per case: the ranges, and the last slot for the joint.
    const int slots = HasJoint(p) ? kCheckSlots - 1 : kCheckSlots;
    if (p.RangeCount > slots)
        in.Refuse(pile + "の照査範囲の数 " + std::to_string(p.RangeCount) + " が照査位置の数 " + std::to_string(slots) +
                  " を超えています");
    const auto n = static_cast<std::size_t>(p.RangeCount);
    for (auto* v : {&p.RangeFrom, &p.RangeTo, &p.RangeArea, &p.RangeModulus, &p.RangeRadius}) v->assign(n, 0.0);
    for (std::size_t k = 0; k < n; ++k) {
        const std::string range = pile + "の照査範囲" + std::to_string(k + 1);
        ValuesLine(in, 2, range);
        p.RangeFrom[k] = in.Real();
        p.RangeTo[k] = in.Real();
        ValuesLine(in, 3, range + "の断面");
        p.RangeArea[k] = in.Real();
        p.RangeModulus[k] = in.Real();
        p.RangeRadius[k] = in.Real();
    }
}

void ReadStressLines(InputFile& in, CPileData& p, std::size_t c, std::size_t slot, const std::string& what) {
    ValuesLine(in, 4, what + "の許容応力度と応力度");
    p.AllowableBending[c][slot] = in.Real();
    p.AllowableCompression[c][slot] = in.Real();
    p.AxialStress[c][slot] = in.Real();
    p.BendingStress[c][slot] = in.Real();
    ValuesLine(in, 2, what + "の照査値");
    p.CompressionRatio[c][slot] = in.Real();
    p.TensionStress[c][slot] = in.Real();
}

// B1-B3 (and E): forces, displacements and acting forces at the head.
void ReadHeadLines(InputFile& in, CPileData& p, std::size_t c, const std::string& what) {
    ValuesLine(in, 3, what + "の杭頭断面力");
    p.HeadAxial[c] = in.Real();
    p.HeadShear[c] = in.Real();
    p.HeadMoment[c] = in.Real();
    ValuesLine(in, 3, what + "の杭頭変位");
    p.HeadDispX[c] = in.Real();
    p.HeadDispY[c] = in.Real();
    p.HeadRotation[c] = in.Real();
    ValuesLine(in, 3, what + "の作用力");
    p.ActingForceH[c] = in.Real();
    p.ActingForceV[c] = in.Real();
    p.ActingForceM[c] = in.Real();
}

void ReadDesignCase(const CReportJob& job, InputFile& in, CPileData& p, std::size_t c, const std::string& pile) {
    const std::string what = pile + "のケース" + std::to_string(c + 1);
    ReadHeadLines(in, p, c, what);
    ValuesLine(in, 3, what + "の最大曲げモーメント1");
    p.MaxMoment1[c] = in.Real();
    p.MaxMoment1Depth[c] = in.Real();
    p.MaxMoment1Flag[c] = in.Int();
    ValuesLine(in, 3, what + "の最大曲げモーメント2");
    p.MaxMoment2[c] = job.RoundDecimal(in.Real(), 3);
    p.MaxMoment2Depth[c] = in.Real();
    p.MaxMoment2Flag[c] = in.Int();
    ValuesLine(in, 3, what + "の最大曲げモーメント1/2");
    p.HalfMoment[c] = in.Real();
    p.HalfMomentDepth[c] = in.Real();
    p.JointReductionRate = in.Real();
    if (job.Conditions.StressTableVariant == 0) {
        ValuesLine(in, 6, what + "の杭頭の照査断面力");
        p.CheckMoment[c] = in.Real();
        p.CheckModulus[c] = in.Real();
        p.CheckAxial[c] = in.Real();
        p.CheckArea[c] = in.Real();
        p.CheckRadius[c] = in.Real();
        p.Slenderness[c][0] = in.Real();
        ReadStressLines(in, p, c, 0, what + "の杭頭");
    } else {
        ValuesLine(in, 1, what + "の照査範囲の数");
        const int n = in.Count(what + "の照査範囲の数", kCheckSlots);
        // The ranges' sections were read with the pile data: a case of
        // another number of ranges would pair forces with the wrong section.
        if (n != p.RangeCount)
            in.Refuse(what + "の照査範囲の数 " + std::to_string(n) + " が杭データの " + std::to_string(p.RangeCount) +
                      " と合いません");
        p.RangeMoment[c].assign(static_cast<std::size_t>(n), 0.0);
        p.RangeAxial[c].assign(static_cast<std::size_t>(n), 0.0);
        for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
            const std::string range = what + "の照査範囲" + std::to_string(k + 1);
            ValuesLine(in, 3, range + "の断面力");
            p.RangeMoment[c][k] = in.Real();
            p.RangeAxial[c][k] = in.Real();
            p.Slenderness[c][k] = in.Real();
            ReadStressLines(in, p, c, k, range);
        }
    }
    if (!HasJoint(p)) return;
    ValuesLine(in, 2, what + "の継手の断面力");
    p.JointAxial[c] = in.Real();
    p.JointMoment[c] = in.Real();
    const std::size_t slot = job.Conditions.StressTableVariant == 0 ? 1 : kCheckSlots - 1;
    ReadStressLines(in, p, c, slot, what + "の継手");
}

void ReadSupportCase(InputFile& in, CSupportResult& s, std::size_t c, const std::string& what) {
    ValuesLine(in, 1, what + "の節点番号");
    s.NodeNumber = in.Int();
    for (auto* v : {&s.SectionForces, &s.ActingForces, &s.Displacements}) {
        ValuesLine(in, 3, what + "の値");
        for (double& x : (*v)[c]) x = in.Real();
    }
}

}  // namespace

void CReportJob::ReadSupportReactions() {
    InputFile in;
    OpenResultFile(in, folder_, "siji.csv");
    const int variant = Conditions.StressTableVariant;
    for (std::size_t k = 0; k < Piles.size(); ++k) ReadPileData(in, Piles[k], variant, PileWhat(k));
    for (std::size_t c = 0; c < kDesignCases; ++c)
        for (std::size_t k = 0; k < Piles.size(); ++k) ReadDesignCase(*this, in, Piles[k], c, PileWhat(k));
    ValuesLine(in, 1, "支点の数");
    Supports.assign(static_cast<std::size_t>(in.Count("支点の数", lim::kFrameNodes, 4 * static_cast<int>(kAnalysisCases))), CSupportResult{});
    auto supportCases = [&](std::size_t from, std::size_t to) {
        for (std::size_t c = from; c < to; ++c)
            for (std::size_t s = 0; s < Supports.size(); ++s)
                ReadSupportCase(in, Supports[s], c, "支点" + std::to_string(s + 1) + "のケース" + std::to_string(c + 1));
    };
    supportCases(0, kDesignCases);
    for (std::size_t c = kDesignCases; c < kAnalysisCases; ++c)
        for (std::size_t k = 0; k < Piles.size(); ++k)
            ReadHeadLines(in, Piles[k], c, PileWhat(k) + "のケース" + std::to_string(c + 1));
    supportCases(kDesignCases, kAnalysisCases);
    ExpectEnd(in, "杭 " + std::to_string(Piles.size()) + " 本と支点 " + std::to_string(Supports.size()) + " 点");
}

namespace {

// The points of a diagram under the report's names.
void TakePoints(const std::vector<exchange::DiagramPoint>& points, CForceDiagram& d, bool flags) {
    for (const exchange::DiagramPoint& p : points) {
        d.Positions.push_back(p.Position);
        d.Displacements.push_back(p.Displacement);
        d.Shears.push_back(p.Shear);
        d.Moments.push_back(p.Moment);
        d.PointX.push_back(p.X);
        d.PointY.push_back(p.Y);
        d.PointZ.push_back(p.Z);
        if (flags) d.PointFlags.push_back(p.Flag);
    }
}

}  // namespace

void CReportJob::ReadPileSectionResults() {
    const exchange::PileSectionResults file = exchange::ReadPileSectionResults(folder_, Piles.size());
    for (std::size_t k = 0; k < Piles.size(); ++k) {
        CPileData& p = Piles[k];
        p.PointCount = file.Piles[k].PointCount;
        for (std::size_t c = 0; c < kDesignCases; ++c) {
            p.Diagrams[c] = CForceDiagram{};
            TakePoints(file.Piles[k].Cases[c], p.Diagrams[c], true);
        }
    }
}

void CReportJob::ReadPileForceDiagrams() {
    const exchange::PileForceDiagrams file = exchange::ReadPileForceDiagrams(folder_);
    for (std::size_t j = 0; j < kAnalysisCases; ++j) {
        PileDiagrams[j].clear();
        for (std::size_t i = 0; i < file.Groups.size(); ++i) {
            CForceDiagram& d = PileDiagrams[j].emplace_back();
            d.Kind = file.Groups[i].Kind;
            TakePoints(file.Cases[j][i], d, false);
        }
    }
}

}  // namespace report
