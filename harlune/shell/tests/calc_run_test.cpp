#include "harlune/shell/calc_run.hpp"

#include "common/file_lock.hpp"
#include "common/run_record.hpp"
#include "harlune/shell/exchange_files.hpp"
#include "test_folder.hpp"
#include "wait_for.hpp"

namespace harlune::shell {
namespace {

using testing::TempFolder;

// Records what the run asks of the window; answers are scripted.
class FakeHost : public RunHost {
public:
    explicit FakeHost(const TempFolder& dir) : dir_(dir) {}
    std::vector<std::string> log;
    std::optional<std::string> inputError;
    int saveAnswer = 0;
    bool changed = true;
    bool enabled = true;
    bool yes = true;
    bool okCancel = true;
    std::function<void()> onProgress;

    void CommitPage() override { log.push_back("commit"); }
    std::optional<std::string> CheckInput() override { return inputError; }
    std::vector<std::string> warnings;
    std::vector<std::string> RunWarnings() override { return warnings; }
    void ShowInputError(const std::string& m) override { log.push_back("frmError:" + m); }
    int ConfirmSaveChanges() override {
        log.push_back("prompt");
        return saveAnswer;
    }
    bool WriteAnalysisCopy(const std::filesystem::path& path) override {
        log.push_back("VEK_WIN.CAL");
        dir_.Write(path.filename().string(), "11302\r\n");
        return true;
    }
    std::string ProjectName() override { return "pier1.vek"; }
    std::string DataFolder() override { return "/data/"; }
    int ReportRenameFlag() override { return 1; }
    std::array<std::string, 7> ReportCaseNames() override { return {"a", "b", "c", "d", "e", "f", "g"}; }
    bool ChangedSinceRun() override { return changed; }
    void ClearChangedSinceRun() override { changed = false; }
    void SetMainEnabled(bool e) override {
        enabled = e;
        log.push_back(e ? "enable" : "disable");
    }
    void ShowMessage(const std::string& text, const std::string& title) override {
        log.push_back("box[" + title + "]:" + text);
    }
    void ShowWarning(const std::string& text, const std::string& title) override {
        log.push_back("warning[" + title + "]:" + text);
    }
    void ShowNotice(const std::string& text, const std::string& title) override {
        log.push_back("notice[" + title + "]:" + text);
    }
    bool AskYesNo(const std::string& text, const std::string&) override {
        log.push_back("ask:" + text);
        return yes;
    }
    std::function<void()> onAsk;  // runs while the question is open
    bool AskOkCancel(const std::string& text, const std::string& title) override {
        log.push_back("ask[" + title + "]:" + text);
        if (onAsk) onAsk();
        return okCancel;
    }
    void ProgressShow(const std::string& text) override { log.push_back("progress:" + text); }
    void ProgressUpdate(long p, long m) override {
        log.push_back("bar " + std::to_string(p) + "/" + std::to_string(m));
        if (onProgress) onProgress();
    }
    void ProgressClose() override { log.push_back("progress closed"); }
    void ShowResults() override { log.push_back("results"); }
    std::tm Now() override {
        std::tm t{};
        t.tm_year = 126;
        t.tm_mday = 1;
        return t;
    }

private:
    const TempFolder& dir_;
};

const char* kChkPass = "printf '          0          0\\r\\n          0          0\\r\\n          0          0\\r\\n' > CHK_DATA";

// The four programs as scripts that each append their name to trace.txt.
struct Chain {
    TempFolder dir;
    FakeHost host{dir};
    forms::PosixProcessService processes;
    CalculationRun run{dir.path(), processes, host};

