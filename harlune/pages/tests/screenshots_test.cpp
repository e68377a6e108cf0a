// Every sub-tab of the eight pages through the Qt view, offscreen: one
// screenshot each, kept as test artefacts beside the main window's.
#include <QApplication>
#include <QLabel>

#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/pages/settlement.hpp"
#include "harlune/views/page_figures.hpp"
#include "pile_fixture.hpp"
#include "project/pile_lines.hpp"
#include "project/project_file.hpp"
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, EverySubTabOfTheEightPagesIsPhotographed) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    // Pages 2 to 6 open once both pile counts are accepted.
    Set_Pile_Line_Counts(session.data, 3, 2);
    pages.state().Pile_Cnt = {3, 2};
    const char* keys[] = {"kihon", "kui_sun", "jobuko", "seko", "doso", "gai", "moshiki", "cal_pil"};
    const int subTabs[] = {4, 2, 5, 1, 1, 1, 1, 5};
    int shots = 0;
    for (int p = 0; p < 8; ++p) {
        main.Switch_Page(keys[p]);
        auto& tab = main.Tab_gm(p);
        ASSERT_TRUE(tab.Visible()) << keys[p];
        for (int t = 0; t < subTabs[p]; ++t) {
            // Sub-tabs the window keeps hidden are shown here to photograph
            // their controls.
            tab.SetTabVisible(t, true);
            tab.SetTab(t);
            view.Flush();
            QWidget* window = view.WindowOf(main);
            ASSERT_NE(window, nullptr);
            const QImage shot = window->grab().toImage();
            ASSERT_GE(shot.width(), 780);
            const std::string file = "harlune_page" + std::to_string(p + 1) + "_" + std::to_string(t) + ".png";
            Save_Image(shot, file);
            ++shots;
        }
    }
    EXPECT_EQ(shots, 20);
    rt.SetHost(&sim.host);
}

// Page 1 as it shows an opened project: the values the run's input check reads.
TEST_F(PagesTest, PageOneShowsAnOpenedProject) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    ASSERT_EQ(main.Cur_Page, 1);
    for (int t = 0; t < 3; ++t) {
        main.Tab_gm(0).SetTab(t);
        Save_Window(view, main, "harlune_page1_rc_pier_" + std::to_string(t) + ".png");
    }
    // Each kind of pier has its sketch, not a black box: RC, PC with its
    // beams across the face line, PC with them along it.
    auto& c = pages.controls();
    for (int picture : {0, 1, 3}) {
        const QImage sketch = view.ImageOf(c.Pic_bm1(picture));
        int lit = 0;
        for (int y = 0; y < sketch.height(); ++y)
            for (int x = 0; x < sketch.width(); ++x) lit += sketch.pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_GT(lit, 1000) << "Pic_bm1(" << picture << ")";
    }
    main.Tab_gm(0).SetTab(0);
    ASSERT_TRUE(sim.Click(c.main.Op_gm0(0)));  // PC
    for (int beams : {2, 3}) {
        ASSERT_TRUE(sim.Click(c.Op_gm1(beams)));
        Save_Window(view, main, "harlune_page1_pc_pier_beams_" + std::to_string(beams) + ".png");
    }
    rt.SetHost(&sim.host);
}

// Page 3 with each example, drawn by the program's own figures: the block
// ranges of the RC pier, every sub-tab of the PC pier (beam depths, girder
// section and lengths, curbs).
TEST(SuperstructureShot, PageThreeShowsTheExamples) {
    const fs::path folder = harlune::test::Temp_Folder("pages_superstructure");
    shell::testing::Install_Program_Folder(folder);
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
    Project_Session session;
    views::Page_Figures figures;
    Pages pages{figures};
    shell::frmMain main{rt, session, folder, &pages};
    figures.Attach(main);
    {
        forms_qt::View view(rt);
        rt.SetHost(&view);
        ASSERT_TRUE(shell::testing::Start_Program(main, folder));
        for (const std::string name : {"rc_pier", "pc_pier"}) {
            sim.fileDialogs.ExpectPath((fs::path(VEK_PROGRAM_DIR) / "examples" / (name + ".vek")).string());
            main.Menu_FileOpen_Click();
            main.Toolbar2_ButtonClick(3);
            ASSERT_EQ(main.Cur_Page, 3) << name;
            for (int t = 0; t < (name == "rc_pier" ? 1 : 5); ++t) {
                main.Tab_gm(2).SetTab(t);
                Save_Window(view, main, "harlune_page3_" + name + "_" + std::to_string(t) + ".png");
            }
            if (name == "pc_pier") {
                // The chosen girder's section stands on the black picture.
                const QImage section = view.ImageOf(pages.controls().Pic_bm2(3));
                int lit = 0;
                for (int y = 0; y < section.height(); ++y)
                    for (int x = 0; x < section.width(); ++x) lit += section.pixel(x, y) != qRgb(0, 0, 0);
                EXPECT_GT(lit, 500);
            }
            main.Toolbar2_ButtonClick(1);
        }
        rt.SetHost(&sim.host);
    }
    main.Cur_Page = -1;
    shell::testing::Close_Program(main, session, folder);
}

