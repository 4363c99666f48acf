#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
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

private:
    void OnCreate() override;
    void LateUpdate() override;
    void Dress(const Engine::SceneObject& figure, const TeamData& team, bool isHome) const;
};

}  // namespace HockeyBase
