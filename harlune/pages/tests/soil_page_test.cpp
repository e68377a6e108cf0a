// Page 5, the soil page: the soil grid's layout, load and store, the pile
// lists and their arrows, the page's binding with its compare of every
// pile's layers, the two bulk copies and the ground-surface calculation.
#include <algorithm>
#include <cmath>

#include "project/project_file.hpp"
#include "pages_fixture.hpp"
#include "sample_projects.hpp"
#include "soil_lists.hpp"
#include "soil_page.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// One layer as the grid shows it, columns 1 to 9.
struct Layer {
    double top, cohesion, gradient, ref_level;
    int code, method;
    double n, kh, e0;
};

void Put_Layers(Soil_Layers& s, const std::vector<Layer>& layers) {
    s.layer_count = static_cast<std::int16_t>(layers.size());
    for (std::size_t k = 1; k <= layers.size(); ++k) {
        const auto& l = layers[k - 1];
        s.top_level[k] = l.top;
        s.cohesion[k] = l.cohesion;
        s.cohesion_gradient[k] = l.gradient;
        s.cohesion_ref_level[k] = l.ref_level;
        s.skin_friction_code[k] = static_cast<std::int16_t>(l.code);
        s.kh_method[k] = static_cast<std::int16_t>(l.method);
        s.n_value[k] = l.n;
        s.kh[k] = l.kh;
        s.e0[k] = l.e0;
    }
}

class SoilPage : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    forms::ZebGrid& Grid() { return pages.controls().GridofDoso(); }
    forms::ComboBox& List(int i) { return pages.controls().Cmb_gm50(i); }
    forms::CommandButton& Button(int i) { return pages.controls().Bt_gm5(i); }
    forms::CommandButton& Arrow(int i) { return pages.controls().Bt_gm51(i); }
    Page_State& State() { return pages.state(); }
    Soil_Layers& Soil(int i, int j) { return session.data.pile(i, j).soil; }
    bool Flagged() const { return session.Changed_Flg[0] == -1 && session.Changed_Flg[1] == -1; }

    void Fill_Lists(bool lineListFirst = true) { Fill_Soil_Lists(pages, lineListFirst); }

    // A pier built in code with its counts accepted on page 1, shown on page 5.
    void Pier(int along, int across) {
        Set_Pile_Line_Counts(session.data, along, across);
        for (int j = 1; j <= across; ++j) session.data.geometry.pile_positions[1][static_cast<std::size_t>(j)] = 5.0 * j;
        State().Pile_Cnt = {static_cast<std::int16_t>(along), static_cast<std::int16_t>(across)};
        main.Enable_Pages(true);
        Fill_Lists();
        // The pier is built in code, not typed on page 1: leave page 1 uncommitted.
        main.Cur_Page = -1;
        main.Switch_Page("doso");
        ASSERT_EQ(main.Cur_Page, 5);
    }

    // A copy of an example opened: page 1 accepts its counts and fills the lists.
    fs::path Open_Example(const std::string& name) {
        const fs::path copy = folder / "DATA" / name;
        fs::copy_file(Example(name), copy, fs::copy_options::overwrite_existing);
        sim.fileDialogs.ExpectPath(copy.string());
        main.Menu_FileOpen_Click();
        return copy;
    }
    static fs::path Example(const std::string& name) { return fs::path(VEK_PROGRAM_DIR) / "examples" / name; }

    void Save_As(const fs::path& path) {
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileSaveAs_Click();
    }

    // Types a layer into a grid row through the cells, as the engineer does.
    void Type_Layer(int row, const Layer& l) {
        auto& g = Grid();
        auto type = [&](int col, const std::string& text) { EXPECT_TRUE(sim.EditCell(g, row, col, text)) << row << "," << col; };
        type(1, Shown_Number(l.top, "#0.000"));
        type(2, Shown_Number(l.cohesion, "#0.000"));
        type(3, Shown_Number(l.gradient, "#0.000"));
        type(4, Shown_Number(l.ref_level, "#0.000"));
        type(5, Soil_Code_Text(l.code));
        type(6, std::to_string(l.method));
        type(7, Shown_Number(l.n, "#0.0"));
        if (l.method == 1) type(8, Shown_Number(l.kh, "#0.0"));
        if (l.method == 5) type(9, Shown_Number(l.e0, "#0.0"));
    }
};

// --- The grid -------------------------------------------------------------------------

