// The main window through the Qt view, offscreen: a screenshot is kept as a
// test artefact.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <fstream>
#include <memory>

#include "forms_qt/view.hpp"
#include "main_window_fixture.hpp"
#include "modal_dialog.hpp"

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

// Counts the times a window is hidden.
struct HideCounter : QObject {
    int hides = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) ++hides;
        return false;
    }
};

// Grabs the splash as soon as it is shown during start-up.
struct SplashGrab : forms::ViewObserver {
    forms_qt::View* view = nullptr;
    QImage image;
    void FormShown(forms::Form& f) override {
        if (f.Name() == "frmSplash") image = view->WindowOf(f)->grab().toImage();
    }
};

void SaveShot(QWidget* w, const char* name) {
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    EXPECT_TRUE(w->grab().toImage().save(QString::fromStdString((artifacts / name).string())));
}

// The model's rectangle of a form centred on the main window's, and the
// window at the model's place.
void ExpectCentredOnMain(forms_qt::View& view, frmMain& main, forms::Form& f) {
    const double dx = (f.Left() + f.Width() / 2) - (main.Left() + main.Width() / 2);
    const double dy = (f.Top() + f.Height() / 2) - (main.Top() + main.Height() / 2);
    EXPECT_LE(std::abs(dx), forms::kTwipsPerPixel) << f.Name();
    EXPECT_LE(std::abs(dy), forms::kTwipsPerPixel) << f.Name();
    QWidget* w = view.WindowOf(f);
    EXPECT_EQ(w->pos(), QPoint(static_cast<int>(f.Left() / forms::kTwipsPerPixel),
                               static_cast<int>(f.Top() / forms::kTwipsPerPixel)))
        << f.Name();
}

TEST_F(MainWindowTest, QtWindowsStayInPlaceAndDialogsOpenCentredOnTheMainWindow) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    SplashGrab splash;
    splash.view = &view;
    rt.AddObserver(&splash);
    ASSERT_TRUE(Start());
    rt.RemoveObserver(&splash);
    // The splash was painted during start-up and is gone with it.
    ASSERT_FALSE(splash.image.isNull());
    EXPECT_EQ(splash.image.pixelColor(10, 10), QColor(0, 50, 100));
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    EXPECT_TRUE(splash.image.save(QString::fromStdString((artifacts / "harlune_splash.png").string())));
    EXPECT_FALSE(rt.FindForm("frmSplash")->Loaded());

    session.data = Runnable_Project();
    session.Take_Data_Snapshot();
    main.Enable_Pages(true);
    view.Flush();
    QWidget* window = view.WindowOf(main);
    HideCounter counter;
    window->installEventFilter(&counter);
    const QPoint at = window->pos();

    for (int page = 1; page <= 8; ++page) {
        main.Toolbar2_ButtonClick(page);
        view.Flush();
        QApplication::processEvents();
    }
    // A run that stops at the pile check: the error window opens centred on
    // the main window with OK focused, and Enter closes it.
    sim.processes.ExpectExit("tismol", 0);
    forms::testing::ScriptedProcesses::Script brannet;
    brannet.result.outcome = forms::ProcessResult::Outcome::Exited;
    brannet.result.exitCode = 0;
    brannet.effect = [&](const forms::ProcessRequest&) {
        std::ofstream(folder / "CHK_DATA") << "          0\n          0\n          1        101\n";
    };
    sim.processes.Expect("brannet", brannet);
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto& error = main.errorWindow();
        QWidget* w = view.WindowOf(error);
        ASSERT_TRUE(w && w->isVisible());
        ExpectCentredOnMain(view, main, error);
        EXPECT_EQ(w->focusWidget(), view.WidgetOf(error.CB_Exit()));
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        SaveShot(w, "harlune_error_window_pile_check.png");
        inspected = true;
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    main.Menu_RunCal_Click();
    EXPECT_TRUE(inspected);
    EXPECT_TRUE(main.Enabled());

    // The version window: centred, OK focused, Esc closes.
    inspected = false;
    QTimer::singleShot(0, [&] {
        auto& about = main.aboutWindow();
        QWidget* w = view.WindowOf(about);
        ExpectCentredOnMain(view, main, about);
        EXPECT_EQ(w->focusWidget(), view.WidgetOf(about.cmdOK()));
        SaveShot(w, "harlune_version_window.png");
        inspected = true;
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    });
    main.Menu_HelpV_Click();
    EXPECT_TRUE(inspected);
    EXPECT_FALSE(main.aboutWindow().Loaded());

    // The progress dialog of the analysis.
    auto& progress = main.progressWindow();
    progress.Show(forms::vbModeless, &main);
    progress.lblMemory->SetCaption("使用メモリ  2.000 MB");
    progress.SetProgress(1, 3);
    view.Flush();
    ExpectCentredOnMain(view, main, progress);
    SaveShot(view.WindowOf(progress), "harlune_progress_dialog.png");
    progress.Unload();
    view.Flush();
    QApplication::processEvents();

    EXPECT_EQ(counter.hides, 0);
    EXPECT_EQ(window->pos(), at);
    window->removeEventFilter(&counter);
    rt.SetHost(&sim.host);
}

