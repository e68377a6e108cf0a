// The plan procedures of the figure interface on the main window with the
// real pages: what they read from the window and the session, and the
// calling order of the pile-spacing grids on Pic_bm1(2)'s display list.
#include <gtest/gtest.h>

#include <algorithm>

#include "figure_box.hpp"
#include "page_figures_fixture.hpp"
#include "plan_labels.hpp"

namespace harlune::views::testing {
namespace {

using V = std::vector<std::string>;

std::size_t Count(const V& ops, const std::string& part) {
    return std::count_if(ops.begin(), ops.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

TEST_F(PageFiguresTest, ThePlanReadsTheWindowAndThePagesLayout) {
    Open("pc_pier.vek");
    main.Txt_gm01(4).SetText("6.000");
    main.Op_gm0(0).SetValue(true);
    Option("Op_gm1", 2).SetValue(true);
    const Plan_Inputs in = figures.Gather_Plan_Inputs();
    // Pic_bm1(2) is 5340 x 5745 inside its border.
    EXPECT_EQ(in.Plan_Org_X, 5340 / 2 + 500);
    EXPECT_EQ(in.Plan_Org_Y, 5745 / 2.0 + 100);
    EXPECT_EQ(in.arrow.length, 80);
    EXPECT_EQ(in.arrow.width, 30);
    EXPECT_EQ(in.Hoko_Flg, (std::array<int, 2>{0, 0}));  // the installed ZPr_Hoko
    EXPECT_TRUE(in.PC_Pier);
    EXPECT_TRUE(in.Beams_Across);
    // The PC example: the end lines of direction 0 stand on the block's ends.
    EXPECT_EQ(in.layout.Pile_Cnt, (std::array<int, 2>{4, 4}));
    EXPECT_EQ(in.layout.Line_Pos[0], (std::vector<double>{0, 0, 13, 26, 39, 39}));
    EXPECT_EQ(in.layout.Layout_Len, 39);
    EXPECT_EQ(in.layout.Layout_Wid, 20);
    EXPECT_EQ(in.layout.Edit_Slab_Wid, 6);

    // Once the page keeps its own layout it hands it over.
    figures.Set_Layout_Source([](Figure_Window&) {
        Plan_Layout l;
        l.Layout_Len = 10, l.Layout_Wid = 5;
        return l;
    });
    figures.Draw_Pile_Plan();
    EXPECT_EQ(figures.Plan_Place().scale, 350);
}

TEST_F(PageFiguresTest, SelectionDrawsOverThePlanAndLeavingTheGridRedrawsItWhite) {
    Open("rc_pier.vek");
    main.Txt_gm01(4).SetText("6.000");
    // The basic page offers the beam direction to PC piers only.
    main.Frm_gm1(11).SetEnabled(false);
    // The count handling draws the plan, then the piles.
    figures.Draw_Pile_Plan();
    const auto generation = plan().Generation();
    figures.Draw_Pile_Marks();
    const V drawn = Describe(plan().DisplayList());
    // 6 x 4 piles, each line at a position of its own: no disc.
    EXPECT_EQ(Count(drawn, " r60 white"), 24u);
    EXPECT_EQ(Count(drawn, " r30 white solid white"), 0u);
    EXPECT_EQ(Count(drawn, "cyan"), 0u);
    EXPECT_EQ(Count(drawn, "yellow"), 0u);  // an RC pier
    const auto place = figures.Plan_Place();
    EXPECT_DOUBLE_EQ(place.scale, 3500.0 / 30);
    EXPECT_DOUBLE_EQ(place.left, figures.plan().state().Plan_Left);

    // Row 2 of GridofPile(0) selected: over the drawing, without clearing.
    figures.Draw_Plan_Spacing(2, 0);
    figures.Mark_Pile_Line(0, 2);
    EXPECT_EQ(plan().Generation(), generation);
    const V selected = Describe(plan().DisplayList(), drawn.size());
    EXPECT_EQ(Count(selected, "text '5.000' "), 5u);  // spans 2 to 6 of direction 0
    EXPECT_EQ(Count(selected, "cyan 10"), 1u);
    EXPECT_EQ(Count(selected, " r60 cyan"), 4u);  // the four piles of line 2

    // Leaving the grid: the plan again, then every pile white.
    figures.Draw_Pile_Plan();
    EXPECT_NE(plan().Generation(), generation);
    figures.Redraw_Pile_Line(0);
    EXPECT_EQ(Count(Describe(plan().DisplayList()), "cyan"), 0u);
    EXPECT_EQ(Describe(plan().DisplayList()).size(), drawn.size());
}

// Each example's plan as page 1 draws it after Open: no label on a pile's
// mark (the examples' lines stand 0.5 m inside the block's edges and on
// them, under a slab and without one).
TEST_F(PageFiguresTest, TheExamplesPlansKeepTheirLabelsOffThePiles) {
    for (const char* example : {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek", "rc_pier_soft_clay.vek",
                                "rc_pier_soft_clay_across.vek"}) {
        SCOPED_TRACE(example);
        main.Cur_Page = -1;
        session.Changed_Flg = {0, 0};
        Open(example);
        figures.Draw_Pile_Plan();
        figures.Draw_Pile_Marks();
        EXPECT_GT(Count(Describe(plan().DisplayList()), " r60 white"), 0u);
        EXPECT_EQ(Labels_On_Piles(plan().DisplayList()), V{});
    }
}

TEST_F(PageFiguresTest, BeforeTheWindowExistsNothingIsDrawn) {
    Page_Figures detached;
    EXPECT_NO_THROW(detached.Draw_Pile_Plan());
    EXPECT_NO_THROW(detached.Mark_Pile_Line(1, 1));
    EXPECT_EQ(detached.Plan_Place().scale, 0);
    // The superstructure figures read the project only once they have a box.
    EXPECT_NO_THROW(detached.Draw_Horo(0));
    EXPECT_NO_THROW(detached.Draw_Horo_Length(1, 1));
}

}  // namespace
}  // namespace harlune::views::testing