TEST_F(PagesTest, PageSevenShowsTheExampleBentInBothSectionsAndTheBandLeavesNoTrace) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Copy("rc_pier.vek");
    auto& c = pages.controls();
    auto& pic = c.Pic_bm7();
    main.Switch_Page("moshiki");
    for (const int direction : {0, 1}) {
        c.Op_gm71(direction).SetValue(true);
        view.Flush();
        const QImage image = view.ImageOf(pic);
        // The bent is drawn: plenty of white and green on the black picture.
        int white = 0, green = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                white += p == qRgb(255, 255, 255);
                green += p == qRgb(0, 255, 0);
            }
        EXPECT_GT(white, 500) << direction;
        EXPECT_GT(green, 20) << direction;
        const std::string name = "harlune_page7_section" + std::to_string(direction);
        Save_Image(image, name + ".png");
        Save_Window(view, main, name + "_window.png");
    }

    // A band drawn and removed by the XOR rule leaves the picture as it was.
    const QImage before = view.ImageOf(pic);
    sim.Click(c.Op_gm7(0));
    sim.MouseDown(pic, 1, 0, 60, 40);
    sim.MouseMove(pic, 1, 0, 300, 200);
    view.Flush();
    const QImage banded = view.ImageOf(pic);
    EXPECT_NE(banded, before);
    Save_Image(banded, "harlune_page7_band.png");
    sim.MouseDown(pic, 2, 0, 300, 200);
    view.Flush();
    EXPECT_EQ(view.ImageOf(pic), before);

    // Zoomed in on the band's area.
    sim.MouseDown(pic, 1, 0, 60, 40);
    sim.MouseDown(pic, 1, 0, 300, 200);
    view.Flush();
    Save_Image(view.ImageOf(pic), "harlune_page7_zoomed.png");
    rt.SetHost(&sim.host);
}

// Sub-tab 条件その２ of an opened example with the plan the program draws:
// the pile lines of the file, laid out as its positions say, and evenly;
// the spacing editor open; sub-tab 条件その３ with its joint picture.
TEST(PileLayoutShot, AnOpenedExampleShowsItsPileLinesOnSubTabTwo) {
    const fs::path folder = harlune::test::Temp_Folder("pages_plan");
    shell::testing::Install_Program_Folder(folder);
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
    Project_Session session;
    views::Page_Figures figures;
    Pages pages{figures};
    shell::frmMain main{rt, session, folder, &pages};
    figures.Attach(main);
    {
        forms_qt::View view(rt);
        rt.SetHost(&view);
        ASSERT_TRUE(shell::testing::Start_Program(main, folder));
        for (const char* name : {"rc_pier", "pc_pier"}) {
            sim.fileDialogs.ExpectPath((fs::path(VEK_PROGRAM_DIR) / "examples" / (std::string(name) + ".vek")).string());
            main.Menu_FileOpen_Click();
            sim.ClickTab(main.Tab_gm(0), 1);
            view.Flush();
            // The piles stand in the plan: white marks on the black picture.
            const QImage plan = view.ImageOf(pages.controls().Pic_bm1(2));
            int white = 0;
            for (int y = 0; y < plan.height(); ++y)
                for (int x = 0; x < plan.width(); ++x) white += plan.pixel(x, y) == qRgb(255, 255, 255);
            EXPECT_GT(white, 500) << name;
            Save_Window(view, main, std::string("harlune_page1_plan_") + name + ".png");
        }
        // The lines of rc_pier laid out evenly, 0.5 m inside the block's
        // edges: the spacing chain's 0.500 stands clear of the piles.
        Project_Data even;
        ASSERT_TRUE(Read_Project_File(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", even, session.Version()));
        for (int d : {0, 1})
            Make_Even_Layout(d == 0 ? even.geometry.block_length : even.geometry.block_width,
                             even.geometry.Pile_Line_Cnt[static_cast<std::size_t>(d)], false)
                .Lay_Out(even.geometry.pile_positions[static_cast<std::size_t>(d)]);
        const fs::path evenFile = folder / "DATA" / "even.vek";
        ASSERT_TRUE(Write_Project_File(evenFile, even, session.catalogs, session.Version()));
        session.Changed_Flg = {0, 0};
        sim.fileDialogs.ExpectPath(evenFile.string());
        // The outer φ1000 piles 0.5 m inside the edges leave no room for the
        // edge distances the example gives them: Open lists them.
        sim.AnswerNextMessageBox(forms::vbOK, "有効縁端距離");
        main.Menu_FileOpen_Click();
        ASSERT_EQ(session.data.geometry.pile_positions[0][1], 0.5);
        sim.ClickTab(main.Tab_gm(0), 1);
        Save_Window(view, main, "harlune_page1_plan_even.png");
        // The floating editor over the spacing of line 2, the line in cyan.
        auto& grid = pages.controls().GridofPile(0);
        sim.DblClickCell(grid, 2, 1);
        ASSERT_TRUE(pages.controls().Txt_gm021(0).Visible());
        Save_Window(view, main, "harlune_page1_spacing_editor.png");
        sim.Enter(pages.controls().Txt_gm021(0));
        // Sub-tab 条件その３ with the joint of the example's slab.
        sim.ClickTab(main.Tab_gm(0), 2);
        Save_Window(view, main, "harlune_page1_joints.png");
        // Beside the joint, the note on where 固定 sends the horizontal force,
        // shown whole.
        const QLabel* note = nullptr;
        for (const QLabel* l : view.WindowOf(main)->findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("※上部工の結合条件"))) note = l;
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_LE(note->heightForWidth(note->width()), note->height());
        EXPECT_TRUE(note->text().contains(QStringLiteral("杭にはほとんど作用しません")));
        rt.SetHost(&sim.host);
    }
    main.Cur_Page = -1;
    shell::testing::Close_Program(main, session, folder);
}

// Page 2 with the example: both sub-tabs, a pile column highlighted.
TEST_F(PagesTest, PageTwoShowsTheExamplePilesAndCorrosion) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    Fill_Pile_Lists(pages);
    main.Switch_Page("kui_sun");
    ASSERT_EQ(main.Cur_Page, 2);
    auto& c = pages.controls();
    ASSERT_TRUE(sim.Click(c.Bt_gm31(2)));
    ASSERT_TRUE(sim.ClickCell(c.GridofKuiSun(0), 4, 2));
    for (int t = 0; t < 2; ++t) {
        main.Tab_gm(1).SetTab(t);
        if (t == 1) {
            ASSERT_TRUE(sim.Click(c.Bt_gm11(3)));
        }
        Save_Window(view, main, "harlune_page2_rc_pier_" + std::to_string(t) + ".png");
    }
    EXPECT_EQ(c.GridofFsk().CellText(3, 1), "仮想地表面");
    rt.SetHost(&sim.host);
}

