// Page 8's binding: the load's handler order and the enabling it leaves,
// the compare against the live data and against the snapshot, the codes no
// option stands for, the boxes a leave check refused, and both examples
// visited unchanged.
#include <set>

#include "common/text_file.hpp"

#include "project/project_file.hpp"
#include "page8_fixture.hpp"
#include "sample_projects.hpp"
#include "support_grids.hpp"

namespace harlune::pages::testing {
namespace {

// Every code and check of the page at 0 or at 1.
void Codes(Project_Data& d, std::int16_t v) {
    auto& pc = d.pile_conditions;
    pc.tip_condition = pc.self_weight_considered = pc.virtual_fixed_point = pc.batter_correction = v;
    pc.stress_check_method = pc.buckling_method = pc.worst_corrosion_check = v;
    pc.embedment_check = pc.per_section_range = pc.head_cut = v;
    d.superstructure.frame_model = d.superstructure.position_pile_change = v;
    d.geometry.loading_width_input = v;
    d.seismic.seismic_method = v;
    d.driving.pile_weight = {v, v};
    d.factors.head_checks = {v, v, v, v};
    d.factors.one_direction_study = d.factors.studied_direction = v;
    d.report_names.rename = v;
    d.basic.rounding_method = v;
}

class Page8Binding : public Page8Test {
protected:
    void Commit() {
        session.Changed_Flg = {0, 0};
        pages.Commit_Tab(main);
    }
    // Types over a box's text and leaves it for the next box.
    void Type(forms::TextBox& t, const std::string& text) {
        ASSERT_TRUE(sim.Focus(t));
        ASSERT_TRUE(sim.Select(t, 0, t.Length()));
        ASSERT_TRUE(sim.Type(t, text));
    }
    forms::FlexGrid& Seko(int index) { return dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSeko", index)); }

    // The Clicks of page 8's options and check boxes in the last load, as
    // "Name(index)" or "Name".
    std::vector<std::string> Clicks() {
        static const std::set<std::string> page8 = {"Op_gm3",   "Op_gm1",   "Op_gm4",  "Op_gm001", "Op_gm0",
                                                    "Chk_gm10", "Chk_gm07", "Chk_gm04", "Chk_gm02", "Chk_gm06"};
        std::vector<std::string> out;
        for (const auto& e : rt.EventLog())
            if (e.event == "Click" && page8.count(e.control))
                out.push_back(e.control + (e.index >= 0 ? "(" + std::to_string(e.index) + ")" : ""));
        return out;
    }

    // The enabling a load leaves, derived from the stored values by the rules.
    void Expect_Enabling(const Project_Data& d) {
        const auto& pc = d.pile_conditions;
        EXPECT_EQ(c().Bt_KSel().Enabled(), d.superstructure.position_pile_change != 0);
        for (int k : {10, 11}) EXPECT_EQ(Option(k).Enabled(), pc.worst_corrosion_check == 0) << k;
        EXPECT_EQ(main.Frm_gm3(18).Enabled(), pc.stress_check_method != 0);
        for (int k : {23, 24}) EXPECT_EQ(Option(k).Enabled(), pc.stress_check_method != 0) << k;
        EXPECT_EQ(main.Frm_gm3(13).Enabled(), pc.virtual_fixed_point != 0);
        const bool direct = d.seismic.seismic_method == 0, factors = d.seismic.seismic_method == 1;
        EXPECT_EQ(main.Txt_gm03(2).Enabled(), direct);
        for (int k : {5, 36, 37}) EXPECT_EQ(main.Txt_gm03(k).Enabled(), factors) << k;
        EXPECT_EQ(c().Bt_Shindo().Enabled(), direct);
        const int shown = Support_Grid_Of(d.driving.driving_method, d.driving.construction_method);
        for (int g = 0; g < 6; ++g) EXPECT_EQ(Seko(g).Visible(), g == shown) << g;
        int checks = 0;
        for (auto k : d.factors.head_checks) checks += k;
        EXPECT_EQ(Sub_Enabled(3), checks > 0);
        for (int n = 0; n <= 6; ++n) EXPECT_EQ(c().Txt_gm001(n).Enabled(), d.report_names.rename != 0) << n;
    }
};

// --- The load -------------------------------------------------------------------------

TEST_F(Page8Binding, TheLoadRunsTheHandlersInItsOrderAndLeavesTheRulesEnabling) {
    Make(2, 3);
    Fill_Lists();
    Reload([](Project_Data& d) { Codes(d, 0); });
    // Every option and check changes: each Click runs where its row loads,
    // and the rules of the entered width, the pile counts and the pile-head
    // checks run once more whether or not their boxes changed.
    const std::vector<std::string> to1 = {
        "Op_gm3(1)",   "Op_gm3(9)",   "Op_gm3(18)",  "Op_gm3(20)",  "Chk_gm10",    "Chk_gm10",  "Op_gm3(22)",
        "Chk_gm07",    "Chk_gm07",    "Op_gm3(11)",  "Op_gm3(4)",   "Chk_gm04",    "Op_gm3(15)", "Op_gm1(1)",
        "Op_gm3(24)",  "Op_gm4(4)",   "Op_gm4(6)",   "Chk_gm02(0)", "Chk_gm02(1)", "Chk_gm02(2)", "Chk_gm02(3)",
        "Chk_gm06",    "Op_gm3(2)",   "Chk_gm02(0)", "Op_gm001(1)", "Op_gm0(8)"};
    const std::vector<std::string> to0 = {
        "Op_gm3(0)",   "Op_gm3(8)",   "Op_gm3(17)",  "Op_gm3(19)",  "Chk_gm10",    "Chk_gm10",  "Op_gm3(21)",
        "Chk_gm07",    "Chk_gm07",    "Op_gm3(10)",  "Op_gm3(5)",   "Chk_gm04",    "Op_gm3(14)", "Op_gm1(0)",
        "Op_gm3(23)",  "Op_gm4(3)",   "Op_gm4(5)",   "Chk_gm02(0)", "Chk_gm02(1)", "Chk_gm02(2)", "Chk_gm02(3)",
        "Chk_gm06",    "Op_gm3(3)",   "Chk_gm02(0)", "Op_gm001(0)", "Op_gm0(7)"};
    for (std::int16_t v : {1, 0}) {
        SCOPED_TRACE(v);
        Show();
        Codes(session.data, v);
        rt.ClearEventLog();
        Leave();
        EXPECT_EQ(Clicks(), v == 1 ? to1 : to0);
        Expect_Enabling(session.data);
        // The rounding option's Click runs the rules last: an RC pier's
        // width box follows its check box all the same.
        EXPECT_EQ(main.Txt_gm03(35).Enabled(), v == 1);
    }
    // Nothing changed: only the three rules the load calls itself run.
    Show();
    rt.ClearEventLog();
    Leave();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Chk_gm10", "Chk_gm07", "Chk_gm02(0)"}));
    EXPECT_FALSE(main.Txt_gm03(35).Enabled());
}

TEST_F(Page8Binding, EachExampleLoadsWithTheRulesEnabling) {
    for (const char* name : {"rc_pier.vek", "pc_pier.vek"}) {
        SCOPED_TRACE(name);
        Open_Example(name);
        Leave();
        Expect_Enabling(session.data);
        EXPECT_EQ(main.Txt_gm03(35).Enabled(), session.data.geometry.loading_width_input != 0);
    }
}

// --- The compare and the store ----------------------------------------------------------

TEST_F(Page8Binding, PileValuesAreComparedWithTheSnapshotWhileBothCountsAgree) {
    Make(3, 3);
    Fill_Lists();
    Reload([](Project_Data&) {});
    // A support value edited before another row was chosen is found: every
    // pile is compared, not only the row shown.
    Sub(1);
    Seko(0).SetTextMatrix(1, 2, "77.0");
    ASSERT_TRUE(sim.Choose(c().Cmb_gm40(0), 2));
    Commit();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.pile(1, 2).support.driven[0], 77.0);
    // One edge distance of the calculation direction raises both flags and is stored.
    session.Take_Data_Snapshot();
    Commit();
    EXPECT_FALSE(Flagged());
    Grid(1).SetTextMatrix(7, 3, "1.250");
    Commit();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.pile(1, 3).dims.edge_perpendicular[1], 1.25);
    // With a count other than the snapshot's neither group is compared;
    // the values are stored all the same.
    session.Take_Data_Snapshot();
    for (int d : {0, 1}) {
        session.snapshot.pile_counts[d] = 4;
        Seko(0).SetTextMatrix(2, 1, d == 0 ? "31.0" : "32.0");
        Grid(1).SetTextMatrix(1, 1, d == 0 ? "2.000" : "3.000");
        Commit();
        EXPECT_FALSE(Flagged()) << d;
        EXPECT_EQ(session.data.pile(pages.state().Sel_Pile[2], 1).support.driven[1], d == 0 ? 31.0 : 32.0);
        EXPECT_EQ(session.data.pile(1, 1).dims.embedment, d == 0 ? 2.0 : 3.0);
        session.snapshot.pile_counts[d] = 3;
    }
    Commit();
    EXPECT_TRUE(Flagged());
}

// A box shows the decimals the file holds; more than the file holds (a value
// of another program's making) are rounded away by the store.
TEST_F(Page8Binding, AValueWithMoreDecimalsThanTheFileHoldsIsStoredRoundedAndCountsAsChanged) {
    Make(2, 2);
    Fill_Lists();
    struct Case {
        const char* what;
        std::function<void(Project_Data&)> change;
        std::function<bool(const Project_Data&)> stored;
        // A pile value is compared with the snapshot, which keeps the value read.
        bool per_pile = false;
    };
    const Case cases[] = {
        {"numerator X", [](Project_Data& d) { d.pile_conditions.embedment_X = 1.274; },
         [](const Project_Data& d) { return d.pile_conditions.embedment_X == 1.27; }},
        {"structure factor", [](Project_Data& d) { d.factors.structure_factors[1] = 1.127; },
         [](const Project_Data& d) { return d.factors.structure_factors[1] == 1.13; }},
        {"storm load factor", [](Project_Data& d) { d.factors.load_factors[8][1] = 0.905; },
         [](const Project_Data& d) { return d.factors.load_factors[8][1] == 0.91; }},
        // Embedded piles show grid 5 only; the driven piles' grid is loaded
        // and stored all the same.
        {"a hidden support grid",
         [](Project_Data& d) {
             d.driving.driving_method = 2;
             d.pile(1, 2).support.driven[0] = 12.3456;
         },
         [](const Project_Data& d) { return d.pile(1, 2).support.driven[0] == 12.346; }, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Reload([&](Project_Data& d) { k.change(d); });
        session.Take_Data_Snapshot();
        Commit();
        EXPECT_TRUE(Flagged());
        EXPECT_TRUE(k.stored(session.data));
        Commit();
        EXPECT_EQ(Flagged(), k.per_pile);
    }
    EXPECT_TRUE(Seko(5).Visible());
    EXPECT_FALSE(Seko(0).Visible());
}

TEST_F(Page8Binding, ReportNamesCompareExactlyAndTheListStoresItsPosition) {
    Make(2, 2);
    Fill_Lists();
    Reload([](Project_Data& d) {
        d.report_names.rename = 1;
        d.report_names.names[3] = "abc";
        d.factors.studied_direction = 0;
    });
    Sub(4);
    struct Case {
        const char* typed;
        bool changed;
    };
    for (const Case& k : {Case{"ABC", true}, Case{"abc ", true}, Case{"abc", false}}) {
        Type(c().Txt_gm001(3), k.typed);
        ASSERT_TRUE(sim.Focus(c().Txt_gm001(4)));
        Commit();
        EXPECT_EQ(Flagged(), k.changed) << k.typed;
        EXPECT_EQ(session.data.report_names.names[3], k.typed);
        session.data.report_names.names[3] = "abc";
    }
    main.Op_gm0(9).SetValue(true);
    Sub(2);
    ASSERT_TRUE(sim.Choose(c().Cmb_gm02(), " ← "));
    Commit();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.factors.studied_direction, 1);
}

// A stored code no option or entry stands for: the pile tip loads as
// "水平ローラー" and is stored as 2; a direction no entry names shows none
// and is kept, as are a seismic method, pile weights and a rounding rule
// that set neither option.
TEST_F(Page8Binding, CodesNoOptionStandsFor) {
    Make(2, 2);
    Fill_Lists();
    Reload([](Project_Data& d) {
        d.pile_conditions.tip_condition = 5;
        d.factors.studied_direction = 5;
        d.seismic.seismic_method = 2;
        d.driving.pile_weight = {7, 8};
        d.basic.rounding_method = 3;
    });
    EXPECT_TRUE(Option(16).Value());
    EXPECT_EQ(c().Cmb_gm02().Text(), "");
    EXPECT_EQ(c().Cmb_gm02().ListIndex(), -1);
    for (int k : {0, 1}) EXPECT_FALSE(c().Op_gm1(k).Value()) << k;
    for (int k : {3, 4, 5, 6}) EXPECT_FALSE(c().Op_gm4(k).Value()) << k;
    for (int k : {7, 8}) EXPECT_FALSE(main.Op_gm0(k).Value()) << k;
    EXPECT_FALSE(c().Bt_Shindo().Enabled());
    Commit();
    const auto& d = session.data;
    EXPECT_EQ(d.pile_conditions.tip_condition, 2);
    EXPECT_EQ(d.factors.studied_direction, 5);
    EXPECT_EQ(d.seismic.seismic_method, 2);
    EXPECT_EQ(d.driving.pile_weight, (std::array<std::int16_t, 2>{7, 8}));
    EXPECT_EQ(d.basic.rounding_method, 3);
    // With the tip stored back as 2, what remains is compared against 1
    // where neither option is set.
    EXPECT_TRUE(Flagged());

    // The direction alone: kept, and no change.
    Reload([](Project_Data& d) {
        d.seismic.seismic_method = 0;
        d.driving.pile_weight = {0, 1};
        d.basic.rounding_method = 0;
    });
    Commit();
    EXPECT_FALSE(Flagged());
    EXPECT_EQ(session.data.factors.studied_direction, 5);
}

TEST_F(Page8Binding, ACoefficientOfTheOtherMethodIsStoredButTheFileCarriesTheChosenMethods) {
    const fs::path file = Open_Example("pc_pier.vek");
    Leave();
    ASSERT_TRUE(c().Op_gm1(0).Value());
    Sub(0);
    Type(main.Txt_gm03(2), "0.25");
    ASSERT_TRUE(sim.Click(c().Op_gm1(1)));
    Type(main.Txt_gm03(5), "0.2");
    ASSERT_TRUE(sim.Focus(main.Txt_gm03(36)));
    Commit();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.seismic.seismic_method, 1);
    EXPECT_EQ(session.data.seismic.coefficients[0], 0.25);
    EXPECT_EQ(session.data.seismic.coefficients[1], 0.2);
    main.Menu_FileSave_Click();
    const std::string saved = harlune::test::File_Bytes(file);
    auto carries = [&](const char* label) {
        std::string cp932;
        EXPECT_TRUE(common::Utf8ToCp932(label, cp932));
        return saved.find(cp932) != std::string::npos;
    };
    EXPECT_FALSE(carries("$設計震度"));
    EXPECT_TRUE(carries("$地域別震度"));
}

