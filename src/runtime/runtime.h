#pragma once

#include <memory>
#include <vector>

#include "runtime/event_loop.h"
#include "runtime/library.h"
#include "runtime/outside.h"

namespace sarvento {

/// One run of the app: its event loop, its way to the outside, and the state of every service that is reached through
/// a static accessor. Only one exists at a time; dropping it and building another is a restart.
class Runtime {
public:
    Runtime(EventLoop& loop, Outside outside, const Library& library);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current() { return *current_; }

    EventLoop& loop() const { return loop_; }
    const Outside& outside() const { return outside_; }
    const Library& library() const { return library_; }

    /// This run's one `Service`, built at the first use. A service with a private constructor befriends `Runtime`.
    template <typename Service>
    Service& service() {
        const std::size_t slot = slotOf<Service>();
        const bool isKnown = slot < slots_.size() && slots_[slot] != nullptr;
        return isKnown ? *static_cast<Service*>(slots_[slot]) : firstUseOf<Service>(slot);
    }

    void subscribeActivation(Callback handler);
    /// The app has come back to the foreground.
    void activate();

private:
    template <typename Service>
    static std::size_t slotOf() {
        static const std::size_t slot = slotCount_++;
        return slot;
    }
    /// Apart, so that the lookup stays small enough to be inlined: some services are asked for in every draw.
    template <typename Service>
    [[gnu::noinline]] Service& firstUseOf(std::size_t slot) {
        adopt(slot, std::shared_ptr<Service>(new Service));
        return *static_cast<Service*>(slots_[slot]);
    }
    void adopt(std::size_t slot, std::shared_ptr<void> service);

    static inline Runtime* current_ = nullptr;
    static inline std::size_t slotCount_ = 0;

    EventLoop& loop_;
    Outside outside_;
    const Library& library_;
    std::vector<void*> slots_;
    std::vector<std::shared_ptr<void>> services_;  // Oldest first.
    std::vector<Callback> activationHandlers_;
};

inline EventLoop& eventLoop() {
    return Runtime::current().loop();
}

inline const Outside& outside() {
    return Runtime::current().outside();
}

}  // namespace sarvento
