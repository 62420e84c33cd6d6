#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/types.h"

namespace sarvento {

/// Threads that take tasks in the order in which they came. At the end, the tasks that have not begun are dropped.
class ThreadPool {
public:
    explicit ThreadPool(std::size_t threads);

    /// The task must not throw.
    void post(Callback task);
    /// Calls `step` with each index below `count`, here and on the threads, and returns when all are done. What a step
    /// throws is thrown from here.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& step);

private:
    Callback nextTask(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Callback> tasks_;
    std::vector<std::jthread> threads_;
};

}  // namespace sarvento
