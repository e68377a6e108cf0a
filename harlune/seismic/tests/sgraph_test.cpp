// The spectrum graph: window arithmetic, the drawing on the display list,
// and the rubber band driven through the picture's mouse events.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "forms/testing.hpp"
#include "graph_form.hpp"

namespace harlune::seismic::testing {
namespace {

// 2000 x 3000 picture units: one unit of log10 is 1000 units on both axes.
constexpr SGraph_Extent kExtent{0, 2000, 0, 3000};

SGraph_Window Whole_View() {
    SGraph_Window w;
    Get_SGraph_Extent(w);
    Fit_SGraph_View(w, kExtent);
    return w;
}

void Expect_Window(const SGraph_Window& w, double x0, double x1, double y0, double y1, const char* what) {
    EXPECT_NEAR(w.X_Min, x0, 1e-9) << what;
    EXPECT_NEAR(w.X_Max, x1, 1e-9) << what;
    EXPECT_NEAR(w.Y_Min, y0, 1e-9) << what;
    EXPECT_NEAR(w.Y_Max, y1, 1e-9) << what;
}

TEST(SGraphWindow, WholeViewOnAPicture) {
    const struct { int w, h; } pictures[] = {{2000, 3000}, {7845, 6315}, {100, 40}};
    for (const auto& p : pictures) {
        SGraph_Window w;
        Get_SGraph_Extent(w);
        Fit_SGraph_View(w, {0, p.w, 0, p.h});
        Expect_Window(w, -1, 1, 0, 3, "whole view");
        EXPECT_DOUBLE_EQ(w.X_Scale, p.w / 2.0);
        EXPECT_DOUBLE_EQ(w.Y_Scale, p.h / 3.0);
        const Screen_Point corner = Conv_SGraph_ToScreen(w, Log10(0.1), Log10(1000));
        EXPECT_EQ(corner.px, 0);
        EXPECT_EQ(corner.py, 0);
        const views::Point2D back = Conv_SGraph_ToWorld(w, {0, p.w, 0, p.h}, p.w, p.h);
        EXPECT_NEAR(back.x, 1, 1e-12);
        EXPECT_NEAR(back.y, 0, 1e-12);
    }
}

// The whole view's top is the decade above the spectrum's highest
// acceleration, never below 1000 gal: no spectrum is cut at the top.
TEST(SGraphWindow, WholeViewRisesToTheSpectrum) {
    const struct { double highest; int top; } cases[] = {
        {500, 3}, {999.9, 3}, {1000, 3}, {1000.01, 4}, {2500, 4}, {10000, 4}, {12000, 5},
    };
    for (const auto& c : cases) {
        Shindo_Spectrum s;
        s.Spc_T = {0.1, 1.0, 2.0};
        s.Spc_Acc = {100, c.highest, 50};
        const SGraph_List list = Make_SGraph_List(s);
        EXPECT_EQ(Acc_Top_Decade(list), c.top) << c.highest;
        SGraph_Window w;
        Get_SGraph_Extent(w, list);
        Expect_Window(w, -1, 1, 0, c.top, "whole view");
    }
}

TEST(SGraphWindow, ZoomCases) {
    // Band corners in picture units: x = (px / 1000) - 1, y = 3 - py / 1000.
    const struct {
        const char* what;
        bool in;
        int xa, ya, xb, yb;
        Zoom_Outcome outcome;
        double x0, x1, y0, y1;
    } cases[] = {
        {"in on (-0.5, 1)-(0.5, 2), a tenth more above and right", true, 500, 2000, 1500, 1000, Zoom_Outcome::Zoomed,
         -0.5, 0.6, 1, 2.1},
        {"in, corners given the other way round", true, 1500, 1000, 500, 2000, Zoom_Outcome::Zoomed, -0.5, 0.6, 1, 2.1},
        {"in on a band of zero height only redraws", true, 500, 1000, 1500, 1000, Zoom_Outcome::Redraw, -1, 1, 0, 3},
        {"out on a centred half band doubles the window", false, 500, 750, 1500, 2250, Zoom_Outcome::Zoomed, -2, 2,
         -1.5, 4.5},
        // Band 0..1 by 1.5..3 about (0.5, 2.25); window centre (0, 1.5), ratios 1/2:
        // X_Max = 0 + (1 - 0.5) * 2, X_Min = 0 - (0.5 + 1) * 2, Y_Max = 1.5 + (3 - 2.25) * 2,
        // Y_Min = 1.5 - (2.25 - 0) * 2.
        {"out on an off-centre half band", false, 1000, 0, 2000, 1500, Zoom_Outcome::Zoomed, -3, 1, -3, 3},
        {"out on a band under 0.01 wide is ignored", false, 500, 750, 505, 2250, Zoom_Outcome::Nothing, -1, 1, 0, 3},
    };
    for (const auto& c : cases) {
        SGraph_Window w = Whole_View();
        const Zoom_Outcome got = c.in ? Zoom_Window_In(w, kExtent, c.xa, c.ya, c.xb, c.yb)
                                      : Zoom_Window_Out(w, kExtent, c.xa, c.ya, c.xb, c.yb);
        EXPECT_EQ(got, c.outcome) << c.what;
        Expect_Window(w, c.x0, c.x1, c.y0, c.y1, c.what);
    }
}

TEST(SGraphWindow, PanRightThenLeftRestores) {
    SGraph_Window w = Whole_View();
    ASSERT_TRUE(Scroll_Window(w, Scroll_Right));
    Expect_Window(w, -0.97, 1.03, 0, 3, "right by 30 units");
    ASSERT_TRUE(Scroll_Window(w, Scroll_Down));
    Expect_Window(w, -0.97, 1.03, -0.03, 2.97, "down by 30 units");
    ASSERT_TRUE(Scroll_Window(w, Scroll_Left));
    ASSERT_TRUE(Scroll_Window(w, Scroll_Up));
    Expect_Window(w, -1, 1, 0, 3, "back");
}

TEST(SGraphWindow, WithoutScalesNothingMoves) {
    // Before any view was made, or on a picture without area.
    SGraph_Window never;
    SGraph_Window flat;
    Get_SGraph_Extent(flat);
    Fit_SGraph_View(flat, {0, 2000, 0, 0});
    for (SGraph_Window w : {never, flat}) {
        const SGraph_Window before = w;
        EXPECT_EQ(Zoom_Window_Out(w, kExtent, 0, 0, 1000, 1000), Zoom_Outcome::Nothing);
        EXPECT_EQ(Zoom_Window_In(w, kExtent, 0, 0, 1000, 1000), Zoom_Outcome::Nothing);
        EXPECT_FALSE(Scroll_Window(w, Scroll_Right));
        Expect_Window(w, before.X_Min, before.X_Max, before.Y_Min, before.Y_Max, "unchanged");
        EXPECT_EQ(w.X_Scale, 0);
    }
}

class Drawing : public ::testing::Test {
protected:
    void SetUp() override { form.Show(); }
    const std::vector<forms::DrawOp>& Ops() { return form.Pic_bm().DisplayList(); }
    std::vector<forms::DrawOp> Lines(forms::Color c) {
        std::vector<forms::DrawOp> out;
        for (const auto& op : Ops())
            if (op.kind == forms::DrawKind::Line && op.color == c) out.push_back(op);
        return out;
    }
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    Seismic_State state;
    // Inner area 3000 x 3000 twips inside the 2-pixel border: 1500 units
    // per unit of log10 period, 1000 per unit of log10 acceleration.
    GraphForm form{rt, state, 3060, 3060};
};

TEST_F(Drawing, AxesBeforeAnySpectrum) {
    form.Pic_bm().Refresh();  // Paint
    const auto& pic = form.Pic_bm();
    ASSERT_EQ(pic.ScaleWidth(), 3000);
    ASSERT_EQ(pic.ScaleHeight(), 3000);
    Expect_Window(state.window, -1, 1, 0, 3, "whole view");
    EXPECT_EQ(Lines(SGraph_Grey).size(), 30u);
    EXPECT_EQ(Lines(SGraph_White).size(), 7u);
    EXPECT_EQ(Lines(SGraph_Blue).size(), 19u);  // 0.2 to 1.0 by 0.1, then 1 to 10
    EXPECT_TRUE(Lines(SGraph_Red).empty());
    // Labels: accelerations 10 right of and below each line's left end;
    // periods left of and above each line's foot by the window's font size 9.
    std::map<std::string, std::pair<double, double>> labels;
    for (const auto& op : Ops()) {
        if (op.kind != forms::DrawKind::Text) continue;
        EXPECT_EQ(op.color, SGraph_White) << op.text;
        EXPECT_EQ(op.fontSize, 10) << op.text;
        labels[op.text + (op.y1 == 2800 ? " s" : " gal")] = {op.x1, op.y1};
    }
    const std::map<std::string, std::pair<double, double>> expected = {
        {"1 gal", {10, 3010}},     {"10 gal", {10, 2010}}, {"100 gal", {10, 1010}}, {"1000 gal", {10, 10}},
        {"0.1 s", {-280, 2800}},  {"1 s", {1400, 2800}}, {"10 s", {2810, 2800}},
        // The axis titles: the period's two lines above the lower right
        // corner, right-aligned 40 in; the acceleration's under "1000".
        {"周期 (s) gal", {2160, 2560}}, {"応答加速度 (gal) gal", {10, 210}},
    };
    EXPECT_EQ(labels, expected);
    // The white period line at 10 s stands on the picture's right edge.
    const auto white = Lines(SGraph_White);
    EXPECT_EQ(white.back().x1, 3000);
    EXPECT_EQ(white.back().y1, 3000);
    EXPECT_EQ(white.back().y2, 0);
}

TEST_F(Drawing, SpectrumClippedToTheWindow) {
    Shindo_Spectrum s;
    s.Spc_T = {0.01, 1.0, 20.0, 50.0};
    s.Spc_Acc = {10.0, 100.0, 100.0, 100.0};
    Hold_Spectrum(state, s);
    form.view->Make_SGraph_View();
    form.view->Redraw();
    // The whole view spans the spectrum's decades, 0.01 to 100 s: every
    // segment is drawn, and the period axis is labelled at each decade.
    Expect_Window(state.window, -2, 2, 0, 3, "whole view");
    EXPECT_EQ(Lines(SGraph_Red).size(), 3u);
    std::vector<std::string> periods;
    for (const auto& op : Ops())
        if (op.kind == forms::DrawKind::Text && op.y1 == 2800) periods.push_back(op.text);
    EXPECT_EQ(periods, (std::vector<std::string>{"0.01", "0.1", "1", "10", "100"}));
    // Zoomed to 0.1 to 10 s: 0.01 s lies left of the window, the first
    // segment starts at its edge; 20 and 50 s lie right of it, the last
    // segment is not drawn.
    state.window.X_Min = -1, state.window.X_Max = 1;
    Fit_SGraph_View(state.window, SGraph_Extent{0, 3000, 0, 3000});
    form.view->Redraw();
    const auto red = Lines(SGraph_Red);
    ASSERT_EQ(red.size(), 2u);
    // log-log from (-2, 1) to (0, 2): at x = -1, y = 1.5, py = 1500.
    EXPECT_EQ(red[0].x1, 0);
    EXPECT_EQ(red[0].y1, 1500);
    EXPECT_EQ(red[0].x2, 1500);
    EXPECT_EQ(red[0].y2, 1000);
    EXPECT_EQ(red[1].x1, 1500);
    EXPECT_EQ(red[1].x2, 3000);
    EXPECT_EQ(red[1].y2, 1000);
}

TEST_F(Drawing, AxisReachesAboveA2500GalPeak) {
    Shindo_Spectrum s;
    s.Spc_T = {0.1, 0.5, 2.0};
    s.Spc_Acc = {500.0, 2500.0, 200.0};
    Hold_Spectrum(state, s);
    form.view->Make_SGraph_View();
    form.view->Redraw();
    Expect_Window(state.window, -1, 1, 0, 4, "up to 10000 gal");
    // 3000 units over four decades: 750 a decade. The peak at 0.5 s stands
    // inside the picture: px = floor((log 0.5 + 1) 1500) = floor(1048.45),
    // py = floor((4 - log 2500) 750) = floor(451.55).
    const auto red = Lines(SGraph_Red);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].x2, 1048);
    EXPECT_EQ(red[0].y2, 451);
    EXPECT_EQ(red[1].x1, 1048);
    EXPECT_EQ(red[1].y1, 451);
    // A grey line at each 1..10 of four decades, a white one at each of the
    // five decades labelled up to "10000" at the top, and three for periods.
    EXPECT_EQ(Lines(SGraph_Grey).size(), 40u);
    EXPECT_EQ(Lines(SGraph_White).size(), 8u);
    bool top_label = false;
    for (const auto& op : Ops())
        if (op.kind == forms::DrawKind::Text && op.text == "10000") top_label = op.x1 == 10 && op.y1 == 10;
    EXPECT_TRUE(top_label);
}

