// Brannet builds no model of an analysis copy that holds a value the input
// table refuses: every such value of every row, stored in the example that
// holds the row, stops the run at the copy, naming the value as Open and
// the run name it.
#include <gtest/gtest.h>

#include <algorithm>

#include "builder/build_job.hpp"
#include "fixture.hpp"
#include "input_values.hpp"
#include "project/input_table.hpp"
#include "sample_projects.hpp"

namespace {

TEST(InputTableRefusals, EveryValueTheInputTableRefusesStopsTheModel) {
    const std::string examples = std::string(VEK_SOURCE_DIR) + "/installation/files/examples";
    const auto folder = fixture::TempFolder("input_table_refusals");
    int refused = 0;
    harlune::test::For_Each_Refused_Project(examples, [&](const harlune::Project_Data& changed, const auto& v) {
        fixture::WriteLines(folder, harlune::test::Lines_Of(changed, harlune::test::Example_Catalogs()));
        builder::CBuildJob job(folder);
        std::string error;
        EXPECT_FALSE(job.ReadInputFile(error));
        EXPECT_TRUE(std::ranges::any_of(v.refusals, [&](const std::string& t) { return error.find(t) != std::string::npos; }))
            << error;
        refused += !error.empty();
    });
    EXPECT_GT(refused, 300);
}

// Nor one that holds a code outside its list: each code, past its list at
// its first place in an example, stops Brannet at the copy, naming the box,
// its choices and the line.
TEST(InputTableRefusals, EveryCodeOutsideItsListStopsTheModel) {
    const std::string examples = std::string(VEK_SOURCE_DIR) + "/installation/files/examples";
    const auto folder = fixture::TempFolder("code_refusals");
    for (const auto& c : harlune::test::Codes_Outside_Lists(examples)) {
        SCOPED_TRACE(c.refusal + " " + c.example);
        fixture::WriteLines(folder, c.lines);
        builder::CBuildJob job(folder);
        std::string error;
        EXPECT_FALSE(job.ReadInputFile(error));
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        EXPECT_NE(error.find(" 行目）"), std::string::npos) << error;
    }
}

}  // namespace
