// Page 5 through the Qt view, offscreen, with an example's soil shown and
// the Kh-method drop-down of the grid open: kept as a test artefact.
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>

#include "../../forms/qt/tests/fit_check.hpp"
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, PageFiveShowsAnExamplesSoilWithTheMethodListOpen) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    auto& c = pages.controls();
    main.Switch_Page("doso");
    ASSERT_EQ(main.Cur_Page, 5);
    ASSERT_TRUE(sim.Choose(c.Cmb_gm50(1), 2));
    // Pile 3, raked 10 degrees from 13.25 m: its axis meets the slope
    // y = 0.25 x - 13 at x = 15.443 m, -9.139 m.
    ASSERT_EQ(c.GridofDoso().CellText(1, 1), "-9.139");
    view.Flush();

    auto* table = qobject_cast<QTableWidget*>(view.WidgetOf(c.GridofDoso()));
    ASSERT_NE(table, nullptr);
    table->setCurrentCell(2, 6);
    table->editItem(table->item(2, 6));
    QApplication::processEvents();
    auto* box = table->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 6);
    Save_Image(Grab_With_Open_List(view, main, *box), "harlune_page5_rc_pier_methods.png");
    table->closePersistentEditor(table->item(2, 6));
    box->hide();
    QApplication::processEvents();

    // The 支持地盤 list opens wide enough to read its longest choice whole
    // beside its arrow, though its column is narrower.
    table->setCurrentCell(2, 5);
    table->editItem(table->item(2, 5));
    QApplication::processEvents();
    QComboBox* friction = nullptr;
    for (auto* b : table->findChildren<QComboBox*>())
        if (b->isVisible() && b->count() == 5 && b->itemText(0) == QString::fromUtf8("支○負○")) friction = b;
    ASSERT_NE(friction, nullptr);
    for (int i = 0; i < friction->count(); ++i)
        EXPECT_GE(friction->width(), forms_qt::testing::Combo_Needs(*friction, friction->itemText(i)))
            << friction->itemText(i).toStdString();
    view.Flush();
    Save_Window(view, main, "harlune_page5_friction_list.png");
    rt.SetHost(&sim.host);
}

// The Kh-method list opened on a layer of method 6 and left by a click on
// another cell: the layer keeps its 6 on the screen and in the project,
// and nothing is marked changed. A choice made in the list is taken.
TEST_F(PagesTest, AMethodListOpenedAndLeftInTheWindowKeepsItsMethod) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    auto& c = pages.controls();
    main.Switch_Page("doso");
    auto& soil = c.GridofDoso();
    ASSERT_EQ(soil.CellText(2, 6), "6");
    view.Flush();
    auto* table = qobject_cast<QTableWidget*>(view.WidgetOf(soil));
    ASSERT_NE(table, nullptr);
    auto open_list = [&](int row) {
        table->setCurrentCell(row, 6);
        table->editItem(table->item(row, 6));
        QApplication::processEvents();
        QComboBox* open = nullptr;
        for (auto* b : table->findChildren<QComboBox*>())
            if (b->isVisible()) open = b;
        return open;
    };
    auto* box = open_list(2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText().toStdString(), "6");
    table->setCurrentCell(3, 1);
    QApplication::processEvents();
    view.Flush();
    EXPECT_EQ(soil.CellText(2, 6), "6");
    EXPECT_EQ(table->item(2, 6)->text().toStdString(), "6");
    main.Switch_Page("kihon");
    EXPECT_EQ(session.data.pile(1, 1).soil.kh_method[2], 6);
    EXPECT_EQ(session.Changed_Flg[1], 0);

    // A method no list offers (a file may hold one) is kept as well: the
    // list shows none, and leaving it is still no choice.
    main.Switch_Page("doso");
    soil.SetCellText(3, 6, "9");
    view.Flush();
    box = open_list(3);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText().toStdString(), "");
    table->setCurrentCell(4, 1);
    QApplication::processEvents();
    EXPECT_EQ(soil.CellText(3, 6), "9");

    box = open_list(2);
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(box->findText("4"));
    table->setCurrentCell(3, 1);
    QApplication::processEvents();
    EXPECT_EQ(soil.CellText(2, 6), "4");
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
