#pragma once

#include <vector>

#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

using RendererList = std::vector<Engine::Ref<Engine::Renderer>>;

/// Gives the block to every renderer of the list that exists.
inline void ApplyBlock(const RendererList& renderers, const Engine::PropertyBlock& block) {
    for (Engine::Renderer* renderer : renderers) {
        if (renderer) renderer->SetPropertyBlock(block);
    }
}

/// Shows one cell of a sheet on those renderers that are active.
inline void ApplyTextureOffset(const RendererList& renderers, Engine::PropertyBlock& block,
                               Engine::Vector2 offset) {
    block.SetVector("_MainTex_ST", Engine::Vector4(1, 1, offset));
    for (Engine::Renderer* renderer : renderers) {
        if (renderer && renderer->Object().IsActiveInHierarchy()) renderer->SetPropertyBlock(block);
    }
}

}  // namespace HockeyBase