TEST_F(Page8Binding, ANegativeCoefficientIsRefusedOnLeavingAndNotStored) {
    Make(2, 2);
    Fill_Lists();
    Reload([](Project_Data& d) {
        d.seismic.seismic_method = 0;
        d.seismic.coefficients[0] = 0.15;
    });
    Sub(0);
    Type(main.Txt_gm03(2), "-0.2");
    sim.AnswerNextMessageBox(forms::vbOK, "設計震度は 0～2 の範囲で入力して下さい");
    ASSERT_TRUE(sim.Focus(c().Op_gm1(0)));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    Commit();
    EXPECT_EQ(session.data.seismic.coefficients[0], 0.15);
    EXPECT_FALSE(Flagged());
}

TEST_F(Page8Binding, NoPileLineAcrossLoadsStoresAndComparesWithoutChangingAPile) {
    // The page switch shows page 8 without testing the counts; pages 2 to 7 test them.
    Make(2, 0);
    Fill_Lists();
    const Pile_Array before = session.data.piles;
    pages.Set_Tab_Data(main, 8);
    for (int tab : {1, 2, 3})
        if (Sub_Enabled(tab)) Sub(tab);
    EXPECT_EQ(Seko(0).Cols(), 1);
    EXPECT_EQ(Grid(1).Cols(), 1);
    Commit();
    EXPECT_FALSE(Flagged());
    EXPECT_TRUE(session.data.piles == before);
}

