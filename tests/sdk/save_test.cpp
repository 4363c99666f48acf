/*
 * Tests of what happens to saved records when a disk, a device or the cloud fails. The usual path
 * is to save a diary, upload it, close the game, change the SQLite store of the device or the
 * cloud directly through Tampering, and open the game again to see which copy is read. The
 * device's store and the cloud's are separate files under the same data folder, and the offline
 * switch shows which of the two an entry came from. Inside the loops each round leaves the game
 * open for the next, so steps at the end of a round are preparation too.
 */
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/serial/nrbf.h"
#include "sdk/core/user_database_manager.h"
#include "sdk/economy/currency.h"
#include "sdk/sdk_test.h"

namespace Testing {

// A second record type beside the diary. Its defaults set -1 while the member itself starts at 0,
// so -1 shows that the defaults were really applied.
struct Tally : Tolvane::Cloud::CloudSaveData::IDataObject {
    void InitialiseToDefaults(Engine::Component*) override { goals = -1; }
    int goals = 0;
};
ENGINE_TYPE(Tally).Field("goals", &Tally::goals);

namespace {

using enum DataObjectManager::Status;

// Reads the stored bytes without turning them into an object. For records that are known to exist,
// as the value is taken without a check.
std::vector<uint8_t> RawData(const char* identifier) {
    return CloudServices::ReadCurrentUserCloudSaveDataObject(identifier)->RawData().value();
}

// Empty when the cloud has no diary, so tests assert that there is one before they look inside.
std::optional<Diary> CloudCopyOfDiary() {
    const auto bytes = CloudServices::ReadCurrentUserCloudCopyOfSaveDataObject("diary")->RawData();
    return bytes ? std::optional(*Engine::FromNrbf<Diary>(*bytes)) : std::nullopt;
}

/// What a failing disk or a careless tool does to a store of the closed game.
class Tampering {
public:
    // Holds its own connection until it is destroyed. Used as a temporary, it closes the store
    // again at the end of the statement.
    explicit Tampering(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &_store), SQLITE_OK);
    }
    ~Tampering() { sqlite3_close(_store); }

