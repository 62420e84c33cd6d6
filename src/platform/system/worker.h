#pragma once

#include "platform/system/thread_pool.h"

namespace sarvento {

/// A thread for work that may block, doing its jobs in order. Destroying it finishes them first, so an owner declares
/// it after everything that the jobs use.
class Worker {
public:
    ~Worker() { finish(); }

    /// The job must not throw.
    void add(Callback job) { thread_.post(std::move(job)); }
    /// Blocks until the jobs added so far are done.
    void finish();

private:
    ThreadPool thread_{1};
};

}  // namespace sarvento
