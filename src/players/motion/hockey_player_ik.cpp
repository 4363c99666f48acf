/*
 * Holds one look-at goal and two hand goals, which other code sets through the desired fields, and
 * copies them into the animator's goals on each IK pass.
 */
#include "players/motion/hockey_player_ik.h"

#include "engine/animation/animator.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(HockeyPlayerIK, Engine::Component);

void HockeyPlayerIK::OnStart() {
    // The animator must be on this same object.
    Object().GetComponent<Engine::Animator>()->OnIKPass.Add(this, &HockeyPlayerIK::OnIKPass);
}

void HockeyPlayerIK::ResetIK() {
    desiredLookAt = desiredLeftHandPosition = desiredRightHandPosition = {};
    // Zero weights take the goals' influence away, whatever the positions.
    desiredLookAtWeight = desiredLeftHandWeight = desiredRightHandWeight = 0.0f;
}

void HockeyPlayerIK::OnIKPass(Engine::IKGoals& goals) const {
    goals.lookAt = {desiredLookAt, desiredLookAtWeight};
    goals.leftHand = {desiredLeftHandPosition, desiredLeftHandWeight};
    goals.rightHand = {desiredRightHandPosition, desiredRightHandWeight};
}

}  // namespace HockeyBase