    Chain() {
        Program("tismol", "");
        Program("brannet", kChkPass);
        Program("velmik", "echo '使用メモリ  1.500 MB'; echo 'progress 1 2'; echo 'progress 2 2'; echo 0 > CAL_FLG");
        Program("qantor", "echo x > kekka.dat; " + WriteRecordOfTheRun());
    }
    // What qantor writes last, the mark of a whole report: the record of the
    // run of the analysis copy and the time the host gives.
    static std::string WriteRecordOfTheRun() {
        TempFolder scratch;
        scratch.Write("VEK_WIN.CAL", "11302\r\n");
        scratch.Write("TIMEDATE", "26/01/01\r\n00:00:00\r\n");
        EXPECT_TRUE(common::WriteRunRecord(scratch.path(), "qantor", {common::RunIdentityOf(scratch.path()), {}}));
        std::string text;
        for (const char c : scratch.Read("RUN_QANTOR")) text += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
        return "printf '" + text + "' > RUN_QANTOR";
    }
    void Program(const std::string& name, const std::string& body) {
        dir.Script(name, "echo " + name + " >> trace.txt\n" + body);
    }
    std::string Trace() const { return dir.Read("trace.txt"); }
    bool Logged(const std::string& entry) const {
        return std::find(host.log.begin(), host.log.end(), entry) != host.log.end();
    }
};

TEST(CalculationRun, CompleteRunWritesExchangeFilesAndShowsResults) {
    Chain c;
    c.dir.Write("CHK_DATA", "old");
    c.dir.Write("VEK_01SKJN.PDT", "old report");
    EXPECT_EQ(c.run.Run(), RunEnd::Completed);
    EXPECT_EQ(c.Trace(), "tismol\nbrannet\nvelmik\nqantor\n");
    EXPECT_EQ(c.dir.Read("CAL_DATA"), "pier1\r\n/data/\r\n");
    EXPECT_EQ(c.dir.Read("TIMEDATE"), "26/01/01\r\n00:00:00\r\n");
    EXPECT_EQ(c.dir.Read("KJ_Name"), "          1\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n");
    EXPECT_FALSE(c.dir.Exists("VEK_01SKJN.PDT"));
    EXPECT_TRUE(c.host.enabled);
    EXPECT_FALSE(c.host.changed);
    EXPECT_TRUE(c.run.ReportReady());
    const std::vector<std::string> expected = {
        "commit", "prompt", "VEK_WIN.CAL", "disable", "progress:使用メモリ  1.500 MB", "bar 1/2", "bar 2/2",
        "progress closed", "enable", "results"};
    EXPECT_EQ(c.host.log, expected);
}

// What would be calculated as entered though most likely not meant is asked
// about first, each paragraph in one question: No writes and runs nothing.
TEST(CalculationRun, AsksBeforeRunningWhatIsMostLikelyNotMeant) {
    Chain c;
    c.dir.Write("kekka.dat", "old");
    c.host.warnings = {"設計震度が 0.000 です。次の検討条件は地震力なしで計算されます\r　　レベル1地震動",
                       "腐食の範囲が入力されていません。次の杭列は腐食なしで計算されます\r　　杭  2列目"};
    const std::string question = "ask:" + c.host.warnings[0] + "\r\r" + c.host.warnings[1] +
                                 "\r\rこのまま計算を実行しますか？";
    c.host.yes = false;
    EXPECT_EQ(c.run.Run(), RunEnd::WarningDeclined);
    EXPECT_EQ(c.host.log, (std::vector<std::string>{"commit", question}));
    EXPECT_TRUE(c.dir.Exists("kekka.dat"));
    EXPECT_FALSE(c.dir.Exists("VEK_WIN.CAL"));
    EXPECT_FALSE(c.dir.Exists("trace.txt"));
    c.host.log.clear();
    c.host.yes = true;
    EXPECT_EQ(c.run.Run(), RunEnd::Completed);
    EXPECT_EQ(c.host.log.at(1), question);
    EXPECT_EQ(c.Trace(), "tismol\nbrannet\nvelmik\nqantor\n");
}

TEST(CalculationRun, StopsBeforeWritingOnInputErrorOrCancel) {
    Chain c;
    c.dir.Write("kekka.dat", "old");
    c.host.inputError = "杭の本数が入力されていません";
    EXPECT_EQ(c.run.Run(), RunEnd::InputError);
    EXPECT_EQ(c.host.log, (std::vector<std::string>{"commit", "frmError:杭の本数が入力されていません"}));
    c.host.inputError.reset();
    c.host.log.clear();
    c.host.saveAnswer = 2;
    EXPECT_EQ(c.run.Run(), RunEnd::SaveCancelled);
    EXPECT_TRUE(c.dir.Exists("kekka.dat"));
    EXPECT_FALSE(c.dir.Exists("VEK_WIN.CAL"));
    EXPECT_FALSE(c.dir.Exists("CAL_DATA"));
    EXPECT_FALSE(c.dir.Exists("trace.txt"));
}

const std::string kOtherRunText =
    "プログラムフォルダの帳票と計算結果は、この計算のものではありません（別の計算が入力ファイルを書き換えました）。"
    "計算を実行して下さい。";
const std::string kOtherRun = "box[計算エラー]:" + kOtherRunText;

TEST(CalculationRun, EveryWayAProgramFailsStopsTheChain) {
    struct Case {
        const char* program;
        const char* body;
        RunEnd end;
        const char* trace;
        const char* message;  // last log entry before "enable"; nullptr: none
    } cases[] = {
        {"tismol", "echo 'error: ファイルが見つかりません' >&2; exit 1", RunEnd::ProgramStopped, "tismol\n",
         "box[計算エラー]:ファイルが見つかりません"},
        // Refused input: Brannet's own reason, never the pile-check line it also wrote.
        {"brannet",
         "printf '          1          0\\r\\n          0          0\\r\\n          0          0\\r\\n' > CHK_DATA; "
         "echo 'warning: ZPr_Hoko がありません' >&2; "
         "echo 'error: ケース 3 の位置 22.000 の荷重が床版の範囲外にあります' >&2; exit 1",
         RunEnd::ProgramStopped, "tismol\nbrannet\n",
         "box[計算エラー]:ケース 3 の位置 22.000 の荷重が床版の範囲外にあります\r\r警告\rZPr_Hoko がありません"},
        {"brannet", "echo 'warning: ZPr_Hoko がありません' >&2; exit 1", RunEnd::ProgramStopped, "tismol\nbrannet\n",
         "box[計算エラー]:プログラム brannet が終了コード 1 で終了しました。\r\r警告\rZPr_Hoko がありません"},
        {"brannet", "exit 3", RunEnd::ProgramStopped, "tismol\nbrannet\n",
         "box[計算エラー]:プログラム brannet が終了コード 3 で終了しました。"},
        {"velmik", "kill -SEGV $$", RunEnd::ProgramStopped, "tismol\nbrannet\nvelmik\n",
         "box[計算エラー]:プログラム velmik が異常終了しました（シグナル 11）。"},
        {"brannet", "exit 0", RunEnd::StatusUnreadable, "tismol\nbrannet\n", nullptr},
        {"velmik", "exit 0", RunEnd::StatusUnreadable, "tismol\nbrannet\nvelmik\n", nullptr},
        {"velmik", "echo 1 > CAL_FLG", RunEnd::AnalysisStopped, "tismol\nbrannet\nvelmik\n", ""},
        // Cancelled by someone else than this run's user: what Velmik says.
        {"velmik", "echo 1 > CAL_FLG; echo '解析を中断しました（シグナル 15）。解析結果はありません' >&2; exit 143",
         RunEnd::ProgramStopped, "tismol\nbrannet\nvelmik\n",
         "box[計算エラー]:解析を中断しました（シグナル 15）。解析結果はありません"},
        {"qantor", "exit 1", RunEnd::ProgramStopped, "tismol\nbrannet\nvelmik\nqantor\n",
         "box[計算エラー]:プログラム qantor が終了コード 1 で終了しました。"},
        // A report of another run's inputs (a script wrote them meanwhile), or none marked whole.
        {"qantor", "echo x > kekka.dat; printf 'run 0000000000000000 26/01/01 00:00:00\\r\\n' > RUN_QANTOR",
         RunEnd::OtherRun, "tismol\nbrannet\nvelmik\nqantor\n", kOtherRun.c_str()},
        {"qantor", "echo x > kekka.dat", RunEnd::OtherRun, "tismol\nbrannet\nvelmik\nqantor\n", kOtherRun.c_str()},
    };
    for (const auto& k : cases) {
        Chain c;
        // Status files of an earlier run must not be taken for this run's.
        c.dir.Write("CHK_DATA", "          0\r\n          0\r\n          0\r\n");
        c.dir.Write("CAL_FLG", "0\r\n");
        c.Program(k.program, k.body);
        EXPECT_EQ(c.run.Run(), k.end) << k.program << ": " << k.body;
        EXPECT_EQ(c.Trace(), k.trace) << k.body;
        EXPECT_TRUE(c.host.enabled) << k.body;
        EXPECT_FALSE(c.run.ReportReady());
        EXPECT_FALSE(c.Logged("results")) << k.body;
        ASSERT_GE(c.host.log.size(), 2u);
        EXPECT_EQ(c.host.log.back(), "enable");
        const std::string& before = c.host.log[c.host.log.size() - 2];
        if (k.message == nullptr) {
            EXPECT_EQ(before.rfind("box[ファイルエラー]:", 0), 0u) << before;
        } else if (*k.message == 0) {
            EXPECT_EQ(before.rfind("box", 0), std::string::npos) << before;
        } else {
            EXPECT_EQ(before, k.message);
        }
    }
}

// One calculation at a time in the folder: a run finds it held and writes
// nothing; its own run holds it from the first work file to the last
// program, where another process taking it anew is refused.
TEST(CalculationRun, AFolderInUseIsRefusedAndARunHoldsIt) {
    Chain c;
    c.dir.Write("kekka.dat", "another run's");
    {
        common::FileLock other;
        ASSERT_EQ(common::LockProgramFolder(other, c.dir.path()), std::nullopt);
        EXPECT_EQ(c.run.Run(), RunEnd::FolderInUse);
    }
    EXPECT_EQ(c.host.log, (std::vector<std::string>{"commit", "prompt",
                                                    "box[計算エラー]:" + common::FolderInUseText(c.dir.path())}));
    EXPECT_EQ(c.dir.Read("kekka.dat"), "another run's");
    EXPECT_FALSE(c.dir.Exists("VEK_WIN.CAL"));
    EXPECT_FALSE(c.dir.Exists("trace.txt"));

    for (const char* program : {"tismol", "qantor"})
        c.Program(program, std::string(program == std::string("qantor") ? "echo x > kekka.dat; " + Chain::WriteRecordOfTheRun() + "; " : "") +
                               "flock -n VEK_RUN.LCK true || echo held >> trace.txt");
    EXPECT_EQ(c.run.Run(), RunEnd::Completed);
    EXPECT_EQ(c.Trace(), "tismol\nheld\nbrannet\nvelmik\nqantor\nheld\n");
    common::FileLock after;
    EXPECT_EQ(common::LockProgramFolder(after, c.dir.path()), std::nullopt);
}

// The report of the run is printed only while its record names the run: a
// script that ran another calculation in the folder since took it.
TEST(CalculationRun, PrintRefusesAReportOfAnotherRun) {
    Chain c;
    c.Program("lintove", "echo \"$1 $2\" > viewer.txt");
    ASSERT_EQ(c.run.Run(), RunEnd::Completed);
    c.dir.Write("RUN_QANTOR", "run 0000000000000000 26/01/01 00:05:00\r\n");
    c.host.log.clear();
    c.run.Print();
    EXPECT_EQ(c.host.log, (std::vector<std::string>{"notice[確認]:" + kOtherRunText}));
    EXPECT_FALSE(c.dir.Exists("viewer.txt"));
    EXPECT_FALSE(c.run.ReportReady());
}

TEST(CalculationRun, MissingProgramIsAMessageNotAHang) {
    Chain c;
    std::filesystem::remove(c.dir.path() / "velmik");
    EXPECT_EQ(c.run.Run(), RunEnd::ProgramStopped);
    ASSERT_GE(c.host.log.size(), 2u);
    EXPECT_EQ(c.host.log[c.host.log.size() - 2].rfind("box[起動エラー]:プログラム velmik を起動できません。", 0), 0u);
    EXPECT_TRUE(c.host.enabled);
}

TEST(CalculationRun, FailingPileChecksAreShownAndStopBeforeTheAnalysis) {
    Chain c;
    c.Program("brannet",
              "printf '          1        102\\r\\n          3        305\\r\\n          2        101\\r\\n' > CHK_DATA");
    EXPECT_EQ(c.run.Run(), RunEnd::ChecksFailed);
    EXPECT_EQ(c.Trace(), "tismol\nbrannet\n");
    std::vector<std::string> shown;
    for (const auto& e : c.host.log)
        if (e.rfind("frmError:", 0) == 0) shown.push_back(e.substr(e.find('\r') == std::string::npos ? 0 : 9));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].substr(0, shown[0].find('\r')), "杭の肉厚が正しく設定されていません");
    EXPECT_EQ(shown[1].substr(0, shown[1].find('\r')), "腐食後の杭の厚みが０以下になる箇所があります");
    EXPECT_EQ(shown[2].substr(0, shown[2].find('\r')), "Kh値が正しく設定されていない箇所があります");
    EXPECT_TRUE(c.host.enabled);
}

