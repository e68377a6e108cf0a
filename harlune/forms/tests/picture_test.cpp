// Drawing statements, checked on the display list.
#include <gtest/gtest.h>

#include <cmath>

#include "test_form.hpp"

namespace {

using namespace forms_test;
using forms::testing::Simulator;

// Drives a picture box with drawing statements and reads back the entries they leave in its
// display list. Each fixture test builds its own runtime, simulator and form, in that order
// because the last two take the runtime, and SetUp shows the form before anything is drawn.
// Settings such as colour, fill and scale are made first and then looked for in the entries of
// later statements. Mouse input goes through the simulator and comes back through the form's
// handlers. The palette test needs no form.
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override { form.Show(); }
  Runtime rt;
  Simulator sim{rt};
  TestForm form{rt};
  PictureBox& pic() { return form.Pic(); }
};

TEST_F(Drawing, ScaleModesMapToPixels) {
  // 3015 x 1515 twips outside, a 2-pixel border each side.
  EXPECT_EQ(pic().InnerPixelWidth(), 197);
  // 1515 / 15 = 101 pixels, less 2 x 2 of border, leaves 97; the width goes 201 - 4 = 197 in the
  // same way.
  EXPECT_EQ(pic().InnerPixelHeight(), 97);
  EXPECT_DOUBLE_EQ(pic().ScaleWidth(), 197 * 15);
  pic().Line(150, 300, 1500, 300);
  // The entry holds pixels, not scale units: 150 / 15 = 10 across and 300 / 15 = 20 down.
  EXPECT_DOUBLE_EQ(pic().DisplayList().back().px1, 10);
  EXPECT_DOUBLE_EQ(pic().DisplayList().back().py2, 20);
  pic().SetScaleMode(vbPixels);
  EXPECT_DOUBLE_EQ(pic().ScaleWidth(), 197);
  pic().Scale(-10, 20, 10, -20);  // user scale, y upward
  pic().PSet(0, 0);
  // x runs from -10 to 10 over 197 pixels, so 0 lies at 10/20 x 197 = 98.5; y runs from 20 down to
  // -20 over 97, so 0 lies at 20/40 x 97 = 48.5.
  EXPECT_DOUBLE_EQ(pic().DisplayList().back().px1, 98.5);
  EXPECT_DOUBLE_EQ(pic().DisplayList().back().py1, 48.5);
  EXPECT_DOUBLE_EQ(pic().FromPixelX(98.5), 0);
  // Scale itself switched the mode, which was vbPixels until then.
  EXPECT_EQ(pic().ScaleMode(), vbUser);
  pic().ScaleReset();
  EXPECT_DOUBLE_EQ(pic().ScaleLeft(), 0);
}

TEST(Palette, SixteenColours) {
  EXPECT_EQ(QBColor(10), Rgb(0, 255, 0));
  EXPECT_EQ(QBColor(12), Rgb(255, 0, 0));
  EXPECT_EQ(QBColor(15), kWhite);
  EXPECT_EQ(QBColor(7), Rgb(192, 192, 192));
}

TEST_F(Drawing, LinesBoxesAndTheCurrentPoint) {
  pic().SetForeColor(kWhite);
  pic().Line(10, 20, 30, 40);
  pic().LineTo(50, 60, Rgb(0, 255, 255));
  EXPECT_DOUBLE_EQ(pic().CurrentX(), 50);
  pic().SetFillStyle(vbUpwardDiagonal);
  pic().SetFillColor(Rgb(255, 255, 0));
  pic().Box(0, 0, 100, 100);
  pic().FilledBox(0, 0, 10, 10, Rgb(1, 2, 3));
  pic().SetDrawStyle(vbDot);
  pic().SetDrawMode(vbXorPen);
  pic().SetDrawWidth(2);
  pic().Line(0, 0, 1, 1);
  const auto& ops = pic().DisplayList();
  // Only the five drawing calls leave entries, the setters none. The assertion ends the test here
  // if any is missing, before the indexing below.
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops[0].color, kWhite);
  EXPECT_EQ(ops[1].kind, DrawKind::Line);
  EXPECT_DOUBLE_EQ(ops[1].x1, 30);  // continued from the last point
  EXPECT_EQ(ops[1].color, Rgb(0, 255, 255));
  EXPECT_EQ(ops[2].kind, DrawKind::Box);
  EXPECT_EQ(ops[2].fillStyle, vbUpwardDiagonal);
  EXPECT_EQ(ops[2].fillColor, Rgb(255, 255, 0));
  EXPECT_EQ(ops[3].kind, DrawKind::FilledBox);
  // The colour passed to FilledBox wins over the FillColor still set for the Box before it.
  EXPECT_EQ(ops[3].fillColor, Rgb(1, 2, 3));
  EXPECT_EQ(ops[4].drawStyle, vbDot);
  EXPECT_EQ(ops[4].drawMode, vbXorPen);
  EXPECT_EQ(ops[4].drawWidth, 2);
}

