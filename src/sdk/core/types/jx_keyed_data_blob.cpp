#include "sdk/core/types/jx_keyed_data_blob.h"

#include <fmt/format.h>

#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/exceptions.h"

namespace Tolvane::Types {

JXKeyedDataBlob::JXKeyedDataBlob(Text filename)
    : JXObject(Call(Native::jxKeyedDataBlob_createWithFilenameR, filename), true) {}

NullableText JXKeyedDataBlob::GetKeyFromIndex(int index) const {
    Helpers::Exceptions::CheckIndex(index, ItemCount());
    return TakeUtf8(Native::jxKeyedDataBlob_getKeyFromIndexR(_ptr, index));
}

std::vector<uint8_t> JXKeyedDataBlob::GetItem(Text key,
                                              std::span<const uint8_t> defaultValue) const {
    return JXByteArray(Native::jxKeyedDataBlob_getItemByteArrayR(_ptr, key,
                                                                 JXByteArray(defaultValue).Ptr()),
                       true)
        .Value()
        .value();
}

std::vector<int32_t> JXKeyedDataBlob::GetItem(Text key,
                                              std::span<const int32_t> defaultValue) const {
    return JXIntArray(
               Native::jxKeyedDataBlob_getItemIntArrayR(_ptr, key, JXIntArray(defaultValue).Ptr()),
               true)
        .Value()
        .value();
}

std::string JXKeyedDataBlob::ToString() const {
    std::string items;
    for (int index = 0; index < ItemCount(); ++index) {
        const std::string key = GetKeyFromIndex(index).value();
        items += fmt::format("'{}'{}, ", key, DescribeItem(key));
    }
    return "JXKeyedDataBlob[" + items + "]";
}

std::string JXKeyedDataBlob::DescribeItem(const std::string& key) const {
    switch (GetItemType(key)) {
        case ItemType::Byte: return fmt::format("<byte> = {}", GetItem(key, uint8_t{0}));
        case ItemType::Integer: return fmt::format("<integer>={}", GetItem(key, 0));
        case ItemType::Float: return fmt::format("<float>={}", GetItem(key, 0.0f));
        case ItemType::JXString: return "<JXString>=" + GetItem(key, JXString("")).Value().value();
        case ItemType::UTF8String: return "<string>=" + GetItem(key, "").value();
        case ItemType::ByteArray:
            return fmt::format("<byte array>={}",
                               fmt::join(GetItem(key, std::span<const uint8_t>()), " "));
        case ItemType::IntArray:
            return fmt::format("<integer array>={}",
                               fmt::join(GetItem(key, std::span<const int32_t>()), " "));
        default: return "<unknown type>";
    }
}

}  // namespace Tolvane::Types
