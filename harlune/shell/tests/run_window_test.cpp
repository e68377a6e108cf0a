#include "common/run_record.hpp"
#include "main_window_fixture.hpp"

#include "common/text_file.hpp"
#include "harlune/shell/exchange_files.hpp"

namespace harlune::shell::testing {
namespace {

using namespace forms;
using forms::testing::ScriptedProcesses;

class RunFromWindow : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        session.data = Runnable_Project();
        session.Take_Data_Snapshot();
    }
    // A batch program that ends with `code`, after `effect`, checking that the
    // main window is disabled while it runs.
    void Program(const std::string& name, int code, std::function<void()> effect = {},
                 std::vector<std::string> lines = {}) {
        ScriptedProcesses::Script s;
        s.result.outcome = ProcessResult::Outcome::Exited;
        s.result.exitCode = code;
        s.stdoutLines = std::move(lines);
        s.effect = [this, name, effect](const ProcessRequest& request) {
            EXPECT_FALSE(main.Enabled()) << name;
            EXPECT_EQ(request.programFolder, folder);
            if (effect) effect();
        };
        sim.processes.Expect(name, std::move(s));
    }
    void Write(const char* name, const std::string& text) { std::ofstream(folder / name) << text; }
    // The four programs of a run that completes, with the smallest result
    // summary: one pile, the ordinary case alone.
    void Script_Complete_Run() {
        Program("tismol", 0);
        Program("brannet", 0, [&] { Write("CHK_DATA", "          0\n          0\n          0\n"); });
        Program("velmik", 0, [&] { Write("CAL_FLG", "0\n"); }, {"使用メモリ  2.000 MB", "progress 1 4", "progress 4 4"});
        Program("qantor", 0, [&] {
            std::string kekka = "          1\n";
            for (int c = 0; c < 8; ++c) kekka += "         -1\n";
            kekka += "          1          0          0          0\n"
                     "      0.500      0.000    140.000\n      1.000    900.000    700.000  735.500000\n"
                     "          0\n";
            for (int g = 0; g < 5; ++g) kekka += "         -1\n";
            kekka += "          0          1          1\n          1          1          1          1\n"
                     "          0          0          0\n          0          0          0\n"
                     "      850.0      900.0     1200.0\n          0          0         -1          0          0\n"
                     "      9.000      0.900\n          0      3.500      0.400      2.000      0.300\n";
            Write("kekka.dat", kekka);
            // The mark of a whole report of this run.
            ASSERT_TRUE(common::WriteRunRecord(folder, "qantor", {common::RunIdentityOf(folder), {}}));
        });
    }
};

TEST_F(RunFromWindow, InputErrorIsShownInTheErrorWindowWithItsHelpPage) {
    session.data.geometry.deck_top = session.data.geometry.deck_bottom;
    sim.OnNextModal([&](Form& f) {
        auto& error = main.errorWindow();
        ASSERT_EQ(&f, &error);
        EXPECT_EQ(error.Caption(), "入力値エラー");
        // The rule broken in the words Open and the page use, and the page it is mended on.
        EXPECT_EQ(error.Lbl_gm->Caption(),
                  "横桟橋の上部工天端高・上部工下端高の入力が正しくありません\n"
                  "　　上部工下端高 2.800 m が 上部工天端高 2.800 m より低くありません（どちらかを直して下さい）\n"
                  "　　「基本条件」のページの「条件その１」で入力できる値に直して下さい");
        // Wider than its first line alone: the window holds the longest.
        EXPECT_GT(error.Width(), 9 * 29 * 20 + 1200);
        // F1 shows the same page. After the help, Enter is OK again.
        sim.HelpKey();
        sim.Click(error.CB_Help());
        EXPECT_TRUE(error.CB_Exit->HasFocus());
        sim.Key(forms::vbKeyReturn);
        EXPECT_FALSE(error.Visible());
    });
    main.Menu_RunCal_Click();
    EXPECT_EQ(sim.help.log,
              std::vector<fs::path>(2, folder / "help/横桟橋の上部工天端高・上部工下端高の入力が正しくありません.htm"));
    EXPECT_TRUE(sim.desktop.log.empty());
    EXPECT_TRUE(sim.processes.Log().empty());
    EXPECT_FALSE(fs::exists(folder / "VEK_WIN.CAL"));
    EXPECT_TRUE(main.Enabled());
}

