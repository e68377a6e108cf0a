// The pile-count dialog frmKSel through the Qt view, offscreen, over an
// example; kept as a test artefact.
#include "ksel_dialog.hpp"
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, ThePileCountDialogShowsOneRowPerPileLine) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    auto shot = Photograph_Modal(rt, view, "harlune_frmKSel.png");
    Show_KSel(pages);
    EXPECT_TRUE(shot());
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