// The band's state machine, one row per state and action.
TEST_F(Drawing, RubberBandStates) {
    Hold_Spectrum(state, Hand_Spectrum());
    form.view->Make_SGraph_View();
    form.view->Redraw();
    const struct {
        const char* what;
        int sw, md;
        const char* action;  // "left", "right", "move"
        int sw_after;
        int boxes;  // XOR boxes drawn by the action
        bool zoomed;
    } cases[] = {
        {"idle, no mode: left ignored", -1, -1, "left", -1, 0, false},
        {"idle, zoom in: left opens the band", -1, 0, "left", 1, 0, false},
        {"idle: right ignored", -1, 0, "right", -1, 0, false},
        {"idle: move ignored", -1, 0, "move", -1, 0, false},
        {"waiting: left opens the band", 0, 0, "left", 1, 0, false},
        {"waiting: right ignored", 0, 0, "right", 0, 0, false},
        {"waiting: move ignored", 0, 0, "move", 0, 0, false},
        {"open: left closes and zooms in", 1, 0, "left", 0, 0, true},
        {"open: left closes and zooms out", 1, 1, "left", 0, 0, true},
        {"open: right cancels, erasing the band", 1, 0, "right", 0, 1, false},
        {"open: move erases and redraws the band", 1, 0, "move", 1, 2, false},
    };
    auto& pic = form.Pic_bm();
    for (const auto& c : cases) {
        form.view->Menu_All();
        state.mouse.Mse_sw = c.sw;
        state.mouse.Dsp_md = c.md;
        // An open band from picture (400, 400) to (600, 700) twips.
        state.mouse.Mse_xa = 400, state.mouse.Mse_ya = 400, state.mouse.Mse_xb = 600, state.mouse.Mse_yb = 700;
        const auto generation = pic.Generation();
        const std::size_t before = pic.DisplayList().size();
        const std::string action = c.action;
        // Pixels of the inner area; 15 twips each.
        if (action == "left") sim.MouseDown(pic, forms::vbLeftButton, 0, 100, 120);
        if (action == "right") sim.MouseDown(pic, forms::vbRightButton, 0, 100, 120);
        if (action == "move") sim.MouseMove(pic, 0, 0, 100, 120);
        EXPECT_EQ(state.mouse.Mse_sw, c.sw_after) << c.what;
        const bool zoomed = state.window.X_Min != -1;
        EXPECT_EQ(zoomed, c.zoomed) << c.what;
        if (!c.zoomed) {
            ASSERT_EQ(pic.Generation(), generation) << c.what;
            int boxes = 0;
            for (std::size_t i = before; i < pic.DisplayList().size(); ++i) {
                const auto& op = pic.DisplayList()[i];
                EXPECT_EQ(op.kind, forms::DrawKind::Box) << c.what;
                EXPECT_EQ(op.drawMode, forms::vbXorPen) << c.what;
                EXPECT_EQ(op.color, SGraph_White) << c.what;
                ++boxes;
            }
            EXPECT_EQ(boxes, c.boxes) << c.what;
        }
        if (action == "left" && c.sw_after == 1) {
            EXPECT_EQ(state.mouse.Mse_xa, 1500) << c.what;
        }
    }
}

