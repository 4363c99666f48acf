#pragma once

#include "players/brain/player_state_base.h"

namespace HockeyBase {

/// Being checked: a stumble or a fall, after which "Ready" gives the brain back to play.
class PlayerStateDepossess : public PlayerStateBase {
public:
    enum class CheckType { Poke, Body };

    CheckType checkType = CheckType::Poke;
    Engine::Ref<Player> checkingPlayer;
    bool keepPuck = false;
    float intensity = 0.0f;  ///< turned towards the checker's side, unless it is 100 or more

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void OnEndEvent(int animationStateHash, int animationStateTagHash);

    int _awaitedTag = 0;
};

}  // namespace HockeyBase
