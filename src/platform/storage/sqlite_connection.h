#pragma once

#include <filesystem>
#include <memory>

#include "runtime/outside.h"

struct sqlite3;

namespace sarvento {

/// An open SQLite file. Every call blocks, and a failure throws `std::runtime_error` with the reason.
class SqliteConnection {
public:
    /// Refuses a file that is damaged or read-only, before anything can be written to it. `patience` is how long a
    /// statement waits for another program's lock.
    SqliteConnection(const std::filesystem::path& file, Millis patience);

    std::vector<SqlResult::Row> run(const std::string& statement, const std::vector<std::string>& parameters = {});
    /// What `work` runs is on the disk when this returns, and none of it when this throws.
    void transact(const Callback& work);

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace sarvento