    void Run(const char* sql) {
        EXPECT_EQ(sqlite3_exec(_store, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(_store);
    }
    std::string Diary() {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(_store, "SELECT data FROM records WHERE identifier = 'diary'", -1, &read,
                           nullptr);
        EXPECT_EQ(sqlite3_step(read), SQLITE_ROW);
        // The blob belongs to the statement and is gone once that is finalized, so the bytes are
        // copied out first.
        std::string bytes(static_cast<const char*>(sqlite3_column_blob(read, 0)),
                          sqlite3_column_bytes(read, 0));
        sqlite3_finalize(read);
        return bytes;
    }
    /// Leaves the checksum as it was.
    void SetDiary(const std::string& bytes) {
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(_store, "UPDATE records SET data = ? WHERE identifier = 'diary'", -1,
                           &write, nullptr);
        // Parameters count from 1. SQLITE_TRANSIENT has SQLite make its own copy of the bytes.
        sqlite3_bind_blob(write, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(write), SQLITE_DONE);
        sqlite3_finalize(write);
    }

private:
    sqlite3* _store = nullptr;
};

class SaveTest : public SdkTest {
protected:
    /// Backs the diary up, and then, with the game closed, loses it on the device by `damage`.
    void LoseOnTheDevice(const std::string& entry, const char* damage) {
        // The order matters: the entry has to be in the cloud before the game closes, and the game
        // has to be closed before its store is changed. The game is left closed, so that the
        // caller can do further damage before opening it again.
        ASSERT_EQ(WriteDiary(entry), SaveSuccessful);
        CloudServices::SyncImmediately();
        Pump();
        Shutdown();
        Tampering(options.dataFolder / "tolvane/device.db").Run(damage);
    }
    /// Play goes on in another record, which the next upload takes.
    static void AddGoal(const char* record) {
        // The change is made on the managed object itself and is stored only by the SetModified
        // call below. A new record starts at -1, so its first goal makes it 0.
        DataObjectManager::GetOrCreateFullyManagedDataObject<Tally>(record)->goals += 1;
        ASSERT_EQ(DataObjectManager::SetModifiedFullyManagedDataObject<Tally>(record),
                  SaveSuccessful);
    }
    void Upload() {
        CloudServices::SyncImmediately();
        Pump();
        ASSERT_TRUE(CloudServices::Synchronised());
    }
};

// One way to spoil the diary. The name also serves as the diary's entry, so that a reading can be
// matched to its round. Without `work` the test has the game write the wrong bytes itself.
struct Damage {
    const char* name;
    std::function<void(Tampering&)> work;
};

const std::vector<Damage>& DamagedRecords() {
    static const std::vector<Damage> kinds{
        {"a flipped bit",
         [](Tampering& store) {
             // Changes one bit in the byte a third of the way in. The length stays the same, and
             // so does the stored checksum, which no longer fits the bytes.
             std::string bytes = store.Diary();
             bytes[bytes.size() / 3] ^= 0x10;
             store.SetDiary(bytes);
         }},
        {"random bytes", [](Tampering& store) { store.SetDiary(std::string(300, '\xA7')); }},
        {"null", [](Tampering& store) { store.Run("UPDATE records SET data = NULL"); }},
        {"an integer", [](Tampering& store) { store.Run("UPDATE records SET data = 7"); }},
        {"no checksum", [](Tampering& store) { store.Run("UPDATE records SET crc = NULL"); }},
        {"a stream of another class", nullptr},
    };
    return kinds;
}

TEST_F(SaveTest, TheLastOfThreeSavesSurvivesAKillOnlineAndOffline) {
    for (const bool offline : {false, true}) {
        const std::string last = offline ? "third, offline" : "third";
        Shutdown();
        // The run is killed straight after the third save, with no orderly close, so the reopened
        // game sees only what each save had already put on disk.
        RunAndKill([&] {
            Native::tolvaneSimulation_setOffline(offline);
            StartCloud();
            for (const std::string& entry : {std::string("first"), std::string("second"), last})
                EXPECT_EQ(WriteDiary(entry), SaveSuccessful);
        });
        Reopen();
        EXPECT_EQ(GetDiary()->entry, last);
        // Looks at the stored bytes as well, so that the right entry is known to be in the record
        // and not only in the object built from it.
        EXPECT_EQ(Engine::FromNrbf<Diary>(RawData("diary"))->entry, last);
    }
}

TEST_F(SaveTest, WritesAreRefusedForTheRightReason) {
    // Reading a record that does not exist still gives its owner and data id, which is what a
    // first write needs.
    const auto record = CloudServices::ReadCurrentUserCloudSaveDataObject("never written");
    EXPECT_FALSE(record->HasValidRawData());
    const auto write = [&](const char* identifier, const std::string& user,
                           const std::string& dataId) {
        return CloudServices::WriteCloudSaveDataObject(identifier, user, dataId, {});
    };
    const std::string user = record->OwningUserID().value(), dataId = record->DataID().value();
    // Each call spoils one argument and leaves the others right, so the status names that
    // argument. Names such as "@economy" are not open to the game's own records.
    EXPECT_EQ(write("@economy", user, dataId), SaveFailed_InvalidIdentifier);
    EXPECT_EQ(write("x", "nobody", dataId), SaveFailed_InvalidUserID);
    EXPECT_EQ(write("x", user, "stale"), SaveFailed_InvalidDataID);
    StartCloud();
    SignIn("ann");
    SignIn("bob");
    // After the two sign-ins the first user is no longer the current one. The write for that user
    // is still made, and the status says whose it was not.
    EXPECT_EQ(write("x", user, dataId), SaveSuccessful_NotCurrentUser);

    ExpectError("not been retrived");
    ExpectError("type");
    // Nothing has fetched the diary yet, so there is no managed object to mark as modified.
    EXPECT_EQ(DataObjectManager::SetModifiedFullyManagedDataObject<Diary>("diary"),
              SaveFailed_InvalidIdentifier);
    GetDiary();
    // The diary is now held as a Diary. Asking for it as a Tally gives null, and marking it as one
    // is refused, so the record cannot be overwritten with another type.
    EXPECT_EQ(DataObjectManager::GetOrCreateFullyManagedDataObject<Tally>("diary"), nullptr);
    EXPECT_EQ(DataObjectManager::SetModifiedFullyManagedDataObject<Tally>("diary"),
              SaveFailed_TypeMismatch);
}

TEST_F(SaveTest, AFullDiskKeepsTheOldRecord) {
    WriteDiary("kept");
    Native::tolvaneSimulation_setDiskFull(true);
    EXPECT_EQ(WriteDiary("lost"), SaveFailed_WriteDataFailed);
    // No room is made before this reopen, unlike in the test below, so the old entry is the one
    // that remains.
    Reopen();
    EXPECT_EQ(GetDiary()->entry, "kept");
}

TEST_F(SaveTest, AWriteRefusedForWantOfRoomIsMadeOnceThereIsRoomUnlessANewerOneCameFirst) {
    struct Case {
        const char* then;
        std::function<void()> work;
        const char* kept;
    };
    // Saving any other record is enough to have the waiting write made as well.
    const auto tally = [] { AddGoal("tally"); };
    for (const Case& trial : {
             Case{"another record is saved", tally, "refused"},
             Case{"a few seconds pass", [this] { RunSeconds(6); }, "refused"},
             Case{"the game closes", [this] { Reopen(); }, "refused"},
             Case{"the record is saved anew, and time passes",
                  [this] {
                      WriteDiary("newer");
                      RunSeconds(6);
                  },
                  "newer"},
         }) {
        SCOPED_TRACE(trial.then);
        WriteDiary("older");
        Native::tolvaneSimulation_setDiskFull(true);
        ASSERT_EQ(WriteDiary("refused"), SaveFailed_WriteDataFailed);
        // The stored record is read directly, because the refused entry must not have reached it
        // yet.
        EXPECT_EQ(Engine::FromNrbf<Diary>(RawData("diary"))->entry, "older");
        Native::tolvaneSimulation_setDiskFull(false);
        trial.work();
        // The first three ways end with the refused entry stored. In the last one "newer" was
        // saved in between, and the waiting write must not come after it and put "refused" back.
        EXPECT_EQ(Engine::FromNrbf<Diary>(RawData("diary"))->entry, trial.kept);
    }
}

TEST_F(SaveTest, UnreadableBytesAreKeptBeforeDefaultsReplaceThem) {
    WriteDiary("precious");
    const auto bytes = RawData("diary");
    Reopen();
    ExpectError("Exceptioned attempting to deserialse");
    // The diary's bytes do not fit a Tally, so the caller gets the defaults and the bytes move to
    // a record of their own. Without that copy, saving the new object would destroy the only one.
    EXPECT_EQ(DataObjectManager::GetOrCreateFullyManagedDataObject<Tally>("diary")->goals, -1);
    EXPECT_EQ(RawData("diary.unreadable-1"), bytes);
}

TEST_F(SaveTest, ARecordDamagedOnTheDeviceIsReadFromTheCloudsCopy) {
    ExpectError("deserialse");
    StartCloud();
    for (const Damage& damage : DamagedRecords()) {
        SCOPED_TRACE(damage.name);
        // The cloud gets this entry before the damage is done, so finding it again afterwards
        // means that it was read from there.
        ASSERT_EQ(WriteDiary(damage.name), SaveSuccessful);
        CloudServices::SyncImmediately();
        Pump();
        if (!damage.work) {
            // Written by the game itself, so its checksum holds; offline, so it stays here.
            Native::tolvaneSimulation_setOffline(true);
            const auto record = CloudServices::ReadCurrentUserCloudSaveDataObject("diary");
            ASSERT_EQ(
                CloudServices::WriteCloudSaveDataObject("diary", record->OwningUserID(),
                                                        record->DataID(), Engine::ToNrbf(Tally{})),
                SaveSuccessful);
        }
        Shutdown();
        // Clears away the copies kept in earlier rounds; otherwise the check for
        // "diary.unreadable-1" below could be met by an old one.
        Tampering(options.dataFolder / "tolvane/device.db")
            .Run(
                "DELETE FROM records "
                "WHERE identifier LIKE "
                "'%unreadable%'");
        {
            // The block closes this connection before the game opens the store again.
            Tampering device(options.dataFolder / "tolvane/device.db");
            if (damage.work) damage.work(device);
        }
        Reopen();
        EXPECT_EQ(GetDiary()->entry, damage.name);
        EXPECT_TRUE(DataObjectManager::DoesDataObjectExistForCurrentUser("diary.unreadable-1"));
        StartCloud();
        // Mended here, so the next start reads it without the cloud.
        Reopen();
        Native::tolvaneSimulation_setOffline(true);
        EXPECT_EQ(GetDiary()->entry, damage.name);
        // Back online for the next round, which has to upload its own entry first.
        Native::tolvaneSimulation_setOffline(false);
        StartCloud();
    }
}

TEST_F(SaveTest, ARecordLostInBothPlacesStartsAfreshAndSaysSo) {
    ExpectError("deserialse");
    StartCloud();
    // Covers a record that is there but unreadable and one that is gone; in both rounds the
    // cloud's copy is unreadable as well.
    for (const char* onTheDevice : {"UPDATE records SET data = 7", "DELETE FROM records"}) {
        SCOPED_TRACE(onTheDevice);
        LoseOnTheDevice("lost", onTheDevice);
        Tampering(options.dataFolder / "tolvane/cloud.db").Run("UPDATE records SET data = 7");
        Reopen();
        DataObjectManager::MetaData meta;
        const auto diary =
            DataObjectManager::LoadDataObjectForCurrentUser<Diary>("diary", nullptr, true, meta);
        EXPECT_EQ(diary->entry, "blank");
        // "blank" alone could also mean a first start. This flag tells the caller that something
        // was there and could not be read.
        EXPECT_TRUE(meta->ReplacedUnreadable);
        StartCloud();
    }
    // What could not be read is kept.
    EXPECT_TRUE(DataObjectManager::DoesDataObjectExistForCurrentUser("diary.unreadable-1"));
}

TEST_F(SaveTest, ARecordLostOnTheDeviceComesBackFromTheCloudAndIsNotErasedThere) {
    std::vector<std::string> warnings;
    // The listener is registered under `this` and refers to a local variable, so it has to be
    // removed before the test returns.
    Engine::Log::OnMessage().Add(this, [&](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Warning) warnings.emplace_back(message);
    });
    StartCloud();
    for (const char* damage : {
             "DELETE FROM records WHERE identifier = 'diary'",
             "DELETE FROM records",
             "DROP TABLE records",
             "UPDATE records SET identifier = 'diary2' WHERE identifier = 'diary'",
             "UPDATE records SET user = 'someone' WHERE identifier = 'diary'",
         }) {
        SCOPED_TRACE(damage);
        // The statement is both the damage and the entry, so each round looks for text that no
        // earlier round has saved.
        LoseOnTheDevice(damage, damage);
        Reopen();
        StartCloud();
        // An upload of other changes, before the diary is read, leaves the cloud's copy alone.
        AddGoal("tally");
        Upload();
        ASSERT_TRUE(CloudCopyOfDiary());
        EXPECT_EQ(CloudCopyOfDiary()->entry, damage);

        // Drops what the reopen and the upload may have logged, so that the warning found below
        // comes from reading the diary.
        warnings.clear();
        EXPECT_EQ(GetDiary()->entry, damage);
        Pump();
        EXPECT_THAT(warnings, testing::Contains(HasSubstr("\"diary\" is missing on this device")));
        // Taken back here, so the next start has it without the cloud.
        Reopen();
        Native::tolvaneSimulation_setOffline(true);
        EXPECT_EQ(GetDiary()->entry, damage);
        Native::tolvaneSimulation_setOffline(false);
        StartCloud();
    }
    Engine::Log::OnMessage().Remove(this);
}

TEST_F(SaveTest, BalancesLostOnTheDeviceComeBackFromTheCloud) {
    const auto cash = [] { return Tolvane::Economy::CurrencyCollection::GetCurrency("Cash"); };
    StartCloud();
    // 1000 less 300. A balance of 1000 after the loss would mean that the economy had started
    // afresh.
    ASSERT_EQ(cash()->DeductCurrency("test", 300), 700);
    CloudServices::SyncImmediately();
    Pump();
    Shutdown();
    Tampering(options.dataFolder / "tolvane/device.db")
        .Run("DELETE FROM records WHERE identifier = '@economy'");
    Reopen();
    EXPECT_EQ(cash()->Balance(), 700);
    // Goes through one more session and upload, and then reads offline: 700 must by then be in the
    // device's own store.
    StartCloud();
    CloudServices::SyncImmediately();
    Pump();
    Reopen();
    Native::tolvaneSimulation_setOffline(true);
    EXPECT_EQ(cash()->Balance(), 700);
}

TEST_F(SaveTest, ARecordTheUserDeletedIsDeletedInTheCloudAndStaysDeleted) {
    StartCloud();
    WriteDiary("to go");
    CloudServices::SyncImmediately();
    Pump();
    DataObjectManager::MetaData meta;
    // Loaded only for its metadata, which is what names the record to delete.
    DataObjectManager::LoadDataObjectForCurrentUser<Diary>("diary", nullptr, false, meta);
    ASSERT_EQ(DataObjectManager::DeleteDataObject(meta), SaveSuccessful);
    // Before the upload the cloud still has it, and yet it is not taken back.
    Reopen();
    EXPECT_FALSE(DataObjectManager::DoesDataObjectExistForCurrentUser("diary"));
    StartCloud();
    CloudServices::SyncImmediately();
    Pump();
    EXPECT_FALSE(CloudCopyOfDiary());
    Reopen();
    EXPECT_EQ(GetDiary()->entry, "blank");
}

TEST_F(SaveTest, ARecordLostOnTheDeviceIsNotTakenFromAnotherSave) {
    StartCloud();
    LoseOnTheDevice("mine", "DELETE FROM records");
    // The cloud's save has moved on since this device last had it.
    Tampering(options.dataFolder / "tolvane/cloud.db")
        .Run("UPDATE users SET system = system + 1, saved_by = 'another'");
    Reopen();
    EXPECT_FALSE(DataObjectManager::DoesDataObjectExistForCurrentUser("diary"));
}

TEST_F(SaveTest, ARecordLostOnTheDeviceComesBackWhenTheCountersDisagreeOverTheDevicesOwnSave) {
    struct Case {
        // The state is a description and also the diary's entry; the other two are statements for
        // the two stores.
        const char* state;
        const char* device;
        const char* cloud;
    };
    StartCloud();
    // With both counters at 5, the first case leaves the device at 5 with upload 6 begun and the
    // cloud at 6. In the second case SQL works out both new values from the old row, so the device
    // has 6 in both columns while the cloud stays at 5. Neither gap comes from another device, so
    // the cloud's diary may be taken.
    for (const Case& trial : {
             Case{"killed after the cloud took an upload, before the device noted it",
                  "UPDATE profiles SET uploading = system + 1",
                  "UPDATE users SET system = system + 1"},
             Case{"the device's progress one ahead, as when the cloud lost its last upload",
                  "UPDATE profiles SET system = system + 1, uploading = system + 1", ""},
         }) {
        SCOPED_TRACE(trial.state);
        LoseOnTheDevice(trial.state, "DELETE FROM records WHERE identifier = 'diary'");
        // The game is still closed after LoseOnTheDevice, so the counters are in place before it
        // compares them.
        Tampering(options.dataFolder / "tolvane/device.db").Run(trial.device);
        Tampering(options.dataFolder / "tolvane/cloud.db").Run(trial.cloud);
        Reopen();
        EXPECT_EQ(GetDiary()->entry, trial.state);
        // What the next upload sends is the record taken back, not a blank one over it.
        StartCloud();
        CloudServices::SyncImmediately();
        Pump();
        ASSERT_TRUE(CloudServices::Synchronised());
        // A blank diary sent up at this point would have destroyed the last good copy.
        EXPECT_EQ(CloudCopyOfDiary()->entry, trial.state);
        Reopen();
        Native::tolvaneSimulation_setOffline(true);
        EXPECT_EQ(GetDiary()->entry, trial.state);
        Native::tolvaneSimulation_setOffline(false);
        StartCloud();
    }
}

TEST_F(SaveTest, ACloudCopyThatCannotBeTakenIsKeptOnTheDeviceBeforeANewRecordReplacesIt) {
    ExpectError("deserialse");
    StartCloud();
    LoseOnTheDevice("lost", "DELETE FROM records WHERE identifier = 'diary'");
    Tampering cloud(options.dataFolder / "tolvane/cloud.db");
    // The first 40 bytes of the record: a stream cut short, stored under the checksum of the
    // whole.
    const std::string damaged = cloud.Diary().substr(0, 40);
    cloud.SetDiary(damaged);
    Reopen();
    DataObjectManager::MetaData meta;
    EXPECT_EQ(
        DataObjectManager::LoadDataObjectForCurrentUser<Diary>("diary", nullptr, true, meta)->entry,
        "blank");
    EXPECT_TRUE(meta->ReplacedUnreadable);
    const auto kept = RawData("diary.unreadable-1");
    // Kept byte for byte as it was found in the cloud, cut end included.
    EXPECT_EQ(std::string(kept.begin(), kept.end()), damaged);
}

TEST_F(SaveTest, ANoteOfADeletionDeletesInTheCloudOnlyWhatTheDeviceNoLongerHolds) {
    // The first note marks the diary as deleted, the second marks each record on the device. No
    // record is removed in either case, so the notes contradict what the device still holds, and
    // an upload that followed them would erase good copies in the cloud.
    for (const char* note : {"INSERT INTO erased SELECT user, 'diary' FROM profiles",
                             "INSERT OR IGNORE INTO erased SELECT user, identifier FROM records"}) {
        SCOPED_TRACE(note);
        StartCloud();
        // Set anew in each round, so that the 3 read from the cloud below does not depend on the
        // round before.
        DataObjectManager::GetOrCreateFullyManagedDataObject<Tally>("tally")->goals = 3;
        ASSERT_EQ(DataObjectManager::SetModifiedFullyManagedDataObject<Tally>("tally"),
                  SaveSuccessful);
        LoseOnTheDevice(note, note);
        Reopen();
        StartCloud();
        // Play goes on in other records, so the save is uploaded.
        AddGoal("match");
        Upload();
        ASSERT_TRUE(CloudCopyOfDiary());
        EXPECT_EQ(CloudCopyOfDiary()->entry, note);
        const auto tally = CloudServices::ReadCurrentUserCloudCopyOfSaveDataObject("tally");
        ASSERT_TRUE(tally->HasValidRawData());
        EXPECT_EQ(Engine::FromNrbf<Tally>(*tally->RawData())->goals, 3);
        // The stray note is gone with that upload: a record lost on the device after it comes back.
        Shutdown();
        // With the note still there, the missing diary would count as deleted by the user and
        // would not be fetched. That it comes back shows that the note was cleared.
        Tampering(options.dataFolder / "tolvane/device.db").Run("DELETE FROM records");
        Reopen();
        EXPECT_EQ(GetDiary()->entry, note);
    }
}

TEST_F(SaveTest, ANewerSaveOfTheDevicesOwnThatLacksARecordItHoldsIsDamagedAndTheDeviceKeepsItsOwn) {
    std::vector<std::string> warnings;
    Engine::Log::OnMessage().Add(this, [&](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Warning) warnings.emplace_back(message);
    });
    StartCloud();
    ASSERT_EQ(WriteDiary("mine"), SaveSuccessful);
    CloudServices::SyncImmediately();
    Pump();
    Shutdown();
    Tampering(options.dataFolder / "tolvane/cloud.db")
        .Run(
            "UPDATE users SET system = system + 1; DELETE FROM records WHERE identifier = 'diary'");
    Reopen();
    EXPECT_EQ(GetDiary()->entry, "mine");
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("lacks \"diary\", which this device holds")));
    // The device's save goes to the cloud again, though nothing changed since.
    StartCloud();
    CloudServices::SyncImmediately();
    Pump();
    // The device has to notice that the cloud needs the save again; nothing was written here since
    // the last upload.
    EXPECT_TRUE(CloudServices::Synchronised());
    ASSERT_TRUE(CloudCopyOfDiary());
    EXPECT_EQ(CloudCopyOfDiary()->entry, "mine");
    Engine::Log::OnMessage().Remove(this);
}

