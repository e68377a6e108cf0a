// The pile-count dialog frmKSel: what it shows per direction, what OK
// stores, that Cancel and a refused cell change nothing, the grid's size.
#include <functional>

#include "project/project_file.hpp"
#include "ksel_dialog.hpp"
#include "pages_fixture.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using Flags = std::array<std::int16_t, 2>;

class KSelDialog : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    PageControls& c() { return pages.controls(); }

    void Open(Project_Data data) {
        const fs::path path = folder / "DATA" / "ksel.vek";
        ASSERT_TRUE(Write_Project_File(path, data, session.catalogs, harlune::test::Test_Version));
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
        ASSERT_EQ(main.Cur_Page, 1);
    }
    // Shows the dialog and runs `script` on it while it is open.
    void Show(const std::function<void(frmKSel&)>& script) {
        bool shown = false;
        sim.OnNextModal([&](forms::Form& f) {
            shown = true;
            script(dynamic_cast<frmKSel&>(f));
        });
        Show_KSel(pages);
        EXPECT_TRUE(shown);
    }
    // The counts of 法線直角方向 (pile lines across), 1-based.
    std::vector<int> Across() {
        std::vector<int> out;
        for (int j = 1; j <= session.data.geometry.Pile_Line_Cnt[1]; ++j) out.push_back(session.data.pile(0, j).pile_count);
        return out;
    }
};

// The small RC project is studied 法線直角方向 with 3 pile lines across.
TEST_F(KSelDialog, ZeroCountsShowOneAndCancelLeavesEveryRecordAsItWas) {
    Open(harlune::test::Small_Rc_Project());
    for (int j = 1; j <= 3; ++j) session.data.pile(0, j).pile_count = 0;
    session.data.pile(1, 0).pile_count = 0;
    const Project_Data before = session.data;
    session.Changed_Flg = {0, 0};
    Show([&](frmKSel& d) {
        auto& g = d.GridofKSel();
        EXPECT_EQ(d.Caption(), "杭の考慮");
        EXPECT_EQ(d.Lbl_k(0).Caption(), "法線直角方向");
        EXPECT_EQ(d.Lbl_k(1).Caption(), "※設定した杭本数分の諸元で　 計算を行います");
        EXPECT_EQ(d.Lbl_k(1).ForeColor(), forms::Rgb(255, 0, 0));
        EXPECT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.CellText(0, 1), "杭本数");
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(g.CellText(k, 0), std::to_string(k) + "列目");
            EXPECT_EQ(g.CellText(k, 1), "1");
        }
        // Opening changes nothing yet.
        EXPECT_EQ(harlune::test::Differences(before, session.data), "");
        ASSERT_TRUE(sim.EditCell(g, 2, 1, "5"));
        ASSERT_TRUE(sim.Click(d.CB_Cancel()));
    });
    EXPECT_EQ(harlune::test::Differences(before, session.data), "");
    EXPECT_EQ(session.Changed_Flg, (Flags{0, 0}));
}