TEST_F(SoilPage, TheGridIsLaidOutForTwentyLayersWithItsListsHintsAndLocks) {
    Pier(1, 1);
    auto& g = Grid();
    EXPECT_EQ(g.Rows(), 21);
    EXPECT_EQ(g.Cols(), 10);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.RowHeight(0), 600);
    EXPECT_EQ(g.ColWidth(0), 400);
    for (int c = 1; c < 10; ++c) EXPECT_EQ(g.ColWidth(c), 900) << c;
    // 400 + 9 x 900 + 110 wide, 600 + 20 rows of 240 + 105 high.
    EXPECT_EQ(g.Width(), 8610);
    EXPECT_EQ(g.Height(), 5505);
    EXPECT_EQ(g.ColTitle(1), "層上限の標高(m)");
    EXPECT_EQ(g.ColTitle(6), " Kh値の計算方法");
    EXPECT_EQ(g.ColTitle(9), "変形係数 E0");
    const char* formats[] = {"", "#0.000", "#0.000", "#0.000", "#0.000", "", "", "#0.00", "#0.0", "#0.0"};
    for (int c = 1; c < 10; ++c) EXPECT_EQ(g.ColFormat(c), formats[c]) << c;
    EXPECT_EQ(g.ColKind(5), 1);
    EXPECT_EQ(g.ColKind(6), 1);
    EXPECT_EQ(g.ColList(5), (std::vector<std::string>{"支○負○", "支持地盤", "支○負×", "支×負○", "支×負×"}));
    EXPECT_EQ(g.ColList(6), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(g.ColHint(9), "地盤の変形係数（kN/m2）を入力します（E0→kh値（道路橋示方書）を指定した場合に使用");
    EXPECT_EQ(g.KeyText(), "Doso");
    EXPECT_TRUE(g.ColSwitch(0));
    EXPECT_EQ(g.StyleCode(), 4);
    EXPECT_EQ(g.ColAlign(0), 4);

    // A column's hint reaches the status bar when its cell is entered.
    ASSERT_TRUE(sim.ClickCell(g, 3, 7));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "土層のN値を入力します");

    // Kh serves method 1 only, E0 method 5 only.
    for (int method = 1; method <= 6; ++method) {
        g.SetCellText(2, 6, std::to_string(method));
        EXPECT_EQ(g.IsLocked(2, 8), method != 1) << method;
        EXPECT_EQ(g.IsLocked(2, 9), method != 5) << method;
    }
    // Choosing another method in the cell unlocks the value it needs (a
    // layer's row, with its top).
    ASSERT_TRUE(sim.EditCell(g, 1, 1, "-1"));
    ASSERT_TRUE(sim.EditCell(g, 1, 6, "3"));
    EXPECT_FALSE(sim.EditCell(g, 1, 8, "5000"));
    ASSERT_TRUE(sim.EditCell(g, 1, 6, "1"));
    EXPECT_TRUE(sim.EditCell(g, 1, 8, "5000"));
    EXPECT_EQ(g.CellText(1, 8), "5000.0");
    EXPECT_FALSE(sim.EditCell(g, 1, 9, "100"));
    // A method the list does not offer is refused with the list's entries.
    sim.AnswerNextMessageBox(forms::vbOK, "Kh値の計算方法は一覧（1、2、3、4、5、6）から選んで下さい");
    EXPECT_FALSE(sim.EditCell(g, 1, 6, "7"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(SoilPage, APileLoadsIntoTheGridAndStoresBackUnchanged) {
    Pier(2, 2);
    Put_Layers(Soil(1, 2), {{-10.5, 0, 0, 0, 3, 4, 12.5, 0, 0},
                            {-16.25, 40, 2.125, -16, 7, 6, 0, 0, 0},
                            {-23, 0, 0, 0, 1, 5, 30, 0, 28000}});
    Soil(1, 2).unit_weight[1] = 9.0;
    const Soil_Layers before = Soil(1, 2);
    ASSERT_TRUE(sim.Choose(List(1), 1));
    auto& g = Grid();
    const char* row1[] = {"1", "-10.500", "0.000", "0.000", "0.000", "支×負○", "4", "12.50", "0.0", "0.0"};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(g.CellText(1, c), row1[c]) << c;
    // A code outside the five shows its number; method 6 shows as it is.
    EXPECT_EQ(g.CellText(2, 5), "7");
    EXPECT_EQ(g.CellText(2, 6), "6");
    EXPECT_EQ(g.CellText(3, 9), "28000.0");
    for (int r = 4; r <= 20; ++r)
        for (int c = 0; c < 10; ++c) ASSERT_EQ(g.CellText(r, c), "") << r << "," << c;
    // Leaving the page stores what it shows: the same layers.
    main.Switch_Page("kihon");
    EXPECT_EQ(Soil(1, 2), before);
}

TEST_F(SoilPage, TheStoreCountsRowsUpToTheFirstEmptyLevelAndReadsEachColumnByItsRule) {
    Pier(1, 1);
    Put_Layers(Soil(1, 1), std::vector<Layer>(6, Layer{-5, 1, 1, 1, 2, 3, 10, 0, 0}));
    pages.Set_Tab_Data(main, 5);
    auto& g = Grid();
    // Rows 1 to 3, an empty level in row 4, rows 5 and 6 beyond it.
    g.SetCellText(4, 1, "");
    g.SetCellText(1, 5, "支×負○");
    g.SetCellText(2, 5, "");  // an empty code keeps the stored one
    g.SetCellText(1, 6, "2.5");
    g.SetCellText(2, 6, "3.5");
    g.SetCellText(3, 2, "12abc");
    g.SetCellText(3, 3, "");
    g.SetCellText(2, 1, "  ");  // blanks are a level: the row counts
    g.SetCellText(5, 1, "-40.000");
    Get_GridofDoso_Data(pages, g);
    const auto& s = Soil(1, 1);
    EXPECT_EQ(s.layer_count, 3);
    EXPECT_EQ(s.skin_friction_code[1], 3);
    EXPECT_EQ(s.skin_friction_code[2], 2);
    EXPECT_EQ(s.kh_method[1], 2);  // halves to even
    EXPECT_EQ(s.kh_method[2], 4);
    EXPECT_EQ(s.cohesion[3], 12);
    EXPECT_EQ(s.cohesion_gradient[3], 0);
    EXPECT_EQ(s.top_level[2], 0);
    // Layers above the new count keep their values.
    EXPECT_EQ(s.top_level[5], -5);

    // An empty grid stores no layer; a layer of code 3 round-trips.
    for (int r = 1; r <= 20; ++r) g.SetCellText(r, 1, "");
    Get_GridofDoso_Data(pages, g);
    EXPECT_EQ(Soil(1, 1).layer_count, 0);
    pages.Set_Tab_Data(main, 5);
    EXPECT_EQ(g.CellText(1, 1), "");
    ASSERT_TRUE(sim.EditCell(g, 1, 1, "-3"));
    // The new layer shows at once its number and the choices it is stored with.
    EXPECT_EQ(g.CellText(1, 0), "1");
    EXPECT_EQ(g.CellText(1, 5), "支○負○");
    EXPECT_EQ(g.CellText(1, 6), "1");
    ASSERT_TRUE(sim.EditCell(g, 1, 5, "支×負○"));
    // An edit still open when the page is left counts.
    ASSERT_TRUE(sim.BeginCellEdit(g, 1, 7));
    ASSERT_TRUE(sim.CellEditText(g, "15"));
    main.Switch_Page("kihon");
    EXPECT_EQ(Soil(1, 1).layer_count, 1);
    EXPECT_EQ(Soil(1, 1).skin_friction_code[1], 3);
    EXPECT_EQ(Soil(1, 1).n_value[1], 15);
    main.Switch_Page("doso");
    EXPECT_EQ(g.CellText(1, 5), "支×負○");
}

// A very soft layer's Kh, typed 0.001, is shown, stored and saved as typed,
// where the column's one decimal would show it as 0.0 and save the 0 that is
// no Kh at all; a Kh of one decimal keeps the column's pattern.
TEST_F(SoilPage, AVerySoftLayersKhIsShownAndSavedAsTyped) {
    Pier(1, 1);
    Put_Layers(Soil(1, 1), {Layer{-5, 0, 0, 0, 0, 1, 0, 15000, 0}});
    pages.Set_Tab_Data(main, 5);
    auto& g = Grid();
    EXPECT_EQ(g.CellText(1, 8), "15000.0");
    ASSERT_TRUE(sim.EditCell(g, 1, 8, "0.001"));
    EXPECT_EQ(g.CellText(1, 8), "0.001");
    main.Switch_Page("kihon");
    EXPECT_EQ(Soil(1, 1).kh[1], 0.001);
    main.Switch_Page("doso");
    EXPECT_EQ(g.CellText(1, 8), "0.001");

    Project_Data read;
    std::vector<std::string> lines;
    ASSERT_TRUE(Format_Project_File(session.data, session.catalogs, session.Version(), lines).ok);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "          0.001     $地盤反力係数"), lines.end());
    Read_Info info;
    ASSERT_TRUE(Parse_Project_File(lines, "soft.vek", read, session.Version(), &info).ok) << info.refusal;
    EXPECT_EQ(read.pile(1, 1).soil.kh[1], 0.001);
}