// A switch file holding a fraction stops the start: the message names the
// file, the line and the switch to mend.
TEST_F(MainWindowTest, QtStartRefusesASwitchFileByName) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    forms_qt::QtMessageBoxes boxes;
    rt.services.messageBox = &boxes;
    std::ofstream(folder / "ZPr_Hoko", std::ios::binary) << "0\r\n0\r\n1\r\n0.6\r\n";
    std::string title, text;
    vek::testing::WhenModal<QMessageBox> refused([&](QMessageBox* box) {
        title = box->windowTitle().toStdString();
        text = box->text().toStdString();
        SaveShot(box, "harlune_start_switch_file_refused.png");
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(Start());
    EXPECT_EQ(title, "ロードエラー");
    EXPECT_NE(text.find("ZPr_Hoko の 4 行目: 4 番目の切替「0.6」は整数（-32768～32767）ではありません"),
              std::string::npos)
        << text;
    rt.SetHost(&sim.host);
}

// Switch files short of their switch start the program all the same, the
// switches 0: the warning box over the main window says what each lacks and
// what is taken instead, and OK leaves the main window to work in.
TEST_F(MainWindowTest, QtStartWarnsOfASwitchFileShortOfItsSwitch) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    forms_qt::QtMessageBoxes boxes;
    rt.services.messageBox = &boxes;
    std::ofstream(folder / "PC_HORO", std::ios::binary) << "$ catalogue\r\n";
    std::ofstream(folder / "PileNum_Flg", std::ios::binary) << "";
    std::string title, text;
    bool overMain = false;
    // The box comes after the splash and the main window.
    vek::testing::WhenModal<QMessageBox> warned([&](QMessageBox* box) {
        title = box->windowTitle().toStdString();
        text = box->text().toStdString();
        overMain = view.WindowOf(main) && view.WindowOf(main)->isVisible();
        SaveShot(box, "harlune_start_switch_file_short.png");
        QTest::keyClick(box, Qt::Key_Return);
    });
    ASSERT_TRUE(Start());
    EXPECT_EQ(title, "警告");
    EXPECT_TRUE(overMain);
    EXPECT_NE(text.find("PC_HORO に切替が 1 個ありません（0 個）: ない切替を 0 とし、16 種類のホロー桁のカタログ "
                        "HoroData.hro を使います"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("PileNum_Flg に切替が 1 個ありません（0 個、最初の項目は注記です）: ない切替を 0 とし、"
                        "杭の本数の上限は各方向 20 本です"),
              std::string::npos)
        << text;
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.Pile_Line_Limit(), 20);
    rt.services.messageBox = &sim.messageBoxes;
    rt.SetHost(&sim.host);
}

