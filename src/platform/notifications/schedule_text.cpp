// The stored form of a schedule: a checksum of the rest, the last occurrence, and a line for each notification.
//
//     CHECKSUM
//     TIME ACKNOWLEDGED CHIPS
//     ID TIME INTERVAL CHIPS NUMBER "TITLE" "TEXT" "ACTION" "SOUND"

#include <iomanip>
#include <limits>
#include <sstream>

#include "platform/notifications/schedule.h"

namespace sarvento {
namespace {

constexpr char noChips = '~';

/// FNV-1a. Without it, one wrong digit would pass for a bonus of another size.
std::string withChecksum(std::string_view body) {
    std::uint32_t hash = 0x811c9dc5U;
    for (const char byte : body) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x01000193U;
    return std::to_string(hash) + '\n' + std::string(body);
}

/// Far beyond any calendar, and far from overflowing.
bool isInRange(std::int64_t seconds) {
    return seconds >= 0 && seconds < std::int64_t{1} << 40;
}

std::ostream& operator<<(std::ostream& out, const NotificationExtra& extra) {
    if (!extra.chips) return out << noChips;
    return out << std::setprecision(std::numeric_limits<double>::max_digits10) << *extra.chips;
}

std::istream& operator>>(std::istream& in, NotificationExtra& extra) {
    if ((in >> std::ws).peek() == noChips) return in.ignore();
    return in >> extra.chips.emplace();
}

std::ostream& operator<<(std::ostream& out, const LocalNotification& entry) {
    return out << entry.id << ' ' << entry.firstTime << ' ' << entry.repeatInterval.count() << ' ' << entry.extra << ' '
               << entry.number << ' ' << std::quoted(entry.title) << ' ' << std::quoted(entry.text) << ' '
               << std::quoted(entry.actionLabel) << ' ' << std::quoted(entry.soundFile);
}

std::istream& operator>>(std::istream& in, LocalNotification& entry) {
    std::int64_t interval = 0;
    in >> entry.id >> entry.firstTime >> interval >> entry.extra >> entry.number >> std::quoted(entry.title) >>
        std::quoted(entry.text) >> std::quoted(entry.actionLabel) >> std::quoted(entry.soundFile);
    entry.repeatInterval = std::chrono::seconds(interval);
    if (interval == 0 || !isInRange(interval) || !isInRange(entry.firstTime)) in.setstate(std::ios::failbit);
    return in;
}

}  // namespace

std::string Schedule::toText() const {
    std::ostringstream out;
    out << lastTime_ << ' ' << lastIsAcknowledged_ << ' ' << lastExtra_ << '\n';
    for (const LocalNotification& notification : notifications_) out << notification << '\n';
    return withChecksum(out.str());
}

std::optional<Schedule> Schedule::fromText(std::string_view text) {
    std::istringstream in{std::string(text)};
    Schedule schedule;
    std::uint32_t checksum = 0;
    in >> checksum >> schedule.lastTime_ >> schedule.lastIsAcknowledged_ >> schedule.lastExtra_;
    for (LocalNotification notification; in >> notification; notification = {}) {
        schedule.notifications_.push_back(notification);
    }
    if (!isInRange(schedule.lastTime_) || schedule.toText() != text) return std::nullopt;
    return schedule;
}

}  // namespace sarvento