// --- Lists and arrows ------------------------------------------------------------------

TEST_F(SoilPage, TheArrowsStepThroughTheListsAndStopAtTheEnds) {
    Pier(3, 4);
    for (int j = 1; j <= 4; ++j) Put_Layers(Soil(2, j), {{-1.0 * j, 0, 0, 0, 0, 3, 1, 0, 0}});
    ASSERT_TRUE(sim.Click(Arrow(2)));  // ">" of the pile lines
    EXPECT_EQ(State().Sel_Line[0], 2);
    struct Step {
        int arrow;
        int item;  // list position after the click
    } steps[] = {{5, 0}, {6, 1}, {7, 3}, {6, 3}, {5, 2}, {4, 0}, {5, 0}};
    for (const auto& s : steps) {
        ASSERT_TRUE(sim.Click(Arrow(s.arrow)));
        EXPECT_EQ(List(1).ListIndex(), s.item) << s.arrow;
        EXPECT_EQ(State().Sel_Pile[3], s.item + 1) << s.arrow;
        EXPECT_EQ(Grid().CellText(1, 1), Shown_Number(-1.0 * (s.item + 1), "#0.000")) << s.arrow;
    }
    ASSERT_TRUE(sim.Click(Arrow(3)));
    EXPECT_EQ(State().Sel_Line[0], 3);
    ASSERT_TRUE(sim.Click(Arrow(1)));
    ASSERT_TRUE(sim.Click(Arrow(1)));
    ASSERT_TRUE(sim.Click(Arrow(1)));
    EXPECT_EQ(List(0).ListIndex(), 0);
    EXPECT_EQ(State().Sel_Line[0], 1);

    // Choosing another pile stores the grid into the pile shown so far.
    ASSERT_TRUE(sim.EditCell(Grid(), 1, 1, "-7.5"));
    ASSERT_TRUE(sim.Choose(List(1), 2));
    EXPECT_EQ(Soil(1, 1).layer_count, 1);
    EXPECT_EQ(Soil(1, 1).top_level[1], -7.5);
}