// Piles that run through each other: the warning is shown once Brannet has
// ended, and the run goes on to the results.
TEST(CalculationRun, PileClashIsAWarningAndTheRunGoesOn) {
    Chain c;
    c.Program("brannet", "printf '          0          0\\r\\n          0          0\\r\\n          0          0\\r\\n"
                         "          1\\r\\n        101        102    -31.528     -1.000\\r\\n' > CHK_DATA");
    EXPECT_EQ(c.run.Run(), RunEnd::Completed);
    EXPECT_EQ(c.Trace(), "tismol\nbrannet\nvelmik\nqantor\n");
    const auto warning = std::find_if(c.host.log.begin(), c.host.log.end(),
                                      [](const std::string& e) { return e.rfind("warning[警告]:", 0) == 0; });
    ASSERT_NE(warning, c.host.log.end());
    EXPECT_NE(warning->find("法線平行方向 杭1 列目　法線直角方向 杭2 列目\r　　標高 -31.528 m で純間隔 -1.000 m"),
              std::string::npos)
        << *warning;
    EXPECT_LT(warning - c.host.log.begin(),
              std::find(c.host.log.begin(), c.host.log.end(), "results") - c.host.log.begin());
    EXPECT_TRUE(c.run.ReportReady());
}

// What a program of a complete run noted on its way is shown under 警告
// before the results, once; the pile clash its own message says in full
// is not said twice, nor a note two programs make of one file they read.
TEST(CalculationRun, NotesOfACompleteRunAreShownBeforeTheResults) {
    Chain c;
    const std::string pcHoro = "PC_HORO に切替が 1 個ありません（0 個）: ない切替を 0 とし、16 種類のホロー桁のカタログ "
                               "HoroData.hro を使います";
    c.Program("tismol", "echo 'warning: " + pcHoro + "' >&2");
    c.Program("qantor", "echo 'warning: " + pcHoro + "' >&2; echo x > kekka.dat; " + Chain::WriteRecordOfTheRun());
    c.Program("brannet",
              "printf '          0          0\\r\\n          0          0\\r\\n          0          0\\r\\n"
              "          1\\r\\n        101        102    -31.528     -1.000\\r\\n' > CHK_DATA; "
              "echo 'warning: 杭どうしが交わっています: 杭 1 と 杭 2' >&2; "
              "echo 'warning: ZPr_Hoko がありません: 杭の断面ごとの応力度照査は行いません' >&2");
    c.Program("velmik", "echo 'warning: 杭 3: 根入れ長の 1/β が定まりません (地盤反力係数 1)' >&2; echo 0 > CAL_FLG");
    EXPECT_EQ(c.run.Run(), RunEnd::Completed);
    std::vector<std::string> warnings;
    for (const auto& e : c.host.log)
        if (e.rfind("warning[警告]:", 0) == 0) warnings.push_back(e);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[1],
              "warning[警告]:計算は最後まで実行しました。計算プログラムの注意:"
              "\r　・" + pcHoro +
              "\r　・ZPr_Hoko がありません: 杭の断面ごとの応力度照査は行いません"
              "\r　・杭 3: 根入れ長の 1/β が定まりません (地盤反力係数 1)");
    EXPECT_EQ(c.host.log.back(), "results");
    // The next run without notes says none.
    c.Program("tismol", "");
    c.Program("qantor", "echo x > kekka.dat; " + Chain::WriteRecordOfTheRun());
    c.Program("brannet", kChkPass);
    c.Program("velmik", "echo 0 > CAL_FLG");
    c.host.log.clear();
    EXPECT_EQ(c.run.Run(), RunEnd::Completed);
    for (const auto& e : c.host.log) EXPECT_NE(e.rfind("warning", 0), 0u) << e;
}

