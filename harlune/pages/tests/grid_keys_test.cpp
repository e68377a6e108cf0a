// The keyboard on the pages as an engineer types: values entered with Enter
// land one after the other in every grid, and each page and sub-tab shown
// gives the focus to its first box, so that typed digits land there.
#include "pages_fixture.hpp"
#include "pile_fixture.hpp"

namespace harlune::pages::testing {
namespace {

struct Cell {
    int row, col;
};

// A grid of either kind: its cell's text and its cursor.
std::string Cell_Text(forms::Control& grid, int r, int c) {
    if (grid.kind() == forms::Kind::ZebGrid) return static_cast<forms::ZebGrid&>(grid).CellText(r, c);
    return static_cast<forms::FlexGrid&>(grid).TextMatrix(r, c);
}
Cell Cursor(forms::Control& grid) {
    if (grid.kind() == forms::Kind::ZebGrid) {
        auto& g = static_cast<forms::ZebGrid&>(grid);
        return {g.Row(), g.Col()};
    }
    auto& g = static_cast<forms::FlexGrid&>(grid);
    return {g.Row(), g.Col()};
}

// Where a grid is: the example, the page and sub-tab, the control.
struct Grid_Place {
    const char* example;
    const char* page;
    int tab;
    const char* grid;
    int index;
};

class GridKeys : public PagesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        Open_Program_Example("rc_pier.vek");
        Fill_Pile_Lists(pages);
    }
    // Keys as the keyboard sends them to whatever holds the focus; "\n" is Enter.
    void Keys(const std::string& keys) {
        for (char ch : keys) ASSERT_TRUE(sim.Key(ch == '\n' ? forms::vbKeyReturn : ch)) << keys;
    }
    // The grid's example opened (what was typed in the one before dropped
    // unasked, as the fixture closes), its page and sub-tab shown, the cell
    // `at` clicked.
    forms::Control* Click_Grid(const Grid_Place& place, Cell at) {
        if (place.example != example_) {
            main.Cur_Page = -1;
            session.Changed_Flg = {0, 0};
            Open_Program_Example(place.example);
            example_ = place.example;
        }
        main.Switch_Page(place.page);
        EXPECT_TRUE(sim.ClickTab(main.Tab_gm(main.Cur_Page - 1), place.tab));
        forms::Control* grid = main.Find(place.grid, place.index);
        if (!grid) return nullptr;
        const bool clicked = grid->kind() == forms::Kind::ZebGrid
                                 ? sim.ClickCell(static_cast<forms::ZebGrid&>(*grid), at.row, at.col)
                                 : sim.ClickCell(static_cast<forms::FlexGrid&>(*grid), at.row, at.col);
        return clicked ? grid : nullptr;
    }
    PageControls& c() { return pages.controls(); }

private:
    std::string example_ = "rc_pier.vek";
};

// Three layer tops typed with Enter: each goes into the next layer down, and
// the page's commit stores all three.
TEST_F(GridKeys, ThreeLayerTopsTypedWithEnterAreAllStored) {
    main.Switch_Page("doso");
    auto& g = c().GridofDoso();
    ASSERT_TRUE(sim.ClickCell(g, 1, 1));
    Keys("2.5\n-3\n-8.25\n");
    EXPECT_EQ(g.CellText(1, 1), "2.500");
    EXPECT_EQ(g.CellText(2, 1), "-3.000");
    EXPECT_EQ(g.CellText(3, 1), "-8.250");
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 1);
    main.Switch_Page("kihon");
    const auto& s = pages.state();
    const auto& soil = session.data.pile(s.Sel_Line[0], s.Sel_Pile[3]).soil;
    EXPECT_EQ(soil.top_level[1], 2.5);
    EXPECT_EQ(soil.top_level[2], -3.0);
    EXPECT_EQ(soil.top_level[3], -8.25);
}

