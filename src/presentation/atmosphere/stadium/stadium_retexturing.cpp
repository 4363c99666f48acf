/*
 * Picks one texture by the active scene and by who is at home, puts it on a copy of each source
 * material, and moves the mesh renderers that used a source over to its copy. A null match stands
 * for the debug run, which OnCreate starts when a test texture is set.
 */
#include "presentation/atmosphere/stadium/stadium_retexturing.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "match/match.h"

namespace HockeyBase {

ENGINE_TYPE(StadiumRetexturing::Mapping)
    .Field("SceneField", &StadiumRetexturing::Mapping::SceneField)
    .Field("UserHomeTexture", &StadiumRetexturing::Mapping::UserHomeTexture)
    .Field("AIHomeTexture", &StadiumRetexturing::Mapping::AIHomeTexture);

ENGINE_TYPE(StadiumRetexturing, Engine::Component)
    .Field("DebugTestTexture", &StadiumRetexturing::DebugTestTexture)
    .Field("SourceMaterials", &StadiumRetexturing::SourceMaterials)
    .Field("Mappings", &StadiumRetexturing::Mappings);

void StadiumRetexturing::OnCreate() {
    if (!DebugTestTexture) return;
    Engine::Log::Error("DebugTestTexture not null, applying!");
    PerformRetexture(nullptr);
}

void StadiumRetexturing::PerformRetexture(const Match* match) {
    const auto texture = GetTexture(match);
    // Inactive objects are included, so that parts switched on later wear the new texture too.
    const auto renderers =
        Engine::Scenes::FindComponents<Engine::MeshRenderer>(Engine::Inactive::Include);
    for (const auto& source : SourceMaterials) {
        const auto swap = source->Copy();
        swap->SetMainTexture(texture);
        for (Engine::MeshRenderer* renderer : renderers) {
            // Materials are compared by pointer, so a renderer matches only while it holds the
            // source itself. After one pass it holds the copy, and a later pass, such as the
            // match's own after a debug run, leaves it as it is.
            if (renderer->SharedMaterial() == source) renderer->SetSharedMaterial(swap);
        }
    }
}

std::shared_ptr<Engine::Texture> StadiumRetexturing::GetTexture(const Match* match) const {
    if (!match) {
        Engine::Log::Error("The stadium is dressed in its debug test texture!");
        return DebugTestTexture;
    }
    // With no human side, the computer is at home too.
    const bool userIsHome = match->HumanTeam() == match->HomeTeam();
    return userIsHome ? SceneMapping().UserHomeTexture : SceneMapping().AIHomeTexture;
}

// The first mapping with the active scene's name wins. Without one, the first in the list serves
// as a fallback, and at() throws if the list is empty.
const StadiumRetexturing::Mapping& StadiumRetexturing::SceneMapping() const {
    const std::string& scene = Engine::Scenes::Active().Name();
    for (const Mapping& mapping : Mappings) {
        if (mapping.SceneField.SceneName() == scene) return mapping;
    }
    Engine::Log::Error("Couldn't find Mapping for current scene: {}", scene);
    return Mappings.at(0);
}

}  // namespace HockeyBase
