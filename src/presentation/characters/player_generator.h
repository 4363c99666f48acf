#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "match/teams/player_builder.h"
#include "presentation/characters/building/character_building.h"
#include "presentation/characters/building/character_shadow.h"
#include "presentation/characters/kits/remap_zone.h"
#include "presentation/characters/kits/skin_textures.h"

namespace HockeyBase {

class Player;
class PlayerData;

/// Turns a player's data and his team's materials into a finished player of a match. The
/// templates "characters/skater_generator" and "characters/goalie_generator" each hold one.
class PlayerGenerator : public PlayerBuilder, public SkinTextures {
public:
    std::string ModelTemplateName;  ///< the model that holds every part
    Engine::Ref<Player> PlayerTemplate;
    MaterialList SkinMaterials;
    std::vector<std::string> KitObjectNames;
    std::vector<std::string> PadsObjectsNames;
    std::vector<std::string> MaskObjectsNames;
    std::vector<std::string> SkinObjectNames;

    /// Takes the number and name from the team's sheet, and the head from the appearance. Without
    /// it the number is put together from digits, and everyone has `SkinObjectNames`.
    bool UseNewMeshCombinations = false;
    RemapZoneGrid OverlayNumberRemapZone;
    RemapZoneGrid OverlayNameRemapZone;
    RemapZoneStrip OldKitSingleDigitRemapZone;
    RemapZoneStrip OldKitDoubleDigitRemapZone;
    float OldRightPartXOffset = 0.0f;

    std::vector<std::string> ForceIncludeBoneNames;
    std::vector<std::string> TargetBoneNames;
    std::vector<CharacterBuilding::IgnoreObject> IgnoreObjects;
    std::vector<float> LODSettings{0.73f, 0.45f, 0.21f, 0.01f};
    bool UseMeshPool = true;
    int PlayerLightingLayer = 0;
    /// The shadow of the lower qualities. Without one, players get no shadow at any quality.
    Engine::Ref<Engine::SceneObject> BlobShadow;

    /// `playerIndex` is his place in the team's list. He is built switched off, so that his
    /// components find their bones, and is active when this returns.
    Player* GeneratePlayer(const std::shared_ptr<PlayerData>& playerData, int playerIndex,
                           const MaterialList& kitMaterials, const MaterialList& padsMaterials,
                           const MaterialList& maskMaterials) override;
    /// The last player of a match has been made.
    void FinishWithModelPrefab() override;
    void ReleaseMatchMeshes() override;
    std::shared_ptr<Engine::Material> BenchSkinMaterial() const override;

    std::shared_ptr<CharacterDefinition> GenerateDefinition(const PlayerData& playerData,
                                                            int playerIndex,
                                                            const MaterialList& kitMaterials,
                                                            const MaterialList& padsMaterials,
                                                            const MaterialList& maskMaterials);
    Engine::PropertyBlock GeneratePlayerKitPropertyBlock(
        const PlayerData& playerData, int playerIndex,
        const Engine::Material& mainKitMaterial) const;
    Engine::PropertyBlock GeneratePlayerSkinPropertyBlock(const PlayerData& playerData) const;
    Player& InstantiatePlayer(const std::shared_ptr<PlayerData>& playerData) const;
    /// Gives `character` bones, meshes and a shadow.
    void GenerateAndCombineMeshes(const CharacterDefinition& definition,
                                  Engine::SceneObject& character);

private:
    Engine::Ref<Engine::SceneObject> _modelTemplate;
    std::optional<CharacterShadow> _shadow;
};

}  // namespace HockeyBase