// The same keys on every grid of the pages that takes typing: three values,
// each followed by Enter, land in three cells down the column; none is
// typed over, and the cursor is then on the cell below the third or, below
// the foot of the column, at the top of the next. The girder grids are a
// PC pier's: four beams, three spans.
TEST_F(GridKeys, EveryGridTakesThreeValuesTypedWithEnter) {
    struct Case {
        Grid_Place place;
        Cell start;
        const char* keys;
        std::array<const char*, 3> shown;
        Cell after;
    };
    const Case cases[] = {
        {{"rc_pier.vek", "doso", 0, "GridofDoso", -1}, {1, 7}, "3\n12\n30\n", {"3.00", "12.00", "30.00"}, {4, 7}},
        {{"rc_pier.vek", "kui_sun", 1, "GridofFsk", -1}, {1, 3}, "0.1\n0.2\n0.3\n", {"0.100", "0.200", "0.300"}, {4, 3}},
        {{"rc_pier.vek", "kihon", 1, "GridofPile", 0}, {1, 1}, "1\n2\n3\n", {"1.000", "2.000", "3.000"}, {4, 1}},
        {{"rc_pier.vek", "jobuko", 0, "GridofJijyu", -1}, {1, 1}, "0\n2\n3\n", {"0.000", "2.000", "3.000"}, {4, 1}},
        {{"rc_pier.vek", "gai", 0, "GridofGPow", -1}, {1, 1}, "1\n2\n3\n", {"1.000", "2.000", "3.000"}, {4, 1}},
        {{"pc_pier.vek", "jobuko", 1, "GridofGLength", -1}, {1, 1}, "0.5\n0.6\n0.7\n", {"0.500", "0.600", "0.700"}, {4, 1}},
        {{"pc_pier.vek", "jobuko", 3, "GridofHoroLen", -1}, {1, 5}, "1\n2\n3\n", {"1.00", "2.00", "3.00"}, {1, 6}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.place.grid);
        forms::Control* grid = Click_Grid(k.place, k.start);
        ASSERT_NE(grid, nullptr);
        Keys(k.keys);
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(Cell_Text(*grid, k.start.row + v, k.start.col), k.shown[static_cast<std::size_t>(v)])
                << "value " << v + 1;
        EXPECT_EQ(Cursor(*grid).row, k.after.row);
        EXPECT_EQ(Cursor(*grid).col, k.after.col);
    }
}

// Enter with nothing typed opens no editor in any grid: it moves on by the
// same rule, down to the foot of the column (in the block and load grids
// the empty row below their rows), then to the top of the next.
TEST_F(GridKeys, EnterWithNothingTypedMovesOnInEveryGrid) {
    struct Case {
        Grid_Place place;
        Cell start, after;
    };
    // rc_pier.vek: one self-weight range, no load in 常時; pc_pier.vek: four
    // beams, three spans.
    const Case cases[] = {
        {{"rc_pier.vek", "doso", 0, "GridofDoso", -1}, {1, 7}, {2, 7}},
        {{"rc_pier.vek", "kihon", 1, "GridofPile", 0}, {1, 1}, {2, 1}},
        {{"rc_pier.vek", "jobuko", 0, "GridofJijyu", -1}, {1, 2}, {2, 2}},
        {{"rc_pier.vek", "jobuko", 0, "GridofJijyu", -1}, {2, 1}, {1, 2}},
        {{"rc_pier.vek", "gai", 0, "GridofGPow", -1}, {1, 1}, {1, 2}},
        {{"pc_pier.vek", "jobuko", 1, "GridofGLength", -1}, {4, 1}, {1, 1}},
        {{"pc_pier.vek", "jobuko", 3, "GridofHoroLen", -1}, {3, 4}, {1, 5}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.place.grid << " " << k.start.row << "," << k.start.col);
        forms::Control* grid = Click_Grid(k.place, k.start);
        ASSERT_NE(grid, nullptr);
        const std::string before = Cell_Text(*grid, k.start.row, k.start.col);
        Keys("\n");
        // No editor took the focus, the runtime's grid edits nothing.
        EXPECT_EQ(main.ActiveControl(), grid);
        if (grid->kind() == forms::Kind::ZebGrid) {
            EXPECT_FALSE(static_cast<forms::ZebGrid*>(grid)->Editing());
        }
        EXPECT_EQ(Cursor(*grid).row, k.after.row);
        EXPECT_EQ(Cursor(*grid).col, k.after.col);
        EXPECT_EQ(Cell_Text(*grid, k.start.row, k.start.col), before);
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    }
}

// The status bar's hint speaks of the page shown: a page switched to
// leaves no hint of the page before.
TEST_F(GridKeys, APageSwitchLeavesNoHintOfThePageBefore) {
    main.Switch_Page("doso");
    ASSERT_TRUE(sim.ClickCell(c().GridofDoso(), 1, 7));
    const std::string soil = main.StatusBar1->PanelText(1);
    ASSERT_FALSE(soil.empty());
    main.Switch_Page("jobuko");
    EXPECT_EQ(main.StatusBar1->PanelText(1), "");
}

// Enter on a refused entry keeps the cell, showing what it held, so that the
// value is typed again where it belongs.
TEST_F(GridKeys, ARefusedCellKeepsTheCellAndItsValue) {
    main.Switch_Page("doso");
    auto& g = c().GridofDoso();
    ASSERT_TRUE(sim.ClickCell(g, 2, 1));
    const std::string held = g.CellText(2, 1);
    sim.AnswerNextMessageBox(forms::vbOK, "層上限の標高は -200～200 m の範囲で入力して下さい");
    Keys("999\n");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(g.CellText(2, 1), held);
    EXPECT_EQ(g.Row(), 2);
    Keys("-14\n");
    EXPECT_EQ(g.CellText(2, 1), "-14.000");
    EXPECT_EQ(g.Row(), 3);
}