// The virtual fixed point, its inclination correction and load-factor pair 8
// are not offered and no file carries them: bound all the same, they live
// for the run, through New and Open.
TEST_F(Page8Binding, TheMemoryOnlyValuesLiveAcrossProjects) {
    EXPECT_FALSE(main.Frm_gm3(12).Visible());
    EXPECT_FALSE(main.Txt_gm03(33).Visible());
    Option(18).SetValue(true);
    Option(20).SetValue(true);
    main.Txt_gm03(33).SetText("1.50");
    Commit();
    EXPECT_TRUE(Flagged());
    auto kept = [&] {
        const auto& d = session.data;
        return d.pile_conditions.virtual_fixed_point == 1 && d.pile_conditions.batter_correction == 1 &&
               d.factors.load_factors[8][1] == 1.5;
    };
    EXPECT_TRUE(kept());
    sim.AnswerNextMessageBox(forms::vbNo);
    main.Menu_FileNew_Click();
    EXPECT_TRUE(kept());
    Open_Example("rc_pier.vek");
    EXPECT_TRUE(kept());
    Leave();
    EXPECT_TRUE(Option(18).Value());
    EXPECT_TRUE(Option(20).Value());
    EXPECT_EQ(main.Txt_gm03(33).Text(), "1.50");
    Commit();
    EXPECT_FALSE(Flagged());
}

