#pragma once

#include <filesystem>

#include "platform/storage/sqlite_connection.h"
#include "platform/system/worker.h"
#include "runtime/event_loop.h"

namespace sarvento {

/// SQLite on a thread of its own. The statements of an event are handed over when the event has ended, and never part
/// company: all that is waiting runs as one transaction, so a slow or locked file builds up no backlog.
class SqliteDatabase final : public SqlDatabase {
public:
    /// `patience` is how long a transaction waits for another program's lock before it fails.
    SqliteDatabase(EventLoop& loop, std::filesystem::path folder, Millis patience = 3s);

    std::string pathOf(const std::string& fileName) const override { return folder_ / fileName; }
    void open(const std::string& fileName, Handler onDone) override;
    bool isOpen() const override { return isOpen_; }
    void execute(std::string statement, std::vector<std::string> parameters, Handler onDone) override;

    /// Blocks until the statements of every ended event have run and their answers are posted. Destruction does too.
    void finish() { worker_.finish(); }

private:
    struct Request {
        std::string statement;
        std::vector<std::string> parameters;
        Handler onDone;
        SqlResult result;
    };

    void handOver();
    std::vector<Request> takeWaiting();
    void runWaiting();

    EventLoop& loop_;
    const std::filesystem::path folder_;
    const Millis patience_;
    bool isOpen_ = false;
    std::vector<Request> ofThisEvent_;

    std::mutex waitingMutex_;
    std::vector<Request> waiting_;

    std::optional<SqliteConnection> connection_;  // The worker's alone.
    Worker worker_;
};

}  // namespace sarvento
