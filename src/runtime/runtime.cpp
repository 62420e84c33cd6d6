/*
 * Registers the one running instance and owns its services. Each is adopted once its constructor
 * has returned, so those it used while being built come earlier and are destroyed later.
 */
#include "runtime/runtime.h"

#include <stdexcept>

namespace sarvento {

Runtime::Runtime(EventLoop& loop, Outside outside, const Library& library)
    : loop_(loop), outside_(std::move(outside)), library_(library) {
    if (current_ != nullptr) throw std::logic_error("a runtime is already running");
    current_ = this;
}

Runtime::~Runtime() {
    // Pending callbacks go first, as they may refer to services. `current_` stays set to the end,
    // because destructors may still use the static accessors.
    loop_.clear();
    while (!services_.empty()) services_.pop_back();
    current_ = nullptr;
}

void Runtime::adopt(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = service.get();
    services_.push_back(std::move(service));
}

void Runtime::subscribeActivation(Callback handler) {
    activationHandlers_.push_back(std::move(handler));
}

void Runtime::activate() {
    loop_.dispatch([this] {
        for (const Callback& handler : activationHandlers_) handler();
    });
}

}  // namespace sarvento
