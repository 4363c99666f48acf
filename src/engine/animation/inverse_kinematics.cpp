/*
 * Adjusts posed bones so that a hand reaches a point or a head turns to one, each by the weight of
 * its goal. The arm is solved as a triangle of shoulder, elbow and wrist, then the upper arm and
 * the forearm are swung in turn. Both functions start from the bones' present rotations, so the
 * animated pose has to be written first.
 */
#include "engine/animation/inverse_kinematics.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kMostHeadTurnDegrees = 70;
/// An arm is never quite straight or quite folded, so its elbow always has a side.
constexpr float kArmSlack = 0.002f;

bool IsWanted(const IKGoal& goal) {
    // A position that is infinite or not a number would spread into the rotations.
    return goal.weight > 0 && std::isfinite(SqrLength(goal.position));
}

/// Swings a bone so that a point that it carries comes to lie in the direction of `target`.
void Aim(SceneObject& bone, Vector3 carried, Vector3 target) {
    const Vector3 joint = bone.Position();
    bone.SetRotation(FromToRotation(carried - joint, target - joint) * bone.Rotation());
}

}  // namespace

void ReachWithHand(SceneObject& hand, const IKGoal& goal) {
    if (!IsWanted(goal)) return;
    SceneObject& forearm = *hand.Parent();
    SceneObject& upperArm = *forearm.Parent();
    const Vector3 shoulder = upperArm.Position(), elbow = forearm.Position(),
                  wrist = hand.Position();
    // The weight moves the target, not the angles: at 0.5 the wrist aims halfway between its
    // animated place and the goal.
    const Vector3 toTarget = Lerp(wrist, goal.position, goal.weight) - shoulder;
    const Vector3 along = Normalized(toTarget);
    const float upper = Distance(shoulder, elbow), lower = Distance(elbow, wrist);
    if (along == Vector3(0) || upper < kArmSlack || lower < kArmSlack) return;

    const float reach =
        Clamp(Length(toTarget), std::abs(upper - lower) + kArmSlack, upper + lower - kArmSlack);
    // The law of cosines gives how far along the line to the target the elbow lies: bones of 3 and
    // 3 with a reach of 4 give 2, and so about 2.24 sideways.
    const float elbowAlong = (reach * reach + upper * upper - lower * lower) / (2 * reach);
    const float elbowOut = std::sqrt(std::max(upper * upper - elbowAlong * elbowAlong, 0.0f));
    const Vector3 swungElbow = FromToRotation(wrist - shoulder, along) * (elbow - shoulder);
    Vector3 out = Normalized(ProjectOnPlane(swungElbow, along));
    // A straight arm has no side of its own to keep.
    if (out == Vector3(0)) out = LookRotation(along) * -kUp;

    const Quaternion handRotation = hand.Rotation();
    Aim(upperArm, elbow, shoulder + along * elbowAlong + out * elbowOut);
    // The first swing has moved the hand, so its position is read again.
    Aim(forearm, hand.Position(), shoulder + along * reach);
    hand.SetRotation(handRotation);
}

void TurnHead(SceneObject& head, Vector3 facing, const IKGoal& goal) {
    if (!IsWanted(goal)) return;
    const Quaternion whole =
        FromToRotation(head.TransformDirection(facing), goal.position - head.Position());
    // The limit comes before the weight: a turn of 100 degrees is cut to 70, and a weight of 0.5
    // then makes 35.
    const Quaternion allowed = RotateTowards(Quaternion(), whole, kMostHeadTurnDegrees);
    head.SetRotation(Slerp(Quaternion(), allowed, goal.weight) * head.Rotation());
}

}  // namespace Engine
