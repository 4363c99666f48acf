/*
 * Stops play when a loose puck enters the volume, reporting the last player to touch it and the
 * place where it went in.
 */
#include "match/rink/rink_out_of_bounds.h"

#include "engine/core/type_table.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rules/possession_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"

namespace HockeyBase {

ENGINE_TYPE(RinkOutOfBounds, PuckTrigger);

void RinkOutOfBounds::OnPuckEntered() {
    // Nothing is reported unless inPlay is set, so a puck landing here after a stoppage causes no
    // second one.
    if (!matchStateManager || !matchStateManager->timeKeeping->inPlay) return;
    const Puck& puck = *matchStateManager->match->GetPuck();
    if (puck.PossessionPlayer()) return;
    Player* lastToTouch =
        matchStateManager->possessionKeeping->GetNonNullPersistentPreviousPossessionPlayer(false);
    matchStateManager->StopPlayOutOfBounds({lastToTouch, puck.RinkPosition()});
}

}  // namespace HockeyBase