TEST_F(Drawing, ModeCommandsAndTheFirstOpening) {
    // At the first opening the band waits with zoom in, though no mode shows.
    EXPECT_EQ(state.mouse.Mse_sw, 0);
    EXPECT_EQ(state.mouse.Dsp_md, 0);
    EXPECT_FALSE(form.view->Big_Checked());
    std::vector<std::string> shown;
    form.view->show_modes = [&](bool big, bool small) {
        shown.push_back(std::string(big ? "B" : "-") + (small ? "S" : "-"));
    };
    form.view->Menu_Big();
    EXPECT_EQ(state.mouse.Dsp_md, 0);
    EXPECT_EQ(state.mouse.Mse_sw, 0);  // choosing a mode leaves the band alone
    form.view->Menu_Small();
    EXPECT_EQ(state.mouse.Dsp_md, 1);
    form.view->Menu_Small();
    EXPECT_EQ(state.mouse.Dsp_md, -1);
    EXPECT_EQ(state.mouse.Mse_sw, -1);
    form.view->Menu_Big();
    form.view->Menu_All();
    EXPECT_EQ(state.mouse.Dsp_md, -1);
    EXPECT_EQ(state.mouse.Mse_sw, -1);
    EXPECT_EQ(shown, (std::vector<std::string>{"B-", "-S", "--", "B-", "--"}));
}

TEST_F(Drawing, ScrollBarKeepsAnOpenBandOnItsGraphPoint) {
    Hold_Spectrum(state, Hand_Spectrum());
    form.view->Make_SGraph_View();
    state.mouse = {};
    auto& pic = form.Pic_bm();
    sim.MouseDown(pic, forms::vbLeftButton, 0, 40, 60);  // (600, 900) twips
    form.view->Hsb_Change(5);
    Expect_Window(state.window, -0.98, 1.02, 0, 3, "panned right");
    EXPECT_NEAR(state.mouse.Mse_xa, 570, 1);
    EXPECT_NEAR(state.mouse.Mse_ya, 900, 1);
    const auto& box = pic.DisplayList().back();
    EXPECT_EQ(box.kind, forms::DrawKind::Box);
    EXPECT_EQ(box.drawMode, forms::vbCopyPen);
    form.view->Hsb_Change(0);
    form.view->Vsb_Change(-5);
    Expect_Window(state.window, -0.98, 1.02, 0.03, 3.03, "panned up");
}

}  // namespace
}  // namespace harlune::seismic::testing
