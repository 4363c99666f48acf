/*
 * Builds a player in three steps: a definition that pairs part names with materials and per-player
 * properties, an inactive copy of the player template, and then bones, meshes and a shadow put on
 * that copy. The part model and the shadow builder are made on first use and shared by the players
 * that follow, until `FinishWithModelPrefab` drops them. Pooled meshes last longer and go with
 * `ReleaseMatchMeshes`. What differs between players of a team, such as number, name and skin,
 * travels in property blocks, so the material lists can be shared.
 */
#include "presentation/characters/player_generator.h"

#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/instantiate.h"
#include "players/player.h"
#include "players/player_data.h"
#include "presentation/characters/building/mesh_pool.h"

namespace HockeyBase {

ENGINE_TYPE(PlayerGenerator, PlayerBuilder)
    .Field("ModelTemplateName", &PlayerGenerator::ModelTemplateName)
    .Field("PlayerTemplate", &PlayerGenerator::PlayerTemplate)
    .Field("SkinMaterials", &PlayerGenerator::SkinMaterials)
    .Field("MainSkinTextures", &PlayerGenerator::MainSkinTextures)
    .Field("MainSkinNormalMapTextures", &PlayerGenerator::MainSkinNormalMapTextures)
    .Field("OverlaySkinTextures", &PlayerGenerator::OverlaySkinTextures)
    .Field("KitObjectNames", &PlayerGenerator::KitObjectNames)
    .Field("PadsObjectsNames", &PlayerGenerator::PadsObjectsNames)
    .Field("MaskObjectsNames", &PlayerGenerator::MaskObjectsNames)
    .Field("SkinObjectNames", &PlayerGenerator::SkinObjectNames)
    .Field("UseNewMeshCombinations", &PlayerGenerator::UseNewMeshCombinations)
    .Field("OverlayNumberRemapZone", &PlayerGenerator::OverlayNumberRemapZone)
    .Field("OverlayNameRemapZone", &PlayerGenerator::OverlayNameRemapZone)
    .Field("OldKitSingleDigitRemapZone", &PlayerGenerator::OldKitSingleDigitRemapZone)
    .Field("OldKitDoubleDigitRemapZone", &PlayerGenerator::OldKitDoubleDigitRemapZone)
    .Field("OldRightPartXOffset", &PlayerGenerator::OldRightPartXOffset)
    .Field("ForceIncludeBoneNames", &PlayerGenerator::ForceIncludeBoneNames)
    .Field("TargetBoneNames", &PlayerGenerator::TargetBoneNames)
    .Field("IgnoreObjects", &PlayerGenerator::IgnoreObjects)
    .Field("LODSettings", &PlayerGenerator::LODSettings)
    .Field("UseMeshPool", &PlayerGenerator::UseMeshPool)
    .Field("PlayerLightingLayer", &PlayerGenerator::PlayerLightingLayer)
    .Field("BlobShadow", &PlayerGenerator::BlobShadow);

namespace {

/// Even the weakest device gets a card: without a shadow a player seems to float.
CharacterShadow::DevicePerformance ShadowPerformance() {
    // Levels 0 and 1 get the medium setting, 2 and above the high one.
    constexpr int kProjectedFromLevel = 2;
    return Engine::Quality().Level >= kProjectedFromLevel
               ? CharacterShadow::DevicePerformance::PerformanceHigh
               : CharacterShadow::DevicePerformance::PerformanceMedium;
}

}  // namespace

Player* PlayerGenerator::GeneratePlayer(const std::shared_ptr<PlayerData>& playerData,
                                        int playerIndex, const MaterialList& kitMaterials,
                                        const MaterialList& padsMaterials,
                                        const MaterialList& maskMaterials) {
    auto definition =
        GenerateDefinition(*playerData, playerIndex, kitMaterials, padsMaterials, maskMaterials);
    Player& player = InstantiatePlayer(playerData);
    GenerateAndCombineMeshes(*definition, player.Object());
    // Moved only after the meshes are built, because building reads the definition through this
    // pointer.
    player.characterDefinition = std::move(definition);
    player.Object().SetActive(true);
    return &player;
}

// Not final: the next player to be generated loads the model again and makes a new shadow builder.
void PlayerGenerator::FinishWithModelPrefab() {
    _modelTemplate = nullptr;
    _shadow.reset();
}

void PlayerGenerator::ReleaseMatchMeshes() {
    MeshPool::DestroyPooledMeshes();
}

std::shared_ptr<Engine::Material> PlayerGenerator::BenchSkinMaterial() const {
    // `at` throws if the list is empty, so a generator needs at least one skin material.
    return SkinMaterials.at(0);
}

std::shared_ptr<CharacterDefinition> PlayerGenerator::GenerateDefinition(
    const PlayerData& playerData, int playerIndex, const MaterialList& kitMaterials,
    const MaterialList& padsMaterials, const MaterialList& maskMaterials) {
    // Overwrites the field with this player's own parts, which is why this method is not const.
    // The names set in the template count only when `UseNewMeshCombinations` is off.
    if (UseNewMeshCombinations) SkinObjectNames = playerData.Appearance.SkinPartPaths();
    auto definition = std::make_shared<CharacterDefinition>();
    // The first kit material is the one whose overlay scales are read, so the list must not be
    // empty.
    definition->AddSubDefinition(
        "Kit", KitObjectNames, kitMaterials,
        GeneratePlayerKitPropertyBlock(playerData, playerIndex, *kitMaterials.at(0)));
    definition->AddSubDefinition("Skin", SkinObjectNames, SkinMaterials,
                                 GeneratePlayerSkinPropertyBlock(playerData));
    // Skaters get no entry for pads or mask, and the materials passed for them are ignored.
    if (playerData.position == PlayerPosition::Goalie) {
        definition->AddSubDefinition("Pads", PadsObjectsNames, padsMaterials);
        definition->AddSubDefinition("Mask", MaskObjectsNames, maskMaterials);
    }
    return definition;
}

// Picks the part of the texture that holds this player's number. With the team sheet,
// `playerIndex` chooses the cell and the shirt number is not looked at; with the older kits it is
// the other way round.
Engine::PropertyBlock PlayerGenerator::GeneratePlayerKitPropertyBlock(
    const PlayerData& playerData, int playerIndex, const Engine::Material& mainKitMaterial) const {
    Engine::PropertyBlock properties;
    if (UseNewMeshCombinations) {
        const auto selectCell = [&](Engine::PropertyId id, const RemapZoneGrid& zone) {
            // The block replaces the whole vector, so the material's scale in x and y has to be
            // carried over; only z and w, the place of the cell, are the player's own.
            const Engine::Vector2 scale(mainKitMaterial.GetVector(id));
            properties.SetVector(id, Engine::Vector4(scale, zone.GetRemapVector(playerIndex)));
        };
        selectCell("_OverlayTex_ST", OverlayNumberRemapZone);
        selectCell("_OverlayBST", OverlayNameRemapZone);
        return properties;
    }
    // Number 7 uses the single-digit strip with 7 for both halves. Number 23 uses the other strip,
    // with 23 / 10 = 2 on the left and 23 % 10 = 3 on the right; 10 gives 1 and 0.
    const int number = playerData.ShirtNumber;
    const RemapZoneStrip& digits =
        number < 10 ? OldKitSingleDigitRemapZone : OldKitDoubleDigitRemapZone;
    const Engine::Vector2 left = digits.GetRemapVector(number < 10 ? number : number / 10);
    const Engine::Vector2 right = digits.GetRemapVector(number < 10 ? number : number % 10);
    // The left half goes in x and y, the right half in z and w, and only the right one is shifted
    // sideways.
    properties.SetVector("_RemapOffset",
                         Engine::Vector4(left, right.x + OldRightPartXOffset, right.y));
    return properties;
}

Engine::PropertyBlock PlayerGenerator::GeneratePlayerSkinPropertyBlock(
    const PlayerData& playerData) const {
    Engine::PropertyBlock properties;
    // Writes to a block rather than a material, so `SkinMaterials` stay the same for everyone.
    ApplySkin(playerData.Appearance, properties);
    return properties;
}

Player& PlayerGenerator::InstantiatePlayer(const std::shared_ptr<PlayerData>& playerData) const {
    Player& player = Engine::Instantiate(PlayerTemplate, nullptr, Engine::Start::Inactive);
    player.Object().SetName(fmt::format("#{} {}", playerData->ShirtNumber, playerData->FullName()));
    // Set while the object is still inactive, so the data is in place before `GeneratePlayer`
    // switches him on.
    player.playerData = playerData;
    return player;
}

void PlayerGenerator::GenerateAndCombineMeshes(const CharacterDefinition& definition,
                                               Engine::SceneObject& character) {
    // Loaded for the first player and kept for the rest. A name that finds no model stops the
    // build with an error that gives the name.
    if (!_modelTemplate) _modelTemplate = Engine::Resources::LoadTemplate(ModelTemplateName);
    if (!_modelTemplate)
        throw Engine::ContentError("there is no player model called " + ModelTemplateName);

    const CharacterBuilding::Plan plan{*_modelTemplate, character, definition, LODSettings,
                                       IgnoreObjects};
    // The bones come first, since both the meshes and the shadow are built on them.
    const BoneHierarchy bones =
        CharacterBuilding::BuildBones(plan, ForceIncludeBoneNames, TargetBoneNames);
    const auto meshObjects = CharacterBuilding::BuildCharacter(plan, bones, UseMeshPool);
    // The layer is set on the new mesh objects only, not on the character itself.
    for (Engine::SceneObject* object : meshObjects) object->SetLayer(PlayerLightingLayer);

    if (!BlobShadow) return;
    // One shadow builder serves all the players made until `FinishWithModelPrefab`; each call adds
    // another character to it.
    if (!_shadow) _shadow.emplace();
    _shadow->AddCharacterShadow(character, meshObjects, bones, ShadowPerformance(), true,
                                BlobShadow, nullptr, true);
}

}  // namespace HockeyBase
