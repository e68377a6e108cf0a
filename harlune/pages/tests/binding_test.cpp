// The binding engine on a synthetic page with one binding of every kind,
// put in page 2's place of the real window: load patterns, conversions,
// refused boxes, option groups and lists that name no entry, the compare
// going on after a difference, and the grid stored once per commit.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "forms/grid.hpp"
#include "harlune/pages/binding.hpp"
#include "page_bindings.hpp"
#include "pages_fixture.hpp"

namespace harlune::pages::testing {
namespace {

using R = Page_Run;

// What the synthetic page's own steps did.
int compare_steps_run = 0;
int pile_grid_stores = 0;

constexpr Option_Member kMethods[] = {{7, 0}, {8, 1}, {9, 2}, {10, 3}, {11, 4}, {12, 5}};
constexpr int kBlockColumns[] = {1, 2};
constexpr Pile_Value kPileValues[] = {
    [](const Pile_Record& p) { return p.dims.length; },
    [](const Pile_Record& p) { return p.dims.diameter; },
};

Range_Record& Block(R& r) { return r.data.superstructure.slab.self_weight[r.state.Study_Dir]; }

void Fill_Block(R& r) {
    auto& g = r.Get<forms::FlexGrid>({"GridofJijyu"});
    g.SetCols(3);
    g.SetRows(6);
    for (int row = 1; row < 6; ++row) {
        const bool used = row <= Block(r).count;
        g.SetTextMatrix(row, 1, used ? Shown_Number(Block(r).X[row], "#0.000") : "");
        g.SetTextMatrix(row, 2, used ? Shown_Number(Block(r).W[row], "#0.000") : "");
    }
}

void Store_Block(R& r) {
    auto& g = r.Get<forms::FlexGrid>({"GridofJijyu"});
    int row = 1;
    for (; row < g.Rows() && !g.TextMatrix(row, 1).empty(); ++row) {
        Block(r).X[row] = shell::TextValue(g.TextMatrix(row, 1));
        Block(r).W[row] = shell::TextValue(g.TextMatrix(row, 2));
    }
    Block(r).count = static_cast<std::int16_t>(row - 1);
}

// The pile grid shows pile line Sel_Line(1): length in row 1, diameter in row 2.
void Fill_Piles(R& r) {
    auto& g = r.Get<forms::FlexGrid>({"GridofKuiSun", 0});
    const int n = r.state.Pile_Cnt[1];
    g.SetCols(n + 1);
    g.SetRows(3);
    for (int j = 1; j <= n; ++j) {
        const auto& p = r.data.pile(r.state.Sel_Line[1], j);
        g.SetTextMatrix(1, j, Shown_Number(p.dims.length, "#0.000"));
        g.SetTextMatrix(2, j, Shown_Number(p.dims.diameter, "#0.0"));
    }
}

void Store_Piles(R& r) {
    ++pile_grid_stores;
    auto& g = r.Get<forms::FlexGrid>({"GridofKuiSun", 0});
    for (int j = 1; j < g.Cols(); ++j) {
        auto& p = r.data.pile(r.state.Sel_Line[1], j);
        p.dims.length = shell::TextValue(g.TextMatrix(1, j));
        p.dims.diameter = shell::TextValue(g.TextMatrix(2, j));
    }
}

// The list is rebuilt before its selection is restored.
void Fill_Positions(R& r) {
    auto& list = r.Get<forms::ComboBox>({"Cmb_gm010", 0});
    list.Clear();
    for (const char* entry : {"A", "B", "C"}) list.AddItem(entry);
}

void Count_Compare_Step(R&) { ++compare_steps_run; }

constexpr Binding kBindings[] = {
    Text("name", {"Txt_gm001", 0}, [](R& r) -> auto& { return r.data.report_names.names[0]; }, "帳票名"),
    // Hinted as a soil box, which no real row is: its focus shows its row's hint, not its array's.
    Limited(Number("filler", {"Txt_gm2", 0}, [](R& r) -> auto& { return r.data.pile_conditions.filler_unit_weight; },
                   "#0.0"),
            Input::Filler_Unit_Weight)
        .Hinted(shell::kSoilBoxes),
    Limited(Number("efficiency", {"Txt_gm03", 34},
                   [](R& r) -> auto& { return r.data.geometry.protection_efficiency; }, "#0.00"),
            Input::Protection_Efficiency),
    Limited(Whole("girders", {"Txt_gm11", 16}, [](R& r) -> auto& { return r.data.superstructure.girders_per_span; },
                  "#0"),
            Input::Girders_Per_Span),
    Limited(Number("sea_level", {"Txt_gm01", 9}, [](R& r) -> auto& { return r.data.geometry.sea_level; }, "#0.000",
                   Compared::No),
            Input::Sea_Level),
    Option("method", "Op_gm4", {kMethods, std::nullopt, std::nullopt, std::nullopt},
           [](R& r) -> auto& { return r.data.driving.construction_method; }),
    Check("corroded", {"Chk_gm04"}, [](R& r) -> auto& { return r.data.pile_conditions.worst_corrosion_check; }),
    List("position", {"Cmb_gm010", 0}, [](R& r) -> auto& { return r.data.geometry.study_position[0]; },
         [](R& r) -> auto& { return r.data.geometry.study_position_text[0]; }),
    Grid("block", {"GridofJijyu"},
         {[](R& r) -> int { return Block(r).count; }, [](R& r, int row, int col) { return col == 1 ? Block(r).X[row] : Block(r).W[row]; },
          kBlockColumns},
         {"Fill_Block", Fill_Block}, {"Store_Block", Store_Block}),
    Snapshot("piles", {"GridofKuiSun", 0}, {"Fill_Piles", Fill_Piles}, {"Store_Piles", Store_Piles},
             Pile_Walk{Pile_Scope::Piles, kPileValues}),
};

constexpr Step kLoad[] = {
    Bound("name"),   Bound("filler"), Bound("efficiency"), Bound("girders"), Bound("sea_level"),
    Bound("method"), Bound("corroded"), Custom({"Fill_Positions", Fill_Positions}), Bound("position"),
    Bound("block"),  Bound("piles"),
};
// The title first, so a difference there comes before everything else.
constexpr Step kCompare[] = {
    Bound("name"),   Custom({"Count_Compare_Step", Count_Compare_Step}), Bound("filler"), Bound("efficiency"),
    Bound("girders"), Bound("sea_level"), Bound("method"), Bound("corroded"), Bound("position"), Bound("block"),
    Bound("piles"),
};
// The store runs in table order.
constexpr Page_Table kSynthetic{kBindings, kLoad, kCompare, {}};

class SyntheticPage : public PagesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        pages.Set_Table(2, &kSynthetic);
        Prepare();
    }

