#pragma once

#include <filesystem>

#include "platform/notifications/schedule.h"
#include "platform/system/worker.h"
#include "runtime/event_loop.h"

namespace sarvento {

/// Notifications on a schedule that is kept in a file. Of those that fell due while the game was closed, the latest is
/// the opened-from event; likewise, after the machine has slept through several, only the latest is received.
///
/// An occurrence stays in the file until it is acknowledged, so being killed at a bad moment may repeat its event, but
/// does not lose it.
class StoredNotifications final : public NotificationService {
public:
    /// Shows a notification outside the game, without blocking.
    using Display = std::function<void(const LocalNotification&)>;

    StoredNotifications(EventLoop& loop, const WallClock& clock, std::filesystem::path file, Display display);
    ~StoredNotifications() override;

    void subscribeReceived(Handler handler) override { onReceived_ = std::move(handler); }
    void subscribeOpenedFrom(Handler handler) override;
    void reschedule(std::vector<LocalNotification> notifications, Completion onDone) override;
    bool hasLostSchedule() const override { return !schedule_.nextTime(); }
    void acknowledge(std::int64_t occurrence) override;

private:
    std::optional<LocalNotification> catchUp();
    void deliverDue();
    void watchClock();
    void save(Completion onDone = {});

    EventLoop& loop_;
    const WallClock& clock_;
    const std::filesystem::path file_;
    Display display_;
    Handler onReceived_;
    Schedule schedule_;
    TimerId timer_ = TimerId::None;
    Worker worker_;
};

}  // namespace sarvento
