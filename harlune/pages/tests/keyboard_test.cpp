// The keyboard through the Qt view as a user presses it: the first box of the
// page shown has the focus and shows it, Enter applies what was typed,
// typing into a grid cell starts its edit, Esc closes the editors.
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "harlune/pages/kuisun_editor.hpp"
#include "pile_fixture.hpp"
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

// Where a key pressed on a form goes: the widget of its focused control.
QWidget* Key_Target(forms_qt::View& view, forms::Form& f) {
    view.Flush();
    forms::Control* c = f.ActiveControl();
    return c ? view.WidgetOf(*c) : view.WindowOf(f);
}

// The Qt widget with the keyboard focus, as the model's control.
forms::Control* Focused(forms_qt::View& view) {
    QWidget* w = QApplication::focusWidget();
    return w ? view.ControlOf(w) : nullptr;
}

class Keyboard : public PagesTest {
protected:
    void SetUp() override {
        rt.SetHost(&view);
        ASSERT_TRUE(Start());
        view.Flush();
        QWidget* window = view.WindowOf(main);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override { rt.SetHost(&sim.host); }
    // Keys pressed on the widget of a control, as the keyboard delivers them.
    void Keys(forms::Control& c, const QString& text) {
        QTest::keyClicks(view.WidgetOf(c), text);
        view.Flush();
    }
    void Key(forms::Control& c, Qt::Key key) {
        QTest::keyClick(view.WidgetOf(c), key);
        view.Flush();
    }
    forms_qt::View view{rt};
};

TEST_F(Keyboard, TheFirstBoxOfThePageHasTheFocusAndShowsIt) {
    // At start: page 1, sub-tab 条件その１, its first box.
    forms::Control* first = main.ActiveControl();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Focused(view), first);
    bool onPage = false;
    for (const forms::Control* up = first->Container(); up; up = up->Container()) onPage |= up == &main.Frm_gm01(0);
    EXPECT_TRUE(onPage) << first->Label();
    // The focus is drawn: the focused box looks other than when it is not.
    QWidget* box = view.WidgetOf(*first);
    const QImage focused = box->grab().toImage();
    Save_Window(view, main, "harlune_focus_at_start.png");
    box->clearFocus();
    QApplication::processEvents();
    EXPECT_NE(box->grab().toImage(), focused) << first->Label();
    box->setFocus();
    QApplication::processEvents();

    // Each page shown brings its first box forward.
    Set_Pile_Line_Counts(session.data, 3, 2);
    pages.state().Pile_Cnt = {3, 2};
    main.Enable_Pages(true);
    main.Switch_Page("doso");
    view.Flush();
    forms::Control* soil = Focused(view);
    ASSERT_NE(soil, nullptr);
    EXPECT_TRUE(soil->EffectiveVisible()) << soil->Label();
    bool onSoil = false;
    for (const forms::Control* up = soil->Container(); up; up = up->Container()) onSoil |= up == &main.Tab_gm(4);
    EXPECT_TRUE(onSoil) << soil->Label();
}

TEST_F(Keyboard, EnterAppliesThePileLineCountAsTabDoes) {
    auto& length = main.Txt_gm01(0);
    auto& width = main.Txt_gm01(1);
    QTest::mouseClick(view.WidgetOf(length), Qt::LeftButton);
    Keys(length, "30");
    Key(length, Qt::Key_Return);
    EXPECT_EQ(Focused(view), &width);
    Keys(width, "20");
    Key(width, Qt::Key_Return);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 1));
    view.Flush();
    for (int d : {0, 1}) {
        auto& count = main.Txt_gm02(d);
        QTest::mouseClick(view.WidgetOf(count), Qt::LeftButton);
        Keys(count, d == 0 ? "3" : "4");
        Key(count, Qt::Key_Return);
    }
    // Both counts applied by Enter alone: the lines are laid out and the pile pages open.
    EXPECT_EQ(pages.state().Pile_Cnt, (std::array<std::int16_t, 2>{3, 4}));
    EXPECT_TRUE(main.Toolbar2->ButtonAt(2).enabled);
    Save_Window(view, main, "harlune_enter_applies_pile_counts.png");
}

TEST_F(Keyboard, TypingIntoASoilCellEditsItAndEscClosesThePileEditor) {
    Open_Program_Example("rc_pier.vek");
    Fill_Pile_Lists(pages);
    main.Switch_Page("doso");
    auto& grid = pages.controls().GridofDoso();
    auto* table = static_cast<QTableWidget*>(view.WidgetOf(grid));
    // Layer 1's N value: click the cell, type, Enter.
    int column = -1;
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColTitle(c).find("N値") != std::string::npos) column = c;
    ASSERT_GE(column, 0);
    ASSERT_TRUE(grid.IsEditable(1, column));
    ASSERT_TRUE(sim.ClickCell(grid, 1, column));
    view.Flush();
    ASSERT_EQ(table->currentColumn(), column);
    ASSERT_TRUE(table->hasFocus());
    // The first key reaches the table and opens the cell's editor, which has
    // the focus for the next.
    QTest::keyClick(table, '1');
    QApplication::processEvents();
    ASSERT_TRUE(grid.Editing());
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QApplication::processEvents();
    Save_Window(view, main, "harlune_soil_cell_typing.png");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    view.Flush();
    EXPECT_FALSE(grid.Editing());
    EXPECT_EQ(shell::TextValue(grid.CellText(1, column)), 17);
    // Esc in a cell's editor leaves the cell as it was.
    QTest::keyClicks(table, "9");
    QApplication::processEvents();
    ASSERT_TRUE(grid.Editing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    view.Flush();
    EXPECT_FALSE(grid.Editing());
    EXPECT_EQ(shell::TextValue(grid.CellText(1, column)), 17);

    // The pile editor and the support editor close on Esc, storing nothing.
    main.Switch_Page("kui_sun");
    const auto before = session.data.piles;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        forms::Form* editor = rt.TopModal();
        ASSERT_NE(editor, nullptr);
        dynamic_cast<frmKuiSun&>(*editor).Txt_gm2(1).SetText("99.000");
        QTest::keyClick(Key_Target(view, *editor), Qt::Key_Escape);
        closed = !editor->Visible();
        if (editor->Visible()) dynamic_cast<forms::CommandButton&>(*editor->Find("CB_Cancel")).Press();
    });
    ASSERT_TRUE(sim.DblClickCell(pages.controls().GridofKuiSun(0), 2, 1));
    EXPECT_TRUE(closed);
    main.Switch_Page("cal_pil");
    main.Tab_gm(7).SetTab(1);
    auto& c = pages.controls();
    int shown = 0;
    while (shown < 5 && !c.GridofKuiSeko(shown).EffectiveVisible()) ++shown;
    closed = false;
    QTimer::singleShot(0, [&] {
        forms::Form* editor = rt.TopModal();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(Key_Target(view, *editor), Qt::Key_Escape);
        closed = !editor->Visible();
        if (editor->Visible()) dynamic_cast<forms::CommandButton&>(*editor->Find("CB_Cancel")).Press();
    });
    ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSeko(shown), 1, 1));
    EXPECT_TRUE(closed);
    main.Switch_Page("kihon");
    EXPECT_EQ(session.data.piles, before);
}

}  // namespace
}  // namespace harlune::pages::testing
