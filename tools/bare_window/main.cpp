// The yardstick of the launch benchmark: ends as soon as a blank window is on the screen. It is a program of its own so
// that it loads none of the game's libraries.

#include <cstdlib>

#include "platform/window/bare_window.h"

int main() {
    const sarvento::BareWindow window({"Bare window", 1920, 1080});
    std::_Exit(EXIT_SUCCESS);
}
