// The main window through the Qt view, offscreen: a screenshot is kept as a
// test artefact.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include "forms_qt/view.hpp"
#include "main_window_fixture.hpp"

namespace harlune::shell::testing {
namespace {

TEST_F(MainWindowTest, QtViewShowsTheMainWindow) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    SetRecent({(folder / "DATA" / "pier1.vek").string()});
    ASSERT_TRUE(Start());
    main.Hint_General(0, 7, 1);
    view.Flush();
    QWidget* window = view.WindowOf(main);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "横桟橋 - 無題");
    QWidget* page1 = view.WidgetOf(main.Tab_gm(0));
    ASSERT_NE(page1, nullptr);
    EXPECT_TRUE(page1->isVisibleTo(window));
    EXPECT_FALSE(view.WidgetOf(main.Tab_gm(1))->isVisibleTo(window));

    const QImage shot = window->grab().toImage();
    EXPECT_GE(shot.width(), 700);
    EXPECT_GE(shot.height(), 500);
    // Not a blank picture: the bars and the page differ from the background.
    int colours = 0;
    const QRgb first = shot.pixel(shot.width() / 2, shot.height() / 2);
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7) colours += shot.pixel(x, y) != first;
    EXPECT_GT(colours, 50);
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    EXPECT_TRUE(shot.save(QString::fromStdString((artifacts / "harlune_main_window.png").string())));

    // The error window of a three-line message.
    main.Input_Error = "杭に対する土層が設定されていません\r　　法線平行方向1列目\r　　法線直角方向12列目";
    main.errorWindow().Show(forms::vbModeless, &main);
    view.Flush();
    QWidget* error = view.WindowOf(main.errorWindow());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->windowTitle().toStdString(), "入力値エラー");
    EXPECT_TRUE(error->grab().toImage().save(
        QString::fromStdString((artifacts / "harlune_error_window.png").string())));
    main.errorWindow().Unload();
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::shell::testing

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
