/*
 * Passes the user's commands on to the brain of the skater he controls. Passes, shots and
 * clearances go through TakeCommand, which also takes the skater back from the autopilot; chases
 * go through TakeChase, which respects the autopilot unless forced. Without a controlled skater
 * the commands do nothing.
 */
#include "players/brain/human_controller.h"

#include "engine/core/type_table.h"
#include "match/rink/rink_math.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace HockeyBase {

ENGINE_TYPE(HumanController, Engine::Component);

namespace {

// A tapped pass goes at full strength, 1. NaN equals nothing, itself included, so only isnan can
// detect it.
float PassIntensity(float intensity) {
    return std::isnan(intensity) ? 1.0f : intensity;
}

// A tapped shot gets a random strength, so two taps can differ.
float ShotIntensity(float intensity) {
    return std::isnan(intensity) ? RandomRangeNormalDistribution(0, 1) : intensity;
}

}  // namespace

// The old skater is released before the new one is taken. His chases are dropped through his
// brain, not through this class's own setters, which would make him throw a check. Choosing the
// same skater again restarts control but keeps his chases.
void HumanController::SetControlledPlayer(Player* player) {
    if (_controlledPlayer) {
        PlayerStateManager& brain = *_controlledPlayer->stateManager;
        brain.EndHumanControl();
        if (player != _controlledPlayer) {
            brain.SetBodyCheckChaseState(false);
            brain.SetPokeCheckChaseState(false);
        }
    }
    _controlledPlayer = player;
    if (player) player->stateManager->StartHumanControl(this);
}

void HumanController::StartActiveRequest() {
    if (_controlledPlayer) active = true;
}

// Wakes the controller even if the brain then refuses the command.
PlayerStateManager* HumanController::TakeCommand() {
    StartActiveRequest();
    return _controlledPlayer ? _controlledPlayer->stateManager.Get() : nullptr;
}

void HumanController::StartPass(bool longPass, float intensity) {
    if (auto* brain = TakeCommand()) brain->StartPass(PassIntensity(intensity), longPass);
}

void HumanController::StartPass(Engine::Vector2 direction, float intensity, bool correctVelocity) {
    if (auto* brain = TakeCommand()) {
        brain->StartPass(direction, PassIntensity(intensity), correctVelocity);
    }
}

void HumanController::StartWristShot(float intensity) {
    if (auto* brain = TakeCommand()) brain->StartWristShot(ShotIntensity(intensity));
}

// The target goes in first, so that it is in place when the shot is requested.
void HumanController::StartWristShot(Engine::Vector2 goalTarget, float intensity) {
    if (auto* brain = TakeCommand()) brain->SetWristShotTarget(goalTarget);
    StartWristShot(intensity);
}

void HumanController::StartSlapShot() {
    if (auto* brain = TakeCommand()) brain->StartSlapShot();
}

void HumanController::ReleaseSlapShot(float intensity) {
    if (auto* brain = TakeCommand()) brain->ReleaseSlapShot(ShotIntensity(intensity));
}

void HumanController::ReleaseSlapShot(Engine::Vector2 goalTarget, float intensity) {
    if (auto* brain = TakeCommand()) brain->SetSlapShotTarget(goalTarget);
    ReleaseSlapShot(intensity);
}

void HumanController::StartOneTimerShot(float intensity) {
    if (auto* brain = TakeCommand()) brain->StartOneTimerShot(ShotIntensity(intensity));
}

void HumanController::StartClearance(bool hardClearance) {
    PlayerStateManager* brain = TakeCommand();
    if (!brain) return;
    if (hardClearance) {
        brain->StartHardClearance();
    } else {
        brain->StartFloatClearance();
    }
}

// Starting a chase makes the skater the chaser; ending one leaves that role as it is.
PlayerStateManager* HumanController::TakeChase(bool chase, bool forceWhenInactive) const {
    if (!_controlledPlayer || !(active || forceWhenInactive)) return nullptr;
    PlayerStateManager* brain = _controlledPlayer->stateManager;
    if (chase) brain->SetPlayerChaser(true);
    return brain;
}

// The check is requested before the chase is cleared, as the old value shows that a chase was
// held. Calls of true, false, false make one check, at the first false.
void HumanController::SetPokeCheckChaseState(bool pokeCheckChase, bool forceWhenInactive) {
    PlayerStateManager* brain = TakeChase(pokeCheckChase, forceWhenInactive);
    if (!brain) return;
    if (brain->PokeCheckChasing && !pokeCheckChase) brain->StartPokeCheck();
    brain->SetPokeCheckChaseState(pokeCheckChase);
}

void HumanController::SetBodyCheckChaseState(bool bodyCheckChase, bool forceWhenInactive) {
    PlayerStateManager* brain = TakeChase(bodyCheckChase, forceWhenInactive);
    if (!brain) return;
    if (brain->BodyCheckChasing && !bodyCheckChase) brain->StartBodyCheck();
    brain->SetBodyCheckChaseState(bodyCheckChase);
}

}  // namespace HockeyBase
