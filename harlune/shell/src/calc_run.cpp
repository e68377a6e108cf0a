/*
 * Drives one calculation from the input checks to the offered report, and later the printing of
 * that report. Run() checks the input, writes the files the programs read, starts the four
 * programs in order and judges what each leaves in the folder before the next may start.
 * RunProgram() starts them and the viewer, turning output into progress and a bad end into a
 * message. Run() and Print() share running_, so neither starts while the other is waiting. A
 * report is offered only while report_ready_ is set and the folder's record still bears
 * run_identity_.
 */
#include "harlune/shell/calc_run.hpp"

#include <algorithm>

#include <csignal>
#include <cstdio>
#include <sstream>

#include "common/error_exit.hpp"
#include "common/file_lock.hpp"
#include "common/pile_check_texts.hpp"
#include "common/run_record.hpp"
#include "exchange/cal_flag.hpp"
#include "exchange/check_data.hpp"
#include "harlune/shell/exchange_files.hpp"
#include "harlune/shell/input_check.hpp"

namespace harlune::shell {

namespace {

constexpr const char* kFileErrorTitle = "ファイルエラー";
constexpr const char* kStartErrorTitle = "起動エラー";
constexpr const char* kRunErrorTitle = "計算エラー";
constexpr const char* kOtherRunText =
    "プログラムフォルダの帳票と計算結果は、この計算のものではありません（別の計算が入力ファイルを書き換えました）。"
    "計算を実行して下さい。";

}  // namespace

// Sorts the lines by prefix, one without a prefix counting as an error, and joins each group with
// CRs. "error: a" and "warning: b" give "a\r\r警告\rb"; warnings alone give "警告\rb", the beginning
// DescribeProgramEnd() tests for.
std::string ErrorTextOf(const std::string& stderrText) {
    std::string errors, warnings;
    std::istringstream in(stderrText);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string* to = &errors;
        if (line.rfind("error: ", 0) == 0) {
            line.erase(0, 7);
        } else if (line.rfind("warning: ", 0) == 0) {
            line.erase(0, 9);
            to = &warnings;
        }
        if (line.empty()) continue;
        if (!to->empty()) *to += '\r';
        *to += line;
    }
    // The reason first; what the program noted on the way stays apart from it.
    if (warnings.empty()) return errors;
    return (errors.empty() ? std::string() : errors + "\r\r") + "警告\r" + warnings;
}

std::vector<std::string> WarningLinesOf(const std::string& stderrText) {
    std::vector<std::string> out;
    std::istringstream in(stderrText);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The prefix is 9 characters long, so a line holding nothing after it is dropped, as are
        // lines without the prefix.
        if (line.rfind("warning: ", 0) == 0 && line.size() > 9) out.push_back(line.substr(9));
    }
    return out;
}

std::string RunLabelOf(const std::string& projectName, const std::tm& started) {
    char when[64];
    // std::tm counts years from 1900 and months from 0: tm_year 126 and tm_mon 11 are written as
    // 2026/12.
    std::snprintf(when, sizeof when, "%04d/%02d/%02d %02d:%02d", started.tm_year + 1900, started.tm_mon + 1,
                  started.tm_mday, started.tm_hour, started.tm_min);
    return projectName + "（" + when + " の計算）";
}

// Takes the folder's identity as it stands at this call, so that Print() can later tell whether
// another calculation has replaced the run offered here.
void CalculationRun::OfferResults(std::string runLabel) {
    report_ready_ = true;
    run_label_ = std::move(runLabel);
    run_identity_ = common::RunIdentityOf(folder_);
}

// False when there is no record. The test for an empty identity keeps two empty texts from passing
// as a match.
bool CalculationRun::ReportIsThisRuns() const {
    const auto record = common::ReadRunRecord(folder_, "qantor");
    return record && !run_identity_.empty() && record->run == run_identity_;
}

// Undoes what a run has set up, and hands `end` back so that a caller can leave with one return
// statement.
RunEnd CalculationRun::Stop(RunEnd end) {
    if (progress_shown_) host_.ProgressClose();
    progress_shown_ = false;
    running_ = false;
    host_.SetMainEnabled(true);
    return end;
}

