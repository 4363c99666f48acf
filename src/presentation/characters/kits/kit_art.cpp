/*
 * Finds the flat shirt picture for a kit and makes the recolouring material that goes with it. The
 * overloads for a team first choose its home or away kit and then do the same as those for a kit.
 */
#include "presentation/characters/kits/kit_art.h"

#include "engine/content/resources.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "match/teams/kit_data.h"
#include "match/teams/team_data.h"

namespace HockeyBase {
namespace {

constexpr std::string_view kDirectory = "Kits2D";
constexpr std::string_view kFilenamePrefix = "shirt_";
constexpr std::size_t kSuffixLength = 3;

// Works on a copy, since colours set on the loaded material would show wherever else it is used.
std::shared_ptr<Engine::Material> Recoloured(Engine::Color a, Engine::Color b) {
    auto material = Engine::Resources::Require<Engine::Material>("Kits2D/kit2DRecolour")->Copy();
    material->SetColor("_ColorA", a);
    material->SetColor("_ColorB", b);
    return material;
}

KitData KitOf(const TeamData& team, bool homeKit) {
    const auto kit = homeKit ? team.HomeKit() : team.AwayKit();
    return kit ? *kit : KitData();
}

}  // namespace

Engine::UI::Sprite GetKit2DSprite(const KitData& kit) {
    const std::string& name = kit.KitTextureName;
    // The length is checked first because the subtraction below would wrap round for a shorter
    // name. A texture name ending in "012" leads to "Kits2D/shirt_012".
    if (name.size() < kSuffixLength || !kit.GetKitTexture()) return {};
    return Engine::UI::Sprite(Engine::Resources::Load<Engine::Texture>(fmt::format(
        "{}/{}{}", kDirectory, kFilenamePrefix, name.substr(name.size() - kSuffixLength))));
}

std::shared_ptr<Engine::Material> GetKit2DMaterial(const KitData& kit) {
    return Recoloured(kit.BaseColour, kit.SecondColour);
}

Engine::UI::Sprite GetKit2DSprite(const TeamData& team, bool homeKit) {
    return GetKit2DSprite(KitOf(team, homeKit));
}

std::shared_ptr<Engine::Material> GetKit2DMaterial(const TeamData& team, bool homeKit) {
    return GetKit2DMaterial(KitOf(team, homeKit));
}

std::shared_ptr<Engine::Material> GetCircleMaterial(const TeamData& team, bool homeKit,
                                                    Rulebook::KitRule kitRule) {
    if (!WearsLightKit(homeKit, kitRule)) return GetKit2DMaterial(team, homeKit);
    // The badge of a light kit is white with the base colour of the home kit, even when `homeKit`
    // is false.
    return Recoloured(Engine::kWhite, KitOf(team, true).BaseColour);
}

}  // namespace HockeyBase
