#include "backend/cloud/save_game.h"

#include "backend/core/log.h"
#include "backend/core/text.h"

namespace Backend {

namespace {

constexpr const char* kReadRecords = "SELECT identifier, data FROM records WHERE user = ?";
// An update in place writes only the pages that differ, as long as the size stays the same.
constexpr const char* kWriteRecord =
    "INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET data = excluded.data";
constexpr const char* kEraseRecords = "DELETE FROM records WHERE user = ?";
constexpr const char* kReadDataId = "SELECT data_id FROM profiles WHERE user = ?";

void CopyRecords(const std::string& user, Database& from, Database& to) {
    to.Run(kEraseRecords, {user});
    for (const Row& record : from.Query(kReadRecords, {user})) {
        to.Run(kWriteRecord, {user, record.Text(0), BytesOf(record.Text(1))});
    }
}

}  // namespace

SaveGame::SaveGame(Context& context, Accounts& accounts) : _context(context), _accounts(accounts) {
    _context.local.Define(R"(
        CREATE TABLE IF NOT EXISTS profiles (
            user TEXT PRIMARY KEY, data_id, changed DEFAULT 1,
            system DEFAULT 0, major DEFAULT 0, minor DEFAULT 0) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS records (
            user TEXT, identifier TEXT, data, PRIMARY KEY (user, identifier));
    )");
    _user = _context.settings.Text("user");
    if (_user.empty()) Adopt(_context.NewId());
    _dataId = _context.local.Text(kReadDataId, {_user});
}

Progress SaveGame::GetProgress() const {
    const Row row =
        _context.local.First("SELECT system, major, minor FROM profiles WHERE user = ?", {_user})
            .value();
    return {Saturated(row.Integer(0)), Saturated(row.Integer(1)), Saturated(row.Integer(2))};
}

void SaveGame::IncrementMajorProgress() {
    _context.local.Run(
        "UPDATE profiles SET major = major + 1, minor = 0, changed = 1 WHERE user = ?", {_user});
}

bool SaveGame::IsGameIdentifier(std::string_view identifier) {
    constexpr size_t kLongest = 256;
    return !identifier.empty() && identifier.size() <= kLongest && !identifier.starts_with('@');
}

std::optional<std::string> SaveGame::Read(const std::string& user,
                                          std::string_view identifier) const {
    const auto row = _context.local.First(
        "SELECT data FROM records WHERE user = ? AND identifier = ?", {user, identifier});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

SaveGame::WriteStatus SaveGame::Write(const std::string& identifier, const std::string& user,
                                      const std::string& dataId, const Bytes* data) {
    if (!IsGameIdentifier(identifier)) return WriteStatus::SaveFailed_InvalidIdentifier;
    try {
        const std::string current = _context.local.Text(kReadDataId, {user});
        if (current.empty()) return WriteStatus::SaveFailed_InvalidUserID;
        if (current != dataId) return WriteStatus::SaveFailed_InvalidDataID;
        Store(user, identifier, data);
    } catch (const StoreError& error) {
        Log::Warning("\"" + identifier + "\" could not be saved: " + error.what());
        return WriteStatus::SaveFailed_WriteDataFailed;
    }
    return user == _user ? WriteStatus::SaveSuccessful : WriteStatus::SaveSuccessful_NotCurrentUser;
}

void SaveGame::SetDocument(std::string_view name, std::string_view content) {
    const Bytes bytes = BytesOf(content);
    Store(_user, name, &bytes);
}

void SaveGame::Store(const std::string& user, std::string_view identifier, const Bytes* data) {
    Database& local = _context.local;
    local.Transaction([&] {
        if (data) {
            local.Run(kWriteRecord, {user, identifier, *data});
        } else {
            local.Run("DELETE FROM records WHERE user = ? AND identifier = ?", {user, identifier});
        }
        local.Run("UPDATE profiles SET changed = 1, minor = minor + 1 WHERE user = ?", {user});
    });
}

bool SaveGame::IsBehind(const Account& account) const {
    // A later count from this very device is an upload that was cut off before it was noted here.
    return account.savedBy != _context.deviceId &&
           account.progress.system >
               _context.local.Number("SELECT system FROM profiles WHERE user = ?", {account.id});
}

void SaveGame::Upload() {
    const auto account = _accounts.Find(_user);
    if (!account || account->deleted || IsBehind(*account)) return;
    Progress progress = GetProgress();
    const bool cloudHasLostIt = account->progress.system < progress.system;
    if (!cloudHasLostIt &&
        !_context.local.Number("SELECT changed FROM profiles WHERE user = ?", {_user}))
        return;

    progress.system = std::max(progress.system, account->progress.system) + 1;
    _context.cloud.Transaction([&] {
        CopyRecords(_user, _context.local, _context.cloud);
        _context.cloud.Run(
            "UPDATE users SET system = ?, major = ?, minor = ?, saved_by = ?, saved_by_name = ?, "
            "saved_at = ? WHERE id = ?",
            {progress.system, progress.major, progress.minor, _context.deviceId, _context.name,
             _context.Now(), _user});
    });
    _context.local.Run("UPDATE profiles SET changed = 0, system = ? WHERE user = ?",
                       {progress.system, _user});
    _context.events.Raise(EventID::Cloud_OnCloudSaveUploaded, LendUtf8(_user), progress.system,
                          progress.major, progress.minor);
}

void SaveGame::Adopt(const std::string& user) {
    Database& local = _context.local;
    std::string dataId;
    local.Transaction([&] {
        const bool isNewHere =
            local.Run("INSERT OR IGNORE INTO profiles (user) VALUES (?)", {user});
        const auto account = _accounts.Find(user);
        if (account && (isNewHere || IsBehind(*account))) Download(*account);
        dataId = _context.NewId();
        local.Run("UPDATE profiles SET data_id = ? WHERE user = ?", {dataId, user});
        _context.settings.Set("user", user);
    });
    _user = user;
    _dataId = dataId;
}

void SaveGame::Download(const Account& account) {
    CopyRecords(account.id, _context.cloud, _context.local);
    const Progress& progress = account.progress;
    _context.local.Run(
        "UPDATE profiles SET changed = 0, system = ?, major = ?, minor = ? WHERE user = ?",
        {progress.system, progress.major, progress.minor, account.id});
}

void SaveGame::Forget(const std::string& user) {
    _context.local.Transaction([&] {
        _context.local.Run(kEraseRecords, {user});
        _context.local.Run("DELETE FROM profiles WHERE user = ?", {user});
    });
}

}  // namespace Backend
