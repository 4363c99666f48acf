#pragma once

#include <memory>
#include <vector>

#include "controls/input/control_action.h"
#include "engine/core/ref.h"

namespace Engine {
class Camera;
class LineRenderer;
class Material;
class SceneObject;
}  // namespace Engine

namespace WexmoorGameControls {

/// Records the path of one finger that no control has taken, and draws a trail along it. It is
/// free, then in use, then completed for the two frames in which gestures may still take it.
class TouchSwipe {
public:
    struct SwipePoint {
        std::int64_t Time = 0;           ///< milliseconds
        Engine::Vector2 ScreenPosition;  ///< whole pixels
        Engine::Vector2 ScaledPosition;  ///< reference units
    };

    TouchSwipe(Engine::SceneObject& parent, std::shared_ptr<Engine::Material> swipeLineMaterial);

    /// Both are true when the slot takes the record.
    bool ProcessTouch(const TouchUpdate& touchUpdate);
    bool ProcessTouchNewSwipe(const TouchUpdate& touchUpdate, bool swipesAllowed);
    /// Once a frame, after the gestures have looked.
    void UpdateSwipe();
    /// A swipe still under its finger stays in use until that lifts, unless the reset is forced.
    void ConsumeSwipe(bool forceReset);
    void ResetSwipe();

    bool IsUsingTouch(const TouchUpdate& touchUpdate) const {
        return _inUse && _swipeTouchID == touchUpdate.PointerID;
    }
    bool CanBeConsumed() const { return _inUse && !_consumed; }
    bool HasEnded() const { return _inUse && _completed; }
    bool IsHeldTouch() const;

    float GetCurrentScaledLength() const { return _totalLength; }
    /// Over the second half of the path, in reference units a millisecond.
    float GetScaledSpeed() const;
    /// Degrees: 0 is up the screen and 90 to the right.
    float GetAngle() const;
    Engine::Vector2 GetScreenStartPosition() const;
    Engine::Vector2 GetScreenEndPosition() const;
    Engine::Vector2 GetScreenDirectionVector() const;

    void SetActiveCamera(Engine::Camera* camera);
    void SetSwipeProjectionPlane(Engine::Vector3 pointOnPlane, Engine::Vector3 normalVector);
    /// Zero if the camera's ray misses the plane.
    Engine::Vector3 ProjectScreenToWorld(Engine::Vector2 position) const;

private:
    struct Moment {
        float Time;
        Engine::Vector2 ScaledPosition;
    };

    Moment GetSwipePointTimeAtNormalisedDistance(float distance01) const;
    void FollowMove(const TouchUpdate& touchUpdate);
    bool HasRoomFor(const TouchUpdate& touchUpdate) const;
    void Append(const TouchUpdate& touchUpdate);
    void Draw(const TouchUpdate& touchUpdate);
    void FadeTrail();

    bool _inUse = false;
    bool _completed = false;
    bool _consumed = false;
    bool _swipesAllowed = true;
    int _swipeTouchID = -1;
    int _autoConsumeCountdown = 0;
    std::vector<SwipePoint> _swipePoints;
    float _totalLength = 0.0f;
    float _swipeFirstPointTime = 0.0f;  ///< game time
    float _swipeLastPointTime = 0.0f;

    Engine::Ref<Engine::Camera> _currentCamera;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Vector3 _pointOnPlane{};
    Engine::Vector3 _planeNormal{0.0f, 0.0f, -1.0f};
};

}  // namespace WexmoorGameControls