TEST_F(SoilPage, AListRebuiltFromPageOneOnlyReloadsAndACountDropShowsPileOne) {
    Pier(3, 3);
    main.Switch_Page("kihon");
    Put_Layers(Soil(1, 1), {{-2, 0, 0, 0, 0, 3, 1, 0, 0}});
    Put_Layers(Soil(2, 3), {{-4, 0, 0, 0, 0, 3, 1, 0, 0}});
    auto show_pile_2_3 = [&] {
        main.Switch_Page("doso");
        ASSERT_TRUE(sim.Choose(List(0), 1));
        ASSERT_TRUE(sim.Choose(List(1), 2));
        ASSERT_EQ(Grid().CellText(1, 1), "-4.000");
        main.Switch_Page("kihon");
    };
    show_pile_2_3();
    // Changed elsewhere while page 1 is shown: a rebuild of the lists must
    // not write the grid's older copy over it.
    Soil(2, 3).top_level[1] = -9;
    Fill_Lists();
    EXPECT_EQ(Soil(2, 3).top_level[1], -9);
    EXPECT_EQ(Grid().CellText(1, 1), "-2.000");

    // Both counts drop below the pile shown: pile (1, 1) shows, nothing is stored.
    Soil(2, 3).top_level[1] = -4;
    show_pile_2_3();
    Set_Pile_Line_Counts(session.data, 1, 2);
    State().Pile_Cnt = {1, 2};
    const auto piles = session.data.piles;
    Fill_Lists();
    EXPECT_EQ(State().Sel_Line[0], 1);
    EXPECT_EQ(State().Sel_Pile[3], 1);
    EXPECT_EQ(Grid().CellText(1, 1), "-2.000");
    EXPECT_EQ(session.data.piles, piles);
}

// A count shrink leaves the other index beyond the resized records: no store
// may reach them, whichever list is filled first (run under the sanitizers).
TEST_F(SoilPage, AShrinkBelowTheShownPileStoresNothingInEitherFillOrder) {
    for (const int direction : {0, 1})
        for (const bool lineListFirst : {true, false}) {
            Pier(3, 3);
            ASSERT_TRUE(sim.Choose(List(0), 2));
            ASSERT_TRUE(sim.Choose(List(1), 2));
            ASSERT_TRUE(sim.EditCell(Grid(), 1, 1, "-33"));
            std::array<int, 2> counts{3, 3};
            counts[static_cast<std::size_t>(direction)] = 2;
            Set_Pile_Line_Counts(session.data, counts[0], counts[1]);
            State().Pile_Cnt = {static_cast<std::int16_t>(counts[0]), static_cast<std::int16_t>(counts[1])};
            const auto piles = session.data.piles;
            // The soil page still shown, so the Clicks would store.
            Fill_Lists(lineListFirst);
            EXPECT_EQ(session.data.piles, piles) << direction << lineListFirst;
            EXPECT_EQ(State().Sel_Line[0], 1);
            EXPECT_EQ(State().Sel_Pile[3], 1);
            main.Switch_Page("kihon");
        }
}

