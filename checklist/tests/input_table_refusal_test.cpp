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

}  // namespace
}  // namespace checklist
