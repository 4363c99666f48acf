#include "backend/cloud/save_game.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "backend/core/log.h"
#include "backend/core/text.h"

namespace Backend {

namespace {

constexpr const char* kReadRecords = "SELECT identifier, data, crc FROM records WHERE user = ?";
constexpr const char* kReadIdentifiers = "SELECT identifier FROM records WHERE user = ?";
constexpr const char* kReadRecord =
    "SELECT data, crc FROM records WHERE user = ? AND identifier = ?";
// An update in place writes only the pages that differ, as long as the size stays the same.
constexpr const char* kWriteRecord =
    "INSERT INTO records (user, identifier, data, crc) VALUES (?, ?, ?, ?) "
    "ON CONFLICT DO UPDATE SET data = excluded.data, crc = excluded.crc";
constexpr const char* kEraseRecord = "DELETE FROM records WHERE user = ? AND identifier = ?";
constexpr const char* kEraseRecords = "DELETE FROM records WHERE user = ?";
constexpr const char* kReadDataId = "SELECT data_id FROM profiles WHERE user = ?";
constexpr const char* kHasProfile = "SELECT 1 FROM profiles WHERE user = ?";
constexpr const char* kHasRecord = "SELECT 1 FROM records WHERE user = ? AND identifier = ?";
// What the user deleted on this device, until the cloud has deleted it too.
constexpr const char* kNoteErased = "INSERT OR IGNORE INTO erased (user, identifier) VALUES (?, ?)";
constexpr const char* kUnnoteErased = "DELETE FROM erased WHERE user = ? AND identifier = ?";
constexpr const char* kIsErased = "SELECT 1 FROM erased WHERE user = ? AND identifier = ?";
constexpr const char* kForgetErased = "DELETE FROM erased WHERE user = ?";

void WriteRecord(Database& store, const std::string& user, std::string_view identifier,
                 std::string_view data) {
    store.Run(kWriteRecord, {user, identifier, BytesOf(data), int64_t{Checksum(data)}});
}

/// The bytes of a record read with its checksum after them, unless they are not what was written.
std::optional<std::string> IntactData(const Row& row, size_t column) {
    const auto* data = std::get_if<std::string>(&row.columns.at(column));
    const auto* checksum = std::get_if<int64_t>(&row.columns.at(column + 1));
    if (!data || !checksum || *checksum != Checksum(*data)) return std::nullopt;
    return *data;
}

/// Keeps bytes that do not read as what was written as the record `<identifier>.unreadable-N`.
void SetAside(Database& local, const std::string& user, std::string_view identifier,
              const Row& damaged) {
    std::string aside;
    for (int number = 1;; ++number) {
        aside = std::string(identifier) + ".unreadable-" + std::to_string(number);
        if (!local.Number(kHasRecord, {user, aside})) break;
    }
    const auto* bytes = std::get_if<std::string>(&damaged.columns.at(0));
    WriteRecord(local, user, aside, bytes ? *bytes : "");
}

/// Copies the user's intact records. One that is damaged where it comes from leaves the other
/// store's copy as it is.
void CopyRecords(const std::string& user, Database& from, Database& to) {
    for (const Row& record : from.Query(kReadRecords, {user})) {
        if (const auto data = IntactData(record, 1)) WriteRecord(to, user, record.Text(0), *data);
    }
}

/// Makes `to` hold the user's records as `from` does: also without those that `from` lacks.
void MirrorRecords(const std::string& user, Database& from, Database& to) {
    std::set<std::string> held;
    for (const Row& record : from.Query(kReadIdentifiers, {user})) held.insert(record.Text(0));
    CopyRecords(user, from, to);
    for (const Row& record : to.Query("SELECT identifier FROM records WHERE user = ?", {user})) {
        if (!held.contains(record.Text(0))) to.Run(kEraseRecord, {user, record.Text(0)});
    }
}

/// Stores from before records had checksums get them, for the bytes they hold now.
void AddChecksums(Database& store) {
    if (store.Number("SELECT count(*) FROM pragma_table_info('records') WHERE name = 'crc'"))
        return;
    store.Transaction([&] {
        store.Run("ALTER TABLE records ADD COLUMN crc");
        for (const Row& row : store.Query("SELECT user, identifier, data FROM records")) {
            store.Run("UPDATE records SET crc = ? WHERE user = ? AND identifier = ?",
                      {int64_t{Checksum(row.Text(2))}, row.Text(0), row.Text(1)});
        }
    });
}

}  // namespace

SaveGame::SaveGame(Context& context, Accounts& accounts) : _context(context), _accounts(accounts) {
    _context.local.Define(R"(
        CREATE TABLE IF NOT EXISTS profiles (
            user TEXT PRIMARY KEY, data_id, changed DEFAULT 1,
            system DEFAULT 0, major DEFAULT 0, minor DEFAULT 0) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS records (
            user TEXT, identifier TEXT, data, crc, PRIMARY KEY (user, identifier));
        CREATE TABLE IF NOT EXISTS erased (
            user TEXT, identifier TEXT, PRIMARY KEY (user, identifier)) WITHOUT ROWID;
    )");
    if (!_context.local.Number(
            "SELECT count(*) FROM pragma_table_info('profiles') WHERE name = 'uploading'"))
        _context.local.Define("ALTER TABLE profiles ADD COLUMN uploading DEFAULT 0");
    AddChecksums(_context.local);
    AddChecksums(_context.cloud);

    _user = _context.settings.Text("user");
    if (!IsStoredHere(_user)) {
        const std::string stored = _context.local.Text(
            "SELECT known.user FROM (SELECT user FROM profiles UNION SELECT user FROM records) "
            "AS known ORDER BY (SELECT count(*) FROM records WHERE records.user = known.user) "
            "DESC LIMIT 1");
        if (!stored.empty()) {
            Log::Warning("The device's user \"" + _user + "\" has nothing here; \"" + stored +
                         "\", whose save is here, is the current user again.");
            _user = stored;
        }
    }
    if (_user.empty()) {
        Adopt(_context.NewId());
    } else if (!_context.local.Number(kHasProfile, {_user})) {
        RestoreProfile();
    } else if (_context.settings.Text("user") != _user) {
        _context.settings.Set("user", _user);
    }
    // Before anything is read, a device whose last commits were lost takes back its own upload.
    const auto account = _context.IsOnline() ? _accounts.Find(_user) : std::nullopt;
    if (account && !account->deleted && IsBehindItself(*account)) {
        Log::Warning("This device has lost changes that the cloud has; it takes the cloud's save.");
        Adopt(_user);
    }
    _dataId = _context.local.Text(kReadDataId, {_user});
    if (_dataId.empty()) {
        _dataId = _context.NewId();
        _context.local.Run("UPDATE profiles SET data_id = ? WHERE user = ?", {_dataId, _user});
    }
}

bool SaveGame::IsStoredHere(const std::string& user) const {
    return !user.empty() &&
           (_context.local.Number(kHasProfile, {user}) ||
            _context.local.Number("SELECT 1 FROM records WHERE user = ? LIMIT 1", {user}));
}

void SaveGame::RestoreProfile() {
    Log::Warning("The profile of \"" + _user + "\" was missing, and has been made again.");
    if (!_context.local.Number("SELECT 1 FROM records WHERE user = ? LIMIT 1", {_user}))
        return Adopt(_user);
    // The records here are kept, and go to the cloud as the newest.
    const auto account = _accounts.Find(_user);
    const Progress progress = account ? account->progress : Progress{};
    _context.local.Transaction([&] {
        _context.local.Run(
            "INSERT INTO profiles (user, data_id, changed, system, major, minor) "
            "VALUES (?, ?, 1, ?, ?, ?)",
            {_user, _context.NewId(), progress.system, progress.major, progress.minor});
        _context.settings.Set("user", _user);
    });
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

std::optional<std::string> SaveGame::Read(const std::string& user, std::string_view identifier) {
    const auto row = _context.local.First(kReadRecord, {user, identifier});
    if (!row) return Restore(user, identifier);
    if (auto data = IntactData(*row, 0)) return data;
    return Recover(user, identifier, *row);
}

std::optional<std::string> SaveGame::Restore(const std::string& user, std::string_view identifier) {
    const std::string name = "\"" + std::string(identifier) + "\"";
    try {
        // Most reads of a record that is not here are of one that was never saved at all.
        if (!_context.cloud.Number(kHasRecord, {user, identifier}) ||
            _context.local.Number(kIsErased, {user, identifier}))
            return std::nullopt;
        const auto account = _accounts.Find(user);
        if (!account || account->deleted || !_context.local.Number(kHasProfile, {user}))
            return std::nullopt;
        // The record is this device's own if the cloud holds a save of this device's: the one it
        // has, an upload of its own that it takes whole as soon as it reaches the cloud, or an
        // older one whose later uploads the cloud lost, still far closer than nothing. Another
        // device's newer save is offered as a whole, never mixed with this one.
        if (IsBehind(*account) && account->savedBy != _context.deviceId) return std::nullopt;
        const auto row = _context.cloud.First(kReadRecord, {user, identifier});
        const auto copy = row ? IntactData(*row, 0) : std::nullopt;
        if (!copy) {
            // Saved once, and lost in both places: empty, as a damaged record without a copy. The
            // cloud's bytes stay here, as the upload of what replaces them writes over them there.
            Log::Warning(name + " is missing on this device, and the cloud's copy is damaged.");
            if (row) SetAside(_context.local, user, identifier, *row);
            return std::string();
        }
        Log::Warning(name + " is missing on this device; the cloud's copy takes its place" +
                     (account->progress.system < KnownProgress(*account)
                          ? ", though the cloud has lost its latest uploads."
                          : "."));
        WriteRecord(_context.local, user, identifier, *copy);
        return copy;
    } catch (const StoreError& error) {
        Log::Warning(name +
                     " is missing on this device, and could not be restored: " + error.what());
        return std::nullopt;
    }
}

bool SaveGame::IsIntactHere(const std::string& user, std::string_view identifier) const {
    const auto row = _context.local.First(kReadRecord, {user, identifier});
    return row && IntactData(*row, 0);
}

std::optional<std::string> SaveGame::ReadCloudCopy(const std::string& user,
                                                   std::string_view identifier) const {
    const auto row = _context.cloud.First(kReadRecord, {user, identifier});
    return row ? IntactData(*row, 0) : std::nullopt;
}

std::string SaveGame::Recover(const std::string& user, std::string_view identifier,
                              const Row& damaged) {
    const auto copy = ReadCloudCopy(user, identifier);
    Log::Warning("\"" + std::string(identifier) + "\" is damaged on this device; " +
                 (copy ? "the cloud's copy takes its place." : "there is no intact copy."));
    try {
        Database& local = _context.local;
        local.Transaction([&] {
            SetAside(local, user, identifier, damaged);
            // Without a copy it stays a record, but one without data.
            WriteRecord(local, user, identifier, copy.value_or(""));
        });
    } catch (const StoreError& error) {
        Log::Warning("\"" + std::string(identifier) + "\" could not be mended: " + error.what());
    }
    return copy.value_or("");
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
        _unstored[{user, identifier}] = {dataId, data ? std::optional(*data) : std::nullopt};
        return WriteStatus::SaveFailed_WriteDataFailed;
    }
    _unstored.erase({user, identifier});
    CatchUp();
    return user == _user ? WriteStatus::SaveSuccessful : WriteStatus::SaveSuccessful_NotCurrentUser;
}

void SaveGame::CatchUp() {
    // Inside a save group it would be stored, or lost, with the group; the next tick stores it.
    if (_unstored.empty() || _context.local.InTransaction()) return;
    for (auto entry = _unstored.begin(); entry != _unstored.end(); entry = _unstored.erase(entry)) {
        const auto& [user, identifier] = entry->first;
        const Unstored& write = entry->second;
        try {
            // Data that has been replaced as a whole since is not written over.
            if (_context.local.Text(kReadDataId, {user}) != write.dataId) continue;
            Store(user, identifier, write.data ? &*write.data : nullptr);
        } catch (const StoreError&) {
            return;  // still no room
        }
        Log::Info("\"" + identifier + "\", which could not be saved before, is saved now.");
    }
}

void SaveGame::Tick(float elapsedSeconds) {
    constexpr float kSecondsBetweenAttempts = 5;
    if (_unstored.empty() || (_secondsToCatchUp -= elapsedSeconds) > 0) return;
    _secondsToCatchUp = kSecondsBetweenAttempts;
    CatchUp();
}

void SaveGame::SetDocument(std::string_view name, std::string_view content) {
    const Bytes bytes = BytesOf(content);
    Store(_user, name, &bytes);
}

void SaveGame::Store(const std::string& user, std::string_view identifier, const Bytes* data) {
    Database& local = _context.local;
    local.Transaction([&] {
        if (data) {
            const std::string_view bytes(reinterpret_cast<const char*>(data->data()), data->size());
            WriteRecord(local, user, identifier, bytes);
            local.Run(kUnnoteErased, {user, identifier});
        } else {
            local.Run(kEraseRecord, {user, identifier});
            local.Run(kNoteErased, {user, identifier});
        }
        local.Run("UPDATE profiles SET changed = 1, minor = minor + 1 WHERE user = ?", {user});
    });
}

int64_t SaveGame::KnownProgress(const Account& account) const {
    const auto row =
        _context.local.First("SELECT system, uploading FROM profiles WHERE user = ?", {account.id});
    int64_t known = row ? row->Integer(0) : 0;
    // Every upload that this device began is its own: also one cut off before it was noted here,
    // and one followed by a later upload that was cut off before it reached the cloud.
    if (row && account.savedBy == _context.deviceId) known = std::max(known, row->Integer(1));
    return known;
}

std::vector<std::string> SaveGame::LackedByCloud(const std::string& user) const {
    // Asked on every round of synchronising, so the identifiers go into lists kept from the last.
    _context.cloud.Texts(kReadIdentifiers, {user}, _inCloud);
    _context.local.Texts(
        "SELECT identifier FROM records WHERE user = ?1 AND identifier NOT IN "
        "(SELECT identifier FROM erased WHERE user = ?1)",
        {user}, _heldHere);
    std::ranges::sort(_inCloud);
    std::ranges::sort(_heldHere);
    std::vector<std::string> lacked;
    std::ranges::set_difference(_heldHere, _inCloud, std::back_inserter(lacked));
    return lacked;
}

bool SaveGame::IsBehind(const Account& account) const {
    if (account.progress.system <= KnownProgress(account)) return false;
    if (account.savedBy != _context.deviceId) return true;
    // Only an upload of this device's can have deleted there what this device still holds, and
    // only what the user deleted here: a save of its own that lacks anything else is damaged.
    const std::vector<std::string> lacked = LackedByCloud(account.id);
    if (lacked.empty()) return true;
    const std::string told = account.id + " " + std::to_string(account.progress.system);
    if (std::exchange(_toldOfDamagedCloudSave, told) != told) {
        std::string names;
        for (const std::string& identifier : lacked)
            names += (names.empty() ? "\"" : ", \"") + identifier + "\"";
        Log::Warning("The cloud's save, though newer, lacks " + names +
                     ", which this device holds; it is damaged, and this device keeps its own.");
    }
    return false;
}

bool SaveGame::IsBehindItself(const Account& account) const {
    return account.savedBy == _context.deviceId && IsBehind(account);
}

void SaveGame::Upload() {
    const auto account = _accounts.Find(_user);
    if (!account || account->deleted || IsBehind(*account)) return;
    Progress progress = GetProgress();
    const bool cloudHasLostIt =
        account->progress.system < progress.system ||
        std::ranges::any_of(
            LackedByCloud(_user), [&](const auto& name) { return IsIntactHere(_user, name); });
    if (!cloudHasLostIt &&
        !_context.local.Number("SELECT changed FROM profiles WHERE user = ?", {_user}))
        return;

    progress.system = std::max(progress.system, account->progress.system) + 1;
    // Noted before the cloud has it, so that this device knows the upload for its own however
    // it ends.
    _context.local.Run("UPDATE profiles SET uploading = max(uploading, ?) WHERE user = ?",
                       {progress.system, _user});
    // A note of a deletion is stray if the device holds the record: the cloud keeps its copy.
    const std::vector<Row> erased = _context.local.Query(
        "SELECT identifier, EXISTS (SELECT 1 FROM records "
        "WHERE records.user = erased.user AND records.identifier = erased.identifier) "
        "FROM erased WHERE user = ?",
        {_user});
    for (const Row& record : erased) {
        if (record.Integer(1))
            Log::Warning("\"" + record.Text(0) +
                         "\" was noted as deleted, though this device holds it; the cloud keeps "
                         "its copy.");
    }
    _context.cloud.Transaction([&] {
        // A record that is missing here is gone from the cloud only if the user deleted it.
        CopyRecords(_user, _context.local, _context.cloud);
        for (const Row& record : erased) {
            if (!record.Integer(1)) _context.cloud.Run(kEraseRecord, {_user, record.Text(0)});
        }
        _context.cloud.Run(
            "UPDATE users SET system = ?, major = ?, minor = ?, saved_by = ?, saved_by_name = ?, "
            "saved_at = ? WHERE id = ?",
            {progress.system, progress.major, progress.minor, _context.deviceId, _context.name,
             _context.Now(), _user});
    });
    _context.local.Transaction([&] {
        _context.local.Run("UPDATE profiles SET changed = 0, system = ? WHERE user = ?",
                           {progress.system, _user});
        for (const Row& record : erased) _context.local.Run(kUnnoteErased, {_user, record.Text(0)});
    });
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
    MirrorRecords(account.id, _context.cloud, _context.local);
    _context.local.Run(kForgetErased, {account.id});
    const Progress& progress = account.progress;
    _context.local.Run(
        "UPDATE profiles SET changed = 0, system = ?, uploading = max(uploading, ?), major = ?, "
        "minor = ? WHERE user = ?",
        {progress.system, progress.system, progress.major, progress.minor, account.id});
}

void SaveGame::Forget(const std::string& user) {
    _context.local.Transaction([&] {
        _context.local.Run(kEraseRecords, {user});
        _context.local.Run(kForgetErased, {user});
        _context.local.Run("DELETE FROM profiles WHERE user = ?", {user});
    });
}

}  // namespace Backend
