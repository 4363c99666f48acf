#include "sdk/core/types/jx_values.h"

#include "backend/api/utf.h"
#include "sdk/core/types/exceptions.h"

namespace Tolvane::Types {

namespace {

template <class Element, class Values>
Handle Create(Handle (*create)(const Element*, int32_t), const Values& values) {
    return create(values.data(), static_cast<int32_t>(values.size()));
}

template <class Element>
std::span<const Element> BufferOf(const Element* (*getBuffer)(Handle, int32_t*), Handle ptr) {
    int32_t length = 0;
    const Element* elements = getBuffer(ptr, &length);
    return {elements, static_cast<size_t>(length)};
}

}  // namespace

JXString::JXString(Text value)
    : JXObject(Create(Native::jxString_createR,
                      Native::ToUtf16(&Helpers::Exceptions::NotNull(value.NativePtr(), "value"))),
               true) {}

NullableText JXString::Value() const {
    if (!IsValid()) return std::nullopt;
    return Native::ToUtf8(Units());
}

std::u16string_view JXString::Units() const {
    const auto units = BufferOf(Native::jxString_getBuffer, _ptr);
    return {units.data(), units.size()};
}

JXByteArray::JXByteArray(std::span<const uint8_t> value)
    : JXObject(Create(Native::jxByteArray_createWithDataR, value), true) {}

std::optional<std::vector<uint8_t>> JXByteArray::Value() const {
    if (!IsValid()) return std::nullopt;
    const auto bytes = BufferOf(Native::jxByteArray_getBuffer, _ptr);
    return std::vector(bytes.begin(), bytes.end());
}

NullableText JXByteArray::AsText() const {
    if (!IsValid()) return std::nullopt;
    const auto bytes = BufferOf(Native::jxByteArray_getBuffer, _ptr);
    return Native::ToUtf8(Native::ToUtf16(std::string(bytes.begin(), bytes.end())));
}

JXIntArray::JXIntArray(std::span<const int32_t> value)
    : JXObject(Create(Native::jxIntArray_createWithDataR, value), true) {}

std::optional<std::vector<int32_t>> JXIntArray::Value() const {
    if (!IsValid()) return std::nullopt;
    const auto values = GetUnsafeBuffer();
    return std::vector(values.begin(), values.end());
}

std::span<const int32_t> JXIntArray::GetUnsafeBuffer() const {
    return BufferOf(Native::jxIntArray_getBuffer, _ptr);
}

}  // namespace Tolvane::Types
