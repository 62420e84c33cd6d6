#pragma once

#include "runtime/outside.h"

namespace sarvento {

/// Shows the notification through the desktop's service, and does nothing where there is none. Returns at once.
void showOnDesktop(const LocalNotification& notification);

}  // namespace sarvento
