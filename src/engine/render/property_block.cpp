/*
 * Holds shader values in two flat lists of id and value, one for vectors and one for textures,
 * searched from the front. Setting a known id overwrites its entry, so an id occurs at most once
 * in each list.
 */
#include "engine/render/property_block.h"

namespace Engine {
namespace {

template <class Entries>
auto* Find(Entries& entries, PropertyId id) {
    for (auto& entry : entries) {
        if (entry.first == id) return &entry.second;
    }
    // Both returns must have the same pointer type, const or not. `front()` is only named for its
    // type and never run, so an empty list is fine.
    return static_cast<decltype(&entries.front().second)>(nullptr);
}

template <class Entries, class Value>
void Set(Entries& entries, PropertyId id, Value value) {
    if (auto* known = Find(entries, id)) {
        *known = std::move(value);
    } else {
        entries.emplace_back(id, std::move(value));
    }
}

// Gives `GetTexture` something lasting to refer to when the id is missing.
const std::shared_ptr<Texture> kNoTexture;

}  // namespace

void PropertyBlock::SetVector(PropertyId id, Vector4 value) {
    Set(_vectors, id, value);
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    Set(_textures, id, std::move(texture));
}

void PropertyBlock::Clear() {
    _vectors.clear();
    _textures.clear();
}

const Vector4* PropertyBlock::FindVector(PropertyId id) const {
    return Find(_vectors, id);
}

const std::shared_ptr<Texture>& PropertyBlock::GetTexture(PropertyId id) const {
    const auto* texture = Find(_textures, id);
    return texture ? *texture : kNoTexture;
}

}  // namespace Engine
