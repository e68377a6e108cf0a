// Page 5 through the Qt view, offscreen, with an example's soil shown and
// the Kh-method drop-down of the grid open: kept as a test artefact.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QWidget>

#include "forms_qt/view.hpp"
#include "pages_fixture.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, PageFiveShowsAnExamplesSoilWithTheMethodListOpen) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek";
    sim.fileDialogs.ExpectPath(example.string());
    main.Menu_FileOpen_Click();
    auto& c = pages.controls();
    main.Switch_Page("doso");
    ASSERT_EQ(main.Cur_Page, 5);
    ASSERT_TRUE(sim.Choose(c.Cmb_gm50(1), 2));
    ASSERT_EQ(c.GridofDoso().CellText(1, 1), "-10.405");
    view.Flush();

    auto* table = qobject_cast<QTableWidget*>(view.WidgetOf(c.GridofDoso()));
    ASSERT_NE(table, nullptr);
    table->setCurrentCell(2, 6);
    table->editItem(table->item(2, 6));
    QApplication::processEvents();
    auto* box = table->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 5);
    box->showPopup();
    // The open list is a window of its own, taken before anything else runs
    // and painted over the main window's picture where it stands.
    QWidget* popup = box->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const QImage list = popup->grab().toImage();
    QWidget* window = view.WindowOf(main);
    ASSERT_NE(window, nullptr);
    const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
    box->hidePopup();
    QImage shot = window->grab().toImage();
    {
        QPainter painter(&shot);
        painter.drawImage(at, list);
    }
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    EXPECT_TRUE(shot.save(QString::fromStdString((artifacts / "harlune_page5_rc_pier_methods.png").string())));
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
