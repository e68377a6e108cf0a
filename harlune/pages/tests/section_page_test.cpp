// The section view of page 7: its painting on the picture's display list,
// the bent choice, the rubber band, the pan and the whole view, driven as a
// user would through the Simulator.
#include <algorithm>

#include "project/project_file.hpp"
#include "pages_fixture.hpp"
#include "pile_lists.hpp"

namespace harlune::pages::testing {
namespace {

using forms::DrawKind;
using forms::DrawOp;
using views::Dan_Kind;
using views::Dan_Style;

class SectionPage : public PagesTest {
protected:
    PageControls& c() { return pages.controls(); }
    forms::PictureBox& Pic() { return c().Pic_bm7(); }
    Section_Page& S() { return pages.section(); }
    const std::vector<DrawOp>& Ops() { return Pic().DisplayList(); }

    // The picture made 400 x 300 pixels inside its border.
    void Picture_400_By_300() {
        Pic().Move(Pic().Left(), Pic().Top(), 404 * 15, 304 * 15);
        ASSERT_EQ(Pic().ScaleWidth(), 400);
        ASSERT_EQ(Pic().ScaleHeight(), 300);
    }

    void Open_Example(const char* name) {
        const fs::path file = folder / "DATA" / name;
        fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / name, file);
        // Opened as a user opens it, so page 1 takes the counts the pages read.
        sim.fileDialogs.ExpectPath(file.string());
        main.Menu_FileOpen_Click();
    }

    const DrawOp* Text(const std::string& text) {
        for (const auto& op : Ops())
            if (op.kind == DrawKind::Text && op.text == text) return &op;
        return nullptr;
    }
    std::vector<const DrawOp*> Of(DrawKind kind) {
        std::vector<const DrawOp*> out;
        for (const auto& op : Ops())
            if (op.kind == kind) out.push_back(&op);
        return out;
    }
};

// One vertical pile at x = 5 under a deck from 0 to 10, in a window of x -10
// to 30 and y -20 to 10 at 10 pixels a metre: picture x = 10 (x + 10), y =
// 10 (10 - level).
struct Painting_Fixture {
    Project_Data data;
    views::Dan_List list;
    views::Dan_Window window;

    Painting_Fixture() {
        auto& g = data.geometry;
        g.deck_top = 3.5;
        g.design_depth_front = -10;
        g.design_depth_back = -6;
        g.slope_start = 2;
        g.slope_end = 12;
        Set_Pile_Line_Counts(data, 1, 1);
        data.driving.driving_method = 2;
        auto& soil = data.pile(1, 1).soil;
        soil.layer_count = 2;
        soil.top_level[1] = 0.0, soil.n_value[1] = 12;
        soil.top_level[2] = -12.0, soil.cohesion[2] = 20, soil.cohesion_gradient[2] = 1.5, soil.n_value[2] = 3;

        list.points = {{0, 1}, {10, 1}, {5, 0}, {5, -15}, {5, -18}, {-20, 0}, {0, 0},
                       {5, -8}, {4.6, -8}, {5.4, -8}};
        list.segments = {{0, 1, Dan_Style::Solid, Dan_Kind::Structure},
                         {2, 3, Dan_Style::Dash_Dot, Dan_Kind::Pile},
                         {3, 4, Dan_Style::Solid, Dan_Kind::Design_Depth},
                         {5, 6, Dan_Style::Solid, Dan_Kind::Structure},
                         {8, 9, Dan_Style::Solid, Dan_Kind::Section_Change}};
        list.tip_points = {0, 3};
        list.bent_line = 1;
        window.X_Min = -10, window.X_Max = 30, window.Y_Min = -20, window.Y_Max = 10, window.Scale = 10;
        window.Screen_Extent = {0, 400, 0, 300};
    }
};

TEST_F(SectionPage, PaintingDrawsTheClippedListSeabedAndLabelsWhereTheyBelong) {
    ASSERT_TRUE(Start());
    Painting_Fixture f;
    const views::Dan_Paint_Context ctx{&f.data, views::Section_Perpendicular, 12};

    // Nothing at all for an empty list, not even the seabed.
    Pic().Cls();
    views::Draw_Dan_View(Pic(), {}, f.window, ctx);
    EXPECT_TRUE(Ops().empty());

    Pic().Cls();
    Pic().SetDrawMode(forms::vbXorPen);
    Pic().SetDrawWidth(3);
    views::Draw_Dan_View(Pic(), f.list, f.window, ctx);
    const auto lines = Of(DrawKind::Line);
    ASSERT_GE(lines.size(), 7u);
    struct Line {
        double x1, y1, x2, y2;
        int style;
    };
    // Deck, pile to its tip (not the design-depth part), the deck line cut at
    // the window's left edge, the section-change mark; then the seabed: level
    // at -10 to the slope's start, up to -8 at its end, on to 8 px inside.
    const Line expected[] = {{100, 90, 200, 90, forms::vbSolid},     {150, 100, 150, 250, forms::vbDashDot},
                             {0, 100, 100, 100, forms::vbSolid},     {146, 180, 154, 180, forms::vbSolid},
                             {8, 200, 120, 200, forms::vbSolid},     {120, 200, 220, 180, forms::vbSolid},
                             {220, 180, 392, 180, forms::vbSolid}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const auto& e = expected[i];
        EXPECT_EQ(lines[i]->x1, e.x1);
        EXPECT_EQ(lines[i]->y1, e.y1);
        EXPECT_EQ(lines[i]->x2, e.x2);
        EXPECT_EQ(lines[i]->y2, e.y2);
        EXPECT_EQ(lines[i]->drawStyle, e.style);
        EXPECT_EQ(lines[i]->color, forms::kWhite);
        EXPECT_EQ(lines[i]->drawMode, forms::vbCopyPen);
        EXPECT_EQ(lines[i]->drawWidth, 1);
    }

    // The boundary of the pile's two layers runs to both edges, dotted light red.
    const forms::Color red = forms::Rgb(255, 0, 0);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[7]->x1, 150);
    EXPECT_EQ(lines[7]->y1, 220);
    EXPECT_EQ(lines[7]->x2, 999);
    EXPECT_EQ(lines[8]->x2, -999);
    for (const DrawOp* op : {lines[7], lines[8]}) {
        EXPECT_EQ(op->color, red);
        EXPECT_EQ(op->drawStyle, forms::vbDot);
    }

