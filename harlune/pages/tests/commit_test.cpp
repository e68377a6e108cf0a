// The commit around the main window's commands: uplift spans from the
// committed pile positions, the pages' counts and selections reset by the
// file commands, page 1 bound, and the page switch refused for a count of 0.
#include "project/project_file.hpp"
#include "harlune/shell/input_check.hpp"
#include "pages_fixture.hpp"

namespace harlune::pages::testing {
namespace {

using Positions = std::vector<double>;

// A project whose direction 0 has `lines` pile lines at `positions` (near
// edge, lines, far edge) and whose direction 1 has none.
Project_Data Spans_Project(const Positions& positions, std::vector<double> coefficients = {}) {
    // An RC pier on a block that ends at the far edge.
    Project_Data d;
    d.basic.pier_type = 1;
    const int lines = static_cast<int>(positions.size()) - 2;
    Set_Pile_Line_Counts(d, lines, 0);
    d.geometry.pile_positions[0] = positions;
    d.geometry.block_length = positions.back();
    d.external.Span_Cnt[0] = static_cast<std::int16_t>(coefficients.size());
    coefficients.insert(coefficients.begin(), 0.0);
    d.external.Uplift_K[0] = coefficients;
    return d;
}

TEST(UpliftSpans, SpansAreStudyPositionsLessOnePlusTheFreeEdges) {
    struct Case {
        Positions positions;
        int spans;
    };
    const Case cases[] = {
        // Three lines inside the block: two spans between them and one at each edge.
        {{0, 1.5, 6.5, 11.5, 13.0}, 4},
        // Lines on both edges and a pair at each: three positions, two spans.
        {{0, 0, 5, 10, 10}, 2},
        // No line: never below 0.
        {{0, 0}, 0},
        {{0, 2, 4, 6, 8, 10}, 5},
    };
    for (const auto& c : cases) {
        auto d = Spans_Project(c.positions);
        Set_Uplift_Spans(d);
        EXPECT_EQ(d.external.Span_Cnt[0], c.spans) << c.positions.size();
        std::vector<double> ones(static_cast<std::size_t>(c.spans) + 1, 1.0);
        ones[0] = 0.0;
        EXPECT_EQ(d.external.Uplift_K[0], ones);
        EXPECT_EQ(d.external.Span_Cnt[1], 0);
    }
}

TEST(UpliftSpans, CoefficientsAreKeptGrownWithOneAndZerosReplaced) {
    // Three spans become five: the three stay, two of 1.0 follow.
    auto d = Spans_Project({0, 2, 4, 6, 8, 10}, {0.5, 0.7, 0.9});
    Set_Uplift_Spans(d);
    EXPECT_EQ(d.external.Uplift_K[0], (std::vector<double>{0, 0.5, 0.7, 0.9, 1.0, 1.0}));
    // Five become two; a 0 becomes 1.0, a negative value stays.
    d = Spans_Project({0, 0, 5, 10, 10}, {0.0, -0.3, 0.8, 0.6, 0.4});
    Set_Uplift_Spans(d);
    EXPECT_EQ(d.external.Uplift_K[0], (std::vector<double>{0, 1.0, -0.3}));
}

class CommitTest : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    void Open(const fs::path& path) {
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
    }
    fs::path Example(const char* name) const { return fs::path(VEK_PROGRAM_DIR) / "examples" / name; }
    bool Flagged() const { return session.Changed_Flg[0] == -1 && session.Changed_Flg[1] == -1; }
    forms::TextBox& Title() { return dynamic_cast<forms::TextBox&>(Control("Txt_gm00")); }
};

TEST_F(CommitTest, AnOpenedExampleKeepsItsCoefficientsShowsPageOneAndPassesTheInputCheck) {
    Project_Data file;
    ASSERT_TRUE(Read_Project_File(Example("rc_pier.vek"), file, session.Version()));
    ASSERT_GT(file.external.Span_Cnt[0] + file.external.Span_Cnt[1], 0);
    Open(Example("rc_pier.vek"));
    // The commit after the read had no page to store (Cur_Page -1) and sized
    // the spans from the positions just read.
    EXPECT_EQ(session.data.external.Span_Cnt, file.external.Span_Cnt);
    EXPECT_EQ(session.data.external.Uplift_K, file.external.Uplift_K);
    EXPECT_EQ(main.Cur_Page, 1);
    EXPECT_EQ(Title().Text(), file.basic.title);
    EXPECT_EQ(dynamic_cast<forms::TextBox&>(Control("Txt_gm02", 1)).Text(),
              std::to_string(file.geometry.Pile_Line_Cnt[1]));
    EXPECT_EQ(pages.Pile_Cnt(main), (std::array<int, 2>{file.geometry.Pile_Line_Cnt[0], file.geometry.Pile_Line_Cnt[1]}));
    EXPECT_TRUE(main.Toolbar2->ButtonAt(2).enabled);
    // The run's input check reads the boxes page 1 shows.
    EXPECT_EQ(shell::Check_Input_Before_Run(main.Gather_Input_Check()), std::nullopt);
    // The example holds no more decimals than page 1 shows: visiting it
    // and going on changes nothing.
    main.Toolbar2_ButtonClick(8);
    main.Toolbar2_ButtonClick(1);
    main.Toolbar2_ButtonClick(8);
    EXPECT_FALSE(session.Changed_Flg[0] || session.Changed_Flg[1]);
    EXPECT_EQ(harlune::test::Differences(file, session.data), "");
}

TEST_F(CommitTest, PageOneEditsAreStoredWhenThePageIsLeft) {
    Title().SetText("新しい桟橋");
    dynamic_cast<forms::TextBox&>(Control("Txt_gm01", 0)).SetText("42.5");
    dynamic_cast<forms::OptionButton&>(Control("Op_gm0", 9)).SetValue(true);
    main.Toolbar2_ButtonClick(8);
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.basic.title, "新しい桟橋");
    EXPECT_EQ(session.data.geometry.block_length, 42.5);
    EXPECT_EQ(session.data.basic.design_method, 1);
    // The sea level alone is a change too: the file carries it.
    main.Toolbar2_ButtonClick(1);
    session.Changed_Flg = {0, 0};
    dynamic_cast<forms::TextBox&>(Control("Txt_gm01", 9)).SetText("2.150");
    main.Toolbar2_ButtonClick(8);
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.geometry.sea_level, 2.15);
}

