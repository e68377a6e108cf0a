#pragma once
// The per-pile records of the report (pile, section, bearing and pile-head
// results), the support and force-diagram results and the analysis model read
// from datalist.csv. Velmik's results are read before any chapter is written;
// the verdicts (BearingCheck, StressCheck, SkinFrictionResult, HeadChecks and
// the values that decide them) are set by the checks of report/chapters.hpp.
// report/README.md lists the other names of members.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "exchange/bearing_results.hpp"
#include "exchange/design_conditions.hpp"
#include "exchange/embedment_results.hpp"
#include "exchange/pile_diagrams.hpp"
#include "exchange/pile_head_results.hpp"
#include "exchange/support_reactions.hpp"
#include "report/records.hpp"

namespace report {

// Check slots of a design case: head, joint and the further points.
inline constexpr int kCheckSlots = 8;

template <typename T>
using PerSlot = PerDesignCase<std::array<T, kCheckSlots>>;

// One layer row of the embedment data of kui_nire.csv.
using EmbedmentLayer = exchange::EmbedmentLayer;

// Bearing results of one pile: kui_siji.csv's record with the values the
// chapters derive, kui_nire.csv's embedment data and the verdicts of
// chapters 5 and 6.
struct CPileBearing : exchange::PileBearing {
    int SkinFrictionCase = -1;
    double TipValue = 0.0;
    // -1 (not checked) until JudgeBearingCapacity judges the case, so an
    // unjudged case never reads as passed.
    PerDesignCase<int> BearingCheck = EveryCase(-1);
    double TipMargin = 0.0, MaterialMargin = 0.0;
    double EmbedDiameter = 0.0, EmbedInertia = 0.0, EmbedModulus = 0.0;  // EmbedModulus in 10^6 kN/m2
    std::array<double, 2> MeanSubgrade{}, MeanBeta{};
    // Average-β method per subgrade state: the depth the mean is taken over
    // (1/β to the mm, or the whole length when 1/β lies deeper).
    std::array<double, 2> MeanDepth{};
    std::vector<EmbedmentLayer> EmbedLayers;
};

// Pile-head results, allowable-stress method: kui_top.csv's record with the
// verdicts of JudgePileHeads.
struct CPileHeadAllowable : exchange::PileHeadAllowable {
    explicit CPileHeadAllowable(const exchange::PileHeadAllowable& read = {});

    PerDesignCase<std::array<int, 5>> HeadChecks;  // −1 not made, 0 satisfied, > 0 not
};

// Pile-head results, limit-state method: kui_top.csv's record with the
// verdicts of JudgePileHeads.
struct CPileHeadLimitState : exchange::PileHeadLimitState {
    explicit CPileHeadLimitState(const exchange::PileHeadLimitState& read = {});

    // γi·τh from the printed τh, the value judged against f'pcd/γb (set by
    // JudgeHeadLimitState).
    PerGroup<std::array<double, 2>> HorizontalShearDesign{};
    PerGroup<std::array<int, 6>> HeadChecks;  // −1 not made, 0 satisfied, > 0 not
};

// One pile of the study position, index row × PilesPerRow + column:
// shgn.csv's record of the pile (its dimensions, soil rows, layers and
// members) with Velmik's results and the verdicts.
struct CPileData : exchange::StudyPile {
    int PointCount = 0;
    PerDesignCase<std::vector<exchange::DiagramPoint>> Diagrams;  // kuidata.csv
    CPileBearing Bearing;
    PerAnalysisCase<exchange::HeadValues> Heads{};  // siji.csv
    // siji.csv's largest moments and check points (one at the largest
    // moment, or one per check range); the ground maximum rounded to 3
    // decimals, as the tables print and compare it.
    // A case's one point is there before any file is read.
    PerDesignCase<exchange::PileCheckCase> Checks = [] {
        PerDesignCase<exchange::PileCheckCase> cases{};
        for (exchange::PileCheckCase& k : cases) k.Points.resize(1);
        return cases;
    }();
    int JointElement = -1;
    std::array<double, 3> BucklingLength{};
    PerSlot<double> Slenderness{};
    std::array<double, 2> InverseBeta{};
    std::vector<exchange::CheckRange> Ranges;
    PerDesignCase<int> GoverningSlot{};
    exchange::CheckSection HeadSection, JointSection;
    double JointReductionRate = 0.0;
    PerSlot<double> AllowableBending{}, AllowableCompression{};
    PerSlot<double> AxialStress{}, BendingStress{};
    PerSlot<double> CompressionRatio{}, TensionStress{};  // −1.0: check not made
    PerDesignCase<double> GoverningCompressionRatio{}, GoverningTensionStress{};
    // Compression and tension codes, each -1 (not checked) until
    // JudgePileStresses judges the case: the result window folds the two codes apart,
    // so both must say "not checked" for an unjudged case never to read as passed.
    PerDesignCase<std::array<int, 2>> StressCheck = EveryCase(std::array<int, 2>{-1, -1});
    int SkinFrictionResult = -1;
    double EmbedmentLength = 0.0;  // kui_nire.csv
    std::optional<CPileHeadLimitState> HeadLimitState;
    std::optional<CPileHeadAllowable> HeadAllowable;
};

// Whether chapter 4's pile table ("最大モーメント及び1.0mおきの…") prints
// point k of a pile's points `d` (kuidata.csv's): at whole metres from the
// head, at the model's flagged joints and at the tip. The pile diagrams
// label only such points, so that every value they print stands in that
// table.
inline bool PrintedInPileTable(const std::vector<exchange::DiagramPoint>& d, std::size_t k) {
    const double x = d[k].Position;
    return x == std::trunc(x) || k + 1 == d.size() || d[k].Flag != 0;
}

struct CReportNode {
    double X = 0.0, Y = 0.0, Z = 0.0;
    int SupportKind = 0;  // 0 fixed, 1 pin, 2 roller, 3 free
    int RollerDirection = 0;
    int RotationType = 0;  // rotational support, codes as SupportKind
    int NodeNumber = 0;
    PerDesignCase<double> HorizontalLoad{}, VerticalLoad{}, MomentLoad{};
};

struct CReportMember {
    int NodeI = 0, NodeJ = 0;
    double Modulus = 0.0;
    int ModulusExponent = 0;
    double Area = 0.0;
    int AreaExponent = 0;
    double SoilN = 0.0;
    double SoilE0 = 0.0;
    int KhMethod = 0;
    double Inertia = 0.0;
    int InertiaExponent = 0;
    double Kh = 0.0;  // > 0: a pile member in soil
    int KhExponent = 0;
    double KhIn = 0.0, KhOut = 0.0;
    int KhInExponent = 0, KhOutExponent = 0;
    int MemberKind = 0;  // 2: loads across the member axis
    double BetaA = 0.0, BetaB = 0.0;
    PerDesignCase<double> LoadHorizontalI{}, LoadHorizontalJ{};
    PerDesignCase<double> LoadVerticalI{}, LoadVerticalJ{};
    PerDesignCase<double> MomentLoadI{}, MomentLoadJ{};
    PerDesignCase<double> LoadRatio{};
    PerDesignCase<double> LoadArm{};
    double AxialLoadValue = 0.0;  // not 0: loads along the member axis
};

struct CReportModel {
    std::vector<CReportNode> Nodes;
    std::vector<CReportMember> Members;
};

}  // namespace report
