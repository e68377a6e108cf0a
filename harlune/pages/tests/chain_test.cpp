// A calculation started from the main window with its real pages: the run
// commits the page shown, checks the boxes of page 1 and runs the real
// batch programs in a copy of the program folder.
#include "chain_fixture.hpp"
#include "common/text_file.hpp"
#include "project/project_file.hpp"
#include "harlune/shell/input_check.hpp"
#include "program_folder.hpp"

namespace harlune::pages::testing {
namespace {

namespace fs = std::filesystem;

class PagesChain : public RealProgramsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PagesChain, AnOpenedExampleRunsFromTheWindowThroughTheFrameAnalysis) {
    const fs::path folder = harlune::test::Temp_Folder(std::string("pages_chain_") + GetParam());
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, folder);
    const fs::path example = folder / "examples" / (std::string(GetParam()) + ".vek");
    // The chain's own messages (no report is written yet) are not this test's subject.
    sim.SetFailureHook([](const std::string&) {});
    {
        shell::frmMain main(rt, session, folder, &pages);
        ASSERT_TRUE(shell::testing::Start_Program(main, folder));
        Project_Data file;
        ASSERT_TRUE(Read_Project_File(example, file, session.Version()));
        sim.fileDialogs.ExpectPath(example.string());
        main.Menu_FileOpen_Click();
        // The user looks at the calculation conditions and back at page 1.
        main.Toolbar2_ButtonClick(8);
        main.Toolbar2_ButtonClick(1);
        // Page 1 went through two commits: the project is the file's, but for
        // the load direction, which page 1's study direction sets (-1 for
        // 法線平行方向, which the file may carry as 1).
        Project_Data expected = file;
        expected.load_direction = file.basic.calc_direction == 1 ? -1 : 0;
        EXPECT_EQ(harlune::test::Differences(expected, session.data), "");
        EXPECT_EQ(session.Changed_Flg[1], 0);
        // The run's input check reads page 1's boxes, which show the project.
        EXPECT_EQ(shell::Check_Input_Before_Run(main.Gather_Input_Check()), std::nullopt);
        main.Menu_RunCal_Click();
        EXPECT_TRUE(main.Enabled());
        // The pile checks pass and the frame analysis finishes.
        shell::testing::Expect_Frame_Analysis_Finished(folder);
        shell::testing::Close_Program(main, session, folder);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, PagesChain, ::testing::Values("rc_pier", "rc_pier_limit_state", "pc_pier"));

// A project whose file holds a value outside its range opens, and the run
// refuses it by name and page before any program starts until its box is
// mended; then the run goes through.
class PagesChainOutOfRange : public RealProgramsTest {};

TEST_F(PagesChainOutOfRange, TheRunRefusesAValueOutOfRangeByNameUntilItIsMended) {
    const fs::path folder = harlune::test::Temp_Folder("pages_chain_out_of_range");
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, folder);
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(folder / "examples" / "rc_pier.vek", lines));
    for (auto& line : lines)
        if (line.ends_with("$耐用年数")) line.replace(0, 11, "       1200");
    const fs::path file = folder / "examples" / "out_of_range.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    {
        shell::frmMain main(rt, session, folder, &pages);
        ASSERT_TRUE(shell::testing::Start_Program(main, folder));
        sim.fileDialogs.ExpectPath(file.string());
        sim.AnswerNextMessageBox(forms::vbOK, "耐用年数 1200 年 が範囲 0 年 を超え 1000 年 以下 を外れています");
        main.Menu_FileOpen_Click();
        // Refused before any program starts, named by its page.
        sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
        main.Menu_RunCal_Click();
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_EQ(main.Input_Error,
                  "入力できる範囲を外れた値があります\r　　耐用年数 1200 年 が範囲 0 年 を超え 1000 年 以下 を外れています"
                  "\r　　「杭寸法」のページの「腐食」で入力できる値に直して下さい");
        EXPECT_FALSE(fs::exists(folder / "VEK_WIN.CAL"));
        EXPECT_FALSE(fs::exists(folder / "CAL_FLG"));
        // Mended on its page, the run goes through the frame analysis.
        main.Toolbar2_ButtonClick(2);
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 1));
        auto& life = main.Txt_gm03(1);
        ASSERT_TRUE(sim.Focus(life));
        ASSERT_TRUE(sim.Select(life, 0, life.Length()));
        ASSERT_TRUE(sim.Type(life, "50"));
        ASSERT_TRUE(sim.Tab());
        sim.AnswerNextMessageBox(forms::vbNo, "保存しますか");
        sim.SetFailureHook([](const std::string&) {});
        main.Menu_RunCal_Click();
        shell::testing::Expect_Frame_Analysis_Finished(folder);
        shell::testing::Close_Program(main, session, folder);
    }
}

// A limit-state file whose structure factor γi a text editor set to 0: it
// opens listed (a new project gives γi a value), and the run refuses it by
// name and by the page it is entered on before any program starts (the
// check list's reading of the analysis copy would refuse it too, by the
// copy's line).
TEST_F(PagesChainOutOfRange, AStoredStructureFactorOfZeroIsRefusedByName) {
    const fs::path folder = harlune::test::Temp_Folder("pages_chain_zero_factor");
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, folder);
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(folder / "examples" / "rc_pier_limit_state.vek", lines));
    for (auto& line : lines)
        if (line.ends_with("$構造物係数")) line.replace(0, 11, "       0.00");
    const fs::path file = folder / "examples" / "zero_factor.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    {
        shell::frmMain main(rt, session, folder, &pages);
        ASSERT_TRUE(shell::testing::Start_Program(main, folder));
        sim.fileDialogs.ExpectPath(file.string());
        sim.AnswerNextMessageBox(forms::vbOK, "構造物係数 γi（常時） が入力されていません（19 行目）");
        main.Menu_FileOpen_Click();
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_EQ(session.data.factors.structure_factors[0], 0.0);
        sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
        main.Menu_RunCal_Click();
        EXPECT_EQ(main.Input_Error, "入力されていない値があります\r　　構造物係数 γi（常時） が入力されていません"
                                    "\r　　「計算条件」のページの「杭頭部の検討１」で入力して下さい");
        EXPECT_FALSE(fs::exists(folder / "VEK_WIN.CAL"));
        EXPECT_FALSE(fs::exists(folder / "CHK_DATA"));
        EXPECT_FALSE(fs::exists(folder / "CAL_FLG"));
        shell::testing::Close_Program(main, session, folder);
    }
}

}  // namespace
}  // namespace harlune::pages::testing
