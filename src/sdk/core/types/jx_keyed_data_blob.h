#pragma once

#include <memory>
#include <span>
#include <vector>

#include "backend/api/blob.h"
#include "sdk/core/types/jx_values.h"

namespace Tolvane::Types {

/// Typed items under text keys, kept by the library, which can also read and write them as a file.
class JXKeyedDataBlob final : public JXObject {
public:
    using ItemType = Native::BlobItemType;

    JXKeyedDataBlob(Handle ptr, bool releaseOnFinalize) : JXObject(ptr, releaseOnFinalize) {}
    JXKeyedDataBlob() : JXObject(Native::jxKeyedDataBlob_createR(), true) {}
    explicit JXKeyedDataBlob(Text filename);

    bool ReadFromFile() { return Native::jxKeyedDataBlob_readFromFile(_ptr); }
    bool WriteToFile() { return Native::jxKeyedDataBlob_writeToFile(_ptr); }

    ItemType GetItemType(Text key) const { return Native::jxKeyedDataBlob_getItemType(_ptr, key); }
    bool GetItemExists(Text key) const { return Native::jxKeyedDataBlob_getItemExists(_ptr, key); }
    int ItemCount() const { return Native::jxKeyedDataBlob_getItemCount(_ptr); }
    NullableText GetKeyFromIndex(int index) const;

    void EnableModify() { Native::jxKeyedDataBlob_enableModify(_ptr); }
    void DisableModify() { Native::jxKeyedDataBlob_disableModify(_ptr); }
    void ClearModified() { Native::jxKeyedDataBlob_clearModified(_ptr); }
    bool Modifying() const { return Native::jxKeyedDataBlob_getModifying(_ptr); }
    bool Modified() const { return Native::jxKeyedDataBlob_getModified(_ptr); }
    bool WriteProtected() const { return Native::jxKeyedDataBlob_getWriteProtected(_ptr); }
    void SetWriteProtected(bool value) { Native::jxKeyedDataBlob_setWriteProtected(_ptr, value); }
    int DataFormatVersion() const { return Native::jxKeyedDataBlob_getDataFormatVersion(_ptr); }
    void SetDataFormatVersion(int value) {
        Native::jxKeyedDataBlob_setDataFormatVersion(_ptr, value);
    }

    void PutItem(Text key, int value) { Native::jxKeyedDataBlob_putItemInt(_ptr, key, value); }
    void PutItem(Text key, uint8_t value) { Native::jxKeyedDataBlob_putItemByte(_ptr, key, value); }
    void PutItem(Text key, float value) { Native::jxKeyedDataBlob_putItemFloat(_ptr, key, value); }
    void PutItem(Text key, Text value) { Native::jxKeyedDataBlob_putItemCString(_ptr, key, value); }
    void PutItem(Text key, const JXString& value) {
        Native::jxKeyedDataBlob_putItemJXString(_ptr, key, value.Ptr());
    }
    void PutItem(Text key, std::span<const uint8_t> value) {
        Native::jxKeyedDataBlob_putItemByteArray(_ptr, key, JXByteArray(value).Ptr());
    }
    void PutItem(Text key, std::span<const int32_t> value) {
        Native::jxKeyedDataBlob_putItemIntArray(_ptr, key, JXIntArray(value).Ptr());
    }
    void PutItem(Text key, const JXKeyedDataBlob& value) {
        Native::jxKeyedDataBlob_putItemBlob(_ptr, key, value.Ptr());
    }

    // The default comes back for a missing key and for an item of another type.
    int GetItem(Text key, int defaultValue) const {
        return Native::jxKeyedDataBlob_getItemInt(_ptr, key, defaultValue);
    }
    uint8_t GetItem(Text key, uint8_t defaultValue) const {
        return Native::jxKeyedDataBlob_getItemByte(_ptr, key, defaultValue);
    }
    float GetItem(Text key, float defaultValue) const {
        return Native::jxKeyedDataBlob_getItemFloat(_ptr, key, defaultValue);
    }
    NullableText GetItem(Text key, Text defaultValue) const {
        return TakeUtf8(Native::jxKeyedDataBlob_getItemCStringR(_ptr, key, defaultValue));
    }
    JXString GetItem(Text key, const JXString& defaultValue) const {
        return {Native::jxKeyedDataBlob_getItemJXStringR(_ptr, key, defaultValue.Ptr()), true};
    }
    std::vector<uint8_t> GetItem(Text key, std::span<const uint8_t> defaultValue) const;
    std::vector<int32_t> GetItem(Text key, std::span<const int32_t> defaultValue) const;
    JXKeyedDataBlob GetItem(Text key, const JXKeyedDataBlob& defaultValue) const {
        return {Native::jxKeyedDataBlob_getItemBlobR(_ptr, key, defaultValue.Ptr()), true};
    }

    std::string ToString() const override;

private:
    std::string DescribeItem(const std::string& key) const;
};

}  // namespace Tolvane::Types
