#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Material;
}

namespace HockeyBase {

class Player;
class PlayerData;

/// Makes the players of a match, bodies and all: what the match generator asks of whoever builds
/// them. The generator holds one for skaters and one for goalies.
class PlayerBuilder : public Engine::Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;

    /// `playerIndex` is his place in the team's list. He is active when this returns.
    virtual Player* GeneratePlayer(const std::shared_ptr<PlayerData>& playerData, int playerIndex,
                                   const MaterialList& kitMaterials,
                                   const MaterialList& padsMaterials,
                                   const MaterialList& maskMaterials) = 0;
    /// The last player of a match has been made.
    virtual void FinishWithModelPrefab() = 0;
    /// The match is over, and what its players were made of may go.
    virtual void ReleaseMatchMeshes() = 0;
    /// The skin that the still figures on the benches wear.
    virtual std::shared_ptr<Engine::Material> BenchSkinMaterial() const = 0;
};

}  // namespace HockeyBase
