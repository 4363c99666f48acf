#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "presentation/characters/kits/skin_textures.h"

namespace Engine {
class Camera;
class Material;
class Renderer;
}  // namespace Engine

namespace HockeyBase {

class MenuPlayer;
class TeamData;
struct PlayerAppearance;

/// What is behind the title screen: a skater of each side under a spotlight, in a darkened arena.
class TitleStage : public Engine::Component, public SkinTextures {
public:
    /// On the left and on the right, as a fixture's card puts its home and away sides.
    Engine::Ref<MenuPlayer> HomeSkater, AwaySkater;
    std::shared_ptr<Engine::Material> KitMaterial, SkinMaterial;
    std::vector<std::string> KitObjectNames;
    std::vector<std::string> AccessoryNames;  ///< parts that keep their own material

    /// Everything below these is tinted by `Gloom`.
    std::vector<Engine::Ref<Engine::SceneObject>> Scenery;
    Engine::Color Gloom = Engine::kWhite;
    Engine::Ref<Engine::Renderer> Crowd;

    Engine::Ref<Engine::Camera> Camera;
    /// At 16:9 and wider. A taller screen shows more above and below, as the canvas does, so that
    /// the skaters stay over their name plates.
    float FieldOfView = 36.0f;

    void Show(const TeamData& club, const TeamData& opponent, bool clubIsHome);
    /// Between seasons, when there is nobody to face: the club's skater on the ice alone, on the
    /// left.
    void ShowAlone(const TeamData& club);
    /// One team's own two players, each with his own face and hair: the one at `homePlayer` in
    /// the home kit on the left, the one at `awayPlayer` in the away kit on the right. A place
    /// that the team does not fill shows its first skater.
    void ShowPlayers(const TeamData& team, int homePlayer, int awayPlayer);
    /// Both skaters' parts draw `shadow` after their own materials, which flattens them onto the
    /// ice; null takes it away again.
    void CastShadows(const std::shared_ptr<Engine::Material>& shadow);
    /// Puts both skaters back where they stood when the stage was made.
    void ReturnToMarks();
    /// Stands each skater that far further out from the middle than his mark, the home skater to
    /// the left and the away skater to the right, clear of a panel in the middle of the screen; 0
    /// is his mark.
    void StandApart(float metres);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void Dress(const Engine::SceneObject& figure, const TeamData& team, bool isHome) const;
    void Dress(const Engine::SceneObject& figure, const TeamData& team, bool isHome,
               const PlayerAppearance& appearance, const std::vector<std::string>& skin) const;

    std::shared_ptr<Engine::Material> _shadow;
    struct Mark {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 spot;  ///< where the spot he stands in stands, in its parent's space
    };
    Mark _homeMark, _awayMark;
};

}  // namespace HockeyBase
