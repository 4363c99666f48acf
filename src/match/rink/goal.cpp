/*
 * Passes a puck's entry from a net trigger on to the goal's event, and switches the goal's lamps
 * and triggers. The triggers and the puck collider are gathered once on creation, and later
 * switching works from that list.
 */
#include "match/rink/goal.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/rink/goal_light.h"
#include "match/rink/goal_puck_collider.h"

namespace HockeyBase {

ENGINE_TYPE(GoalTrigger, PuckTrigger);

ENGINE_TYPE(Goal, Engine::Component)
    .Field("redLight", &Goal::redLight)
    .Field("greenLight", &Goal::greenLight);

void GoalTrigger::OnPuckEntered() {
    Goal* goal = Object().GetComponentInParent<Goal>();
    // The goal passes itself along, so a listener can tell which end was entered.
    goal->onPuckEnteredGoal(goal);
}

void Goal::OnCreate() {
    // Triggers can be switched off, and one that is inactive now would otherwise be missed by
    // later switching.
    constexpr auto kAll = Engine::Inactive::Include;
    for (GoalTrigger* trigger : Object().GetComponentsInChildren<GoalTrigger>(kAll))
        _triggers.emplace_back(trigger);
    _puckCollider = Object().GetComponentInChildren<GoalPuckCollider>(kAll);
}

void Goal::TurnOnRedLight(bool on) {
    if (redLight) redLight->TurnOnLight(on);
}

void Goal::TurnOnGreenLight(bool on) {
    if (greenLight) greenLight->TurnOnLight(on);
}

void Goal::SwitchOnTriggers(bool active) {
    for (const GoalTrigger* trigger : _triggers) trigger->Object().SetActive(active);
}

void Goal::OnPeriodStart(Rulebook::PeriodType periodType, int) {
    if (periodType == Rulebook::PeriodType::Shootout) SwitchOnTriggers(true);
}

}  // namespace HockeyBase