    struct Label {
        const char* text;
        double x, y;
        forms::Color color;
    };
    const forms::Color green = forms::Rgb(0, 255, 0);
    const Label labels[] = {
        {"-8.000", 160, 174, forms::kWhite},                 // section change, right of the mark's end
        {" +0.000", 162, 88, forms::kWhite},                 // layer top, right of the pile
        {"N=12", 271, 154, green},                           // halfway from the tip to the right edge
        {"-12.000", 162, 208, forms::kWhite},
        {"C=20.00+1.50Z , N=3", 271, 224, green},            // last layer: 4 px below its top
        {" +3.500", 14, 53, forms::kWhite},                  // superstructure top
        {"-10.000", 14, 188, forms::kWhite},                 // front design depth
        {" -8.000", 392 - 6 * 7, 168, forms::kWhite},        // mean design depth, at the right
        {"-15.000", 162, 244, forms::kWhite},                // the tip, white like the rest
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text);
        const DrawOp* op = Text(l.text);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->x1, l.x);
        EXPECT_EQ(op->y1, l.y);
        EXPECT_EQ(op->color, l.color);
    }
    EXPECT_EQ(Of(DrawKind::Text).size(), std::size(labels));
    // The top level's tick runs 4.5 label heights from 8 px in.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const DrawOp* op) { return op->x1 == 8 && op->x2 == 62 && op->y1 == 65; }),
              lines.end());
    EXPECT_EQ(Pic().DrawWidth(), 1);
    EXPECT_EQ(Pic().DrawMode(), forms::vbCopyPen);
    EXPECT_EQ(Pic().DrawStyle(), forms::vbSolid);
    EXPECT_EQ(Pic().ForeColor(), forms::kWhite);
}

TEST_F(SectionPage, ALayerBelowTheTipIsLabelledAtTheSuperstructureBottomAcrossAndOnTheAxisAlong) {
    ASSERT_TRUE(Start());
    Painting_Fixture f;
    // A raked axis from (5, 0) to (8, -15); the second layer's top lies below the tip.
    f.list.points[3] = {8, -15};
    f.data.pile(1, 1).soil.top_level[2] = -20;
    for (const int direction : {views::Section_Perpendicular, views::Section_Parallel}) {
        SCOPED_TRACE(direction);
        Pic().Cls();
        views::Draw_Dan_View(Pic(), f.list, f.window, {&f.data, direction, 12});
        const DrawOp* op = Text("-20.000");
        ASSERT_NE(op, nullptr);
        // Across: x of the superstructure-bottom point (5); along: the
        // extended axis at -20 (x = 9).
        EXPECT_EQ(op->x1, 12 + (direction == views::Section_Perpendicular ? 150 : 190));
    }
}

