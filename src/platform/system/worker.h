#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "runtime/types.h"

namespace sarvento {

/// A thread for work that may block, doing its jobs in order. Destroying it finishes them first, so an owner declares
/// it after everything that the jobs use.
class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    /// The job must not throw.
    void add(Callback job);
    /// Blocks until the jobs added so far are done.
    void finish();

private:
    /// Empty when the worker is to end.
    Callback nextJob();

    std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::deque<Callback> jobs_;
    std::thread thread_;
};

}  // namespace sarvento
