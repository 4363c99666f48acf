#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/api/types.h"

namespace Tolvane {

/// A text that may be null, which is not the same as empty.
using NullableText = std::optional<std::string>;

namespace Types {

/// The copy of a text that goes to the library. As a parameter it takes any kind of string, or
/// null.
class NativeUTF8String {
public:
    NativeUTF8String(std::nullptr_t = nullptr) {}
    NativeUTF8String(std::nullopt_t) {}
    NativeUTF8String(const char* text) : _text(text ? NullableText(text) : std::nullopt) {}
    NativeUTF8String(std::string_view text) : _text(text) {}
    NativeUTF8String(std::string text) : _text(std::move(text)) {}
    NativeUTF8String(NullableText text) : _text(std::move(text)) {}

    /// Null too for a text that holds a NUL, which the library would read cut short.
    Native::Utf8 NativePtr() const {
        return _text && _text->find('\0') == std::string::npos ? _text->c_str() : nullptr;
    }
    operator Native::Utf8() const { return NativePtr(); }
    std::string OrEmpty() const { return _text.value_or(""); }

    /// Copies a text from the library, replacing what is not valid UTF-8.
    static NullableText ConvertFromNativeUTF8(const void* text, bool freeOnReturn);

private:
    NullableText _text;
};

}  // namespace Types

using Text = const Types::NativeUTF8String&;

// The library gives texts in four forms.
inline NullableText BorrowedUtf8(const void* text) {
    return Types::NativeUTF8String::ConvertFromNativeUTF8(text, false);
}
inline NullableText TakeUtf8(void* text) {
    return Types::NativeUTF8String::ConvertFromNativeUTF8(text, true);
}
NullableText BorrowedString(Native::StringHandle string);
NullableText TakeString(Native::StringHandle string);

}  // namespace Tolvane