TEST_F(Drawing, CirclesArcsAndPoints) {
  pic().SetFillStyle(vbFSSolid);
  pic().SetFillColor(kWhite);
  pic().Circle(300, 300, 150, kWhite);
  pic().Arc(300, 300, 150, kWhite, 0, M_PI / 2);
  pic().Ellipse(600, 300, 150, kWhite, 0.5);
  const auto& ops = pic().DisplayList();
  // 150 twips at 15 a pixel.
  EXPECT_DOUBLE_EQ(ops[0].pradius, 10);
  EXPECT_EQ(ops[0].fillStyle, vbFSSolid);
  EXPECT_TRUE(ops[1].hasArc);
  EXPECT_DOUBLE_EQ(ops[1].arcEnd, M_PI / 2);
  EXPECT_DOUBLE_EQ(ops[2].aspect, 0.5);
  // The current point is left at the centre of the last figure, not on its edge.
  EXPECT_DOUBLE_EQ(pic().CurrentX(), 600);
}

TEST_F(Drawing, PrintPlacesTextAtTheCurrentPointByNominalWidths) {
  pic().SetFontSize(10);
  pic().SetCurrentX(50);
  pic().SetCurrentY(50);
  EXPECT_DOUBLE_EQ(pic().TextWidth("ホロー桁"), 800);  // 4 full-width x 10 pt x 20
  // Half-width characters count half the font size: 6 x 5 pt x 20 = 600 twips.
  EXPECT_DOUBLE_EQ(pic().TextWidth("12.345"), 600);
  EXPECT_DOUBLE_EQ(pic().TextHeight(), 200);
  pic().Print("ホロー桁", false);
  // With false the line stays open, so the point only moves on by the text's width: 50 + 800.
  EXPECT_DOUBLE_EQ(pic().CurrentX(), 850);
  pic().Print("x");
  // Ending the line takes x back to 0, not to the 50 where the text began, and moves y down one
  // text height: 50 + 200 = 250.
  EXPECT_DOUBLE_EQ(pic().CurrentX(), 0);
  EXPECT_DOUBLE_EQ(pic().CurrentY(), 250);
  const auto& t = pic().DisplayList().front();
  EXPECT_EQ(t.kind, DrawKind::Text);
  EXPECT_EQ(t.text, "ホロー桁");
  EXPECT_DOUBLE_EQ(t.fontSize, 10);
  EXPECT_TRUE(t.fontTransparent);
}

TEST_F(Drawing, ClsAndRefreshStartANewImageAndPaintRunsBeforeRefreshReturns) {
  int paints = 0;
  form.Pic.handlers.Paint = [&](int) {
    ++paints;
    pic().Line(0, 0, 100, 100);
  };
  pic().Line(0, 0, 5, 5);
  auto generation = pic().Generation();
  pic().Refresh();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(pic().DisplayList().size(), 1u);  // the old line is gone, Paint's is there
  EXPECT_GT(pic().Generation(), generation);
  pic().Cls();
  EXPECT_TRUE(pic().DisplayList().empty());
  EXPECT_DOUBLE_EQ(pic().CurrentX(), 0);
  // AutoRedraw keeps the picture: Refresh only shows it.
  pic().SetAutoRedraw(true);
  pic().Line(0, 0, 1, 1);
  pic().Refresh();
  // Still the one call from the first Refresh; the single entry checked next is the line drawn
  // since Cls.
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(pic().DisplayList().size(), 1u);
}

TEST_F(Drawing, MouseEventsArriveInTheScaleWithButtonCodes) {
  // Makes one unit one pixel of the inner area, so positions can be compared as whole numbers.
  pic().Scale(0, 0, 197, 97);
  std::vector<std::string> seen;
  form.Pic.handlers.MouseDown = [&](int, int button, int, double x, double y) {
    // Rounds before the cast, which would otherwise cut a result such as 9.9999 down to 9.
    seen.push_back("down " + std::to_string(button) + " " + std::to_string(static_cast<int>(std::lround(x))) + "," +
                   std::to_string(static_cast<int>(std::lround(y))));
  };
  form.Pic.handlers.MouseMove = [&](int, int button, int, double, double) { seen.push_back("move " + std::to_string(button)); };
  form.Pic.handlers.MouseUp = [&](int, int button, int, double, double) { seen.push_back("up " + std::to_string(button)); };
  sim.MouseDown(pic(), vbLeftButton, 0, 10, 20);
  sim.MouseMove(pic(), vbLeftButton, 0, 11, 21);
  sim.MouseUp(pic(), vbLeftButton, 0, 11, 21);
  sim.MouseDown(pic(), vbRightButton, 0, 3, 4);
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 10,20", "move 1", "up 1", "down 2 3,4"}));
  // Pressing a button on the picture also makes it the active control.
  EXPECT_EQ(form.ActiveControl(), &pic());
}

}  // namespace
