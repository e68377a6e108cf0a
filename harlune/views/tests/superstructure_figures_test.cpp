// The superstructure page's key figures on the display list of a box of
// their picture box's size; positions worked by hand as offsets from the
// box's centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "figure_box.hpp"
#include "forms/testing.hpp"
#include "harlune/views/superstructure_figures.hpp"
#include "page_figures_fixture.hpp"

namespace harlune::views::testing {
namespace {

class KeyFigure : public ::testing::Test {
protected:
    forms::PictureBox& box() { return form->Pic(); }
    double cx() { return box().ScaleWidth() / 2; }
    double cy() { return box().ScaleHeight() / 2; }
    void Size(double width, double height) {
        form = std::make_unique<FigureForm>(rt, width, height);
        form->Load();
    }
    std::vector<const forms::DrawOp*> Ops(forms::DrawKind kind, std::optional<forms::Color> color = {}) {
        std::vector<const forms::DrawOp*> out;
        for (const auto& op : box().DisplayList())
            if (op.kind == kind && (!color || op.color == *color)) out.push_back(&op);
        return out;
    }
    // A line between the two points (offsets from the centre), either way round.
    bool Has_Line(double x1, double y1, double x2, double y2, forms::Color color) {
        for (const auto* op : Ops(forms::DrawKind::Line, color)) {
            const double a[] = {op->x1 - cx(), op->y1 - cy(), op->x2 - cx(), op->y2 - cy()};
            const auto near = [](double u, double v) { return std::abs(u - v) < 1e-6; };
            if ((near(a[0], x1) && near(a[1], y1) && near(a[2], x2) && near(a[3], y2)) ||
                (near(a[0], x2) && near(a[1], y2) && near(a[2], x1) && near(a[3], y1)))
                return true;
        }
        return false;
    }
    const forms::DrawOp* Text(const std::string& text, std::size_t nth = 0) {
        for (const auto& op : box().DisplayList())
            if (op.kind == forms::DrawKind::Text && op.text == text && nth-- == 0) return &op;
        return nullptr;
    }

    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    std::unique_ptr<FigureForm> form;
};

// --- Girder length: Pic_bm2(5), 10515 x 2715.

class HoroLength : public KeyFigure {
protected:
    void SetUp() override { Size(10515, 2715); }
    void Draw(const Horo_Length_Inputs& in) {
        box().Cls();
        Draw_Horo_Length_Figure(box(), in);
    }
    static Horo_Length_Inputs Girder(double SL, int column = 0, const char* heading = "") {
        Horo_Length_Inputs in;
        in.SL = SL, in.column = column, in.heading = heading;
        in.D = {0.8, 1.0}, in.h = {1.2, 0};
        return in;
    }
};

TEST_F(HoroLength, ThreeBoxesBelowTenMetresFourFromTen) {
    const struct {
        double SL;
        std::vector<std::pair<double, double>> boxes;
    } cases[] = {
        {9.99, {{-2800, -1400}, {-600, 600}, {1400, 2800}}},
        {10.00, {{-2800, -1800}, {-1200, -300}, {300, 1200}, {1800, 2800}}},
        {10.01, {{-2800, -1800}, {-1200, -300}, {300, 1200}, {1800, 2800}}},
        {0, {{-2800, -1400}, {-600, 600}, {1400, 2800}}},  // an empty SL cell
    };
    for (const auto& c : cases) {
        Draw(Girder(c.SL));
        const auto boxes = Ops(forms::DrawKind::Box);
        ASSERT_EQ(boxes.size(), c.boxes.size()) << c.SL;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i]->x1 - cx(), c.boxes[i].first) << c.SL;
            EXPECT_EQ(boxes[i]->x2 - cx(), c.boxes[i].second) << c.SL;
            EXPECT_EQ(boxes[i]->y1 - cy(), -300);
            EXPECT_EQ(boxes[i]->y2 - cy(), 80);
        }
    }
}

