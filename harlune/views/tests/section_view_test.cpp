// The world window of the section view and the texts of its labels, against
// the hand-worked cases of the view's description.
#include <gtest/gtest.h>

#include "harlune/views/section_view.hpp"

namespace harlune::views {
namespace {

// Points 0 and 1 carry the pile that counts; points 2 and 3 belong to the mark alone, so an extent
// taken over the whole point list would reach ±500 and fail the cases.
Dan_List Segments_Spanning(Point2D lo, Point2D hi) {
    Dan_List list;
    list.points = {lo, hi, {-500, -500}, {500, 500}};
    list.segments = {{0, 1, Dan_Style::Solid, Dan_Kind::Pile},
                     // A section-change mark does not widen the extent.
                     {2, 3, Dan_Style::Solid, Dan_Kind::Section_Change}};
    return list;
}

// Sets the edges and the picture's pixel size but no scale; Fit_Dan_View has to run before zoom,
// pan or conversion mean anything.
Dan_Window Window(double x0, double x1, double y0, double y1, int w = 400, int h = 300) {
    Dan_Window win;
    win.X_Min = x0, win.X_Max = x1, win.Y_Min = y0, win.Y_Max = y1;
    win.Screen_Extent = {0, static_cast<std::int16_t>(w), 0, static_cast<std::int16_t>(h)};
    return win;
}

// Compares the four edges only, so tests that care about Scale check it separately.
void Expect_Window(const Dan_Window& w, double x0, double x1, double y0, double y1) {
    EXPECT_NEAR(w.X_Min, x0, 1e-9);
    EXPECT_NEAR(w.X_Max, x1, 1e-9);
    EXPECT_NEAR(w.Y_Min, y0, 1e-9);
    EXPECT_NEAR(w.Y_Max, y1, 1e-9);
}

// The margin is worked out per axis as 10 % of the span, but at least 1 m: 18 m gives 1.8 and 32 m
// gives 3.2, while 5 m would give 0.5 and takes 1.
TEST(SectionWindow, ExtentAddsMarginsAndTreatsAnEmptyListAsZeroToTen) {
    struct Case {
        const char* what;
        Dan_List list;
        double x0, x1, y0, y1;
    };
    Dan_List marks_only;
    marks_only.points = {{3, 3}, {4, 4}};
    marks_only.segments = {{0, 1, Dan_Style::Solid, Dan_Kind::Section_Change}};
    const Case cases[] = {
        {"empty", {}, -1, 11, -1, 11},
        {"only marks", marks_only, -1, 11, -1, 11},
        {"long spans: 10 %", Segments_Spanning({0, -30}, {18, 2}), -1.8, 19.8, -33.2, 5.2},
        {"short span: 1 m", Segments_Spanning({0, -30}, {5, 2}), -1.0, 6.0, -33.2, 5.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dan_Window w;
        Get_Dan_Extent(c.list, w);
        Expect_Window(w, c.x0, c.x1, c.y0, c.y1);
    }
}

TEST(SectionWindow, FitZoomAndPanFollowTheHandWorkedWindows) {
    // 400 x 300 pixels, x 0-20, y -10-20: sx 20, sy 10.
    Dan_Window w = Window(0, 20, -10, 20);
    // The smaller scale wins so that both axes fit. At 10 pixels a metre, 400 pixels show 40 m, so
    // x widens evenly about its middle 10 to -10..30 and y stays.
    Fit_Dan_View(w);
    EXPECT_DOUBLE_EQ(w.Scale, 10);
    Expect_Window(w, -10, 30, -10, 20);
    const Dan_Window fitted = w;

    // Band x 0-20, y 5-15; margins 0.2 and 0.1; y grows to the picture's shape.
    EXPECT_EQ(Zoom_Dan_In(w, 100, 50, 300, 150), Dan_Repaint::Repaint);
    // With its margins the band is 20.4 by 10.2 m; 400 / 20.4 is less than 300 / 10.2, so x sets
    // the scale. The height becomes 300 / 19.6 = 15.3 m about the middle 10.
    EXPECT_DOUBLE_EQ(w.Scale, 400 / 20.4);
    Expect_Window(w, -0.2, 20.2, 2.35, 17.65);

    // Band x 0-20, y 0-15: r = 0.5.
    w = fitted;
    EXPECT_EQ(Zoom_Dan_Out(w, 100, 50, 300, 200), Dan_Repaint::Repaint);
    // The old window shrinks into the dragged band: at scale 5 its left edge -10 lands on pixel
    // 100, so the new left edge is -10 - 100 / 5 = -30, and its top 20 on pixel 50, giving 30.
    Expect_Window(w, -30, 50, -30, 30);
    EXPECT_DOUBLE_EQ(w.Scale, 5);

    // Bands too small: zoom in only repaints, zoom out does nothing.
    w = fitted;
    EXPECT_EQ(Zoom_Dan_In(w, 100, 50, 102, 150), Dan_Repaint::Repaint);
    Expect_Window(w, -10, 30, -10, 20);
    EXPECT_EQ(Zoom_Dan_Out(w, 100, 50, 100, 150), Dan_Repaint::None);
    Expect_Window(w, -10, 30, -10, 20);

    // One pan step is ten pixels: 1 m at scale 10.
    const std::pair<int, Dan_Window> pans[] = {{0, Window(-10, 30, -11, 19)}, {1, Window(-10, 30, -9, 21)},
                                               {2, Window(-9, 31, -10, 20)},  {3, Window(-11, 29, -10, 20)},
                                               {7, Window(-11, 29, -10, 20)}};
    for (const auto& [direction, expected] : pans) {
        SCOPED_TRACE(direction);
        // Starts again from the fitted window, or the steps would add up. Direction 7 expects the
        // same window as 3.
        w = fitted;
        EXPECT_EQ(Scroll_Dan_View(w, direction), Dan_Repaint::Repaint);
        Expect_Window(w, expected.X_Min, expected.X_Max, expected.Y_Min, expected.Y_Max);
    }
}

TEST(SectionWindow, APictureWithoutAreaLeavesTheWindowAndIgnoresZoomAndPan) {
    Dan_Window w = Window(0, 20, -10, 20, 0, 300);
    Fit_Dan_View(w);
    // Scale 0 marks a window that cannot be drawn; the calls below must change nothing and report
    // no repaint.
    EXPECT_EQ(w.Scale, 0);
    Expect_Window(w, 0, 20, -10, 20);
    EXPECT_EQ(Zoom_Dan_In(w, 0, 0, 300, 300), Dan_Repaint::None);
    EXPECT_EQ(Zoom_Dan_Out(w, 0, 0, 300, 300), Dan_Repaint::None);
    EXPECT_EQ(Scroll_Dan_View(w, 2), Dan_Repaint::None);
    Expect_Window(w, 0, 20, -10, 20);
    // Without a scale, each pixel maps to the top left corner, X_Min and Y_Max.
    EXPECT_EQ(Conv_Dan_ToWorld(w, 100, 100), (Point2D{0, 20}));
}

TEST(SectionWindow, ConversionsRoundTripAndClampFarPoints) {
    Dan_Window w = Window(0, 20, -10, 20);
    Fit_Dan_View(w);
    // Screen y runs downward from Y_Max: (0 + 10) * 10 = 100 and (20 - 0) * 10 = 200.
    EXPECT_EQ(Conv_Dan_ToScreen(w, {0, 0}), (Screen_Point{100, 200}));
    EXPECT_EQ(Conv_Dan_ToScreen(w, {0.05, -0.05}), (Screen_Point{100, 200}));  // floor, not rounding
    EXPECT_EQ(Conv_Dan_ToWorld(w, 100, 200), (Point2D{0, 0}));
    // Zoomed in as far as the band allows, a point a kilometre off stays in range.
    for (int i = 0; i < 40; ++i) Zoom_Dan_In(w, 0, 0, 6, 6);
    EXPECT_GT(w.Scale, 300);
    const Screen_Point far = Conv_Dan_ToScreen(w, {1e6, -1e6});
    EXPECT_EQ(far, (Screen_Point{Screen_Limit, Screen_Limit}));
    // The limit has to be applied while the value is still a double, since converting one this
    // large to an integer is undefined in C++.
    EXPECT_EQ(Conv_Dan_ToScreen(w, {-1e300, 1e300}), (Screen_Point{-Screen_Limit, -Screen_Limit}));
}

TEST(SectionLabels, LevelAndSoilTexts) {
    // Texts are padded on the left to seven characters, sign included; with true, zero also gets a
    // plus.
    EXPECT_EQ(Dan_Level_Text(3.5, true), " +3.500");
    EXPECT_EQ(Dan_Level_Text(-10.0, false), "-10.000");
    EXPECT_EQ(Dan_Level_Text(0.0, true), " +0.000");
    EXPECT_EQ(Dan_Level_Text(-8.0, false), " -8.000");
    // Wider than the field: written whole.
    EXPECT_EQ(Dan_Level_Text(-123.25, false), "-123.250");
    EXPECT_EQ(Dan_Level_Text(123.25, true), "+123.250");

    struct Case {
        double c, g, n;
        int drive;
        const char* text;
    };
    const Case cases[] = {
        {0, 1.5, 12, 2, "N=12"},
        {20, 1.5, 3, 2, "C=20.00+1.50Z , N=3"},
        {20, 0, 3, 2, "C=20.00 , N=3"},
        {20, 1.5, 3, 0, "C=20.00+1.50Z"},
        {20, 0, 0, 2, "C=20.00"},
    };
    // A first value of 0 drops the whole C part, even with a slope of 1.5; the N part needs both a
    // nonzero n and a drive that asks for it, as 2 does and 0 does not.
    for (const auto& c : cases) EXPECT_EQ(Dan_Soil_Text(c.c, c.g, c.n, c.drive), c.text);
}

}  // namespace
}  // namespace harlune::views
