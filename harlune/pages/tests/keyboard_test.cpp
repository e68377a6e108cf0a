// The keyboard through the Qt view as a user presses it: the first box of the
// page shown has the focus and shows it, Enter applies what was typed,
// typing into a grid cell starts its edit, Esc closes the editors.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "harlune/pages/kuisun_editor.hpp"
#include "pile_fixture.hpp"
#include "qt_shots.hpp"
#include "wait_for.hpp"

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, vek::testing::kEventDeadlineMs));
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
    // Each entry typed key by key into whatever has the focus, then Enter:
    // on a grid the first key opens the cell's editor, which takes the others.
    void Type_With_Enter(std::initializer_list<std::string> entries) {
        for (const std::string& entry : entries) {
            for (char ch : entry) {
                QTest::keyClick(QApplication::focusWidget(), ch);
                QApplication::processEvents();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            view.Flush();
        }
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

// Is the control ringed: the pixels just outside its widget, on its left
// and right, in the highlight colour?
bool Ringed(forms_qt::View& view, forms::Control& c) {
    QWidget* w = view.WidgetOf(c);
    QWidget* window = w->window();
    const QImage shot = window->grab().toImage();
    const QPoint left = w->mapTo(window, QPoint(-1, w->height() / 2));
    const QPoint right = w->mapTo(window, QPoint(w->width(), w->height() / 2));
    const QColor ring = w->palette().color(QPalette::Highlight);
    return shot.pixelColor(left) == ring && shot.pixelColor(right) == ring;
}

// After each page or sub-tab switch the first box has the keyboard focus,
// wears the ring, and takes the digits typed; the pile editors alike.
TEST_F(Keyboard, DigitsTypedAfterASwitchLandInTheFirstBoxWhichIsRinged) {
    Open_Program_Example("rc_pier.vek");
    Fill_Pile_Lists(pages);
    struct Case {
        const char* page;
        int tab;
        const char* first;
        int index;
        const char* shot;
    };
    const Case cases[] = {
        {"kihon", 1, "Txt_gm02", 0, "harlune_focus_page1_conditions2.png"},
        {"kui_sun", 1, "GridofFsk", -1, "harlune_focus_page2_corrosion.png"},
        {"doso", 0, "GridofDoso", -1, "harlune_focus_page5_soil.png"},
        {"gai", 0, "GridofGPow", -1, "harlune_focus_page6_loads.png"},
        {"cal_pil", 0, "Txt_gm03", 35, "harlune_focus_page8_conditions.png"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.shot);
        main.Switch_Page(k.page);
        auto& tabs = main.Tab_gm(main.Cur_Page - 1);
        if (tabs.Tab() != k.tab) {
            ASSERT_TRUE(sim.ClickTab(tabs, k.tab));
        }
        view.Flush();
        QApplication::processEvents();
        forms::Control* first = main.Find(k.first, k.index);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Focused(view), first);
        EXPECT_TRUE(Ringed(view, *first));
        Save_Window(view, main, k.shot);
        // A list cell takes a key as a choice: 7 is none, and is refused with the list's entries.
        const bool list = first->kind() == forms::Kind::ZebGrid &&
                          static_cast<forms::ZebGrid*>(first)->ColKind(static_cast<forms::ZebGrid*>(first)->Col()) == 1;
        if (list) sim.AnswerNextMessageBox(forms::vbOK, "範囲上限の指定方法は一覧（直接入力、仮想地表面）から選んで下さい");
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QApplication::processEvents();
        view.Flush();
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        if (first->kind() == forms::Kind::TextBox) {
            EXPECT_EQ(static_cast<forms::TextBox*>(first)->Text(), "7");
            static_cast<forms::TextBox*>(first)->SetText(static_cast<forms::TextBox*>(first)->ProgramText());
        } else if (first->kind() == forms::Kind::ZebGrid) {
            auto& g = static_cast<forms::ZebGrid&>(*first);
            EXPECT_EQ(g.Editing(), !list);
            if (!list) {
                EXPECT_EQ(g.EditText(), "7");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
        } else {
            forms::Control* editor = main.ActiveControl();
            ASSERT_EQ(editor->kind(), forms::Kind::TextBox);
            EXPECT_EQ(static_cast<forms::TextBox*>(editor)->Text(), "7");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QApplication::processEvents();
        view.Flush();
    }

    // The pile editor and the pile-head editor: the first box, 杭長 and 埋め込み長.
    struct Editor {
        int page, grid, box;
        const char* shot;
    };
    const Editor editors[] = {{2, 0, 0, "harlune_focus_pile_editor.png"}, {8, 1, 1, "harlune_focus_pile_head_editor.png"}};
    for (const auto& e : editors) {
        SCOPED_TRACE(e.shot);
        main.Switch_Page(e.page == 2 ? "kui_sun" : "cal_pil");
        auto& tabs = main.Tab_gm(main.Cur_Page - 1);
        const int tab = e.page == 2 ? 0 : 3;
        tabs.SetTabEnabled(tab, true);
        ASSERT_TRUE(sim.ClickTab(tabs, tab));
        std::string typed;
        bool ringed = false;
        QTimer::singleShot(0, [&] {
            auto* editor = dynamic_cast<frmKuiSun*>(rt.TopModal());
            ASSERT_NE(editor, nullptr);
            view.Flush();
            QApplication::processEvents();
            auto& box = editor->Txt_gm2(e.box);
            EXPECT_EQ(Focused(view), &box);
            ringed = Ringed(view, box);
            Save_Window(view, *editor, e.shot);
            QTest::keyClicks(QApplication::focusWidget(), "7");
            typed = box.Text();
            editor->CB_Cancel->Press();
        });
        ASSERT_TRUE(sim.DblClickCell(pages.controls().GridofKuiSun(e.grid), 2, 1));
        EXPECT_TRUE(ringed);
        EXPECT_EQ(typed, "7");
    }
}

// Three layer tops typed in the soil grid with Enter land one under the other.
TEST_F(Keyboard, EnterInTheSoilGridMovesDown) {
    Open_Program_Example("rc_pier.vek");
    Fill_Pile_Lists(pages);
    main.Switch_Page("doso");
    view.Flush();
    auto& grid = pages.controls().GridofDoso();
    auto* table = static_cast<QTableWidget*>(view.WidgetOf(grid));
    ASSERT_TRUE(sim.ClickCell(grid, 1, 1));
    view.Flush();
    Type_With_Enter({"1.5", "-3", "-8.25"});
    EXPECT_EQ(grid.CellText(1, 1), "1.500");
    EXPECT_EQ(grid.CellText(2, 1), "-3.000");
    EXPECT_EQ(grid.CellText(3, 1), "-8.250");
    EXPECT_EQ(table->currentRow(), 4);
    EXPECT_EQ(table->currentColumn(), 1);
    Save_Window(view, main, "harlune_soil_enter_moves_down.png");
}

// A block table typed through the view with Enter alone: the positions down
// the first column, Enter on the empty row below them to the top of the
// values, the values down, Enter below them back to the first cell.
TEST_F(Keyboard, ABlockTableTypedWithEnterAloneFillsDownEachColumn) {
    Open_Program_Example("rc_pier.vek");
    for (auto& t : session.data.superstructure.slab.self_weight) t = {};
    main.Switch_Page("jobuko");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 0));
    auto& grid = pages.controls().GridofJijyu();
    ASSERT_EQ(grid.TextMatrix(1, 1), "");
    ASSERT_TRUE(sim.ClickCell(grid, 1, 1));
    view.Flush();
    Type_With_Enter({"0", "2.5", "6", "", "12", "13.5", "11", ""});
    EXPECT_TRUE(sim.messageBoxes.Texts().empty());
    const std::vector<std::string> positions{"0.000", "2.500", "6.000", ""};
    const std::vector<std::string> values{"12.000", "13.500", "11.000", ""};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grid.TextMatrix(r, 1), positions[static_cast<std::size_t>(r - 1)]) << r;
        EXPECT_EQ(grid.TextMatrix(r, 2), values[static_cast<std::size_t>(r - 1)]) << r;
    }
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(Focused(view), &grid);
    Save_Window(view, main, "harlune_block_grid_filled_by_enter.png");
}

