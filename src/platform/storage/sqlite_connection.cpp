#include "platform/storage/sqlite_connection.h"

#include <stdexcept>

#include <sqlite3.h>

namespace sarvento {
namespace {

SqlResult::Row currentRow(sqlite3_stmt* statement) {
    SqlResult::Row row(static_cast<std::size_t>(sqlite3_column_count(statement)));
    for (int column = 0; auto& cell : row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (text != nullptr) cell.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        ++column;
    }
    return row;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Millis patience)
    : handle_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    handle_.reset(opened);
    check(status);
    if (sqlite3_db_readonly(opened, "main") == 1) throw std::runtime_error("the file is read-only");
    sqlite3_busy_timeout(opened, static_cast<int>(patience.count()));
    // A damaged index can hide a row without any error, and the next save would then bury it for good.
    if (run("PRAGMA integrity_check(1)").at(0).at(0) != "ok") throw std::runtime_error(sqlite3_errstr(SQLITE_CORRUPT));
    // EXTRA also syncs the journal's removal, without which a power cut can undo a commit.
    run("PRAGMA synchronous = EXTRA");
}

std::vector<SqlResult::Row> SqliteConnection::run(const std::string& statement,
                                                  const std::vector<std::string>& parameters) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), statement.c_str(), -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    for (int position = 0; const std::string& text : parameters) {
        check(sqlite3_bind_text64(prepared, ++position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    std::vector<SqlResult::Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(currentRow(prepared));
    check(status);
    return rows;
}

void SqliteConnection::transact(const Callback& work) {
    try {
        run("BEGIN");
        work();
        run("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back already, and this fails harmlessly.
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteConnection::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle_.get()));
}

}  // namespace sarvento
