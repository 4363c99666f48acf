#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "match/rules/rulebook.h"

namespace Engine {
class Camera;
class Material;
class Texture;
namespace UI {
class WorldText;
}
}  // namespace Engine

namespace HockeyBase {

class KitData;
class Team;
class TeamData;
class TeamDifficultySettings;

/// Where each player's number and name lie in a square overlay texture: the numbers in rows from
/// the top, the names in rows below them. Pixels, from the top left corner.
struct OverlayLayout {
    static constexpr int kNumbersPerRow = 6;
    static constexpr int kNamesPerRow = 4;
    static constexpr int kReferenceSize = 1024;
    static constexpr int kNumberReferenceWidth = 170;
    static constexpr int kNumberReferenceHeight = 152;
    static constexpr int kNameReferenceWidth = 256;
    static constexpr int kNameReferenceHeight = 64;

    int size = kReferenceSize;
    int playerCount = 0;

    glm::ivec2 NumberCell() const;
    glm::ivec2 NameCell() const;
    Engine::Vector2 NumberCentre(int playerIndex) const;
    Engine::Vector2 NameCentre(int playerIndex) const;
};

/// Makes a side's `Team` and the materials that it wears, with every number and name drawn into
/// one overlay texture.
class TeamGenerator : public Engine::Component {
public:
    using Materials = std::vector<std::shared_ptr<Engine::Material>>;

    Engine::Ref<Team> TeamTemplate;
    // For kit textures that come coloured, and for those that the shader colours. The three lists
    // of a kind are equally long.
    Materials NonColourisedKitBaseMaterials, NonColourisedPadsBaseMaterials,
        NonColourisedMaskBaseMaterials;
    Materials ColourisedKitBaseMaterials, ColourisedPadsBaseMaterials, ColourisedMaskBaseMaterials;
    bool ForceColourisedKits = false;

    int OverlayTextureSize = OverlayLayout::kReferenceSize;
    int OverlayNamePadding = 4;  ///< pixels on each side
    int OverlayAnisoLevel = 2;
    float OverlayMipMapBias = -1.0f;
    /// The two texts are its children, sized in pixels. Without all three there is no overlay.
    Engine::Ref<Engine::Camera> OverlayCamera;
    Engine::Ref<Engine::UI::WorldText> NumberTextMesh;
    Engine::Ref<Engine::UI::WorldText> NameTextMesh;

    // The results of the last generation.
    Engine::Ref<Team> GeneratedTeam;
    Materials GeneratedKitMaterials, GeneratedPadsMaterials, GeneratedMaskMaterials;

    Engine::Routine GenerateTeam(std::shared_ptr<TeamData> teamData,
                                 std::shared_ptr<TeamDifficultySettings> teamDifficultySettings,
                                 bool isHome, bool isHuman, int score, Rulebook::KitRule kitRule);
    /// Lets go of what it made; a material lasts until its last wearer has gone too.
    void DestroyObjects();

private:
    Engine::Routine GenerateKitMaterials(std::shared_ptr<TeamData> teamData, bool isHome,
                                         Rulebook::KitRule kitRule);
    Engine::Routine GenerateOverlayTexture(std::shared_ptr<TeamData> teamData,
                                           Engine::Color textColour);
    void DrawNumberAndName(const TeamData& teamData, int playerIndex);

    std::shared_ptr<Engine::Texture> _generatedOverlayTexture;
};

}  // namespace HockeyBase
