/*
 * Keeps a renderer's materials and enters it in the RenderWorld list while it is enabled.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/core/type_table.h"
#include "engine/render/render_world.h"

namespace Engine {

ENGINE_TYPE(Renderer, Component)
    .Field("Materials", &Renderer::Materials)
    .Field("SortingOrder", &Renderer::SortingOrder);

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return Materials.empty() ? nullptr : Materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (Materials.empty()) Materials.emplace_back();
    Materials.front() = std::move(material);
}

// Comparing with the remembered copy lets repeated calls return the same material. If another was
// set since, that one is copied in turn; if there is none, a new material fills the first slot.
const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    const std::shared_ptr<Material> shared = SharedMaterial();
    if (!shared || shared != _ownMaterial) {
        _ownMaterial = shared ? shared->Copy() : std::make_shared<Material>();
        SetSharedMaterial(_ownMaterial);
    }
    return _ownMaterial;
}

void Renderer::OnEnable() {
    RenderWorld::Get().renderers.push_back(this);
    RenderWorld::Get().hasNewRenderers = true;
}

void Renderer::OnDisable() {
    std::erase(RenderWorld::Get().renderers, this);
}

}  // namespace Engine
