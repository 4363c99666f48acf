#pragma once

#include "players/brain/player_state_base.h"

// Picking up a puck that nobody holds.
namespace HockeyBase {

/// Takes it as soon as it is within reach: for a puck that is meant for him.
class PlayerStateStealPuck : public PlayerStateBase {
public:
    bool IgnoreWhileOffside = false;

protected:
    void OnFrame() override;
    virtual void UpdateStealPuck();

    bool CanReachPuck() const;
    void TakePuck();

private:
    /// Sides that both have a stick on the puck try for it in alternate frames. Otherwise the one
    /// whose brains run first would win every tie.
    bool IsOpponentsTurn() const;
};

/// Tries for it in every frame that it is within reach; the faster it goes, the worse his chances.
class PlayerStateStealPuckAndPossession : public PlayerStateStealPuck {
public:
    float stealDelay = 0.0f;  ///< seconds for which it must have been free

protected:
    void UpdateStealPuck() override;
};

}  // namespace HockeyBase
