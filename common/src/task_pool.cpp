/*
 * Runs submitted tasks on helper threads and on the thread that waits for them. Submit numbers
 * each task and queues it; Work on a helper and Finish on the caller both take the front task
 * through RunNext, which runs it unlocked and then records its end and its exception under that
 * number. One mutex guards the queue, the counters and both result lists. Exceptions stay stored
 * until Failure, Rethrow or RethrowFirst is asked for them.
 */
#include "common/task_pool.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

namespace common {

TaskPool::TaskPool(std::size_t helpers) {
    helpers_.reserve(helpers);  // so that only a thread's start can fail below
    try {
        while (helpers_.size() < helpers) {
            // Helpers count from 1, as Finish runs tasks as thread 0.
            const std::size_t thread = helpers_.size() + 1;
            helpers_.emplace_back([this, thread] { Work(thread); });
        }
    } catch (const std::system_error&) {
        // Fewer threads: the caller of Finish does the rest.
    }
}

TaskPool::~TaskPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        DropWaiting();
    }
    waiting_changed_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

std::size_t TaskPool::Submit(Task task) {
    std::size_t k = 0;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(task));
        k = ended_.size();
        ended_.push_back(0);
        failures_.emplace_back();
    }
    waiting_changed_.notify_one();
    // A caller of Finish takes it too.
    ended_changed_.notify_all();
    return k;
}

void TaskPool::RunNext(std::unique_lock<std::mutex>& lock, std::size_t thread) {
    Task task = std::move(waiting_.front());
    waiting_.pop_front();
    // Tasks leave the queue in the order they came, so the count begun is also the front task's
    // number from Submit: with three submitted and one begun, this is task 1.
    const std::size_t k = begun_++;
    ++running_;
    lock.unlock();
    std::exception_ptr failure;
    try {
        task(thread);
    } catch (...) {
        failure = std::current_exception();
    }
    task = nullptr;  // what it holds goes before the lock is taken
    lock.lock();
    failures_[k] = std::move(failure);
    ended_[k] = 1;
    --running_;
    ended_changed_.notify_all();
}

void TaskPool::Work(std::size_t thread) {
    std::unique_lock lock(mutex_);
    for (;;) {
        waiting_changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        RunNext(lock, thread);
    }
}

void TaskPool::Finish(std::size_t end) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Tasks numbered end or later are left to the helpers; once the earlier ones have begun,
        // the caller sleeps until they end.
        if (!waiting_.empty() && begun_ < end) {
            RunNext(lock, 0);
            continue;
        }
        if (EndedBelow(end)) return;
        ended_changed_.wait(lock);
    }
}

bool TaskPool::EndedBelow(std::size_t end) const {
    // With kAll, a task still running may submit more.
    if (end == kAll) return waiting_.empty() && running_ == 0;
    for (std::size_t k = 0; k < std::min(end, ended_.size()); ++k)
        if (!ended_[k]) return false;
    return true;
}

void TaskPool::DropWaiting() {
    // A dropped task counts as ended without a failure, and begun_ moves with the queue so that it
    // still names the front task.
    for (; !waiting_.empty(); waiting_.pop_front()) ended_[begun_++] = 1;
    ended_changed_.notify_all();
}

std::exception_ptr TaskPool::Failure(std::size_t k) const {
    std::lock_guard lock(mutex_);
    return k < failures_.size() ? failures_[k] : nullptr;
}

void TaskPool::Rethrow(std::size_t k) const {
    if (std::exception_ptr failure = Failure(k)) std::rethrow_exception(failure);
}

void TaskPool::RethrowFirst() const {
    std::exception_ptr first;
    {
        std::lock_guard lock(mutex_);
        for (const std::exception_ptr& f : failures_)
            if (f) {
                first = f;
                break;
            }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace common
