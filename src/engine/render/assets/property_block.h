#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class Texture;

/// The name of a shader property, reduced to a number. Pass the name itself: `SetFloat("_Alpha",
/// 1)`.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * kPrime;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    constexpr std::uint64_t Hash() const { return _hash; }
    bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t _hash = 14695981039346656037ULL;
};

/// Values for shader properties. A float, a colour and a vector are all kept as four numbers.
class PropertyBlock {
public:
    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4(value, 0, 0, 0)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetVector(PropertyId id, Vector3 value) { SetVector(id, Vector4(value, 0)); }
    void SetVector(PropertyId id, Vector4 value);
    /// A null texture takes the entry away.
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    void Clear();

    /// Null when it is not set.
    const Vector4* FindVector(PropertyId id) const;
    const std::shared_ptr<Texture>& GetTexture(PropertyId id) const;
    /// By the hashes of their names; some may be null.
    const std::map<std::uint64_t, std::shared_ptr<Texture>>& Textures() const { return _textures; }

private:
    template <class>
    friend struct TypeTable;

    std::map<std::uint64_t, Vector4> _vectors;
    std::map<std::uint64_t, std::shared_ptr<Texture>> _textures;
};

}  // namespace Engine
