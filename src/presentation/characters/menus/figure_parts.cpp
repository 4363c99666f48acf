/*
 * Switches the parts of a figure on and off by activating their objects. Show only adds to what is
 * visible, so a change of clothes starts with HideAll.
 */
#include "presentation/characters/menus/figure_parts.h"

#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"
#include "presentation/characters/building/character_building.h"

namespace HockeyBase {

void FigureParts::HideAll(const Engine::SceneObject& figure) {
    for (auto* renderer : figure.GetComponentsInChildren<Engine::Renderer>())
        renderer->Object().SetActive(false);
}

void FigureParts::Show(const Engine::SceneObject& figure, const std::vector<std::string>& paths,
                       const std::shared_ptr<Engine::Material>& material) {
    for (const std::string& path : paths) {
        // Level 0 is the finest, and the only one switched on here; a path without such an object
        // is passed over.
        Engine::SceneObject* part = figure.Find(CharacterBuilding::CreateLODName(path, 0));
        if (!part) continue;
        // Whatever films the figure must see the part.
        part->SetLayer(figure.Layer());
        part->SetActive(true);
        if (auto* renderer = part->GetComponent<Engine::Renderer>(); renderer && material) {
            renderer->SetSharedMaterial(material);
        }
    }
}

}  // namespace HockeyBase