TEST_F(SaveTest, WhatTheCloudLosesWhileTheGameRunsIsSentAgainThoughNothingChangedHere) {
    StartCloud();
    ASSERT_EQ(WriteDiary("kept"), SaveSuccessful);
    // The first loss comes again at the end, to show that a recovery does not use up the means for
    // the next one.
    for (const char* loss :
         {"DELETE FROM records WHERE identifier = 'diary'", "DELETE FROM records",
          "DELETE FROM records WHERE identifier = 'diary'"}) {
        SCOPED_TRACE(loss);
        CloudServices::SyncImmediately();
        Pump();
        ASSERT_TRUE(CloudCopyOfDiary());
        // The game is still running here, so it can learn of the loss only from its next exchange
        // with the cloud. The assertion below makes sure that the diary is really gone before
        // that.
        Tampering(options.dataFolder / "tolvane/cloud.db").Run(loss);
        ASSERT_FALSE(CloudCopyOfDiary());
        CloudServices::SyncImmediately();
        Pump();
        EXPECT_TRUE(CloudServices::Synchronised());
        ASSERT_TRUE(CloudCopyOfDiary());
        EXPECT_EQ(CloudCopyOfDiary()->entry, "kept");
    }
}

TEST_F(SaveTest, ADeviceThatLostItsLastCommitsTakesItsOwnUploadBack) {
    StartCloud();
    WriteDiary("first");
    CloudServices::SyncImmediately();
    Pump();
    Shutdown();
    // "second" reaches the cloud, but the kill leaves the device no orderly close in which to move
    // its commits from the log into the main file.
    RunAndKill([&] {
        StartCloud();
        WriteDiary("second");
        CloudServices::SyncImmediately();
        Pump();
    });
    // The commits after the last checkpoint are lost with the log of the store.
    std::filesystem::remove(options.dataFolder / "tolvane/device.db-wal");
    Reopen();
    // The cloud is now ahead of the device, but by the device's own upload, so its entry is taken
    // instead of the older "first".
    EXPECT_EQ(GetDiary()->entry, "second");
    StartCloud();
    EXPECT_TRUE(CloudServices::Synchronised());
    EXPECT_EQ(CloudCopyOfDiary()->entry, "second");
}

