// Sub-tab 部分係数 of page 1: choosing a set, typing its factors, and the
// import and export of the session's table.
#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "harlune/partial_factors.hpp"
#include "page1_fixture.hpp"
#include "filled_partial_factors.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using forms::TextBox;
using Table = Partial_Factor_Table;
using harlune::test::Filled_Partial_Factors;

class PartialFactors : public Page1Test {
protected:
    void SetUp() override {
        Page1Test::SetUp();
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 3));
    }
    PageControls& c() { return pages.controls(); }
    TextBox& F(int i) { return c().Txt_gm04(i); }
    Table& T() { return session.partial_factors; }
    void Choose(int kind, int situation) {
        ASSERT_TRUE(sim.Choose(c().Cmb_gm011(0), kind));
        ASSERT_TRUE(sim.Choose(c().Cmb_gm011(1), situation));
    }
    // Typed into a factor box, which is then left for the pier-kind list.
    bool Type(int box, const std::string& text) {
        if (!sim.Focus(F(box)) || !sim.Select(F(box), 0, F(box).Length()) || !sim.Type(F(box), text)) return false;
        return sim.Focus(c().Cmb_gm011(0));
    }
    fs::path Path(const char* name) { return folder / "DATA" / name; }
    void Export(const fs::path& file) {
        sim.fileDialogs.ExpectPath(file.string());
        ASSERT_TRUE(sim.Click(c().Bt_gm13(1)));
    }
    void Import(const fs::path& file) {
        sim.fileDialogs.ExpectPath(file.string());
        ASSERT_TRUE(sim.Click(c().Bt_gm13(0)));
    }
};

// After start-up and New no set is chosen: the boxes take no typing until
// both lists have been chosen.
TEST_F(PartialFactors, NoSetIsChosenAfterStartUpAndNewTheBoxesWaitForBothLists) {
    EXPECT_EQ(St().PF_Sel, (std::array<std::int16_t, 2>{-1, -1}));
    ASSERT_EQ(c().Cmb_gm011(0).ListCount(), 3);
    EXPECT_EQ(c().Cmb_gm011(0).Text(), "耐震強化桟橋（特定）");
    EXPECT_EQ(c().Cmb_gm011(1).List(2), "暴風時の作用による偶発状態");
    EXPECT_FALSE(Type(0, "1.5"));
    EXPECT_FALSE(F(27).Enabled());
    ASSERT_TRUE(sim.Choose(c().Cmb_gm011(1), 0));
    EXPECT_FALSE(F(0).Enabled());
    ASSERT_TRUE(sim.Choose(c().Cmb_gm011(0), 0));
    EXPECT_EQ(St().PF_Sel, (std::array<std::int16_t, 2>{0, 0}));
    for (int b : {0, 1, 8, 10, 11, 21, 23, 24, 25, 27, 28}) EXPECT_TRUE(F(b).Enabled()) << b;
    // The pile axial force is not offered; the mixed rows wait for situation 1.
    for (int b : {5, 16, 22, 26}) EXPECT_FALSE(F(b).Enabled()) << b;
    EXPECT_TRUE(Type(0, "1.5"));
    EXPECT_EQ(F(0).Text(), "1.50");

    main.Menu_FileNew_Click();
    EXPECT_EQ(St().PF_Sel, (std::array<std::int16_t, 2>{-1, -1}));
    EXPECT_FALSE(F(0).Enabled());
    // The typed value was not stored: the set was never left.
    EXPECT_EQ(T().grade[0][0][2][0], 0.0);
}

TEST_F(PartialFactors, EachSituationNamesTheHorizontalForceAndOnlyTheSeismicOneShowsTheMixedRows) {
    const struct {
        int situation;
        const char* caption;
        bool mixed;
    } cases[] = {{1, "照査用震度", true}, {2, "暴風時の作用", false}, {0, "水平力", false}};
    Choose(0, 0);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.caption);
        ASSERT_TRUE(sim.Choose(c().Cmb_gm011(1), k.situation));
        for (int label : {2, 13, 26}) EXPECT_EQ(c().Lbl_gm04(label).Caption(), k.caption);
        for (int label : {24, 28}) EXPECT_EQ(c().Lbl_gm04(label).Visible(), k.mixed);
        for (int box : {22, 26}) {
            EXPECT_EQ(F(box).Visible(), k.mixed);
            EXPECT_EQ(F(box).Enabled(), k.mixed);
        }
    }
}