TEST_F(RunFromWindow, CompleteRunWritesTheAnalysisCopyAndEnablesTheWindow) {
    session.Changed_Flg = {-1, 0};
    Script_Complete_Run();
    // A complete run ends in the result window, the main window disabled behind it.
    sim.OnNextModal([&](Form& f) {
        EXPECT_EQ(f.Name(), "frmRKL");
        EXPECT_FALSE(main.Enabled());
        f.Unload();
    });
    main.Toolbar1_ButtonClick(5);
    EXPECT_EQ(sim.host.shown.back(), "frmRKL");
    EXPECT_EQ(sim.processes.Log().size(), 4u);
    EXPECT_TRUE(main.Enabled());
    EXPECT_TRUE(fs::exists(folder / "VEK_WIN.CAL"));
    EXPECT_EQ(session.data.basic.run_mode, 0);
    EXPECT_EQ(session.Changed_Flg[0], 0);
    EXPECT_TRUE(main.run().ReportReady());
    EXPECT_FALSE(main.progressWindow().Loaded());
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(folder / "CAL_DATA", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"UNTITLED", (folder / "DATA").string() + "/"}));
    EXPECT_TRUE(Boxes().empty());
}

// The results and the report in the program folder are the last run's: after
// New, Open or Import they belong to another project and are not offered.
TEST_F(RunFromWindow, ResultsAndReportAreOfferedOnlyForTheProjectThatWasRun) {
    Script_Complete_Run();
    std::string caption;
    sim.OnNextModal([&](Form& f) {
        caption = f.Caption();
        f.Unload();
    });
    main.Menu_RunCal_Click();
    // The window names whose run it shows: the project and the minute it started.
    EXPECT_EQ(caption.rfind("検討結果一覧 - UNTITLED", 0), 0u) << caption;
    EXPECT_NE(caption.find("の計算）"), std::string::npos) << caption;
    // Shown again from the menu, for the same project.
    sim.OnNextModal([&](Form& f) { f.Unload(); });
    sim.ClickMenu(main.Menu_RunDisp());
    EXPECT_EQ(sim.host.shown.size(), 2u);

    struct Step {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"open", [&] {
             sim.fileDialogs.ExpectPath(Project("other.vek").string());
             main.Menu_FileOpen_Click();
         }},
        {"new", [&] { main.Menu_FileNew_Click(); }},
        {"import", [&] {
             sim.fileDialogs.ExpectPath(Project("other.cdt").string());
             main.Menu_Inport_Click();
         }},
    };
    for (const auto& step : steps) {
        // Each step starts from a project that was run.
        session.data = Runnable_Project();
        session.Take_Data_Snapshot();
        Script_Complete_Run();
        sim.OnNextModal([&](Form& f) { f.Unload(); });
        main.Menu_RunCal_Click();
        ASSERT_TRUE(main.run().ReportReady()) << step.what;
        session.Changed_Flg = {0, 0};
        step.act();
        sim.messageBoxes.Clear();
        const auto shown = sim.host.shown.size();
        sim.AnswerNextMessageBox(vbOK, "検討結果はありません");
        sim.ClickMenu(main.Menu_RunDisp());
        sim.AnswerNextMessageBox(vbOK, "帳票がありません");
        sim.ClickButton(main.Toolbar1(), "print");
        EXPECT_EQ(sim.host.shown.size(), shown) << step.what;
        EXPECT_EQ(sim.messageBoxes.Log().size(), 2u) << step.what;
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << step.what;
    }
    EXPECT_EQ(sim.processes.Log().size(), 16u);  // no viewer
}

