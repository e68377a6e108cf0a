// Page 3 bound to the project: what the load, compare and store cover for
// each pier type, the girder choice and its section values, the figures the
// frames and boxes bring up, and the examples passing through unchanged.
#include <algorithm>
#include <cmath>

#include "common/format.hpp"
#include "entry_scripts.hpp"
#include "project/project_file.hpp"
#include "page3_grids.hpp"
#include "pages_fixture.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using forms::TextBox;

class SuperstructurePage : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    fs::path Copy_Example(const char* name) {
        const fs::path path = folder / "DATA" / name;
        fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / name, path, fs::copy_options::overwrite_existing);
        return path;
    }
    void Open(const fs::path& path) {
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
        ASSERT_EQ(main.Cur_Page, 1);
    }
    void Open(Project_Data data) {
        // The page shows the connecting slab's slope in whole per cent.
        data.superstructure.connecting_slab.slope = std::round(data.superstructure.connecting_slab.slope);
        const fs::path path = folder / "DATA" / "page3.vek";
        ASSERT_TRUE(Write_Project_File(path, data, session.catalogs, harlune::test::Test_Version));
        Open(path);
    }
    bool Flagged() const { return session.Changed_Flg[0] == -1 || session.Changed_Flg[1] == -1; }
    void Visit_Example(const char* name, std::string& before, std::string& after);
    TextBox& Box(int i) { return main.Txt_gm11(i); }
    std::vector<std::string> Figure_Calls() {
        std::vector<std::string> out = figures.calls;
        figures.calls.clear();
        return out;
    }
    PageControls& c() { return pages.controls(); }
    // Page 3 shown, page 1's commit forgotten: the flags are page 3's.
    void Show_Page3() {
        main.Toolbar2_ButtonClick(3);
        ASSERT_EQ(main.Cur_Page, 3);
        session.Changed_Flg = {0, 0};
    }
};

// Opens an example, visits every sub-tab of page 3 that is offered, goes
// back to page 1 and saves.
void SuperstructurePage::Visit_Example(const char* name, std::string& before, std::string& after) {
    const fs::path path = Copy_Example(name);
    before = harlune::test::File_Bytes(path);
    Open(path);
    main.Toolbar2_ButtonClick(3);
    ASSERT_EQ(main.Cur_Page, 3) << name;
    EXPECT_FALSE(Flagged()) << name;
    for (int t = 0; t < 5; ++t)
        if (main.Tab_gm(2).TabEnabled(t)) sim.ClickTab(main.Tab_gm(2), t);
    main.Toolbar2_ButtonClick(1);
    EXPECT_FALSE(Flagged()) << name;
    main.Toolbar2_ButtonClick(3);
    main.Menu_FileSave_Click();
    after = harlune::test::File_Bytes(path);
}

// The PC example's beam rows carry the diameter of the 1200 mm piles below
// them, so the diameter, GL and KS page 3 derives on its visit are the
// file's own: SL 13.00 - (1.2 + 1.2) / 2 = 11.80, less (0.45 + 0.45) / 2 =
// 11.35.
TEST_F(SuperstructurePage, TheExamplesVisitedUnchangedRaiseNoFlagAndSaveTheSameBytes) {
    for (const char* name : {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek", "rc_pier_soft_clay.vek",
                             "rc_pier_soft_clay_across.vek"}) {
        std::string before, after;
        Visit_Example(name, before, after);
        EXPECT_TRUE(after == before) << name;
    }
}

