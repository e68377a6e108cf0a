// The pages show a setting as the calculation takes it (project/applied_settings.hpp,
// exchange::IsUpliftLoadCase), through the Qt view offscreen; kept as test
// artefacts.
#include "common/text_file.hpp"
#include "force_page.hpp"
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbOK;

// A file that sets uplift on the seismic case, which takes none: Open lists
// it by case, the run refuses it, and page 6 shows the case with its uplift
// not offered and "しない"; leaving the case stores that, and the run then
// takes the file. The persistent case still offers it.
TEST_F(PagesTest, PageSixShowsUpliftNotOfferedOnASeismicCaseThatAFileSet) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(Example("rc_pier.vek"), lines));
    int uplift = 0;
    for (std::string& line : lines)
        if (line.find("$揚圧力の考慮") != std::string::npos && uplift++ == 1) line.replace(0, 11, "          1");
    const fs::path file = folder / "DATA" / "seismic_uplift.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));

    sim.AnswerNextMessageBox(vbOK, "範囲を外れた値");
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    const std::string named = "法線直角方向 地震時の揚圧力の考慮が「する」です: 揚圧力は常時とクレーン設置時にだけ考慮します";
    EXPECT_NE(sim.messageBoxes.Log().back().text.find(named), std::string::npos) << sim.messageBoxes.Log().back().text;
    EXPECT_EQ(session.data.external.uplift_switch[1], 1.0);
    {
        Project_Data read;
        Read_Info info;
        EXPECT_FALSE(Read_Analysis_Copy(read, &info).ok);
        EXPECT_TRUE(info.refusal.starts_with(named)) << info.refusal;
    }

    auto& c = pages.controls();
    main.Switch_Page("gai");
    ASSERT_EQ(main.Cur_Page, 6);
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "地震時"));
    ASSERT_EQ(main.Cur_Case, 1);
    EXPECT_FALSE(main.Frm_gm6(6).Enabled());
    EXPECT_TRUE(c.Op_gm6(4).Value());
    Save_Window(view, main, "harlune_page6_uplift_not_offered.png");
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "常時"));
    EXPECT_TRUE(main.Frm_gm6(6).Enabled());
    EXPECT_EQ(session.data.external.uplift_switch[1], 0.0);
    pages.Commit_Tab(main);
    Project_Data read;
    EXPECT_TRUE(Read_Analysis_Copy(read).ok);
    EXPECT_EQ(read.external.uplift_switch[1], 0.0);
    rt.SetHost(&sim.host);
}

// A PC deck studied along its receiving beams with 上部工全体で検討, the
// entered width and pile counts without 検討位置での杭諸元の変更: the page
// shows each as stored, with what the calculation does not take disabled.
TEST_F(PagesTest, PageEightShowsWhatAPcDeckAlongItsBeamsDoesNotTake) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("pc_pier.vek");
    ASSERT_EQ(session.data.basic.calc_direction, session.data.geometry.beam_direction);
    session.data.superstructure.frame_model = 1;
    session.data.geometry.loading_width_input = 1;
    session.data.geometry.loading_width = 3.0;
    session.data.pile(1, 0).pile_count = 2;
    session.data.pile(0, 1).pile_count = 2;
    main.Toolbar2_ButtonClick(8);
    ASSERT_EQ(main.Cur_Page, 8);
    auto& c = pages.controls();
    EXPECT_TRUE(c.Op_gm3(22).Value());
    EXPECT_FALSE(c.Op_gm3(22).Enabled());
    EXPECT_TRUE(c.Op_gm3(21).Enabled());
    EXPECT_EQ(c.Chk_gm10().Value(), 1);
    EXPECT_FALSE(c.Chk_gm10().Enabled());
    EXPECT_EQ(main.Txt_gm03(35).Text(), "3.000");
    EXPECT_FALSE(main.Txt_gm03(35).Enabled());
    EXPECT_EQ(c.Chk_gm07().Value(), 0);
    EXPECT_FALSE(c.Bt_KSel().Enabled());
    Save_Window(view, main, "harlune_page8_pc_along_beams.png");

    // Along the face line the frame runs along the girders: the whole
    // superstructure is offered again, the width still not.
    main.Toolbar2_ButtonClick(1);
    main.Op_gm0(11).SetValue(true);
    main.Toolbar2_ButtonClick(8);
    EXPECT_TRUE(c.Op_gm3(22).Enabled());
    EXPECT_FALSE(main.Txt_gm03(35).Enabled());
    ASSERT_TRUE(sim.Click(c.Chk_gm07()));
    EXPECT_TRUE(c.Bt_KSel().Enabled());
    Save_Window(view, main, "harlune_page8_pc_along_girders.png");
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
