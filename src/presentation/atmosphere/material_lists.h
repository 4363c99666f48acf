/*
 * Writes a shader property or the main texture offset straight into the materials passed, so
 * whatever else shares one of them changes too. The span only borrows the list; an empty one does
 * nothing, and no entry may be null.
 */
#pragma once

#include <memory>
#include <span>

#include "engine/render/assets/material.h"

/// Each sets one value on every material of a list.
namespace HockeyBase {

using Materials = std::span<const std::shared_ptr<Engine::Material>>;

inline void SetFloatOnAll(Materials materials, Engine::PropertyId property, float value) {
    for (const auto& material : materials) material->SetFloat(property, value);
}

inline void SetColorOnAll(Materials materials, Engine::PropertyId property, Engine::Color color) {
    for (const auto& material : materials) material->SetColor(property, color);
}

inline void SetMainTextureOffsetOnAll(Materials materials, Engine::Vector2 offset) {
    for (const auto& material : materials) material->SetMainTextureOffset(offset);
}

}  // namespace HockeyBase