// Opening the very project that was run, unchanged, offers its run again;
// wherever the files do not prove that, it is not offered.
TEST_F(RunFromWindow, OpeningTheProjectThatWasRunOffersItsRun) {
    Project_Data data = Runnable_Project();
    const fs::path pier = Project("pier.vek", data);
    const struct {
        const char* what;
        std::function<void()> after_run;  // what happens between the run and the Open
        const char* opened;
        bool offered;
    } cases[] = {
        {"the same file, unchanged", [] {}, "pier.vek", true},
        {"the file saved again with a change", [&] {
             Project_Data changed = data;
             changed.geometry.deck_top += 0.5;
             Project("pier.vek", changed);
         }, "pier.vek", false},
        {"a copy of the file under another name", [&] { fs::copy_file(pier, folder / "DATA" / "copy.vek"); },
         "copy.vek", false},
        {"a later run that stopped: no result summary", [&] { fs::remove(folder / "kekka.dat"); }, "pier.vek", false},
        {"an analysis that failed", [&] { Write("CAL_FLG", "1\n"); }, "pier.vek", false},
        {"a report not marked whole: its record gone", [&] { fs::remove(folder / "RUN_QANTOR"); }, "pier.vek", false},
        {"the seismic window's copy in run mode 1", [&] {
             Project_Session other;
             other.catalogs = session.catalogs;
             other.version = session.version;
             ASSERT_TRUE(other.Read_Project_File(pier));
             other.data.basic.run_mode = 1;
             ASSERT_TRUE(other.Write_Project_File(folder / "VEK_WIN.CAL", 1));
         }, "pier.vek", false},
    };
    for (const auto& c : cases) {
        Project("pier.vek", data);
        fs::remove(folder / "DATA" / "copy.vek");
        ASSERT_EQ(main.Open_Project(1, pier.string()), 0) << c.what;
        Script_Complete_Run();
        sim.OnNextModal([&](Form& f) { f.Unload(); });
        main.Menu_RunCal_Click();
        ASSERT_TRUE(main.run().ReportReady()) << c.what;
        const std::string label = main.run().RunLabel();
        main.Menu_FileNew_Click();
        ASSERT_FALSE(main.run().ReportReady()) << c.what;
        c.after_run();
        sim.messageBoxes.Clear();
        ASSERT_EQ(main.Open_Project(1, (folder / "DATA" / c.opened).string()), 0) << c.what;
        EXPECT_EQ(main.run().ReportReady(), c.offered) << c.what;
        const auto shown = sim.host.shown.size();
        if (c.offered) {
            // The same run, named as when it ended; the result window opens.
            EXPECT_EQ(main.run().RunLabel(), label) << c.what;
            EXPECT_EQ(label.rfind("pier.vek（", 0), 0u) << label;
            EXPECT_EQ(session.Changed_Flg[0], 0) << c.what;
            sim.OnNextModal([&](Form& f) { f.Unload(); });
            sim.ClickMenu(main.Menu_RunDisp());
            EXPECT_EQ(sim.host.shown.size(), shown + 1) << c.what;
        } else {
            sim.AnswerNextMessageBox(vbOK, "検討結果はありません");
            sim.ClickMenu(main.Menu_RunDisp());
            EXPECT_EQ(sim.host.shown.size(), shown) << c.what;
        }
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << c.what;
    }
}