// What the user reads when a command cannot go on, in the Qt dialogs: a
// file that is no project, results of another project, a pile head the
// template left empty. Each is photographed and closed as the user would.
TEST_F(MainWindowTest, QtMessagesSayInJapaneseWhatToFix) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    forms_qt::QtMessageBoxes boxes;
    ASSERT_TRUE(Start());
    rt.services.messageBox = &boxes;
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    // Grabs the message box once it shows, then presses its default button;
    // kept until the command returns.
    auto photograph = [&](const char* file, std::string& title, std::string& text) {
        return std::make_unique<vek::testing::WhenModal<QMessageBox>>(
            [&, file](QMessageBox* box) {
                title = box->windowTitle().toStdString();
                text = box->text().toStdString();
                EXPECT_TRUE(box->grab().toImage().save(QString::fromStdString((artifacts / file).string())));
                QTest::keyClick(box, Qt::Key_Return);
            },
            file);
    };
    std::string title, text;
    std::ofstream(folder / "DATA" / "report.vek", std::ios::binary) << "%PDF-1.7\r\n%\xFE\xFF\r\n";
    sim.fileDialogs.ExpectPath((folder / "DATA" / "report.vek").string());
    auto shot = photograph("harlune_open_not_a_project.png", title, text);
    main.Menu_FileOpen_Click();
    EXPECT_EQ(title, "ファイルエラー");
    EXPECT_NE(text.find("横桟橋の計算データ（*.vek）ではありません"), std::string::npos) << text;

    shot = photograph("harlune_results_of_no_run.png", title, text);
    main.Menu_RunDisp_Click();
    EXPECT_EQ(title, "確認");
    EXPECT_NE(text.find("検討結果はありません"), std::string::npos) << text;

    // A pile whose head values the template left at 0: the run stops before
    // any program with page, sub-tab, grid row and pile lines named.
    session.data = Runnable_Project();
    session.data.basic.design_method = 0;
    session.data.piles[2][3].dims.embedment = 0;
    session.Take_Data_Snapshot();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto& error = main.errorWindow();
        QWidget* w = view.WindowOf(error);
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_EQ(w->windowTitle().toStdString(), "入力値エラー");
        EXPECT_EQ(error.Lbl_gm->Caption(), "杭頭部の諸元が入力されていない箇所があります\n　　埋め込み長（法線平行方向 杭2 列目"
                                           "　法線直角方向 杭3 列目） が入力されていません\n　　「計算条件」のページの"
                                           "「杭頭部の検討２」で入力して下さい");
        SaveShot(w, "harlune_error_window_pile_head.png");
        shown = true;
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    main.Menu_RunCal_Click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(sim.processes.Log().empty());

    // Piles that run through each other: Brannet's warning, read and closed
    // with OK, and the run goes on to the analysis (which stops here).
    session.data = Runnable_Project();
    session.Take_Data_Snapshot();
    sim.processes.ExpectExit("tismol", 0);
    forms::testing::ScriptedProcesses::Script brannet;
    brannet.result.outcome = forms::ProcessResult::Outcome::Exited;
    brannet.result.exitCode = 0;
    brannet.effect = [&](const forms::ProcessRequest&) {
        std::ofstream(folder / "CHK_DATA", std::ios::binary)
            << "          0          0\r\n          0          0\r\n          0          0\r\n          2\r\n"
               "        101        102    -31.528     -1.000\r\n        103        104    -34.800     -0.577\r\n";
    };
    sim.processes.Expect("brannet", brannet);
    forms::testing::ScriptedProcesses::Script velmik = brannet;
    velmik.effect = [&](const forms::ProcessRequest&) { std::ofstream(folder / "CAL_FLG") << "1\r\n"; };
    sim.processes.Expect("velmik", velmik);
    shot = photograph("harlune_pile_clash_warning.png", title, text);
    main.Menu_RunCal_Click();
    EXPECT_EQ(title, "警告");
    EXPECT_NE(text.find("法線平行方向 杭1 列目　法線直角方向 杭3 列目 と\n　　法線平行方向 杭1 列目　法線直角方向 杭4 列目"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("標高 -34.800 m で純間隔 -0.577 m"), std::string::npos) << text;
    ASSERT_EQ(sim.processes.Log().size(), 3u);
    EXPECT_EQ(sim.processes.Log().back().program, "velmik");
    EXPECT_TRUE(main.Enabled());
    rt.services.messageBox = &sim.messageBoxes;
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
