/*
 * Gives goalie behaviours typed access to their manager, player and motion by downcasting what the
 * general player state returns. The casts are to references, so a behaviour carried by anyone but
 * a goalie throws std::bad_cast.
 */
#include "players/goalie/goalie_state_base.h"

#include "engine/core/type_table.h"
#include "players/goalie/goalie_player.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/motion/hockey_goalie_motion.h"

namespace HockeyBase {

ENGINE_TYPE(GoalieStateBlank, PlayerStateBlank);
ENGINE_TYPE(GoalieStateBase, GoalieStateBlank);
ENGINE_TYPE(GoalieStateMachineBase, GoalieStateBlank);

GoalieStateManager& GoalieStateBlank::GoalieManager() const {
    return dynamic_cast<GoalieStateManager&>(StateManager());
}

GoaliePlayer& GoalieStateBlank::Goalie() const {
    return dynamic_cast<GoaliePlayer&>(GetPlayer());
}

HockeyGoalieMotion& GoalieStateBlank::GoalieMotion() const {
    return dynamic_cast<HockeyGoalieMotion&>(PlayerMotion());
}

}  // namespace HockeyBase
