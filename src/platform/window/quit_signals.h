#pragma once

#include <csignal>
#include <thread>

#include "runtime/types.h"

namespace sarvento {

/// While it exists, SIGINT and SIGTERM call `onSignal`, on a thread of its own where anything is allowed. SDL's own
/// handlers only set a flag, which a sleeping event loop can miss.
class QuitSignals {
public:
    explicit QuitSignals(Callback onSignal);
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    struct sigaction formerInterrupt_ {};
    struct sigaction formerTerminate_ {};
    std::jthread listener_;
};

}  // namespace sarvento
