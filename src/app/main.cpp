#include <cstdlib>
#include <iostream>

#include "app/movie_library.h"
#include "app/options.h"
#include "app/sarvento_android.h"
#include "platform/audio/sdl_audio.h"
#include "platform/network/curl_http_client.h"
#include "platform/network/local_time_source.h"
#include "platform/notifications/desktop_notification.h"
#include "platform/notifications/stored_notifications.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/sqlite_database.h"
#include "platform/system/machine.h"
#include "platform/window/window.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/seeded_random.h"

namespace sarvento {
namespace {

/// Long enough to read why the game cannot start.
constexpr Millis failureShowTime = 5s;

std::unique_ptr<HttpClient> timeSource(const Options& options, EventLoop& loop, const WallClock& clock) {
    if (options.timeServer) return std::make_unique<CurlHttpClient>(loop);
    return std::make_unique<LocalTimeSource>(loop, clock);
}

void showApp(const Window& window, SarventoAndroid::FailureHandler onFatalFailure) {
    const auto [width, height] = window.pixelSize();
    Stage::current().size = {std::max(width, height), std::min(width, height)};
    Stage::current().show(std::make_unique<SarventoAndroid>(std::move(onFatalFailure)));
}

int play(const Options& options, Console& console) {
    const DataFolder folder(options.dataDir ? std::filesystem::path(*options.dataDir) : DataFolder::standardPath());
    Window window({"Sarvento", options.width, options.height, options.fullscreen});

    EventLoop loop;
    SeededRandom random(freshSeed());
    SystemClock clock;
    SdlAudio audio;
    SqliteDatabase database(loop, folder.path());
    const auto http = timeSource(options, loop, clock);
    StoredNotifications notifications(loop, clock, folder.path() / "notifications.txt", showOnDesktop);
    Runtime runtime(loop,
                    {random, clock, console, audio, database, *http, notifications, options.timeServer.value_or("")},
                    movieLibrary());

    int status = EXIT_SUCCESS;
    showApp(window, [&](const std::string& message) {
        status = EXIT_FAILURE;
        console.error(message);
        loop.setTimeout(failureShowTime, [&window] { window.quit(); });
    });
    window.run(runtime);

    // Hears the answers to the last saves, so that a failed one is still reported.
    database.finish();
    loop.advance(0ms);
    return status;
}

}  // namespace
}  // namespace sarvento

int main(int argc, char** argv) {
    using namespace sarvento;
    surviveFailedWrites();
    StandardConsole console;
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        if (!options.help && !options.version) return play(options, console);
        std::cout << (options.help ? usage() : "sarvento " SARVENTO_VERSION "\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        console.error(error.what());
        return EXIT_FAILURE;
    }
}