    // The project the synthetic page shows, saved as it stands.
    void Prepare() {
        auto& d = session.data;
        pages.state().Study_Dir = 2;
        Set_Pile_Line_Counts(d, 2, 2);
        pages.state().Pile_Cnt = {2, 2};
        pages.state().Sel_Line[1] = 1;
        d.report_names.names[0] = "永続";
        d.pile_conditions.filler_unit_weight = 9.8;
        d.geometry.protection_efficiency = 0.9;
        d.superstructure.girders_per_span = 5;
        d.driving.construction_method = 2;
        d.pile_conditions.worst_corrosion_check = 1;
        d.geometry.study_position[0] = 1;
        d.geometry.study_position_text[0] = "B";
        Block(d) = {2, {0, 0.0, 4.0}, {0, 12.5, 10.0}};
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) d.pile(i, j).dims.length = 20 + i + 0.5 * j, d.pile(i, j).dims.diameter = 800;
        Set_Uplift_Spans(d);
        session.Take_Data_Snapshot();
        compare_steps_run = pile_grid_stores = 0;
    }

    static Range_Record& Block(Project_Data& d) { return d.superstructure.slab.self_weight[2]; }
    void Show() {
        pages.Set_Tab_Data(main, 2);
        main.Cur_Page = 2;
        session.Changed_Flg = {0, 0};
    }
    void Leave() {
        pages.Commit_Tab(main);
        EXPECT_EQ(pages.state().Stored_Flg, 0);
    }
    bool Flagged() const { return session.Changed_Flg[0] == -1 && session.Changed_Flg[1] == -1; }
    forms::TextBox& Box(const char* name, int index) { return dynamic_cast<forms::TextBox&>(Control(name, index)); }
    forms::OptionButton& Method(int index) { return dynamic_cast<forms::OptionButton&>(Control("Op_gm4", index)); }
    forms::ComboBox& Positions() { return dynamic_cast<forms::ComboBox&>(Control("Cmb_gm010", 0)); }
    forms::FlexGrid& Grid(const char* name, int index = -1) { return dynamic_cast<forms::FlexGrid&>(Control(name, index)); }
};