TEST(CalculationRun, CancelAsksThenSignalsTheAnalysis) {
    Chain c;
    // Velmik stand-in: cancels to CAL_FLG = 1 and the exit code of a cancel
    // on SIGTERM, as the real one does.
    c.Program("velmik",
              "trap 'echo 1 > CAL_FLG; echo 解析を中断しました >&2; exit 143' TERM\necho 'progress 1 100'\n"
              "i=0; while [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\necho 0 > CAL_FLG");
    c.host.onProgress = [&] {
        c.host.okCancel = false;  // Cancel in the question: the analysis goes on
        c.run.CancelAnalysis();
        c.host.okCancel = true;
        c.run.CancelAnalysis();
    };
    EXPECT_EQ(c.run.Run(), RunEnd::AnalysisStopped);
    EXPECT_TRUE(c.Logged("ask[中断]:処理を中断します"));
    EXPECT_EQ(c.Trace(), "tismol\nbrannet\nvelmik\n");
    EXPECT_TRUE(c.host.enabled);
    EXPECT_FALSE(c.Logged("results"));
    // The run ends with a word on what happened, not in silence, and not
    // with an error box the user did not ask for.
    EXPECT_EQ(c.host.log.back(), "notice[中断]:計算を中断しました。検討結果と帳票はありません。");
    for (const auto& entry : c.host.log) EXPECT_NE(entry.rfind("box", 0), 0u) << entry;
}

