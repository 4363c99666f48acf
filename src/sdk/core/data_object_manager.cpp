/*
 * Loads, caches and writes save objects for the current user. There are two ways through it:
 * GetOrCreate keeps objects in a registry, by user and identifier, and SetModified writes them
 * back from there; Load, Create and SaveDataObject leave the metadata with the caller and register
 * nothing. Both ways share the same internal read, create and write steps. A reload event marks
 * the user's registered objects as stale, and SetModified refuses them until GetOrCreate has read
 * them again.
 */
#include "sdk/core/data_object_manager.h"

#include <bit>
#include <map>

#include "engine/core/log.h"
#include "sdk/core/cloud_services.h"

namespace Tolvane::Cloud::CloudSaveData {

namespace {

using Status = DataObjectManager::Status;
using MetaData = DataObjectManager::MetaData;
using SaveClass = DataObjectManager::SaveClass;
using OutputLevel = DataObjectManager::DebugOutputLevel;

constexpr std::string_view kNullIdentifier = "Parameter dataObjectIdentifier is NULL.";
constexpr std::string_view kNoUser = "Cloud UserID is not current set.";

// The state of one application: the registered objects, the last user id and the log level. Its
// constructor subscribes to the reload event, so reloads are followed from the first use on.
struct Registry {
    Registry() {
        CloudServices::Events().OnCloudSaveReloadAllData.Add(this, &Registry::OnForceReload);
    }

    void OnForceReload(Native::CloudDataChangeReason, const NullableText& userID) {
        // Entries are marked, not removed: callers may still hold them through shared pointers,
        // and WriteFullyManaged has to find the mark to refuse a write of old data.
        for (auto& [identifier, entry] : userDataObjects[userID.value_or("")])
            entry->RequiresReload = true;
        // Raised after the marking, so a handler that calls GetOrCreate gets freshly read objects.
        onReloaded();
    }

    // Gives null for an unknown identifier and for a null one. The std::less<> comparator of the
    // inner map lets the lookup use the native characters without building a std::string.
    MetaData Find(const std::string& user, Text identifier) {
        const auto& objects = userDataObjects[user];
        const auto found = identifier ? objects.find(identifier.NativePtr()) : objects.end();
        return found == objects.end() ? nullptr : found->second;
    }

    /// Saved objects are fetched many times a frame, so the id is converted only when it changes.
    const NullableText& CurrentUser() {
        const Types::JXString user(Call(Native::cloudServices_getCurrentUserID), false);
        // Comparing the UTF-16 units needs no conversion. A missing user takes this branch too,
        // which clears lastUser, and the next id is then converted even if it equals the old
        // units.
        if (!user.IsValid() || !lastUser || user.Units() != lastUserUnits) {
            lastUser = user.Value();
            if (lastUser) lastUserUnits = user.Units();
        }
        return lastUser;
    }