// A box's focus hint comes from its binding row; a box no row binds (here
// those of page 2's real table, which the synthetic page replaces) or whose
// row names none keeps its array's.
TEST_F(SyntheticPage, AFocusedBoxIsHintedByItsRowElseByItsArray) {
    main.Switch_Page("kui_sun");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 1));
    const struct {
        forms::TextBox& box;
        const char* hint;
    } cases[] = {
        {main.Txt_gm03(34), "電気防食有効率を入力します"},  // a row without a hint
        {main.Txt_gm03(0), "電気防食有効年数を入力します"},
    };
    for (const auto& c : cases) {
        main.StatusBar1->SetPanelText(1, "");
        ASSERT_TRUE(sim.Focus(c.box)) << c.box.Name() << c.box.Index();
        EXPECT_EQ(main.StatusBar1->PanelText(1), c.hint) << c.box.Name() << c.box.Index();
    }
    // The filler box, which this project does not offer, through the handler its focus runs.
    main.Txt_gm2_GotFocus(0);
    EXPECT_EQ(main.StatusBar1->PanelText(1),
              "地盤反力係数の推定に用いる係数α（N値→kh値）を入力します（0.0 の場合は道路橋示方書に従う）");
}

// Every bound box of the input boxes' arrays carries its hint in its row, and
// the row's key gives the same text as its array's family and kind code
// (below), so a box shows one hint whether its row or its array names it; no
// other row carries one, as no other focus handler reads it.
TEST(BindingHints, EveryBoundBoxIsHintedAsItsArrayWas) {
    using F = shell::HintFamily;
    const struct {
        const char* array;
        F family;
        int kind;
    } arrays[] = {{"Txt_gm01", F::General, 0}, {"Txt_gm03", F::General, 1}, {"Txt_gm2", F::Pile, 0},
                  {"Txt_gm4", F::Soil, 0},     {"Txt_gm5", F::Loads, 0}};
    int hinted = 0;
    for (const Page_Table* table : {&Page1_Binding(), &Page2_Binding(), &Page3_Binding(), &Page4_Binding(),
                                    &Page5_Binding(), &Page6_Binding(), &Page8_Binding()})
        for (const Binding& b : table->bindings) {
            const auto a = std::find_if(std::begin(arrays), std::end(arrays), [&](const auto& x) {
                return b.control.name && std::string_view(b.control.name) == x.array;
            });
            if (a == std::end(arrays)) {
                EXPECT_FALSE(b.hint) << b.key;
                continue;
            }
            ASSERT_TRUE(b.hint) << b.key;
            ++hinted;
            EXPECT_EQ(shell::HintText(b.hint->family, b.control.index, b.hint->kind, 0),
                      shell::HintText(a->family, b.control.index, a->kind, 0))
                << b.key;
        }
    EXPECT_EQ(hinted, 63);
}

