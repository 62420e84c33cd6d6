#pragma once

// Everything that the game needs of the world, as small interfaces. `platform/` implements them for real and
// `runtime/virtual/` in memory. An answer never comes inside the call that asked for it: it is a later event.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace sarvento {

struct SoundAsset;

/// The base of the interfaces: polymorphic, and not to be copied.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

class Random : public Interface {
public:
    /// Uniform in [0, 1).
    virtual double uniform() = 0;
};

/// The device's own clock.
class WallClock : public Interface {
public:
    virtual Millis sinceEpoch() const = 0;
};

class Console : public Interface {
public:
    /// To the debug console.
    virtual void trace(const std::string& line) = 0;
    /// To whoever started the game: something has gone wrong that they should know of.
    virtual void error(const std::string& line) = 0;
};

/// Only makes the noise: when a sound has ended is decided by the event loop's clock.
class AudioOutput : public Interface {
public:
    enum class Channel : std::uint64_t {};

    /// Plays from `position` to the end, `repetitions` times. The asset outlives the output.
    virtual Channel start(const SoundAsset& sound, Millis position, int repetitions) = 0;
    /// Harmless on a channel that has ended.
    virtual void stop(Channel channel) = 0;
};

struct SqlResult {
    using Row = std::vector<std::optional<std::string>>;

    std::optional<std::string> error;
    std::vector<Row> rows;
};

/// One connection to a database in the app's private folder. Statements complete in the order in which they were
/// started, and those started during one event reach the disk together or not at all.
class SqlDatabase : public Interface {
public:
    using Handler = std::function<void(const SqlResult&)>;

    virtual std::string pathOf(const std::string& fileName) const = 0;
    /// Creates the file when it is missing.
    virtual void open(const std::string& fileName, Handler onDone) = 0;
    virtual bool isOpen() const = 0;
    virtual void execute(std::string statement, std::vector<std::string> parameters, Handler onDone) = 0;
};

struct HttpReply {
    std::optional<std::string> error;
    std::string body;
};

class HttpClient : public Interface {
public:
    enum class Request : std::uint64_t { None = 0 };
    using Handler = std::function<void(const HttpReply&)>;

    virtual Request get(const std::string& url, Handler onDone) = 0;
    /// The request's handler is not called any more. Harmless on a request that has been answered.
    virtual void abandon(Request request) = 0;
};

struct NotificationExtra {
    std::optional<double> chips;
};

struct LocalNotification {
    int id = 0;
    std::int64_t firstTime = 0;  // Seconds since the epoch, by the device's clock.
    std::chrono::seconds repeatInterval{0};
    std::string title;
    std::string text;
    std::string actionLabel;
    NotificationExtra extra;
    int number = 0;
    std::string soundFile;
};

struct NotificationEvent {
    NotificationExtra extra;
    /// When it fell due, which tells one occurrence from another. Such an event comes again at the next launch unless
    /// it has been acknowledged.
    std::optional<std::int64_t> occurrence;
};

/// Repeating notifications, on a schedule that outlives the app.
class NotificationService : public Interface {
public:
    using Handler = std::function<void(const NotificationEvent&)>;
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual void subscribeReceived(Handler handler) = 0;
    virtual void subscribeOpenedFrom(Handler handler) = 0;
    /// Cancels all notifications and schedules these, as one step. An occurrence that has come does not come again.
    virtual void reschedule(std::vector<LocalNotification> notifications, Completion onDone) = 0;
    /// Whatever an earlier run scheduled is gone, and nothing has been scheduled since.
    virtual bool hasLostSchedule() const = 0;
    /// What the app made of this occurrence is safely stored.
    virtual void acknowledge(std::int64_t occurrence) = 0;
};

struct Outside {
    Random& random;
    WallClock& clock;
    Console& console;
    AudioOutput& audio;
    SqlDatabase& database;
    HttpClient& http;
    NotificationService& notifications;
    std::string timeServerUrl;
};

}  // namespace sarvento