TEST_F(SaveTest, AMissingProfileOrUserIsMadeAgainAndTheSaveStillLoads) {
    for (const char* damage :
         {"DELETE FROM profiles", "UPDATE settings SET value = 'nobody' WHERE key = 'user'",
          "DELETE FROM settings WHERE key = 'user'"}) {
        SCOPED_TRACE(damage);
        WriteDiary(damage);
        // Noted before the damage, because the repaired store must lead back to this same user;
        // under a new one the diary would not be found.
        const std::string user = User();
        Shutdown();
        Tampering(options.dataFolder / "tolvane/device.db").Run(damage);
        Reopen();
        EXPECT_EQ(User(), user);
        EXPECT_EQ(GetDiary()->entry, damage);
        // Reading alone is not enough: the profile made again must also accept a save and keep it
        // over another reopen.
        EXPECT_EQ(WriteDiary("saved again"), SaveSuccessful);
        Reopen();
        EXPECT_EQ(GetDiary()->entry, "saved again");
    }
}

TEST_F(SaveTest, AMissingAccountInTheCloudIsMadeAgain) {
    StartCloud();
    Shutdown();
    Tampering(options.dataFolder / "tolvane/cloud.db").Run("DELETE FROM users");
    Reopen();
    // The device still knows its user while the cloud has no account for it. Starting the cloud
    // has to make one, or the upload below would have nowhere to go.
    StartCloud();
    WriteDiary("backed up");
    CloudServices::SyncImmediately();
    Pump();
    EXPECT_TRUE(CloudServices::Synchronised());
    EXPECT_EQ(CloudCopyOfDiary()->entry, "backed up");
}

TEST_F(SaveTest, DatabaseValuesAreKeptApartByTableAndAttribute) {
    using Database = Tolvane::Cloud::UserDatabase::UserDatabaseManager;
    // One below the largest 32-bit number, so the increment lands exactly on 2147483647 and must
    // be read back as such after the reopen.
    Database::SetDatabaseValueAsInt("ab", "c", 2'147'483'646);
    Database::IncrementDatabaseValue("ab", "c");
    Reopen();
    EXPECT_EQ(Database::GetValueAsInteger("ab", "c"), 2'147'483'647);
    // "a" with "bc" and "ab" with "c" both join to "abc", so a key made by simply joining the two
    // names would find the other value here.
    EXPECT_EQ(Database::GetValueAsString("a", "bc"), std::nullopt);
}

}  // namespace

}  // namespace Testing
