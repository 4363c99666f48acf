/*
 * Loads shader files as assets and hands out compiled programs for drawing. Loading only parses
 * the text, so a compile error first shows in `Variant`, which keeps each program in a slot of its
 * own. A failed compile marks the whole shader broken, and later calls then return null at once.
 */
#include "engine/render/assets/shader.h"

#include <algorithm>

#include "engine/content/content_check.h"
#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/gpu/program.h"

namespace Engine {
namespace {

constexpr const char* kExtension = ".shader";

std::shared_ptr<Shader> LoadShader(const ResourceFile& file) {
    try {
        return std::make_shared<Shader>(ShaderSource::Load(file.path));
    } catch (const std::runtime_error& fault) {
        throw ContentError(fault.what());
    }
}

const ContentCheck kCheck([](ContentReport& report) {
    for (const ResourceFile& file : Resources::List("", kExtension)) {
        report.Try([&] { LoadShader(file); });
    }
});

}  // namespace

ENGINE_TYPE(Shader, Asset).Loader({kExtension}, &LoadShader);

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (auto shader = Resources::Load<Shader>("shaders/" + std::string(name))) return shader;
    if (auto shader = Resources::Load<Shader>(name)) return shader;
    // An alias stands inside its file, so shaders are loaded in turn until one matches. A shader
    // without an alias has an empty one, which an empty name must not match.
    for (const ResourceFile& file : Resources::List("", kExtension)) {
        auto shader = Resources::Load<Shader>(file.name);
        if (!name.empty() && shader && shader->Source().alias == name) return shader;
    }
    return nullptr;
}

const ShaderProperty* Shader::FindProperty(PropertyId id) const {
    for (const ShaderProperty& property : _source.properties) {
        if (PropertyId(property.name) == id) return &property;
    }
    return nullptr;
}

Gpu::Program* Shader::Variant(Gpu::Placement placement, int detail) const {
    if (_isBroken) return nullptr;
    _lastDrawnFrame = Time::FrameCount();
    // Detail 1 with placement 1 is slot 1 * 3 + 1 = 4; `at` throws if the slot is outside the
    // table.
    auto& variant = _variants.at(detail * kPlacementCount + static_cast<int>(placement));
    // A program that is no longer alive is compiled again into the same slot.
    if (variant && variant->IsAlive()) return variant.get();
    try {
        variant = std::make_shared<Gpu::Program>(_source, placement, detail);
        return variant.get();
    } catch (const std::runtime_error& fault) {
        _isBroken = true;
        Log::Error(fault.what());
        return nullptr;
    }
}

void Shader::ForgetVariants() {
    for (auto& variant : _variants) variant.reset();
}

bool Shader::HasCompiledVariants() const {
    return std::ranges::any_of(_variants, [](const auto& variant) { return variant != nullptr; });
}

}  // namespace Engine
