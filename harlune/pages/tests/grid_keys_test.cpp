// The keyboard on the pages as an engineer types: values entered with Enter
// land one after the other in every grid, and each page and sub-tab shown
// gives the focus to its first box, so that typed digits land there.
#include "force_page.hpp"
#include "ksel_dialog.hpp"
#include "pages_fixture.hpp"
#include "pile_fixture.hpp"
#include "uplift_dialog.hpp"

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
        // -2: the one of the array the page shows.
        for (int k = 0; place.index == -2 && k < 8 && !(grid && sim.Accepts(*grid)); ++k) grid = main.Find(place.grid, k);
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
    Keys("1.5\n-3\n-8.25\n");
    EXPECT_EQ(g.CellText(1, 1), "1.500");
    EXPECT_EQ(g.CellText(2, 1), "-3.000");
    EXPECT_EQ(g.CellText(3, 1), "-8.250");
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 1);
    main.Switch_Page("kihon");
    const auto& s = pages.state();
    const auto& soil = session.data.pile(s.Sel_Line[0], s.Sel_Pile[3]).soil;
    EXPECT_EQ(soil.top_level[1], 1.5);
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
        {{"rc_pier.vek", "kui_sun", 1, "GridofFsk", -1}, {1, 3}, "0.01\n0.02\n0.03\n", {"0.010", "0.020", "0.030"}, {4, 3}},
        {{"rc_pier.vek", "kihon", 1, "GridofPile", 0}, {1, 1}, "1\n2\n3\n", {"1.000", "2.000", "3.000"}, {4, 1}},
        {{"rc_pier.vek", "jobuko", 0, "GridofJijyu", -1}, {1, 1}, "0\n2\n3\n", {"0.000", "2.000", "3.000"}, {4, 1}},
        {{"rc_pier.vek", "gai", 0, "GridofGPow", -1}, {1, 1}, "1\n2\n3\n", {"1.000", "2.000", "3.000"}, {4, 1}},
        {{"pc_pier.vek", "jobuko", 1, "GridofGLength", -1}, {1, 1}, "0.5\n0.6\n0.7\n", {"0.500", "0.600", "0.700"}, {4, 1}},
        // Within each girder's length with its other boxes and gaps.
        {{"pc_pier.vek", "jobuko", 3, "GridofHoroLen", -1}, {1, 5}, "1\n2\n2.5\n", {"1.00", "2.00", "2.50"}, {1, 6}},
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

// Every cell text of a grid of either kind, row by row.
std::vector<std::vector<std::string>> Texts(forms::Control& grid) {
    std::vector<std::vector<std::string>> out;
    const bool zeb = grid.kind() == forms::Kind::ZebGrid;
    const int rows = zeb ? static_cast<forms::ZebGrid&>(grid).Rows() : static_cast<forms::FlexGrid&>(grid).Rows();
    const int cols = zeb ? static_cast<forms::ZebGrid&>(grid).Cols() : static_cast<forms::FlexGrid&>(grid).Cols();
    for (int r = 0; r < rows; ++r) {
        out.emplace_back();
        for (int c = 0; c < cols; ++c) out.back().push_back(Cell_Text(grid, r, c));
    }
    return out;
}

// One cell of a grid clicked, a value typed and Enter pressed.
struct Typed_Cell {
    Cell at;  // row -1: the grid's last row
    const char* keys;
    const char* shown;    // the cell's text after; nullptr: no cell of the grid changes
    const char* message;  // the start of the message the keys bring; nullptr: none
};

class TypedCells : public GridKeys {
protected:
    // The cell clicked takes the value or says why it takes none; no other
    // cell of the grid changes, whatever the current cell was.
    void Expect_Typed(forms::Control& grid, const Typed_Cell& k, Cell at) {
        SCOPED_TRACE(::testing::Message() << grid.Label() << " " << at.row << "," << at.col << " \"" << k.keys << "\"");
        auto expected = Texts(grid);
        if (k.shown) expected[static_cast<std::size_t>(at.row)][static_cast<std::size_t>(at.col)] = k.shown;
        if (k.message) sim.AnswerNextMessageBox(forms::vbOK, k.message);
        Keys(std::string(k.keys) + "\n");
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        const auto after = Texts(grid);
        // Rows a grid grows by below its rows are empty.
        for (std::size_t r = 0; r < expected.size() && r < after.size(); ++r) EXPECT_EQ(after[r], expected[r]) << "row " << r;
    }
};

