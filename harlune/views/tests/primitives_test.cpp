// The shared drawing primitives, read back from the box's display list.
#include <gtest/gtest.h>

#include "figure_box.hpp"
#include "forms/testing.hpp"

namespace harlune::views::testing {
namespace {

using V = std::vector<std::string>;

class Primitives : public ::testing::Test {
protected:
    void SetUp() override { form.Load(); }
    forms::PictureBox& box() { return form.Pic(); }
    V Ops(std::size_t from = 0) { return Describe(box().DisplayList(), from); }

    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    FigureForm form{rt, 5000, 3015};
};

TEST_F(Primitives, TitleStandsAtFiftyFiftyInSizeFourteenWhateverTheBoxSize) {
    for (double width : {5000.0, 10515.0, 1200.0}) {
        box().Move(0, 0, width, 2715);
        box().SetFontSize(9);
        box().SetForeColor(kFigureCyan);
        Print_Title(box(), "受梁");
        EXPECT_EQ(Ops().back(), "text '受梁' 50,50 white 14") << width;
        // The size stays for the figure's next text.
        EXPECT_EQ(box().FontSize(), 14);
    }
}

TEST_F(Primitives, LabelsArePlacedByNominalWidths) {
    // Full-width: characters x size x 20; half-width x 10; height size x 20.
    EXPECT_EQ(Text_Width("連接版です", 10, TextKind::Full), 1000);
    EXPECT_EQ(Text_Width("12.345", 10, TextKind::Half), 600);
    EXPECT_EQ(Text_Height(12), 240);
    struct Case {
        const char* text;
        TextKind kind;
        double x, y;
        HAnchor h;
        VAnchor v;
        const char* expected;
    } cases[] = {
        {"法線直角方", TextKind::Full, 1000, 300, HAnchor::Centre, VAnchor::Top, "text '法線直角方' 500,300 pink 10"},
        {"12.345", TextKind::Half, 1000, 300, HAnchor::Centre, VAnchor::Top, "text '12.345' 700,300 pink 10"},
        {"杭", TextKind::Full, 1000, 2000, HAnchor::Left, VAnchor::Standing, "text '杭' 1000,1800 pink 10"},
        {"5.000", TextKind::Half, 1000, 2000, HAnchor::Right, VAnchor::Centre, "text '5.000' 500,1900 pink 10"},
    };
    box().SetFontSize(10);
    for (const auto& c : cases) {
        Print_Label(box(), c.text, c.x, c.y, c.h, c.v, kFigurePink, c.kind);
        EXPECT_EQ(Ops().back(), c.expected);
    }
    EXPECT_EQ(box().ForeColor(), kFigurePink);

    // One character under the other at the given pitch.
    Print_Vertical(box(), "法線", 300, 1000, 200, kFigureWhite);
    EXPECT_EQ(Ops(box().DisplayList().size() - 2), (V{"text '法' 300,1000 white 10", "text '線' 300,1200 white 10"}));
}

TEST_F(Primitives, ArrowheadsRunBackEightyAndThirtyToEachSide) {
    struct Case {
        Heading heading;
        V strokes;
    } cases[] = {
        {Heading::Left, {"line 1000,500 1080,470 cyan", "line 1000,500 1080,530 cyan"}},
        {Heading::Right, {"line 1000,500 920,530 cyan", "line 1000,500 920,470 cyan"}},
        {Heading::Up, {"line 1000,500 1030,580 cyan", "line 1000,500 970,580 cyan"}},
        {Heading::Down, {"line 1000,500 970,420 cyan", "line 1000,500 1030,420 cyan"}},
    };
    for (const auto& c : cases) {
        box().Cls();
        Draw_Arrowhead(box(), 1000, 500, c.heading, kFigureCyan);
        EXPECT_EQ(Ops(), c.strokes);
    }
    // Any direction: along (3, 4) the strokes end 80 back and 30 aside.
    box().Cls();
    Draw_Arrowhead(box(), 0, 0, 3, 4, kFigureWhite);
    EXPECT_EQ(Ops(), (V{"line 0,0 -72,-46 white", "line 0,0 -24,-82 white"}));
    // No direction, no head.
    Draw_Arrowhead(box(), 0, 0, 0, 0, kFigureWhite);
    EXPECT_EQ(Ops().size(), 2u);
}

TEST_F(Primitives, DimensionsDrawExtensionLinesLineHeadsAndLabelInThisOrder) {
    box().SetFontSize(10);
    Dimension inside;
    inside.a1 = 1000, inside.a2 = 3000, inside.d = 720, inside.e1 = 520, inside.e2 = 820;
    inside.color = kFigureCyan;
    inside.label = Dimension_Label{"L1", TextKind::Half, Label_Place::Standing, 20};
    Draw_Dimension(box(), inside);
    EXPECT_EQ(Ops(), (V{
                         "line 1000,520 1000,820 cyan",
                         "line 3000,520 3000,820 cyan",
                         "line 1000,720 3000,720 cyan",
                         "line 1000,720 1080,690 cyan",  // pointing left at a1
                         "line 1000,720 1080,750 cyan",
                         "line 3000,720 2920,750 cyan",  // pointing right at a2
                         "line 3000,720 2920,690 cyan",
                         "text 'L1' 1900,500 cyan 10",  // bottom 20 above the line
                     }));

    // Outside: stubs outward, heads inward, no line between; a vertical
    // dimension's label left edge 50 right of the line, standing on the stub's end.
    box().Cls();
    Dimension outside;
    outside.axis = Axis::Vertical;
    outside.a1 = 400, outside.a2 = 500, outside.d = 2000, outside.e1 = 1500, outside.e2 = 2100;
    outside.form = Arrow_Form::Outside;
    outside.stub = 300;
    outside.label = Dimension_Label{"0.10", TextKind::Half, Label_Place::Beside_Stub, 50};
    Draw_Dimension(box(), outside);
    EXPECT_EQ(Ops(), (V{
                         "line 1500,400 2100,400 white",
                         "line 1500,500 2100,500 white",
                         "line 2000,400 2000,100 white",
                         "line 2000,500 2000,800 white",
                         "line 2000,400 1970,320 white",  // pointing down at a1
                         "line 2000,400 2030,320 white",
                         "line 2000,500 2030,580 white",  // pointing up at a2
                         "line 2000,500 1970,580 white",
                         "text '0.10' 2050,600 white 10",
                     }));

    // A dimension without extension lines and with a hanging label.
    box().Cls();
    Dimension bare = inside;
    bare.extensions = false;
    bare.label->place = Label_Place::Hanging;
    Draw_Dimension(box(), bare);
    EXPECT_EQ(Ops().front(), "line 1000,720 3000,720 cyan");
    EXPECT_EQ(Ops().back(), "text 'L1' 1900,740 cyan 10");
}

TEST_F(Primitives, ChainsShareHeadsAndGiveNarrowAndEmptySpansTheirOwnForm) {
    // A narrow end gap in the outside form, a long span, a span of length 0
    // and a last span: the girder-length figure's KS line and the plan's
    // coinciding pile lines in one chain.
    Dimension_Chain chain;
    chain.points = {-4000, -3800, 3800, 3800, 4500};
    chain.d = 920, chain.e1 = 520, chain.e2 = 1020;
    chain.stub = 300;
    chain.spans = {Chain_Span{Arrow_Form::Outside, {}}, Chain_Span{Arrow_Form::Inside, Dimension_Label{"KS"}}};
    box().SetFontSize(10);
    Draw_Dimension_Chain(box(), chain);
    EXPECT_EQ(Ops(), (V{
                         "line -4000,520 -4000,1020 white",
                         "line -3800,520 -3800,1020 white",
                         "line 3800,520 3800,1020 white",
                         "line 3800,520 3800,1020 white",
                         "line 4500,520 4500,1020 white",
                         "line -3800,920 4500,920 white",   // one line through the inside spans
                         "line -4000,920 -4300,920 white",  // the narrow gap's outer stub
                         "line -4000,920 -4080,950 white",  // its own head, pointing inward
                         "line -4000,920 -4080,890 white",
                         "line -3800,920 -3720,890 white",  // shared with the long span
                         "line -3800,920 -3720,950 white",
                         "line 3800,920 3720,950 white",  // the long span's end: none into the empty span
                         "line 3800,920 3720,890 white",
                         "line 3800,920 3880,890 white",  // the last span's start
                         "line 3800,920 3880,950 white",
                         "line 4500,920 4420,950 white",
                         "line 4500,920 4420,890 white",
                         "text 'KS' -100,720 white 10",
                     }));
}

TEST_F(Primitives, OnlyTheFocusedFieldsDimensionIsSingledOutInCyan) {
    auto dimensionAt = [](double y) {
        return [y](forms::PictureBox& b, forms::Color c) { b.Line(0, y, 1000, y, c); };
    };
    const Focus_Dimension dims[] = {{1, dimensionAt(100)}, {24, dimensionAt(200)}};
    struct Case {
        int code;
        V added;
    } cases[] = {
        {24, {"line 0,200 1000,200 cyan"}},
        {1, {"line 0,100 1000,100 cyan"}},
        {-1, {}},  // the hover and start-up handlers
        {0, {}},   // grid column 0
        {25, {}},  // a field without a dimension
    };
    for (const auto& c : cases) {
        box().Cls();
        box().Line(0, 0, 1000, 0, kFigureWhite);
        EXPECT_EQ(Single_Out(box(), dims, c.code), !c.added.empty()) << c.code;
        EXPECT_EQ(Ops(1), c.added) << c.code;
    }
}

TEST_F(Primitives, DotsAreFilledOnlyWhileTheyAreDrawnAndHatchesStay) {
    Draw_Filled_Circle(box(), 500, 500, 30, kFigureCyan);
    box().Circle(800, 500, 60, kFigureWhite);
    EXPECT_EQ(Ops(), (V{"circle 500,500 r30 cyan solid cyan", "circle 800,500 r60 white"}));
    EXPECT_EQ(box().FillStyle(), forms::vbFSTransparent);

    Set_Hatch(box(), kFigureWhite);
    box().Box(100, 100, 900, 400, kFigureWhite);
    box().Box(100, 500, 900, 800, kFigureWhite);
    EXPECT_EQ(box().DisplayList().back().fillStyle, forms::vbUpwardDiagonal);
    EXPECT_EQ(box().DisplayList().back().fillColor, kFigureWhite);

    Erase_Line(box(), 100, 100, 900, 100);
    EXPECT_EQ(Ops().back(), "line 100,100 900,100 black");
}

TEST_F(Primitives, FarOffCoordinatesRaiseNothing) {
    // An offset larger than the box: recorded, cut off by the view.
    Dimension far;
    far.a1 = -1e7, far.a2 = 2e7, far.d = 9e6, far.e1 = 0, far.e2 = 1e9;
    far.label = Dimension_Label{"99999.000"};
    EXPECT_NO_THROW(Draw_Dimension(box(), far));
    EXPECT_NO_THROW(Print_Label(box(), "遠", 1e12, -1e12, HAnchor::Centre, VAnchor::Centre, kFigureWhite,
                                TextKind::Full));
    EXPECT_EQ(box().DisplayList().size(), 9u);
}

}  // namespace
}  // namespace harlune::views::testing
