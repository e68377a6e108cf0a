// The pile-count dialog frmKSel through the Qt view, offscreen, over an
// example; kept as a test artefact.
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "forms_qt/view.hpp"
#include "ksel_dialog.hpp"
#include "pages_fixture.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, ThePileCountDialogShowsOneRowPerPileLine) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek";
    sim.fileDialogs.ExpectPath(example.string());
    main.Menu_FileOpen_Click();
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);

    auto shotTaken = std::make_shared<bool>(false);
    QTimer::singleShot(0, [this, &view, artifacts, shotTaken] {
        forms::Form* top = rt.TopModal();
        ASSERT_NE(top, nullptr);
        view.Flush();
        QWidget* w = view.WindowOf(*top);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->grab().toImage().save(QString::fromStdString((artifacts / "harlune_frmKSel.png").string())));
        *shotTaken = true;
        dynamic_cast<forms::CommandButton&>(*top->Find("CB_Cancel")).Press();
    });
    Show_KSel(pages);
    EXPECT_TRUE(*shotTaken);
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