// Every grid of the pages and of their dialogs, each kind of cell clicked
// and typed into: a cell that takes typing takes the value; one whose value
// the program works out (SL, GL, KS; the girder's catalogue values; a
// crane column outside the crane cases), a locked cell and a list that does
// not offer the key say why and take nothing; a title or a row's name takes
// nothing. No key reaches the cell that was current before the click.
// rc_pier.vek: layer 1's Kh method is 3, no load in 常時; pc_pier.vek: four
// beams, three spans.
TEST_F(TypedCells, TypingGoesOnlyToTheCellClicked) {
    struct Case {
        Grid_Place place;
        Cell before;  // the current cell first
        Typed_Cell typed;
    };
    constexpr const char* kKhList = "Kh値の計算方法は一覧（1、2、3、4、5、6）から選んで下さい";
    constexpr const char* kWorkedOut = "SL、GL、KS は杭列の間隔、杭径と受梁の h から求める値で、ここでは入力できません。";
    constexpr const char* kCatalogue = "ホロー桁の断面諸元はカタログの値で、ここでは入力できません。";
    // A click on a pile grid's title or row name chooses that pile's column.
    constexpr const char* kPileCells = "杭諸元は、セルをダブルクリックして開く画面で入力します";
    constexpr const char* kSupportCells = "杭－支持条件は、セルをダブルクリックして開く画面で入力します";
    const Grid_Place soil{"rc_pier.vek", "doso", 0, "GridofDoso", -1}, fsk{"rc_pier.vek", "kui_sun", 1, "GridofFsk", -1},
        spacing{"rc_pier.vek", "kihon", 1, "GridofPile", 0}, block{"rc_pier.vek", "jobuko", 0, "GridofJijyu", -1},
        loads{"rc_pier.vek", "gai", 0, "GridofGPow", -1}, piles{"rc_pier.vek", "kui_sun", 0, "GridofKuiSun", 0},
        supports{"rc_pier.vek", "cal_pil", 1, "GridofKuiSeko", -2},
        depths{"pc_pier.vek", "jobuko", 1, "GridofGLength", -1}, girders{"pc_pier.vek", "jobuko", 3, "GridofHoroLen", -1},
        section{"pc_pier.vek", "jobuko", 2, "GridofHoro", 0};
    const Case cases[] = {
        {soil, {2, 7}, {{1, 7}, "12", "12.00", nullptr}},
        {soil, {2, 7}, {{1, 6}, "7", nullptr, kKhList}},
        {soil, {2, 7}, {{1, 8}, "5", nullptr, "地盤反力係数（Kh）は Kh値の計算方法が 1（Kh値直接入力）の層で入力します"}},
        {soil, {2, 7}, {{0, 3}, "5", nullptr, nullptr}},
        {soil, {2, 7}, {{2, 0}, "5", nullptr, nullptr}},
        {fsk, {1, 3}, {{1, 3}, "0.05", "0.050", nullptr}},
        {fsk, {1, 3}, {{1, 1}, "x", nullptr, "範囲上限の指定方法は一覧（直接入力、仮想地表面）から選んで下さい"}},
        {fsk, {1, 3}, {{0, 2}, "5", nullptr, nullptr}},
        {spacing, {1, 1}, {{-1, 1}, "4", "4.000", nullptr}},
        {spacing, {1, 1}, {{2, 0}, "5", nullptr, nullptr}},
        {spacing, {1, 1}, {{0, 1}, "5", nullptr, nullptr}},
        {block, {1, 1}, {{1, 2}, "30", "30.000", nullptr}},
        {block, {1, 2}, {{2, 0}, "5", nullptr, nullptr}},
        {block, {1, 2}, {{0, 1}, "5", nullptr, nullptr}},
        {loads, {1, 2}, {{1, 1}, "3", "3.000", nullptr}},
        {loads, {1, 1}, {{1, 4}, "5", nullptr, "クレーン設置時＋地震時のケースで入力します"}},
        {loads, {1, 1}, {{0, 2}, "5", nullptr, nullptr}},
        {piles, {1, 1}, {{2, 1}, "5", nullptr, kPileCells}},
        {piles, {1, 1}, {{0, 2}, "5", nullptr, kPileCells}},
        {supports, {1, 1}, {{1, 1}, "5", nullptr, kSupportCells}},
        {supports, {1, 1}, {{1, 0}, "5", nullptr, kSupportCells}},
        {depths, {2, 1}, {{1, 1}, "0.5", "0.500", nullptr}},
        {depths, {1, 1}, {{2, 0}, "5", nullptr, nullptr}},
        {girders, {2, 5}, {{2, 4}, "2.45", "2.45", nullptr}},
        {girders, {1, 4}, {{2, 1}, "13.50", nullptr, kWorkedOut}},
        {girders, {1, 4}, {{3, 3}, "1", nullptr, kWorkedOut}},
        {girders, {1, 4}, {{0, 5}, "5", nullptr, nullptr}},
        {girders, {1, 4}, {{2, 0}, "5", nullptr, nullptr}},
        {section, {1, 1}, {{1, 1}, "5", nullptr, kCatalogue}},
        {section, {1, 1}, {{2, 0}, "5", nullptr, kCatalogue}},
    };
    for (const auto& k : cases) {
        forms::Control* grid = Click_Grid(k.place, k.before);
        ASSERT_NE(grid, nullptr) << k.place.grid;
        const int rows = static_cast<int>(Texts(*grid).size());
        const Cell at{k.typed.at.row < 0 ? rows - 1 : k.typed.at.row, k.typed.at.col};
        const bool clicked = grid->kind() == forms::Kind::ZebGrid
                                 ? sim.ClickCell(static_cast<forms::ZebGrid&>(*grid), at.row, at.col)
                                 : sim.ClickCell(static_cast<forms::FlexGrid&>(*grid), at.row, at.col);
        ASSERT_TRUE(clicked) << k.place.grid;
        Expect_Typed(*grid, k.typed, at);
        sim.Key(forms::vbKeyEscape);
    }
}