    std::map<std::string, std::map<std::string, MetaData, std::less<>>> userDataObjects;
    NullableText lastUser;
    std::u16string lastUserUnits;
    Engine::Event<> onReloaded;
    // Verbose lets everything through and Disabled stops LogError and LogVerbose; at a level
    // between them errors are logged but progress is not. LogAlways ignores the level.
    OutputLevel level = OutputLevel::Verbose;
};

Registry& TheRegistry() {
    return Engine::PerApplication<Registry>();
}

// A static local is built on the first call, so List works from static initialisers in whatever
// order they run. Functions are stored instead of type tables, so no table has to exist yet when a
// class is listed.
std::vector<const Engine::TypeInfo& (*)()>& Listed() {
    static std::vector<const Engine::TypeInfo& (*)()> classes;
    return classes;
}

void LogAlways(std::string_view operation, std::string_view text) {
    Engine::Log::Error("[CloudSaveData.DataObjectManager.{}] ERROR: {}", operation, text);
}

void LogError(std::string_view operation, std::string_view text) {
    if (TheRegistry().level != OutputLevel::Disabled) LogAlways(operation, text);
}

void LogVerbose(std::string_view operation, std::string_view text) {
    if (TheRegistry().level == OutputLevel::Verbose)
        Engine::Log::Info("[CloudSaveData.DataObjectManager.{}] {}", operation, text);
}

Status LogStatus(std::string_view operation, std::string_view action, Status status) {
    LogVerbose(operation,
               fmt::format("{} returned a status of {}", action, Engine::NameOf(status)));
    return status;
}

// Answers empty data and a read that throws alike with null, so callers need only one test.
std::shared_ptr<IDataObject> DeserialiseData(const SaveClass& saveClass,
                                             std::span<const uint8_t> data) {
    if (data.empty()) {
        LogError("DeserialiseData", "Attempted to deserialse null or zero length data!");
        return nullptr;
    }
    try {
        return saveClass.read(data);
    } catch (const std::exception& failure) {
        LogError("DeserialiseData",
                 fmt::format("Exceptioned attempting to deserialse data! Exception: {}",
                             failure.what()));
        return nullptr;
    }
}

/// The stream and a tail of zeros, up to a power of two. Empty on failure.
std::vector<uint8_t> SerialiseData(IDataObject& object) {
    constexpr size_t kSmallestRecord = 256;
    try {
        const Engine::TypeInfo* type = Engine::FindType(typeid(object));
        if (!type)
            throw std::logic_error(fmt::format("{} has no type table", typeid(object).name()));
        // The cast to void* gives the address of the complete object, which is what the table
        // found through typeid describes; the address of its IDataObject part may differ.
        std::vector<uint8_t> bytes = Engine::WriteNrbf({dynamic_cast<void*>(&object), type});
        // A stream of 100 bytes grows to 256, one of 300 to 512, and one of 512 stays as it is.
        // The zeros come after the stream, so a reader must stop at the stream's own end.
        bytes.resize(std::bit_ceil(std::max(bytes.size(), kSmallestRecord)));
        return bytes;
    } catch (const std::exception& failure) {
        LogError(
            "SerialiseData",
            fmt::format("Exceptioned attempting to serialise data! Exception: {}", failure.what()));
        // A successful record has at least 256 bytes, so an empty vector can only mean failure.
        return {};
    }
}

Status InternalWriteDataObject(IDataObject* data, const MetaData& metaData) {
    if (!data || !metaData) return Status::SaveFailed_NullDataParameters;
    // Runs before the bytes are made, so that what the object changes here is saved. It is outside
    // the try block of SerialiseData, so its exceptions reach the caller.
    data->OnPreSerialisation();
    const std::vector<uint8_t> bytes = SerialiseData(*data);
    if (bytes.empty()) return Status::SaveFailed_WriteDataFailed;
    return CloudServices::WriteCloudSaveDataObject(metaData->Identifier, metaData->OwningUserID,
                                                   metaData->DeserialisedDataID, bytes);
}

// The arguments follow the member order of DataObjectMetaData, and the two flags keep their
// default of false. Without a record the object belongs to the current user and has no data id.
MetaData MetaDataOf(const std::string& identifier, const CloudPersistentSaveDataObject* record,
                    const SaveClass& saveClass, std::shared_ptr<IDataObject> object) {
    return std::make_shared<DataObjectMetaData>(
        identifier, record ? record->OwningUserID() : CloudServices::CurrentUserID(),
        &saveClass.type, record ? record->DataID() : std::nullopt, std::move(object));
}

MetaData InternalCreateNewDataObject(const SaveClass& saveClass, const std::string& identifier,
                                     Engine::Component* parent, bool writeOnCreate) {
    // A record can exist without valid data; the new object then takes over its owner and data id
    // for later writes.
    const auto record = CloudServices::ReadCurrentUserCloudSaveDataObject(identifier);
    MetaData metaData = MetaDataOf(identifier, record.get(), saveClass, saveClass.create());
    metaData->DeserialisedData->InitialiseToDefaults(parent);
    if (writeOnCreate) InternalWriteDataObject(metaData->DeserialisedData.get(), metaData);
    return metaData;
}

/// Copies bytes that could not be read to "<identifier>.unreadable-<n>", where a later version of
/// the game or its support can find them.
bool KeepUnreadable(const std::string& identifier, const CloudPersistentSaveDataObject& record,
                    std::span<const uint8_t> bytes) {
    // Tries numbers until one is free: if "save.unreadable-1" exists, the bytes go to
    // "save.unreadable-2", so earlier copies are not overwritten.
    for (int attempt = 1;; ++attempt) {
        const std::string copy = fmt::format("{}.unreadable-{}", identifier, attempt);
        if (DataObjectManager::DoesDataObjectExistForCurrentUser(copy)) continue;
        // Only SaveSuccessful counts; on any other status the caller must treat the bytes as not
        // kept.
        return CloudServices::WriteCloudSaveDataObject(copy, record.OwningUserID(), record.DataID(),
                                                       bytes) == Status::SaveSuccessful;
    }
}

/// For a record that cannot be read here: the cloud's copy, which also takes the record's place
/// here when `mayWrite`.
MetaData ReadCloudCopy(const SaveClass& saveClass, const std::string& identifier,
                       const CloudPersistentSaveDataObject& record, Engine::Component* parent,
                       bool mayWrite) {
    const auto copy = CloudServices::ReadCurrentUserCloudCopyOfSaveDataObject(identifier);
    const auto bytes = copy && copy->HasValidRawData() ? copy->RawData() : std::nullopt;
    const auto object = bytes && !bytes->empty() ? DeserialiseData(saveClass, *bytes) : nullptr;
    if (!object) return nullptr;
    // The cloud's bytes are stored as they came, before OnPostDeserialisation changes the object.
    if (mayWrite)
        CloudServices::WriteCloudSaveDataObject(identifier, record.OwningUserID(), record.DataID(),
                                                *bytes);
    object->OnPostDeserialisation(parent);
    Engine::Log::Warning(
        "[CloudSaveData.DataObjectManager] Data object with identifier {} could not be read on "
        "this device; the cloud's copy takes its place.",
        identifier);
    // The owner and data id are those of the record on this device, not those of the cloud's copy.
    return MetaDataOf(identifier, &record, saveClass, object);
}

// Tries the record on this device, then the cloud's copy, then a default object. With
// createIfNotExist false the last step is left out, but an unreadable record is still copied aside
// and may still be replaced by the cloud's copy.
MetaData InternalReadOrCreateDataObjectForCurrentUser(const SaveClass& saveClass,
                                                      const std::string& identifier,
                                                      Engine::Component* parent,
                                                      bool createIfNotExist) {
    const auto record = CloudServices::ReadCurrentUserCloudSaveDataObject(identifier);
    const auto bytes = record && record->HasValidRawData() ? record->RawData() : std::nullopt;
    if (const auto object = bytes ? DeserialiseData(saveClass, *bytes) : nullptr) {
        object->OnPostDeserialisation(parent);
        return MetaDataOf(identifier, record.get(), saveClass, object);
    }

    // Bytes that cannot be read are kept before anything takes their place.
    const bool mayOverwrite =
        !bytes || bytes->empty() || KeepUnreadable(identifier, *record, *bytes);
    // A record with empty data comes here too: it has nothing to keep, but the cloud may still
    // have a readable copy.
    if (bytes) {
        if (MetaData copy = ReadCloudCopy(saveClass, identifier, *record, parent, mayOverwrite))
            return copy;
    }
    if (!createIfNotExist) return nullptr;

    LogVerbose("InternalReadOrCreateDataObjectForCurrentUser",
               "Data object with identifier " + identifier +
                   " currently has no data so creating default object");
    // If the old bytes could not be kept, the default object is not written here, so they stay in
    // the record.
    MetaData created = InternalCreateNewDataObject(saveClass, identifier, parent, mayOverwrite);
    // Without a data id no later write can reach the only copy either.
    if (!mayOverwrite) created->DeserialisedDataID.reset();
    if (bytes) {
        created->ReplacedUnreadable = true;
        Engine::Log::Warning(
            "[CloudSaveData.DataObjectManager] Data object with identifier {} could be read "
            "neither on this device nor in the cloud; a new one takes its place.",
            identifier);
    }
    return created;
}

// Checks for a user, a registered entry, no pending reload and the same type, in that order, and
// only then serialises. An object from Load or Create is not registered, so it has to be saved
// with SaveDataObject instead.
Status WriteFullyManaged(const Engine::TypeInfo& type, Text identifier,
                         std::string_view operation) {
    const NullableText user = CloudServices::CurrentUserID();
    if (!user) {
        LogError(operation, kNoUser);
        return Status::SaveFailed_InvalidUserID;
    }
    const MetaData entry = TheRegistry().Find(*user, identifier);
    if (!entry) {
        LogError(operation,
                 "Attempting to save a persitent file that has not been retrived previously!");
        return Status::SaveFailed_InvalidIdentifier;
    }
    if (entry->RequiresReload) {
        LogAlways(operation, "Data object needs reloading before it can be written!");
        return Status::SaveFailed_InvalidDataID;
    }
    // Types are compared by address, so a save class must have exactly one TypeInfo object.
    if (entry->DeserialisedType != &type) {
        LogAlways(
            operation,
            "The type being written differs from the type with which the data was deserialised!");
        return Status::SaveFailed_TypeMismatch;
    }
    const Status status = InternalWriteDataObject(entry->DeserialisedData.get(), entry);
    // Marks the entry so that later writes are refused at once until GetOrCreate has read the
    // record again.
    if (DataObjectManager::DoesWriteStatusRequireReload(status)) entry->RequiresReload = true;
    return status;
}

}  // namespace

MetaData DataObjectManager::GetOrCreate(const SaveClass& saveClass, Text identifier,
                                        Engine::Component* parent) {
    const auto fail = [](std::string_view reason) {
        LogError("GetOrCreateFullyManagedDataObject", reason);
        return nullptr;
    };
    if (!identifier) return fail(kNullIdentifier);
    const NullableText& user = TheRegistry().CurrentUser();
    if (!user) return fail(kNoUser);

    MetaData entry = TheRegistry().Find(*user, identifier);
    // A stale entry is replaced by a new metadata object. Whoever holds the old one keeps the old
    // data and must call GetOrCreate again to see the new.
    if (!entry || entry->RequiresReload) {
        // With createIfNotExist true the result is never null, so it can be dereferenced below.
        entry = InternalReadOrCreateDataObjectForCurrentUser(saveClass, identifier.OrEmpty(),
                                                             parent, true);
        // Registered under the owner that the metadata names, or under the current user if it
        // names none.
        TheRegistry().userDataObjects[entry->OwningUserID.value_or(*user)][entry->Identifier] =
            entry;
    }
    // An object just read has the requested type; a mismatch means that it was registered earlier
    // with another class, and that entry stays as it is.
    if (entry->DeserialisedType == &saveClass.type) return entry;
    return fail(
        "Attempting to get Cloud Save Data that has not been registered previously OR is of a "
        "dfferent data type than when it was initially loaded!");
}

Status DataObjectManager::SetModified(const Engine::TypeInfo& type, Text identifier) {
    constexpr std::string_view kOperation = "SetModifiedFullyManagedDataObject";
    return LogStatus(kOperation, "Saving data object with identifier",
                     WriteFullyManaged(type, identifier, kOperation));
}

MetaData DataObjectManager::Load(const SaveClass& saveClass, Text identifier,
                                 Engine::Component* parent, bool createIfNotExist) {
    constexpr std::string_view kOperation = "LoadDataObjectForCurrentUser";
    if (!identifier) {
        LogError(kOperation, kNullIdentifier);
        return nullptr;
    }
    // Nothing is registered: each call reads the record again and gives an independent object.
    MetaData loaded = InternalReadOrCreateDataObjectForCurrentUser(saveClass, identifier.OrEmpty(),
                                                                   parent, createIfNotExist);
    if (loaded) {
        LogVerbose(kOperation,
                   "Successfully loaded data object with identifier " + identifier.OrEmpty());
    } else {
        LogError(kOperation, "Failed to load data object with identifier " + identifier.OrEmpty());
    }
    return loaded;
}

MetaData DataObjectManager::Create(const SaveClass& saveClass, Text identifier,
                                   Engine::Component* parent, bool writeOnCreate) {
    constexpr std::string_view kOperation = "CreateNewDataObject";
    if (!identifier) {
        LogError(kOperation, kNullIdentifier);
        return nullptr;
    }
    // Only valid data counts as existing, so a record without it does not stop the creation.
    if (DoesDataObjectExistForCurrentUser(identifier)) {
        LogVerbose(kOperation,
                   "Data object with identifier " + identifier.OrEmpty() + " already exists.");
        return nullptr;
    }
    return InternalCreateNewDataObject(saveClass, identifier.OrEmpty(), parent, writeOnCreate);
}

Status DataObjectManager::SaveDataObject(IDataObject* dataToSave, const MetaData& metaData) {
    return LogStatus("SaveDataObject",
                     metaData ? "Saving data object with identifier " + metaData->Identifier
                              : "Saving data object with NULL identifier",
                     InternalWriteDataObject(dataToSave, metaData));
}

Status DataObjectManager::DeleteDataObject(const MetaData& metaData) {
    return LogStatus(
        "DeleteDataObject", "Deleting data object with identifier",
        metaData ? CloudServices::DeleteCloudSaveDataObject(
                       metaData->Identifier, metaData->OwningUserID, metaData->DeserialisedDataID)
                 : Status::SaveFailed_NullDataParameters);
}

bool DataObjectManager::DoesDataObjectExistForCurrentUser(Text identifier) {
    const auto record = CloudServices::ReadCurrentUserCloudSaveDataObject(identifier);
    return record && record->HasValidRawData();
}

// The result is always true, so a call can serve as the initialiser of a static variable.
bool DataObjectManager::List(const Engine::TypeInfo& (*type)()) {
    Listed().push_back(type);
    return true;
}

std::vector<const Engine::TypeInfo*> DataObjectManager::SaveClasses() {
    std::vector<const Engine::TypeInfo*> classes;
    for (const auto type : Listed()) classes.push_back(&type());
    return classes;
}

Engine::Event<>& DataObjectManager::OnDataObjectsReloaded() {
    return TheRegistry().onReloaded;
}
OutputLevel DataObjectManager::DebugLevel() {
    return TheRegistry().level;
}
void DataObjectManager::SetDebugLevel(DebugOutputLevel level) {
    TheRegistry().level = level;
}

}  // namespace Tolvane::Cloud::CloudSaveData