// --- Both examples -------------------------------------------------------------------------

TEST_F(Page8Binding, AnExampleVisitedUnchangedRaisesNoFlagAndSavesAsItWas) {
    for (const char* name : {"rc_pier.vek", "pc_pier.vek"}) {
        SCOPED_TRACE(name);
        const fs::path file = Open_Example(name);
        session.Changed_Flg = {0, 0};
        Leave();
        for (int tab = 0; tab <= 4; ++tab)
            if (Sub_Enabled(tab)) Sub(tab);
        // Every pile row in both grids.
        Sub(1);
        for (int k = 0; k < c().Cmb_gm40(0).ListCount(); ++k) ASSERT_TRUE(sim.Choose(c().Cmb_gm40(0), k));
        if (Sub_Enabled(3)) {
            Sub(3);
            for (int k = 0; k < Rows(1).ListCount(); ++k) ASSERT_TRUE(sim.Choose(Rows(1), k));
        }
        main.Toolbar2_ButtonClick(1);
        EXPECT_EQ(session.Changed_Flg, (std::array<std::int16_t, 2>{0, 0}));
        main.Menu_FileSave_Click();
        const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / name;
        EXPECT_TRUE(harlune::test::File_Bytes(file) == harlune::test::File_Bytes(example));
    }
}

}  // namespace
}  // namespace harlune::pages::testing