TEST_F(HoroLength, OutlineWhiteDimensionsAndTheBeamsHalfValues) {
    Draw(Girder(12));
    // The outline: 12 segments round from the bottom left corner.
    const auto lines = Ops(forms::DrawKind::Line);
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0]->x1 - cx(), -4000);
    EXPECT_EQ(lines[0]->y1 - cy(), 420);
    EXPECT_EQ(lines[11]->x2 - cx(), -4000);
    EXPECT_EQ(lines[11]->y2 - cy(), 420);
    EXPECT_TRUE(Has_Line(-2500, 420, -2000, 180, kFigureWhite));
    EXPECT_TRUE(Has_Line(3000, -420, -3000, -420, kFigureWhite));
    EXPECT_TRUE(Has_Line(-4500, -900, 4500, -900, kFigureWhite));  // SL
    EXPECT_TRUE(Has_Line(-4500, -720, 4500, -720, kFigureWhite));  // GL through the end gaps
    EXPECT_TRUE(Has_Line(-3800, 920, 3800, 920, kFigureWhite));    // KS
    EXPECT_TRUE(Has_Line(-4300, 920, -4000, 920, kFigureWhite));   // its end-gap stub
    EXPECT_TRUE(Has_Line(3800, 520, 3800, 1020, kFigureWhite));
    // The end gaps' heads at the girder ends point inward on the GL line.
    EXPECT_TRUE(Has_Line(-4000, -720, -4080, -690, kFigureWhite));
    EXPECT_TRUE(Has_Line(-4000, -720, -3920, -690, kFigureWhite));

    // At size 10 a character takes 50 twips each side of the middle; standing
    // texts end 20 above their line, hanging ones start 20 below it.
    const struct {
        const char* text;
        double left, top;
    } want[] = {
        {"SL", -100, -900 - 220}, {"GL", -100, -720 - 220}, {"0.40", -4250 - 200, -720 - 220},
        {"0.50", 4250 - 200, -720 - 220}, {"KS", -100, 940}, {"0.60", -3900 - 200, 1040}, {"0.00", 3900 - 200, 1040},
    };
    for (const auto& w : want) {
        const auto* t = Text(w.text);
        ASSERT_NE(t, nullptr) << w.text;
        EXPECT_EQ(t->x1 - cx(), w.left) << w.text;
        EXPECT_EQ(t->y1 - cy(), w.top) << w.text;
        EXPECT_EQ(t->color, kFigureWhite) << w.text;
        EXPECT_EQ(t->fontSize, 10) << w.text;
    }
    EXPECT_EQ(Ops(forms::DrawKind::Text).size(), 7u);
    EXPECT_TRUE(Ops(forms::DrawKind::Line, kFigureCyan).empty());
}

TEST_F(HoroLength, TheColumnsDimensionInCyan) {
    for (const int column : {0, 1, 3, 10, -1}) {
        Draw(Girder(12, column, "X"));
        EXPECT_TRUE(Ops(forms::DrawKind::Line, kFigureCyan).empty()) << column;
        EXPECT_EQ(Ops(forms::DrawKind::Text).size(), 7u) << column;
    }
    // P1 with four boxes: the three gaps, labels standing on +720.
    Draw(Girder(12, 6, "P1"));
    for (const auto& [a, b] : {std::pair{-1800., -1200.}, {-300., 300.}, {1200., 1800.}}) {
        EXPECT_TRUE(Has_Line(a, 720, b, 720, kFigureCyan)) << a;
        EXPECT_TRUE(Has_Line(a, 520, a, 820, kFigureCyan)) << a;
        EXPECT_TRUE(Has_Line(a, 720, a + 80, 750, kFigureCyan)) << a;
        EXPECT_TRUE(Has_Line(b, 720, b - 80, 690, kFigureCyan)) << b;
    }
    for (int i = 0; i < 3; ++i) {
        const double middles[] = {-1500, 0, 1500};
        const auto* t = Text("P1", i);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x1 - cx(), middles[i] - 100);
        EXPECT_EQ(t->y1 - cy(), 700 - 200);
        EXPECT_EQ(t->color, kFigureCyan);
    }
    EXPECT_EQ(Ops(forms::DrawKind::Line, kFigureCyan).size(), 3u * 7u);
    // Q1: the deep end zones, labels hanging 20 under the line.
    Draw(Girder(9, 8, "Q1"));
    EXPECT_TRUE(Has_Line(-4000, 720, -2500, 720, kFigureCyan));
    EXPECT_TRUE(Has_Line(2500, 720, 4000, 720, kFigureCyan));
    EXPECT_EQ(Ops(forms::DrawKind::Line, kFigureCyan).size(), 2u * 7u);
    ASSERT_NE(Text("Q1", 1), nullptr);
    EXPECT_EQ(Text("Q1", 1)->x1 - cx(), 3250 - 100);
    EXPECT_EQ(Text("Q1", 1)->y1 - cy(), 740);
}

TEST_F(HoroLength, AnRcPierDrawsNothingARowWithoutGirderTheOutlineAlone) {
    auto in = Girder(12, 6, "P1");
    in.RC_Pier = true;
    Draw(in);
    EXPECT_TRUE(box().DisplayList().empty());
    in.RC_Pier = false;
    in.row_valid = false;
    Draw(in);
    EXPECT_EQ(Ops(forms::DrawKind::Line).size(), 12u);
    EXPECT_EQ(box().DisplayList().size(), 12u);
}

