#pragma once

#include "app/options.h"
#include "app/sarvento_android.h"
#include "platform/window/window.h"

namespace sarvento {

/// For the benchmarks: called when the app is built, before its first event.
using LaunchObserver = std::function<void(Window&, SarventoAndroid&)>;

/// Runs the app on the real window, speaker, disk and network until it is closed, and gives the exit status.
int play(const Options& options, Console& console, const LaunchObserver& observer = {});

}  // namespace sarvento