TEST_F(SectionPage, PageSevenShowsTheChosenBentAndTheStepperKeepsItsEnds) {
    ASSERT_TRUE(Start());
    Open_Example("rc_pier.vek");
    main.Switch_Page("moshiki");
    const auto counts = pages.Pile_Cnt(main);
    auto& list = c().Cmb_gm70();
    ASSERT_EQ(list.ListCount(), counts[0]);
    EXPECT_EQ(list.Text(), "法線平行方向　杭       1  列目");
    EXPECT_FALSE(S().list.segments.empty());
    EXPECT_GT(S().window.Scale, 0);
    EXPECT_FALSE(Of(DrawKind::Line).empty());

    sim.Click(c().Bt_gm71(1));  // "<" on the first entry keeps it
    EXPECT_EQ(S().Bent_Pos, 0);
    sim.Click(c().Bt_gm71(3));  // ">>"
    EXPECT_EQ(S().Bent_Pos, counts[0] - 1);
    EXPECT_EQ(list.Text(), list.List(counts[0] - 1));
    EXPECT_EQ(S().list.bent_line, counts[0]);
    sim.Click(c().Bt_gm71(2));  // ">" on the last entry keeps it
    EXPECT_EQ(S().Bent_Pos, counts[0] - 1);
    sim.Click(c().Bt_gm71(1));
    EXPECT_EQ(S().Bent_Pos, counts[0] - 2);
    EXPECT_EQ(S().list.bent_line, counts[0] - 1);

    // The other direction lists the other lines and starts from the first.
    sim.Click(c().Op_gm71(1));
    ASSERT_EQ(list.ListCount(), counts[1]);
    EXPECT_EQ(list.Text(), "法線直角方向　杭       1  列目");
    EXPECT_EQ(S().Bent_Pos, 0);
    EXPECT_EQ(S().list, views::Make_Dan_List(session.data, session.catalogs.horo, views::Section_Parallel, 0));
}

TEST_F(SectionPage, TheBandZoomsOnlyAfterAModeIsChosenAndIsDrawnTwiceToRemoveIt) {
    ASSERT_TRUE(Start());
    Open_Example("rc_pier.vek");
    Picture_400_By_300();
    main.Switch_Page("moshiki");
    EXPECT_EQ(S().window.Screen_Extent.Width, 400);
    sim.Click(c().Bt_gm7(0));
    EXPECT_EQ(main.Disp_mode, -1);
    EXPECT_EQ(main.Mouse_sw, -1);
    const views::Dan_Window whole = S().window;

    // No mode chosen: a click does nothing.
    sim.MouseDown(Pic(), 1, 0, 100, 50);
    EXPECT_EQ(main.Mouse_sw, -1);
    sim.Click(c().Op_gm7(0));
    EXPECT_EQ(main.Disp_mode, 0);
    EXPECT_EQ(main.Mouse_sw, -1);

    // The first left click opens the band and draws nothing.
    const std::size_t painted = Ops().size();
    sim.MouseDown(Pic(), 1, 0, 100.4, 49.6);
    EXPECT_EQ(main.Mouse_sw, 1);
    EXPECT_EQ(Ops().size(), painted);
    sim.MouseMove(Pic(), 1, 0, 300, 150);
    sim.MouseMove(Pic(), 1, 0, 300, 150);  // not moved: nothing
    sim.MouseMove(Pic(), 1, 0, 310, 160);
    const auto boxes = Of(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 3u);
    // Each box goes again, XOR'ed in white, before the next one is drawn;
    // the first move has no box to remove.
    EXPECT_EQ(boxes[0]->x2, 300);
    EXPECT_EQ(boxes[1]->x2, 300);
    EXPECT_EQ(boxes[1]->y2, 150);
    EXPECT_EQ(boxes[2]->x2, 310);
    for (const DrawOp* b : boxes) {
        EXPECT_EQ(b->x1, 100);
        EXPECT_EQ(b->y1, 50);
        EXPECT_EQ(b->drawMode, forms::vbXorPen);
        EXPECT_EQ(b->color, forms::kWhite);
    }

    // A right click cancels: the last box once more, the window as it was.
    sim.MouseDown(Pic(), 2, 0, 310, 160);
    EXPECT_EQ(main.Mouse_sw, 0);
    EXPECT_EQ(Of(DrawKind::Box).size(), 4u);
    EXPECT_EQ(Of(DrawKind::Box).back()->x2, 310);
    // A band opened and cancelled without a move draws nothing.
    sim.MouseDown(Pic(), 1, 0, 100, 50);
    sim.MouseDown(Pic(), 2, 0, 100, 50);
    EXPECT_EQ(Of(DrawKind::Box).size(), 4u);
    EXPECT_EQ(S().window.X_Min, whole.X_Min);

    // Open and close a band: the window zooms to it and the picture repaints.
    sim.MouseDown(Pic(), 1, 0, 100, 50);
    EXPECT_EQ(main.Mouse_sw, 1);
    sim.MouseDown(Pic(), 1, 0, 300, 150);
    EXPECT_EQ(main.Mouse_sw, 0);
    views::Dan_Window expected = whole;
    views::Zoom_Dan_In(expected, 100, 50, 300, 150);
    EXPECT_DOUBLE_EQ(S().window.X_Min, expected.X_Min);
    EXPECT_DOUBLE_EQ(S().window.Scale, expected.Scale);
    EXPECT_TRUE(Of(DrawKind::Box).empty());

    // Zoom out with the other option; the whole view returns to the start.
    sim.Click(c().Op_gm7(1));
    EXPECT_EQ(main.Disp_mode, 1);
    sim.MouseDown(Pic(), 1, 0, 100, 50);
    sim.MouseDown(Pic(), 1, 0, 300, 200);
    EXPECT_LT(S().window.Scale, expected.Scale);
    sim.Click(c().Bt_gm7(0));
    EXPECT_EQ(main.Disp_mode, -1);
    EXPECT_EQ(main.Mouse_sw, -1);
    EXPECT_FALSE(c().Op_gm7(0).Value());
    EXPECT_FALSE(c().Op_gm7(1).Value());
    EXPECT_DOUBLE_EQ(S().window.X_Min, whole.X_Min);
    EXPECT_DOUBLE_EQ(S().window.Y_Max, whole.Y_Max);
}

