/*
 * Reads materials from content and answers what value a property has. Parsing settles the shader
 * first, since the shader's declarations decide how each remaining key is read. Values set on the
 * material live in its property block; lookups go there first, then to the shader's default, then
 * to zero.
 */
#include "engine/render/assets/material.h"

#include "engine/content/reading/value_reader.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/shader.h"
#include "engine/render/assets/texture.h"

namespace Engine {
namespace {

constexpr PropertyId kMainTextureScaleAndOffset = "_MainTex_ST";

// Needs a material that already has its shader, which `ParseMaterial` makes sure of.
void ReadProperty(Material& material, const Node& value) {
    const Shader& shader = *material.GetShader();
    const ShaderProperty* property = shader.FindProperty(value.Key());
    if (!property) {
        value.Fail(
            fmt::format("shader '{}' has no property '{}'", shader.AssetName(), value.Key()));
    }
    // The declared number of components picks the reader: 0 stands for a texture, and 3 or 4 are
    // read as a colour. A pair such as [2, 3] is stored as (2, 3, 0, 0).
    switch (property->components) {
        case 0: material.SetTexture(value.Key(), Read<std::shared_ptr<Texture>>(value)); break;
        case 1: material.SetFloat(value.Key(), value.Float()); break;
        case 2: material.SetVector(value.Key(), Vector4(Read<Vector2>(value), 0, 0)); break;
        default: material.SetColor(value.Key(), Read<Color>(value)); break;
    }
}

void ParseMaterial(Material& material, const Node& node) {
    if (const Node* name = node.Find("Shader")) {
        material.SetShader(Shader::Find(name->Text()));
        if (!material.GetShader()) name->Fail(fmt::format("there is no shader '{}'", name->Text()));
    }
    // Only a material that still has no shader at this point must name one.
    if (!material.GetShader()) node.Fail("a material needs a Shader");

    for (const Node& value : node.Entries()) {
        const std::string& key = value.Key();
        if (key == "Queue") {
            // Keys other than the reserved ones are taken for shader properties, so a misspelt
            // "Queue" fails as an unknown property.
            material.Queue = value.Int();
        } else if (key != "Shader" && key != "type" && key != "from") {
            ReadProperty(material, value);
        }
    }
}

}  // namespace

ENGINE_TYPE(Material, Asset)
    .Field("Shader", &Material::_shader)
    .Field("Queue", &Material::Queue)
    .Field("properties", &Material::_properties)
    .Parse(&ParseMaterial);

bool Material::HasProperty(PropertyId id) const {
    // Asks the shader alone: a value set under an undeclared id does not count.
    return _shader && _shader->FindProperty(id);
}

int Material::EffectiveQueue() const {
    // The material's own queue wins, then the shader's, then the opaque one.
    if (Queue != kQueueOfShader) return Queue;
    return _shader ? _shader->Source().queue : RenderQueue::kOpaque;
}

Vector4 Material::GetVector(PropertyId id) const {
    if (const Vector4* value = _properties.FindVector(id)) return *value;
    const ShaderProperty* property = _shader ? _shader->FindProperty(id) : nullptr;
    if (!property) return {};
    const auto& [x, y, z, w] = property->defaultValue;
    return {x, y, z, w};
}

Color Material::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vector2 Material::MainTextureOffset() const {
    const Vector4 value = GetVector(kMainTextureScaleAndOffset);
    return {value.z, value.w};
}

void Material::SetMainTextureOffset(Vector2 offset) {
    // The scale is in x and y, the offset in z and w. Both share one vector, so the scale is read
    // back first: (2, 2, 0, 0) with offset (0.5, 0) becomes (2, 2, 0.5, 0).
    const Vector2 scale(GetVector(kMainTextureScaleAndOffset));
    SetVector(kMainTextureScaleAndOffset, Vector4(scale, offset));
}

}  // namespace Engine