TEST_F(SoilPage, TheButtonsAndOptionsShowTheirHints) {
    Pier(1, 1);
    ASSERT_TRUE(sim.Hover(Button(2)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "各杭の(仮想)地表面を自動的に計算します");
    ASSERT_TRUE(sim.Hover(Button(0)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "現在表示してある土層データを法線直角方向でコピーします");
    ASSERT_TRUE(sim.Focus(pages.controls().Op_gm5(1)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "負の周面摩擦の検討するか指定します");
}

// --- Binding ---------------------------------------------------------------------------

TEST_F(SoilPage, ThePierWideValuesAreShownInTheirPatternsAndStoredAsShown) {
    Pier(1, 1);
    main.Switch_Page("kihon");
    session.data.soil.alpha = {1.26, 4.0};
    session.data.seismic.clay_denominator = 80.044;
    session.data.soil.negative_friction = 5;
    session.data.soil.skin_adhesion = 7;
    session.Changed_Flg = {0, 0};
    main.Switch_Page("doso");
    auto& c = pages.controls();
    EXPECT_EQ(main.Txt_gm4(0).Text(), "1.3");
    EXPECT_EQ(main.Txt_gm4(1).Text(), "4.0");
    EXPECT_EQ(main.Txt_gm03(6).Text(), "80.04");
    // A code other than 0 and 1 shows the second option of its pair.
    EXPECT_TRUE(c.Op_gm5(1).Value());
    EXPECT_TRUE(c.Op_gm5(3).Value());
    main.Switch_Page("kihon");
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.soil.alpha[0], 1.3);
    EXPECT_EQ(session.data.seismic.clay_denominator, 80.04);
    EXPECT_EQ(session.data.soil.negative_friction, 0);
    EXPECT_EQ(session.data.soil.skin_adhesion, 0);

    // Set options store 1, and the compare sees the change.
    main.Switch_Page("doso");
    session.Changed_Flg = {0, 0};
    ASSERT_TRUE(sim.Click(c.Op_gm5(0)));
    main.Switch_Page("kihon");
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.soil.negative_friction, 1);
}

TEST_F(SoilPage, TheCompareFindsALayerChangedOnAnyPileAgainstTheLastRead) {
    Open_Example("rc_pier.vek");
    main.Switch_Page("doso");
    auto leave = [&] {
        session.Changed_Flg = {0, 0};
        main.Switch_Page("kihon");
        const bool flagged = Flagged();
        main.Switch_Page("doso");
        return flagged;
    };
    EXPECT_FALSE(leave());
    // Values this page does not show are not its changes.
    Soil(4, 4).unit_weight[2] = 99;
    Soil(4, 4).friction_angle[1] = 1;
    EXPECT_FALSE(leave());
    // A layer of a pile not shown, changed since the read, is found, and
    // still on the next leave: the snapshot is the file's.
    Soil(4, 4).n_value[3] += 1;
    EXPECT_TRUE(leave());
    EXPECT_TRUE(leave());
    Soil(4, 4).n_value[3] -= 1;
    Soil(6, 2).layer_count = 3;
    EXPECT_TRUE(leave());
    // With a pile count changed since the read no pile is compared.
    Set_Pile_Line_Counts(session.data, 7, 4);
    State().Pile_Cnt = {7, 4};
    EXPECT_FALSE(leave());
}

// Every example opened, page 5 visited and left: no change, the data are
// the file's, and the save writes the file read.
TEST_F(SoilPage, AnExampleVisitedUnchangedSavesByteIdentical) {
    for (const char* name : {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek", "rc_pier_soft_clay.vek",
                             "rc_pier_soft_clay_across.vek"}) {
        Project_Data file;
        ASSERT_TRUE(Read_Project_File(Example(name), file, session.Version()));
        Open_Example(name);
        main.Switch_Page("doso");
        ASSERT_EQ(main.Cur_Page, 5) << name;
        ASSERT_TRUE(sim.Click(Arrow(7)));
        ASSERT_TRUE(sim.Click(Arrow(3)));
        main.Switch_Page("kihon");
        EXPECT_FALSE(session.Changed_Flg[0] || session.Changed_Flg[1]) << name;
        EXPECT_EQ(harlune::test::Differences(file, session.data), "") << name;
        const fs::path saved = folder / "DATA" / (std::string("saved_") + name);
        Save_As(saved);
        EXPECT_EQ(harlune::test::File_Bytes(saved), harlune::test::File_Bytes(Example(name))) << name;
    }
}

// --- Ground surface ------------------------------------------------------------------------

TEST(GroundSurface, PileHeadsMeetTheVirtualSurfaceWhereAHandCalculationPutsThem) {
    // Seabed -10 up to 10, rising to -5 at 20: the virtual surface rises
    // from -10 at 10 to -7.5 at 20 (slope 1/4). Heads at (3 + 2) / 2 = 2.5.
    const Ground_Inputs in{3.0, 2.0, -10.0, -5.0, 10.0, 20.0, 0.0};
    struct Case {
        double x, theta;
        double ground_x, level;  // ground_x NAN: vertical, not reported
    } cases[] = {
        {5, 0, NAN, -10.0},
        {10, 0, NAN, -10.0},
        {15, 0, NAN, -8.75},
        {20, 0, NAN, -7.5},
        {25, 0, NAN, -7.5},
        // Axis y = 2.5 - 5.6713 (x - 12) against y = x / 4 - 12.5.
        {12, 10, 14.027, -8.993},
        {16, 20, 19.670, -7.583},
        // Leaning forward: it reaches -10 at 12 - 12.5 tan 10° = 9.796.
        {12, -10, 9.796, -10.0},
        // Behind the slope: -7.5 at 30 + 10 tan 10° = 31.763.
        {30, 10, 31.763, -7.5},
    };
    for (const auto& c : cases) {
        const auto p = Calc_Pile_GroundLevel(in, c.x, c.theta);
        EXPECT_EQ(p.head, 2.5);
        ASSERT_TRUE(p.level) << c.x << " " << c.theta;
        EXPECT_NEAR(*p.level, c.level, 5e-4) << c.x << " " << c.theta;
        if (std::isnan(c.ground_x)) {
            EXPECT_FALSE(p.ground_x);
        } else {
            ASSERT_TRUE(p.ground_x);
            EXPECT_NEAR(*p.ground_x, c.ground_x, 5e-4) << c.x << " " << c.theta;
        }
    }
    // An RC deck sloping 1 % lifts the head at 12 by 0.12.
    Ground_Inputs rc = in;
    rc.A = 1.0;
    EXPECT_NEAR(Calc_Pile_GroundLevel(rc, 12, 0).head, 2.62, 1e-12);
}

TEST(GroundSurface, TheCrossingIsFoundByHalvingTheBracket) {
    // Crossing at the centre of the second halving: found exactly.
    const auto centre = Find_Crossing(0.25, -12.5, -2.0, 26.875, 10, 20);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->x, 17.5);
    EXPECT_EQ(centre->y, -8.125);
    // Crossing at the lower end: found there within the tolerance.
    const auto at_lo = Find_Crossing(0.25, -12.5, 1.0, -20.0, 10, 20);
    ASSERT_TRUE(at_lo);
    EXPECT_NEAR(at_lo->x, 10.0, 1e-6);
    // No sign change over the bracket.
    EXPECT_FALSE(Find_Crossing(0.25, -12.5, 0.25, -11.0, 10, 20));
}