TEST_F(KSelDialog, OkStoresTheCountsAndRaisesTheFlagsOnlyForAChange) {
    Open(harlune::test::Small_Rc_Project());
    ASSERT_EQ(Across(), (std::vector<int>{1, 2, 1}));
    const Project_Data before = session.data;
    session.Changed_Flg = {0, 0};
    // OK without an edit: the shown counts are the stored ones.
    Show([&](frmKSel& d) {
        EXPECT_EQ(d.GridofKSel().CellText(2, 1), "2");
        ASSERT_TRUE(sim.Click(d.CB_Exit()));
    });
    EXPECT_EQ(harlune::test::Differences(before, session.data), "");
    EXPECT_EQ(session.Changed_Flg, (Flags{0, 0}));

    // A fraction of a pile is no count: refused where it is typed, never
    // rounded; so is a negative count.
    Show([&](frmKSel& d) {
        auto& g = d.GridofKSel();
        sim.AnswerNextMessageBox(forms::vbOK, "杭本数は 1～100 本 の範囲の整数で入力して下さい");
        EXPECT_FALSE(sim.EditCell(g, 1, 1, "2.5"));
        ASSERT_TRUE(sim.EditCell(g, 1, 1, "2"));
        ASSERT_TRUE(sim.EditCell(g, 2, 1, "4"));
        sim.AnswerNextMessageBox(forms::vbOK, "杭本数は 1～100 本 の範囲の整数で入力して下さい");
        EXPECT_FALSE(sim.EditCell(g, 3, 1, "-3"));
        EXPECT_EQ(g.CellText(3, 1), "1");
        ASSERT_TRUE(sim.Click(d.CB_Exit()));
        EXPECT_FALSE(d.Visible());
    });
    EXPECT_EQ(Across(), (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(session.Changed_Flg, (Flags{-1, -1}));
    // The other direction's counts are untouched.
    for (int i = 1; i <= session.data.geometry.Pile_Line_Cnt[0]; ++i)
        EXPECT_EQ(session.data.pile(i, 0).pile_count, before.pile(i, 0).pile_count);

    // A zero shown as 1 and confirmed is a change: the record holds 1.
    session.data.pile(0, 1).pile_count = 0;
    session.Changed_Flg = {0, 0};
    Show([&](frmKSel& d) { ASSERT_TRUE(sim.Click(d.CB_Exit())); });
    EXPECT_EQ(Across(), (std::vector<int>{1, 4, 1}));
    EXPECT_EQ(session.Changed_Flg, (Flags{-1, -1}));
}

// A count outside 1 to 100 piles is refused where it is typed, the cell
// keeping its count; an emptied cell is refused by OK. Nothing is stored.
TEST_F(KSelDialog, ACountOutsideItsRangeIsRefusedAndNothingIsStored) {
    Open(harlune::test::Small_Rc_Project());
    const Project_Data before = session.data;
    session.Changed_Flg = {0, 0};
    const char* range = "杭本数は 1～100 本 の範囲の整数で入力して下さい";
    for (const char* typed : {"abc", "40000", "101", "0", "-3", "1e9", "12abc", "1.5"}) {
        SCOPED_TRACE(typed);
        Show([&](frmKSel& d) {
            auto& g = d.GridofKSel();
            sim.AnswerNextMessageBox(forms::vbOK, range);
            EXPECT_FALSE(sim.EditCell(g, 3, 1, typed));
            EXPECT_TRUE(sim.messageBoxes.AllAnswered());
            EXPECT_EQ(g.CellText(3, 1), "1");
            ASSERT_TRUE(sim.Click(d.CB_Cancel()));
        });
    }
    Show([&](frmKSel& d) {
        auto& g = d.GridofKSel();
        ASSERT_TRUE(sim.EditCell(g, 1, 1, "7"));
        ASSERT_TRUE(sim.EditCell(g, 3, 1, ""));
        sim.AnswerNextMessageBox(forms::vbOK, range);
        ASSERT_TRUE(sim.Click(d.CB_Exit()));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_TRUE(d.Visible());
        ASSERT_TRUE(sim.Click(d.CB_Cancel()));
    });
    EXPECT_EQ(harlune::test::Differences(before, session.data), "");
    EXPECT_EQ(session.Changed_Flg, (Flags{0, 0}));
    // The bounds themselves fit.
    Show([&](frmKSel& d) {
        ASSERT_TRUE(sim.EditCell(d.GridofKSel(), 1, 1, "100"));
        ASSERT_TRUE(sim.EditCell(d.GridofKSel(), 2, 1, "1"));
        ASSERT_TRUE(sim.Click(d.CB_Exit()));
    });
    EXPECT_EQ(Across(), (std::vector<int>{100, 1, 1}));
}

// 法線平行方向 with 20, 21 and 40 pile rows; then the study direction
// switched on page 1 shows the other direction's counts.
TEST_F(KSelDialog, TheGridHasARowPerPileRowAndGrowsPastTwentyRows) {
    main.PileNum_Sw = 1;
    int height20 = 0;
    for (int rows : {20, 21, 40}) {
        SCOPED_TRACE(rows);
        Project_Data data = harlune::test::Small_Rc_Project();
        data.basic.calc_direction = 1;
        Set_Pile_Line_Counts(data, rows, 3);
        // The lines 1 m apart, in order, on a block that holds them.
        for (int i = 1; i <= rows + 1; ++i) data.geometry.pile_positions[0][i] = i;
        data.geometry.block_length = rows + 1;
        for (int i = 1; i <= rows; ++i) data.pile(i, 0).pile_count = static_cast<std::int16_t>(10 + i);
        Open(data);
        ASSERT_TRUE(c().main.Op_gm0(11).Value());
        Show([&](frmKSel& d) {
            auto& g = d.GridofKSel();
            EXPECT_EQ(d.Lbl_k(0).Caption(), "法線平行方向");
            ASSERT_EQ(g.Rows(), rows + 1);
            for (int i = 1; i <= rows; ++i) {
                EXPECT_EQ(g.CellText(i, 0), std::to_string(i) + "列目");
                EXPECT_EQ(g.CellText(i, 1), std::to_string(10 + i));
            }
            EXPECT_EQ(g.Width(), 100 + 2 * g.ColWidth(0));
            const int plain = 100 + 21 * g.RowHeight(0);
            EXPECT_EQ(g.Height(), rows > 20 ? plain + 240 : plain);
            if (rows == 20) height20 = g.Height();
            if (rows == 21) {
                EXPECT_EQ(g.Height(), height20 + 240);
            }
            ASSERT_TRUE(sim.EditCell(g, rows, 1, "9"));
            ASSERT_TRUE(sim.Click(d.CB_Exit()));
        });
        EXPECT_EQ(session.data.pile(rows, 0).pile_count, 9);
        // The next open asks no save question.
        session.Changed_Flg = {0, 0};
    }
    // 40 rows now; across there are 3 lines.
    const std::vector<int> across = Across();
    ASSERT_TRUE(sim.Click(c().main.Op_gm0(12)));
    Show([&](frmKSel& d) {
        auto& g = d.GridofKSel();
        EXPECT_EQ(d.Lbl_k(0).Caption(), "法線直角方向");
        ASSERT_EQ(g.Rows(), 4);
        for (int j = 1; j <= 3; ++j) {
            const int shown = across[static_cast<std::size_t>(j - 1)];
            EXPECT_EQ(g.CellText(j, 1), std::to_string(shown == 0 ? 1 : shown));
        }
        ASSERT_TRUE(sim.EditCell(g, 3, 1, "6"));
        ASSERT_TRUE(sim.Click(d.CB_Exit()));
    });
    EXPECT_EQ(session.data.pile(0, 3).pile_count, 6);
    EXPECT_EQ(session.data.pile(40, 0).pile_count, 9);
    EXPECT_EQ(session.data.pile(39, 0).pile_count, 49);
}

TEST_F(KSelDialog, TheButtonOnPageEightOpensTheDialog) {
    Open(harlune::test::Small_Rc_Project());
    main.Toolbar2_ButtonClick(8);
    ASSERT_EQ(main.Cur_Page, 8);
    // Its enabling follows Pile_Count_Flg, which is not this test's concern.
    c().Bt_KSel().SetEnabled(true);
    bool shown = false;
    sim.OnNextModal([&](forms::Form& f) {
        shown = dynamic_cast<frmKSel*>(&f) != nullptr;
        ASSERT_TRUE(sim.Click(dynamic_cast<frmKSel&>(f).CB_Cancel()));
    });
    ASSERT_TRUE(sim.Click(c().Bt_KSel()));
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace harlune::pages::testing
