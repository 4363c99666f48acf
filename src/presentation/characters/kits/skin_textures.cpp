/*
 * Chooses a player's skin, normal map and overlay from three lists and sets them on a material or
 * a property block. Both public overloads go through one template, so the two targets get the same
 * textures.
 */
#include "presentation/characters/kits/skin_textures.h"

#include <stdexcept>

#include "engine/render/assets/material.h"
#include "players/player_appearance.h"

namespace HockeyBase {
namespace {

template <class Index>
const std::shared_ptr<Engine::Texture>& Pick(const SkinTextures::Textures& textures, Index index) {
    // An empty list must be caught before the remainder, which is undefined for a divisor of 0. In
    // a list of 5, index 7 picks entry 2.
    if (textures.empty()) throw std::out_of_range("a list of skin textures is empty");
    return textures[static_cast<std::size_t>(index) % textures.size()];
}

template <class Target>
void Apply(const SkinTextures& skins, const PlayerAppearance& appearance, Target& target) {
    target.SetTexture("_MainTex", Pick(skins.MainSkinTextures, appearance.FaceType));
    target.SetTexture("_BumpMap", Pick(skins.MainSkinNormalMapTextures, appearance.FaceType));
    target.SetTexture("_OverlayTex", Pick(skins.OverlaySkinTextures, appearance.SkinToneOverlay));
}

}  // namespace

void SkinTextures::ApplySkin(const PlayerAppearance& appearance,
                             Engine::PropertyBlock& properties) const {
    Apply(*this, appearance, properties);
}

void SkinTextures::ApplySkin(const PlayerAppearance& appearance, Engine::Material& material) const {
    Apply(*this, appearance, material);
}

}  // namespace HockeyBase
