/*
 * Turns the puck's collisions into sounds: SoundOf picks the sound from what was struck, and the
 * strength of the impulse goes with it to the puck's one source.
 */
#include "presentation/audio/puck_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_table.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "match/rink/layer.h"

namespace HockeyBase {

ENGINE_TYPE(PuckAudio, Engine::Component)
    .Field("HitFrame", &PuckAudio::HitFrame)
    .Field("HitBoards", &PuckAudio::HitBoards)
    .Field("HitGlass", &PuckAudio::HitGlass)
    .Field("HitIce", &PuckAudio::HitIce);

void PuckAudio::OnCreate() {
    _source = Object().GetComponent<Engine::AudioSource>();
    // The object must have a rigid body, while a source is optional and is checked at each
    // collision.
    Object().GetComponent<Engine::RigidBody>()->OnCollisionEnter.Add(this, &PuckAudio::OnCollision);
}

void PuckAudio::OnCollision(const Engine::Collision& collision) {
    const HitAudio* sound = SoundOf(collision);
    if (sound && _source) sound->Play(*_source, Engine::Length(collision.impulse));
}

const PuckAudio::HitAudio* PuckAudio::SoundOf(const Engine::Collision& collision) const {
    const Engine::SceneObject& other = collision.collider->Object();
    switch (static_cast<Layer>(other.Layer())) {
        // Boards and glass share a layer, so the height of the contact tells them apart; a contact
        // exactly at kBoardHeight counts as boards.
        case Layer::CollisionRink: return collision.point.y > kBoardHeight ? &HitGlass : &HitBoards;
        case Layer::CollisionIce: return &HitIce;
        // The tag matters only on other layers. Anything else gives null, and the collision is
        // silent.
        default: return other.Tag() == "GoalFrame" ? &HitFrame : nullptr;
    }
}

}  // namespace HockeyBase