TEST_F(CommitTest, AProjectWithoutPileLinesOpensNoPilePageAndPageOneEditsSurviveARefusedSwitch) {
    Project_Data none;
    none.basic.title = "杭なし";
    const fs::path path = folder / "DATA" / "none.vek";
    ASSERT_TRUE(Write_Project_File(path, none, session.catalogs, harlune::test::Test_Version));
    // Its strength, moduli and factors are 0, which a new project never holds: listed.
    sim.AnswerNextMessageBox(forms::vbOK, "上部工コンクリートの設計基準強度 が入力されていません");
    Open(path);
    for (int b = 2; b <= 8; ++b) EXPECT_FALSE(main.Toolbar2->ButtonAt(b).enabled) << b;
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(main.Menu_DataInput(i).Enabled()) << i;

    // Page 8 shows without pile counts; page 2 does not, and page 1 comes
    // back as the page shown.
    main.Toolbar2_ButtonClick(8);
    EXPECT_EQ(main.Cur_Page, 8);
    sim.AnswerNextMessageBox(forms::vbOK, "杭の列数を設定して下さい");
    main.Toolbar2_ButtonClick(2);
    EXPECT_EQ(main.Cur_Page, 1);
    EXPECT_TRUE(main.Tab_gm(0).Visible());
    EXPECT_EQ(Title().Text(), "杭なし");
    ASSERT_TRUE(sim.Focus(Title()));
    ASSERT_TRUE(sim.Select(Title(), 0, Title().Length()));
    ASSERT_TRUE(sim.Type(Title(), "題名を変えた"));
    main.Toolbar2_ButtonClick(8);
    EXPECT_EQ(session.data.basic.title, "題名を変えた");
    EXPECT_TRUE(Flagged());
}

TEST_F(CommitTest, FileCommandsResetThePagesSelections) {
    auto& s = pages.state();
    auto dirty = [&] {
        s.Pile_Cnt = {3, 2};
        s.Sel_Line = {1, 2, 3};
        s.Sel_Pile = {1, 2, 3, 4};
        s.PF_Sel = {1, 2};
        s.Layout_Len = 30;
        s.Layout_Wid = 20;
        s.Pile_Grid_Row = {3, 4};
    };
    dirty();
    pages.Reset_Selections(main, false);
    EXPECT_EQ(s.Sel_Line, (std::array<std::int16_t, 3>{}));
    EXPECT_EQ(s.Sel_Pile, (std::array<std::int16_t, 4>{}));
    EXPECT_EQ(s.Pile_Cnt, (std::array<std::int16_t, 2>{}));
    EXPECT_EQ(s.PF_Sel, (std::array<std::int16_t, 2>{1, 2}));
    EXPECT_EQ(s.Layout_Len, 30);
    // New also forgets the layout and the partial-factor choice.
    dirty();
    main.Menu_FileNew_Click();
    EXPECT_EQ(s.PF_Sel, (std::array<std::int16_t, 2>{-1, -1}));
    EXPECT_EQ(s.Layout_Len, 0);
    EXPECT_EQ(s.Layout_Wid, 0);
    EXPECT_EQ(s.Pile_Grid_Row, (std::array<std::int16_t, 2>{1, 1}));
    EXPECT_EQ(s.Sel_Pile, (std::array<std::int16_t, 4>{}));
}

}  // namespace
}  // namespace harlune::pages::testing
