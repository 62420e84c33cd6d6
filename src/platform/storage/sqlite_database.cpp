/*
 * Carries requests from the event loop to a worker thread, and their answers back. `execute`
 * gathers an event's statements, `handOver` moves them to the shared queue when the event ends,
 * and the worker runs the whole queue in one transaction. Handlers are called, and `isOpen_` is
 * set, on the loop.
 */
#include "platform/storage/sqlite_database.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/system/failure.h"

namespace sarvento {

SqliteDatabase::SqliteDatabase(EventLoop& loop, std::filesystem::path folder, Millis patience)
    : loop_(loop), folder_(std::move(folder)), patience_(patience) {}

void SqliteDatabase::open(const std::string& fileName, Handler onDone) {
    worker_.add([this, file = pathOf(fileName), onDone = std::move(onDone)] {
        const SqlResult result{.error = failureOf([&] { connection_.emplace(file, patience_); })};
        loop_.post([this, result, onDone] {
            isOpen_ = !result.error;
            onDone(result);
        });
    });
}

void SqliteDatabase::execute(std::string statement, std::vector<std::string> parameters, Handler onDone) {
    if (ofThisEvent_.empty()) loop_.atEventEnd([this] { handOver(); });
    ofThisEvent_.push_back({std::move(statement), std::move(parameters), std::move(onDone)});
}

void SqliteDatabase::handOver() {
    const std::lock_guard lock(waitingMutex_);
    // A queue that is not empty already has a job coming, which will take these too. The lock
    // keeps the job out until the move is done.
    if (waiting_.empty()) worker_.add([this] { runWaiting(); });
    std::ranges::move(ofThisEvent_, std::back_inserter(waiting_));
    ofThisEvent_.clear();
}

std::vector<SqliteDatabase::Request> SqliteDatabase::takeWaiting() {
    const std::lock_guard lock(waitingMutex_);
    return std::exchange(waiting_, {});
}

void SqliteDatabase::runWaiting() {
    std::vector<Request> requests = takeWaiting();
    const auto error = failureOf([&] {
        if (!connection_) throw std::runtime_error("the database is not open");
        connection_->transact([&] {
            for (Request& request : requests) {
                request.result.rows = connection_->run(request.statement, request.parameters);
            }
        });
    });
    for (Request& request : requests) {
        // The rollback undid the whole batch, so even a request that had succeeded loses its rows
        // and gets the error.
        if (error) request.result = {.error = error};
        loop_.post([answered = std::move(request)] { answered.onDone(answered.result); });
    }
}

}  // namespace sarvento
