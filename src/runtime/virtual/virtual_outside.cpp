/*
 * Answers the game from memory. Database, web and notification calls hand their replies to the
 * event loop, so that no handler runs inside the call that asked; audio just records starts and
 * tracks which channels play.
 */
#include "runtime/virtual/virtual_outside.h"

#include "runtime/library.h"

namespace sarvento {

double VirtualRandom::uniform() {
    if (script.empty()) return seeded_.uniform();
    const double value = script.front();
    script.pop_front();
    return value;
}

AudioOutput::Channel VirtualAudio::start(const SoundAsset& sound, Millis position, int repetitions) {
    // Numbers only rise, so the map's order by channel is also the order of starting, which
    // `playing()` relies on.
    const Channel channel{++lastChannel_};
    started.push_back({sound.name, loop_.now(), position, repetitions});
    playing_.emplace(channel, sound.name);
    return channel;
}

std::vector<std::string> VirtualAudio::playing() const {
    std::vector<std::string> names;
    names.reserve(playing_.size());
    for (const auto& [channel, name] : playing_) names.push_back(name);
    return names;
}

void VirtualDatabase::open(const std::string& /*fileName*/, Handler onDone) {
    loop_.post([this, onDone = std::move(onDone)] {
        // `failure` is read when the event runs, not when `open` was called.
        open_ = !failure;
        onDone({.error = failure});
    });
}

void VirtualDatabase::execute(std::string statement, std::vector<std::string> parameters, Handler onDone) {
    // The statement takes effect now and only its answer waits, so a SELECT right after an INSERT
    // finds the value.
    SqlResult result{.error = failure};
    if (!failure && statement.starts_with("INSERT")) values[parameters.at(0)] = parameters.at(1);
    if (!failure && statement.starts_with("SELECT") && values.contains(parameters.at(0))) {
        result.rows.push_back({parameters[0], values[parameters[0]]});
    }
    loop_.post([result = std::move(result), onDone = std::move(onDone)] { onDone(result); });
}

HttpClient::Request VirtualHttp::get(const std::string& /*url*/, Handler onDone) {
    requestTimes.push_back(loop_.now());
    // The timer's id doubles as the request's, which lets `abandon` cancel the answer with a plain
    // cast.
    return static_cast<Request>(loop_.setTimeout(latency, [this, onDone = std::move(onDone)] {
        // Whole seconds, rounded down: 1500 ms after the default start the body is 1800230401 and
        // a line feed.
        onDone(reply.value_or(HttpReply{.body = std::to_string(clock_.sinceEpoch() / 1s) + "\n"}));
    }));
}

void VirtualHttp::abandon(Request request) {
    loop_.cancel(static_cast<TimerId>(request));
}

void VirtualNotifications::reschedule(std::vector<LocalNotification> notifications, Completion onDone) {
    // A failure leaves the old schedule, the count and the `lost` flag as they were.
    if (fails) return loop_.post([onDone = std::move(onDone)] { onDone("the notification service is out of order"); });
    schedule = std::move(notifications);
    ++timesScheduled;
    lost = false;
    loop_.post([onDone = std::move(onDone)] { onDone(std::nullopt); });
}

void VirtualNotifications::deliver(const NotificationEvent& event) {
    loop_.dispatch([&] { callSlot(onReceived_, event); });
}

void VirtualNotifications::openFrom(const NotificationEvent& event) {
    loop_.dispatch([&] { callSlot(onOpenedFrom_, event); });
}

}  // namespace sarvento
