/*
 * Dresses a bench figure that is made of rigid meshes. TakePose only records the bake and the
 * index; the meshes are put on in OnEnable, so the pose must be given, and the bake finished,
 * before the figure is enabled. Meshes, materials and player looks are matched by position in the
 * list that Renderers returns, so reordering the children changes which of them go together.
 */
#include "presentation/characters/bench_player.h"

#include "engine/core/type_table.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "players/player.h"
#include "presentation/characters/bench_player_bake.h"
#include "presentation/characters/building/character_definition.h"

namespace HockeyBase {

ENGINE_TYPE(BenchPlayer, BenchFigure)
    .Field("Bake", &BenchPlayer::Bake)
    .Field("BakeIndex", &BenchPlayer::BakeIndex)
    .Field("MaterialIndexes", &BenchPlayer::MaterialIndexes)
    .Field("DefinitionNames", &BenchPlayer::DefinitionNames);

// Inactive children are counted too, so hiding one does not shift the positions of the rest.
std::vector<Engine::MeshRenderer*> BenchPlayer::Renderers() const {
    return Object().GetComponentsInChildren<Engine::MeshRenderer>(Engine::Inactive::Include);
}

void BenchPlayer::TakePose(BenchPoses& poses, int index) {
    Bake = Engine::ComponentCast<BenchPlayerBake>(&poses);
    BakeIndex = index;
}

void BenchPlayer::AssignMaterials(const std::vector<std::shared_ptr<Engine::Material>>& materials) {
    const auto renderers = Renderers();
    // The shorter list sets the end. An index outside the bench's materials makes at() throw.
    for (size_t i = 0; i < std::min(renderers.size(), MaterialIndexes.size()); ++i)
        renderers[i]->SetSharedMaterial(materials.at(MaterialIndexes[i]));
}

void BenchPlayer::AssignPlayer(const Player& player) {
    if (!player.characterDefinition) return;
    const auto renderers = Renderers();
    for (const CharacterSubDefinition& part : player.characterDefinition->SubDefinitions) {
        for (size_t i = 0; i < std::min(renderers.size(), DefinitionNames.size()); ++i) {
            // Several renderers may take their looks from one part. A renderer that no part
            // matches keeps the block it had.
            if (part.PropertyBlock && DefinitionNames[i] == part.Name)
                renderers[i]->SetPropertyBlock(*part.PropertyBlock);
        }
    }
}

void BenchPlayer::OnEnable() {
    if (!Bake || Bake->BakedMeshes.empty()) return;
    // With 3 poses, an index of 4 shows pose 1.
    const auto& pose = Bake->BakedMeshes[BakeIndex % Bake->BakedMeshes.size()];
    const auto renderers = Renderers();
    for (size_t i = 0; i < std::min(renderers.size(), pose.size()); ++i)
        renderers[i]->SharedMesh = pose[i];
}

}  // namespace HockeyBase