TEST_F(SectionPage, OneScrollBarClickPansOneStepAndTheBarRestsAtZero) {
    ASSERT_TRUE(Start());
    Open_Example("rc_pier.vek");
    main.Switch_Page("moshiki");
    const views::Dan_Window before = S().window;
    const double step = 10 / before.Scale;
    sim.ScrollStep(c().Hsb_gm(), 1);
    EXPECT_DOUBLE_EQ(S().window.X_Min, before.X_Min + step);
    EXPECT_EQ(c().Hsb_gm().Value(), 0);
    sim.ScrollStep(c().Vsb_gm(), 1);
    EXPECT_DOUBLE_EQ(S().window.Y_Max, before.Y_Max - step);
    EXPECT_EQ(c().Vsb_gm().Value(), 0);

    // With a band open its first corner stays on its world point.
    sim.Click(c().Op_gm7(0));
    sim.MouseDown(Pic(), 1, 0, 100, 100);
    const views::Point2D corner = views::Conv_Dan_ToWorld(S().window, 100, 100);
    sim.ScrollStep(c().Hsb_gm(), -1);
    EXPECT_EQ(S().Mouse_xa, 110);
    EXPECT_EQ(S().Mouse_ya, 100);
    EXPECT_NEAR(views::Conv_Dan_ToWorld(S().window, S().Mouse_xa, S().Mouse_ya).x, corner.x, 1e-9);
    const auto boxes = Of(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->drawMode, forms::vbCopyPen);
}

TEST_F(SectionPage, AProjectWithoutBlockOrPilesShowsNothingAndReadsNoStaleTips) {
    ASSERT_TRUE(Start());
    Open_Example("rc_pier.vek");
    main.Switch_Page("moshiki");
    sim.Click(c().Bt_gm71(3));
    ASSERT_FALSE(S().list.segments.empty());
    ASSERT_FALSE(Ops().empty());

    // Fewer piles than the list held, then no block width.
    Set_Pile_Line_Counts(session.data, 2, 1);
    pages.state().Pile_Cnt = {2, 1};
    // Page 1 refills the bent list when it accepts new counts.
    Make_StudyPosition_Lists(pages);
    main.Switch_Page("moshiki");
    EXPECT_EQ(S().list.tip_points.size(), 2u);
    session.data.geometry.block_width = 0;
    main.Switch_Page("moshiki");
    EXPECT_TRUE(S().list.segments.empty());
    EXPECT_TRUE(Ops().empty());
    Pic().Refresh();
    EXPECT_TRUE(Ops().empty());
}

}  // namespace
}  // namespace harlune::pages::testing
