#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Material;
class PropertyBlock;
class Texture;
}  // namespace Engine

namespace HockeyBase {

struct PlayerAppearance;

/// The textures that a player's appearance chooses among: a base for whatever dresses a head.
/// Each index wraps round its own list.
struct SkinTextures {
    using Textures = std::vector<std::shared_ptr<Engine::Texture>>;

    Textures MainSkinTextures;           ///< by `FaceType`
    Textures MainSkinNormalMapTextures;  ///< by `FaceType`
    Textures OverlaySkinTextures;        ///< by `SkinToneOverlay`

    void ApplySkin(const PlayerAppearance& appearance, Engine::PropertyBlock& properties) const;
    void ApplySkin(const PlayerAppearance& appearance, Engine::Material& material) const;
};

}  // namespace HockeyBase
