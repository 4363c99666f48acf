/*
 * Dresses two posed skaters from team data and keeps the camera and crowd in step with the screen
 * and the clock. Creation records where the skaters stand and darkens the scenery, so it has to
 * come before any call that moves them. The three ways of showing a stage switch it on, pass
 * through the same dressing step, restart the animations and colour the crowd. Shadows and
 * positions are handled apart from that, and the framing and crowd are worked out afresh after
 * each frame's updates.
 */
#include "presentation/characters/menus/title_stage.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"
#include "match/teams/kit_data.h"
#include "match/teams/team_data.h"
#include "players/player_data.h"
#include "presentation/atmosphere/stadium/crowd.h"
#include "presentation/characters/menus/figure_parts.h"
#include "presentation/characters/menus/menu_player.h"

namespace HockeyBase {

// The required fields are used below without a null check.
ENGINE_TYPE(TitleStage, Engine::Component)
    .Field("HomeSkater", &TitleStage::HomeSkater, Engine::kRequired)
    .Field("AwaySkater", &TitleStage::AwaySkater, Engine::kRequired)
    .Field("KitMaterial", &TitleStage::KitMaterial, Engine::kRequired)
    .Field("SkinMaterial", &TitleStage::SkinMaterial, Engine::kRequired)
    .Field("MainSkinTextures", &TitleStage::MainSkinTextures)
    .Field("MainSkinNormalMapTextures", &TitleStage::MainSkinNormalMapTextures)
    .Field("OverlaySkinTextures", &TitleStage::OverlaySkinTextures)
    .Field("KitObjectNames", &TitleStage::KitObjectNames)
    .Field("AccessoryNames", &TitleStage::AccessoryNames)
    .Field("Scenery", &TitleStage::Scenery)
    .Field("Gloom", &TitleStage::Gloom)
    .Field("Crowd", &TitleStage::Crowd, Engine::kRequired)
    .Field("Camera", &TitleStage::Camera, Engine::kRequired)
    .Field("FieldOfView", &TitleStage::FieldOfView);

namespace {

constexpr float kLayoutAspect = 16.0f / 9;
constexpr float kCrowdFramesPerSecond = 30.0f;

PlayerAppearance FirstSkaterOf(const TeamData& team) {
    for (const auto& player : team.PlayerData) {
        if (player && player->Appearance.BodyType == PlayerAppearance::PlayerBuild::Outfield)
            return player->Appearance;
    }
    // A team without an outfield player gets the default looks: an outfield build, head 0 and no
    // hair.
    return {};
}

// Falls back to the first skater for a negative index, one past the end or an empty place: with 20
// players, both -1 and 20 do so. `std::ssize` is signed, so the comparison with an `int` holds for
// negatives.
PlayerAppearance PlayerOf(const TeamData& team, int index) {
    if (index >= 0 && index < std::ssize(team.PlayerData) && team.PlayerData[index])
        return team.PlayerData[index]->Appearance;
    return FirstSkaterOf(team);
}

}  // namespace

void TitleStage::OnCreate() {
    const auto markOf = [](const Engine::SceneObject& skater) {
        return Mark{skater.LocalPosition(), skater.LocalRotation(),
                    skater.Parent() ? skater.Parent()->LocalPosition() : Engine::Vector3()};
    };
    // Taken before anything moves the skaters, since `ReturnToMarks` and `StandApart` measure from
    // these. Without a parent the spot is left at zero and is not used.
    _homeMark = markOf(HomeSkater->Object());
    _awayMark = markOf(AwaySkater->Object());
    Engine::PropertyBlock dimmed;
    // `Gloom` is read only here, so a change made later does not reach the scenery.
    dimmed.SetColor("_Tint", Gloom);
    for (const Engine::SceneObject* scenery : Scenery) {
        for (auto* renderer : scenery->GetComponentsInChildren<Engine::Renderer>())
            renderer->SetPropertyBlock(dimmed);
    }
}

void TitleStage::Show(const TeamData& club, const TeamData& opponent, bool clubIsHome) {
    Object().SetActive(true);
    // `ShowAlone` may have switched him off.
    AwaySkater->Object().SetActive(true);
    // Each side stands where the fixture's card names it: the home side on the left.
    const TeamData& home = clubIsHome ? club : opponent;
    const TeamData& away = clubIsHome ? opponent : club;
    Dress(HomeSkater->Object(), home, true);
    Dress(AwaySkater->Object(), away, false);
    // The home skater has to be reset first, because what his reset returns is handed to the away
    // skater's.
    AwaySkater->ResetAnimations(HomeSkater->ResetAnimations(-1));
    Crowd->OwnMaterial()->SetColor("_HomeColour", home.HomeColour());
}

void TitleStage::ShowAlone(const TeamData& club) {
    Object().SetActive(true);
    AwaySkater->Object().SetActive(false);
    Dress(HomeSkater->Object(), club, true);
    HomeSkater->ResetAnimations(-1);
    Crowd->OwnMaterial()->SetColor("_HomeColour", club.HomeColour());
}

void TitleStage::ShowPlayers(const TeamData& team, int homePlayer, int awayPlayer) {
    Object().SetActive(true);
    AwaySkater->Object().SetActive(true);
    // Either place may fall back to the first skater, so both figures can show the same man, told
    // apart by his kit.
    const PlayerAppearance home = PlayerOf(team, homePlayer);
    const PlayerAppearance away = PlayerOf(team, awayPlayer);
    // All the skin parts are passed here, hair included, where `Show` passes only the first.
    Dress(HomeSkater->Object(), team, true, home, home.SkinPartPaths());
    Dress(AwaySkater->Object(), team, false, away, away.SkinPartPaths());
    AwaySkater->ResetAnimations(HomeSkater->ResetAnimations(-1));
    Crowd->OwnMaterial()->SetColor("_HomeColour", team.HomeColour());
}

void TitleStage::CastShadows(const std::shared_ptr<Engine::Material>& shadow) {
    // Without this, a repeated call would take the material off and put it on again for nothing.
    if (shadow == _shadow) return;
    for (const MenuPlayer* skater : {HomeSkater.Get(), AwaySkater.Get()}) {
        // Hidden parts are included, as another appearance may show them later.
        for (auto* renderer : skater->Object().GetComponentsInChildren<Engine::Renderer>(
                 Engine::Inactive::Include)) {
            // Only a last material that is the old shadow is removed, and never the sole one. A
            // part whose list has changed since then keeps its own materials.
            if (_shadow && renderer->Materials.size() > 1 && renderer->Materials.back() == _shadow)
                renderer->Materials.pop_back();
            if (shadow) renderer->Materials.push_back(shadow);
        }
    }
    // Remembered so that the next call knows which material to take off.
    _shadow = shadow;
}

void TitleStage::ReturnToMarks() {
    for (const auto& [skater, mark] :
         {std::pair{HomeSkater.Get(), _homeMark}, std::pair{AwaySkater.Get(), _awayMark}}) {
        Engine::SceneObject& figure = skater->Object();
        figure.SetLocalPosition(mark.position);
        figure.SetLocalRotation(mark.rotation);
        if (figure.Parent()) figure.Parent()->SetLocalPosition(mark.spot);
    }
}

void TitleStage::StandApart(float metres) {
    // Starting from the marks keeps shifts from adding up: 1 and then 2 leaves him 2 out, not 3.
    ReturnToMarks();
    // The spot moves with him, and its pool of light; out is the stage's own side.
    const Engine::Vector3 out = Object().Right() * metres;
    for (const auto& [skater, side] :
         {std::pair{HomeSkater.Get(), -1.0f}, std::pair{AwaySkater.Get(), 1.0f}}) {
        Engine::SceneObject& figure = skater->Object();
        // Each skater needs a parent of his own: under a shared one the two opposite shifts would
        // cancel out. Without a parent the figure itself moves.
        Engine::SceneObject& spot = figure.Parent() ? *figure.Parent() : figure;
        spot.SetPosition(spot.Position() + out * side);
    }
}

void TitleStage::Dress(const Engine::SceneObject& figure, const TeamData& team, bool isHome) const {
    const PlayerAppearance appearance = FirstSkaterOf(team);
    // His hair is under the helmet.
    Dress(figure, team, isHome, appearance, {appearance.SkinPartPaths().front()});
}

void TitleStage::Dress(const Engine::SceneObject& figure, const TeamData& team, bool isHome,
                       const PlayerAppearance& appearance,
                       const std::vector<std::string>& skin) const {
    // Copies keep one skater's kit and skin from showing on the other, or in the materials that
    // both start from. If the team has no such kit, the copy stays as `KitMaterial` is.
    const auto kitMaterial = KitMaterial->Copy();
    if (const auto kit = isHome ? team.HomeKit() : team.AwayKit()) kit->ApplyTo(*kitMaterial);
    const auto skinMaterial = SkinMaterial->Copy();
    ApplySkin(appearance, *skinMaterial);

    // Hiding comes first, or the head and hair of whoever was shown before would stay beside the
    // new ones.
    FigureParts::HideAll(figure);
    FigureParts::Show(figure, skin, skinMaterial);
    FigureParts::Show(figure, KitObjectNames, kitMaterial);
    FigureParts::Show(figure, AccessoryNames);
}

void TitleStage::LateUpdate() {
    // The angle is vertical, so its tangent is scaled and not the angle itself. At 4:3, `taller`
    // is 1.78 / 1.33 = 1.33, and 36 degrees become about 47. At 16:9 or wider the factor is held
    // at 1.
    const float taller = std::max(kLayoutAspect / Camera->Aspect(), 1.0f);
    Camera->FieldOfView =
        2 * glm::degrees(std::atan(std::tan(glm::radians(FieldOfView / 2)) * taller));

    // Whole steps make the crowd jump from row to row instead of sliding: 2.05 seconds give row
    // 61. `fmod` keeps the offset below 1 however long the screen is open.
    const float row = std::floor(Engine::Time::Now() * kCrowdFramesPerSecond);
    Crowd->OwnMaterial()->SetMainTextureOffset(
        {0, std::fmod(row * HockeyBase::Crowd::kRowHeight, 1.0f)});
}

}  // namespace HockeyBase
