/*
 * Gives the host keyed access to blobs through handles. Reads go through FindItem, and a missing
 * key or another type yields the caller's fallback; puts go through PutItem and Modify, which
 * check the blob's state and mark it modified. A refused put is silent. Loading and saving obey
 * write protection but not the modifying flag, and clear the modified flag when they succeed.
 */
#include "backend/api/blob.h"
#include "backend/api/objects.h"
#include "backend/core/blob.h"
#include "backend/library.h"
#include "backend/store/files.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

constexpr size_t kLargestFile = 16 * 1024 * 1024;

// A null handle or one of another class reads as false or zero, not as an error.
template <class T>
T Get(Handle handle, T Blob::* field) {
    const Blob* blob = As<Blob>(handle);
    return blob ? blob->*field : T{};
}

// Bypasses Modify on purpose of the flags themselves: protection can be lifted from a protected
// blob, and changing a flag does not count as modifying the content.
void Set(Handle handle, bool Blob::* field, bool value) {
    if (Blob* blob = As<Blob>(handle)) blob->*field = value;
}

/// Null if the blob's state forbids changes; otherwise it counts as modified from now on.
BlobContent* Modify(Handle handle) {
    Blob* blob = As<Blob>(handle);
    if (!blob || !blob->modifying || blob->writeProtected) return nullptr;
    blob->modified = true;
    return &blob->content;
}

void PutItem(Handle handle, Utf8 key, BlobContent::Value value) {
    // The key is tested first, because Modify already marks the blob as modified.
    BlobContent* content = key ? Modify(handle) : nullptr;
    if (!content) return;
    if (auto* item = WithId(content->items, key)) {
        // Replacing keeps the item's place in the order, so indexes of keys stay the same, and the
        // new value may be of another type.
        item->value = std::move(value);
    } else {
        // Growing the vector can move the items, so a pointer from FindItem must not be kept
        // across a put.
        content->items.push_back({key, std::move(value)});
    }
}

template <class T>
void PutSequence(Handle blob, Utf8 key, Handle value) {
    // A null handle or one of another class leaves the blob unmodified. The values are copied, as
    // the sequence object remains the caller's.
    if (const T* sequence = As<T>(value)) PutItem(blob, key, sequence->values);
}

const BlobContent::Value* FindItem(Handle handle, Utf8 key) {
    const Blob* blob = As<Blob>(handle);
    const auto* item = blob && key ? WithId(blob->content.items, key) : nullptr;
    return item ? &item->value : nullptr;
}

template <class T>
T GetNumber(Handle blob, Utf8 key, T fallback) {
    // Null from FindItem passes through get_if as null. Types must match exactly: an item put as a
    // byte and read as an int gives the fallback.
    const T* value = std::get_if<T>(FindItem(blob, key));
    return value ? *value : fallback;
}

template <class T>
Handle GetSequence(Handle blob, Utf8 key, Handle fallback) {
    // The class of the object determines the type that is looked for, so a UTF-16 string item is
    // not found by the C string getter, nor the reverse.
    const auto* values = std::get_if<std::remove_const_t<decltype(T::values)>>(FindItem(blob, key));
    // A found value is copied into a new object; the fallback is retained instead, so that the
    // caller gets a reference of its own either way.
    return values ? HandOver<T>(*values) : jxObject_retain(fallback);
}

}  // namespace

Handle jxKeyedDataBlob_createR() {
    // Has no file, so writeToFile refuses it.
    return HandOver<Blob>();
}

Handle jxKeyedDataBlob_createWithFilenameR(Utf8 filename) {
    if (!filename) return nullptr;
    // The blob starts empty even if the file exists; readFromFile has to be called to load it.
    return HandOver<Blob>(BlobContent{},
                          Enter([](Device& device) { return device.context.folder; }) / filename);
}

Bool jxKeyedDataBlob_readFromFile(Handle handle) {
    Blob* blob = As<Blob>(handle);
    if (!blob || blob->writeProtected) return false;
    // Decoded into a local first, so that a failed read leaves the present content as it was.
    auto content = BlobContent::Decode(ReadFile(blob->file, kLargestFile).value_or(""));
    if (!content) return false;
    blob->content = std::move(*content);
    blob->modified = false;
    return true;
}

Bool jxKeyedDataBlob_writeToFile(Handle handle) {
    Blob* blob = As<Blob>(handle);
    // An empty path marks a blob that was created without a file name.
    if (!blob || blob->writeProtected || blob->file.empty()) return false;
    const std::string bytes = blob->content.Encode();
    // The same limit applies to reading, so a file too large to load again is not written. On
    // failure the blob stays modified and the caller can retry.
    if (bytes.size() > kLargestFile || !ReplaceFile(blob->file, bytes)) return false;
    blob->modified = false;
    return true;
}

BlobItemType jxKeyedDataBlob_getItemType(Handle blob, Utf8 key) {
    const BlobContent::Value* value = FindItem(blob, key);
    // The variant has no alternative for Unknown, hence the shift by one: an int32_t has index 1
    // and is reported as 2.
    return value ? static_cast<BlobItemType>(value->index() + 1) : BlobItemType::Unknown;
}

Bool jxKeyedDataBlob_getItemExists(Handle blob, Utf8 key) {
    return FindItem(blob, key) != nullptr;
}

