#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/render/assets/property_block.h"

namespace Engine {

class Shader;

/// A shader with values for its properties. In content, as a file or in place:
///
///     type: Material
///     Shader: lit
///     Queue: 2001                  # optional
///     _MainTex: textures/puck
///     _Tint: "#202428"             # or [r, g, b, a], or any vector
///     _Gloss: 0.4
class Material : public Asset {
public:
    static constexpr int kQueueOfShader = -1;

    int Queue = kQueueOfShader;

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); }
    /// Whether the shader declares it.
    bool HasProperty(PropertyId id) const;
    int EffectiveQueue() const;

    void SetFloat(PropertyId id, float value) { _properties.SetFloat(id, value); }
    void SetColor(PropertyId id, Color value) { _properties.SetColor(id, value); }
    void SetVector(PropertyId id, Vector4 value) { _properties.SetVector(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
        _properties.SetTexture(id, std::move(texture));
    }

    /// What is not set reads as the shader's default, or as zero.
    Vector4 GetVector(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    const std::shared_ptr<Texture>& GetTexture(PropertyId id) const {
        return _properties.GetTexture(id);
    }

    /// "_MainTex", and the two halves of "_MainTex_ST".
    const std::shared_ptr<Texture>& MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);

    const PropertyBlock& Properties() const { return _properties; }

private:
    template <class>
    friend struct TypeTable;

    std::shared_ptr<Shader> _shader;
    PropertyBlock _properties;
};

}  // namespace Engine
