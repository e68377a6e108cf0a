// Lintove: the report viewer. Lays out the chapter scripts, forms and figures
// of the report in the current folder (the program folder) and shows them in
// a read-only window, or writes them as a PDF without one.
//   lintove /NotEdit /PDTOPEN     the window (Harlune's Print command)
//   lintove ... /Center=X,Y       the window centred on screen point X,Y
//   lintove --pdf FILE            the whole report as a PDF
// Exit code 0; 1 when there is no report, the report is not the whole of one
// run, the folder is in use by a calculation, or the PDF cannot be written,
// with the reason on standard error.

#include <QApplication>
#include <QGuiApplication>
#include <QHashFunctions>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/error_exit.hpp"
#include "common/file_access.hpp"
#include "common/file_lock.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "lintove/layout.hpp"
#include "paint.hpp"
#include "qtcommon/runtime_folder.hpp"
#include "qtcommon/translations.hpp"
#include "reportfile/whole_report.hpp"
#include "viewer_window.hpp"

namespace {

void ReportDiagnostics(const lintove::Report& report) {
    for (const auto& d : report.diagnostics) std::fprintf(stderr, "%s\n", lintove::Describe(d).c_str());
    std::fflush(stderr);
}

// Scripts read a batch run's standard error: it carries only the viewer's
// own findings, not the toolkit's notes on its environment.
void KeepQtNotesQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// The PDF's commit flushes the disk's cache, and with it whatever the
// programs before left there: at the input limits Velmik's matrix file, over
// a gigabyte written past the page cache, takes about a second. Flushed while
// the pages are laid out, the commit waits for little more than the PDF.
void FlushFolderOf(const std::string& target) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(target, ec).parent_path();
    if (ec) return;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Nothing is told or written before the check that the report is whole
// passes, once the pages are laid out: each report file is read once, by the
// layout, and checked by the digest of the bytes it parsed.
int WritePdfFile(int& argc, char** argv, const std::string& target, const common::ReadDigests& read) {
    // No window is needed, nor a display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(KeepQtNotesQuiet);
    QString error;
    bool written = false;
    std::optional<std::string> notWhole;
    // Laid out twice, a page at a time: the first pass counts the pages.
    // Both passes work on the scripts side by side (lintove/README.md). The
    // count needs no toolkit: it runs while the toolkit starts.
    const std::filesystem::path folder = std::filesystem::current_path();
    const std::future<void> flushed = std::async(std::launch::async, [target] { FlushFolderOf(target); });
    std::future<lintove::Report> counting =
        std::async(std::launch::async, [folder] { return lintove::CountPages(folder); });
    {
        QGuiApplication app(argc, argv);
        // Not freed script by script at the end (tens of milliseconds): the
        // process ends with the PDF, and its memory goes back at once.
        static const lintove::Report& counted = *new lintove::Report(counting.get());
        // The pages are told of and the PDF is written only once it passed.
        std::optional<bool> passed;
        auto whole = [&] {
            if (!passed) {
                notWhole = reportfile::CheckReportLaidOut(folder, read, counted.scripts);
                passed = !notWhole;
                if (*passed) ReportDiagnostics(counted);
            }
            return *passed;
        };
        written = lintove::WritePdf(folder, counted, QString::fromStdString(target), &error, 0, whole);
        // A PDF that failed before asking: the check still comes first.
        whole();
    }
    // Ended once the toolkit has let go of its fonts.
    if (notWhole) common::ShowErrorAndExit("帳票が完成していません: " + *notWhole);
    if (!written) common::ShowErrorAndExit("PDF を書き込めません: " + target + ": " + error.toStdString());
    return 0;
}

// "/Center=X,Y": the middle of the calling window, in screen pixels.
std::optional<QPoint> CentreOf(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        int x = 0, y = 0;
        char end = 0;
        if (std::sscanf(argv[k], "/Center=%d,%d%c", &x, &y, &end) == 2) return QPoint(x, y);
    }
    return std::nullopt;
}

int ShowWindow(int& argc, char** argv, common::FileLock& lock, const common::ReadDigests& read) {
    // A runtime folder for the toolkit, as Harlune names one.
    qtcommon::UsePrivateRuntimeFolder();
    QApplication app(argc, argv);
    // The print and file dialogs speak Japanese, as Harlune's do.
    qtcommon::LoadJapaneseTranslations();
    const std::filesystem::path folder = std::filesystem::current_path();
    lintove::Report report = lintove::LayoutReport(folder);
    if (const auto broken = reportfile::CheckReportLaidOut(folder, read, report.scripts))
        common::ShowErrorAndExit("帳票が完成していません: " + *broken);
    // The window shows and prints the pages laid out: a calculation may go on.
    lock.Release();
    ReportDiagnostics(report);
    lintove::ViewerWindow window(std::move(report));
    window.ShowPlaced(CentreOf(argc, argv));
    return app.exec() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The toolkit's hash tables made from here on keep one order from run to
    // run, and the PDF writer writes its fonts in it: the same report, the
    // same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    // The PDF writer takes and frees buffers of megabytes for every page it
    // compresses; kept in the heap they are reused, not handed back to the
    // system and faulted in again page after page (on rc_pier's 321 pages
    // 21 500 page faults become 12 800, the run 1.98 s of CPU 1.08 s).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // The threads allocate from two arenas, not one each: what one thread
    // frees another takes up instead of fresh pages (at the input limits
    // 10 MB less at the peak, as much CPU time).
    mallopt(M_ARENA_MAX, 2);
    // A PDF cut short leaves no runs beside it, nor a part of itself.
    common::MarkTemporaries(lintove::kTemporariesMark);
    common::RemoveTemporariesOnSignals();
    std::string pdf;
    bool wantPdf = false;
    for (int k = 1; k < argc; ++k) {
        if (std::string_view(argv[k]) != "--pdf") continue;  // /NotEdit and /PDTOPEN: read-only is the only mode
        if (k + 1 >= argc || std::string_view(argv[k + 1]).empty())
            common::ShowErrorAndExit("--pdf の後に書き出す PDF ファイルの名前がありません");
        wantPdf = true;
        pdf = argv[++k];
    }
    const std::filesystem::path folder = std::filesystem::current_path();
    const std::vector<std::string> files = reportfile::ListReportFiles(folder);
    if (std::none_of(files.begin(), files.end(), [](const std::string& f) { return common::EndsWithNoCase(f, ".PDT"); }))
        common::ShowErrorAndExit("帳票ファイルがありません");
    // No calculation may change the report while it is read; one that runs
    // now would leave a report of two runs.
    common::FileLock lock;
    if (const auto refusal = common::LockProgramFolder(lock, folder, common::FileLock::Mode::Shared);
        refusal && lock.Busy())
        common::ShowErrorAndExit(*refusal);
    // The run's date as every program of the chain reads it: one there that
    // cannot be read, or is empty or garbled, dates no report.
    {
        exchange::TimeDate time;
        std::string why;
        const exchange::ControlRead date = exchange::ReadTimeDate(folder, time, &why);
        if (date == exchange::ControlRead::Unreadable)
            common::ShowErrorAndExit(common::IdentityFileProblem(exchange::kTimeDateName, false, why));
        if (date == exchange::ControlRead::Invalid) common::ShowErrorAndExit(why);
    }
    // The report's files, each read once and laid out from those bytes.
    const common::ReadDigests read(folder);
    if (wantPdf) return WritePdfFile(argc, argv, pdf, read);
    return ShowWindow(argc, argv, lock, read);
}
