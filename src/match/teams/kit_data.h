#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "match/rules/rulebook.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace HockeyBase {

/// A kit: a pattern and two colours. Everything that shows a team's colours starts from here.
///
///     {KitTextureName: kit_003, TextureIsColourised: true, BaseColour: "#C8202F", SecondColour:
///     "#FFC233"}
class KitData {
public:
    static constexpr const char* kOverlayTexture = "_OverlayTex";

    /// A picture in "Kits/". Its last three characters select the flat shirt.
    std::string KitTextureName;
    bool TextureIsColourised = false;  ///< the picture is a mask for the two colours
    Engine::Color BaseColour = Engine::kWhite;
    Engine::Color SecondColour = Engine::kWhite;

    float BaseColourSaturation() const { return BaseColour.ToHsv().y; }
    float SecondColourSaturation() const { return SecondColour.ToHsv().y; }
    /// The more saturated of the two colours, or the second if they are level; then the other.
    Engine::Color PrimaryVividColour() const;
    Engine::Color SecondaryVividColour() const;
    float BaseColourLuminance() const;
    /// `home` says whether the home side wears it.
    Engine::Color GetNumberColour(bool home, Rulebook::KitRule kitRule) const;

    /// Null unless the name is that of one of our kits: it can come from another user's team.
    std::shared_ptr<Engine::Texture> GetKitTexture() const;
    /// Gives a kit material this pattern and these colours as they are, for portraits and menus.
    void ApplyTo(Engine::Material& material) const;
    /// Gives a material that colours the pattern in the shader the two colours, with their
    /// saturation multiplied by so much.
    void ApplySwapColours(Engine::Material& material, float saturation) const;
};

constexpr bool WearsLightKit(bool home, Rulebook::KitRule kitRule) {
    return home == (kitRule == Rulebook::KitRule::HomeKitIsLight);
}

}  // namespace HockeyBase
