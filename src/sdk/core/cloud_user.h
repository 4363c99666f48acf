/*
 * Wraps three kinds of native object, each read through the handle in the JXObject base. The
 * getters ask the library at each call and keep no copies, so the handle must be valid while they
 * are used. CloudServices creates the wrappers through SafeNull; the data object manager reads the
 * owner, data id and raw bytes of a save record to load it and to fill its metadata.
 */
#pragma once

#include "backend/api/cloud.h"
#include "sdk/core/types/jx_keyed_data_blob.h"
#include "sdk/core/types/native_time.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane::Cloud {

/// Another user: the target of an account switch, or the orphaned guest.
class CloudUser final : public Types::JXObject {
public:
    using JXObject::JXObject;

    NullableText UserID() const { return BorrowedString(Native::jxCloudUser_getUserID(_ptr)); }
    NullableText UserName() const { return BorrowedString(Native::jxCloudUser_getUserName(_ptr)); }
    NullableText GamerName() const {
        return BorrowedString(Native::jxCloudUser_getGamerName(_ptr));
    }
    NullableText DeviceNameLastPlayedOn() const {
        return BorrowedString(Native::jxCloudUser_getDeviceLastPlayedOn(_ptr));
    }
    // The false leaves the blob with the library, as in CloudServices::SummaryStatus.
    std::shared_ptr<Types::JXKeyedDataBlob> SummaryStatus() const {
        return SafeNull<Types::JXKeyedDataBlob>(Native::jxCloudUser_getSummaryStatus(_ptr), false);
    }
    Engine::DateTime FirstActivityTime() const {
        return DateOf(Native::jxCloudUser_getFirstActivityTime(_ptr));
    }
    Engine::DateTime LastActivityTime() const {
        return DateOf(Native::jxCloudUser_getLastActivityTime(_ptr));
    }
    int TotalRetainedDays() const { return Native::jxCloudUser_getTotalRetainedDays(_ptr); }
};

/// A save from another device that waits to be accepted.
class CloudPersistentData final : public Types::JXObject {
public:
    using JXObject::JXObject;

    // This id comes as plain UTF-8, unlike the string object behind CloudUser::UserID, so it needs
    // the other helper.
    NullableText UserID() const {
        return BorrowedUtf8(Native::jxCloudPersistentData_getUserID(_ptr));
    }
    int ApiLevel() const { return Native::jxCloudPersistentData_getApiLevel(_ptr); }
    bool HasDeviceName() const { return Native::jxCloudPersistentData_hasDeviceName(_ptr); }
    NullableText DeviceName() const {
        return BorrowedString(Native::jxCloudPersistentData_getDeviceName(_ptr));
    }
    Engine::DateTime ModifiedTime() const {
        return DateOf(Native::jxCloudPersistentData_getModifiedTime(_ptr));
    }
    int SystemProgress() const { return Native::jxCloudPersistentData_getSystemProgress(_ptr); }
    int MajorProgress() const { return Native::jxCloudPersistentData_getMajorProgress(_ptr); }
    int MinorProgress() const { return Native::jxCloudPersistentData_getMinorProgress(_ptr); }
};

/// One record of a user's save.
class CloudPersistentSaveDataObject final : public Types::JXObject {
public:
    using JXObject::JXObject;

    NullableText OwningUserID() const {
        return BorrowedString(Native::jxCloudPersistentSaveDataObject_getOwningUserID(_ptr));
    }
    NullableText DataID() const {
        return BorrowedString(Native::jxCloudPersistentSaveDataObject_getDataID(_ptr));
    }
    // Ask this before RawData: a record can exist with an owner and a data id but without usable
    // bytes.
    bool HasValidRawData() const {
        return Native::jxCloudPersistentSaveDataObject_hasValidRawData(_ptr);
    }
    // The array wrapper does not own the native bytes, but the result is a vector of its own, so
    // it stays usable after the record is gone.
    std::optional<std::vector<uint8_t>> RawData() const {
        return Types::JXByteArray(Native::jxCloudPersistentSaveDataObject_getRawData(_ptr), false)
            .Value();
    }
};

}  // namespace Tolvane::Cloud
