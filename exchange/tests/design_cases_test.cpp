#include "exchange/design_cases.hpp"

#include <gtest/gtest.h>

#include <iterator>

namespace exchange {
namespace {

// The three index spaces name the same seismic cases: a design case is
// seismic when its study group is, a load case when the group it loads is
// (6 to 9 are groups 0 to 3 in the parallel direction), and every seismic
// design case, and only those, has the analysis case of its horizontal loads.
TEST(DesignCases, TheSeismicCasesAgreeInEveryIndexSpace) {
    int seismic = 0;
    for (int k = 0; k < kDesignCases; ++k) {
        EXPECT_EQ(IsSeismicDesignCase(k), IsSeismicGroup(kStudyGroupOfCase[k])) << k;
        EXPECT_EQ(IsSeismicDesignCase(k), SeismicLoadCaseOf(k) >= 0) << k;
        if (IsSeismicDesignCase(k)) {
            EXPECT_EQ(kSeismicDesignCases[seismic], k);
            EXPECT_EQ(SeismicLoadCaseOf(k), kFirstSeismicLoadCase + seismic) << k;
            ++seismic;
        }
    }
    EXPECT_EQ(seismic, static_cast<int>(std::size(kSeismicDesignCases)));
    for (int c = 0; c < kLoadCases; ++c)
        EXPECT_EQ(IsSeismicLoadCase(c), IsSeismicGroup(c < kStudyGroups ? c : c - kStudyGroups)) << c;
}

// Uplift belongs to the ordinary and the crane conditions, in every index
// space: the load cases 0, 2, 6 and 8 the project's pages offer it on, the
// design cases 0, 3 and 4, and no storm case (10, 11) or case beyond.
TEST(DesignCases, TheUpliftCasesAgreeInEveryIndexSpace) {
    for (int c = -1; c <= 12; ++c)
        EXPECT_EQ(IsUpliftLoadCase(c), c == 0 || c == 2 || c == 6 || c == 8) << c;
    for (int k = -1; k <= kDesignCases; ++k) EXPECT_EQ(IsUpliftDesignCase(k), k == 0 || k == 3 || k == 4) << k;
}

// Each design case's parts and every analysis case's springs, as the frame
// analysis and the report have combined and listed them (the analysis
// cases each design case's pile forces are summed of, by hand from the
// slot layout above).
TEST(DesignCases, EachDesignCaseIsCombinedOfItsSlots) {
    struct Row {
        int dead, lessDead, seismic, crane, uplift;
    };
    const Row parts[kDesignCases] = {
        {9, 11, -1, -1, 30},  {32, 12, 20, -1, -1}, {33, 13, 21, -1, -1}, {9, 14, -1, 24, 30}, {10, 15, -1, 25, 31},
        {32, 16, 22, 26, -1}, {33, 17, 23, 27, -1}, {10, 18, -1, 28, -1}, {9, 19, -1, 29, -1},
    };
    for (int k = 0; k < kDesignCases; ++k) {
        const DesignCaseParts p = PartsOf(k);
        const Row& r = parts[k];
        EXPECT_EQ(p.dead, r.dead) << k;
        EXPECT_EQ(p.lessDead, r.lessDead) << k;
        EXPECT_EQ(p.seismic, r.seismic) << k;
        EXPECT_EQ(p.craneOrMooring, r.crane) << k;
        EXPECT_EQ(p.uplift, r.uplift) << k;
    }
    // Variant 1 and 3 load land to sea (the second of each pair and the
    // traction), 2 and 3 take the seismic subgrade reaction.
    const int variant[kAnalysisCases] = {0, 2, 3, 0, 1, 2, 3, 1, 0, 0, 1, 0, 2, 3, 0, 1, 2,
                                         3, 1, 0, 2, 3, 2, 3, 0, 1, 2, 3, 1, 0, 0, 1, 2, 3};
    for (int c = 0; c < kAnalysisCases; ++c) EXPECT_EQ(SpringVariantOf(c), variant[c]) << c;
    for (int k = 0; k < kDesignCases; ++k) EXPECT_EQ(IsSecondSense(k), k == 2 || k == 4 || k == 6 || k == 7) << k;
    for (int g = 0; g < kStudyGroups; ++g) EXPECT_EQ(IsTwoSenseGroup(g), g >= 1 && g <= 3) << g;
}

}  // namespace
}  // namespace exchange
