/*
 * Sends read and write requests to the one shared PropertiesHolder and checks the events that
 * answer them. A request returns before its answer exists; the answer comes while the event loop
 * runs, which the tests bring about by advancing it. Answers hears results and failures of both
 * kinds and keeps, per event, a line of text and the request it belongs to. The last test replaces
 * the virtual database with a real SQLite file and starts a new runtime for each request.
 */
#include "com/ruvo/properties/properties_holder.h"

#include <gmock/gmock.h>

#include "platform/storage/sqlite_database.h"
#include "runtime/virtual/virtual_device.h"
#include "support/real_outside.h"

namespace com::ruvo::properties {
namespace {

using namespace sarvento;
using testing::ElementsAre;

/// Listens to every answer, and notes each as a line.
struct Answers {
    Answers() {
        for (const auto type : {PropertiesEvent::READ_RESULT, PropertiesEvent::WRITE_RESULT,
                                PropertiesEvent::READ_FAILURE, PropertiesEvent::WRITE_FAILURE}) {
            PropertiesHolder::instance().addEventListener(type, listener());
        }
    }

    // Made afresh on each call, yet equal for the same object and method, so a listener from a
    // later call can remove one registered earlier. It holds a pointer to this object, which must
    // therefore stay where it is.
    PropertiesListener listener() { return PropertiesListener::of<&Answers::note>(this); }
    void note(const PropertiesEvent& event) {
        // A read of a name that was never stored gives "none", while a failure puts its error text
        // in place of name and value.
        const std::string data = event.data.name + "=" + event.data.value.value_or("none");
        lines.push_back(std::string(event.type) + " " + (event.error.empty() ? data : event.error));
        requests.push_back(event.request);
    }

    std::vector<std::string> lines;
    std::vector<Property> requests;
};

struct PropertiesHolderTest : testing::Test {
    // Comes first because members are built in this order: the device is set up before Answers
    // registers its listeners.
    VirtualDevice device;
    PropertiesHolder& store = PropertiesHolder::instance();
    Answers answers;
};

TEST_F(PropertiesHolderTest, OpensOnceAndCarriesOutTheLatestWaitingRequestOfEachKind) {
    // The database is not open yet, so these requests wait. The second write replaces the first
    // and the second read replaces the first, which is why "a" is never stored.
    store.setValue("a", "1");
    store.getValue("a");
    store.setValue("b", "2");
    store.getValue("b");
    EXPECT_THAT(answers.lines, ElementsAre());
    device.loop.advance(0ms);
    EXPECT_THAT(answers.lines, ElementsAre("write_result b=2", "read_result b=2"));
    EXPECT_FALSE(device.database.values.contains("a"));
    EXPECT_THAT(device.console.lines, ElementsAre("memory/properties.db", "Database is opened"));
}

TEST_F(PropertiesHolderTest, CallsAListenerOnceAndOnlyForItsTypes) {
    // Registering an equal listener again has no effect: the read below gives one line, not two.
    store.addEventListener(PropertiesEvent::READ_RESULT, answers.listener());
    store.removeEventListener(PropertiesEvent::WRITE_RESULT, answers.listener());
    store.setValue("a", "1");
    store.getValue("missing");
    device.loop.advance(0ms);
    EXPECT_THAT(answers.lines, ElementsAre("read_result missing=none"));
}

TEST_F(PropertiesHolderTest, AnswersWithAFailureAndTriesAgainAtTheNextRequest) {
    device.database.failure = "no way in";
    store.getValue("a");
    store.setValue("a", "1");
    device.loop.advance(0ms);
    // The failed opening is not final. The next write opens the database anew and succeeds; the
    // later failure "full" then strikes a database that is already open.
    device.database.failure.reset();
    store.setValue("a", "2");
    device.loop.advance(0ms);
    device.database.failure = "full";
    store.setValue("a", "3");
    device.loop.advance(0ms);
    EXPECT_THAT(answers.lines, ElementsAre("read_failure memory/properties.db: no way in",
                                           "write_failure memory/properties.db: no way in", "write_result a=2",
                                           "write_failure memory/properties.db: full"));
}

TEST_F(PropertiesHolderTest, AWriteAnswerAlsoNamesTheWriteThatItAnswers) {
    store.getValue("a");
    device.loop.advance(0ms);
    // With the database already open, both writes are carried out and answered. Both answers carry
    // the latest property, b=2, as their data; the request field tells them apart, a=1 first and
    // then b=2.
    store.setValue("a", "1");
    store.setValue("b", "2");
    device.loop.advance(0ms);
    device.database.failure = "full";
    store.setValue("c", "3");
    device.loop.advance(0ms);
    EXPECT_THAT(answers.lines, ElementsAre("read_result a=none", "write_result b=2", "write_result b=2",
                                           "write_failure memory/properties.db: full"));
    EXPECT_THAT(answers.requests, ElementsAre(Property{}, Property{"a", "1"}, Property{"b", "2"}, Property{"c", "3"}));
}

/// One run of the app on a real file: makes the request and gives its answer.
std::string answerInOneRun(const TemporaryFolder& folder, const Callback& request) {
    EventLoop loop;
    VirtualRandom random(1);
    VirtualClock clock(loop);
    VirtualConsole console;
    VirtualAudio audio(loop);
    VirtualHttp http(loop, clock);
    VirtualNotifications notifications(loop);
    SqliteDatabase database(loop, folder.path);
    const Runtime runtime(loop, {random, clock, console, audio, database, http, notifications},
                          VirtualDevice::emptyLibrary());
    Answers answers;
    request();
    runUntil(loop, [&] { return !answers.lines.empty(); });
    return answers.lines[0];
}

TEST(PropertiesHolderOnDisk, KeepsTheLatestValueUnchangedForLaterRuns) {
    const TemporaryFolder folder;
    // Each part would suffer from careless storage: the leading zeros if taken as a number, the
    // quotes if pasted into SQL, the end if cut at the zero byte. That byte is added as a char
    // because a plain literal would be read only up to it.
    const std::string awkward = std::string("007#1,2'); DROP TABLE properties; --\"") + '\0' + "end";
    const auto read = [] { PropertiesHolder::instance().getValue("it's"); };
    EXPECT_EQ(answerInOneRun(folder, read), "read_result it's=none");
    answerInOneRun(folder, [] { PropertiesHolder::instance().setValue("it's", "first"); });
    answerInOneRun(folder, [&] { PropertiesHolder::instance().setValue("it's", awkward); });
    EXPECT_EQ(answerInOneRun(folder, read), "read_result it's=" + awkward);
}

}  // namespace
}  // namespace com::ruvo::properties