// Through the window: the figure reads the girder grid, the beam grid and
// the beam records; a row kept from before the grid shrank draws the outline.
TEST_F(PageFiguresTest, TheGirderLengthFigureReadsTheGridsAndSurvivesAStaleRow) {
    Open("pc_pier.vek");
    auto& girders = *dynamic_cast<forms::FlexGrid*>(main.Find("GridofHoroLen", -1));
    auto& beams = *dynamic_cast<forms::FlexGrid*>(main.Find("GridofGLength", -1));
    auto& records = session.data.superstructure.beams.lines;
    records.resize(5);
    records[2][1] = 0.8, records[3][1] = 1.0;
    girders.SetRows(4), girders.SetCols(10);
    girders.SetTextMatrix(0, 6, "P1");
    girders.SetTextMatrix(2, 1, "12.00");
    beams.SetRows(5), beams.SetCols(2);
    beams.SetTextMatrix(2, 1, "1.200");
    beams.SetTextMatrix(3, 1, "");
    auto& box = *dynamic_cast<forms::PictureBox*>(main.Find("Pic_bm2", 5));
    session.data.basic.pier_type = 0;

    box.Cls();
    figures.Draw_Horo_Length(2, 6);
    std::vector<std::string> texts;
    for (const auto& op : box.DisplayList())
        if (op.kind == forms::DrawKind::Text) texts.push_back(op.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"SL", "GL", "0.40", "0.50", "KS", "0.60", "0.00", "P1", "P1", "P1"}));

    // The girder grid shrinks to two girders; leaving it draws the kept row 3.
    girders.SetRows(3);
    box.Cls();
    figures.Draw_Horo_Length(3, 0);
    EXPECT_EQ(box.DisplayList().size(), 12u);
    // Row 3 of four girders, but only three beams: no following beam.
    girders.SetRows(5);
    beams.SetRows(4);
    box.Cls();
    figures.Draw_Horo_Length(3, 0);
    EXPECT_EQ(box.DisplayList().size(), 12u);

    session.data.basic.pier_type = 1;
    box.Cls();
    figures.Draw_Horo_Length(1, 0);
    EXPECT_TRUE(box.DisplayList().empty());
}

// --- Curb: Pic_bm2(4), 5500 x 5000.

class Curb : public KeyFigure {
protected:
    void SetUp() override { Size(5500, 5000); }
    void Draw(const Curb_Inputs& in) { Draw_Curb_Figure(box(), in); }
    static Curb_Inputs Of(int side, double thickness, bool patternB = false, int focus = -1) {
        Curb_Inputs in;
        in.side = side, in.thickness = thickness, in.pattern_B = patternB, in.focus = focus;
        return in;
    }
    double X(int side) { return side == 0 ? -1000 : 1000; }
    double E(int side) { return side == 0 ? X(side) + 2800 : X(side) - 2800; }
};

TEST_F(Curb, WithoutPavementTheGirderTopIsALineAndThePatternChangesNothing) {
    for (const int side : {0, 1}) {
        // The page's thickness of 0, empty, -0.1 or letters all arrive as 0 or below.
        for (const double thickness : {0.0, -0.1}) {
            Draw(Of(side, thickness));
            const auto a = Describe(box().DisplayList());
            EXPECT_TRUE(Ops(forms::DrawKind::Box).empty());
            EXPECT_TRUE(Has_Line(X(side) - (side ? 700 : -700), -1200, E(side), -1200, kFigureWhite)) << side;
            EXPECT_TRUE(Has_Line(X(side) + (side ? 700 : -700), -1200, X(side) + (side ? 700 : -700), 1500,
                                 kFigureWhite));  // outer face, top at cy - 1200
            Draw(Of(side, thickness, true));
            EXPECT_EQ(Describe(box().DisplayList()), a) << side;
        }
    }
}

TEST_F(Curb, PatternABandOverTheCurbPatternBBesideTheRaisedCurb) {
    for (const int side : {0, 1}) {
        const double m = side ? 1 : -1, x = X(side), e = E(side);
        Draw(Of(side, 0.05));
        auto boxes = Ops(forms::DrawKind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->x1 - cx(), x + 700 * m);
        EXPECT_EQ(boxes[0]->y1 - cy(), -1200);
        EXPECT_EQ(boxes[0]->x2 - cx(), e);
        EXPECT_EQ(boxes[0]->y2 - cy(), -1500);
        EXPECT_EQ(boxes[0]->fillStyle, forms::vbUpwardDiagonal);
        EXPECT_EQ(boxes[0]->fillColor, kFigureWhite);
        EXPECT_TRUE(Has_Line(e, -1200, e, -1500, kFigureBlack));
        EXPECT_TRUE(Has_Line(x - 700 * m, 1500, e, 1500, kFigureWhite));  // girder bottom

        Draw(Of(side, 0.05, true));
        boxes = Ops(forms::DrawKind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->x1 - cx(), x - 850 * m);
        EXPECT_EQ(boxes[0]->y1 - cy(), -1500);
        EXPECT_EQ(boxes[0]->y2 - cy(), -1200);
        EXPECT_TRUE(Has_Line(x - 850 * m, 950, x - 850 * m, -1500, kFigureWhite));  // raised inner face
        EXPECT_TRUE(Has_Line(x - 850 * m, -1500, x + 700 * m, -1500, kFigureWhite));
        EXPECT_TRUE(Has_Line(e, -1500, e, -1200, kFigureBlack));
        EXPECT_TRUE(Has_Line(x + 700 * m, 1500, x - 700 * m, 1500, kFigureWhite));  // bottom unchanged
    }
}