TEST_F(SyntheticPage, EveryTableOfTheProgramAndTheSyntheticPageCanRun) {
    EXPECT_EQ(Table_Problems(kSynthetic, main), std::vector<std::string>{});
    for (int page : {1, 2, 3, 4, 5, 6, 8})
        EXPECT_EQ(Table_Problems(*pages.Table(page), main), std::vector<std::string>{}) << "page " << page;
    EXPECT_EQ(pages.Table(7), nullptr);
    // A wrong kind and an unknown key are reported, not run.
    constexpr Binding wrong[] = {Check("box", {"Txt_gm001", 0}, [](R& r) -> auto& { return r.data.basic.pier_type; })};
    constexpr Step steps[] = {Bound("nothing")};
    const auto problems = Table_Problems({wrong, steps, {}, {}}, main);
    EXPECT_EQ(problems, (std::vector<std::string>{"box Txt_gm001(0): not a check box", "box: missing from the load steps",
                                                  "nothing: no binding of this key"}));
}

// A binding a step list forgets would never be loaded, compared or stored,
// and the page would drop what is typed into its box without a word: each
// list names every binding once, but those its row leaves out on purpose
// and, from the compare, those never compared.
TEST_F(SyntheticPage, ABindingAStepListForgetsIsReported) {
    using P = std::vector<std::string>;
    constexpr auto title = [](R& r) -> auto& { return r.data.basic.title; };
    constexpr auto flag = [](R& r) -> auto& { return r.data.basic.run_mode; };
    constexpr Binding rows[] = {
        Text("title", {"Txt_gm00"}, title, "業務名称"),
        Check("flag", {"Chk_gm01", 0}, flag, Compared::No),
        Left_Out(Text("shown_apart", {"Txt_gm00"}, title, "業務名称"), {Op::Load}),
    };
    constexpr Step all[] = {Bound("title"), Bound("flag"), Bound("shown_apart")};
    constexpr Step no_flag[] = {Bound("title"), Bound("shown_apart")};
    constexpr Step no_title[] = {Bound("flag"), Bound("shown_apart")};
    constexpr Step loads[] = {Bound("title"), Bound("flag")};
    constexpr Step twice[] = {Bound("title"), Bound("flag"), Bound("shown_apart"), Bound("title")};
    // Complete: the left-out row unnamed in the load, the uncompared one unnamed in the compare.
    EXPECT_EQ(Table_Problems({rows, loads, no_flag, all}, main), P{});
    EXPECT_EQ(Table_Problems({rows, loads, all, no_title}, main), P{"title: missing from the store steps"});
    EXPECT_EQ(Table_Problems({rows, no_flag, all, all}, main),
              (P{"flag: missing from the load steps", "shown_apart: named in the load steps it is left out of"}));
    EXPECT_EQ(Table_Problems({rows, loads, twice, all}, main), P{"title: named twice in the compare steps"});
    // An empty list runs every binding: nothing to forget.
    EXPECT_EQ(Table_Problems({rows, {}, {}, {}}, main), P{});
}

TEST_F(SyntheticPage, LoadShowsEveryFieldAndAnUnchangedPageRaisesNothing) {
    Show();
    EXPECT_EQ(Box("Txt_gm001", 0).Text(), "永続");
    EXPECT_EQ(Box("Txt_gm2", 0).Text(), "9.8");
    EXPECT_EQ(Box("Txt_gm03", 34).Text(), "0.90");
    EXPECT_EQ(Box("Txt_gm11", 16).Text(), "5");
    EXPECT_TRUE(Method(9).Value());
    EXPECT_EQ(dynamic_cast<forms::CheckBox&>(Control("Chk_gm04")).Value(), 1);
    EXPECT_EQ(Positions().Text(), "B");
    EXPECT_EQ(Grid("GridofJijyu").TextMatrix(2, 2), "10.000");
    EXPECT_EQ(Grid("GridofKuiSun", 0).TextMatrix(1, 2), "22.000");
    const Project_Data before = session.data;
    Leave();
    EXPECT_EQ(session.Changed_Flg, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(harlune::test::Differences(before, session.data), "");
    // The load neither raises nor clears the flags.
    session.Changed_Flg = {-1, 0};
    pages.Set_Tab_Data(main, 2);
    EXPECT_EQ(session.Changed_Flg, (std::array<std::int16_t, 2>{-1, 0}));
}

TEST_F(SyntheticPage, AValueWithMoreDecimalsThanItsPatternIsRoundedAndCountsAsChanged) {
    session.data.pile_conditions.filler_unit_weight = 1.26;
    Show();
    EXPECT_EQ(Box("Txt_gm2", 0).Text(), "1.3");
    Leave();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.pile_conditions.filler_unit_weight, 1.3);
}