// The grids of the pile-count and uplift dialogs alike.
TEST_F(TypedCells, TypingInTheDialogGridsGoesOnlyToTheCellClicked) {
    auto drive = [&](forms::ZebGrid& g, const char* taken) {
        const Typed_Cell cells[] = {
            {{1, 1}, "2", taken, nullptr},
            {{0, 1}, "5", nullptr, nullptr},
            {{2, 0}, "5", nullptr, nullptr},
        };
        for (const auto& k : cells) {
            ASSERT_TRUE(sim.ClickCell(g, 2, 1));
            ASSERT_TRUE(sim.ClickCell(g, k.at.row, k.at.col));
            Expect_Typed(g, k, k.at);
        }
    };
    sim.OnNextModal([&](forms::Form& f) {
        drive(dynamic_cast<frmKSel&>(f).GridofKSel(), "2");
        ASSERT_TRUE(sim.Click(dynamic_cast<frmKSel&>(f).CB_Cancel()));
    });
    Show_KSel(pages);
    auto& ext = session.data.external;
    const int d = main.Op_gm0(11).Value() ? 0 : 1;
    ext.Span_Cnt[d] = 3;
    ext.Uplift_K[d] = {0, 1, 1, 1};
    sim.OnNextModal([&](forms::Form& f) {
        drive(dynamic_cast<frmPYat&>(f).GridofPYat(), "2.0");
        ASSERT_TRUE(sim.Click(dynamic_cast<frmPYat&>(f).CB_Cancel()));
    });
    Show_PYat(pages);
    EXPECT_TRUE(sim.host.AllRun());
}

