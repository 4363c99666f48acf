#pragma once

#include <memory>
#include <span>

#include "backend/api/cloud.h"
#include "engine/core/event.h"
#include "engine/serial/nrbf.h"
#include "sdk/core/data_object.h"

namespace Tolvane::Cloud::CloudSaveData {

/// Loads and saves the current user's data objects. Failures are a null result or a status, and a
/// line in the log.
///
/// A *fully managed* object is fetched wherever it is needed, changed in place and then declared
/// modified. Otherwise the caller keeps the object with its meta data and saves it itself. Either
/// way, fetch it again after `OnDataObjectsReloaded`.
class DataObjectManager {
public:
    using Status = Native::WriteCloudSaveDataObjectStatus;
    using MetaData = std::shared_ptr<DataObjectMetaData>;
    enum class DebugOutputLevel { Disabled, Normal, Verbose };

    template <class T>
    static std::shared_ptr<T> GetOrCreateFullyManagedDataObject(
        Text identifier, Engine::Component* loadingObject = nullptr) {
        return ObjectOf<T>(GetOrCreate(ClassOf<T>(), identifier, loadingObject));
    }
    template <class T>
    static Status SetModifiedFullyManagedDataObject(Text identifier) {
        return SetModified(Engine::TypeOf<T>(), identifier);
    }

    template <class T>
    static std::shared_ptr<T> LoadDataObjectForCurrentUser(Text identifier,
                                                           Engine::Component* loadingObject,
                                                           bool createIfNotExist,
                                                           MetaData& metaData) {
        return ObjectOf<T>(metaData =
                               Load(ClassOf<T>(), identifier, loadingObject, createIfNotExist));
    }
    /// Null if the identifier already has data.
    template <class T>
    static std::shared_ptr<T> CreateNewDataObject(Text identifier, Engine::Component* loadingObject,
                                                  bool writeOnCreate, MetaData& metaData) {
        return ObjectOf<T>(metaData =
                               Create(ClassOf<T>(), identifier, loadingObject, writeOnCreate));
    }
    static Status SaveDataObject(IDataObject* dataToSave, const MetaData& metaData);
    static Status SaveDataObject(const std::shared_ptr<IDataObject>& dataToSave,
                                 const MetaData& metaData) {
        return SaveDataObject(dataToSave.get(), metaData);
    }
    static Status DeleteDataObject(const MetaData& metaData);

    static bool DoesDataObjectExistForCurrentUser(Text identifier);
    static bool DoesWriteStatusRequireReload(Status status) {
        return status >= Status::SaveSuccessful_NotCurrentUser &&
               status <= Status::SaveFailed_InvalidDataID;
    }
    static Engine::Event<>& OnDataObjectsReloaded();
    static DebugOutputLevel DebugLevel();
    static void SetDebugLevel(DebugOutputLevel level);

    /// Every class that the program saves through the manager, whether or not it has run yet.
    static std::vector<const Engine::TypeInfo*> SaveClasses();

    /// What the manager needs to know of a save class.
    struct SaveClass {
        const Engine::TypeInfo& type;
        std::shared_ptr<IDataObject> (*create)();
        std::shared_ptr<IDataObject> (*read)(std::span<const uint8_t> bytes);
    };

private:
    static bool List(const Engine::TypeInfo& (*type)());
    /// Made as the program starts, for each class that the program saves.
    template <class T>
    static inline const bool kListed = List(&Engine::TypeOf<T>);

    template <class T>
    static SaveClass ClassOf() {
        static_cast<void>(kListed<T>);
        return {Engine::TypeOf<T>(),
                []() -> std::shared_ptr<IDataObject> { return std::make_shared<T>(); },
                [](std::span<const uint8_t> bytes) -> std::shared_ptr<IDataObject> {
                    return Engine::FromNrbf<T>(bytes);
                }};
    }
    template <class T>
    static std::shared_ptr<T> ObjectOf(const MetaData& metaData) {
        return metaData ? std::static_pointer_cast<T>(metaData->DeserialisedData) : nullptr;
    }

    static MetaData GetOrCreate(const SaveClass& saveClass, Text identifier,
                                Engine::Component* parent);
    static Status SetModified(const Engine::TypeInfo& type, Text identifier);
    static MetaData Load(const SaveClass& saveClass, Text identifier, Engine::Component* parent,
                         bool createIfNotExist);
    static MetaData Create(const SaveClass& saveClass, Text identifier, Engine::Component* parent,
                           bool writeOnCreate);
};

}  // namespace Tolvane::Cloud::CloudSaveData
