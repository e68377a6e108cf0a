/*
 * Closes figures either on the calling thread or, when enough labels wait, on a small pool of
 * workers fed through a bounded queue. One mutex and one condition variable guard the queue, the
 * busy count and the stored failure. A worker's exception surfaces only in Wait, so call it after
 * the last Finish and before destruction.
 */
#include "reportfile/figure_finisher.hpp"

#include <algorithm>

#include "common/processors.hpp"

namespace reportfile {

unsigned FigureFinisher::DefaultWorkers() {
    const unsigned processors = common::UsableProcessors();
    // Zero workers makes Finish close every figure on the caller's thread.
    if (processors <= 1) return 0;
    // Placing a crowded figure's labels is a quarter of the run: two
    // workers keep up with the thread that draws, and more only contend
    // with it for the processors and the memory.
    return std::min(processors, 2u);
}

FigureFinisher::FigureFinisher(unsigned workers, std::size_t labelsWorthAThread)
    : workerCount_(workers), labelsWorthAThread_(labelsWorthAThread) {}

FigureFinisher::~FigureFinisher() {
    std::deque<std::pair<std::size_t, FigureFile>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Figures still queued are discarded without a Close call here; one already being closed
        // is completed before join returns.
        dropped.swap(waiting_);
    }
    changed_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void FigureFinisher::Finish(FigureFile file) {
    if (workerCount_ == 0 || file.WaitingLabels() < labelsWorthAThread_) {
        file.Close();
        return;
    }
    // This check runs without the lock, so Finish must not be called from several threads at once.
    if (workers_.empty()) {
        workers_.reserve(workerCount_);
        for (unsigned k = 0; k < workerCount_; ++k) workers_.emplace_back([this] { Work(); });
    }
    std::unique_lock lock(mutex_);
    // Bounds the figures held in memory: with two workers, two wait and two are being closed
    // before the caller blocks.
    changed_.wait(lock, [&] { return waiting_.size() < workers_.size(); });
    waiting_.emplace_back(handed_++, std::move(file));
    lock.unlock();
    changed_.notify_all();
}

void FigureFinisher::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.empty() && busy_ == 0; });
    if (failure_) {
        // Clearing the failure lets the next Wait report only newer ones.
        std::exception_ptr failure = std::exchange(failure_, nullptr);
        std::rethrow_exception(failure);
    }
}

void FigureFinisher::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        std::size_t order = 0;
        std::exception_ptr failure;
        {
            std::pair<std::size_t, FigureFile> job = std::move(waiting_.front());
            waiting_.pop_front();
            // Raised under the same lock as the pop, so Wait cannot see an empty queue and no busy
            // worker while this figure is unfinished.
            ++busy_;
            lock.unlock();
            changed_.notify_all();  // room for one more
            order = job.first;
            try {
                job.second.Close();
            } catch (...) {
                failure = std::current_exception();
            }
        }  // the figure's memory goes back unlocked
        lock.lock();
        // Keeps the earliest figure's failure whatever the timing: if 5 fails before 3, 3 replaces
        // it.
        if (failure && (!failure_ || order < failedAt_)) {
            failure_ = failure;
            failedAt_ = order;
        }
        --busy_;
        changed_.notify_all();
    }
}

}  // namespace reportfile
