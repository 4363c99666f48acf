/*
 * Keeps one SQLite connection and a cache of prepared statements, and turns results into plain
 * `Row` values. A file is checked on opening; a damaged one is closed, renamed and replaced before
 * the constructor returns. Most calls pass through `Query`, which takes a bound statement from
 * `Start` and steps it to its end. `Fail` throws the connection's last error, so it has to come
 * before any other call on the connection.
 */
#include "backend/store/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "backend/core/log.h"

namespace Backend {

namespace {

// How long a statement waits for another connection's lock. Running out gives SQLITE_BUSY, which
// `Fail` does not count as damage.
constexpr int kBusyTimeoutMilliseconds = 2000;

// Binds one alternative of `Parameter` at a position counted from 1. SQLITE_STATIC makes SQLite
// keep the caller's pointer instead of a copy, so text and bytes have to outlive the stepping.
struct Binder {
    int operator()(int64_t value) const { return sqlite3_bind_int64(statement, position, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, position, value); }
    // An empty value may have a null address, which SQLite would bind as NULL.
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(),
                                   text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(std::span<const uint8_t> bytes) const {
        if (bytes.empty()) return sqlite3_bind_zeroblob(statement, position, 0);
        return sqlite3_bind_blob64(statement, position, bytes.data(), bytes.size(), SQLITE_STATIC);
    }

    sqlite3_stmt* statement;
    int position;
};

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        auto& value = row.columns.emplace_back();
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER: value = int64_t{sqlite3_column_int64(statement, column)}; break;
            case SQLITE_FLOAT: value = sqlite3_column_double(statement, column); break;
            // Text and blobs both land here. A blob of no bytes comes back as a null address with
            // length 0, and the range from null to null makes an empty string.
            default: {
                const auto* bytes =
                    static_cast<const char*>(sqlite3_column_blob(statement, column));
                value = std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
            }
        }
    }
    return row;
}

}  // namespace

int64_t Row::Integer(size_t column) const {
    const auto* value = std::get_if<int64_t>(&columns.at(column));
    return value ? *value : 0;
}

double Row::Real(size_t column) const {
    const auto* value = std::get_if<double>(&columns.at(column));
    // A stored integer 3 reads as 3.0. The reverse does not hold: `Integer` gives 0 for a stored
    // 2.5.
    return value ? *value : static_cast<double>(Integer(column));
}

const std::string& Row::Text(size_t column) const {
    static const std::string empty;
    const auto* value = std::get_if<std::string>(&columns.at(column));
    return value ? *value : empty;
}

Database::Database(std::filesystem::path file, bool flushes)
    : _file(std::move(file)), _connection(nullptr, sqlite3_close_v2) {
    std::filesystem::create_directories(_file.parent_path());
    try {
        Open(flushes);
    } catch (const StoreError& error) {
        // A locked or unreadable file is not damage and has to stay where it is. After a
        // set-aside, `Open` gets one more try, whose error reaches the caller.
        if (!error.damaged) throw;
        SetAside(error.what());
        Open(flushes);
    }
}

Database::~Database() {
    Close();
}

