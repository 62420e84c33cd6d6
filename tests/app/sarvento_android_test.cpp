/*
 * Runs the whole app on a virtual device whose database, notifications, network and clock the
 * tests control. A test fills the store with switchOn, builds the app with show and lets the loop
 * do its due work with settle; it then reads the screen, the stored strings, the console and the
 * list of reported failures. Between show and settle lies the preloader phase, in which early
 * notifications can be delivered. Most balances are read from the start of the stored string, in
 * tenths of a credit.
 */
#include "app/sarvento_android.h"

#include <gmock/gmock.h>

#include "app/client_preloader.h"
#include "app/movie_library.h"
#include "runtime/display/stage.h"
#include "runtime/virtual/virtual_device.h"
#include "shell/game_client.h"

namespace sarvento {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

std::vector<std::string> textsOnScreen() {
    std::vector<std::string> texts;
    for (const DrawItem& item : Stage::current().drawList()) {
        if (const auto* text = std::get_if<Text>(&item.art)) texts.push_back(text->text);
    }
    return texts;
}

// Every test starts with a stored balance of 5000 tenths, which is 500 credits; one that needs
// another store calls switchOn again before it shows the app.
struct StartUp : testing::Test {
    StartUp() { switchOn({{"terminal_data", "5000#777.5#0,0,0,-1#0#0#-1"}}); }

    // Taken by value, because emplace destroys the old device: a restart can pass in that device's
    // own database values. The app pointer is stale from here until show runs again.
    void switchOn(std::map<std::string, std::string> stored) {
        device.emplace(1, movieLibrary());
        device->database.values = std::move(stored);
        device->http.reply = {.error = "offline"};  // So that the lobby saves nothing of its own.
        Stage::current().size = {1920, 1080};
    }
    void show() {
        app = &Stage::current().show(
            std::make_unique<SarventoAndroid>([this](const std::string& message) { failures.push_back(message); }));
    }
    void launch() {
        show();
        settle();
    }
    void settle() { device->loop.advance(0ms); }
    // Reading a name that is not stored adds it with an empty string, so a test that compares the
    // whole store has to look at the values directly.
    std::string& stored(const std::string& name = "terminal_data") { return device->database.values[name]; }