// Every cell of every grid of the pages, clicked and a digit typed: the
// digit opens the cell's entry with itself, or one message says why the
// cell takes none (a list says what it offers and opens for the choice),
// and no cell changes. Some cells by what they say: a pile-head row the
// checks chosen leave grey, a list of the load grid, a load's row without
// its position. rc_pier.vek: the allowable-stress method, two loads in the
// crane case, the first a working crane's; pc_pier.vek: four beams, three
// spans.
TEST_F(TypedCells, EveryCellOfEveryGridTakesADigitOrSaysWhy) {
    struct Said {
        int row, col;
        const char* message;
    };
    struct Case {
        Grid_Place place;
        const char* load_case;  // page 6
        std::vector<Said> said;
        bool once = false;  // says it once while the grid holds the focus
    };
    const Case cases[] = {
        {{"rc_pier.vek", "kihon", 1, "GridofPile", 0}, nullptr, {}},
        {{"rc_pier.vek", "kihon", 1, "GridofPile", 1}, nullptr, {}},
        {{"rc_pier.vek", "kui_sun", 0, "GridofKuiSun", 0}, nullptr,
         {{3, 2, "杭諸元は、セルをダブルクリックして開く画面で入力します"}}},
        {{"rc_pier.vek", "kui_sun", 1, "GridofFsk", -1}, nullptr,
         {{4, 3, "範囲上限の指定方法のない行には腐食速度を入力できません。\r先に範囲上限の指定方法を選んで下さい"}}},
        {{"rc_pier.vek", "jobuko", 0, "GridofJijyu", -1}, nullptr, {}},
        {{"pc_pier.vek", "jobuko", 1, "GridofGLength", -1}, nullptr, {}},
        {{"pc_pier.vek", "jobuko", 2, "GridofHoro", 0}, nullptr, {}, true},
        {{"pc_pier.vek", "jobuko", 3, "GridofHoroLen", -1}, nullptr, {}},
        {{"rc_pier.vek", "doso", 0, "GridofDoso", -1}, nullptr,
         {{5, 7, "層上限の標高のない行にはN値を入力できません。\r先に層上限の標高を入力して下さい"}}},
        {{"rc_pier.vek", "gai", 0, "GridofGPow", -1}, "常時", {}},
        {{"rc_pier.vek", "gai", 0, "GridofGPow", -1}, "クレーン設置時",
         {{1, 3, "クレーンは一覧（────、クレーン）から選んで下さい"},
          {3, 5, "作用位置 x のない行には水平荷重を入力できません。\r先に作用位置 x を入力して下さい"}}},
        {{"rc_pier.vek", "cal_pil", 1, "GridofKuiSeko", -2}, nullptr, {}},
        {{"rc_pier.vek", "cal_pil", 3, "GridofKuiSun", 1}, nullptr,
         {{4, 1, "押込み鉄筋比は限界状態設計法で入力します"},
          {1, 1, "杭頭部諸元は、セルをダブルクリックして開く画面で入力します"}}},
    };
    // Each message is read from the log.
    sim.messageBoxes.answer = [](const forms::MessageBoxRequest&) { return forms::vbOK; };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.place.grid << " " << k.place.index << " " << (k.load_case ? k.load_case : ""));
        forms::Control* grid = Click_Grid(k.place, {1, 1});
        ASSERT_NE(grid, nullptr);
        if (k.load_case && c().Cmb_gm60().Text() != k.load_case) {
            ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), k.load_case));
        }
        const auto texts = Texts(*grid);
        bool told = false;
        for (int r = 1; r < static_cast<int>(texts.size()); ++r)
            for (int col = 1; col < static_cast<int>(texts[0].size()); ++col) {
                SCOPED_TRACE(::testing::Message() << r << "," << col);
                const bool zeb = grid->kind() == forms::Kind::ZebGrid;
                ASSERT_TRUE(zeb ? sim.ClickCell(static_cast<forms::ZebGrid&>(*grid), r, col)
                                : sim.ClickCell(static_cast<forms::FlexGrid&>(*grid), r, col));
                const std::size_t from = sim.messageBoxes.Log().size();
                ASSERT_TRUE(sim.Key('7'));
                const auto& log = sim.messageBoxes.Log();
                forms::Control* focused = main.ActiveControl();
                const bool opened =
                    zeb ? static_cast<forms::ZebGrid&>(*grid).Editing() &&
                              static_cast<forms::ZebGrid&>(*grid).EditText() == "7"
                        : focused && focused->kind() == forms::Kind::TextBox &&
                              static_cast<forms::TextBox*>(focused)->Text() == "7";
                const bool list = focused == &c().Cmb_gm600();
                // A list opens after it says what it offers.
                EXPECT_EQ(log.size() - from, (opened && !list) || (k.once && told) ? 0u : 1u) << "opened " << opened;
                told = told || log.size() > from;
                for (const Said& s : k.said)
                    if (s.row == r && s.col == col && log.size() > from) {
                        EXPECT_EQ(log.back().text, s.message);
                    }
                if (list) {
                    EXPECT_TRUE(log.back().text.ends_with("）から選んで下さい")) << log.back().text;
                }
                if (opened || list) {
                    ASSERT_TRUE(sim.Key(forms::vbKeyEscape));
                }
                if (zeb) static_cast<forms::ZebGrid&>(*grid).CancelEdit();
                EXPECT_EQ(Texts(*grid), texts);
            }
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
