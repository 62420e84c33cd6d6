#include "platform/window/quit_signals.h"

#include <semaphore.h>

namespace sarvento {
namespace {

sem_t signalled;  // Posting to one is among the few things that a signal handler may do.

void noteSignal(int /*signal*/) {
    sem_post(&signalled);
}

}  // namespace

QuitSignals::QuitSignals(Callback onSignal) {
    sem_init(&signalled, 0, 0);
    listener_ = std::jthread([onSignal = std::move(onSignal)](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (sem_wait(&signalled) == 0 && !stop.stop_requested()) onSignal();
        }
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &formerInterrupt_);
    sigaction(SIGTERM, &action, &formerTerminate_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &formerInterrupt_, nullptr);
    sigaction(SIGTERM, &formerTerminate_, nullptr);
    listener_.request_stop();
    sem_post(&signalled);
}

}  // namespace sarvento