TEST_F(Curb, TheLandSideMirrorsTheSeaSide) {
    for (const double thickness : {0.0, 0.05}) {
        for (const bool b : {false, true}) {
            Draw(Of(0, thickness, b));
            const auto sea = box().DisplayList();
            Draw(Of(1, thickness, b));
            const auto land = box().DisplayList();
            ASSERT_EQ(sea.size(), land.size());
            for (std::size_t i = 0; i < sea.size(); ++i) {
                if (sea[i].kind == forms::DrawKind::Text) {
                    // Centred on the mirrored centre: left edges 10 S left of it.
                    const double S = sea[i].fontSize;
                    EXPECT_NEAR((land[i].x1 + 10 * S - cx() - 1000), -(sea[i].x1 + 10 * S - cx() + 1000), 1e-6) << i;
                    EXPECT_EQ(land[i].y1, sea[i].y1);
                    continue;
                }
                EXPECT_NEAR(land[i].x1 - cx() - 1000, -(sea[i].x1 - cx() + 1000), 1e-6) << i;
                EXPECT_NEAR(land[i].x2 - cx() - 1000, -(sea[i].x2 - cx() + 1000), 1e-6) << i;
                EXPECT_EQ(land[i].y1, sea[i].y1) << i;
                EXPECT_EQ(land[i].y2, sea[i].y2) << i;
            }
        }
    }
}

TEST_F(Curb, CaptionsAndTheGirderLabelStandVertically) {
    const struct {
        int side;
        bool across;
        const char* caption;
    } cases[] = {{0, false, "左側地覆"}, {1, false, "右側地覆"}, {0, true, "海側地覆"}, {1, true, "岸側地覆"}};
    for (const auto& c : cases) {
        auto in = Of(c.side, 0);
        in.beams_across = c.across;
        Draw(in);
        const auto texts = Ops(forms::DrawKind::Text);
        ASSERT_EQ(texts.size(), 8u);
        std::string caption, girder;
        for (int i = 0; i < 4; ++i) caption += texts[i]->text, girder += texts[4 + i]->text;
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(girder, "ホロ｜桁");
        // Size 14: the caption at cy - 840 + 420 i, the label at cy - 690 + 350 i,
        // left edges 140 left of their centres.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(texts[i]->y1 - cy(), -840 + 420 * i);
            EXPECT_EQ(texts[i]->x1 - cx(), X(c.side) - 140);
            EXPECT_EQ(texts[4 + i]->y1 - cy(), -690 + 350 * i);
            EXPECT_EQ(texts[4 + i]->x1 - cx(), X(c.side) + (c.side ? -1825 : 1825) - 140);
            EXPECT_EQ(texts[i]->fontSize, 14);
        }
    }
}

TEST_F(Curb, TheWidthAndThePavementThicknessInCyan) {
    // Focus 0 and 1 draw the same width dimension under either side.
    for (const int side : {0, 1}) {
        Draw(Of(side, 0.05, false, 0));
        const auto zero = Describe(box().DisplayList());
        const double x = X(side);
        EXPECT_TRUE(Has_Line(x - 700, 1800, x + 700, 1800, kFigureCyan));
        EXPECT_TRUE(Has_Line(x - 700, 1600, x - 700, 1900, kFigureCyan));
        EXPECT_TRUE(Has_Line(x - 700, 1800, x - 620, 1830, kFigureCyan));
        EXPECT_TRUE(Has_Line(x + 700, 1800, x + 620, 1770, kFigureCyan));
        const auto* label = Text("幅");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x1 - cx(), x - 100);
        EXPECT_EQ(label->y1 - cy(), 1820);
        EXPECT_EQ(label->fontSize, 10);
        Draw(Of(side, 0.05, false, 1));
        EXPECT_EQ(Describe(box().DisplayList()), zero);
        for (const int other : {3, -1, 20}) {
            Draw(Of(side, 0.05, false, other));
            EXPECT_TRUE(Ops(forms::DrawKind::Line, kFigureCyan).empty()) << other;
        }
    }

    // The thickness, with or without a band: the band again in cyan, its end
    // opened, the dimension toward smaller x from the band's end.
    const struct {
        int side;
        double thickness;
        bool b;
        double top;  // the band's top P
    } cases[] = {{1, 0.05, false, -1500}, {0, 0.05, false, -1500}, {1, 0.05, true, -1500},
                 {1, 0, false, -1500},    {1, 0, true, -1200},      {0, 0, true, -1200}};
    for (const auto& c : cases) {
        Draw(Of(c.side, c.thickness, c.b, 2));
        const double e = E(c.side), P = c.top;
        const auto boxes = Ops(forms::DrawKind::Box, kFigureCyan);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(std::min(boxes[0]->y1, boxes[0]->y2) - cy(), P);
        EXPECT_EQ(std::max(boxes[0]->y1, boxes[0]->y2) - cy(), P + 300);
        EXPECT_EQ(boxes[0]->fillColor, kFigureCyan);
        EXPECT_TRUE(Has_Line(e, c.b ? P : P + 300, e, c.b ? P + 300 : P, kFigureBlack));
        // Sea side: X + 2600, inside the band; land side X - 3000, outside it.
        const double d = e - 200;
        EXPECT_EQ(d, c.side == 0 ? X(0) + 2600 : X(1) - 3000);
        EXPECT_TRUE(Has_Line(e - 100, P, e - 300, P, kFigureCyan));
        EXPECT_TRUE(Has_Line(e - 100, P + 300, e - 300, P + 300, kFigureCyan));
        EXPECT_TRUE(Has_Line(d, P, d, P - 300, kFigureCyan));
        EXPECT_TRUE(Has_Line(d, P, d + 30, P - 80, kFigureCyan));
        EXPECT_TRUE(Has_Line(d, P, d - 30, P - 80, kFigureCyan));
        EXPECT_TRUE(Has_Line(d, P + 300, d, P + 600, kFigureCyan));
        EXPECT_TRUE(Has_Line(d, P + 300, d + 30, P + 380, kFigureCyan));
        const auto* label = Text("舗装厚");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x1 - cx(), e - 300);
        EXPECT_EQ(label->y1 - cy(), P + 620);
    }
}

