/*
 * Turns a tree of blobs into bytes and back. Writer appends to one string while Reader consumes
 * one view from the front; their overloads mirror each other, so a change of layout has to be made
 * in both. Reader checks lengths, types, keys and nesting as it goes, and a false from any step is
 * passed straight up to Decode, which then drops the half-filled result.
 */
#include "backend/core/blob.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <set>

// The file is "TKDB" and a blob. A blob is its format version, its item count and its items; an
// item is its key, the index of its type and its value. Sequences start with their length. All
// numbers but the type and single bytes are 32 bits, low byte first.
static_assert(std::endian::native == std::endian::little);

namespace Backend {

namespace {

constexpr std::string_view kMagic = "TKDB";

struct Writer {
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else {
            // Strings, vectors and the item list all pass here; the type of the element picks the
            // next overload, which is how nested blobs recurse.
            Write(static_cast<uint32_t>(value.size()));
            for (const auto& element : value) Write(element);
        }
    }
    void Write(const BlobContent::Item& item) {
        Write(item.id);
        Write(static_cast<uint8_t>(item.value.index()));
        std::visit([this](const auto& value) { Write(value); }, item.value);
    }
    void Write(const BlobContent& blob) {
        Write(blob.formatVersion);
        Write(blob.items);
    }
    void Write(const BlobContent::Nested& blob) { Write(*blob); }

    std::string bytes;
};

struct Reader {
    template <class T>
    bool Read(T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return Take(&value, sizeof value);
        } else {
            uint32_t length = 0;
            // Compared by division, before the resize, so that a huge length can neither overflow
            // a product nor cause a large allocation: with 10 bytes left, a vector of int32_t may
            // claim at most 2 elements.
            if (!Read(length) || length > rest.size() / sizeof value[0]) return false;
            value.resize(length);
            return length == 0 || Take(value.data(), length * sizeof value[0]);
        }
    }
    bool Read(BlobContent& blob) {
        uint32_t count = 0;
        // The outermost blob counts as depth 1, as in Depth(). The count falls again only on
        // success, since a failure ends the whole decoding.
        if (++depth > BlobContent::kMaximumDepth || !Read(blob.formatVersion) || !Read(count))
            return false;
        // Keys are unique within one blob; a nested blob has its own set and may reuse a key of
        // the outer one.
        std::set<std::string> keys;
        while (count--) {
            BlobContent::Item& item = blob.items.emplace_back();
            uint8_t type = 0;
            if (!Read(item.id) || !keys.insert(item.id).second) return false;
            if (!Read(type) || !ReadValue(type, item.value)) return false;
        }
        --depth;
        return true;
    }
    bool Read(BlobContent::Nested& nested) {
        // Filled through this pointer after `nested` has taken it as pointer to const.
        const auto blob = std::make_shared<BlobContent>();
        nested = blob;
        return Read(*blob);
    }

    template <size_t Index = 0>
    bool ReadValue(size_t type, BlobContent::Value& value) {
        if constexpr (Index == std::variant_size_v<BlobContent::Value>) {
            return false;
        } else {
            // Turns the type byte into a compile-time index by trying each in turn; a type past
            // the last alternative ends in the false above.
            return type == Index ? Read(value.emplace<Index>()) : ReadValue<Index + 1>(type, value);
        }
    }
    bool Take(void* target, size_t size) {
        if (size > rest.size()) return false;
        std::memcpy(target, rest.data(), size);
        rest.remove_prefix(size);
        return true;
    }

    std::string_view rest;
    int depth = 0;
};

}  // namespace

std::optional<BlobContent> BlobContent::Decode(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) return std::nullopt;
    Reader reader{bytes.substr(kMagic.size())};
    BlobContent blob;
    // Bytes left over after the outermost blob make the input invalid.
    return reader.Read(blob) && reader.rest.empty() ? std::optional(std::move(blob)) : std::nullopt;
}

std::string BlobContent::Encode() const {
    Writer writer{std::string(kMagic)};
    writer.Write(*this);
    return std::move(writer.bytes);
}

int BlobContent::Depth() const {
    int deepest = 0;
    for (const Item& item : items) {
        if (const auto* nested = std::get_if<Nested>(&item.value))
            deepest = std::max(deepest, (*nested)->Depth());
    }
    return deepest + 1;
}

}  // namespace Backend
