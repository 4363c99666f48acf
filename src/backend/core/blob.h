#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backend/core/object.h"

namespace Backend {

/// Typed items under text keys, in the order in which the keys were first put.
struct BlobContent {
    /// Immutable, so that a nested blob can be shared and can never contain itself.
    using Nested = std::shared_ptr<const BlobContent>;
    /// In the order of `Api::BlobItemType`, after `Unknown`.
    using Value = std::variant<uint8_t, int32_t, float, std::u16string, std::string, Bytes,
                               std::vector<int32_t>, Nested>;
    struct Item {
        std::string id;
        Value value;
    };

    static constexpr int kMaximumDepth = 16;

    /// Nothing unless `bytes` is exactly one sound blob.
    static std::optional<BlobContent> Decode(std::string_view bytes);
    std::string Encode() const;
    int Depth() const;

    int32_t formatVersion = 0;
    std::vector<Item> items;
};

/// A blob behind a handle. Callers use one blob from one thread.
struct Blob final : Object {
    explicit Blob(BlobContent initial = {}, std::filesystem::path itsFile = {})
        : content(std::move(initial)), file(std::move(itsFile)) {}
    int32_t ClassCode() const override { return 5; }

    BlobContent content;
    const std::filesystem::path file;
    bool modifying = true, modified = false, writeProtected = false;
};

}  // namespace Backend
