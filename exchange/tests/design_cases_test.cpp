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
    for (int c = 0; c < kLoadCases; ++c) EXPECT_EQ(IsSeismicLoadCase(c), IsSeismicGroup(c < 6 ? c : c - 6)) << c;
}

}  // namespace
}  // namespace exchange