// True means the caller may go on. On false the user has either cancelled, which ended_by_cancel_
// tells, or already seen the message, so callers add no failure text of their own. `analysis`
// decides whether output lines drive the progress dialog; the other programs' lines are ignored.
bool CalculationRun::RunProgram(const char* name, const std::vector<std::string>& args, bool analysis) {
    // A cancel request belongs to one program. It is cleared here and not at the end, because
    // Run() still asks for it after the analysis has returned.
    cancel_requested_ = false;
    ended_by_cancel_ = false;
    progress_shown_ = false;
    auto onLine = [&](std::string_view line) {
        if (!analysis || line.empty()) return;
        long position = 0, maximum = 0;
        std::istringstream in{std::string(line)};
        std::string word;
        in >> word;
        // "progress 30 120" updates the dialog to 30 of 120, opening it first if need be. A
        // progress line lacking either number falls through and is shown as text.
        if (word == "progress" && (in >> position >> maximum)) {
            if (!progress_shown_) host_.ProgressShow("");
            progress_shown_ = true;
            host_.ProgressUpdate(position, maximum);
        } else {
            // Any other line is the memory text of the dialog.
            progress_shown_ = true;
            host_.ProgressShow(std::string(line));
        }
    };
    forms::ProcessCallbacks callbacks;
    // The control is kept only while the program runs; it is set to null right after Run()
    // returns, so CancelAnalysis() cannot reach a program that has ended.
    callbacks.started = [&](forms::ProcessControl& control) { control_ = &control; };
    callbacks.stdoutLine = [&](const std::string& line) { onLine(line); };
    const forms::ProcessResult outcome = processes_.Run({folder_, name, args}, callbacks);
    control_ = nullptr;
    if (progress_shown_) host_.ProgressClose();
    progress_shown_ = false;

    using Outcome = forms::ProcessResult::Outcome;
    // A cancelled analysis that ended by the signal it was sent, or exited
    // saying it was cancelled: the user asked for it, nothing to report.
    ended_by_cancel_ = cancel_requested_ && ((outcome.outcome == Outcome::Signalled && outcome.signal == SIGTERM) ||
                                             (outcome.outcome == Outcome::Exited &&
                                              outcome.exitCode == common::CancelledExitCode(SIGTERM)));
    if (ended_by_cancel_) return false;
    if (outcome.Succeeded()) {
        // A file two programs read and both warn of is said once.
        for (auto& w : WarningLinesOf(outcome.stderrText))
            if (std::find(notes_.begin(), notes_.end(), w) == notes_.end()) notes_.push_back(std::move(w));
        return true;
    }
    // The viewer ends with 0 or 1 in the ordinary way.
    if (outcome.outcome == Outcome::Exited && outcome.exitCode == 1 && std::string_view(name) == kViewerName &&
        ErrorTextOf(outcome.stderrText).empty())
        return true;
    const ProgramEndMessage message = DescribeProgramEnd(name, outcome);
    host_.ShowMessage(message.text, message.title);
    return false;
}

ProgramEndMessage DescribeProgramEnd(const std::string& name, const forms::ProcessResult& outcome) {
    using Outcome = forms::ProcessResult::Outcome;
    const std::string program = "プログラム " + name;
    switch (outcome.outcome) {
    case Outcome::StartFailed:
        return {program + " を起動できません。\r" + outcome.error, kStartErrorTitle};
    case Outcome::Signalled:
        return {program + " が異常終了しました（シグナル " + std::to_string(outcome.signal) + "）。", kRunErrorTitle};
    case Outcome::Exited:
        break;
    }
    // A program's own word on why it stopped (a cancel that was not this
    // run's says so too), else its exit code.
    std::string text = ErrorTextOf(outcome.stderrText);
    // A program that gave no error text gets the exit code as its reason, with any warnings below
    // it: code 3 and the warning "x" end in "終了コード 3 で終了しました。\r\r警告\rx".
    if (text.empty() || text.rfind("警告\r", 0) == 0)
        text = program + " が終了コード " + std::to_string(outcome.exitCode) + " で終了しました。" +
               (text.empty() ? "" : "\r\r" + text);
    return {text, kRunErrorTitle};
}

