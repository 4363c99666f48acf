#include "presentation/characters/skater_contacts.h"

#include "engine/animation/animator.h"
#include "engine/animation/inverse_kinematics.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

using Engine::Vector3;

ENGINE_TYPE(SkaterContacts, Engine::Component);

namespace {

// Places on the model, each in its own bone's space.
const Vector3 kShaftDirection{-1, 1, 0};
const Vector3 kPalm{0, -0.085f, 0};
const Vector3 kHeel{0, -0.17f, -0.065f};
const Vector3 kToe{0, -0.17f, 0.155f};

constexpr float kTopHandHold = 0.4f;  // he never lets go with this one
constexpr float kLowerHandHold = 0.12f;
constexpr float kCloseEnough = 0.004f;

}  // namespace

void SkaterContacts::OnStart() {
    _stick = Object().FindDescendant("Stick");
    _topHand = Object().FindDescendant("Bip001 L Hand");
    _lowerHand = Object().FindDescendant("Bip001 R Hand");
    _feet = {Object().FindDescendant("Bip001 L Foot"), Object().FindDescendant("Bip001 R Foot")};
    if (!_stick || !Engine::Animator::PosesAllBones()) SetEnabled(false);
}

void SkaterContacts::LateUpdate() {
    GripShaft(*_topHand, kTopHandHold);
    GripShaft(*_lowerHand, kLowerHandHold);
    for (const Bone& foot : _feet) KeepAboveIce(*foot);
}

void SkaterContacts::GripShaft(Engine::SceneObject& hand, float hold) const {
    const Vector3 toShaft = Engine::ProjectOnPlane(_stick->Position() - hand.TransformPoint(kPalm),
                                                   _stick->TransformDirection(kShaftDirection));
    const float gap = Engine::Length(toShaft);
    // The pull fades out, so that a hand that is letting go does not snap.
    if (gap > kCloseEnough)
        Engine::ReachWithHand(
            hand, {hand.Position() + toShaft, Engine::InverseLerp(2 * hold, hold, gap)});
}

void SkaterContacts::KeepAboveIce(Engine::SceneObject& foot) const {
    const float depth =
        Object().Position().y - std::min(foot.TransformPoint(kHeel).y, foot.TransformPoint(kToe).y);
    // A leg bends just as an arm does.
    if (depth > kCloseEnough)
        Engine::ReachWithHand(foot, {foot.Position() + Engine::kUp * depth, 1});
}

}  // namespace HockeyBase
