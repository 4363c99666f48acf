/*
 * Derives from a kit's two colours what other code needs to draw it: the vivid colour, a readable
 * number colour and the settings of a material. Both material methods put the base colour in the G
 * swap and the second colour in the R swap, so the two must stay in step.
 */
#include "match/teams/kit_data.h"

#include "engine/content/resources.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"

namespace HockeyBase {

ENGINE_TYPE(KitData)
    .Field("KitTextureName", &KitData::KitTextureName)
    .Field("TextureIsColourised", &KitData::TextureIsColourised)
    .Field("BaseColour", &KitData::BaseColour)
    .Field("SecondColour", &KitData::SecondColour);

Engine::Color KitData::PrimaryVividColour() const {
    return BaseColourSaturation() > SecondColourSaturation() ? BaseColour : SecondColour;
}

Engine::Color KitData::SecondaryVividColour() const {
    return BaseColourSaturation() > SecondColourSaturation() ? SecondColour : BaseColour;
}

float KitData::BaseColourLuminance() const {
    // The weights add up to 1, so white gives 1. The red #C8202F gives about 0.33, which counts as
    // dark.
    return 0.299f * BaseColour.r + 0.587f * BaseColour.g + 0.114f * BaseColour.b;
}

Engine::Color KitData::GetNumberColour(bool home, Rulebook::KitRule kitRule) const {
    // A side due to wear the light kit gets black numbers however dark its base colour is.
    const bool isLight = WearsLightKit(home, kitRule) || BaseColourLuminance() >= 0.5f;
    return isLight ? Engine::kBlack : Engine::kWhite;
}

std::shared_ptr<Engine::Texture> KitData::GetKitTexture() const {
    // A resource name may end in "#part", and a kit's never does.
    if (KitTextureName.find('#') != std::string::npos) return nullptr;
    return Engine::Resources::Load<Engine::Texture>("Kits/" + KitTextureName);
}

void KitData::ApplyTo(Engine::Material& material) const {
    // Without a picture the material keeps its present texture, but still takes the colours.
    if (auto texture = GetKitTexture()) material.SetMainTexture(std::move(texture));
    material.SetColor("_ColorSwapG", BaseColour);
    material.SetColor("_ColorSwapR", SecondColour);
}

void KitData::ApplySwapColours(Engine::Material& material, float saturation) const {
    const auto saturated = [saturation](Engine::Color colour) {
        const Engine::Vector3 hsv = colour.ToHsv();
        // Hue and value stay as they are. A saturation of 0.8 times 1.5 would be 1.2 and is held
        // at 1.
        return Engine::Color::FromHsv(hsv.x, Engine::Clamp01(hsv.y * saturation), hsv.z);
    };
    material.SetColor("_ColorSwapG", saturated(BaseColour));
    material.SetColor("_ColorSwapR", saturated(SecondColour));
}

}  // namespace HockeyBase
