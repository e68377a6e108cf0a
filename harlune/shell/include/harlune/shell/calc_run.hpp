#pragma once
// The calculation run: input check, exchange files, the four batch programs
// one after another with their status files, then the result display; and
// the print command that hands the report to the viewer.

#include <array>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms/services.hpp"

namespace harlune::shell {

// What the run needs of the main window and the project.
class RunHost {
public:
    virtual ~RunHost() = default;
    virtual void CommitPage() = 0;
    // Message of the first failing input check.
    virtual std::optional<std::string> CheckInput() = 0;
    // The error window, modal, title "入力値エラー".
    virtual void ShowInputError(const std::string& message) = 0;
    // What the run would calculate as entered though most likely not meant
    // (Warnings_Before_Run): asked about before anything is written.
    virtual std::vector<std::string> RunWarnings() { return {}; }
    // 0 saved or unchanged, 1 not saved, 2 cancel.
    virtual int ConfirmSaveChanges() = 0;
    // Sets the run mode to 0 and writes the analysis copy; reports its own
    // failure and returns false.
    virtual bool WriteAnalysisCopy(const std::filesystem::path& path) = 0;
    virtual std::string ProjectName() = 0;
    virtual std::string DataFolder() = 0;
    virtual int ReportRenameFlag() = 0;
    virtual std::array<std::string, 7> ReportCaseNames() = 0;
    virtual bool ChangedSinceRun() = 0;
    virtual void ClearChangedSinceRun() = 0;
    virtual void SetMainEnabled(bool enabled) = 0;
    // OK box with the critical icon.
    virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
    // OK box with the information icon: what the user asked for has happened.
    virtual void ShowNotice(const std::string& text, const std::string& title) { ShowMessage(text, title); }
    // OK box with the exclamation icon: something to mend that stops nothing.
    virtual void ShowWarning(const std::string& text, const std::string& title) { ShowMessage(text, title); }
    // Yes/No box with the exclamation icon, No as default; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
    // OK/Cancel box; true for OK.
    virtual bool AskOkCancel(const std::string& text, const std::string& title) = 0;
    // The analysis progress dialog (modeless): shown at the first line of the
    // analysis, updated by its progress lines, closed when it ends.
    virtual void ProgressShow(const std::string& memoryText) = 0;
    virtual void ProgressUpdate(long position, long maximum) = 0;
    virtual void ProgressClose() = 0;
    // Where the viewer opens: "/Center=X,Y", the main window's middle in
    // screen pixels (nothing: the middle of the screen).
    virtual std::vector<std::string> ViewerPlacement() { return {}; }
    // The result display (the last step of a complete run).
    virtual void ShowResults() = 0;
    virtual std::tm Now() = 0;
};

enum class RunEnd {
    Completed,
    InputError,        // the input check failed
    WarningDeclined,   // No to the question on what would be calculated
    SaveCancelled,     // Cancel in the save prompt
    FileError,         // a work file could not be deleted or written
    ProgramStopped,    // a batch program failed or could not be started
    ChecksFailed,      // the pile-data checks of CHK_DATA failed
    AnalysisStopped,   // the analysis was cancelled, or CAL_FLG reported a failed one
    StatusUnreadable,  // CHK_DATA or CAL_FLG missing or unreadable
    FolderInUse,       // another calculation holds the program folder
    OtherRun,          // the report is not of the inputs this run wrote
};

class CalculationRun {
public:
    CalculationRun(std::filesystem::path programFolder, forms::ProcessService& processes, RunHost& host)
        : folder_(std::move(programFolder)), processes_(processes), host_(host) {}

    // The Click of Menu_RunCal.
    RunEnd Run();
    // The progress dialog's Cancel: asks, then signals the analysis.
    void CancelAnalysis();
    // The Click of Menu_FilePrint.
    void Print();

    // True once a run has completed; a failed or cancelled run leaves none.
    // The program folder is locked from the first work file to the last
    // program's end: one calculation at a time in it.
    bool ReportReady() const { return report_ready_; }
    // New, Open and Import: the results and the report belong to the project
    // that was run, and are not offered for another.
    void ForgetResults() { report_ready_ = false; }
    // Open: the program folder holds this project's own completed run
    // (Own_Last_Run, last_run.hpp), labelled so; its report is printed while
    // its record names the folder's inputs as they are now.
    void OfferResults(std::string runLabel);
    // Whose run the results are: "rc_pier.vek（2026/12/15 08:10 の計算）".
    const std::string& RunLabel() const { return run_label_; }
    bool Running() const { return running_; }

    static constexpr const char* kProgramNames[4] = {"tismol", "brannet", "velmik", "qantor"};
    static constexpr const char* kViewerName = "lintove";

private:
    // Starts one program and waits; false (after any message) stops the chain.
    bool RunProgram(const char* name, const std::vector<std::string>& args, bool analysis);
    RunEnd Stop(RunEnd end);
    // Whether the report's record (RUN_QANTOR) names this run.
    bool ReportIsThisRuns() const;

    std::filesystem::path folder_;
    forms::ProcessService& processes_;
    forms::ProcessControl* control_ = nullptr;
    RunHost& host_;
    bool report_ready_ = false;
    std::string run_label_;
    // What the programs of this run noted on their way ("warning: " lines)
    // and no other message says, shown once the run is complete.
    std::vector<std::string> notes_;
    // The run's identity (common::RunIdentityOf) as its inputs were written:
    // the report is this run's only while its record names it.
    std::string run_identity_;
    bool running_ = false;
    bool cancel_requested_ = false;
    // The last program ended as cancelled by the user's request.
    bool ended_by_cancel_ = false;
    bool progress_shown_ = false;
};

// A batch program's standard error as the text of its message box: its
// reasons (lines beginning "error: ", or no prefix) without the prefix, then
// its "warning: " lines under the heading 警告; lines joined by CR.
std::string ErrorTextOf(const std::string& stderrText);
// Its "warning: " lines alone, without the prefix.
std::vector<std::string> WarningLinesOf(const std::string& stderrText);

// The project and the minute a run started, as the result window names them.
std::string RunLabelOf(const std::string& projectName, const std::tm& started);

// The message box for a program that did not end with 0: its standard error
// for exit code 1, else what happened to it, naming it; titled in Japanese
// ("計算エラー", or "起動エラー" when it could not be started).
struct ProgramEndMessage {
    std::string text, title;
};
ProgramEndMessage DescribeProgramEnd(const std::string& name, const forms::ProcessResult& outcome);

}  // namespace harlune::shell