// A box's text is read whole and within its range, or not stored at all
// (filler 9.8 and 5 girders kept).
TEST_F(SyntheticPage, TextsAreReadWholeWithinTheirRange) {
    struct Case {
        const char* text;
        double filler;      // stored into the Double
        int girders;        // stored into the 16-bit field
    };
    const Case cases[] = {
        {"", 9.8, 5},          // an emptied box is no 0
        {"12abc", 9.8, 5},     // no leading number
        {"  7 ", 7, 7},        // blanks around
        {"  7.25", 7.25, 5},   // a fraction of a girder is no count, never rounded
        {"2.5", 2.5, 5},
        {"150", 9.8, 5},       // beyond both ranges
        {"-1", 9.8, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Prepare();
        Show();
        Box("Txt_gm2", 0).SetText(c.text);
        Box("Txt_gm11", 16).SetText(c.text);
        Leave();
        EXPECT_EQ(session.data.pile_conditions.filler_unit_weight, c.filler);
        EXPECT_EQ(session.data.superstructure.girders_per_span, c.girders);
        EXPECT_EQ(Flagged(), c.filler != 9.8 || c.girders != 5);
    }
}

TEST_F(SyntheticPage, ABoxItsRangeRefusesIsNeitherStoredNorCounted) {
    // What is typed over a box, as the keys leave it (not as the program sets it).
    auto type = [](forms::TextBox& box, const char* text) {
        box.SetSelStart(0);
        box.SetSelLength(box.Length());
        box.SetSelText(text);
    };
    // Still in the box, not left: "-1" is no value of this box.
    Show();
    type(Box("Txt_gm03", 34), "-1");
    Leave();
    EXPECT_EQ(session.data.geometry.protection_efficiency, 0.9);
    EXPECT_FALSE(Flagged());

    // Left: refused with the box's name and range, it shows the stored value again.
    const char* range = "桁本数は 2～100 本 の範囲の整数で入力して下さい";
    Show();
    type(Box("Txt_gm11", 16), "-5");
    sim.AnswerNextMessageBox(forms::vbOK, range);
    main.Txt_gm11_LostFocus(16);
    EXPECT_EQ(Box("Txt_gm11", 16).Text(), "5");
    Leave();
    EXPECT_EQ(session.data.superstructure.girders_per_span, 5);
    EXPECT_FALSE(Flagged());
    // Typed again, the box counts; a refusal after it shows what it took.
    type(Box("Txt_gm11", 16), "6");
    main.Txt_gm11_LostFocus(16);
    Leave();
    EXPECT_EQ(session.data.superstructure.girders_per_span, 6);
    EXPECT_TRUE(Flagged());
    type(Box("Txt_gm11", 16), "-5");
    sim.AnswerNextMessageBox(forms::vbOK, range);
    main.Txt_gm11_LostFocus(16);
    EXPECT_EQ(Box("Txt_gm11", 16).Text(), "6");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(SyntheticPage, AnUncomparedBoxIsStoredWithoutRaisingTheFlags) {
    Show();
    Box("Txt_gm01", 9).SetText("3.5");
    Leave();
    EXPECT_EQ(session.data.geometry.sea_level, 3.5);
    EXPECT_FALSE(Flagged());
}

TEST_F(SyntheticPage, ACodeOrIndexThatNamesNoEntryShowsNoneAndIsKept) {
    Method(7).SetValue(true);
    session.data.driving.construction_method = 9;
    session.data.geometry.study_position[0] = 7;
    Show();
    for (int i = 7; i <= 12; ++i) EXPECT_FALSE(Method(i).Value()) << i;
    EXPECT_EQ(Positions().ListIndex(), -1);
    EXPECT_EQ(Positions().Text(), "");
    Leave();
    EXPECT_EQ(session.data.driving.construction_method, 9);
    EXPECT_EQ(session.data.geometry.study_position[0], 7);
    EXPECT_EQ(session.data.geometry.study_position_text[0], "B");
    EXPECT_FALSE(Flagged());

    // A choice is stored, with the list's text.
    Method(11).SetValue(true);
    Positions().SetListIndex(2);
    Leave();
    EXPECT_EQ(session.data.driving.construction_method, 4);
    EXPECT_EQ(session.data.geometry.study_position[0], 2);
    EXPECT_EQ(session.data.geometry.study_position_text[0], "C");
    EXPECT_TRUE(Flagged());
}

TEST_F(SyntheticPage, TheCompareRunsOnAfterADifferenceAndTheGridIsStoredOnce) {
    Show();
    Box("Txt_gm001", 0).SetText("常時");
    Grid("GridofKuiSun", 0).SetTextMatrix(1, 1, "30.000");
    dynamic_cast<forms::CheckBox&>(Control("Chk_gm04")).SetValue(0);
    Leave();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(compare_steps_run, 1);
    EXPECT_EQ(session.data.report_names.names[0], "常時");
    EXPECT_EQ(session.data.pile(1, 1).dims.length, 30.0);
    EXPECT_EQ(session.data.pile_conditions.worst_corrosion_check, 0);
    // Stored by the compare, not again by the store; none is left over.
    EXPECT_EQ(pile_grid_stores, 1);
    EXPECT_EQ(pages.state().Stored_Flg, 0);
}

TEST_F(SyntheticPage, GridsCompareRowCountsThenCells) {
    Show();
    // An emptied first cell ends the rows: one row against two.
    Grid("GridofJijyu").SetTextMatrix(2, 1, "");
    Leave();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(Block(session.data).count, 1);

    Show();
    Grid("GridofJijyu").SetTextMatrix(1, 2, "12.6");
    Leave();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(Block(session.data).W[1], 12.6);
}

TEST_F(SyntheticPage, PileRecordsAreComparedWithTheSnapshotNotWithTheShownLine) {
    // Changed on line 2 while line 1 is shown: every pile is compared.
    Show();
    session.data.pile(2, 2).dims.diameter = 900;
    Leave();
    EXPECT_TRUE(Flagged());
    // Until the next save or read every commit reports it.
    Show();
    Leave();
    EXPECT_TRUE(Flagged());
    session.Take_Data_Snapshot();
    Show();
    Leave();
    EXPECT_FALSE(Flagged());
    // With a count other than the snapshot's no pile is compared.
    Set_Pile_Line_Counts(session.data, 3, 2);
    session.data.pile(2, 2).dims.diameter = 1000;
    Show();
    Leave();
    EXPECT_FALSE(Flagged());
    EXPECT_EQ(pages.state().Stored_Flg, 0);
}

TEST_F(SyntheticPage, ACommitOfNoPageStoresAndRaisesNothing) {
    Show();
    for (int page : {-1, 7}) {
        SCOPED_TRACE(page);
        Box("Txt_gm001", 0).SetText("changed");
        const Project_Data before = session.data;
        main.Cur_Page = static_cast<std::int16_t>(page);
        session.Changed_Flg = {0, 0};
        Leave();
        EXPECT_EQ(harlune::test::Differences(before, session.data), "");
        EXPECT_FALSE(session.Changed_Flg[0] || session.Changed_Flg[1]);
        EXPECT_EQ(pile_grid_stores, 0);
    }
}

}  // namespace
}  // namespace harlune::pages::testing