// Box 0 is slot 2 of SKK400, box 12 slot 3 of SKK490, box 24 slot 4 of the
// mixed pier, box 28 the SKK490 section-force factor.
TEST_F(PartialFactors, ATypedFactorIsKeptInItsSetAndShownAgainOnReturn) {
    T() = Filled_Partial_Factors();
    T().grade[1][0][17][2] = 3.0;
    Choose(2, 1);
    EXPECT_EQ(F(0).Text(), "1010.25");   // 1000 + 4 x 2 + 2 + 0.25
    EXPECT_EQ(F(12).Text(), "1114.25");  // 1000 + 100 + 4 x 3 + 2 + 0.25
    EXPECT_EQ(F(24).Text(), "4018.75");  // 3000 + 1000 + 4 x 4 + 2 + 0.75
    EXPECT_EQ(F(28).Text(), "-1.30");
    for (int b : {6, 7, 17, 18}) {
        EXPECT_EQ(F(b).Text(), "1.00") << b;
        EXPECT_FALSE(F(b).Enabled()) << b;
    }
    ASSERT_TRUE(Type(0, "1.35"));
    ASSERT_TRUE(Type(28, "0.9"));
    ASSERT_TRUE(sim.Choose(c().Cmb_gm011(0), 0));
    EXPECT_EQ(F(0).Text(), "1008.25");
    EXPECT_EQ(T().grade[1][0][2][2], 1.35);
    EXPECT_EQ(T().section_force[1][2], 0.9);
    // Leaving the set stored the fixed boxes' 1.00 as well.
    EXPECT_EQ(T().grade[1][0][17][2], 1.0);
    ASSERT_TRUE(sim.Choose(c().Cmb_gm011(0), 2));
    EXPECT_EQ(F(0).Text(), "1.35");
    EXPECT_EQ(F(28).Text(), "0.90");
}

