#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "backend/core/object.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

struct StoreError : std::runtime_error {
    StoreError(const std::string& message, bool isDamaged)
        : runtime_error(message), damaged(isDamaged) {}
    bool damaged;
};

/// One row of a result. A column of another type reads as zero or empty.
struct Row {
    int64_t Integer(size_t column) const;
    double Real(size_t column) const;
    /// The column's text, or its bytes.
    const std::string& Text(size_t column) const;

    std::vector<std::variant<std::monostate, int64_t, double, std::string>> columns;
};

/// An SQLite file. A statement outside `Transaction` is one of its own; whatever fails throws a
/// `StoreError` and leaves the file as it was.
class Database {
public:
    using Parameter = std::variant<int64_t, double, std::string_view, std::span<const uint8_t>>;
    using Parameters = std::initializer_list<Parameter>;

    /// A damaged file is set aside under another name and a new one begun. Without `flushes` a
    /// commit survives the end of the process, but not a loss of power.
    Database(std::filesystem::path file, bool flushes);
    ~Database();

    /// Statements without parameters, such as table definitions.
    void Define(const char* script);
    /// `sql` is a literal: statements are prepared once and found by its address.
    std::vector<Row> Query(const char* sql, Parameters parameters = {});
    std::optional<Row> First(const char* sql, Parameters parameters = {});
    /// The first value of the result; 0 or empty if there is none.
    int64_t Number(const char* sql, Parameters parameters = {});
    std::string Text(const char* sql, Parameters parameters = {});
    /// The first column of every row into `texts`, which ends as long as the result, each read as
    /// `Row::Text` reads it. Its strings keep their room from one call to the next.
    void Texts(const char* sql, Parameters parameters, std::vector<std::string>& texts);
    /// Returns the number of rows changed.
    int Run(const char* sql, Parameters parameters = {});
    /// All of `work` or none of it. May be nested.
    void Transaction(const std::function<void()>& work);

    void RefuseWrites(bool refuse);
    /// Inside a transaction that has not been stored yet.
    bool InTransaction() const;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// The prepared statement with `parameters` bound, which is reset when the result goes.
    Statement Start(const char* sql, Parameters parameters);
    void Open(bool flushes);
    void Close();
    void SetAside(const std::string& reason);
    [[noreturn]] void Fail() const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<const char*, Statement> _statements;
};

}  // namespace Backend
