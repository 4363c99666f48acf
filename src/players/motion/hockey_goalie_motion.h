#pragma once

#include "players/motion/hockey_player_motion.h"

namespace HockeyBase {

/// A goalie's skating: he shuffles in his stances, stays put on the puck, and stretches to save.
class HockeyGoalieMotion : public HockeyPlayerMotion {
public:
    Engine::Vector2 desiredSaveNormalisedPosition;  ///< -1 to 1 across and up his save box
    float desiredSaveIntensity = 0.0f;              ///< 0 to 1: how far the save is blended in

    using HockeyPlayerMotion::ForceCurrentState;
    using HockeyPlayerMotion::ForceHalt;
    void ForceCurrentState(float headingAngle, float forwardVelocity, float rightVelocity,
                           float turnFactor, float saveIntensity, AnimationState currentState);
    void ForceHalt(float headingAngle) override;
    float PuckPossessionBlendOutDuration() const override { return 0.5f; }

    void Update() override;

protected:
    void SideDrift() override;

private:
    void NormalGoalieMotion();
    void SaveMotion();
    void SaveUpdate();
};

}  // namespace HockeyBase