TEST_F(RunFromWindow, ProgressDialogCancelAsksAndSignalsTheAnalysis) {
    Program("tismol", 0);
    Program("brannet", 0, [&] { Write("CHK_DATA", "          0\n          0\n          0\n"); });
    ScriptedProcesses::Script velmik;
    velmik.result.outcome = ProcessResult::Outcome::Exited;
    velmik.stdoutLines = {"使用メモリ  2.000 MB", "progress 1 4", "progress 2 4", "progress 3 4"};
    velmik.effect = [&](const ProcessRequest&) { Write("CAL_FLG", "1\n"); };
    sim.processes.Expect("velmik", velmik);
    // The user presses Cancel at the first progress line and confirms.
    bool pressed = false;
    auto& progress = main.progressWindow();
    sim.AnswerNextMessageBox(vbOK, "処理を中断します");
    // Press Cancel from inside the running wait: after the memory line.
    struct Presser : ViewObserver {
        std::function<void()> act;
        frmProgress* dialog = nullptr;
        void ControlChanged(Control& c) override {
            if (c.Name() == "lblBar" && dialog->cmdCancel.Exists() && c.Width() > 0 && act) {
                auto a = std::move(act);
                act = {};
                a();
            }
        }
    } presser;
    presser.dialog = &progress;
    presser.act = [&] {
        pressed = true;
        sim.Click(progress.cmdCancel());
    };
    rt.AddObserver(&presser);
    sim.AnswerNextMessageBox(vbOK, "計算を中断しました");
    main.Menu_RunCal_Click();
    rt.RemoveObserver(&presser);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(sim.messageBoxes.Log().at(0).title, "中断");
    // The cancelled run says so when it has ended.
    EXPECT_EQ(sim.messageBoxes.Log().at(1).title, "中断");
    EXPECT_EQ(sim.messageBoxes.Log().at(1).style, vbOKOnly + vbInformation);
    EXPECT_EQ(sim.processes.Log().size(), 3u);  // no report program
    EXPECT_TRUE(main.Enabled());
    EXPECT_FALSE(progress.Loaded());
    EXPECT_FALSE(main.run().ReportReady());
}

TEST_F(RunFromWindow, FailedPileChecksAreShownOneAfterAnother) {
    Program("tismol", 0);
    Program("brannet", 0, [&] {
        Write("CHK_DATA", "          1        102\n          3        305\n          2        101\n");
    });
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i)
        sim.OnNextModal([&](Form&) {
            shown.push_back(main.errorWindow().Help_Topic);
            sim.Click(main.errorWindow().CB_Exit());
        });
    main.Menu_RunCal_Click();
    EXPECT_EQ(shown, (std::vector<std::string>{"杭の肉厚が正しく設定されていません",
                                                "腐食後の杭の厚みが０以下になる箇所があります",
                                                "Kh値が正しく設定されていない箇所があります"}));
    EXPECT_TRUE(main.Enabled());
    EXPECT_EQ(sim.processes.Log().size(), 2u);
}

TEST_F(RunFromWindow, BatchErrorIsShownUnderAJapaneseTitleAndPrintHasNoReport) {
    sim.processes.ExpectExit("tismol", 1, "error: ファイルが見つかりません\n");
    sim.AnswerNextMessageBox(vbOK, "ファイルが見つかりません");
    main.Menu_RunCal_Click();
    EXPECT_EQ(sim.messageBoxes.Log().at(0).title, "計算エラー");
    EXPECT_EQ(sim.messageBoxes.Log().at(0).text, "ファイルが見つかりません");
    EXPECT_TRUE(main.Enabled());
    EXPECT_EQ(sim.processes.Log().size(), 1u);
    // The chain stopped: there is no report to print.
    sim.AnswerNextMessageBox(vbOK, "帳票がありません");
    main.Toolbar1_ButtonClick(6);
    EXPECT_EQ(sim.processes.Log().size(), 1u);
    // Information, not an error: the information icon under 確認.
    const auto& box = sim.messageBoxes.Log().back();
    EXPECT_EQ(box.title, "確認");
    EXPECT_EQ(forms::IconOf(box.style), forms::vbInformation);
}

}  // namespace
}  // namespace harlune::shell::testing
