// Page 1's binding: what its load, compare and store do beyond moving values.
#include <fstream>
#include <iterator>

#include "common/format.hpp"
#include "entry_scripts.hpp"
#include "project/project_file.hpp"
#include "page1_fixture.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Page1Binding : public Page1Test {
protected:
    fs::path Open_Copy(const char* name) {
        const fs::path file = folder / "DATA" / name;
        fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / name, file, fs::copy_options::overwrite_existing);
        sim.fileDialogs.ExpectPath(file.string());
        main.Menu_FileOpen_Click();
        return file;
    }
    bool Flagged() const { return session.Changed_Flg[0] == -1 && session.Changed_Flg[1] == -1; }
    bool Clean() const { return session.Changed_Flg[0] == 0 && session.Changed_Flg[1] == 0; }
    void Commit() {
        main.Switch_Page("cal_pil");
        main.Switch_Page("kihon");
    }
};

TEST_F(Page1Binding, AnOpenedExampleVisitedUnchangedStaysUnchangedAndSavesAsItWas) {
    for (const char* name : {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek", "rc_pier_soft_clay.vek",
                             "rc_pier_soft_clay_across.vek"}) {
        SCOPED_TRACE(name);
        figures.calls.clear();
        const fs::path file = Open_Copy(name);
        // The handling ran once per direction with the counts read; the
        // marks are drawn once, by direction 1.
        EXPECT_EQ(Count_Calls("Draw_Pile_Marks()"), 1);
        session.Changed_Flg = {0, 0};
        figures.calls.clear();
        Commit();
        main.Tab_gm(0).SetTab(1);
        main.Tab_gm_Click(0, 1);
        Commit();
        EXPECT_EQ(Count_Calls("Draw_Pile_Marks()"), 0);
        EXPECT_TRUE(Clean());
        main.Menu_FileSave_Click();
        const std::string saved = Bytes(file);
        ASSERT_FALSE(saved.empty());
        EXPECT_TRUE(saved == Bytes(fs::path(VEK_PROGRAM_DIR) / "examples" / name));
    }
}

// The RC examples with page 1's values set back to the template's, then
// typed and clicked in as an engineer would: the save gives the example's
// bytes. The block size, the pile lines and the pier shape stay the
// example's (another block size lays the lines out evenly; no page edits
// the shape), and so does the sea level, whose box is not offered.
TEST_F(Page1Binding, TheExamplesEnteredOnPageOneSaveTheExamples) {
    Project_Data blank;
    ASSERT_TRUE(Read_Project_File(folder / "NEWFILE.VEK", blank, session.Version()));
    for (const char* name : {"rc_pier.vek", "rc_pier_limit_state.vek"}) {
        SCOPED_TRACE(name);
        const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / name;
        Project_Data file;
        ASSERT_TRUE(Read_Project_File(example, file, session.Version()));
        Project_Data start = file;
        start.basic.title = blank.basic.title;
        start.basic.design_method = blank.basic.design_method;
        start.basic.calc_direction = blank.basic.calc_direction;
        start.load_direction = blank.load_direction;
        for (int k = 0; k < 6; ++k) start.study.flags[k] = blank.study.flags[k];
        auto& g = start.geometry;
        const auto& t = blank.geometry;
        g.deck_top = t.deck_top;
        g.deck_bottom = t.deck_bottom;
        g.slab_width = t.slab_width;
        g.design_depth_front = t.design_depth_front;
        g.design_depth_back = t.design_depth_back;
        g.slope_start = t.slope_start;
        g.slope_end = t.slope_end;
        g.study_position = t.study_position;
        g.slab_treatment = t.slab_treatment;
        g.joints = t.joints;
        // The examples' deck concrete, 30 N/mm2, is not the template's: the
        // two boxes are typed too.
        ASSERT_NE(blank.factors.concrete_strength, file.factors.concrete_strength);
        start.factors.concrete_strength = blank.factors.concrete_strength;
        start.factors.concrete_modulus = blank.factors.concrete_modulus;
        ASSERT_NE(harlune::test::Differences(start, file), "");
        const fs::path path = folder / "DATA" / name;
        ASSERT_TRUE(Write_Project_File(path, start, session.catalogs, session.Version()));
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
        ASSERT_EQ(main.Cur_Page, 1);

        Enter_Page1_Conditions({sim, main, pages}, file);
        ASSERT_FALSE(HasFatalFailure());
        Enter_Page1_Study_And_Slab({sim, main, pages}, file);
        ASSERT_FALSE(HasFatalFailure());
        // The pile count of each line of the study is the pile-selection
        // dialog's, and a file carries those of its own study direction only.
        for (int i = 1; i <= file.geometry.Pile_Line_Cnt[0]; ++i)
            session.data.piles[i][0].pile_count = file.piles[i][0].pile_count;

        main.Toolbar2_ButtonClick(8);
        EXPECT_TRUE(Flagged());
        main.Menu_FileSave_Click();
        Project_Data saved;
        ASSERT_TRUE(Read_Project_File(path, saved, session.Version()));
        EXPECT_EQ(harlune::test::Differences(file, saved), "");
        EXPECT_TRUE(Bytes(path) == Bytes(example));
    }
}

