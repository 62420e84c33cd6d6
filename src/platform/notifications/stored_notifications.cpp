/*
 * Keeps a schedule of notifications in step with the wall clock and with its file. The constructor
 * loads the file; from then on the schedule in memory counts, and changes to it are saved whole.
 * One timer drives delivery: watchClock() sets it to run deliverDue(), which catches up, sets it
 * again, and only then displays and reports what fell due.
 */
#include "platform/notifications/stored_notifications.h"

#include <algorithm>
#include <fstream>

#include "platform/system/failure.h"
#include "platform/system/file.h"

namespace sarvento {
namespace {

/// The loop's time stands still while the machine sleeps, and ignores the clock being set: so look again this often.
constexpr Millis clockCheckPeriod = 10s;
constexpr std::size_t maxFileSize = std::size_t{16} * 1024;

/// Empty when the file is missing or damaged.
Schedule load(const std::filesystem::path& file) {
    std::string text(maxFileSize, '\0');
    std::ifstream in(file, std::ios::binary);
    // A missing file reads as no text and one beyond the limit is cut short; fromText() refuses
    // both.
    in.read(text.data(), maxFileSize);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Schedule::fromText(text).value_or(Schedule{});
}

}  // namespace

StoredNotifications::StoredNotifications(EventLoop& loop, const WallClock& clock, std::filesystem::path file,
                                         Display display)
    : loop_(loop), clock_(clock), file_(std::move(file)), display_(std::move(display)), schedule_(load(file_)) {
    // The result is dropped, so nothing is displayed at startup; subscribeOpenedFrom() reports it
    // instead.
    catchUp();
    watchClock();
}

StoredNotifications::~StoredNotifications() {
    loop_.cancel(timer_);
}

void StoredNotifications::subscribeOpenedFrom(Handler handler) {
    if (const auto event = schedule_.unacknowledged()) {
        loop_.post([handler = std::move(handler), event = *event] { handler(event); });
    }
}

void StoredNotifications::reschedule(std::vector<LocalNotification> notifications, Completion onDone) {
    schedule_.replace(std::move(notifications));
    save(std::move(onDone));
    watchClock();
}

void StoredNotifications::acknowledge(std::int64_t occurrence) {
    if (schedule_.acknowledge(occurrence)) save();
}

/// Brings the schedule up to the clock, and gives what fell due last.
std::optional<LocalNotification> StoredNotifications::catchUp() {
    const std::int64_t now = clock_.sinceEpoch() / 1s;
    const bool corrected = schedule_.followCorrectedClock(now);
    auto due = schedule_.takeLatestDue(now);
    if (corrected || due) save();
    return due;
}

void StoredNotifications::deliverDue() {
    const auto due = catchUp();
    // Needed even when nothing was due, since this timer has run out. A handler that reschedules
    // below just replaces it.
    watchClock();
    if (!due) return;
    display_(*due);
    if (const auto event = schedule_.unacknowledged()) callSlot(onReceived_, *event);
}

void StoredNotifications::watchClock() {
    loop_.cancel(timer_);
    if (const auto next = schedule_.nextTime()) {
        // With 25 s to go, it wakes after 10, 10 and 5 s, reading the clock afresh each time.
        const Millis untilDue = std::chrono::seconds(*next) - clock_.sinceEpoch();
        timer_ = loop_.setTimeout(std::min(untilDue, clockCheckPeriod), [this] { deliverDue(); });
    }
}

void StoredNotifications::save(Completion onDone) {
    // The text is made here, on the caller's thread, so the worker never reads the changing
    // schedule.
    worker_.add([this, text = schedule_.toText(), onDone = std::move(onDone)] {
        const auto error = failureOf([&] { replaceFile(file_, text); });
        if (onDone) loop_.post([onDone, error] { onDone(error); });
    });
}

}  // namespace sarvento
