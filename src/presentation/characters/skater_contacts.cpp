#include "presentation/characters/skater_contacts.h"

#include "engine/animation/animator.h"
#include "engine/animation/inverse_kinematics.h"
#include "engine/core/type_table.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/teams/team.h"
#include "players/player.h"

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

Vector3 ShaftPointUnder(const Engine::SceneObject& stick, const Engine::SceneObject& hand) {
    const Vector3 heel = stick.Position();
    const Vector3 shaft = Engine::Normalized(stick.TransformDirection(kShaftDirection));
    return heel + shaft * Engine::Dot(hand.TransformPoint(kPalm) - heel, shaft);
}

}  // namespace

void SkaterContacts::OnStart() {
    _stick = Object().FindDescendant("Stick");
    _topHand = Object().FindDescendant("Bip001 L Hand");
    _lowerHand = Object().FindDescendant("Bip001 R Hand");
    _feet = {Object().FindDescendant("Bip001 L Foot"), Object().FindDescendant("Bip001 R Foot")};
    _player = Object().GetComponent<Player>();
    if (_player) _puckBone = _player->PuckBone();
    if (!_stick || !Engine::Animator::PosesAllBones()) SetEnabled(false);
}

void SkaterContacts::LateUpdate() {
    // The puck has been placed for this frame: its late update comes first.
    if (const Puck* puck = CarriedPuck()) MeetCarriedPuck(*puck);
    GripShaft(*_topHand, kTopHandHold);
    GripShaft(*_lowerHand, kLowerHandHold);
    for (const Bone& foot : _feet) KeepAboveIce(*foot);
}

const Puck* SkaterContacts::CarriedPuck() const {
    if (!_player || !_puckBone || !_player->team || !_player->team->match) return nullptr;
    const Puck* puck = _player->team->match->GetPuck();
    return puck && puck->PossessionPlayer() == _player.Get() ? puck : nullptr;
}

void SkaterContacts::MeetCarriedPuck(const Puck& puck) {
    const Vector3 held = _puckBone->Position();
    const Vector3 placed = puck.Object().Position();
    if (Engine::Distance(held, placed) <= kCloseEnough) return;

    // The stick swings about the top hand and slides through it, as far as the puck has moved.
    const Vector3 pivot = ShaftPointUnder(*_stick, *_topHand);
    const Vector3 from = held - pivot, to = placed - pivot;
    const Engine::Quaternion swing = Engine::FromToRotation(from, to);
    const Vector3 slide = Engine::Normalized(to) * (Engine::Length(to) - Engine::Length(from));
    const auto moved = [&](Vector3 point) { return pivot + swing * (point - pivot) + slide; };

    // The hands go with the stick that they hold; GripShaft then settles them on the shaft.
    const Vector3 lowerGrip = ShaftPointUnder(*_stick, *_lowerHand);
    _stick->SetPosition(moved(_stick->Position()));
    _stick->SetRotation(swing * _stick->Rotation());
    Engine::ReachWithHand(*_topHand, {_topHand->Position() + slide, 1});
    Engine::ReachWithHand(*_lowerHand, {_lowerHand->Position() + moved(lowerGrip) - lowerGrip, 1});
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