    std::optional<VirtualDevice> device;
    SarventoAndroid* app = nullptr;
    std::vector<std::string> failures;
};

TEST_F(StartUp, AFirstLaunchSchedulesTheBonusesAndStoresOnlyTheMarker) {
    switchOn({});
    show();
    EXPECT_NE(dynamic_cast<ClientPreloader*>(&app->clipAt(0)), nullptr);
    settle();
    ASSERT_EQ(app->children().size(), 1U);
    EXPECT_EQ(&app->clipAt(0), app->gameClient());
    EXPECT_THAT(textsOnScreen(), Contains("1000.00"));
    // The default balance of 1000 credits is on the screen but not in the store: starting up does
    // not save the terminal string.
    EXPECT_THAT(device->database.values, ElementsAre(Pair("notifications_data", "1101")));

    std::vector<std::pair<int, double>> bonuses;
    for (const auto& entry : device->notifications.schedule) bonuses.emplace_back(entry.id, *entry.extra.chips);
    EXPECT_THAT(bonuses, ElementsAre(Pair(1101, 1000), Pair(1102, 2000)));

    device->runtime.activate();
    EXPECT_EQ(device->http.requestTimes.size(), 2U);
}

// A matching marker with its schedule in place schedules nothing. An older marker or a lost
// schedule leads to one new schedule. When scheduling fails, the old marker stays, so the next
// start finds it out of date and tries again. The game starts in all four cases.
TEST_F(StartUp, TheMarkerStandsOnlyForAScheduleThatExists) {
    const struct {
        std::string marker;
        bool lost, fails;
        int timesScheduled;
        std::string markerAfter;
    } cases[] = {
        {"1101", false, false, 0, "1101"},
        {"1001", false, false, 1, "1101"},
        {"1101", true, false, 1, "1101"},
        {"1001", false, true, 0, "1001"},
    };
    for (const auto& [marker, lost, fails, timesScheduled, markerAfter] : cases) {
        SCOPED_TRACE(testing::Message() << marker << " lost " << lost << " fails " << fails);
        switchOn({{"notifications_data", marker}});
        device->notifications.lost = lost;
        device->notifications.fails = fails;
        launch();
        EXPECT_EQ(device->notifications.timesScheduled, timesScheduled);
        EXPECT_EQ(stored("notifications_data"), markerAfter);
        EXPECT_NE(app->gameClient(), nullptr);
    }
}

TEST_F(StartUp, OnlyTheLatestEarlyNotificationIsCreditedAndEveryEventReschedules) {
    stored("notifications_data") = "1101";
    show();
    // Both arrive before the loop has run, so the second replaces the first: 5000 + 1000 * 10 =
    // 15000. Paying the 2000 as well would give 35000.
    device->notifications.openFrom({{2000}});
    device->notifications.deliver({{1000}});
    settle();
    EXPECT_THAT(stored(), StartsWith("15000#777.5#"));
    EXPECT_THAT(textsOnScreen(), Contains("1000 BONUS CREDITS ADDED"));
    EXPECT_EQ(device->notifications.timesScheduled, 3);

    // A notification without chips leaves the balance alone but still schedules anew.
    device->notifications.deliver({});
    EXPECT_THAT(stored(), StartsWith("15000#"));
    EXPECT_EQ(device->notifications.timesScheduled, 4);
}

TEST_F(StartUp, AnOccurrenceThatComesAgainAfterAKillIsNotPaidAgain) {
    launch();
    device->notifications.deliver({{1000}, 42});
    // The loop has not run since the delivery, so the occurrence is not yet acknowledged and the
    // system may deliver it again.
    EXPECT_THAT(device->notifications.acknowledged, ElementsAre());

    switchOn(device->database.values);
    show();
    device->notifications.openFrom({{1000}, 42});
    settle();
    // One payment of 10000 tenths on top of 5000; a second one would make it 25000.
    EXPECT_THAT(stored(), StartsWith("15000#"));
    EXPECT_THAT(device->notifications.acknowledged, ElementsAre(42));
}

TEST_F(StartUp, AFailedWriteIsReportedAndItsBonusAcknowledgedOnlyWithALaterSave) {
    launch();
    device->database.failure = "disk full";
    device->notifications.deliver({{1000}, 42});
    settle();
    EXPECT_THAT(device->console.errors, Contains("cannot save to memory/properties.db: disk full"));
    // The failure callback stays silent: a failed write goes to the console and the game plays on.
    EXPECT_THAT(failures, ElementsAre());
    EXPECT_THAT(device->notifications.acknowledged, ElementsAre());

    device->database.failure.reset();
    device->notifications.deliver({{1}});
    settle();
    // The later save carries both bonuses, 5000 + 10000 + 10, and so allows the first one to be
    // acknowledged. The second came without an occurrence number and adds nothing to the list.
    EXPECT_THAT(stored(), StartsWith("15010#"));
    EXPECT_THAT(device->notifications.acknowledged, ElementsAre(42));
}

TEST_F(StartUp, TheNewestStringIsWrittenAgainUntilTheStoreTakesItAndAnOlderOneNever) {
    launch();
    device->database.failure = "database is locked";
    device->notifications.deliver({{1000}});
    settle();
    device->loop.advance(3 * TerminalSaver::retryDelay);
    EXPECT_THAT(stored(), StartsWith("5000#"));
    // Three retries have failed as well, yet the error is logged once.
    EXPECT_THAT(device->console.errors, ElementsAre("cannot save to memory/properties.db: database is locked"));

    device->database.failure.reset();
    device->loop.advance(TerminalSaver::retryDelay);
    EXPECT_THAT(stored(), StartsWith("15000#"));

    device->database.failure = "disk full";
    device->notifications.deliver({{1}});
    settle();
    device->database.failure.reset();
    device->notifications.deliver({{2}});  // Before the retry: the string that failed is not written after this one.
    device->loop.advance(5 * TerminalSaver::retryDelay);
    // 15000 + 10 + 20. A retry that still held the failed string would put 15010 back over it.
    EXPECT_THAT(stored(), StartsWith("15030#"));
}

TEST_F(StartUp, ClosingWritesTheNewestStringAndTellsOnceIfItCannot) {
    // The app calls the given function to let the loop run while it waits for the store, since
    // nothing else turns the loop during closing.
    const auto close = [this] { return app->saveOnClosing([this] { settle(); }); };
    for (const bool unlocksInTime : {true, false}) {
        SCOPED_TRACE(unlocksInTime);
        switchOn({{"terminal_data", "5000#777.5#0,0,0,-1#0#0#-1"}});
        launch();
        device->database.failure = "database is locked";
        device->notifications.deliver({{1000}});
        if (unlocksInTime) device->database.failure.reset();
        EXPECT_EQ(close(), unlocksInTime ? std::nullopt : std::optional("memory/properties.db: database is locked"));
        EXPECT_THAT(stored(), StartsWith(unlocksInTime ? "15000#" : "5000#"));
        // The error is handed back to the caller and not logged too, so it is told once.
        EXPECT_THAT(device->console.errors, ElementsAre());
    }
}

TEST_F(StartUp, AnUnreadableStoreIsShownAndReportedAndTheGameDoesNotStart) {
    device->database.failure = "malformed";
    launch();
    EXPECT_THAT(failures, ElementsAre("cannot read memory/properties.db: malformed"));
    EXPECT_THAT(textsOnScreen(), Contains("memory/properties.db: malformed"));
    EXPECT_EQ(app->gameClient(), nullptr);
}

// The clip is scaled from 600 to the screen height and keeps its 4:3 shape, with whole numbers for
// width and x: a height of 751 gives 1001, not 1001.33. On a screen narrower than the result, x
// turns negative and both sides are cut equally: (1000 - 1200) / 2 = -100.
TEST(ClientPreloader, FillsTheHeightAndIsCentred) {
    Library library;
    library.addClip("ClientPreloader", [](Clip& clip) { clip.extent = {0, 0, 800, 600}; });
    const VirtualDevice device(1, library);
    const struct {
        double screenWidth, screenHeight, width, x;
    } cases[] = {{1920, 1080, 1440, 240}, {1024, 751, 1001, 11}, {1000, 900, 1200, -100}};
    for (const auto& [screenWidth, screenHeight, width, x] : cases) {
        const ClientPreloader preloader(screenWidth, screenHeight);
        EXPECT_DOUBLE_EQ(preloader.width(), width);
        EXPECT_DOUBLE_EQ(preloader.height(), screenHeight);
        EXPECT_EQ(preloader.x, x);
    }
}

}  // namespace
}  // namespace sarvento
