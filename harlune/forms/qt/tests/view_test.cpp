// The Qt view offscreen: pictures rasterised from the display list, and user input
// through real widgets reaching the model with the same events as the headless path.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "artifacts.hpp"
#include "forms_qt/session.hpp"
#include "forms_qt/view.hpp"
#include "test_form.hpp"
#include "wait_for.hpp"

namespace {

using namespace forms_test;
using forms::testing::Simulator;
using V = std::vector<std::string>;


// The form's picture shown as 200 x 100 black pixels without a border.
PictureBox& ShowPixelPicture(TestForm& form) {
  // Show comes first because it runs Load, and Load runs Design, where a form builds its controls;
  // the picture is fetched only after that.
  form.Show();
  PictureBox& pic = form.Pic();
  pic.SetBorderStyle(0);
  // Sizes are in twips, 15 to a pixel, so 3000 x 1500 twips give the 200 x 100 image the tests
  // count on. The border goes first, so that no pixel is lost to it.
  pic.Move(0, 0, 200 * 15, 100 * 15);
  pic.SetBackColor(kBlack);
  pic.SetScaleMode(vbPixels);
  return pic;
}

using QtView = ::testing::Test;

// The full-width names must map apart: the fixed-pitch face and the proportional one differ by a
// single letter. 9 points are 12 pixels at 96 dots per inch (9 * 96 / 72).
TEST_F(QtView, FontsMapToTheIpaFaces) {
  EXPECT_EQ(forms_qt::MapFontFamily("ＭＳ ゴシック"), "IPAGothic");
  EXPECT_EQ(forms_qt::MapFontFamily("ＭＳ Ｐゴシック"), "IPAPGothic");
  EXPECT_EQ(forms_qt::PixelSizeOf(9), 12);
}

// Compares pixels at exact places and then whole images, so the rasteriser has to be repeatable to
// the pixel. The steps build on each other: the XOR part needs the picture drawn before it, and
// the Refresh part needs the XOR mode left behind.
TEST_F(QtView, PicturesReplayTheirDisplayListAndXorTwiceRestores) {
  Runtime rt;
  TestForm form(rt);
  forms_qt::View view(rt);
  PictureBox& pic = ShowPixelPicture(form);
  pic.Cls();
  // A line one pixel thick: row 10 must turn white and row 11 stay black.
  pic.Line(10, 10, 100, 10, kWhite);
  pic.FilledBox(20, 30, 40, 50, Rgb(255, 255, 0));
  pic.SetFillStyle(vbFSSolid);
  pic.SetFillColor(Rgb(0, 255, 255));
  pic.Circle(150, 50, 20, Rgb(0, 255, 255));
  pic.SetFontSize(10);
  pic.SetForeColor(kWhite);
  pic.SetCurrentX(60);
  pic.SetCurrentY(60);
  pic.Print("杭 12.5");
  QImage before = view.ImageOf(pic);
  ASSERT_EQ(before.size(), QSize(200, 100));
  EXPECT_EQ(before.pixelColor(50, 10), QColor(255, 255, 255));
  EXPECT_EQ(before.pixelColor(50, 11), QColor(0, 0, 0));
  EXPECT_EQ(before.pixelColor(30, 40), QColor(255, 255, 0));
  EXPECT_EQ(before.pixelColor(150, 50), QColor(0, 255, 255));  // filled circle
  // Glyph shapes depend on the font, so any inked pixel in the 50 x 20 area right and down from
  // the print position counts as text.
  bool textInked = false;
  for (int x = 60; x < 110 && !textInked; ++x)
    for (int y = 60; y < 80 && !textInked; ++y) textInked = before.pixelColor(x, y) != QColor(0, 0, 0);
  EXPECT_TRUE(textInked);
  SaveArtifact(before, "forms_qt_picture.png");

  // The rubber band: a white box in XOR, drawn twice.
  pic.SetFillStyle(vbFSTransparent);
  // White XORed over black gives white and over white gives black, so a second pass restores what
  // was there. The fill was switched off before, as a solid one would alter the inside of the band
  // too.
  pic.SetDrawMode(vbXorPen);
  pic.Box(5, 5, 120, 70, kWhite);
  QImage band = view.ImageOf(pic);
  EXPECT_EQ(band.pixelColor(5, 40), QColor(255, 255, 255));
  EXPECT_EQ(band.pixelColor(50, 5), QColor(255, 255, 255));
  EXPECT_EQ(band.pixelColor(50, 10), QColor(255, 255, 255));  // inside the band: untouched
  pic.Box(5, 5, 120, 70, kWhite);
  // The whole image is compared, not samples: one outline pixel treated differently by the two
  // passes would fail here.
  EXPECT_EQ(view.ImageOf(pic), before);

  // Refresh starts a new image: the Paint handler draws it again.
  form.Pic.handlers.Paint = [&](int) {
    // The picture is still in XOR mode from the band, so the handler sets the copy pen itself
    // before it draws.
    pic.SetDrawMode(vbCopyPen);
    pic.Line(0, 99, 199, 99, Rgb(255, 0, 0));
  };
  pic.Refresh();
  QImage repainted = view.ImageOf(pic);
  // The white line at row 10 is gone because the handler doesn't draw it; after a Refresh the
  // picture holds only what Paint puts there.
  EXPECT_EQ(repainted.pixelColor(50, 10), QColor(0, 0, 0));
  EXPECT_EQ(repainted.pixelColor(50, 99), QColor(255, 0, 0));
}

// Checks each edge from both sides: the last pixel that belongs to a shape and the first one
// beyond it. The far coordinates would overflow an int if they were converted before clipping.
TEST_F(QtView, BoxesCoverTheirCornersAndFarPointsAreCutAtTheEdge) {
  Runtime rt;
  TestForm form(rt);
  forms_qt::View view(rt);
  PictureBox& pic = ShowPixelPicture(form);
  // Both corners belong to the box, so it spans columns 10 to 20 and rows 10 to 15, which is 11 x
  // 6 pixels.
  pic.Box(10, 10, 20, 15, kWhite);
  pic.FilledBox(30, 10, 40, 15, Rgb(255, 255, 0));
  pic.SetFillStyle(vbFSSolid);
  pic.SetFillColor(Rgb(0, 255, 255));
  // Here x runs from 60 back to 50. The result must be the same as from 50 to 60: outline at both
  // columns, fill at 55, nothing at 49 or 61.
  pic.Box(60, 10, 50, 15, kWhite);  // corners in any order
  pic.Box(70, 10, 70, 15, kWhite);  // no width: one line
  pic.SetFillStyle(vbFSTransparent);
  // Far beyond the picture in both directions, and a segment leaving it.
  pic.Line(-1e12, 50, 1e12, 50, kWhite);
  // The slope is 1e9 over nearly 5e9, about 1/5, so at x = 55 the line has dropped 10 rows to 90.
  // It leaves the picture at the bottom near x = 105; clipping must not bend it.
  pic.Line(5, 80, 5e9, 80 + 1e9, kWhite);
  // No pixel is expected from a line with a NaN end; the picture only has to be rendered all the
  // same.
  pic.Line(0, 0, std::nan(""), 5, kWhite);
  // Of this box only the top edge, row 60, crosses the picture. With the fill transparent, row 70
  // below it has to stay black.
  pic.Box(-1e15, 60, 1e15, 1e15, Rgb(255, 0, 0));
  pic.Circle(1e12, 1e12, 50, kWhite);
  pic.SetCurrentX(1e12);
  pic.SetCurrentY(-1e12);
  pic.Print("遠");
  QImage image = view.ImageOf(pic);
  // The outline's last column and row are the right and bottom corner's.
  EXPECT_EQ(image.pixelColor(20, 12), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(20, 15), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(21, 12), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(15, 16), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(40, 15), QColor(255, 255, 0));
  EXPECT_EQ(image.pixelColor(41, 12), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(35, 16), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(50, 10), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(60, 15), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(55, 12), QColor(0, 255, 255));
  EXPECT_EQ(image.pixelColor(61, 12), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(49, 12), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(70, 15), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(71, 12), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(0, 50), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(199, 50), QColor(255, 255, 255));
  // The sloping line reaches row 99 at about x = 100 and would be on row 100 at x = 105, already
  // outside, so this pixel keeps the background.
  EXPECT_EQ(image.pixelColor(105, 100 - 1), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(55, 90), QColor(255, 255, 255));  // slope 1/5 from (5, 80)
  EXPECT_EQ(image.pixelColor(100, 60), QColor(255, 0, 0));     // the huge box's top edge
  EXPECT_EQ(image.pixelColor(100, 70), QColor(0, 0, 0));
}

// The same user actions, once through the simulator and once through Qt widgets.
struct Actions {
  std::function<void()> clickOption;
  std::function<void()> typeText;
  std::function<void()> chooseItem;
  std::function<void()> doubleClickCell;
  std::function<void()> editZebCell;
};

// Gives the grids the same contents on both forms. One fixed row and one fixed column leave (1, 1)
// as the first cell that can be edited. It is called after Show, when the controls exist, and
// before the event log is cleared.
void Prepare(TestForm& form) {
  auto& z = form.Zeb();
  z.SetRows(3);
  z.SetCols(3);
  z.SetFixedRows(1);
  z.SetFixedCols(1);
  z.SetColTitle(1, "標高");
  // Three decimals, so the 3.14159 typed later is shown as 3.142.
  z.SetColFormat(1, "#0.000");
  form.Grid->SetTextMatrix(0, 1, "列間隔");
  form.Grid->SetTextMatrix(1, 1, "2.500");
}

// Runs one list of user actions on two forms with a runtime each, then compares their event logs
// and values. An action added to one half needs its counterpart at the same place in the other,
// because the order of events is compared as well.
TEST_F(QtView, WidgetInputReachesTheModelWithTheHeadlessEvents) {
  // Headless.
  Runtime headless;
  Simulator sim(headless);
  TestForm a(headless);
  a.Show();
  Prepare(a);
  // Drops the events of loading and showing, so that the log starts with the first user action, as
  // the other runtime's does.
  headless.ClearEventLog();
  sim.Click(a.Op(1));
  sim.Click(a.Txt(1));
  sim.Type(a.Txt(1), "4.5");
  sim.Choose(a.Cmb(0), 2);
  sim.DblClickCell(a.Grid(), 1, 1);
  // Typed and committed by Enter, which moves down.
  sim.BeginCellEdit(a.Zeb(), 1, 1);
  sim.CellEditText(a.Zeb(), "3.14159");
  sim.Key(a.Zeb(), vbKeyReturn);

  // Through the widgets.
  Runtime rt;
  TestForm b(rt);
  forms_qt::View view(rt);
  forms_qt::QtMessageBoxes boxes;
  // Runtime::MsgBox throws when no service is set, so the boxes are in place before a form can run
  // handlers.
  rt.services.messageBox = &boxes;
  b.Show();
  Prepare(b);
  QWidget* window = view.WindowOf(b);
  ASSERT_NE(window, nullptr);
  // Key events and focus changes need an active window. Activation arrives through the event loop,
  // hence the wait with a deadline.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, vek::testing::kEventDeadlineMs));
  // Brings the widgets up to date with what Prepare changed, before the clicks below rely on their
  // places. Clearing the log comes after it, so that setting up leaves no entries.
  view.Flush();
  rt.ClearEventLog();

  auto* radio = qobject_cast<QRadioButton*>(view.WidgetOf(b.Op(1)));
  ASSERT_NE(radio, nullptr);
  // A radio button reacts only on its indicator and text, and the middle of a wide one can lie
  // beyond both. Six pixels from the left falls on the indicator.
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
  EXPECT_TRUE(b.Op(1).Value());

  auto* line = qobject_cast<QLineEdit*>(view.WidgetOf(b.Txt(1)));
  ASSERT_NE(line, nullptr);
  // The click is part of the comparison: it moves the focus and raises the same events as
  // sim.Click on the headless text box.
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClicks(line, "4.5");
  EXPECT_EQ(b.Txt(1).Text(), "4.5");
  EXPECT_EQ(line->text(), "4.5");

  auto* combo = qobject_cast<QComboBox*>(view.WidgetOf(b.Cmb(0)));
  ASSERT_NE(combo, nullptr);
  QTest::mouseClick(combo, Qt::LeftButton);  // opens the list
  // Two steps down and Enter have to end on entry 2, the one the simulator chose.
  QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  EXPECT_EQ(b.Cmb(0).ListIndex(), 2);
  // The list's popup closes; what its closing posted is handled before the next click.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }, vek::testing::kEventDeadlineMs))
      << "the list's popup stays open";
  QApplication::processEvents();

  auto* grid = qobject_cast<QTableWidget*>(view.WidgetOf(b.Grid()));
  ASSERT_NE(grid, nullptr);
  // A table gets its mouse input through its viewport, and visualRect answers in viewport
  // coordinates, so the clicks below go to the viewport and not to the table widget.
  QRect cell = grid->visualRect(grid->model()->index(1, 1));
  // A real double-click: press and release (Click), then the double press (DblClick).
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(b.Grid->Row(), 1);

  auto* zeb = qobject_cast<QTableWidget*>(view.WidgetOf(b.Zeb()));
  ASSERT_NE(zeb, nullptr);
  QRect zcell = zeb->visualRect(zeb->model()->index(1, 1));
  QTest::mouseClick(zeb->viewport(), Qt::LeftButton, {}, zcell.center());
  QTest::mouseDClick(zeb->viewport(), Qt::LeftButton, {}, zcell.center());
  QApplication::processEvents();
  // The line edit exists only while a cell is being edited, so finding one also proves that the
  // double-click opened the editor.
  auto* editor = zeb->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // Selecting all makes the typed text replace the cell's old contents instead of joining them.
  editor->selectAll();
  QTest::keyClicks(editor, "3.14159");
  QTest::keyClick(editor, Qt::Key_Return);
  // Qt's item delegate commits on Enter through a queued call, so the model has the new text only
  // after the events are processed.
  QApplication::processEvents();
  EXPECT_EQ(b.Zeb->CellText(1, 1), "3.142");
  view.Flush();
  // The model's formatted text must come back to the widget, which until then may still hold what
  // was typed.
  EXPECT_EQ(zeb->item(1, 1)->text(), "3.142");

  // Same model, same events (the editable grid's own clicks and keys aside: its
  // cell editing is the control's inner business).
  V qt = Events(rt);
  V expected = Events(headless);
  // The two event names are taken out of both logs, so whatever else differs, in number or order,
  // still fails the comparison.
  for (const char* inner : {"1:Zeb.Click", "1:Zeb.KeyPress"}) qt.erase(std::remove(qt.begin(), qt.end(), inner), qt.end());
  for (const char* inner : {"1:Zeb.Click", "1:Zeb.KeyPress"})
    expected.erase(std::remove(expected.begin(), expected.end(), inner), expected.end());
  EXPECT_EQ(qt, expected) << rt.FormatEventLog() << "----\n" << headless.FormatEventLog();
  EXPECT_EQ(b.Txt(1).Text(), a.Txt(1).Text());
  EXPECT_EQ(b.Zeb->CellText(1, 1), a.Zeb->CellText(1, 1));

  QImage shot = window->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  SaveArtifact(shot, "forms_qt_form.png");
}

// A line edit selects the word under a double-click by itself, here at most part of the text. The
// handler's own selection of all 6 characters has to win, in the model and, after Flush, in the
// widget.
TEST_F(QtView, DoubleClickingATextBoxRunsItsHandlers) {
  Runtime rt;
  TestForm form(rt);
  forms_qt::View view(rt);
  form.Show();
  form.Txt(1).SetText("12.5 m");
  form.Txt.handlers.DblClick = [&](int i) {
    // The start must be set before the length: SetSelStart resets the length to 0, and
    // SetSelLength limits it to what is left after the start.
    form.Txt(i).SetSelStart(0);
    form.Txt(i).SetSelLength(form.Txt(i).Length());
  };
  QWidget* window = view.WindowOf(form);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, vek::testing::kEventDeadlineMs));
  rt.ClearEventLog();
  auto* line = qobject_cast<QLineEdit*>(view.WidgetOf(form.Txt(1)));
  QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseDClick(line, Qt::LeftButton, {}, QPoint(10, 10));
  view.Flush();
  // Txt(0) had the focus since the form was shown, so its LostFocus comes first. The double press
  // must add DblClick without a second Click.
  EXPECT_EQ(Events(rt), (V{"1:Txt(0).LostFocus", "1:Txt(1).GotFocus", "1:Txt(1).Click", "1:Txt(1).DblClick"}));
  EXPECT_EQ(form.Txt(1).SelLength(), 6);
  EXPECT_EQ(line->selectedText(), "12.5 m");
}