// The pile editor in both views, the catalogue lists shown in the first,
// and the settlement dialog, over the example.
TEST_F(PagesTest, ThePileEditorAndTheSettlementDialogArePhotographed) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    Fill_Pile_Lists(pages);
    auto& c = pages.controls();
    main.Switch_Page("kui_sun");
    auto body = Photograph_Modal(rt, view, "harlune_frmKuiSun_body.png", [](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        e.Txt_gm2(6).SetFocus();
    });
    ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSun(0), 6, 2));
    EXPECT_TRUE(body());
    auto catalogue = Photograph_Modal(rt, view, "harlune_frmKuiSun_catalogue.png", [](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        EXPECT_EQ(e.Chk_gm03->Value(), 1);
        e.Cmb_gm32(0).SetFocus();
    });
    ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSun(0), 4, 1));
    EXPECT_TRUE(catalogue());
    // A grade code the grades' table lacks (a file mended by hand): the grid
    // shows its number and the editor's list no choice, never a grade.
    for (auto& line : session.data.piles)
        for (auto& pile : line) pile.dims.kinds[1] = 7;
    Set_GridofKuiSun_Data(pages, 0);
    EXPECT_EQ(c.GridofKuiSun(0).TextMatrix(8, 2), "7");
    Save_Window(view, main, "harlune_page2_grade_not_in_table.png");
    auto unknown = Photograph_Modal(rt, view, "harlune_frmKuiSun_grade_not_in_table.png", [](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        EXPECT_EQ(e.Cmb_gm31(1).ListIndex(), -1);
        EXPECT_EQ(e.Cmb_gm31(0).Text(), "SKK490");
        e.Cmb_gm31(1).SetFocus();
    });
    ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSun(0), 8, 2));
    EXPECT_TRUE(unknown());
    EXPECT_EQ(session.data.piles.at(1).at(2).dims.kinds[1], 7);
    main.Switch_Page("cal_pil");
    main.Tab_gm(7).SetTab(3);
    Set_GridofKuiSun_Data(pages, 1);
    auto head = Photograph_Modal(rt, view, "harlune_frmKuiSun_head.png", [](forms::Form&) {});
    ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSun(1), 1, 3));
    EXPECT_TRUE(head());
    auto settlement = Photograph_Modal(rt, view, "harlune_frmChinka.png", [](forms::Form& f) {
        EXPECT_EQ(f.Caption(), "沈下によるﾃﾞｰﾀ移動");
    });
    ASSERT_TRUE(sim.ClickMenu(main.mnu_Chinka()));
    EXPECT_TRUE(settlement());
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
