/*
 * Rebuilds interface polygons from the neighbouring particle system's mesh, and takes the picture
 * from the material if there is one.
 */
#include "presentation/atmosphere/effects/particle_graphic.h"

#include "engine/core/type_table.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(ParticleGraphic, Engine::UI::Graphic);

bool ParticleGraphic::Refresh(const Engine::UI::Box&) {
    Object().GetComponent<Engine::ParticleSystem>()->BuildMesh(_squares, Engine::kRight,
                                                               Engine::kUp);
    // When the last particle has gone, the old polygons must still be cleared once, so only empty
    // before and empty now counts as unchanged.
    if (_polygons.empty() && _squares.Positions.empty()) return false;

    _polygons.clear();
    // The inner loop advances `i`, one vertex for each corner.
    for (std::size_t i = 0; i < _squares.Positions.size();) {
        for (Engine::UI::Vertex& corner :
             _polygons.emplace_back(Engine::UI::Box{}, Engine::UI::Box{}, Color)) {
            corner = {Engine::Vector2(_squares.Positions[i]), _squares.Uvs[i], _squares.Colors[i]};
            ++i;
        }
    }
    return true;
}

std::shared_ptr<Engine::Texture> ParticleGraphic::Picture() const {
    return Material ? Material->MainTexture() : nullptr;
}

}  // namespace HockeyBase
