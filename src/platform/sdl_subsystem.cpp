/*
 * Starts and stops SDL subsystems, one at a time across all threads.
 */
#include "platform/sdl_subsystem.h"

#include <mutex>

#include <SDL.h>

namespace sarvento {
namespace {

std::mutex counting;

bool start(std::uint32_t flag) {
    const std::lock_guard lock(counting);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // The window has its own.
    return SDL_InitSubSystem(flag) == 0;
}

}  // namespace

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag_(flag), isRunning_(start(flag)) {}

SdlSubsystem::~SdlSubsystem() {
    const std::lock_guard lock(counting);
    // Without the check, a failed start could lower the count that another user holds.
    if (isRunning_) SDL_QuitSubSystem(flag_);
}

}  // namespace sarvento
