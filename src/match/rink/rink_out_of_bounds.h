#pragma once

#include "engine/math/vector.h"
#include "match/rink/puck_trigger.h"

namespace HockeyBase {

class MatchStateManager;
class Player;

struct OutOfBoundsInfo {
    Player* CommittingPlayer = nullptr;  ///< the last to touch the puck, if anybody has
    Engine::Vector2 OutOfBoundsPosition;
};

/// A volume beyond the glass that stops play when a loose puck enters it.
class RinkOutOfBounds : public PuckTrigger {
public:
    Engine::Ref<MatchStateManager> matchStateManager;

private:
    void OnPuckEntered() override;
};

}  // namespace HockeyBase