class GroundSurfacePage : public SoilPage {
protected:
    // The inputs of the hand calculation, committed as page 1 stores them.
    void Inputs(double T = 3.0, double B = 2.0, double D1 = -10.0, double D2 = -5.0, double S1 = 10.0,
                double S2 = 20.0) {
        auto& g = session.data.geometry;
        g.deck_top = T, g.deck_bottom = B;
        g.design_depth_front = D1, g.design_depth_back = D2;
        g.slope_start = S1, g.slope_end = S2;
    }
    void Calculate() { ASSERT_TRUE(sim.Click(Button(2))); }
};

TEST_F(GroundSurfacePage, EveryPileGetsItsGroundLevelAsTheTopOfLayerOne) {
    Pier(2, 4);  // piles across at 5, 10, 15 and 20
    Inputs();
    session.data.pile(2, 3).dims.batter_angle = 20;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) Put_Layers(Soil(i, j), {{0, 0, 0, 0, 0, 3, 1, 0, 0}, {-30, 0, 0, 0, 1, 3, 50, 0, 0}});
    Calculate();
    const double expected[] = {-10.0, -10.0, -8.75, -7.5};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 4; ++j) {
            if (i == 2 && j == 3) continue;
            EXPECT_NEAR(Soil(i, j).top_level[1], expected[j - 1], 1e-12) << i << j;
            EXPECT_EQ(Soil(i, j).top_level[2], j == 4 ? 0 : -30);
        }
    const auto inclined = Calc_Pile_GroundLevel({3, 2, -10, -5, 10, 20, 0}, 15, 20);
    EXPECT_EQ(Soil(2, 3).top_level[1], *inclined.level);
    // A pile without layers gets one.
    EXPECT_EQ(Soil(1, 4).layer_count, 1);
    // The grid shows the shown pile's new level; its other edits stay.
    EXPECT_EQ(Grid().CellText(1, 1), "-10.000");
    EXPECT_EQ(State().Doso_List_Text[0], "1");
    EXPECT_EQ(State().Doso_List_Text[1], "1");
}

TEST_F(GroundSurfacePage, MissingInputsAreListedAndNoPileChanges) {
    Pier(2, 2);
    Inputs(3.0, kNotEntered, -10, -5, 10, kNotEntered);
    Put_Layers(Soil(1, 2), {{-1, 0, 0, 0, 0, 3, 1, 0, 0}});
    const auto piles = session.data.piles;
    sim.AnswerNextMessageBox(vbOK, "次のデータが入力されておりません");
    Calculate();
    const auto& box = sim.messageBoxes.Log().back();
    EXPECT_EQ(box.text, "次のデータが入力されておりません\r\r\t上部工下端高\r\t法勾配終点位置\r");
    EXPECT_EQ(box.style, forms::vbOKOnly);
    EXPECT_EQ(session.data.piles, piles);
}

TEST_F(GroundSurfacePage, ASinglePileKeepsItsFirstLayer) {
    Pier(1, 1);
    Inputs();
    Put_Layers(Soil(1, 1), {{-3, 0, 0, 0, 0, 3, 1, 0, 0}});
    Calculate();
    EXPECT_EQ(Soil(1, 1).top_level[1], -3);
    EXPECT_EQ(Grid().CellText(1, 1), "-3.000");
}

