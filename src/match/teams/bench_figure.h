#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Material;
}

namespace HockeyBase {

class Player;

/// The poses that the figures on a bench take: what a bench asks of whoever makes them.
class BenchPoses : public Engine::Component {
public:
    /// Makes the poses ready. Later calls do nothing.
    virtual void Initialise() = 0;
    virtual int PoseCount() const = 0;
};

/// A cheap still figure that sits in for a player on a bench: what the bench asks of it.
class BenchFigure : public Engine::Component {
public:
    /// A number past the poses' count wraps around.
    virtual void TakePose(BenchPoses& poses, int index) = 0;
    /// Skin, kit, pads, mask.
    virtual void AssignMaterials(
        const std::vector<std::shared_ptr<Engine::Material>>& materials) = 0;
    /// Takes on the looks of the player whom it sits in for.
    virtual void AssignPlayer(const Player& player) = 0;
};

}  // namespace HockeyBase