// A grid cell clicked through the view: its centre pressed and released.
void Click_Cell(forms_qt::View& view, forms::Control& grid, int row, int col) {
    view.Flush();
    QApplication::processEvents();
    auto* table = static_cast<QTableWidget*>(view.WidgetOf(grid));
    const QRect cell = table->visualRect(table->model()->index(row, col));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    view.Flush();
}

// ホロー桁(桁長): L1 of span 1 clicked, then SL of span 2 (worked out, grey):
// "13.50" typed then lands nowhere. The view marks SL of span 2 as the
// cell chosen, and the first key says why; L1 of span 1 keeps 2.45.
TEST_F(Keyboard, TypingOnAGreyGirderCellSaysWhyAndLandsNowhere) {
    Open_Program_Example("pc_pier.vek");
    main.Switch_Page("jobuko");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 3));
    view.Flush();
    auto& grid = pages.controls().GridofHoroLen();
    auto* table = static_cast<QTableWidget*>(view.WidgetOf(grid));
    const std::string l1 = grid.TextMatrix(1, 4);
    Click_Cell(view, grid, 1, 4);
    ASSERT_EQ(grid.Row(), 1);
    Click_Cell(view, grid, 2, 1);
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(table->currentColumn(), 1);
    sim.AnswerNextMessageBox(forms::vbOK, "SL、GL、KS は杭列の間隔、杭径と受梁の h から求める値で");
    QTest::keyClicks(table, "13.50");
    QTest::keyClick(table, Qt::Key_Return);
    QApplication::processEvents();
    view.Flush();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(sim.messageBoxes.Log().size(), 1u);
    EXPECT_FALSE(pages.controls().Txt_gm200().Visible());
    EXPECT_EQ(grid.TextMatrix(1, 4), l1);
    EXPECT_EQ(grid.TextMatrix(2, 1), "13.00");
    Save_Window(view, main, "harlune_girder_grey_cell_chosen.png");
    // Tab from the grey cell goes on to L1 of its span, where typing lands.
    QTest::keyClick(table, Qt::Key_Tab);
    QApplication::processEvents();
    view.Flush();
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 4);
    Type_With_Enter({"2.45"});
    EXPECT_EQ(grid.TextMatrix(2, 4), "2.45");
    EXPECT_EQ(grid.TextMatrix(1, 4), l1);
    EXPECT_EQ(sim.messageBoxes.Log().size(), 1u);
    Photograph_Last_Message(sim, "harlune_girder_grey_cell_message.png");
}