void Database::Open(bool flushes) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(_file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is stored before the check
    // so that `Fail` can read its message and it gets closed.
    _connection.reset(connection);
    if (status != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    // Nothing may be written into a file before it is known to be sound.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const std::string verdict = Text("PRAGMA quick_check(1)"); verdict != "ok") {
        throw StoreError(verdict, true);
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Define(flushes ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    Define("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

void Database::Close() {
    // Statements go first: sqlite3_close_v2 puts off the real closing while one is left, and
    // `SetAside` would then rename files that are still open.
    _statements.clear();
    _connection.reset();
}

void Database::SetAside(const std::string& reason) {
    Close();
    std::string aside;
    int attempt = 0;
    do {
        aside = fmt::format("{}.damaged-{}", _file.string(), ++attempt);
    } while (std::filesystem::exists(aside));
    // The write-ahead log and its index move along under matching names, so the new file cannot
    // pick up the old log. With `a.db.damaged-1` taken, `a.db-wal` becomes `a.db.damaged-2-wal`.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string part = _file.string() + suffix;
        if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
    }
    Log::Error(
        fmt::format("The store {} is damaged ({}). It was set aside as {} and a new one begun.",
                    _file.string(), reason, aside));
}

void Database::Fail() const {
    const int code = sqlite3_errcode(_connection.get());
    throw StoreError(
        fmt::format("{}: {}", _file.filename().string(), sqlite3_errmsg(_connection.get())),
        code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

void Database::Define(const char* script) {
    if (sqlite3_exec(_connection.get(), script, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

Database::Statement Database::Start(const char* sql, Parameters parameters) {
    auto& prepared = _statements.try_emplace(sql, nullptr, sqlite3_finalize).first->second;
    if (!prepared) {
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v2(_connection.get(), sql, -1, &made, nullptr) != SQLITE_OK) Fail();
        prepared.reset(made);
    }
    // This second pointer only resets; the map keeps ownership. It exists before the binding
    // because a failed bind must also leave the statement ready for its next use.
    Statement running(prepared.get(), sqlite3_reset);

    int position = 0;
    for (const Parameter& parameter : parameters) {
        if (std::visit(Binder{running.get(), ++position}, parameter) != SQLITE_OK) Fail();
    }
    return running;
}

std::vector<Row> Database::Query(const char* sql, Parameters parameters) {
    const Statement running = Start(sql, parameters);
    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(running.get())) == SQLITE_ROW)
        rows.push_back(ReadRow(running.get()));
    if (status != SQLITE_DONE) Fail();
    return rows;
}

void Database::Texts(const char* sql, Parameters parameters, std::vector<std::string>& texts) {
    const Statement running = Start(sql, parameters);
    size_t count = 0;
    int status = 0;
    while ((status = sqlite3_step(running.get())) == SQLITE_ROW) {
        // With five old strings and three rows, the first three are overwritten in place and the
        // resize below drops two.
        if (count == texts.size()) texts.emplace_back();
        std::string& text = texts[count++];
        const int type = sqlite3_column_type(running.get(), 0);
        const auto* bytes = type == SQLITE_TEXT || type == SQLITE_BLOB
                                ? static_cast<const char*>(sqlite3_column_blob(running.get(), 0))
                                : nullptr;
        if (bytes)
            text.assign(bytes, static_cast<size_t>(sqlite3_column_bytes(running.get(), 0)));
        else
            text.clear();
    }
    if (status != SQLITE_DONE) Fail();
    texts.resize(count);
}

std::optional<Row> Database::First(const char* sql, Parameters parameters) {
    std::vector<Row> rows = Query(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

int64_t Database::Number(const char* sql, Parameters parameters) {
    const auto row = First(sql, parameters);
    return row ? row->Integer(0) : 0;
}

std::string Database::Text(const char* sql, Parameters parameters) {
    const auto row = First(sql, parameters);
    return row ? row->Text(0) : "";
}

int Database::Run(const char* sql, Parameters parameters) {
    Query(sql, parameters);
    // SQLite counts only INSERT, UPDATE and DELETE here; after a statement such as BEGIN this is
    // still the count of an earlier one.
    return sqlite3_changes(_connection.get());
}

// BEGIN IMMEDIATE takes the write lock at once, so a wait for another writer comes before `work`
// and not halfway through it. Nested levels can share one savepoint name because SQLite picks the
// innermost match. ROLLBACK TO undoes the writes but keeps the savepoint, hence the RELEASE after
// it.
void Database::Transaction(const std::function<void()>& work) {
    const bool outermost = sqlite3_get_autocommit(_connection.get());
    Run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    try {
        work();
        // Inside the try block, so that a failed COMMIT is rolled back as well.
        Run(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        // After some failures SQLite has rolled back by itself, and this one fails harmlessly.
        sqlite3_exec(_connection.get(),
                     outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested", nullptr,
                     nullptr, nullptr);
        throw;
    }
}

bool Database::InTransaction() const {
    return !sqlite3_get_autocommit(_connection.get());
}

void Database::RefuseWrites(bool refuse) {
    Define(refuse ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
}

}  // namespace Backend
