/*
 * Writes trace lines with the local time in front, dropping those whose sender is on the silenced
 * list.
 */
#include "shell/log.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "runtime/runtime.h"

namespace sarvento {
namespace {

constexpr std::array<std::string_view, 6> silenced{"GameClient", "PageLoader", "InputInterface",
                                                   "Common",     "Terminal",   ""};

bool isSilenced(std::string_view message) {
    const std::size_t separator = message.find("->");
    // Only the whole name before the first "->" is compared, and a message without that mark is
    // written in any case.
    return separator != std::string_view::npos && std::ranges::count(silenced, message.substr(0, separator)) > 0;
}

}  // namespace

void Log::write(std::string_view message) {
    if (isSilenced(message)) return;
    const Millis now = outside().clock.sinceEpoch();
    // Whole seconds go to the calendar and the remainder becomes the milliseconds: 12345 ms gives
    // 12 s and 345.
    const std::time_t seconds = now / 1s;
    std::tm local{};
    localtime_r(&seconds, &local);
    outside().console.trace(std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min) + ":" +
                            std::to_string(local.tm_sec) + "." + std::to_string((now % 1s).count()) + "\t" +
                            std::string(message));
}

}  // namespace sarvento
