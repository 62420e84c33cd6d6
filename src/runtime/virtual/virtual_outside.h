#pragma once

// The outside world in memory. Each stand-in shows what the game did to it, and can be told to misbehave.

#include <deque>
#include <map>

#include "runtime/event_loop.h"
#include "runtime/outside.h"
#include "runtime/seeded_random.h"

namespace sarvento {

/// Seeded, but gives the values of `script` first.
class VirtualRandom final : public Random {
public:
    explicit VirtualRandom(std::uint64_t seed) : seeded_(seed) {}

    double uniform() override;

    std::deque<double> script;

private:
    SeededRandom seeded_;
};

class VirtualClock final : public WallClock {
public:
    explicit VirtualClock(const EventLoop& loop) : loop_(loop) {}

    Millis sinceEpoch() const override { return atStart + loop_.now(); }

    Millis atStart = 1'800'230'400s;  // A Monday, 00:00 UTC.

private:
    const EventLoop& loop_;
};

class VirtualConsole final : public Console {
public:
    void trace(const std::string& line) override { lines.push_back(line); }
    void error(const std::string& line) override { errors.push_back(line); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

class VirtualAudio final : public AudioOutput {
public:
    struct Start {
        std::string name;
        Millis time;
        Millis position;
        int repetitions;
    };

    explicit VirtualAudio(const EventLoop& loop) : loop_(loop) {}

    Channel start(const SoundAsset& sound, Millis position, int repetitions) override;
    void stop(Channel channel) override { playing_.erase(channel); }

    /// The names of the sounds that play now, oldest first.
    std::vector<std::string> playing() const;

    std::vector<Start> started;

private:
    const EventLoop& loop_;
    std::uint64_t lastChannel_ = 0;
    std::map<Channel, std::string> playing_;
};

/// Understands just the statements of a key/value table, and tells them apart by their first word.
class VirtualDatabase final : public SqlDatabase {
public:
    explicit VirtualDatabase(EventLoop& loop) : loop_(loop) {}

    std::string pathOf(const std::string& fileName) const override { return "memory/" + fileName; }
    void open(const std::string& fileName, Handler onDone) override;
    bool isOpen() const override { return open_; }
    void execute(std::string statement, std::vector<std::string> parameters, Handler onDone) override;

    std::map<std::string, std::string> values;
    /// While set, every operation fails with this error.
    std::optional<std::string> failure;

private:
    EventLoop& loop_;
    bool open_ = false;
};

/// A time server that tells the virtual clock's time, unless `reply` is set.
class VirtualHttp final : public HttpClient {
public:
    VirtualHttp(EventLoop& loop, const WallClock& clock) : loop_(loop), clock_(clock) {}

    Request get(const std::string& url, Handler onDone) override;
    void abandon(Request request) override;

    Millis latency = 0ms;
    std::optional<HttpReply> reply;
    std::vector<Millis> requestTimes;

private:
    EventLoop& loop_;
    const WallClock& clock_;
};

/// Keeps the schedule, and delivers only what it is told to.
class VirtualNotifications final : public NotificationService {
public:
    explicit VirtualNotifications(EventLoop& loop) : loop_(loop) {}

    void subscribeReceived(Handler handler) override { onReceived_ = std::move(handler); }
    void subscribeOpenedFrom(Handler handler) override { onOpenedFrom_ = std::move(handler); }
    void reschedule(std::vector<LocalNotification> notifications, Completion onDone) override;
    bool hasLostSchedule() const override { return lost; }
    void acknowledge(std::int64_t occurrence) override { acknowledged.push_back(occurrence); }

    void deliver(const NotificationEvent& event);
    void openFrom(const NotificationEvent& event);

    std::vector<LocalNotification> schedule;
    int timesScheduled = 0;
    std::vector<std::int64_t> acknowledged;
    bool fails = false;
    bool lost = false;

private:
    EventLoop& loop_;
    Handler onReceived_;
    Handler onOpenedFrom_;
};

}  // namespace sarvento
