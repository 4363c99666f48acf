#pragma once

#include <string>
#include <string_view>

#include "backend/store/database.h"

namespace Backend {

/// Single values that belong to the device rather than to a user. One never set is empty or 0.
class Settings {
public:
    explicit Settings(Database& store) : _store(store) {
        _store.Define(
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }

    std::string Text(std::string_view key) const { return _store.Text(kRead, {key}); }
    int64_t Number(std::string_view key) const { return _store.Number(kRead, {key}); }
    void Set(std::string_view key, Database::Parameter value) {
        _store.Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
    }
    /// Returns the new value.
    int64_t Increment(std::string_view key) {
        const int64_t value = Number(key) + 1;
        Set(key, value);
        return value;
    }

private:
    static constexpr const char* kRead = "SELECT value FROM settings WHERE key = ?";

    Database& _store;
};

}  // namespace Backend
