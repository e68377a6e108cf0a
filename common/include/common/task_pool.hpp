#pragma once
// A small pool of tasks run side by side, begun in the order they were
// submitted, each task's failure kept under its number.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace common {

// Tasks are numbered from 0 as they are submitted and begun in that order by
// the pool's helper threads and by a caller of Finish, which takes its share
// rather than wait. A task may submit more. What each task writes is its
// own (by its number): the caller takes the results, and the failures by
// Failure or Rethrow, in whatever order its work is written in, so the
// outcome does not depend on which thread ran what.
class TaskPool {
public:
    // A task, given the number of the thread that runs it: 0 the caller of
    // Finish, 1 to Helpers() the pool's threads (for a work space of each).
    using Task = std::function<void(std::size_t thread)>;
    static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

    // Up to `helpers` threads besides the caller's; fewer when the system
    // gives fewer (a task is then done by the caller of Finish).
    explicit TaskPool(std::size_t helpers);
    // The tasks not begun are dropped; those begun are waited for.
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    std::size_t Helpers() const { return helpers_.size(); }
    // The task's number.
    std::size_t Submit(Task task);
    // Returns once every task numbered below `end` has ended (every task,
    // those they submit included, with kAll), the calling thread doing the
    // tasks among them not yet begun meanwhile. Throws nothing of a task's.
    void Finish(std::size_t end = kAll);
    // What task `k` threw; null when it ended well or has not ended.
    std::exception_ptr Failure(std::size_t k) const;
    // Throws task `k`'s failure, if any.
    void Rethrow(std::size_t k) const;
    // Throws the failure of the first task, in the order of submission, that failed.
    void RethrowFirst() const;

private:
    void Work(std::size_t thread);
    // Runs the next task, the lock held on entry and on return.
    void RunNext(std::unique_lock<std::mutex>& lock, std::size_t thread);
    bool EndedBelow(std::size_t end) const;  // the lock held
    void DropWaiting();                      // the lock held: they count as ended

    mutable std::mutex mutex_;
    // Helpers wait for a task to begin; a caller of Finish for one to end
    // or to begin (it takes its share).
    std::condition_variable waiting_changed_, ended_changed_;
    std::deque<Task> waiting_;  // tasks begun_ onwards
    std::size_t begun_ = 0;     // the number of the next task to begin
    std::size_t running_ = 0;
    std::vector<char> ended_;  // by number
    std::vector<std::exception_ptr> failures_;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace common
