/*
 * Parses the arguments, then plays or prints text; an exception derived from std::exception ends
 * in a console message and a failing status.
 */
#include <cstdlib>
#include <iostream>

#include "app/desktop.h"
#include "platform/system/machine.h"

int main(int argc, char** argv) {
    using namespace sarvento;
    surviveFailedWrites();
    StandardConsole console;
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        if (!options.help && !options.version) return play(options, console);
        // Help wins over version.
        std::cout << (options.help ? usage() : "sarvento " SARVENTO_VERSION "\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        console.error(error.what());
        return EXIT_FAILURE;
    }
}