TEST_F(SuperstructurePage, ThePcExampleEnteredOnPageThreeSavesTheExample) {
    const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / "pc_pier.vek";
    Project_Data file, blank;
    ASSERT_TRUE(Read_Project_File(example, file, session.Version()));
    ASSERT_TRUE(Read_Project_File(folder / "NEWFILE.VEK", blank, session.Version()));
    // Every value page 3 edits back to the template's; the beam and girder
    // rows keep what the pile layout gives them (count, pile diameter, SL).
    Project_Data start = file;
    auto& s = start.superstructure;
    const auto& t = blank.superstructure;
    s.connecting_slab = t.connecting_slab;
    s.girder_modulus = t.girder_modulus;
    s.girder_concrete_modulus = t.girder_concrete_modulus;
    s.beams.dims = t.beams.dims;
    s.beams.unit_weight = t.beams.unit_weight;
    s.beams.section_method = t.beams.section_method;
    s.beams.girder_joint = 1;
    for (auto& line : s.beams.lines) line[0] = 0;
    s.girder_type = t.girder_type;
    s.girders_per_span = t.girders_per_span;
    s.girder_unit_weight = t.girder_unit_weight;
    s.girder_concrete_unit_weight = t.girder_concrete_unit_weight;
    s.joint_extra_thickness = 0.5;
    s.girder_length_basis = 1;
    for (auto& g : s.girders) g = Girder_Record{g.SL};
    s.curbs.sides = {Curb_Side{0, 1}, Curb_Side{0, 1}};
    s.curbs.pavement_thickness = t.curbs.pavement_thickness;
    s.curbs.concrete_unit_weight = t.curbs.concrete_unit_weight;
    s.curbs.pavement_unit_weight = t.curbs.pavement_unit_weight;
    const fs::path path = folder / "DATA" / "pc_pier.vek";
    ASSERT_TRUE(Write_Project_File(path, start, session.catalogs, session.Version()));
    Open(path);
    main.Toolbar2_ButtonClick(3);
    Enter_Pc_Page3({sim, main, pages});
    ASSERT_FALSE(HasFatalFailure());

    main.Toolbar2_ButtonClick(1);
    EXPECT_TRUE(Flagged());
    main.Menu_FileSave_Click();
    EXPECT_TRUE(harlune::test::File_Bytes(path) == harlune::test::File_Bytes(example));
}

TEST_F(SuperstructurePage, AnRcPierBindsTheBlockSubTabAndTheModuliOnly) {
    Open(harlune::test::Small_Rc_Project());
    // Values no RC project file carries, in memory.
    session.data.superstructure.girder_modulus = 31.5;
    session.data.superstructure.beams.dims[0] = 0.75;
    Show_Page3();
    auto& tab = main.Tab_gm(2);
    EXPECT_TRUE(tab.TabEnabled(0));
    for (int t : {1, 2, 4}) EXPECT_FALSE(tab.TabEnabled(t)) << t;
    EXPECT_EQ(Box(23).Text(), "31.500");
    EXPECT_EQ(Box(24).Text(), "0.100");
    EXPECT_EQ(Box(6).Text(), "");
    // Beam boxes are neither compared nor stored for an RC pier.
    Box(6).SetText("9.000");
    main.Toolbar2_ButtonClick(1);
    EXPECT_FALSE(Flagged());
    EXPECT_EQ(session.data.superstructure.beams.dims[0], 0.75);
    main.Toolbar2_ButtonClick(3);
    Box(25).SetText("27.000");
    main.Toolbar2_ButtonClick(1);
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.superstructure.girder_concrete_modulus, 27);
}

TEST_F(SuperstructurePage, APcPierWithoutConnectingSlabStillCarriesTheSlabValues) {
    Project_Data d = harlune::test::Small_Pc_Project();
    d.geometry.slab_width = 0;
    d.superstructure.connecting_slab.thickness = 0.35;
    d.superstructure.curbs.pavement_thickness = 0;
    Open(d);
    Show_Page3();
    auto& tab = main.Tab_gm(2);
    EXPECT_FALSE(tab.TabEnabled(0));
    for (int t : {1, 2, 4}) EXPECT_TRUE(tab.TabEnabled(t)) << t;
    EXPECT_FALSE(main.Frm_gm2(1).Enabled());
    EXPECT_FALSE(Box(1).Enabled());
    EXPECT_EQ(Box(1).Text(), "0.350");
    // No pavement at the curbs: the curb shapes stay disabled.
    for (int o = 0; o < 4; ++o) EXPECT_FALSE(main.Op_gm2(o).Enabled()) << o;
    Box(1).SetText("0.400");
    main.Toolbar2_ButtonClick(1);
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.superstructure.connecting_slab.thickness, 0.4);
    // A pavement thickness above 0 enables them.
    session.data.superstructure.curbs.pavement_thickness = 0.05;
    main.Toolbar2_ButtonClick(3);
    for (int o = 0; o < 4; ++o) EXPECT_TRUE(main.Op_gm2(o).Enabled()) << o;
}

TEST_F(SuperstructurePage, AChangeOnlyInTheGirderLengthsRaisesTheSaveQuestion) {
    Open(harlune::test::Small_Pc_Project());
    Show_Page3();
    ASSERT_TRUE(pages.state().HoroLen_Laid);
    c().GridofHoroLen().SetTextMatrix(1, 8, "0.45");
    main.Toolbar2_ButtonClick(1);
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(session.data.superstructure.girders[1].Q1, 0.45);
}

