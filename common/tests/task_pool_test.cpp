#include "common/task_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "wait_for.hpp"

namespace {

using common::TaskPool;

std::string What(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Each task's result lands under its number, whoever ran it; the tasks ran
// on the caller's thread (0) and the helpers' (1 to Helpers()) only.
TEST(TaskPool, ResultsByNumberOnAnyCountOfThreads) {
    for (const std::size_t helpers : {0u, 1u, 3u})
        for (const std::size_t tasks : {0u, 1u, 64u}) {
            std::vector<std::size_t> results(tasks, 0);
            std::vector<std::size_t> threads(tasks, 99);
            TaskPool pool(helpers);
            for (std::size_t k = 0; k < tasks; ++k)
                EXPECT_EQ(pool.Submit([&, k](std::size_t thread) {
                    results[k] = k * k;
                    threads[k] = thread;
                }),
                          k);
            pool.Finish();
            for (std::size_t k = 0; k < tasks; ++k) {
                EXPECT_EQ(results[k], k * k) << helpers << " helpers, task " << k;
                EXPECT_LE(threads[k], pool.Helpers()) << helpers << " helpers, task " << k;
            }
            EXPECT_NO_THROW(pool.RethrowFirst());
        }
}

// With no helper the caller does every task, in the order submitted.
TEST(TaskPool, OneThreadRunsTheTasksInOrder) {
    TaskPool pool(0);
    std::vector<int> ran;
    for (int k = 0; k < 5; ++k) pool.Submit([&ran, k](std::size_t thread) { ran.push_back(thread == 0 ? k : -1); });
    EXPECT_TRUE(ran.empty());  // nothing runs before Finish
    pool.Finish();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
}

// A task that throws is kept under its number and the others still run; the
// first failure is the first in the order of submission, not of ending: with
// helpers, the later failure here ends first.
TEST(TaskPool, FailuresInTheOrderOfSubmission) {
    for (const std::size_t helpers : {0u, 1u, 3u}) {
        TaskPool pool(helpers);
        std::atomic<int> ran{0};
        for (int k = 0; k < 10; ++k)
            pool.Submit([&ran, &pool, k](std::size_t) {
                ++ran;
                if (k == 2) {
                    if (pool.Helpers() > 0) {
                        EXPECT_TRUE(vek::testing::WaitFor([&] { return pool.Failure(7) != nullptr; }));
                    }
                    throw std::runtime_error("task 2");
                }
                if (k == 7) throw std::runtime_error("task 7");
            });
        pool.Finish();
        EXPECT_EQ(ran, 10) << helpers;
        EXPECT_EQ(What(pool.Failure(2)), "task 2") << helpers;
        EXPECT_EQ(What(pool.Failure(7)), "task 7") << helpers;
        for (const std::size_t k : {0u, 1u, 3u, 9u, 10u}) EXPECT_FALSE(pool.Failure(k)) << helpers << ", " << k;
        try {
            pool.RethrowFirst();
            ADD_FAILURE() << helpers << ": nothing thrown";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "task 2") << helpers;
        }
        EXPECT_THROW(pool.Rethrow(7), std::runtime_error);
        EXPECT_NO_THROW(pool.Rethrow(8));
    }
}

// Finish up to a number: those tasks have ended; with no helper the caller
// began none after them.
TEST(TaskPool, FinishUpToANumber) {
    TaskPool pool(0);
    std::vector<char> ran(6, 0);
    for (std::size_t k = 0; k < ran.size(); ++k) pool.Submit([&ran, k](std::size_t) { ran[k] = 1; });
    pool.Finish(2);
    EXPECT_EQ(ran, (std::vector<char>{1, 1, 0, 0, 0, 0}));
    pool.Finish(2);  // again: nothing more
    EXPECT_EQ(ran, (std::vector<char>{1, 1, 0, 0, 0, 0}));
    pool.Finish();
    EXPECT_EQ(ran, (std::vector<char>(6, 1)));
}

// Tasks a task submits are waited for too, on the helpers or the caller:
// with helpers, the first submits its own only once the others have ended,
// when none waits and it alone runs.
TEST(TaskPool, TasksSubmittedByTasks) {
    for (const std::size_t helpers : {0u, 2u}) {
        TaskPool pool(helpers);
        std::atomic<int> leaves{0}, ended{0};
        for (int k = 0; k < 4; ++k)
            pool.Submit([&, k](std::size_t) {
                if (k == 0 && pool.Helpers() > 0) {
                    EXPECT_TRUE(vek::testing::WaitFor([&] { return ended == 3; }));
                }
                for (int j = 0; j < 3; ++j) pool.Submit([&](std::size_t) { ++leaves; });
                if (k > 0) ++ended;
            });
        pool.Finish();
        EXPECT_EQ(leaves, 12) << helpers;
    }
}

// The pool's end drops the tasks not begun.
TEST(TaskPool, TasksNotBegunAreDroppedAtTheEnd) {
    std::atomic<int> ran{0};
    {
        TaskPool pool(0);
        for (int k = 0; k < 3; ++k) pool.Submit([&](std::size_t) { ++ran; });
        pool.Finish(1);
    }
    EXPECT_EQ(ran, 1);
}

}  // namespace