// Digits typed right after a page or sub-tab is shown land in its first box.
TEST_F(GridKeys, EachPageAndSubTabGivesItsFirstBoxTheFocus) {
    struct Case {
        const char* page;
        int tab;
        const char* first;
        int index;
    };
    const Case cases[] = {
        {"kihon", 0, "Txt_gm00", -1},   {"kihon", 1, "Txt_gm02", 0},   {"kihon", 2, "Txt_gm03", 7},
        {"kui_sun", 1, "GridofFsk", -1}, {"jobuko", 0, "GridofJijyu", -1}, {"doso", 0, "GridofDoso", -1},
        {"gai", 0, "GridofGPow", -1},   {"cal_pil", 0, "Txt_gm03", 35},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.page) + " " + std::to_string(k.tab));
        main.Switch_Page(k.page);
        auto& tabs = main.Tab_gm(main.Cur_Page - 1);
        if (tabs.Tab() != k.tab) {
            ASSERT_TRUE(sim.ClickTab(tabs, k.tab));
        }
        forms::Control* focused = main.ActiveControl();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused, main.Find(k.first, k.index)) << focused->Label();
        // The corrosion grid's first cell is a list: a digit no entry is refused at once.
        const bool list = focused->kind() == forms::Kind::ZebGrid &&
                          static_cast<forms::ZebGrid*>(focused)->ColKind(static_cast<forms::ZebGrid*>(focused)->Col()) == 1;
        if (list) sim.AnswerNextMessageBox(forms::vbOK, "範囲上限の指定方法は一覧（直接入力、仮想地表面）から選んで下さい");
        Keys("7");
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        if (focused->kind() == forms::Kind::TextBox) {
            auto& box = static_cast<forms::TextBox&>(*focused);
            EXPECT_NE(box.Text().find('7'), std::string::npos) << box.Text();
            box.SetText(box.ProgramText());
        } else if (focused->kind() == forms::Kind::ZebGrid) {
            auto& g = static_cast<forms::ZebGrid&>(*focused);
            EXPECT_EQ(g.Editing(), !list);
            if (!list) {
                EXPECT_EQ(g.EditText(), "7");
            }
            g.CancelEdit();
        } else {
            // A grid with a cell editor: the digit opened it.
            forms::Control* editor = main.ActiveControl();
            ASSERT_EQ(editor->kind(), forms::Kind::TextBox) << editor->Label();
            EXPECT_EQ(static_cast<forms::TextBox*>(editor)->Text(), "7");
            sim.Key(forms::vbKeyEscape);
        }
    }
}

// The pile page reopens on the sub-tab it showed, with that sub-tab's first
// box focused, not the box left last.
TEST_F(GridKeys, APageShownAgainFocusesTheFirstBoxOfItsSubTab) {
    main.Switch_Page("kui_sun");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 1));
    ASSERT_TRUE(sim.Focus(main.Txt_gm03(34)));
    main.Switch_Page("kihon");
    main.Switch_Page("kui_sun");
    EXPECT_EQ(main.Tab_gm(1).Tab(), 1);
    EXPECT_EQ(main.ActiveControl(), &c().GridofFsk());
}

// The pile editor and the pile-head editor open with their first box focused.
TEST_F(GridKeys, ThePileAndPileHeadEditorsOpenOnTheirFirstBox) {
    struct Case {
        const char* page;
        int tab, grid;
        const char* first;
    };
    const Case cases[] = {{"kui_sun", 0, 0, "杭長"}, {"cal_pil", 3, 1, "埋め込み長"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.first);
        main.Switch_Page(k.page);
        if (main.Tab_gm(main.Cur_Page - 1).Tab() != k.tab) {
            // The pile-head sub-tab opens once a pile-head check is chosen.
            main.Tab_gm(main.Cur_Page - 1).SetTabEnabled(k.tab, true);
            ASSERT_TRUE(sim.ClickTab(main.Tab_gm(main.Cur_Page - 1), k.tab));
        }
        std::string focused, typed;
        sim.OnNextModal([&](forms::Form& editor) {
            auto* box = dynamic_cast<forms::TextBox*>(editor.ActiveControl());
            ASSERT_NE(box, nullptr);
            // The box's caption is the label on its left, on its line.
            for (forms::Control* l : editor.Controls())
                if (l->kind() == forms::Kind::Label && l->Container() == box->Container() && l->EffectiveVisible() &&
                    std::abs(l->Top() - box->Top()) < 100 && l->Left() < box->Left()) {
                    focused = static_cast<forms::Label*>(l)->Caption();
                }
            Keys("7");
            typed = box->Text();
            dynamic_cast<forms::CommandButton&>(*editor.Find("CB_Cancel")).Press();
        });
        ASSERT_TRUE(sim.DblClickCell(c().GridofKuiSun(k.grid), 2, 1));
        EXPECT_EQ(focused.substr(0, std::string(k.first).size()), k.first);
        EXPECT_EQ(typed, "7");
    }
}

}  // namespace
}  // namespace harlune::pages::testing