RunEnd CalculationRun::Run() {
    if (running_) return RunEnd::ProgramStopped;
    // The commit comes before the checks, the save question and the analysis copy, so that all of
    // them work from what it leaves.
    host_.CommitPage();
    if (auto message = host_.CheckInput()) {
        host_.ShowInputError(*message);
        return RunEnd::InputError;
    }
    if (const auto warnings = host_.RunWarnings(); !warnings.empty()) {
        std::string text;
        for (const auto& w : warnings) text += w + "\r\r";
        if (!host_.AskYesNo(text + "このまま計算を実行しますか？", "確認")) return RunEnd::WarningDeclined;
    }
    // Only 2 stops the run; any other answer goes on, so declining to save does not prevent a
    // calculation.
    if (host_.ConfirmSaveChanges() == 2) return RunEnd::SaveCancelled;

    // Held to the chain's end and passed on to its programs.
    common::FileLock lock;
    if (const auto refusal = common::LockProgramFolder(lock, folder_, common::FileLock::Mode::Exclusive, true)) {
        host_.ShowMessage(*refusal, kRunErrorTitle);
        return RunEnd::FolderInUse;
    }
    // From here the previous run's report is gone, whatever happens next.
    report_ready_ = false;
    std::string error;
    // CHK_DATA, CAL_FLG and the run records are among the files deleted, so the status read
    // further down cannot be left over from an earlier run.
    if (!Delete_Work_Files(folder_, RunWorkFilePatterns(), &error)) {
        host_.ShowMessage("作業ファイルを削除できません。\r" + error, kFileErrorTitle);
        return RunEnd::FileError;
    }
    if (!host_.WriteAnalysisCopy(folder_ / "VEK_WIN.CAL")) return RunEnd::FileError;
    if (!Write_KJ_Name(folder_, host_.ReportRenameFlag(), host_.ReportCaseNames(), &error)) {
        host_.ShowMessage("KJ_Name を書き込めません。\r" + error, kFileErrorTitle);
        return RunEnd::FileError;
    }
    // From here each early return goes through Stop(), directly or by way of cancelled(). The
    // returns above have no window or flag to restore.
    running_ = true;
    host_.SetMainEnabled(false);
    // One reading of the clock serves both the time file and the label, so the two agree however
    // long the run takes.
    const std::tm started = host_.Now();
    if (!Write_Cal_Data(folder_, host_.ProjectName(), host_.DataFolder(), &error) ||
        !Write_TimeDate(folder_, started, &error)) {
        host_.ShowMessage("計算用ファイルを書き込めません。\r" + error, kFileErrorTitle);
        return Stop(RunEnd::FileError);
    }
    // Taken after the input files are written and before the first program starts;
    // ReportIsThisRuns() compares it at the end with the record found in the folder.
    run_identity_ = common::RunIdentityOf(folder_);
    host_.ClearChangedSinceRun();
    notes_.clear();

    if (!RunProgram(kProgramNames[0], {}, false)) return Stop(RunEnd::ProgramStopped);
    if (!RunProgram(kProgramNames[1], {}, false)) return Stop(RunEnd::ProgramStopped);

    const auto chk = exchange::ReadCheckData(folder_, &error);
    if (!chk) {
        host_.ShowMessage("杭データの照査結果 CHK_DATA を読み込めません。\r" + error, kFileErrorTitle);
        return Stop(RunEnd::StatusUnreadable);
    }
    const auto messages = Chk_Messages(*chk);
    if (!messages.empty()) {
        // All messages are shown, one after another, before the run ends, so the user learns of
        // each failed check in one go.
        for (const auto& m : messages) host_.ShowInputError(m);
        return Stop(RunEnd::ChecksFailed);
    }
    // Piles that run through each other stop nothing: the user reads why the
    // results may not hold, and the run goes on.
    if (const std::string warning = Chk_Clash_Warning(*chk); !warning.empty()) {
        host_.ShowWarning(warning, "警告");
        // Said just now, in full.
        std::erase_if(notes_, [](const std::string& n) { return n.rfind(common::pile_check::kClash, 0) == 0; });
    }

    // An analysis the user cancelled ends with a word, whether it ended by
    // the signal or wrote its cancelled flag first; one that finished before
    // the OK reached it goes on.
    auto cancelled = [&](RunEnd end) {
        // The window is usable again before the notice appears. The request is tested, not the way
        // the program ended, so an analysis that exits normally but leaves a nonzero flag after a
        // cancel gets the notice too.
        Stop(end);
        if (cancel_requested_) host_.ShowNotice("計算を中断しました。検討結果と帳票はありません。", "中断");
        return end;
    };
    if (!RunProgram(kProgramNames[2], {}, true))
        return cancelled(ended_by_cancel_ ? RunEnd::AnalysisStopped : RunEnd::ProgramStopped);
    const auto flag = exchange::ReadCalFlag(folder_, &error);
    if (!flag) {
        host_.ShowMessage("解析の状態ファイル CAL_FLG を読み込めません。\r" + error, kFileErrorTitle);
        return Stop(RunEnd::StatusUnreadable);
    }
    if (*flag != 0) return cancelled(RunEnd::AnalysisStopped);

    if (!RunProgram(kProgramNames[3], {}, false)) return Stop(RunEnd::ProgramStopped);
    // A successful exit is not enough: the inputs may have been rewritten on the way. On a
    // mismatch report_ready_ stays false, as set at the start.
    if (!ReportIsThisRuns()) {
        host_.ShowMessage(kOtherRunText, kRunErrorTitle);
        return Stop(RunEnd::OtherRun);
    }
    report_ready_ = true;
    run_label_ = RunLabelOf(host_.ProjectName(), started);
    // The progress dialog is closed and the main window enabled before the notes and the results
    // are shown.
    Stop(RunEnd::Completed);
    if (!notes_.empty()) {
        std::string text = "計算は最後まで実行しました。計算プログラムの注意:";
        for (const auto& n : notes_) text += "\r　・" + n;
        host_.ShowWarning(text, "警告");
    }
    host_.ShowResults();
    return RunEnd::Completed;
}

