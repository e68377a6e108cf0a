// Tismol reads no analysis copy that holds a value the input table refuses:
// every such value of every row, stored in the example that holds the row,
// stops the check list before a page of it is written, naming the value as
// Open and the run name it.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/refusal.hpp"
#include "fixture.hpp"
#include "input_values.hpp"
#include "sample_projects.hpp"
#include "project/input_table.hpp"

namespace checklist {
namespace {

TEST(CheckInputReader, EveryValueTheInputTableRefusesIsRefused) {
    const std::string examples = std::string(VEK_SOURCE_DIR) + "/installation/files/examples";
    const auto folder = test::TempFolder("input_table_refusals");
    test::WriteRunFiles(folder, test::InstallationFile("examples/rc_pier.vek"));
    int refused = 0;
    harlune::test::For_Each_Refused_Project(examples, [&](const harlune::Project_Data& changed, const auto& v) {
        test::WriteLines(folder / "VEK_WIN.CAL", harlune::test::Lines_Of(changed, harlune::test::Example_Catalogs()));
        try {
            CCheckListJob job(folder);
            job.ReadCheckInput();
            ADD_FAILURE() << "read: " << v.finding.text;
        } catch (const common::Refusal& e) {
            const std::string refusal = e.what();
            EXPECT_TRUE(std::ranges::any_of(v.refusals,
                                            [&](const std::string& t) { return refusal.find(t) != std::string::npos; }))
                << refusal;
            ++refused;
        }
    });
    EXPECT_GT(refused, 300);
}

// Nor one that holds a code outside its list: each code, past its list at
// its first place in an example, stops Tismol run alone at the copy,
// naming the box, its choices and the line.
TEST(CheckInputReader, EveryCodeOutsideItsListIsRefused) {
    const std::string examples = std::string(VEK_SOURCE_DIR) + "/installation/files/examples";
    const auto folder = test::TempFolder("code_refusals");
    test::WriteRunFiles(folder, test::InstallationFile("examples/rc_pier.vek"));
    for (const auto& c : harlune::test::Codes_Outside_Lists(examples)) {
        SCOPED_TRACE(c.refusal + " " + c.example);
        test::WriteLines(folder / "VEK_WIN.CAL", c.lines);
        try {
            CCheckListJob job(folder);
            job.ReadCheckInput();
            ADD_FAILURE() << "read";
        } catch (const common::Refusal& e) {
            const std::string refusal = e.what();
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
            EXPECT_TRUE(refusal.ends_with(" 行目）")) << refusal;
        }
    }
}

}  // namespace
}  // namespace checklist