// Through the window: the side's pattern option, the thickness field and the
// beam direction of the basic page.
TEST_F(PageFiguresTest, TheCurbFigureReadsItsSidesOptionTheThicknessAndTheBeamDirection) {
    Open("pc_pier.vek");
    auto& box = *dynamic_cast<forms::PictureBox*>(main.Find("Pic_bm2", 4));
    const double cy = box.ScaleHeight() / 2;
    Option("Op_gm2", 3).SetValue(true);  // land side: pattern B
    Option("Op_gm2", 0).SetValue(true);  // sea side: pattern A
    main.Txt_gm11(22).SetText("0.050");
    Option("Op_gm1", 2).SetValue(true);
    figures.Draw_Curb(-1, 1);
    auto boxes = std::count_if(box.DisplayList().begin(), box.DisplayList().end(),
                               [&](const auto& op) { return op.kind == forms::DrawKind::Box && op.y1 == cy - 1500; });
    EXPECT_EQ(boxes, 1);  // pattern B: the band's top at the raised curb top
    EXPECT_EQ(box.DisplayList()[6].text, "岸");  // after the six outline lines
    figures.Draw_Curb(-1, 0);
    const auto& list = box.DisplayList();
    const auto band = std::find_if(list.begin(), list.end(), [](const auto& op) { return op.kind == forms::DrawKind::Box; });
    ASSERT_NE(band, list.end());
    EXPECT_EQ(band->y1, cy - 1200);  // pattern A: from the curb top up
    EXPECT_EQ(list[6].text, "海");
    main.Txt_gm11(22).SetText("");
    figures.Draw_Curb(-1, 0);
    EXPECT_EQ(std::count_if(box.DisplayList().begin(), box.DisplayList().end(),
                            [](const auto& op) { return op.kind == forms::DrawKind::Box; }),
              0);
}

// --- Block and block loads: Pic_bm2(0), 5000 x 3015.

class Block : public KeyFigure {
protected:
    void SetUp() override { Size(5000, 3015); }
    void Loads(Block_Load_Rows rows, int kind = 0, int dir = 2, double length = 10, double width = 5) {
        Draw_Block_Figure(box(), -1);
        Block_Load_Inputs in;
        in.rows = std::move(rows), in.kind = kind, in.Study_Dir = dir, in.block_length = length, in.block_width = width;
        Draw_Block_Loads_Figure(box(), in);
    }
    // The yellow lines that are not fill (not standing on the top edge).
    std::vector<const forms::DrawOp*> Diagram() {
        std::vector<const forms::DrawOp*> out;
        for (const auto* op : Ops(forms::DrawKind::Line, kFigureYellow))
            if (!(op->x1 == op->x2 && op->y1 - cy() == -300)) out.push_back(op);
        return out;
    }
    std::vector<const forms::DrawOp*> Fill() {
        std::vector<const forms::DrawOp*> out;
        for (const auto* op : Ops(forms::DrawKind::Line, kFigureYellow))
            if (op->x1 == op->x2 && op->y1 - cy() == -300) out.push_back(op);
        return out;
    }
};

TEST_F(Block, TheOutlineAndTheFieldInFocus) {
    for (const int field : {-1, 25, 10}) {
        Draw_Block_Figure(box(), field);
        EXPECT_EQ(Describe(box().DisplayList()),
                  (std::vector<std::string>{"text 'ブロック' 50,50 white 14", "box " + Num(cx() - 2000) + "," +
                                                Num(cy() - 300) + " " + Num(cx() + 2000) + "," + Num(cy() + 300) +
                                                " white"}))
            << field;
    }
    Draw_Block_Figure(box(), 24);
    const auto bands = Ops(forms::DrawKind::FilledBox, kFigureCyan);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0]->y1 - cy(), -100);
    EXPECT_EQ(bands[0]->y2 - cy(), -300);
    EXPECT_TRUE(Has_Line(-2100, -300, -2300, -300, kFigureCyan));
    EXPECT_TRUE(Has_Line(-2100, -100, -2300, -100, kFigureCyan));
    EXPECT_TRUE(Has_Line(-2200, -300, -2200, -600, kFigureCyan));
    EXPECT_TRUE(Has_Line(-2200, -100, -2200, 200, kFigureCyan));
    EXPECT_TRUE(Has_Line(-2200, -300, -2170, -380, kFigureCyan));
    EXPECT_TRUE(Has_Line(-2200, -100, -2230, -20, kFigureCyan));
    ASSERT_NE(Text("上部工舗装厚"), nullptr);
    EXPECT_EQ(Text("上部工舗装厚")->x1 - cx(), -2150);
    EXPECT_EQ(Text("上部工舗装厚")->y1 - cy(), -600 - 200);
    EXPECT_EQ(Text("上部工舗装厚")->color, kFigureCyan);

    Draw_Block_Figure(box(), 0);
    EXPECT_EQ(Ops(forms::DrawKind::Line, kFigureCyan).size(), 2u);
    EXPECT_TRUE(Has_Line(-400, -450, 400, -450, kFigureCyan));
    EXPECT_TRUE(Has_Line(-400, -450, -240, -510, kFigureCyan));
    ASSERT_NE(Text("勾配"), nullptr);
    EXPECT_EQ(Text("勾配")->x1 - cx(), -200);
    EXPECT_EQ(Text("勾配")->y1 - cy(), -700);
}