// Called while Run() is still waiting for a program. It only records the request and sends the
// stop; RunProgram() judges how the program ended, and Run() cleans up. A second call after the OK
// does nothing, and without a running program the request lasts until the next RunProgram() clears
// it.
void CalculationRun::CancelAnalysis() {
    if (!running_ || cancel_requested_) return;
    if (!host_.AskOkCancel("処理を中断します", "中断")) return;
    cancel_requested_ = true;
    if (control_) control_->Terminate();
}

void CalculationRun::Print() {
    if (running_) return;
    if (!report_ready_) {
        host_.ShowNotice("帳票がありません。計算を実行して下さい。", "確認");
        return;
    }
    // A script may have run another calculation in the folder since.
    if (!ReportIsThisRuns()) {
        // Cleared so that the next attempt gets the plain notice that there is no report.
        report_ready_ = false;
        host_.ShowNotice(kOtherRunText, "確認");
        return;
    }
    if (host_.ChangedSinceRun() &&
        !host_.AskYesNo("データは更新されていますが、計算が実行されていません。\r\r帳票印刷しますか？", "確認"))
        return;
    host_.SetMainEnabled(false);
    // Held while the viewer is open, so that no calculation can start from this object and delete
    // the report being shown.
    running_ = true;
    std::vector<std::string> args = {"/NotEdit", "/PDTOPEN"};
    for (auto& a : host_.ViewerPlacement()) args.push_back(std::move(a));
    // The result is not needed: a failure has already been shown, and the window is enabled again
    // either way.
    RunProgram(kViewerName, args, false);
    running_ = false;
    host_.SetMainEnabled(true);
}

}  // namespace harlune::shell
