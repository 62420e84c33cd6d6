#include "platform/notifications/desktop_notification.h"

#include <mutex>
#include <thread>

#include <libnotify/notify.h>

namespace sarvento {
namespace {

void showAndWait(const std::string& title, const std::string& text) {
    static std::mutex libraryMutex;
    const std::lock_guard lock(libraryMutex);
    if (notify_init("Sarvento") == FALSE) return;
    NotifyNotification* bubble = notify_notification_new(title.c_str(), text.c_str(), "sarvento");
    notify_notification_set_hint(bubble, "suppress-sound", g_variant_new_boolean(TRUE));
    notify_notification_show(bubble, nullptr);
    g_object_unref(bubble);
}

}  // namespace

void showOnDesktop(const LocalNotification& notification) {
    // Detached, because a service that hangs cannot be interrupted, and must not hold up the game's exit.
    std::thread(showAndWait, notification.title, notification.text).detach();
}

}  // namespace sarvento
