#include "platform/system/worker.h"

#include <future>
#include <memory>

namespace sarvento {

Worker::Worker()
    : thread_([this] {
          while (const Callback job = nextJob()) job();
      }) {}

Worker::~Worker() {
    add({});
    thread_.join();
}

void Worker::add(Callback job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    jobAdded_.notify_one();
}

void Worker::finish() {
    const auto reached = std::make_shared<std::promise<void>>();
    const std::future<void> done = reached->get_future();
    add([reached] { reached->set_value(); });
    done.wait();
}

Callback Worker::nextJob() {
    std::unique_lock lock(mutex_);
    jobAdded_.wait(lock, [this] { return !jobs_.empty(); });
    Callback job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace sarvento
