#pragma once

#include "runtime/runtime.h"
#include "runtime/virtual/virtual_outside.h"

namespace sarvento {

/// A runtime with no window, no disk and no network, on a clock that moves only when told to. The same seed and the
/// same inputs give the same run.
struct VirtualDevice {
    explicit VirtualDevice(std::uint64_t seed = 1, const Library& library = emptyLibrary())
        : random(seed),
          runtime(loop, {random, clock, console, audio, database, http, notifications, "http://time.invalid/"},
                  library) {}

    static const Library& emptyLibrary() {
        static const Library library;
        return library;
    }

    EventLoop loop;
    VirtualRandom random;
    VirtualClock clock{loop};
    VirtualConsole console;
    VirtualAudio audio{loop};
    VirtualDatabase database{loop};
    VirtualHttp http{loop, clock};
    VirtualNotifications notifications{loop};
    Runtime runtime;
};

}  // namespace sarvento
