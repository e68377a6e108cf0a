// Page 6 through the Qt view, offscreen: an example's crane case with the
// grid's list editor open, an uplift case, and the dialog frmPYat; kept as
// test artefacts.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "force_page.hpp"
#include "forms_qt/view.hpp"
#include "pages_fixture.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, PageSixShowsACraneCaseWithItsListOpenAnUpliftCaseAndTheCoefficientDialog) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek";
    sim.fileDialogs.ExpectPath(example.string());
    main.Menu_FileOpen_Click();
    auto& c = pages.controls();
    main.Switch_Page("gai");
    ASSERT_EQ(main.Cur_Page, 6);
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    auto save = [&](const QImage& image, const char* file) {
        EXPECT_TRUE(image.save(QString::fromStdString((artifacts / file).string()))) << file;
    };

    // The uplift case 常時 with "する" and "任意指定".
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "常時"));
    ASSERT_TRUE(sim.Click(c.Op_gm6(5)));
    ASSERT_TRUE(sim.Click(c.Op_gm61(2)));
    view.Flush();
    QWidget* window = view.WindowOf(main);
    ASSERT_NE(window, nullptr);
    save(window->grab().toImage(), "harlune_page6_uplift.png");

    // The crane case with the crane list open over row 1.
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "クレーン設置時"));
    ASSERT_EQ(main.Cur_Case, 2);
    auto& g = c.GridofGPow();
    if (g.TextMatrix(1, 1).empty()) {
        ASSERT_TRUE(sim.ClickCell(g, 1, 1));
        ASSERT_TRUE(sim.Type(g, "5"));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
        ASSERT_TRUE(sim.Type(g, "100"));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }
    ASSERT_TRUE(sim.DblClickCell(g, 1, 3));
    ASSERT_TRUE(c.Cmb_gm600().Visible());
    view.Flush();
    auto* box = qobject_cast<QComboBox*>(view.WidgetOf(c.Cmb_gm600()));
    ASSERT_NE(box, nullptr);
    box->showPopup();
    QWidget* popup = box->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const QImage list = popup->grab().toImage();
    const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
    box->hidePopup();
    QImage shot = window->grab().toImage();
    {
        QPainter painter(&shot);
        painter.drawImage(at, list);
    }
    save(shot, "harlune_page6_crane_list.png");
    ASSERT_TRUE(sim.ClickCell(g, 4, 1));

    // The dialog, photographed once it shows.
    auto shotTaken = std::make_shared<bool>(false);
    QTimer::singleShot(0, [this, &view, save, shotTaken] {
        forms::Form* top = rt.TopModal();
        ASSERT_NE(top, nullptr);
        view.Flush();
        QWidget* w = view.WindowOf(*top);
        ASSERT_NE(w, nullptr);
        save(w->grab().toImage(), "harlune_frmPYat.png");
        *shotTaken = true;
        dynamic_cast<forms::CommandButton&>(*top->Find("CB_Cancel")).Press();
    });
    Show_PYat(pages);
    EXPECT_TRUE(*shotTaken);
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
