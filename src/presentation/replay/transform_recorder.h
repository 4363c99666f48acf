#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "presentation/replay/sample_recorder.h"

namespace HockeyBase {

struct ReplayTransform {
    Engine::Vector3 Position;
    Engine::Quaternion Rotation;
    float Time = 0;
};

/// Records the world pose of an object that has a rigid body. After playback the object is put back
/// where it was, as it was.
class TransformRecorder : public SampleRecorder<ReplayTransform> {
public:
    /// These run only outside playback.
    std::vector<Engine::Ref<Engine::Component>> AdditionalBehaviours;
    bool ReparentTransform = true;

    bool Active() const override { return IsActiveAndEnabled(); }
    /// Puts the object back at the pose that playback last gave it.
    void ForceTransformChange();

    void OnCreate() override;
    void OnEnable() override { ResetRecording(); }

protected:
    void StartRecording() override;
    void StartPlaying() override;

private:
    struct BodySettings {
        bool isKinematic;
        Engine::CollisionDetectionMode collisionDetectionMode;
    };

    ReplayTransform TakeSample() const override;
    void Show(const ReplayTransform& from, const ReplayTransform& to, float t) override;

    Engine::Vector3 _expectedPosition;
    Engine::Quaternion _expectedRotation;
    Engine::Ref<Engine::SceneObject> _parentTransform;
    Engine::Ref<Engine::RigidBody> _rigidbody;
    ReplayTransform _localTransform;
    std::optional<BodySettings> _previousBodySettings;
};

}  // namespace HockeyBase
