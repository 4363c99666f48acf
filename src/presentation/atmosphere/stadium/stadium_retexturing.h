#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "shell/scene_field.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace HockeyBase {

class Match;

/// Dresses the stadium for whoever is at home, by replacing the texture of some of its materials.
class StadiumRetexturing : public Engine::Component {
public:
    struct Mapping {
        Shell::SceneField SceneField;
        std::shared_ptr<Engine::Texture> UserHomeTexture;
        std::shared_ptr<Engine::Texture> AIHomeTexture;
    };

    /// For trying out a sheet: it is put on as soon as the scene loads.
    std::shared_ptr<Engine::Texture> DebugTestTexture;
    std::vector<std::shared_ptr<Engine::Material>> SourceMaterials;
    std::vector<Mapping> Mappings;  ///< at least one

    /// Once for each load of the scene.
    void PerformRetexture(const Match* match);

private:
    void OnCreate() override;
    std::shared_ptr<Engine::Texture> GetTexture(const Match* match) const;
    const Mapping& SceneMapping() const;
};

}  // namespace HockeyBase
