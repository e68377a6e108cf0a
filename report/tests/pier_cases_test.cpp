// Each pier no structure could be (input_values.hpp's cases: a soil layer
// above the pile head, a deck below the seabed, a corrosion range below the
// virtual ground, a pile head deeper than its deck, a slope that sinks the
// heads, an edge distance beyond the concrete, a load beyond the block,
// curbs wider than the deck, a loading width of nothing or beyond the
// block, a deck weighing nothing, lines far from the block's end, a pile
// standing out of the deck's edge), given
// to Tismol and to Brannet, each run alone on the analysis copy: each
// refuses it before a page of the check list or a model file, naming the
// value as Open and the run name it, with its line.
#include <gtest/gtest.h>

#include "exchange/control_files.hpp"
#include "fixture.hpp"
#include "input_values.hpp"
#include "project/catalogs.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"

namespace report::test {
namespace {

TEST(PierCases, TismolAndBrannetAloneRefuseEachByItsFirstFinding) {
    const fs::path program(VEK_PROGRAM_DIR);
    ASSERT_TRUE(harlune::Get_SysVer(program));
    harlune::Get_VerNum();
    harlune::Catalogs catalogs;
    ASSERT_TRUE(harlune::Load_Catalogs(program, catalogs).ok);
    for (const auto& c : harlune::test::Pier_Cases()) {
        SCOPED_TRACE(c.what);
        harlune::Project_Data data = harlune::test::Example(c.example);
        c.change(data);
        const fs::path folder = FolderWithSideFiles("pier_case");
        ASSERT_TRUE(harlune::Write_Project_File(folder / "VEK_WIN.CAL", data, catalogs, harlune::Current_Version()).ok);
        ASSERT_TRUE(exchange::WriteCalData(folder, {"pier_case", folder.string() + "/"}));
        ASSERT_TRUE(exchange::WriteTimeDate(folder, {26, 3, 15, 9, 5, 30}));
        const std::string named = (c.refused.empty() ? c.listed : c.refused) + "（";
        for (const char* tool : {"tismol", "brannet"}) {
            std::string err;
            EXPECT_EQ(RunProgram(folder, tool, &err), 1) << tool;
            EXPECT_NE(err.find(named), std::string::npos) << tool << ": " << err;
        }
        EXPECT_FALSE(fs::exists(folder / "VEK_00CHCK.PDT"));
        EXPECT_FALSE(fs::exists(folder / "WIN_VEK2.CAL"));
        EXPECT_FALSE(fs::exists(folder / "shgn.csv"));
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace report::test
