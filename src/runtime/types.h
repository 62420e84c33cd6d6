#pragma once

#include <chrono>
#include <functional>

namespace sarvento {

using Millis = std::chrono::milliseconds;
using Callback = std::function<void()>;

using namespace std::chrono_literals;

/// What a function slot holds while nobody uses it.
inline void doNothing() {}

/// Calls what a slot holds, if anything. The call works on a copy, because a handler may well replace itself.
template <typename... Parameters, typename... Arguments>
void callSlot(const std::function<void(Parameters...)>& slot, Arguments&&... arguments) {
    if (const auto handler = slot) handler(std::forward<Arguments>(arguments)...);
}

}  // namespace sarvento
