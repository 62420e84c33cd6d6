#pragma once

#include "runtime/event_loop.h"
#include "runtime/outside.h"

namespace sarvento {

/// Answers every request as a time server would, from the device's clock, so that the game is whole offline.
class LocalTimeSource final : public HttpClient {
public:
    LocalTimeSource(EventLoop& loop, const WallClock& clock) : loop_(loop), clock_(clock) {}

    Request get(const std::string& /*url*/, Handler onDone) override {
        return static_cast<Request>(loop_.setTimeout(
            0ms, [this, onDone = std::move(onDone)] { onDone({.body = std::to_string(clock_.sinceEpoch() / 1s)}); }));
    }
    void abandon(Request request) override { loop_.cancel(static_cast<TimerId>(request)); }

private:
    EventLoop& loop_;
    const WallClock& clock_;
};

}  // namespace sarvento
