/*
 * Times a goalie who has the puck and raises OnFrozenPuck once he has smothered it for over half a
 * second, or otherwise kept it for over five. Smothering is summed here from frame to frame, while
 * the holding time comes from possessionKeeping.
 */
#include "match/rules/frozen_puck_keeping.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "match/rink/puck.h"
#include "match/rules/possession_keeping.h"
#include "match/states/match_state_manager.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

constexpr float kLongestSmotherSeconds = 0.5f;
constexpr float kLongestHoldSeconds = 5.0f;
const int kSmotherState = Engine::NameHash("Smother");

}  // namespace

ENGINE_TYPE(FrozenPuckKeeping, RuleKeeper);

void FrozenPuckKeeping::Update() {
    Player* carrier = GetPuck().PossessionPlayer();
    if (!IsClockRunning() || !carrier || !carrier->IsGoalieOrExtra()) {
        // Reset only here, so spells of smothering within one possession add up: 0.3 and later
        // another 0.3 seconds exceed the limit.
        _smotherDuration = 0;
        return;
    }
    const bool smothering = carrier->stateManager->GetCurrentStateHash() == kSmotherState;
    if (smothering) _smotherDuration += Engine::Time::Delta();
    const bool frozen =
        smothering ? _smotherDuration > kLongestSmotherSeconds
                   : Manager().possessionKeeping->PossessionPlayerRealtime() > kLongestHoldSeconds;
    // Raised again on the next Update if the clock still runs and he still has the puck.
    if (frozen) OnFrozenPuck({carrier, GetPuck().RinkPosition()});
}

}  // namespace HockeyBase