// F1 asks the window for its help wherever the focus is in it: in a box,
// in a grid's cell editor; a window of its own passes it to its owner.
TEST_F(QtView, F1AsksTheWindowForItsHelp) {
  // The override doesn't call the base, whose Form_Help would pass the request on to an owner, so
  // requests end and are counted here.
  struct HelpedForm : TestForm {
    using TestForm::TestForm;
    int asked = 0;
    void Form_Help() override { ++asked; }
  };
  Runtime rt;
  HelpedForm form(rt);
  forms_qt::View view(rt);
  form.Show();
  Prepare(form);
  QWidget* window = view.WindowOf(form);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, vek::testing::kEventDeadlineMs));
  rt.ClearEventLog();
  auto* line = qobject_cast<QLineEdit*>(view.WidgetOf(form.Txt(1)));
  ASSERT_NE(line, nullptr);
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClick(line, Qt::Key_F1);
  EXPECT_EQ(form.asked, 1);
  auto* zeb = qobject_cast<QTableWidget*>(view.WidgetOf(form.Zeb()));
  ASSERT_NE(zeb, nullptr);
  const QRect cell = zeb->visualRect(zeb->model()->index(1, 1));
  QTest::mouseClick(zeb->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(zeb->viewport(), Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
  auto* editor = zeb->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // The focus is now in a line edit created by the grid, not in a control's own widget; the key
  // has to find its way to the form from there too.
  QTest::keyClick(editor, Qt::Key_F1);
  EXPECT_EQ(form.asked, 2);
  view.Flush();
  const V events = Events(rt);
  EXPECT_EQ(std::count(events.begin(), events.end(), "1:frmTest.Help"), 2) << rt.FormatEventLog();

  // A window it owns, shown over it: its own F1 reaches the owner.
  TestForm owned(rt, "frmOwned");
  // Passing the form as owner is what lets the base Form_Help forward the request. The owned form
  // is declared later and so destroyed first, which keeps its owner pointer valid for its whole
  // life.
  owned.Show(vbModeless, &form);
  QWidget* second = view.WindowOf(owned);
  second->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(second, vek::testing::kEventDeadlineMs));
  QTest::keyClick(view.WidgetOf(owned.Txt(0)), Qt::Key_F1);
  EXPECT_EQ(form.asked, 3);
}

