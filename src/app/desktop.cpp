/*
 * Builds the real services, hands them to a Runtime, shows the app on the window's stage and runs
 * until the window closes. Then the app gets a last chance to save, and the exit status tells of a
 * fatal read failure or of play left unsaved.
 */
#include "app/desktop.h"

#include <cstdlib>

#include "app/movie_library.h"
#include "platform/audio/sdl_audio.h"
#include "platform/network/curl_http_client.h"
#include "platform/network/local_time_source.h"
#include "platform/notifications/desktop_notification.h"
#include "platform/notifications/stored_notifications.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/sqlite_database.h"
#include "platform/system/machine.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/seeded_random.h"

namespace sarvento {
namespace {

/// Long enough to read why the game cannot start.
constexpr Millis failureShowTime = 5s;

// The network is asked for the time only when a server is given; otherwise the same HttpClient
// interface answers from the local clock.
std::unique_ptr<HttpClient> timeSource(const Options& options, EventLoop& loop, const WallClock& clock) {
    if (options.timeServer) return std::make_unique<CurlHttpClient>(loop);
    return std::make_unique<LocalTimeSource>(loop, clock);
}

SarventoAndroid& showApp(const Window& window, SarventoAndroid::FailureHandler onFatalFailure) {
    const auto [width, height] = window.pixelSize();
    // Set before the app is built, as its constructor reads the size; a 720 by 1280 window gives
    // 1280 by 720.
    Stage::current().size = {std::max(width, height), std::min(width, height)};
    return Stage::current().show(std::make_unique<SarventoAndroid>(std::move(onFatalFailure)));
}

}  // namespace

int play(const Options& options, Console& console, const LaunchObserver& observer) {
    const DataFolder folder(options.dataDir ? std::filesystem::path(*options.dataDir) : DataFolder::standardPath());
    Window window({"Sarvento", options.width, options.height, options.fullscreen});

    EventLoop loop;
    SeededRandom random(freshSeed());
    SystemClock clock;
    SdlAudio audio;
    SqliteDatabase database(loop, folder.path());
    const auto http = timeSource(options, loop, clock);
    StoredNotifications notifications(loop, clock, folder.path() / "notifications.txt", showOnDesktop);
    // Built after the services it is given, and so destroyed before them.
    Runtime runtime(loop,
                    {random, clock, console, audio, database, *http, notifications, options.timeServer.value_or("")},
                    movieLibrary());

    int status = EXIT_SUCCESS;
    SarventoAndroid& app = showApp(window, [&](const std::string& message) {
        status = EXIT_FAILURE;
        console.error(message);
        loop.setTimeout(failureShowTime, [&window] { window.quit(); });
    });
    if (observer) observer(window, app);
    window.run(runtime);

    // The window no longer drives the loop, so settling ends the database's work and then turns
    // the loop for its answers.
    const auto unsaved = app.saveOnClosing([&] {
        database.finish();
        loop.advance(0ms);
    });
    if (unsaved) {
        console.error("closed without saving the latest play: cannot save to " + *unsaved);
        status = EXIT_FAILURE;
    }
    return status;
}

}  // namespace sarvento
