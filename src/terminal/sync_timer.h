#pragma once

#include "runtime/runtime.h"
#include "terminal/money.h"

namespace sarvento {

/// Server time: asked of the time server now and then, and counted up every second in between.
class SyncTimer {
public:
    static constexpr Millis shortSyncTimeoutDelay = 20s;
    static constexpr Millis longSyncTimeoutDelay = 300s;

    /// The first access starts the clock and sends the first request.
    static SyncTimer& sharedInstance() { return Runtime::current().service<SyncTimer>(); }

    SyncTimer(const SyncTimer&) = delete;
    SyncTimer& operator=(const SyncTimer&) = delete;
    ~SyncTimer();

    ServerTime time() const { return time_; }

    /// Forgets the time and asks again: the count stood still while the app was in the background.
    void onActivate();

    /// The current page's handler, called every second while the time is known.
    Callback onTick = doNothing;

private:
    friend class Runtime;
    SyncTimer();

    void tick();
    void request();
    void onReply(const HttpReply& reply);
    void fail(const std::string& message);
    void requestIn(Millis delay);

    ServerTime time_ = 0;
    TimerId tickIntervalID_;
    TimerId syncTimeoutID_ = TimerId::None;
    HttpClient::Request inFlight_ = HttpClient::Request::None;
};

}  // namespace sarvento
