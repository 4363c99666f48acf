#pragma once

#include <memory>
#include <string>

#include "sdk/core/types/native_utf8_string.h"

namespace Engine {
class Component;
struct TypeInfo;
}  // namespace Engine

namespace Tolvane::Cloud::CloudSaveData {

/// A save class. Its `ENGINE_TYPE` table says what is saved, and need not name this base.
/// `parentObject` is the component on whose behalf it is loaded, and may be null.
class IDataObject {
public:
    virtual ~IDataObject() = default;

    /// Once, on an object that has no saved data.
    virtual void InitialiseToDefaults(Engine::Component* parentObject) = 0;
    /// Once, on an object that was read back, before anyone sees it: repair old data here.
    virtual void OnPostDeserialisation(Engine::Component* /*parentObject*/) {}
    virtual void OnPreSerialisation() {}
};

/// Where an object came from, and so where it may be written back.
struct DataObjectMetaData {
    std::string Identifier;
    NullableText OwningUserID;
    const Engine::TypeInfo* DeserialisedType = nullptr;
    NullableText DeserialisedDataID;
    std::shared_ptr<IDataObject> DeserialisedData;
    bool RequiresReload = false;
    /// The stored record could be read neither on this device nor in the cloud, and this is a new
    /// object in its place.
    bool ReplacedUnreadable = false;
};

}  // namespace Tolvane::Cloud::CloudSaveData