int32_t jxKeyedDataBlob_getItemCount(Handle handle) {
    const Blob* blob = As<Blob>(handle);
    return blob ? CountOf(blob->content.items) : 0;
}

OwnedUtf8 jxKeyedDataBlob_getKeyFromIndexR(Handle handle, int32_t index) {
    const Blob* blob = As<Blob>(handle);
    const auto* item = blob ? At(blob->content.items, index) : nullptr;
    return item ? HandOverUtf8(item->id) : nullptr;
}

void jxKeyedDataBlob_enableModify(Handle blob) {
    Set(blob, &Blob::modifying, true);
}
void jxKeyedDataBlob_disableModify(Handle blob) {
    Set(blob, &Blob::modifying, false);
}
void jxKeyedDataBlob_clearModified(Handle blob) {
    Set(blob, &Blob::modified, false);
}
Bool jxKeyedDataBlob_getModifying(Handle blob) {
    return Get(blob, &Blob::modifying);
}
Bool jxKeyedDataBlob_getModified(Handle blob) {
    return Get(blob, &Blob::modified);
}
Bool jxKeyedDataBlob_getWriteProtected(Handle blob) {
    return Get(blob, &Blob::writeProtected);
}
void jxKeyedDataBlob_setWriteProtected(Handle blob, Bool writeProtected) {
    Set(blob, &Blob::writeProtected, writeProtected);
}

int32_t jxKeyedDataBlob_getDataFormatVersion(Handle handle) {
    const Blob* blob = As<Blob>(handle);
    return blob ? blob->content.formatVersion : 0;
}

void jxKeyedDataBlob_setDataFormatVersion(Handle blob, int32_t version) {
    // Setting the version it already has counts as a modification too.
    if (BlobContent* content = Modify(blob)) content->formatVersion = version;
}

void jxKeyedDataBlob_putItemInt(Handle blob, Utf8 key, int32_t value) {
    // The static type of the argument picks the variant's alternative, here and in the two puts
    // below.
    PutItem(blob, key, value);
}
void jxKeyedDataBlob_putItemByte(Handle blob, Utf8 key, uint8_t value) {
    PutItem(blob, key, value);
}
void jxKeyedDataBlob_putItemFloat(Handle blob, Utf8 key, float value) {
    PutItem(blob, key, value);
}
void jxKeyedDataBlob_putItemJXString(Handle blob, Utf8 key, StringHandle value) {
    PutSequence<String>(blob, key, value);
}
void jxKeyedDataBlob_putItemByteArray(Handle blob, Utf8 key, Handle value) {
    PutSequence<ByteArray>(blob, key, value);
}
void jxKeyedDataBlob_putItemIntArray(Handle blob, Utf8 key, Handle value) {
    PutSequence<IntArray>(blob, key, value);
}

void jxKeyedDataBlob_putItemCString(Handle blob, Utf8 key, Utf8 value) {
    if (value) PutItem(blob, key, std::string(value));
}

void jxKeyedDataBlob_putItemBlob(Handle blob, Utf8 key, Handle value) {
    const Blob* nested = As<Blob>(value);
    // The outer blob adds a level: a nested depth of 15 makes 16, which Decode still accepts,
    // while 16 would make a file that cannot be read back.
    if (!nested || nested->content.Depth() >= BlobContent::kMaximumDepth) return;
    // Stores a snapshot, so later changes to the nested blob do not show here, and a blob put into
    // itself holds only its earlier content.
    PutItem(blob, key, std::make_shared<const BlobContent>(nested->content));
}

int32_t jxKeyedDataBlob_getItemInt(Handle blob, Utf8 key, int32_t fallback) {
    return GetNumber(blob, key, fallback);
}
uint8_t jxKeyedDataBlob_getItemByte(Handle blob, Utf8 key, uint8_t fallback) {
    return GetNumber(blob, key, fallback);
}
float jxKeyedDataBlob_getItemFloat(Handle blob, Utf8 key, float fallback) {
    return GetNumber(blob, key, fallback);
}
StringHandle jxKeyedDataBlob_getItemJXStringR(Handle blob, Utf8 key, StringHandle fallback) {
    return GetSequence<String>(blob, key, fallback);
}
Handle jxKeyedDataBlob_getItemByteArrayR(Handle blob, Utf8 key, Handle fallback) {
    return GetSequence<ByteArray>(blob, key, fallback);
}
Handle jxKeyedDataBlob_getItemIntArrayR(Handle blob, Utf8 key, Handle fallback) {
    return GetSequence<IntArray>(blob, key, fallback);
}

OwnedUtf8 jxKeyedDataBlob_getItemCStringR(Handle blob, Utf8 key, Utf8 fallback) {
    if (const auto* text = std::get_if<std::string>(FindItem(blob, key)))
        return HandOverUtf8(*text);
    // The fallback is copied as well, so that the caller frees the result in both cases.
    return fallback ? HandOverUtf8(fallback) : nullptr;
}

Handle jxKeyedDataBlob_getItemBlobR(Handle blob, Utf8 key, Handle fallback) {
    const auto* nested = std::get_if<BlobContent::Nested>(FindItem(blob, key));
    // The result is a separate blob without a file; changes to it reach the outer blob only if it
    // is put again.
    return nested ? HandOver<Blob>(**nested) : jxObject_retain(fallback);
}

}  // namespace Tolvane::Native
