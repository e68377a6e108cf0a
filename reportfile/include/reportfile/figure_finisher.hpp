#pragma once
// Finishes drawn figure files (places their labels and puts each under its
// name) on worker threads, so that the crowded figures of a large report are
// finished side by side while the report goes on. A figure is finished
// wholly by one thread, as FigureFile::Close() finishes it, so every file is
// the same byte for byte, whichever thread and in whatever order.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "reportfile/figure_file.hpp"

namespace reportfile {

class FigureFinisher {
public:
    // The processors this process may run on, at most 2; 0 where there is
    // only one (a thread would gain nothing there).
    static unsigned DefaultWorkers();

    // Below this many labels a figure is finished at once, on the caller's
    // thread: handing it over would cost more than it saves.
    static constexpr std::size_t kLabelsWorthAThread = 1000;

    // Up to `workers` threads, started when the first figure worth one is
    // handed over; with 0 every figure is finished at once, on the caller's
    // thread.
    explicit FigureFinisher(unsigned workers = DefaultWorkers(),
                            std::size_t labelsWorthAThread = kLabelsWorthAThread);
    // Figures not yet finished are dropped: they leave no file behind.
    ~FigureFinisher();
    FigureFinisher(const FigureFinisher&) = delete;
    FigureFinisher& operator=(const FigureFinisher&) = delete;

    // Hands a drawn figure over. While as many figures wait as there are
    // workers, it waits too, so that the figures held stay few.
    void Finish(FigureFile file);
    // Returns once every figure handed over is finished; then throws what
    // finishing the first of them (in the order handed over) that failed
    // threw.
    void Wait();

private:
    void Work();

    unsigned workerCount_;
    std::size_t labelsWorthAThread_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::size_t, FigureFile>> waiting_;
    std::size_t handed_ = 0, busy_ = 0;
    std::size_t failedAt_ = 0;
    std::exception_ptr failure_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace reportfile
