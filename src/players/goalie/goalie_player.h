#pragma once

#include <memory>
#include <optional>

#include "players/player.h"

namespace HockeyBase {

class GoalieSaveParameters;
class GoalieStateManager;

/// A player with a save box in front of him.
class GoaliePlayer : public Player {
public:
    /// Where and when a shot crosses the plane in which he saves.
    struct PlanarIntercept {
        Engine::Vector3 localPosition;
        Engine::Vector3 worldPosition;
        float time = Engine::kInfinity;
    };

    std::shared_ptr<GoalieSaveParameters> saveParameters;  ///< of his present stance

    GoalieStateManager& GetGoalieStateManager() const;
    std::optional<PlanarIntercept> ComputePlanarIntercept(Engine::Vector3 puckPosition,
                                                          Engine::Vector3 puckVelocity) const;
    /// -1 to 1 across the box, and from the ice to its top.
    Engine::Vector2 GetNormalisedCalculatedSavePosition(Engine::Vector3 localPosition) const;
    bool IsSavePossible(Engine::Vector3 localPosition) const;
    bool IsSaveAttemptable(Engine::Vector3 localPosition) const;

protected:
    void UpdateStealRange() override;

private:
    bool IsWithinReach(Engine::Vector3 localPosition, Engine::Vector2 radius) const;
};

}  // namespace HockeyBase