// The Kh method's list: a key not in it, typed on the list opened by a
// double-click, says which entries it takes, and the cell keeps its method.
// After the caret keys move the cursor, typing goes to the cell moved to,
// not to the Kh method clicked before.
TEST_F(Keyboard, AKhMethodOutsideTheListSaysWhyAndTheCaretKeysMoveTheEntry) {
    Open_Program_Example("rc_pier.vek");
    Fill_Pile_Lists(pages);
    main.Switch_Page("doso");
    view.Flush();
    auto& grid = pages.controls().GridofDoso();
    auto* table = static_cast<QTableWidget*>(view.WidgetOf(grid));
    const std::string method = grid.CellText(1, 6), n = grid.CellText(1, 7);
    const QRect cell = table->visualRect(table->model()->index(1, 6));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    auto* list = table->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(grid.Editing());
    sim.AnswerNextMessageBox(forms::vbOK, "Kh値の計算方法は一覧（1、2、3、4、5、6）から選んで下さい");
    QTest::keyClick(list, '7');
    QApplication::processEvents();
    view.Flush();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_FALSE(grid.Editing());
    EXPECT_EQ(grid.CellText(1, 6), method);

    Click_Cell(view, grid, 1, 6);
    QTest::keyClick(table, Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_EQ(grid.Col(), 7);
    QTest::keyClick(table, '2');
    QApplication::processEvents();
    ASSERT_TRUE(grid.Editing());
    EXPECT_EQ(grid.EditCol(), 7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    view.Flush();
    EXPECT_EQ(grid.CellText(1, 6), method);
    EXPECT_EQ(grid.CellText(1, 7), "2.00");
    EXPECT_NE(n, "2.00");
    EXPECT_EQ(sim.messageBoxes.Log().size(), 1u);
    Photograph_Last_Message(sim, "harlune_kh_method_outside_list.png");
}

// The block grid through the view: a position typed, Tab, a weight typed:
// the weight lands beside the position, not in 上部工勾配, whose 0 % stays.
TEST_F(Keyboard, TabInTheBlockGridGoesToTheNextCellNotTheSlope) {
    Open_Program_Example("rc_pier.vek");
    main.Switch_Page("jobuko");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 0));
    auto& grid = pages.controls().GridofJijyu();
    const std::string slope = main.Txt_gm11(0).Text();
    Click_Cell(view, grid, 2, 1);
    for (const char* keys : {"5"}) QTest::keyClicks(QApplication::focusWidget(), keys);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    view.Flush();
    EXPECT_EQ(Focused(view), &grid);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    Type_With_Enter({"36"});
    EXPECT_EQ(grid.TextMatrix(2, 1), "5.000");
    EXPECT_EQ(grid.TextMatrix(2, 2), "36.000");
    EXPECT_EQ(main.Txt_gm11(0).Text(), slope);
    EXPECT_TRUE(sim.messageBoxes.Texts().empty());
    Save_Window(view, main, "harlune_block_grid_tab.png");
    // From the empty row below the ranges Tab leaves the grid.
    Click_Cell(view, grid, 3, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    view.Flush();
    EXPECT_EQ(Focused(view), &main.Txt_gm11(0));
}

// What Qt says on standard error while a test runs.
std::vector<std::string>* qt_notes = nullptr;
void Keep_Qt_Note(QtMsgType, const QMessageLogContext&, const QString& message) {
    // The offscreen screen's own notes; a person's desktop does not use it.
    if (qt_notes && !message.startsWith("This plugin does not support")) qt_notes->push_back(message.toStdString());
}

// A new corrosion range through the view: its kind's list, opened on the
// empty row by a double-click, shows no choice; the arrow key makes its
// first, 直接入力, and Enter takes it: the row shows its number and the
// protection's first entry. Another range's kind chosen with the mouse in
// the dropped list is taken, and Qt has nothing to say of it.
TEST_F(Keyboard, TheKindListOfANewRangeShowsNoChoiceUntilOneIsMade) {
    Open_Program_Example("rc_pier.vek");
    Fill_Pile_Lists(pages);
    main.Switch_Page("kui_sun");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 1));
    view.Flush();
    auto& grid = pages.controls().GridofFsk();
    ASSERT_EQ(grid.CellText(4, 1), "");
    auto* table = static_cast<QTableWidget*>(view.WidgetOf(grid));
    const QRect cell = table->visualRect(table->model()->index(4, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    auto* list = table->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->currentText(), "");
    QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(list->currentText(), "直接入力");
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    view.Flush();
    EXPECT_EQ(grid.CellText(4, 1), "直接入力");
    EXPECT_EQ(grid.CellText(4, 0), "4");
    EXPECT_EQ(grid.CellText(4, 4), "防食なし");
    EXPECT_TRUE(sim.messageBoxes.Log().empty());
    Save_Window(view, main, "harlune_corrosion_new_range.png");

    std::vector<std::string> notes;
    qt_notes = &notes;
    const QtMessageHandler before = qInstallMessageHandler(Keep_Qt_Note);
    const QRect second = table->visualRect(table->model()->index(2, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, second.center());
    QApplication::processEvents();
    list = table->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    list->showPopup();
    QApplication::processEvents();
    QAbstractItemView* dropped = list->view();
    const QRect item = dropped->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(dropped->viewport(), Qt::LeftButton, {}, item.center());
    QApplication::processEvents();
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    view.Flush();
    qInstallMessageHandler(before);
    qt_notes = nullptr;
    EXPECT_EQ(grid.CellText(2, 1), "仮想地表面");
    EXPECT_EQ(notes, std::vector<std::string>{});
}

// The load grid of a crane case through the view: H typed on the empty row
// says the row needs its position; the position typed there makes the row
// show no crane; a digit on the crane cell says what the list offers and
// opens it, and the arrow key and Enter choose the crane. A digit on a grey
// ratio of the pile-head grid says which design method uses it.
TEST_F(Keyboard, CellsThatTakeNoKeySayWhyAndTheCraneListOpensForTheChoice) {
    Open_Program_Example("rc_pier.vek");
    main.Switch_Page("gai");
    ASSERT_TRUE(sim.Choose(pages.controls().Cmb_gm60(), "クレーン設置時"));
    view.Flush();
    auto& grid = pages.controls().GridofGPow();
    ASSERT_EQ(grid.TextMatrix(3, 1), "");
    Click_Cell(view, grid, 3, 5);
    sim.AnswerNextMessageBox(forms::vbOK, "作用位置 x のない行には水平荷重を入力できません。");
    Keys(grid, "5");
    QApplication::processEvents();
    view.Flush();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(grid.TextMatrix(3, 5), "");
    Photograph_Last_Message(sim, "harlune_load_without_position.png");

    Click_Cell(view, grid, 3, 1);
    Keys(grid, "1");
    Keys(pages.controls().Txt_gm600(), "0");
    Key(pages.controls().Txt_gm600(), Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(3, 1), "10.000");
    for (int col = 3; col <= 6; ++col) EXPECT_EQ(grid.TextMatrix(3, col), "────") << col;
    Click_Cell(view, grid, 3, 3);
    sim.AnswerNextMessageBox(forms::vbOK, "クレーンは一覧（────、クレーン）から選んで下さい");
    Keys(grid, "1");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    auto& list = pages.controls().Cmb_gm600();
    ASSERT_TRUE(list.Visible());
    EXPECT_EQ(main.ActiveControl(), &list);
    Photograph_Last_Message(sim, "harlune_crane_list_key.png");
    Key(list, Qt::Key_Down);
    Key(list, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(3, 3), "クレーン");
    EXPECT_EQ(grid.TextMatrix(3, 4), "休止時");
    Save_Window(view, main, "harlune_crane_chosen_by_keys.png");

    main.Switch_Page("cal_pil");
    main.Tab_gm(7).SetTabEnabled(3, true);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 3));
    auto& heads = pages.controls().GridofKuiSun(1);
    Click_Cell(view, heads, 4, 1);
    sim.AnswerNextMessageBox(forms::vbOK, "押込み鉄筋比は限界状態設計法で入力します");
    Keys(heads, "5");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    Save_Window(view, main, "harlune_pile_head_ratio_chosen.png");
    Photograph_Last_Message(sim, "harlune_pile_head_ratio_key.png");
}

}  // namespace
}  // namespace harlune::pages::testing
