// The table of what each input means, against the files the installation
// holds: the five examples hold nothing it does not take, and a new
// project's template opens without a word while the run and the batch
// programs name what is not yet entered.
#include <gtest/gtest.h>

#include "common/text_file.hpp"
#include "project/input_table.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;

namespace {

std::vector<std::string> Installed(const std::string& name) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(std::string(VEK_SOURCE_DIR) + "/installation/files/" + name, lines)) << name;
    return lines;
}

TEST(InputTable, EveryRowStandsAtItsInputWithANameAndARange) {
    ASSERT_EQ(Input_Rules().size(), static_cast<std::size_t>(kInputCount));
    for (const Input_Rule& r : Input_Rules()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(&Rule(r.id), &r);
        EXPECT_LT(r.bound.low, r.bound.high);
        // A 0 of its own stands below a range of lengths, weights and factors.
        if (r.zero == Zero::Value) {
            EXPECT_TRUE(r.bound.low <= 0.0 && 0.0 <= r.bound.high);
        } else {
            EXPECT_FALSE(common::limits::Within(0.0, r.bound));
        }
        // Whether a value applies is asked of a value not yet entered alone.
        EXPECT_FALSE(r.applies != nullptr && r.zero != Zero::Unset);
    }
}

TEST(InputTable, TheExamplesHoldNothingItRefuses) {
    for (const char* name : {"examples/pc_pier.vek", "examples/rc_pier.vek", "examples/rc_pier_limit_state.vek",
                             "examples/rc_pier_soft_clay.vek", "examples/rc_pier_soft_clay_across.vek"}) {
        SCOPED_TRACE(name);
        const auto lines = Installed(name);
        Project_Data data;
        Read_Info info;
        ASSERT_TRUE(Parse_Project_File(lines, name, data, 32767, &info).ok);
        EXPECT_TRUE(info.findings.empty()) << info.findings.front().Listed();
        Analysis_Values values;
        Read_Info copy;
        EXPECT_TRUE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", data, values, &copy).ok) << copy.refusal;
    }
}

// A new project's 0s are values not entered: nothing is listed at Open,
// and the batch programs name the first.
TEST(InputTable, TheTemplateOpensAndItsZerosAreNamedByTheRun) {
    const auto lines = Installed("NEWFILE.VEK");
    Project_Data data;
    Read_Info info;
    ASSERT_TRUE(Parse_Project_File(lines, "NEWFILE.VEK", data, 32767, &info).ok);
    EXPECT_TRUE(Listed(info).empty());
    std::vector<std::string> named;
    for (const auto& f : info.findings) named.push_back(f.text);
    EXPECT_EQ(named, (std::vector<std::string>{"上部工形状の延長 が入力されていません", "上部工形状の幅 が入力されていません",
                                               "上部工天端高・上部工下端高 が入力されていません"}));
    Analysis_Values values;
    Read_Info copy;
    EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", data, values, &copy).ok);
    EXPECT_EQ(copy.refusal, "上部工形状の延長 が入力されていません（32 行目）");
}

}  // namespace