// Setting a widget's value makes Qt send signals like those of user input. If the view handed them
// back to the model, events would appear twice in the log checked below.
TEST_F(QtView, ModelChangesFollowWithoutRaisingEvents) {
  Runtime rt;
  TestForm form(rt);
  forms_qt::View view(rt);
  form.Show();
  view.Flush();
  rt.ClearEventLog();
  form.Cmb.handlers.Click = [](int) {};
  form.Txt(0).SetText("abc");  // Change: one event from the model
  form.Cmb(0).SetListIndex(1);
  form.Hsb->SetValue(40);
  form.Frm(0).SetVisible(false);
  form.Tab->SetTab(1);
  view.Flush();
  EXPECT_EQ(qobject_cast<QLineEdit*>(view.WidgetOf(form.Txt(0)))->text(), "abc");
  EXPECT_EQ(qobject_cast<QComboBox*>(view.WidgetOf(form.Cmb(0)))->currentIndex(), 1);
  // isVisibleTo looks only at the widgets between the two, so the answer doesn't depend on the
  // window being on screen. The option itself was never hidden, only the frame around it.
  EXPECT_FALSE(view.WidgetOf(form.Op(0))->isVisibleTo(view.WindowOf(form)));
  EXPECT_TRUE(view.WidgetOf(form.TxtOnTab())->isVisibleTo(view.WindowOf(form)));
  // SetVisible adds no entry. The combo box raises Click but no Change, as its style is 2, where
  // the text can't be typed.
  EXPECT_EQ(Events(rt), (V{"1:Txt(0).Change", "1:Cmb(0).Click", "1:Hsb.Change", "1:Tab.Click"}));
  // Geometry in twips: 15 to a pixel.
  EXPECT_EQ(view.WidgetOf(form.Txt(1))->geometry(), QRect(8, 32, 80, 20));
}