// Deck below the virtual surface and a seabed step: the axis of an almost
// horizontal pile meets neither the step's level within the search bracket
// nor a flat part, so no ground point exists for it.
TEST_F(GroundSurfacePage, APileWithoutAGroundPointKeepsItsFirstLayerAndIsNamed) {
    Pier(1, 2);
    Inputs(-8, -8, -10, -5, 10, 10);
    session.data.pile(1, 2).dims.batter_angle = 89;
    Put_Layers(Soil(1, 1), {{-1, 0, 0, 0, 0, 3, 1, 0, 0}});
    Put_Layers(Soil(1, 2), {{-2, 0, 0, 0, 0, 3, 1, 0, 0}});
    const auto point = Calc_Pile_GroundLevel(Ground_Inputs_Of(session.data), 10, 89);
    EXPECT_FALSE(point.level);
    sim.AnswerNextMessageBox(vbOK, "法線平行方向 杭1 列目　法線直角方向 杭2 列目");
    Calculate();
    EXPECT_EQ(Soil(1, 1).top_level[1], -10);
    EXPECT_EQ(Soil(1, 2).top_level[1], -2);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

// The hand calculation's ground at -10 m in front (piles at 5 and 10 m):
// the pile whose second layer starts at -9 m would get a first layer below
// its second, so it keeps its first layer and is named with the level.
TEST_F(GroundSurfacePage, AGroundBelowTheSecondLayerKeepsTheFirstAndIsNamed) {
    Pier(1, 2);
    Inputs();
    Put_Layers(Soil(1, 1), {{0, 0, 0, 0, 0, 3, 1, 0, 0}, {-12, 0, 0, 0, 1, 3, 50, 0, 0}});
    Put_Layers(Soil(1, 2), {{0, 0, 0, 0, 0, 3, 1, 0, 0}, {-9, 0, 0, 0, 1, 3, 50, 0, 0}});
    sim.AnswerNextMessageBox(vbOK,
                             "次の杭は仮想地表面が第２層の層上限の標高以下のため、第１層の標高を変更していません\r\r"
                             "\t法線平行方向 杭1 列目　法線直角方向 杭2 列目　-10.000 m\r");
    Calculate();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(Soil(1, 1).top_level[1], -10);
    EXPECT_EQ(Soil(1, 2).top_level[1], 0);
}

// --- Copies ------------------------------------------------------------------------------------

TEST_F(SoilPage, TheCopiesAskFirstAndKeepEachPilesOwnGroundLevelAcross) {
    Pier(3, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            Put_Layers(Soil(i, j), std::vector<Layer>(5, Layer{-1.0 * (10 * i + j), 0, 0, 0, 0, 2, 1, 0, 0}));
            Soil(i, j).unit_weight[1] = 10 * i + j;
        }
    pages.Set_Tab_Data(main, 5);
    ASSERT_TRUE(sim.Choose(List(0), 1));
    ASSERT_TRUE(sim.Choose(List(1), 1));  // pile (2, 2)
    auto& g = Grid();
    // Three layers typed into the grid, not yet stored.
    for (int r = 4; r <= 5; ++r) g.SetCellText(r, 1, "");
    ASSERT_TRUE(sim.EditCell(g, 2, 7, "44"));
    ASSERT_TRUE(sim.EditCell(g, 3, 5, "支持地盤"));

    const auto piles = session.data.piles;
    sim.AnswerNextMessageBox(vbNo, "法線直角方向の杭の土層データを現在表示している土層データでコピーします。\rよろしいですか？");
    ASSERT_TRUE(sim.Click(Button(0)));
    EXPECT_EQ(sim.messageBoxes.Log().back().title, "確認");
    EXPECT_EQ(sim.messageBoxes.Log().back().style, forms::vbYesNo + forms::vbQuestion);
    EXPECT_EQ(session.data.piles, piles);

    sim.AnswerNextMessageBox(vbYes, "法線直角方向");
    ASSERT_TRUE(sim.Click(Button(0)));
    for (const int j : {1, 3}) {
        const auto& s = Soil(2, j);
        EXPECT_EQ(s.layer_count, 3) << j;
        EXPECT_EQ(s.top_level[1], -(20.0 + j)) << j;  // its own ground level
        EXPECT_EQ(s.top_level[2], -22) << j;
        EXPECT_EQ(s.n_value[2], 44) << j;
        EXPECT_EQ(s.skin_friction_code[3], 1) << j;
        EXPECT_EQ(s.unit_weight[1], 20 + j) << j;  // not on this page
        EXPECT_EQ(s.top_level[4], -(20.0 + j)) << j;  // above the count: kept
    }
    EXPECT_EQ(Soil(1, 1).layer_count, 5);

    // Along the face line: every line takes line 2's piles, levels and all.
    sim.AnswerNextMessageBox(vbNo, "法線平行方向の杭の列毎の土層データを現在表示している杭の列毎の土層データでコピーします。\rよろしいですか？");
    ASSERT_TRUE(sim.Click(Button(1)));
    EXPECT_EQ(Soil(1, 1).layer_count, 5);
    sim.AnswerNextMessageBox(vbYes, "法線平行方向");
    ASSERT_TRUE(sim.Click(Button(1)));
    for (const int i : {1, 3})
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(Soil(i, j).layer_count, 3);
            EXPECT_EQ(Soil(i, j).top_level[1], -(20.0 + j));
            EXPECT_EQ(Soil(i, j).n_value[2], 44);
            EXPECT_EQ(Soil(i, j).unit_weight[1], 10 * i + j);
        }
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(SoilPage, OneLineOfTwoPilesCopiesAcrossButNotAlong) {
    Pier(1, 2);
    Put_Layers(Soil(1, 1), {{-5, 1, 0, 0, 0, 3, 8, 0, 0}, {-9, 2, 0, 0, 1, 3, 30, 0, 0}});
    pages.Set_Tab_Data(main, 5);
    sim.AnswerNextMessageBox(vbYes);
    ASSERT_TRUE(sim.Click(Button(1)));
    EXPECT_EQ(Soil(1, 2).layer_count, 0);
    sim.AnswerNextMessageBox(vbYes);
    ASSERT_TRUE(sim.Click(Button(0)));
    EXPECT_EQ(Soil(1, 2).layer_count, 2);
    EXPECT_EQ(Soil(1, 2).top_level[1], 0);
    EXPECT_EQ(Soil(1, 2).top_level[2], -9);
    // A shown pile without layers copies nothing.
    for (int r = 1; r <= 20; ++r) Grid().SetCellText(r, 1, "");
    sim.AnswerNextMessageBox(vbYes);
    ASSERT_TRUE(sim.Click(Button(0)));
    EXPECT_EQ(Soil(1, 1).layer_count, 0);
    EXPECT_EQ(Soil(1, 2).layer_count, 2);
}

// The engineer enters the example's soil from nothing: one pile typed, the
// copies across and along, the ground surface, and the save gives the file
// back. The example's first layers lie where the calculation puts them
// (checked by hand: pile 2 at 8 m leaning 10° forward meets the surface
// -12 + (x - 4) / 4 at x = 5.40, level -11.650; pile 3 leaning back at
// 10.38, -10.405; piles at 15 and 22 m stand at -9.250 and -9.000).
TEST_F(SoilPage, TheExamplesSoilIsEnteredFromNothingAndSavedByteIdentical) {
    // Method 6 is not offered in the grid: the starting file has 4 in its place.
    Project_Data start;
    ASSERT_TRUE(Read_Project_File(Example("rc_pier.vek"), start, session.Version()));
    for (auto& line : start.piles)
        for (auto& pile : line)
            for (auto& m : pile.soil.kh_method)
                if (m == 6) m = 4;
    const fs::path expected = folder / "DATA" / "rc_pier_m4.vek";
    ASSERT_TRUE(Write_Project_File(expected, start, session.catalogs, session.Version()));
    const fs::path work = folder / "DATA" / "work.vek";
    fs::copy_file(expected, work);
    sim.fileDialogs.ExpectPath(work.string());
    main.Menu_FileOpen_Click();
    for (auto& line : session.data.piles)
        for (auto& pile : line) {
            auto unit = pile.soil.unit_weight;
            auto friction = pile.soil.friction_angle;
            auto wall = pile.soil.wall_friction_angle;
            auto study = pile.soil.skin_friction_study;
            pile.soil = {};
            pile.soil.unit_weight = unit, pile.soil.friction_angle = friction, pile.soil.wall_friction_angle = wall;
            pile.soil.skin_friction_study = study;
        }
    main.Switch_Page("doso");
    ASSERT_EQ(Grid().CellText(1, 1), "");
    const Layer layers[] = {{-12, 0, 0, 0, 0, 3, 8, 0, 0},
                            {-16, 40, 2, -16, 0, 4, 0, 0, 0},
                            {-23, 0, 0, 0, 0, 3, 30, 0, 0},
                            {-29, 0, 0, 0, 1, 3, 50, 0, 0}};
    for (int r = 1; r <= 4; ++r) Type_Layer(r, layers[r - 1]);
    sim.AnswerNextMessageBox(vbYes, "法線直角方向");
    ASSERT_TRUE(sim.Click(Button(0)));
    sim.AnswerNextMessageBox(vbYes, "法線平行方向");
    ASSERT_TRUE(sim.Click(Button(1)));
    ASSERT_TRUE(sim.Click(Button(2)));
    EXPECT_EQ(Grid().CellText(1, 1), "-12.000");
    main.Switch_Page("kihon");
    EXPECT_TRUE(Flagged());
    const fs::path saved = folder / "DATA" / "entered.vek";
    Save_As(saved);
    EXPECT_EQ(harlune::test::File_Bytes(saved), harlune::test::File_Bytes(expected));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

}  // namespace
}  // namespace harlune::pages::testing
