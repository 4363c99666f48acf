/*
 * Keeps the cloud's accounts in SQL tables and answers questions about them. Two tables describe a
 * user: `users` holds the history and the active device, while `members` holds only those whose
 * account still exists. Identities, records and files hang on `members`, so removing that one row
 * clears them while the history remains. An account has to be claimed before anything can be
 * attached to it.
 */
#include "backend/cloud/accounts.h"

#include "backend/cloud/save_game.h"
#include "backend/core/clock.h"

namespace Backend {

// The cascades work only while foreign keys are enforced, which SQLite leaves off by default for a
// connection. IF NOT EXISTS also means that a column changed here does not reach a database that
// already has the table.
Accounts::Accounts(Database& cloud) : _cloud(cloud) {
    // Whatever else belongs to a user refers to `members`, and so goes when the account does.
    _cloud.Define(R"(
        CREATE TABLE IF NOT EXISTS users (
            id TEXT PRIMARY KEY, first_activity, last_activity, active_device,
            system DEFAULT 0, major DEFAULT 0, minor DEFAULT 0, saved_by, saved_by_name, saved_at
        ) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS members (id TEXT PRIMARY KEY) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS identities (
            provider, identity TEXT, user REFERENCES members ON DELETE CASCADE, name, extra_data,
            PRIMARY KEY (provider, identity)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS records (
            user REFERENCES members ON DELETE CASCADE, identifier TEXT, data,
            PRIMARY KEY (user, identifier));
        CREATE TABLE IF NOT EXISTS files (
            user REFERENCES members ON DELETE CASCADE, temporary, path TEXT, data, modified,
            PRIMARY KEY (user, temporary, path));
    )");
}

// Returns nothing for a user who was never registered, but an account marked `deleted` for one who
// was erased.
std::optional<Account> Accounts::Find(const std::string& user) const {
    const auto row = _cloud.First(
        "SELECT first_activity, last_activity, active_device, system, major, minor, saved_by, "
        "saved_by_name, saved_at FROM users WHERE id = ?",
        {user});
    if (!row) return std::nullopt;
    // The numbers are positions in the SELECT list above, so a column added in the middle shifts
    // all that follow. The progress columns can hold 64 bits and Progress only 32, hence the
    // conversion.
    return Account{
        .id = user,
        .deleted = !Exists(user),
        .firstActivity = row->Integer(0),
        .lastActivity = row->Integer(1),
        .activeDevice = row->Text(2),
        .progress = {Saturated(row->Integer(3)), Saturated(row->Integer(4)),
                     Saturated(row->Integer(5))},
        .savedBy = row->Text(6),
        .savedByName = row->Text(7),
        .savedAt = row->Integer(8),
    };
}

bool Accounts::Exists(const std::string& user) const {
    return _cloud.Number("SELECT 1 FROM members WHERE id = ?", {user});
}

void Accounts::Claim(const std::string& user, const std::string& device, Instant now) {
    // One transaction, because a `users` row left without its `members` row would read as a
    // deleted account.
    _cloud.Transaction([&] {
        if (_cloud.Run("INSERT OR IGNORE INTO users (id, first_activity) VALUES (?, ?)",
                       {user, now})) {
            // Reached only when the `users` row is new. A deleted user still has that row, so
            // claiming the account again does not bring it back.
            _cloud.Run("INSERT OR IGNORE INTO members VALUES (?)", {user});
        }
        _cloud.Run("UPDATE users SET active_device = ?, last_activity = ? WHERE id = ?",
                   {device, now, user});
    });
}

void Accounts::Leave(const std::string& user, const std::string& device) {
    // The second condition protects a later claim: if a tablet has taken over the account, a phone
    // that closes afterwards leaves the tablet's mark in place.
    _cloud.Run("UPDATE users SET active_device = '' WHERE id = ? AND active_device = ?",
               {user, device});
}

void Accounts::Delete(const std::string& user) {
    // The `users` row stays, and its lack of a partner here is what Find reports as deleted.
    _cloud.Run("DELETE FROM members WHERE id = ?", {user});
}

std::string Accounts::Record(const std::string& user, std::string_view identifier) const {
    return _cloud.Text("SELECT data FROM records WHERE user = ? AND identifier = ?",
                       {user, identifier});
}

std::string Accounts::UserName(const std::string& user) const {
    // A user may have several identities; the order makes the choice stable by putting the lowest
    // provider value first.
    return _cloud.Text("SELECT name FROM identities WHERE user = ? ORDER BY provider", {user});
}

std::string Accounts::PublicName(const std::string& user) const {
    // Comes from the uploaded save, so other users see a new gamer name only after the next
    // upload.
    const std::string gamerName = Record(user, Documents::kGamerName);
    return gamerName.empty() ? UserName(user) : gamerName;
}

std::string Accounts::OwnerOf(Api::IdentityProvider provider, const std::string& identity) const {
    return _cloud.Text("SELECT user FROM identities WHERE provider = ? AND identity = ?",
                       {static_cast<int64_t>(provider), identity});
}

bool Accounts::HasIdentity(const std::string& user) const {
    return _cloud.Number("SELECT 1 FROM identities WHERE user = ?", {user});
}

bool Accounts::HasIdentity(const std::string& user, Api::IdentityProvider provider) const {
    return _cloud.Number("SELECT 1 FROM identities WHERE user = ? AND provider = ?",
                         {user, static_cast<int64_t>(provider)});
}

void Accounts::Attach(const std::string& user, Api::IdentityProvider provider,
                      const std::string& identity, const std::string& name,
                      const std::string& extraData) {
    // The key is provider and identity without the user, so attaching an identity that someone
    // else holds moves it to this user. Ask OwnerOf first where that is not wanted. The values
    // follow the column order of the table.
    _cloud.Run("INSERT OR REPLACE INTO identities VALUES (?, ?, ?, ?, ?)",
               {static_cast<int64_t>(provider), identity, user, name, extraData});
}

}  // namespace Backend