// The user answers OK only after the analysis has passed its last point of
// cancelling and finished: the OK is dropped and the run goes on to the
// report and the result display, with no message.
TEST(CalculationRun, LateCancelOfAFinishedAnalysisLeavesACompleteRun) {
    Chain c;
    // Past its last cancel point Velmik finishes whatever signal comes; it
    // finishes once the question is asked.
    c.Program("velmik",
              "trap '' TERM\necho 'progress 1 2'\nwhile [ ! -e ASKED ]; do sleep 0.01; done\necho 0 > CAL_FLG");
    c.host.onProgress = [&] { c.run.CancelAnalysis(); };
    c.host.onAsk = [&] {
        c.dir.Write("ASKED", "");
        EXPECT_TRUE(vek::testing::WaitFor([&] { return c.dir.Exists("CAL_FLG"); }));
    };
    EXPECT_EQ(c.run.Run(), RunEnd::Completed);
    EXPECT_TRUE(c.Logged("ask[中断]:処理を中断します"));
    EXPECT_EQ(c.Trace(), "tismol\nbrannet\nvelmik\nqantor\n");
    EXPECT_TRUE(c.run.ReportReady());
    EXPECT_TRUE(c.host.enabled);
    EXPECT_EQ(c.host.log.back(), "results");
    for (const auto& entry : c.host.log) EXPECT_NE(entry.rfind("box", 0), 0u) << entry;
}

