#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "match/rules/rule_keeper.h"

namespace HockeyBase {

class Player;

struct FrozenPuckInfo {
    Player* CommittingPlayer = nullptr;  ///< null for a puck that is stuck on the net
    Engine::Vector2 FrozenPuckPosition;
};
using FrozenPuckEvent = Engine::Event<const FrozenPuckInfo&>;

/// Calls a goalie who smothers or holds the puck for too long.
class FrozenPuckKeeping : public RuleKeeper {
public:
    FrozenPuckEvent OnFrozenPuck;

    void Update() override;

private:
    float _smotherDuration = 0.0f;
};

}  // namespace HockeyBase
