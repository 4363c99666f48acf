/*
 * Samples the object's world pose and drives it from the samples in playback. StartPlaying takes
 * the object away from its behaviours, physics and parent, and StartRecording gives it back; a
 * change to stop does neither, so the object stays taken over until recording resumes.
 */
#include "presentation/replay/transform_recorder.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(TransformRecorder, IRecorder)
    .Field("AdditionalBehaviours", &TransformRecorder::AdditionalBehaviours)
    .Field("ReparentTransform", &TransformRecorder::ReparentTransform);

void TransformRecorder::OnCreate() {
    _rigidbody = Object().GetComponent<Engine::RigidBody>();
    ResetRecording();
}

ReplayTransform TransformRecorder::TakeSample() const {
    return {Object().Position(), Object().Rotation(), Engine::Time::Now()};
}

void TransformRecorder::Show(const ReplayTransform& from, const ReplayTransform& to, float t) {
    _expectedPosition = Engine::Lerp(from.Position, to.Position, t);
    _expectedRotation = Engine::Lerp(from.Rotation, to.Rotation, t);
    ForceTransformChange();
}

void TransformRecorder::ForceTransformChange() {
    Object().SetPose(_expectedPosition, _expectedRotation);
}

void TransformRecorder::StartPlaying() {
    EnableBehaviours(AdditionalBehaviours, false);
    // Playback that was only stopped has remembered all this already.
    if (_rigidbody && !_previousBodySettings) {
        // A kinematic body isn't moved by forces, which would otherwise work against the poses set
        // in playback.
        _previousBodySettings = {_rigidbody->IsKinematic(), _rigidbody->collisionDetectionMode};
        _rigidbody->collisionDetectionMode = Engine::CollisionDetectionMode::ContinuousSpeculative;
        _rigidbody->SetKinematic(true);
    }
    // On a second start without recording in between the object has no parent any more, so the
    // saved parent and local pose survive.
    if (ReparentTransform && Object().Parent()) {
        _parentTransform = Object().Parent();
        _localTransform = {Object().LocalPosition(), Object().LocalRotation()};
        Object().SetParent(nullptr);
    }
    // With nothing recorded it stays where it is.
    _expectedPosition = Object().Position();
    _expectedRotation = Object().Rotation();
    // Comes last because it can replace the current pose, just noted, with that of the oldest
    // sample.
    SetPlaybackTime(0);
}

void TransformRecorder::StartRecording() {
    if (Engine::SceneObject* parent = std::exchange(_parentTransform, nullptr)) {
        Object().SetParent(parent);
        // The local pose is relative to the parent, so the parent has to be set first.
        Object().SetLocalPose(_localTransform.Position, _localTransform.Rotation);
    }
    if (const auto previous = std::exchange(_previousBodySettings, std::nullopt)) {
        _rigidbody->SetKinematic(previous->isKinematic);
        _rigidbody->collisionDetectionMode = previous->collisionDetectionMode;
    }
    // Sampling begins only after the object is back in place, so the last playback pose doesn't
    // enter the new recording.
    ResetRecording();
    EnableBehaviours(AdditionalBehaviours, true);
}

}  // namespace HockeyBase