TEST(CalculationRun, PrintNeedsACompleteRun) {
    Chain c;
    c.Program("lintove", "echo \"$1 $2\" > viewer.txt; exit 1");
    c.run.Print();
    EXPECT_EQ(c.host.log, (std::vector<std::string>{"notice[確認]:帳票がありません。計算を実行して下さい。"}));
    EXPECT_FALSE(c.dir.Exists("viewer.txt"));

    ASSERT_EQ(c.run.Run(), RunEnd::Completed);
    c.host.log.clear();
    c.run.Print();  // straight after the run: nothing to ask
    EXPECT_EQ(c.dir.Read("viewer.txt"), "/NotEdit /PDTOPEN\n");
    EXPECT_EQ(c.host.log, (std::vector<std::string>{"disable", "enable"}));

    c.host.changed = true;
    c.host.yes = false;
    c.host.log.clear();
    std::filesystem::remove(c.dir.path() / "viewer.txt");
    c.run.Print();
    EXPECT_EQ(c.host.log.size(), 1u);
    EXPECT_FALSE(c.dir.Exists("viewer.txt"));
    EXPECT_TRUE(c.host.enabled);

    // A failed run takes the report with it.
    c.Program("qantor", "exit 1");
    c.run.Run();
    c.host.log.clear();
    c.run.Print();
    EXPECT_EQ(c.host.log, (std::vector<std::string>{"notice[確認]:帳票がありません。計算を実行して下さい。"}));
}

}  // namespace
}  // namespace harlune::shell
