/*
 * Declares the C interface to a store of typed items under string keys, which can be read from a
 * file and written to one. A caller creates a blob, puts and gets items with the function for
 * their type, and writes the file with a separate call. Flags on the blob govern whether puts take
 * effect and tell whether it was modified.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

// The types do not convert into each other: a 7 put as a Byte and read with getItemInt and a
// fallback of -1 gives -1. The two kinds of string are separate types as well.
enum class BlobItemType : int32_t {
    Unknown,
    Byte,
    Integer,
    Float,
    JXString,
    UTF8String,
    ByteArray,
    IntArray,
    Blob
};

#pragma GCC visibility push(default)
extern "C" {

Handle jxKeyedDataBlob_createR();
/// A relative name is taken from the library's data folder.
Handle jxKeyedDataBlob_createWithFilenameR(Utf8 filename);
Bool jxKeyedDataBlob_readFromFile(Handle blob);
Bool jxKeyedDataBlob_writeToFile(Handle blob);

BlobItemType jxKeyedDataBlob_getItemType(Handle blob, Utf8 key);
// Tells a missing item from one whose value happens to equal the fallback, which a get alone
// cannot do.
Bool jxKeyedDataBlob_getItemExists(Handle blob, Utf8 key);
int32_t jxKeyedDataBlob_getItemCount(Handle blob);
// Together with the count, this lets a caller walk items whose keys it does not know; getItemType
// then tells which get to use.
OwnedUtf8 jxKeyedDataBlob_getKeyFromIndexR(Handle blob, int32_t index);

// A put takes effect only while the blob is in modify mode, as a new one is, and not protected.
void jxKeyedDataBlob_enableModify(Handle blob);
void jxKeyedDataBlob_disableModify(Handle blob);
// Concerns the modified flag, not modify mode, which the two calls above switch.
void jxKeyedDataBlob_clearModified(Handle blob);
Bool jxKeyedDataBlob_getModifying(Handle blob);
Bool jxKeyedDataBlob_getModified(Handle blob);
Bool jxKeyedDataBlob_getWriteProtected(Handle blob);
void jxKeyedDataBlob_setWriteProtected(Handle blob, Bool writeProtected);
int32_t jxKeyedDataBlob_getDataFormatVersion(Handle blob);
void jxKeyedDataBlob_setDataFormatVersion(Handle blob, int32_t version);

void jxKeyedDataBlob_putItemInt(Handle blob, Utf8 key, int32_t value);
void jxKeyedDataBlob_putItemByte(Handle blob, Utf8 key, uint8_t value);
void jxKeyedDataBlob_putItemFloat(Handle blob, Utf8 key, float value);
void jxKeyedDataBlob_putItemJXString(Handle blob, Utf8 key, StringHandle value);
void jxKeyedDataBlob_putItemCString(Handle blob, Utf8 key, Utf8 value);
void jxKeyedDataBlob_putItemByteArray(Handle blob, Utf8 key, Handle value);
void jxKeyedDataBlob_putItemIntArray(Handle blob, Utf8 key, Handle value);
void jxKeyedDataBlob_putItemBlob(Handle blob, Utf8 key, Handle value);

// A missing key, or an item of another type, gives the fallback.
int32_t jxKeyedDataBlob_getItemInt(Handle blob, Utf8 key, int32_t fallback);
uint8_t jxKeyedDataBlob_getItemByte(Handle blob, Utf8 key, uint8_t fallback);
float jxKeyedDataBlob_getItemFloat(Handle blob, Utf8 key, float fallback);
StringHandle jxKeyedDataBlob_getItemJXStringR(Handle blob, Utf8 key, StringHandle fallback);
OwnedUtf8 jxKeyedDataBlob_getItemCStringR(Handle blob, Utf8 key, Utf8 fallback);
Handle jxKeyedDataBlob_getItemByteArrayR(Handle blob, Utf8 key, Handle fallback);
Handle jxKeyedDataBlob_getItemIntArrayR(Handle blob, Utf8 key, Handle fallback);
Handle jxKeyedDataBlob_getItemBlobR(Handle blob, Utf8 key, Handle fallback);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
