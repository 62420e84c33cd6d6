/*
 * Waits by queueing a job that fulfils a promise: the single thread takes jobs in order, so the
 * earlier ones are done by then.
 */
#include "platform/system/worker.h"

#include <future>
#include <memory>

namespace sarvento {

void Worker::finish() {
    const auto reached = std::make_shared<std::promise<void>>();
    const std::future<void> done = reached->get_future();
    add([reached] { reached->set_value(); });
    done.wait();
}

}  // namespace sarvento
