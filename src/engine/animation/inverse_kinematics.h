#pragma once

#include "engine/animation/ik_goals.h"

namespace Engine {

class SceneObject;

/// Bends the two bones above the hand, keeping the elbow on its side and the hand's own rotation.
void ReachWithHand(SceneObject& hand, const IKGoal& goal);
/// Turns `facing`, a direction in the head's own space, towards the goal as far as a neck allows.
void TurnHead(SceneObject& head, Vector3 facing, const IKGoal& goal);

}  // namespace Engine