// One row, 2.0 m and 20 kN/m2 on a 10 m block: 400 twips a metre, 10 a unit.
TEST_F(Block, OneRowOfSelfWeight) {
    Loads({{"2.000", "20.000"}, {"", ""}});
    const auto diagram = Diagram();
    ASSERT_EQ(diagram.size(), 3u);
    EXPECT_TRUE(Has_Line(-2000, -300, -1200, -500, kFigureYellow));
    EXPECT_TRUE(Has_Line(-1200, -500, 2000, -500, kFigureYellow));
    EXPECT_TRUE(Has_Line(2000, -500, 2000, -300, kFigureYellow));  // the closing edge
    // A fill line each twip: 801 under the slope, 3201 under the flat part.
    const auto fill = Fill();
    EXPECT_EQ(fill.size(), 801u + 3201u);
    EXPECT_TRUE(Has_Line(-1600, -300, -1600, -400, kFigureYellow));
    EXPECT_TRUE(Has_Line(1000, -300, 1000, -500, kFigureYellow));
    // The top edge again, white, last.
    const auto& last = box().DisplayList().back();
    EXPECT_EQ(Describe(last), "line " + Num(cx() - 2000) + "," + Num(cy() - 300) + " " + Num(cx() + 2000) + "," +
                                  Num(cy() - 300) + " white");

    // An empty grid: the flat line on the top edge, under the white edge.
    Loads({{"", "5"}});
    EXPECT_EQ(Diagram().size(), 1u);
    EXPECT_TRUE(Has_Line(-2000, -300, 2000, -300, kFigureYellow));
    for (const auto* op : Fill()) EXPECT_EQ(op->y2 - cy(), -300);

    // Rows below the first empty position are ignored. A range whose value
    // is not entered yet ends the diagram at its position, closed there:
    // its blank is drawn as no 0.
    Loads({{"2", "20"}, {"", "30"}, {"4", "50"}});
    EXPECT_EQ(Diagram().size(), 3u);
    Loads({{"2", ""}});
    EXPECT_TRUE(Has_Line(-2000, -300, -1200, -300, kFigureYellow));
    EXPECT_EQ(Diagram().size(), 1u);
    Loads({{"0", "20"}, {"5", ""}, {"8", ""}});
    EXPECT_EQ(Diagram().size(), 2u);
    EXPECT_TRUE(Has_Line(-2000, -500, 0, -500, kFigureYellow));
    EXPECT_TRUE(Has_Line(0, -500, 0, -300, kFigureYellow));  // closed at 5 m
}

TEST_F(Block, TheDiagramNeverRisesMoreThanTwoThousandTwips) {
    const struct {
        int kind;
        const char* value;
        double height;
    } cases[] = {
        {0, "199", 1990}, {0, "200", 2000}, {0, "450", 2000}, {1, "10", 1200}, {1, "16.66", 1999.2}, {1, "16.67", 2000},
        {1, "50", 2000},
    };
    for (const auto& c : cases) {
        Loads({{"0", c.value}}, c.kind);
        EXPECT_TRUE(Has_Line(-2000, -300 - c.height, 2000, -300 - c.height, kFigureYellow)) << c.value;
    }
    // The largest value sets the scale for all: 100 and 400 kN/m2, 500 and 2000 twips.
    Loads({{"0", "100"}, {"5", "400"}});
    EXPECT_TRUE(Has_Line(-2000, -800, 0, -2300, kFigureYellow));
}

TEST_F(Block, StudyDirectionPositionsBeyondTheBlockAndBackwardRows) {
    // 法線直角方向: the 5 m width lies along the 4000 twips.
    Loads({{"2", "20"}}, 0, 1);
    EXPECT_TRUE(Has_Line(-2000, -300, -400, -500, kFigureYellow));
    // Either size 0: the white top edge alone.
    for (const auto& [length, width] : {std::pair{0.0, 5.0}, {10.0, 0.0}, {-1.0, 5.0}}) {
        Loads({{"2", "20"}}, 0, 2, length, width);
        EXPECT_TRUE(Ops(forms::DrawKind::Line, kFigureYellow).empty());
    }
    // A position eight times the block: the fill stays within the block.
    Loads({{"80", "20"}});
    EXPECT_TRUE(Has_Line(-2000, -300, 30000, -500, kFigureYellow));
    const auto fill = Fill();
    EXPECT_EQ(fill.size(), 4001u);
    for (const auto* op : fill) {
        EXPECT_GE(op->x1 - cx(), -2000);
        EXPECT_LE(op->x1 - cx(), 2000);
    }
    Loads({{"1e9", "20"}});  // far past any line counter
    EXPECT_EQ(Fill().size(), 4001u);
    // Backward: 5 m then 3 m; the backward segment has no fill lines.
    Loads({{"5", "10"}, {"3", "10"}});
    EXPECT_TRUE(Has_Line(0, -400, -800, -400, kFigureYellow));
    EXPECT_EQ(Fill().size(), 2001u + 2801u);
}

