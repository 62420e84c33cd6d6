/*
 * Runs posted tasks on threads that share one locked queue, and spreads an indexed loop over them.
 * The loop posts helpers that claim indices from a shared batch, while the calling thread claims
 * them too and then waits until the finished steps reach the count.
 */
#include "platform/system/thread_pool.h"

#include <atomic>
#include <exception>
#include <memory>

namespace sarvento {
namespace {

/// Steps that go to whichever thread asks first, so nobody waits for a thread that is slow to wake.
class Batch {
public:
    Batch(std::size_t count, const std::function<void(std::size_t)>& step) : count_(count), step_(step) {}

    // A helper that begins after the last index is claimed, even once `forEach` has returned,
    // leaves at the first test and never touches `step_`, whose target may be gone by then.
    void work() {
        for (std::size_t index = next_++; index < count_; index = next_++) {
            std::exception_ptr failure = attempt(index);
            const std::lock_guard lock(mutex_);
            // A failure stops no other step, and the last one recorded is what `await` throws.
            if (failure) failure_ = std::move(failure);
            if (++done_ == count_) finished_.notify_one();
        }
    }

    void await() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return done_ == count_; });
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    std::exception_ptr attempt(std::size_t index) const {
        try {
            step_(index);
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    }

    const std::size_t count_;
    const std::function<void(std::size_t)>& step_;
    std::atomic<std::size_t> next_ = 0;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::size_t done_ = 0;
    std::exception_ptr failure_;
};

}  // namespace

ThreadPool::ThreadPool(std::size_t threads) {
    while (threads_.size() < threads) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            while (const Callback task = nextTask(stop)) task();
        });
    }
}

void ThreadPool::post(Callback task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_one();
}

void ThreadPool::forEach(std::size_t count, const std::function<void(std::size_t)>& step) {
    const auto batch = std::make_shared<Batch>(count, step);
    // The caller takes a share itself: five steps on eight threads post four helpers, and a single
    // step posts none.
    for (std::size_t helpers = 0; helpers < threads_.size() && helpers + 1 < count; ++helpers) {
        post([batch] { batch->work(); });
    }
    batch->work();
    batch->await();
}

Callback ThreadPool::nextTask(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, stop, [this] { return !tasks_.empty(); });
    // Checked before the queue is read, so a stop drops waiting tasks; the empty result ends the
    // thread's loop.
    if (stop.stop_requested()) return {};
    Callback task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

}  // namespace sarvento
