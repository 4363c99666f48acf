/*
 * Keeps shader property values in two maps, one for vectors and one for textures, both keyed by
 * the hash of the property's id.
 */
#include "engine/render/assets/property_block.h"

#include "engine/core/type_table.h"

namespace Engine {
namespace {

// `GetTexture` returns a reference, so a missing entry needs a null pointer that outlives the
// call.
const std::shared_ptr<Texture> kNoTexture;

}  // namespace

ENGINE_TYPE(PropertyBlock)
    .Field("vectors", &PropertyBlock::_vectors)
    .Field("textures", &PropertyBlock::_textures);

void PropertyBlock::SetVector(PropertyId id, Vector4 value) {
    // Setting an id again replaces its earlier value.
    _vectors[id.Hash()] = value;
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    _textures[id.Hash()] = std::move(texture);
}

void PropertyBlock::Clear() {
    _vectors.clear();
    _textures.clear();
}

const Vector4* PropertyBlock::FindVector(PropertyId id) const {
    const auto found = _vectors.find(id.Hash());
    // Points into the map, so the pointer must not be used after `Clear`.
    return found != _vectors.end() ? &found->second : nullptr;
}

const std::shared_ptr<Texture>& PropertyBlock::GetTexture(PropertyId id) const {
    const auto found = _textures.find(id.Hash());
    return found != _textures.end() ? found->second : kNoTexture;
}

}  // namespace Engine