// --- Connecting slab: Pic_bm2(1), 5000 x 3015.

class Slab : public KeyFigure {
protected:
    void SetUp() override { Size(5000, 3015); }
    void Draw(int field, double slope) {
        box().Cls();
        Draw_Slab_Figure(box(), field, slope);
    }
};

// The page redraws the figure at every focus change without clearing it:
// the figure clears itself, so one highlight shows and the list stays short.
TEST_F(Slab, EachRedrawReplacesTheLast) {
    std::vector<std::size_t> sizes;
    for (const int field : {-1, 1, 2, 3, 4, 5, 2, -1}) {
        Draw_Slab_Figure(box(), field, 2);
        sizes.push_back(box().DisplayList().size());
        EXPECT_LE(Ops(forms::DrawKind::FilledBox, kFigureCyan).size() + Ops(forms::DrawKind::Box, kFigureCyan).size(), 1u)
            << field;
    }
    EXPECT_EQ(sizes.front(), sizes.back());
    EXPECT_EQ(sizes[2], sizes[6]);
}

TEST_F(Slab, TheBandFollowsTheSlopeAndTheFieldIsSingledOut) {
    for (const double slope : {0.0, -1.0}) {
        Draw(-1, slope);
        EXPECT_EQ(box().DisplayList().size(), 2u);  // the title and the slab
        EXPECT_EQ(Ops(forms::DrawKind::Box).size(), 1u);
    }
    Draw(-1, 2);
    auto bands = Ops(forms::DrawKind::FilledBox, kFigureWhite);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0]->y1 - cy(), -200);
    EXPECT_EQ(bands[0]->y2 - cy(), -400);

    for (const int field : {3, 5}) {
        Draw(field, 0);
        EXPECT_EQ(Ops(forms::DrawKind::FilledBox, kFigureCyan).size(), 1u) << field;
    }
    Draw(4, 2);
    EXPECT_EQ(Ops(forms::DrawKind::FilledBox, kFigureWhite).size(), 1u);
    EXPECT_EQ(Ops(forms::DrawKind::Box, kFigureCyan).size(), 1u);
    ASSERT_NE(Text("連接版舗装自重"), nullptr);
    EXPECT_EQ(Text("連接版舗装自重")->x1 - cx(), -700);

    // 19 arrows at 200 twips, from the slab's left edge to its right edge.
    for (const auto& [field, from, to] : {std::tuple{2, -100., 300.}, {4, -400., -200.}}) {
        Draw(field, 0);
        std::vector<double> shafts;
        for (const auto* op : Ops(forms::DrawKind::Line, kFigureCyan))
            if (op->x1 == op->x2) shafts.push_back(op->x1 - cx());
        ASSERT_EQ(shafts.size(), 19u) << field;
        for (int i = 0; i < 19; ++i) EXPECT_EQ(shafts[i], -1800 + 200 * i);
        EXPECT_EQ(Ops(forms::DrawKind::Line, kFigureCyan).size(), 57u);
        EXPECT_TRUE(Has_Line(1800, from, 1800, to, kFigureCyan));
        EXPECT_TRUE(Has_Line(1800, to, 1845, to - 120, kFigureCyan));
    }

    Draw(1, 0);
    EXPECT_TRUE(Has_Line(-2100, -200, -2100, -500, kFigureCyan));
    EXPECT_TRUE(Has_Line(-2100, 400, -2130, 480, kFigureCyan));
    EXPECT_EQ(Text("連接版厚")->y1 - cy(), 700 - 200);
    Draw(5, 0);
    EXPECT_TRUE(Has_Line(-400, -500, -240, -560, kFigureCyan));
    EXPECT_EQ(Text("勾配")->y1 - cy(), -550 - 200);
}

// --- Receiving beam: Pic_bm2(2), 5000 x 4000.

class Beam : public KeyFigure {
protected:
    void SetUp() override { Size(5000, 4000); }
    std::pair<double, double> Span() {
        double lo = 1e9, hi = -1e9;
        for (const auto* op : Ops(forms::DrawKind::Line)) {
            lo = std::min({lo, op->x1 - cx(), op->x2 - cx()});
            hi = std::max({hi, op->x1 - cx(), op->x2 - cx()});
        }
        return {lo, hi};
    }
};

