// The run's chapter tasks: chapter 3's load figures and chapter 4's
// diagrams and case scripts, written side by side on the threads of a task
// pool while the chapters before them are written.

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "common/processors.hpp"
#include "common/task_pool.hpp"
#include "pile_reaction_scripts.hpp"
#include "report/chapters.hpp"
#include "report/figures.hpp"

namespace report {

// The cases share nothing they write: each script and each figure is a
// file of its own, so they are written side by side, as tasks taken in turn
// by the threads: chapter 3's load figures first (that chapter waits for
// them), then every case's three pile diagrams (the larger tasks first, so
// that the threads end together), then every case's script with its pile
// moment figures. A thread finishes its own figures over its own frame
// model. Done in turn they would be most of the run; the threads start before
// chapter 1, and the thread that finishes chapter 4 joins them.
struct ChapterTasks::Writing {
    const CReportJob& job;
    const ReportFiles files;
    std::vector<std::size_t> cases;
    std::size_t loads = 0, diagrams = 0, tasks = 0;  // each the end of its tasks
    std::vector<LoadFigureOutcome> loadFigures;
    std::vector<std::optional<ChapterScript>> scripts;
    std::exception_ptr forms;                    // thrown before any task's
    std::vector<std::optional<FigureWork>> own;  // each thread's, by its number in the pool
    // One processor is left for the chapters before chapter 4; that thread
    // joins the others when it comes to it. Last: its threads end first.
    common::TaskPool pool;

    Writing(const CReportJob& j, bool withLoadFigures)
        : job(j),
          files(j.Files()),
          cases(StudiedCases(j)),
          loads(withLoadFigures ? cases.size() : 0),
          diagrams(loads + 3 * cases.size()),
          tasks(diagrams + cases.size()),
          loadFigures(loads),
          scripts(cases.size()),
          pool(std::max<std::size_t>(std::min<std::size_t>(common::UsableProcessors(), tasks), 1) - 1) {
        own.resize(pool.Helpers() + 1);
    }

    static std::vector<std::size_t> StudiedCases(const CReportJob& job) {
        std::vector<std::size_t> cases;
        for (std::size_t c = 0; c < kDesignCases; ++c)
            if (job.CaseFlags[c] >= 0) cases.push_back(c);
        return cases;
    }

    void Run(std::size_t t, std::size_t thread) {
        std::optional<FigureWork>& work = own[thread];
        if (t < diagrams && !work) work.emplace();
        if (t < loads) {
            loadFigures[t] = WriteLoadFigureApart(job, *work, static_cast<int>(cases[t]));
        } else if (t < diagrams) {
            const std::size_t d = t - loads;
            WritePileDiagramFigures(job, *work, static_cast<int>(cases[d / 3]), static_cast<int>(d % 3));
        } else {
            scripts[t - diagrams].emplace(WritePileReactionCase(job, files, cases[t - diagrams], t == diagrams));
        }
    }
};

ChapterTasks::ChapterTasks(const CReportJob& job, bool withLoadFigures)
    : w_(std::make_unique<Writing>(job, withLoadFigures)) {
    // The scripts place the forms: they are there before any task begins.
    try {
        WritePileReactionForms(w_->files);
    } catch (...) {
        w_->forms = std::current_exception();
    }
    for (std::size_t t = 0; t < w_->tasks; ++t) w_->pool.Submit([this, t](std::size_t thread) { w_->Run(t, thread); });
}

// Cut short (a chapter before refused), the pool drops the tasks not begun.
ChapterTasks::~ChapterTasks() = default;

const std::vector<LoadFigureOutcome>& ChapterTasks::LoadFigures() {
    // Those no thread has taken yet are drawn here.
    w_->pool.Finish(w_->loads);
    for (std::size_t t = 0; t < w_->loads; ++t) w_->pool.Rethrow(t);
    return w_->loadFigures;
}

void ChapterTasks::FinishPileReactions(FigureWork& work) {
    w_->pool.Finish();
    if (w_->forms) std::rethrow_exception(w_->forms);
    // The first refusal in the order of writing in turn: a case's script,
    // then its diagrams.
    for (std::size_t i = 0; i < w_->cases.size(); ++i) {
        w_->pool.Rethrow(w_->diagrams + i);
        for (std::size_t kind = 0; kind < 3; ++kind) w_->pool.Rethrow(w_->loads + 3 * i + kind);
    }
    WaitForFigures(work);
    // A case's script is put under its name once every figure is finished.
    for (std::optional<ChapterScript>& s : w_->scripts) s->Close();
}

}  // namespace report
