/*
 * Keeps a running server time from two timers: one adds a second on each tick, the other schedules
 * the next request. Each reply or failure schedules the request after it, so the chain keeps
 * itself going.
 */
#include "terminal/sync_timer.h"

#include <exception>
#include <utility>

#include "terminal/number_text.h"

namespace sarvento {

SyncTimer::SyncTimer() : tickIntervalID_(eventLoop().setInterval(1s, [this] { tick(); })) {
    request();
}

SyncTimer::~SyncTimer() {
    eventLoop().cancel(tickIntervalID_);
    outside().http.abandon(inFlight_);
}

void SyncTimer::onActivate() {
    time_ = 0;
    // Both the waiting timeout and the open request must go, or a second chain of requests would
    // run beside the new one.
    eventLoop().cancel(syncTimeoutID_);
    outside().http.abandon(std::exchange(inFlight_, HttpClient::Request::None));
    request();
}

void SyncTimer::tick() {
    // Zero means unknown, and counting up from it would pass for a real time.
    if (time_ == 0) return;
    ++time_;
    try {
        callSlot(onTick);
    } catch (const std::exception& error) {
        outside().console.trace(error.what());
    }
}

void SyncTimer::request() {
    try {
        inFlight_ = outside().http.get(outside().timeServerUrl, [this](const HttpReply& reply) { onReply(reply); });
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void SyncTimer::onReply(const HttpReply& reply) {
    inFlight_ = HttpClient::Request::None;
    if (reply.error) return fail(*reply.error);
    const auto time = readInteger(reply.body);
    if (!time) return fail("Incorrect time format: " + reply.body);
    time_ = *time;
    requestIn(longSyncTimeoutDelay);
}

void SyncTimer::fail(const std::string& message) {
    outside().console.trace("Error while connecting time server: Error: " + message);
    // Retries after 20 seconds while no time is known; otherwise the local count carries on and
    // 300 seconds will do.
    requestIn(time_ == 0 ? shortSyncTimeoutDelay : longSyncTimeoutDelay);
}

void SyncTimer::requestIn(Millis delay) {
    syncTimeoutID_ = eventLoop().setTimeout(delay, [this] { request(); });
}

}  // namespace sarvento
