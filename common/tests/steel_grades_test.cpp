#include "common/steel_grades.hpp"

#include <gtest/gtest.h>

namespace {

// σca against the design formulas written out by hand: flat to the short
// limit, linear to the long one, the column formula beyond.
TEST(SteelGrades, AllowableCompressionFollowsTheDesignFormulas) {
    struct Row {
        int grade;
        double lambda, expected;
    };
    for (const Row r : {Row{0, 0.0, 140.0}, Row{0, 18.0, 140.0}, Row{0, 92.0, 140.0 - 0.82 * 74.0},
                        Row{0, 93.0, 1200000.0 / (6700.0 + 93.0 * 93.0)}, Row{1, 16.0, 185.0},
                        Row{1, 79.0, 185.0 - 1.2 * 63.0}, Row{1, 80.0, 1200000.0 / (5000.0 + 6400.0)}})
        EXPECT_NEAR(common::AllowableCompression(*common::SteelGradeOf(r.grade), r.lambda), r.expected, 1e-12)
            << r.grade << " " << r.lambda;
}

TEST(SteelGrades, CodesAndNamesNameTheSameGrade) {
    EXPECT_EQ(common::SteelGradeOf(0)->sigma_ta, 140.0);
    EXPECT_EQ(common::SteelGradeOf(1)->sigma_ta, 185.0);
    EXPECT_EQ(common::SteelGradeCode("SKK400"), 0);
    EXPECT_EQ(common::SteelGradeCode("SKK490"), 1);
    for (int bad : {-1, 2}) EXPECT_EQ(common::SteelGradeOf(bad), nullptr) << bad;
    for (const char* bad : {"", "skk400", "SKK400 "}) EXPECT_EQ(common::SteelGradeCode(bad), -1) << bad;
}

}  // namespace