TEST_F(PartialFactors, AFactorThatIsNoNumberIsRefusedAndNotStored) {
    T().grade[0][0][3][1] = 1.2;
    Choose(1, 0);
    sim.AnswerNextMessageBox(forms::vbOK, "部分係数は 0～10 の範囲で入力して下さい");
    ASSERT_TRUE(Type(1, "abc"));
    EXPECT_EQ(F(1).Text(), "1.20");
    ASSERT_TRUE(sim.Choose(c().Cmb_gm011(0), 0));
    EXPECT_EQ(T().grade[0][0][3][1], 1.2);
    ASSERT_TRUE(sim.Choose(c().Cmb_gm011(0), 1));
    EXPECT_EQ(F(1).Text(), "1.20");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(PartialFactors, TheArrowsStepTheListsAndStopAtTheEnds) {
    Choose(0, 0);
    struct Step {
        int button, kind, situation;
    };
    const Step steps[] = {{0, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 2, 0}, {0, 1, 0},
                          {3, 1, 1}, {3, 1, 2}, {3, 1, 2}, {2, 1, 1}, {2, 1, 0}, {2, 1, 0}};
    for (const auto& s : steps) {
        ASSERT_TRUE(sim.Click(c().Bt_gm12(s.button)));
        EXPECT_EQ(c().Cmb_gm011(0).ListIndex(), s.kind);
        EXPECT_EQ(St().PF_Sel, (std::array<std::int16_t, 2>{static_cast<std::int16_t>(s.kind),
                                                             static_cast<std::int16_t>(s.situation)}));
    }
}

TEST_F(PartialFactors, TheButtonsHintWhatTheyDo) {
    ASSERT_TRUE(sim.Hover(c().Bt_gm13(0)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "部分係数を他のファイルから開きます");
    ASSERT_TRUE(sim.Hover(c().Bt_gm13(1)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "部分係数を他のファイルへ保存します");
}

// The export stores the shown set first; the import brings back every entry,
// shown and unshown slots alike, and shows the chosen set from it.
TEST_F(PartialFactors, AnExportImportedAgainRestoresTheWholeTable) {
    T() = Filled_Partial_Factors();
    Choose(1, 2);
    ASSERT_TRUE(Type(0, "1.35"));
    Export(Path("all.bks"));
    const auto& request = sim.fileDialogs.Log().back();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.filter, "部分係数(*.bks)|*.bks");
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.title, "");
    EXPECT_EQ(request.initDir, "");
    Table expected = Filled_Partial_Factors();
    expected.grade[2][0][2][1] = 1.35;
    for (int g : {0, 1})
        for (int f : {17, 18}) expected.grade[2][g][f][1] = 1.0;
    EXPECT_TRUE(T() == expected);

    T() = Table{};
    ASSERT_TRUE(Type(0, "7"));
    Import(Path("all.bks"));
    EXPECT_TRUE(T() == expected);
    EXPECT_EQ(F(0).Text(), "1.35");
    EXPECT_EQ(St().Bks_Folder, (folder / "DATA").string() + "/");
    EXPECT_EQ(St().Bks_Name, "all.bks");
    EXPECT_EQ(sim.fileDialogs.Log().back().initDir, "");
    sim.fileDialogs.ExpectCancel();
    ASSERT_TRUE(sim.Click(c().Bt_gm13(0)));
    EXPECT_EQ(sim.fileDialogs.Log().back().initDir, St().Bks_Folder);
    EXPECT_TRUE(T() == expected);
}

TEST_F(PartialFactors, ExportingOverAFileAsksYesNoOrCancel) {
    Choose(0, 0);
    const fs::path file = Path("old.bks");
    Export(file);
    const std::string old = harlune::test::File_Bytes(file);
    ASSERT_TRUE(Type(0, "1.1"));
    const std::string question = "既存のファイル[old.bks]に上書きしますか";

    sim.AnswerNextMessageBox(forms::vbCancel, question);
    Export(file);
    EXPECT_EQ(harlune::test::File_Bytes(file), old);
    const auto& asked = sim.messageBoxes.Log().back();
    EXPECT_EQ(asked.text, question);
    EXPECT_EQ(asked.title, "CHECK");
    EXPECT_EQ(asked.style, forms::vbYesNoCancel + forms::vbExclamation);

    // No asks for another file: here the dialog is cancelled.
    sim.AnswerNextMessageBox(forms::vbNo, question);
    sim.fileDialogs.ExpectPath(file.string());
    sim.fileDialogs.ExpectCancel();
    ASSERT_TRUE(sim.Click(c().Bt_gm13(1)));
    EXPECT_EQ(sim.fileDialogs.Log().size(), 4u);
    EXPECT_EQ(sim.fileDialogs.Log().back().fileName, "");
    EXPECT_EQ(harlune::test::File_Bytes(file), old);

    sim.AnswerNextMessageBox(forms::vbYes, question);
    Export(file);
    EXPECT_NE(harlune::test::File_Bytes(file), old);
    Table back;
    ASSERT_TRUE(Read_Bks(file, back));
    EXPECT_EQ(back.grade[0][0][2][0], 1.1);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_TRUE(sim.fileDialogs.AllAnswered());
}

// Each failure gives one message naming the file; the table, the box typed
// into since the set was chosen and any old file stay as they were.
TEST_F(PartialFactors, AFailedImportOrExportChangesNothing) {
    T() = Filled_Partial_Factors();
    Choose(0, 1);
    ASSERT_TRUE(Type(1, "2.5"));
    Export(Path("good.bks"));
    ASSERT_TRUE(Type(1, "3.5"));
    const Table before = T();
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(Path("good.bks"), lines));
    auto damaged = [&](const char* name, std::vector<std::string> l) {
        EXPECT_TRUE(common::WriteTextLines(Path(name), l));
        return Path(name);
    };
    auto absurd = lines;
    absurd[243] = "     30000";
    for (const fs::path& file : {damaged("short.bks", {lines.begin(), lines.begin() + 100}),
                                 damaged("absurd.bks", absurd)}) {
        SCOPED_TRACE(file.filename().string());
        sim.AnswerNextMessageBox(forms::vbOK, file.string());
        Import(file);
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_TRUE(T() == before);
        EXPECT_EQ(F(1).Text(), "3.50");
    }

    // A directory in the target's place, and a factor too wide for the file.
    const std::string old = harlune::test::File_Bytes(Path("good.bks"));
    fs::create_directory(Path("taken.bks"));
    sim.AnswerNextMessageBox(forms::vbYes, "taken.bks");
    sim.AnswerNextMessageBox(forms::vbOK, Path("taken.bks").string());
    Export(Path("taken.bks"));
    EXPECT_TRUE(fs::is_directory(Path("taken.bks")));
    sim.AnswerNextMessageBox(forms::vbOK, "部分係数は 0～10 の範囲で入力して下さい");
    ASSERT_TRUE(Type(1, "12345678"));
    EXPECT_EQ(F(1).Text(), "3.50");
    // A factor another set holds (as a file may bring it) may still be too wide.
    T().grade[2][0][0][0] = 12345678;
    sim.AnswerNextMessageBox(forms::vbYes, "good.bks");
    sim.AnswerNextMessageBox(forms::vbOK, "12345678.00 が 10 桁に収まりません");
    Export(Path("good.bks"));
    EXPECT_EQ(harlune::test::File_Bytes(Path("good.bks")), old);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

// The factors belong to the program, not the project.
TEST_F(PartialFactors, OpeningAnotherProjectKeepsTheFactorsShown) {
    Choose(1, 1);
    ASSERT_TRUE(Type(22, "1.4"));
    ASSERT_TRUE(sim.Choose(c().Cmb_gm011(1), 0));
    const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek";
    sim.fileDialogs.ExpectPath(example.string());
    main.Menu_FileOpen_Click();
    EXPECT_EQ(St().PF_Sel, (std::array<std::int16_t, 2>{1, 0}));
    EXPECT_EQ(T().mixed[1][2][1], 1.4);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 3));
    ASSERT_TRUE(sim.Choose(c().Cmb_gm011(1), 1));
    EXPECT_EQ(F(22).Text(), "1.40");
    main.Menu_FileNew_Click();
    EXPECT_EQ(T().mixed[1][2][1], 1.4);
}

}  // namespace
}  // namespace harlune::pages::testing
