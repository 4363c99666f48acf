/*
 * Lets the first touch drag the object over the ice and throws it when the touches end. An engaged
 * _dragStartPosition marks a drag in progress: Drag sets it and Throw clears it, so one drag gives
 * one throw.
 */
#include "match/rink/puck_touch.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {
namespace {

constexpr float kDragHeight = 0.2f;
constexpr float kHighestLobSpeed = 10;

}  // namespace

ENGINE_TYPE(PuckTouch, Engine::Component);

void PuckTouch::FixedUpdate() {
    if (!Engine::Input::Touches().empty()) {
        Drag(Engine::Input::Touches().front().Position);
    } else if (_dragStartPosition) {
        Throw();
    }
}

void PuckTouch::Drag(Engine::Vector2 screenPoint) {
    const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(screenPoint);
    // Distance along the ray to the plane y = 0: from height 10 with a slope of -0.5 it is 20. A
    // level ray or one pointing away fails the test, and the object stays put.
    if (const float distance = -ray.origin.y / ray.direction.y;
        distance > 0 && std::isfinite(distance)) {
        Object().SetPosition(ray.origin + ray.direction * distance + Engine::kUp * kDragHeight);
    }
    if (_dragStartPosition) {
        _dragTime += Engine::Time::FixedDelta();
        return;
    }
    auto& body = *Object().GetComponent<Engine::RigidBody>();
    body.SetVelocity({});
    body.SetAngularVelocity({});
    _dragStartPosition = Object().Position();
    _dragTime = 0;
}

void PuckTouch::Throw() {
    // The extra step keeps the divisor above zero when the touch lasted a single step and
    // _dragTime is still 0.
    Engine::Vector3 velocity =
        (Object().Position() - *_dragStartPosition) / (_dragTime + Engine::Time::FixedDelta());
    velocity.y = Engine::Random::Range(0.0f, kHighestLobSpeed);
    Object().GetComponent<Engine::RigidBody>()->SetVelocity(velocity);
    _dragStartPosition.reset();
}

}  // namespace HockeyBase
