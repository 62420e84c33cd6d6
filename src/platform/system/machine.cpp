#include "platform/system/machine.h"

#include <csignal>
#include <iostream>
#include <random>

namespace sarvento {

Millis SystemClock::sinceEpoch() const {
    return std::chrono::floor<Millis>(std::chrono::system_clock::now().time_since_epoch());
}

void StandardConsole::trace(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

void StandardConsole::error(const std::string& line) {
    std::cerr.clear();  // An earlier line may have met the very full disk that it told of.
    std::cerr << "sarvento: " + line + '\n';
}

std::uint64_t freshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

void surviveFailedWrites() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace sarvento