// Takes the border off the outer frame first and keeps a picture of the inner one. If that had
// removed the inner border too, removing it explicitly would change nothing and the two pictures
// would be equal.
TEST_F(QtView, AFrameWithoutBorderLeavesTheFramesInsideItTheirs) {
  Runtime rt;
  TestForm form(rt);
  forms_qt::View view(rt);
  form.Show();
  auto& inner = form.Frm.Create(9, form.Frm(1), 120, 900, 1500, 240);
  form.Frm(1).SetBorderStyle(0);
  view.Flush();
  const QImage bordered = view.WidgetOf(inner)->grab().toImage();
  inner.SetBorderStyle(0);
  view.Flush();
  EXPECT_NE(view.WidgetOf(inner)->grab().toImage(), bordered);
}

// Run has to keep the event loop turning while it waits for the program. If it blocked instead,
// the timer would never tick and the file the program waits for would never be written.
TEST_F(QtView, TheWindowStaysResponsiveWhileAProgramRuns) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folders.
  fs::path folder = fs::temp_directory_path() / ("forms_qt_session_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::copy_file(FORMS_TEST_CHILD, folder / "velmik", fs::copy_options::overwrite_existing);
  Runtime rt;
  forms_qt::Session session(rt, fs::canonical(folder));
  // Making the session is enough to install its process service and to make its view the runtime's
  // host.
  EXPECT_EQ(rt.services.processes, &session.processes);
  EXPECT_EQ(rt.host(), &session.view);
  // The program runs until the event loop has ticked three times.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // The file is made on the third tick exactly; its existence is the signal, so it stays empty.
    if (++ticks == 3) std::ofstream(folder / "ticked");
  });
  timer.start(20);
  forms::ProcessResult r = rt.services.processes->Run({fs::canonical(folder), "velmik", {"until", "ticked"}});
  EXPECT_TRUE(r.Succeeded());
  EXPECT_GE(ticks, 3);
  fs::remove_all(folder);
}

}  // namespace

// The application object lives on main's stack, around every test.
int main(int argc, char** argv) {
  // The last argument 0 keeps a platform already set in the environment, so the tests can also be
  // watched on a real screen. QApplication reads the variable when it is built, so this has to
  // come first.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
