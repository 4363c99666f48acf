/*
 * Offers the save records, the save's progress, the saves waiting in the cloud and save groups as
 * flat functions. Reading a record returns a token with its identifier, user and data id; the
 * bytes are fetched from SaveGame when they are asked for. A write hands the user and data id
 * back, and is refused if the data id has changed since. A save group holds the library's lock and
 * a local transaction from begin to end, so the two calls must pair up on one thread.
 */
#include "backend/api/cloud.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using WriteStatus = WriteCloudSaveDataObjectStatus;

/// The version of the format in which saves are exchanged.
constexpr int32_t kApiLevel = 1;

// A record's token holds its identifier, and as its scope the owner and the data id at the read.
// Its number tells the device's record from the cloud's copy.
constexpr int64_t kDeviceRecord = 0, kCloudCopy = 1;

std::string OwnerOf(const Token& record) {
    return record.scope.substr(0, record.scope.find(' '));
}
// The scope is split at its first space: "u1 d7" gives owner "u1" and data id "d7".
std::string DataIdOf(const Token& record) {
    return record.scope.substr(record.scope.find(' ') + 1);
}

// Uses the owner in the token, even if another user is current by now. Reading the device's record
// may mend it, and one damaged without an intact copy comes back empty but present; a damaged
// cloud copy gives nullopt.
std::optional<std::string> DataOf(Handle record) {
    return Enter(record, Kind::SaveRecord, [](Device& device, const Token& token) {
        return token.number == kCloudCopy ? device.saves.ReadCloudCopy(OwnerOf(token), token.id)
                                          : device.saves.Read(OwnerOf(token), token.id);
    });
}

// Null `data` deletes the record. The status travels in an optional so that an Enter without a
// result reads as a failed write.
WriteStatus Write(Utf8 identifier, Utf8 user, Utf8 dataId, const Bytes* data) {
    const auto status = Enter([&](Device& device) {
        return std::optional(
            device.saves.Write(TextOf(identifier), TextOf(user), TextOf(dataId), data));
    });
    return status.value_or(WriteStatus::SaveFailed_WriteDataFailed);
}

/// The store of the outermost save group that is open, and how deep it is.
Database* groupStore = nullptr;
int groupDepth = 0;

Progress CurrentProgress() {
    return Enter([](Device& device) { return device.saves.GetProgress(); });
}

template <class Body>
auto WithWaitingSave(Handle save, Body body) {
    return EnterWith(
        save, Kind::WaitingSave,
        [](Device& device, const Token& token) { return device.accounts.Find(token.id); }, body);
}

}  // namespace

namespace {

// Checks only the identifier, which SaveGame::Read does not do itself: 256 bytes pass, 257 do not,
// nor does a leading '@'. A token is no sign that the record exists.
Handle RecordToken(Utf8 identifier, int64_t which) {
    if (!SaveGame::IsGameIdentifier(TextOf(identifier))) return nullptr;
    return Enter([&](Device& device) {
        return TokenFor(Kind::SaveRecord, identifier, which,
                        device.saves.User() + " " + device.saves.DataId());
    });
}

}  // namespace

Handle cloudServices_readCurrentUserCloudSaveDataObject(Utf8 identifier) {
    return RecordToken(identifier, kDeviceRecord);
}

Handle cloudServices_readCurrentUserCloudCopyOfSaveDataObject(Utf8 identifier) {
    return RecordToken(identifier, kCloudCopy);
}

WriteStatus cloudServices_writeCloudSaveDataObject(Utf8 identifier, Utf8 userID,
                                                   Utf8 dataIDWhenRead, Handle bytes) {
    const ByteArray* data = As<ByteArray>(bytes);
    // A null handle must stop here, as Write would take null data for a deletion. An empty array
    // is a valid write.
    return data ? Write(identifier, userID, dataIDWhenRead, &data->values)
                : WriteStatus::SaveFailed_NullDataParameters;
}

