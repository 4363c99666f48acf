/*
 * Copies the library's texts into strings of our own, from raw UTF-8 or through a temporary
 * JXString whose flag tells whether the handle is released.
 */
#include "sdk/core/types/native_utf8_string.h"

#include "backend/api/objects.h"
#include "backend/api/utf.h"
#include "sdk/core/types/jx_values.h"

namespace Tolvane {

NullableText Types::NativeUTF8String::ConvertFromNativeUTF8(const void* text, bool freeOnReturn) {
    NullableText copy;
    if (text) copy = Native::ToUtf8(Native::ToUtf16(static_cast<const char*>(text)));
    // Only after the copy, which reads from this memory.
    if (freeOnReturn) Native::freeUnmanagedArray(const_cast<void*>(text));
    return copy;
}

NullableText BorrowedString(Native::StringHandle string) {
    return Types::JXString(string, false).Value();
}
NullableText TakeString(Native::StringHandle string) {
    return Types::JXString(string, true).Value();
}

}  // namespace Tolvane
