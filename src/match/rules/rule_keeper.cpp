/*
 * Looks up the match once, on creation, among the object's parents, and reaches the state manager,
 * rulebook and puck through it.
 */
#include "match/rules/rule_keeper.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"

namespace HockeyBase {

ENGINE_TYPE(RuleKeeper, Engine::Component);

// The accessors dereference the match unchecked, so a keeper needs one above it before they are
// used.
void RuleKeeper::OnCreate() {
    _match = Object().GetComponentInParent<Match>();
}

MatchStateManager& RuleKeeper::Manager() const {
    return *_match->StateManager;
}

const Rulebook& RuleKeeper::Rules() const {
    return *_match->GetRulebook();
}

Puck& RuleKeeper::GetPuck() const {
    return *_match->GetPuck();
}

bool RuleKeeper::IsClockRunning() const {
    return Manager().timeKeeping->inPlay;
}

}  // namespace HockeyBase