TEST_F(Beam, TheTwoSketches) {
    Draw_Beam_Length_Figure(box());
    EXPECT_EQ(Ops(forms::DrawKind::Line).size(), 59u);
    EXPECT_EQ(Ops(forms::DrawKind::Text).size(), 8u);
    EXPECT_EQ(Span(), (std::pair{-2250.0, 2250.0}));
    EXPECT_TRUE(Has_Line(1012.5, 550, 1042.5, 470, kFigureCyan));  // a's upper head
    EXPECT_EQ(Text("受梁長")->x1 - cx(), -330);                     // size 11
    EXPECT_EQ(Text("e")->x1 - cx(), -55);
    EXPECT_EQ(Text("f")->y1 - cy(), 350 - 110);
    box().Cls();
    Draw_Beam_Section_Figure(box());
    EXPECT_EQ(Ops(forms::DrawKind::Line).size(), 43u);
    EXPECT_EQ(Ops(forms::DrawKind::Text).size(), 6u);
    EXPECT_EQ(Span(), (std::pair{-1000.0, 1400.0}));
    EXPECT_EQ(Text("f")->x1 - cx(), 1320);  // its right end at 1320 + 10 s
    EXPECT_EQ(Text("杭径")->x1 - cx(), -220);
    EXPECT_TRUE(Has_Line(600, -800, 1400, -800, kFigureCyan));  // g's upper extension line
    EXPECT_TRUE(Has_Line(1300, -800, 1330, -720, kFigureCyan));
}

// Through the window: the same sketches for an empty, an RC and a PC
// project, and each hover's clearing leaves nothing of the other.
TEST_F(PageFiguresTest, TheBeamSketchesAreTheSameForEveryProject) {
    ASSERT_TRUE(shell::testing::Start_Program(main, folder));
    auto& box = *dynamic_cast<forms::PictureBox*>(main.Find("Pic_bm2", 2));
    const auto Sketches = [&] {
        box.Cls();
        figures.Draw_Beam_Length(-1);
        auto length = Describe(box.DisplayList());
        box.Cls();
        figures.Draw_Beam_Section(-1);
        return std::pair{length, Describe(box.DisplayList())};
    };
    const auto empty = Sketches();
    EXPECT_EQ(empty.first.size(), 59u + 8u);
    EXPECT_EQ(empty.second.size(), 43u + 6u);
    const auto path = std::filesystem::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek";
    sim.fileDialogs.ExpectPath(path.string());
    main.Menu_FileOpen_Click();
    ASSERT_EQ(session.data.basic.pier_type, 1);
    EXPECT_EQ(Sketches(), empty);
    session.data.basic.pier_type = 0;
    EXPECT_EQ(Sketches(), empty);
}

// Through the window: the grid handed in, the block size of the basic
// page's layout along the study direction it holds, and the slab's slope field.
TEST_F(PageFiguresTest, TheBlockLoadsReadTheGridAndTheStudyDirection) {
    Open("pc_pier.vek");  // laid out for a block 39 m long and 20 m wide
    auto& grid = *dynamic_cast<forms::FlexGrid*>(main.Find("GridofJijyu", -1));
    auto& box = *dynamic_cast<forms::PictureBox*>(main.Find("Pic_bm2", 0));
    const double cx = box.ScaleWidth() / 2;
    grid.SetRows(17), grid.SetCols(3);  // as the page lays it out
    for (int r = 1; r < grid.Rows(); ++r) grid.SetTextMatrix(r, 1, ""), grid.SetTextMatrix(r, 2, "");
    grid.SetTextMatrix(1, 1, "13.000");
    grid.SetTextMatrix(1, 2, "20.000");
    const auto diagram_corner = [&] {
        for (const auto& op : box.DisplayList())
            if (op.kind == forms::DrawKind::Line && op.color == kFigureYellow && op.x1 == cx - 2000) return op.x2 - cx;
        return -1e9;
    };
    Option("Op_gm0", 11).SetValue(true);  // 法線平行方向: the length
    figures.Draw_Block(-1);
    figures.Draw_Block_Loads(grid, 0);
    EXPECT_NEAR(diagram_corner(), -2000 + 13 * 4000 / 39.0, 1e-9);
    Option("Op_gm0", 12).SetValue(true);  // 法線直角方向: the width
    figures.Draw_Block(-1);
    figures.Draw_Block_Loads(grid, 0);
    EXPECT_NEAR(diagram_corner(), -2000 + 13 * 4000 / 20.0, 1e-9);
    // The block figure clears the box: the diagram goes with it.
    figures.Draw_Block(24);
    EXPECT_EQ(std::count_if(box.DisplayList().begin(), box.DisplayList().end(),
                            [](const auto& op) { return op.color == kFigureYellow; }),
              0);

    auto& slab = *dynamic_cast<forms::PictureBox*>(main.Find("Pic_bm2", 1));
    for (const auto& [text, band] : {std::pair{"2", true}, {"", false}, {"-1", false}, {"abc", false}}) {
        main.Txt_gm11(5).SetText(text);
        slab.Cls();
        figures.Draw_Slab(-1);
        EXPECT_EQ(std::count_if(slab.DisplayList().begin(), slab.DisplayList().end(),
                                [](const auto& op) { return op.kind == forms::DrawKind::FilledBox; }),
                  band ? 1 : 0)
            << text;
    }
}

}  // namespace
}  // namespace harlune::views::testing
