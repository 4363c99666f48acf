/*
 * Turns requests about a goalie into flags and triggers on his brain, and gives the save state the
 * details it needs before a save is triggered. It also decides whether the puck can touch him: the
 * body colliders gathered at the start are paired with the puck's collider, and those pairs are
 * switched off while saving is ignored. A shootout's forced result can set that switch, and the
 * next time a shootout goes into play it is cleared.
 */
#include "players/goalie/goalie_state_manager.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "match/states/match_state_paths.h"
#include "players/brain/state_world.h"
#include "players/goalie/goalie_possession_states.h"
#include "players/goalie/goalie_save_states.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(GoalieStateManager, PlayerStateManager);

namespace {

/// The trunk, and each limb from the body outwards.
std::vector<std::string> BodyPartPaths() {
    const std::string pelvis = "Bip001/Bip001 Pelvis";
    const std::string spine = pelvis + "/Bip001 Spine";
    // Eleven paths come out: the spine, three bones for each arm and two for each leg.
    std::vector<std::string> paths{spine};
    const auto addLimb = [&](std::string path, char side,
                             std::initializer_list<const char*> bones) {
        // The path is the lambda's own copy and grows with each bone, so a child's path contains
        // its parent's: the left Thigh is added first, then the Calf beneath it.
        for (const char* bone : bones)
            paths.push_back(path += fmt::format("/Bip001 {} {}", side, bone));
    };
    for (const char side : {'R', 'L'}) {
        addLimb(fmt::format("{}/Bip001 Spine1/Bip001 Spine2/Bip001 {} Clavicle", spine, side), side,
                {"UpperArm", "Forearm", "Hand"});
    }
    for (const char side : {'L', 'R'}) addLimb(pelvis, side, {"Thigh", "Calf"});
    return paths;
}

}  // namespace

void GoalieStateManager::OnStart() {
    PlayerStateManager::OnStart();
    // Not at creation: his skeleton is built after that.
    CollectBodyColliders();
    // The match is reached through the team AI, so without one there is nothing to subscribe to.
    if (!teamAI) return;
    teamAI->team->match->StateManager->State(kShootoutInPlayState)
        .OnEnterState.Add(this, &GoalieStateManager::OnShootoutInPlay);
}

void GoalieStateManager::OnEnable() {
    PlayerStateManager::OnEnable();
    // May be null if the brain has no save state; StartSave and ForceSave both check for that.
    _saveState = Brain().GetBehaviour<GoalieStateSave>();
    OnGoalieForceSave.Add(this, &GoalieStateManager::OnGoalieForceSaveRequested);
}

void GoalieStateManager::OnDisable() {
    PlayerStateManager::OnDisable();
    OnGoalieForceSave.Remove(this);
}

void GoalieStateManager::CollectBodyColliders() {
    for (const std::string& path : BodyPartPaths()) {
        const SceneObject* part = player->Object().Find(path);
        if (!part) {
            Log::Error("Body collider on Goalie not found: {}", path);
            // One missing bone costs only its own colliders; the rest are still collected.
            continue;
        }
        for (Collider* collider : part->GetComponents<Collider>())
            _bodyColliders.push_back(collider);
    }
}

Collider* GoalieStateManager::PuckCollider() {
    // A found collider is kept. While he has no team, or the box is missing, null is returned and
    // the next call looks again.
    if (_puckCollider || !player->team) return _puckCollider;
    if (const SceneObject* box = player->team->match->GetPuck()->Object().Find("Box")) {
        _puckCollider = box->GetComponent<Collider>();
    } else {
        Log::Error("Puck box collider not found");
    }
    return _puckCollider;
}

void GoalieStateManager::SetIgnoreSaving(bool ignore) {
    // The exchange stores the new value and yields the old one, so repeating the same value does
    // not touch the physics pairs again.
    if (std::exchange(_ignoreSaving, ignore) != ignore) IgnoreBodyColliderPuckCollisions(ignore);
}

void GoalieStateManager::IgnoreBodyColliderPuckCollisions(bool ignore) {
    Collider* puck = PuckCollider();
    if (!puck) return;
    // The pairs are switched one by one, so the puck still collides with everything else.
    for (Collider* part : _bodyColliders) Physics::IgnoreCollision(*part, *puck, ignore);
}

void GoalieStateManager::StartSave(Vector3 initialPuckPosition, Vector3 puckVelocity) {
    // The motion goes in before the trigger, so that the save state already has it when the brain
    // reacts.
    if (_saveState) _saveState->SetPuckMotion(initialPuckPosition, puckVelocity);
    // The end of the save before, if it has not been acted on yet, would end this one.
    SetFlag(BrainParameter::kReady, false);
    Fire(BrainParameter::kSave);
}

void GoalieStateManager::ForceSave(bool forceSave, bool forceCatch) {
    if (!_saveState) return;
    _saveState->GetStateManager(Brain());
    _saveState->StartSave(forceSave, forceCatch);
}

void GoalieStateManager::OnGoalieForceSaveRequested(bool forceSave, bool forceCatch) {
    ForceSave(forceSave, forceCatch);
    const Team& team = *player->team;
    // Only a refused save by a human-controlled team in a shootout lets the puck through.
    // OnShootoutInPlay makes him solid again for the next attempt.
    if (!forceSave && team.humanControl && team.match->StateManager->timeKeeping->IsShootout()) {
        SetIgnoreSaving(true);
    }
}

void GoalieStateManager::EndSave() {
    Fire(BrainParameter::kReady);
}

void GoalieStateManager::StartHoldToChest() {
    SetFlag(BrainParameter::kHoldToChest, true);
}

void GoalieStateManager::EndHoldToChest() {
    SetFlag(BrainParameter::kHoldToChest, false);
}

void GoalieStateManager::StartSmother() {
    SetFlag(BrainParameter::kSmother, true);
}

void GoalieStateManager::EndSmother() {
    SetFlag(BrainParameter::kSmother, false);
}

void GoalieStateManager::SetForcePassOut(bool forcePassOut) {
    // Each possession state holds its own flag, so the value reaches only a state that is live
    // now; otherwise the call changes nothing.
    if (auto* held = LiveState<GoalieStateHeldPlayerPossession>())
        held->ForcePassOut = forcePassOut;
    if (auto* onStick = LiveState<GoalieStatePlayerPossession>())
        onStick->ForcePassOut = forcePassOut;
}

void GoalieStateManager::ResetActions() {
    ResetCommonActions();
    for (const int parameter :
         {BrainParameter::kSave, BrainParameter::kHoldToChest, BrainParameter::kSmother})
        SetFlag(parameter, false);
}

}  // namespace HockeyBase