WriteStatus cloudServices_deleteCloudSaveDataObject(Utf8 identifier, Utf8 userID,
                                                    Utf8 dataIDWhenRead) {
    return Write(identifier, userID, dataIDWhenRead, nullptr);
}

StringHandle jxCloudPersistentSaveDataObject_getOwningUserID(Handle record) {
    return Enter(record, Kind::SaveRecord,
                 [](Device&, const Token& token) { return LendString(OwnerOf(token)); });
}

StringHandle jxCloudPersistentSaveDataObject_getDataID(Handle record) {
    return Enter(record, Kind::SaveRecord,
                 [](Device&, const Token& token) { return LendString(DataIdOf(token)); });
}

Bool jxCloudPersistentSaveDataObject_hasValidRawData(Handle record) {
    return DataOf(record).has_value();
}

// Reads the record again, so a write made since hasValidRawData shows here.
Handle jxCloudPersistentSaveDataObject_getRawData(Handle record) {
    const auto data = DataOf(record);
    return Enter([&](Device& device) {
        return data ? Lend<ByteArray>(device, "record", BytesOf(*data)) : nullptr;
    });
}

// Progress with major 2 and minor 7 becomes major 3 and minor 0, and the save is marked as changed
// for the next upload.
void cloudServices_incrementCloudSaveMajorProgress() {
    Enter([](Device& device) { device.saves.IncrementMajorProgress(); });
}
int32_t cloudServices_getCurrentCloudSaveSystemProgress() {
    return CurrentProgress().system;
}
int32_t cloudServices_getCurrentCloudSaveMajorProgress() {
    return CurrentProgress().major;
}
int32_t cloudServices_getCurrentCloudSaveMinorProgress() {
    return CurrentProgress().minor;
}

Utf8 jxCloudPersistentData_getUserID(Handle save) {
    return IdOf(save, Kind::WaitingSave);
}
int32_t jxCloudPersistentData_getApiLevel(Handle save) {
    return AsToken(save, Kind::WaitingSave) ? kApiLevel : 0;
}
Bool jxCloudPersistentData_hasDeviceName(Handle save) {
    return jxCloudPersistentData_getDeviceName(save) != nullptr;
}
StringHandle jxCloudPersistentData_getDeviceName(Handle save) {
    return LendStringIfAny(WithWaitingSave(save, &Account::savedByName));
}
Instant jxCloudPersistentData_getModifiedTime(Handle save) {
    return WithWaitingSave(save, &Account::savedAt);
}
int32_t jxCloudPersistentData_getSystemProgress(Handle save) {
    return WithWaitingSave(save, &Account::progress).system;
}
int32_t jxCloudPersistentData_getMajorProgress(Handle save) {
    return WithWaitingSave(save, &Account::progress).major;
}
int32_t jxCloudPersistentData_getMinorProgress(Handle save) {
    return WithWaitingSave(save, &Account::progress).minor;
}

void cloudServices_beginSaveGroup() {
    Library::Lock().lock();
    // Nested groups only add to the depth and hold the lock once more.
    if (groupDepth++ > 0) return;
    Enter([](Device& device) {
        Database& store = device.context.local;
        // A transaction of the library's own would make the group one of its savepoints.
        if (store.InTransaction()) return;
        store.Run("BEGIN IMMEDIATE");
        // Set only once BEGIN has succeeded, so that the end commits no transaction that this
        // group did not open.
        groupStore = &store;
    });
}

void cloudServices_endSaveGroup() {
    // Without a matching begin there is no lock to release.
    if (groupDepth == 0) return;
    // Begin, begin, end, end takes the depth through 1, 2, 1, 0, and only the last end commits.
    if (--groupDepth == 0) {
        Enter([](Device&) {
            // A failed write may have rolled the whole group back already.
            if (Database* store = std::exchange(groupStore, nullptr);
                store && store->InTransaction())
                store->Run("COMMIT");
        });
    }
    // Undoes one lock of one begin, after the commit, so that no other thread enters while the
    // group is open.
    Library::Lock().unlock();
}

}  // namespace Tolvane::Native