TEST_F(Page1Binding, ACountTypedButNotLeftIsAppliedOrRefusedAtTheCommit) {
    Open_Copy("rc_pier.vek");
    ASSERT_EQ(St().Pile_Cnt[0], 6);
    session.Changed_Flg = {0, 0};
    sim.ClickTab(main.Tab_gm(0), 1);
    sim.Focus(Box(0));
    sim.Type(Box(0), "5");
    // The example's spacings are its own: replaced when the engineer agrees.
    sim.AnswerNextMessageBox(forms::vbYes, "入力した杭の列間隔は均等な配置に置き換わります。");
    main.Toolbar2_ButtonClick(8);
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(St().Pile_Cnt[0], 5);
    EXPECT_EQ(session.data.geometry.Pile_Line_Cnt[0], 5);
    EXPECT_EQ(session.Stored_Pile_Cnt[0], 5);
    EXPECT_EQ(session.data.piles.size(), 6u);
    EXPECT_EQ(session.data.geometry.pile_positions[0].size(), 7u);

    for (const char* typed : {"0", "abc"}) {
        SCOPED_TRACE(typed);
        main.Toolbar2_ButtonClick(1);
        sim.ClickTab(main.Tab_gm(0), 1);
        sim.Focus(Box(0));
        sim.Type(Box(0), typed);
        sim.AnswerNextMessageBox(forms::vbOK, kAlongCount);
        main.Toolbar2_ButtonClick(8);
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_EQ(session.data.geometry.Pile_Line_Cnt[0], 5);
        EXPECT_EQ(session.data.piles.size(), 6u);
        EXPECT_EQ(Box(0).Text(), "5");
    }
}

// Counts entered and left, then a study position chosen in the same visit:
// the commit stores the choice, and the page shows it again.
TEST_F(Page1Binding, AStudyPositionChosenAfterNewCountsSurvivesTheCommit) {
    Block("30", "20");
    Type_Count(1, "3");
    Type_Count(0, "4");
    auto& list = pages.controls().Cmb_gm010(1);
    ASSERT_TRUE(list.Enabled());
    ASSERT_GE(list.ListCount(), 2);
    ASSERT_TRUE(sim.Choose(list, 1));
    const std::string chosen = list.Text();
    Commit();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.geometry.Pile_Line_Cnt[0], 4);
    EXPECT_EQ(session.data.geometry.study_position[1], 1);
    EXPECT_EQ(session.data.geometry.study_position_text[1], chosen);
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(Page1Binding, AMovedLineRaisesTheFlagsTheFarEdgeDoesNot) {
    Open_Copy("rc_pier.vek");
    const int n = session.data.geometry.Pile_Line_Cnt[0];
    session.Changed_Flg = {0, 0};
    auto& pos = session.data.geometry.pile_positions[0];
    pos[n + 1] += 1;
    Commit();
    EXPECT_TRUE(Clean());
    pos[2] += 0.5;
    Commit();
    EXPECT_TRUE(Flagged());
    // Moved back after the flags went up: they stay up until a save.
    pos[2] -= 0.5;
    Commit();
    EXPECT_TRUE(Flagged());
}

TEST_F(Page1Binding, ValuesNoFileCarriesAreStoredWithoutAChangeTheSeaLevelRaisesOne) {
    Open_Copy("rc_pier.vek");
    session.Changed_Flg = {0, 0};
    main.Txt_gm02(2).SetText("3");
    main.Txt_gm02(5).SetText("-1.5");
    pages.controls().Chk_gm01(0).SetValue(1);
    Commit();
    EXPECT_TRUE(Clean());
    EXPECT_EQ(St().Page1_Memory.fitting_count[0], 3);
    EXPECT_EQ(St().Page1_Memory.fitting_position[1], -1.5);
    EXPECT_EQ(St().Page1_Memory.flag, 1);
    EXPECT_EQ(main.Txt_gm02(5).Text(), "-1.500");
    main.Txt_gm01(9).SetText("2.5");
    Commit();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.geometry.sea_level, 2.5);
}

TEST_F(Page1Binding, TheSideFileDecidesWhetherPageEightOffersTheSectionCheck) {
    for (int sw : {0, 1, 0}) {
        main.Side.SecCheck_Sw = sw;
        Commit();
        EXPECT_EQ(main.Frm_gm3(18).Visible(), sw != 0);
    }
}

TEST_F(Page1Binding, TheJointsAndTheSlabControlsFollowTheLoadedProject) {
    Open_Copy("rc_pier.vek");
    const auto& g = session.data.geometry;
    auto& c = pages.controls();
    EXPECT_EQ(c.Cmb_gm001(0).ListIndex(), g.joints[0]);
    EXPECT_EQ(c.Cmb_gm001(1).ListIndex(), g.joints[1]);
    // The example's slab is a load: its joint list is not offered.
    ASSERT_EQ(g.slab_treatment, 1);
    EXPECT_FALSE(c.Cmb_gm001(1).Enabled());
    EXPECT_TRUE(c.Op_gm01(2).Enabled());
    session.Changed_Flg = {0, 0};
    c.Cmb_gm001(0).SetListIndex(0);
    Commit();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.geometry.joints[0], 0);
}

}  // namespace
}  // namespace harlune::pages::testing
