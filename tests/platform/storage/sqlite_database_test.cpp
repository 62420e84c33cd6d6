/*
 * Tests the database against a real file, while a second, plain connection plays the outsider that
 * makes the table, holds locks and reads what was committed. Statements are queued from the event
 * loop, and their results come back through it to a handler that notes "ok" or the error. A test
 * therefore queues its writes, waits for the answers and then compares the file. The writes of one
 * event succeed or fail together.
 */
#include "platform/storage/sqlite_database.h"

#include <gmock/gmock.h>

#include "support/real_outside.h"

namespace sarvento {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

struct SqliteDatabaseTest : testing::Test {
    SqliteDatabaseTest() {
        other->run("CREATE TABLE t (name TEXT PRIMARY KEY, value TEXT)");
        other->run("INSERT INTO t VALUES ('balance', '100')");
    }

    /// Gives "ok" or the error.
    std::string open(Millis patience = 60s) {
        // Destroys the database of an earlier call first, so one test may open several in turn.
        // The patience is how long a statement waits for a lock before it fails.
        database.emplace(loop, folder.path, patience);
        database->open("test.db", note);
        return awaitAnswers().at(0);
    }
    void setBalance(const std::string& value) { database->execute("UPDATE t SET value = ?", {value}, note); }
    // Reads through the other connection, which sees only what has been committed.
    std::string storedBalance() { return other->run("SELECT value FROM t").at(0).at(0).value_or("none"); }
    // The order matters: the first advance ends the current event and so lets its writes go,
    // finish waits until they are done, and the second advance delivers their answers. The answers
    // are handed over and cleared, so each call gives only the new ones.
    std::vector<std::string> awaitAnswers() {
        loop.advance(0ms);
        database->finish();
        loop.advance(0ms);
        return std::exchange(answers, {});
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path / "test.db";
    std::optional<SqliteConnection> other{std::in_place, file, 60s};
    EventLoop loop;
    std::vector<std::string> answers;
    SqlDatabase::Handler note = [this](const SqlResult& result) { answers.push_back(result.error.value_or("ok")); };
    // Declared last and so destroyed first, while the loop, the handler and the answers that it
    // uses still exist.
    std::optional<SqliteDatabase> database;
};

TEST_F(SqliteDatabaseTest, WritesNothingBeforeTheEventEndsAndEverythingBeforeClosing) {
    open();
    loop.dispatch([&] {
        setBalance("90");
        // Waits for the work handed over so far. The write of this event is not among it, so the
        // file still holds 100.
        database->finish();
        EXPECT_EQ(storedBalance(), "100");
    });
    // The lambda refers to the loop variable, so this counts on dispatch running it before
    // returning. Nothing waits for these 501 writes: closing the database has to finish them.
    for (int balance = 0; balance <= 500; ++balance) loop.dispatch([&] { setBalance(std::to_string(balance)); });
    database.reset();
    EXPECT_EQ(storedBalance(), "500");
}

TEST_F(SqliteDatabaseTest, AFullDiskFailsTheWholeEventAndLaterWritesGoThrough) {
    open();
    // The schema, the table and the index of its key take one page each, so the file is already at
    // its limit. A short value still fits, but one of 100,000 characters needs more pages. The
    // write of 90 before it fails too, because both belong to one event.
    database->execute("PRAGMA max_page_count = 3", {}, note);
    awaitAnswers();
    setBalance("90");
    setBalance(std::string(100'000, '9'));
    EXPECT_THAT(awaitAnswers(), ElementsAre(HasSubstr("full"), HasSubstr("full")));
    EXPECT_EQ(storedBalance(), "100");

    setBalance("80");
    EXPECT_THAT(awaitAnswers(), ElementsAre("ok"));
    EXPECT_EQ(storedBalance(), "80");
}

TEST_F(SqliteDatabaseTest, WaitsOutABriefLockWithoutBlockingTheGame) {
    open();
    other->run("BEGIN EXCLUSIVE");
    loop.dispatch([&] { setBalance("90"); });
    loop.dispatch([&] { setBalance("80"); });
    // Gives the writes time to run into the lock. If dispatch itself waited for it, the COMMIT
    // below, on this same thread, could not come in time.
    std::this_thread::sleep_for(20ms);
    other->run("COMMIT");
    EXPECT_THAT(awaitAnswers(), ElementsAre("ok", "ok"));
    EXPECT_EQ(storedBalance(), "80");
}

TEST_F(SqliteDatabaseTest, ALastingLockFailsTheWriteAndLeavesTheConnectionUsable) {
    open(10ms);
    for (const char* lock : {"BEGIN EXCLUSIVE", "BEGIN"}) {  // A writer stops the statement, a reader only the commit.
        other->run(lock);
        // A plain BEGIN takes no lock until the first read, so this read is what makes the other
        // connection a reader that holds up the commit.
        storedBalance();
        setBalance("90");
        EXPECT_THAT(awaitAnswers(), ElementsAre(HasSubstr("locked"))) << lock;
        other->run("COMMIT");
        EXPECT_EQ(storedBalance(), "100");
    }
    setBalance("80");
    EXPECT_THAT(awaitAnswers(), ElementsAre("ok"));
}

TEST_F(SqliteDatabaseTest, RefusesADamagedFileAndLeavesItAlone) {
    other.reset();
    const std::string sound = contentOf(file);
    std::string badIndex = sound;
    // The last "balance" in the file is the copy in the key's index. Changing it leaves a
    // well-formed file whose index no longer matches its table, which only a check of the content
    // can notice.
    badIndex[sound.rfind("balance")] = 'x';
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, 5000), badIndex}) {
        overwrite(file, damaged);
        EXPECT_NE(open(), "ok");
        EXPECT_FALSE(database->isOpen());
        setBalance("0");
        // A write to a database that did not open is answered with an error, and the file keeps
        // each of its bytes.
        EXPECT_THAT(awaitAnswers(), Each("the database is not open"));
        EXPECT_TRUE(contentOf(file) == damaged);
    }
}

}  // namespace
}  // namespace sarvento