TEST_F(SuperstructurePage, AGirderChoiceTheCatalogueDoesNotHoldIsLeftAlone) {
    Open(harlune::test::Small_Pc_Project());
    const auto names = session.catalogs.horo.entries;
    session.data.superstructure.girder_type = 20;
    figures.calls.clear();
    Show_Page3();
    EXPECT_EQ(c().Cmb_gm21().ListIndex(), -1);
    for (const auto& call : figures.calls) EXPECT_EQ(call.rfind("Draw_Horo(", 0), std::string::npos) << call;
    main.Toolbar2_ButtonClick(1);
    EXPECT_FALSE(Flagged());
    EXPECT_EQ(session.data.superstructure.girder_type, 20);
    EXPECT_EQ(session.catalogs.horo.entries, names);
}

TEST_F(SuperstructurePage, TheGirderListStepsWithinItsEndsAndShowsBothSections) {
    Open(harlune::test::Small_Pc_Project());
    main.Toolbar2_ButtonClick(3);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 2));
    auto& horo = session.catalogs.horo;
    auto& list = c().Cmb_gm21();
    const int last = list.ListCount() - 1;
    ASSERT_GE(last, 3);
    auto& entry = horo.entries[3];
    entry.section[0] = {12.5, 13.25};
    entry.section[1] = {12.5, 7.0};
    entry.section[4] = {1234567, 7654321};
    entry.section[7] = {98765, 1234567};

    struct Step {
        int button;
        int shown;
    };
    const Step steps[] = {{3, last}, {2, last}, {0, 0}, {1, 0}, {2, 1}, {2, 2}, {2, 3}};
    for (const auto& s : steps) {
        ASSERT_TRUE(sim.Click(c().Bt_gm21(s.button)));
        EXPECT_EQ(list.ListIndex(), s.shown) << s.button;
        EXPECT_EQ(pages.state().Horo_Sel, s.shown) << s.button;
    }
    const auto& gross = c().GridofHoro(0);
    const auto& converted = c().GridofHoro(1);
    EXPECT_EQ(gross.TextMatrix(0, 0), "Ac (cm2)");
    EXPECT_EQ(converted.TextMatrix(1, 0), "yue(cm )");
    EXPECT_EQ(gross.TextMatrix(0, 1), "12.5");
    EXPECT_EQ(converted.TextMatrix(0, 1), "13.3");
    EXPECT_EQ(gross.TextMatrix(1, 1), "12.50");
    EXPECT_EQ(converted.TextMatrix(1, 1), "7.00");
    EXPECT_EQ(gross.TextMatrix(4, 1), "1,234,567");
    EXPECT_EQ(converted.TextMatrix(4, 1), "7,654,321");
    EXPECT_EQ(converted.TextMatrix(7, 1), "1,234,567");
    // Every value stands right, "1,234,567" as "12.50".
    EXPECT_EQ(gross.ColAlignment(1), 7);
    EXPECT_EQ(converted.ColAlignment(1), 7);
    // Digits typed on the catalogue's values are refused in words, once
    // while the grid holds the focus, and the value stays.
    auto& typed_on = c().GridofHoro(0);
    sim.AnswerNextMessageBox(forms::vbOK, "ホロー桁の断面諸元はカタログの値で、ここでは入力できません");
    ASSERT_TRUE(sim.ClickCell(typed_on, 4, 1));
    ASSERT_TRUE(sim.Type(typed_on, "1200"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(typed_on.TextMatrix(4, 1), "1,234,567");

    // The figure follows the catalogue in use.
    for (const int flag : {0, 1}) {
        horo.PcHoro_Flg = static_cast<std::int16_t>(flag);
        figures.calls.clear();
        ASSERT_TRUE(sim.Click(c().Bt_gm21(1)));
        EXPECT_EQ(figures.calls, (std::vector<std::string>{flag ? "Draw_Horo2(2)" : "Draw_Horo(2)"}));
        ASSERT_TRUE(sim.Click(c().Bt_gm21(2)));
    }
}

TEST_F(SuperstructurePage, FramesAndBoxesBringUpTheirFiguresAndHints) {
    Open(harlune::test::Small_Pc_Project());
    main.Toolbar2_ButtonClick(3);
    auto& panel = main.StatusBar1;
    struct Hover {
        int frame;
        int tab;
        std::vector<std::string> calls;
        const char* hint;  // nullptr: the panel keeps its text
        int side;          // Curb_Side after the hover, -1 unchanged
    };
    const Hover hovers[] = {
        {2, 1, {"Draw_Beam_Length(-1)"}, "受梁の各諸元（梁長）を入力します", -1},
        {3, 1, {"Draw_Beam_Section(-1)"}, "受梁の各諸元（断面）を入力します", -1},
        {4, 1, {}, "受梁の単位体積重量を入力します", -1},
        {17, 4, {"Draw_Curb(-1, 1)"}, nullptr, 1},
        {7, 4, {"Draw_Curb(-1, 0)"}, "地覆の種類を指定します", 0},
        {8, 4, {"Draw_Curb(-1, 1)"}, "地覆の形状を指定します", 1},
        {6, 4, {}, nullptr, 1},
        {16, 4, {"Draw_Curb(-1, 0)"}, nullptr, 0},
        {13, 3, {}, "ホロー桁の諸元（桁長）を入力します", 0},
    };
    for (const auto& h : hovers) {
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), h.tab)) << h.frame;
        panel->SetPanelText(1, "前のヒント");
        figures.calls.clear();
        ASSERT_TRUE(sim.Hover(main.Frm_gm2(h.frame))) << h.frame;
        EXPECT_EQ(Figure_Calls(), h.calls) << h.frame;
        EXPECT_EQ(panel->PanelText(1), h.hint ? h.hint : "前のヒント") << h.frame;
        EXPECT_EQ(pages.state().Curb_Side, h.side < 0 ? pages.state().Curb_Side : h.side) << h.frame;
    }
    // Over the land-side curb, then パターンＡ of the sea side: the option
    // draws its own side; Curb_Side stays.
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 4));
    ASSERT_TRUE(sim.Hover(main.Frm_gm2(17)));
    figures.calls.clear();
    ASSERT_FALSE(main.Op_gm2(0).Value());
    ASSERT_TRUE(sim.Click(main.Op_gm2(0)));
    EXPECT_EQ(Figure_Calls(), (std::vector<std::string>{"Draw_Curb(-1, 0)"}));
    EXPECT_EQ(pages.state().Curb_Side, 1);

    // The block sub-tab's two frames swap their pictures.
    main.Tab_gm(2).SetTabEnabled(0, true);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 0));
    main.Frm_gm2(0).SetEnabled(true);
    for (const int frame : {1, 0, 1}) {
        ASSERT_TRUE(sim.Hover(main.Frm_gm2(frame)));
        EXPECT_EQ(c().Pic_bm2(0).Visible(), frame == 0);
        EXPECT_EQ(c().Pic_bm2(1).Visible(), frame == 1);
    }

    // The boxes' focus: the figure and the field singled out.
    struct Focus {
        int box;
        int tab;
        const char* call;
        int side;
    };
    const Focus focuses[] = {
        {1, 0, "Draw_Slab(1)", -1},         {5, 0, "Draw_Slab(5)", -1},
        {20, 4, "Draw_Curb(0, 0)", 0},      {21, 4, "Draw_Curb(1, 1)", 1},
        {22, 4, "Draw_Curb(2, 1)", 1},
    };
    for (const auto& f : focuses) {
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), f.tab)) << f.box;
        // The sub-tab shown gives its first box the focus: from another box.
        const int other = f.tab == 0 ? (f.box == 1 ? 2 : 1) : (f.box == 20 ? 21 : 20);
        if (Box(f.box).HasFocus()) {
            ASSERT_TRUE(sim.Focus(Box(other))) << f.box;
        }
        rt.FlushFocusEvents();
        figures.calls.clear();
        ASSERT_TRUE(sim.Focus(Box(f.box))) << f.box;
        const auto calls = Figure_Calls();
        ASSERT_FALSE(calls.empty()) << f.box;
        EXPECT_EQ(calls.front(), f.call) << f.box;
        if (f.side >= 0) {
            EXPECT_EQ(pages.state().Curb_Side, f.side) << f.box;
        }
    }
    figures.calls.clear();
    pages.Draw_Figure(main, 0, 0);
    pages.Draw_Figure(main, 2, -1);
    EXPECT_EQ(Figure_Calls(), (std::vector<std::string>{"Draw_Block(0)", "Draw_Beam_Length(-1)"}));
}

}  // namespace
}  // namespace harlune::pages::testing
