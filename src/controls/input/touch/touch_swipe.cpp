/*
 * Turns one finger's touch records into a path of points that gestures can measure, and draws a
 * fading trail along it. A touch down claims the slot through ProcessTouchNewSwipe, its moves and
 * its end arrive through ProcessTouch, and UpdateSwipe later frees a finished swipe that nothing
 * consumed. Points are kept both in whole pixels and in reference units: lengths and speeds use
 * the units, positions and angles the pixels. The trail is separate from the points and may go on
 * fading after the slot is free.
 */
#include "controls/input/touch/touch_swipe.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace WexmoorGameControls {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr std::size_t kMaxNumberPointsInSwipe = 100;
constexpr float kSwipeMinMoveDistance = 10.0f;
constexpr float kHoldScreenDetectMinTime = 1.0f / 15.0f;
constexpr int kUpdatesBeforeAutoConsume = 2;

constexpr Engine::Color kLineStartColor{0, 1, 1, 1};
constexpr Engine::Color kLineEndColor{0, 0, 1, 1};
constexpr float kLineStartWidth = 0.2f;
constexpr float kLineDepth = 15.0f;
constexpr float kFadeBeginsAfter = 0.1f;
constexpr float kFadeEndsAfter = 0.4f;

// Whole pixels let FollowMove recognise a resting finger by a distance of exactly 0.
Vector2 ScreenPoint(const TouchUpdate& touchUpdate) {
    return glm::floor(touchUpdate.Position());
}

// Alpha is 1 at an age of 0.1 s and 0 at 0.4 s, so 0.25 s gives 1 - 0.15 / 0.3 = 0.5.
Engine::Color Faded(Engine::Color color, float age) {
    return color.WithAlpha(1.0f - Engine::InverseLerp(kFadeBeginsAfter, kFadeEndsAfter, age));
}

}  // namespace

TouchSwipe::TouchSwipe(Engine::SceneObject& parent,
                       std::shared_ptr<Engine::Material> swipeLineMaterial)
    : _currentCamera(Engine::Camera::Main()),
      _lineRenderer(
          &Engine::SceneObject::Create("SwipeLine", &parent).AddComponent<Engine::LineRenderer>()) {
    _swipePoints.reserve(kMaxNumberPointsInSwipe);
    _lineRenderer->SetSharedMaterial(std::move(swipeLineMaterial));
    _lineRenderer->Points.clear();
    _lineRenderer->StartWidth = kLineStartWidth;
    _lineRenderer->EndWidth = 0.0f;
}

bool TouchSwipe::ProcessTouch(const TouchUpdate& touchUpdate) {
    if (!IsUsingTouch(touchUpdate)) return false;
    if (touchUpdate.Phase == WexmoorTouch::kTouchMove) {
        _swipeLastPointTime = Engine::Time::Now();
        // Where swipes are not allowed the moves are still claimed but add no points, so the
        // finger goes on counting as held.
        if (_swipesAllowed) FollowMove(touchUpdate);
        return true;
    }
    if (!touchUpdate.IsEnd()) return false;
    if (HasRoomFor(touchUpdate)) Append(touchUpdate);
    _completed = true;
    // A swipe consumed under its finger has kept the slot so that its later records were still
    // claimed; the lift frees it.
    if (_consumed) ResetSwipe();
    return true;
}

bool TouchSwipe::ProcessTouchNewSwipe(const TouchUpdate& touchUpdate, bool swipesAllowed) {
    if (_inUse || touchUpdate.Phase != WexmoorTouch::kTouchDown) return false;
    // The reset must come first, as it clears the fields set below. It also arms the countdown
    // that UpdateSwipe uses.
    ResetSwipe();
    _inUse = true;
    _swipeTouchID = touchUpdate.PointerID;
    _swipesAllowed = swipesAllowed;
    _swipeFirstPointTime = _swipeLastPointTime = Engine::Time::Now();
    // A trail that is still fading would otherwise be joined to the new one.
    _lineRenderer->Points.clear();
    _lineRenderer->StartColor = kLineStartColor;
    _lineRenderer->EndColor = kLineEndColor;
    Draw(touchUpdate);
    // Stored without asking HasRoomFor, so a swipe in use has at least one point and FollowMove
    // can rely on back().
    Append(touchUpdate);
    return true;
}

void TouchSwipe::UpdateSwipe() {
    // The countdown starts at 2 and drops only after the lift: the first update leaves 1, the
    // second reaches 0 and frees the slot.
    if (_completed && !_consumed && --_autoConsumeCountdown <= 0) ResetSwipe();
    if (!_lineRenderer->Points.empty()) FadeTrail();
}

void TouchSwipe::ConsumeSwipe(bool forceReset) {
    _consumed = true;
    if (_completed || forceReset) ResetSwipe();
}

void TouchSwipe::ResetSwipe() {
    _inUse = _completed = _consumed = false;
    _swipesAllowed = true;
    _swipeTouchID = -1;
    _autoConsumeCountdown = kUpdatesBeforeAutoConsume;
    _swipePoints.clear();
    _totalLength = 0.0f;
}

// FollowMove adds no second point until the finger is 10 reference units from the first, so a
// slight tremor does not end a hold.
bool TouchSwipe::IsHeldTouch() const {
    return CanBeConsumed() && !_completed && _swipePoints.size() == 1 &&
           Engine::Time::Now() - _swipeFirstPointTime > kHoldScreenDetectMinTime;
}

// Straight distance from the path's halfway point to its end, over the time between them. For
// points at 0, 60 and 100 units along a line, at 0, 30 and 40 ms, halfway is 50 units at 25 ms,
// and the speed is 50 / 15, about 3.3.
float TouchSwipe::GetScaledSpeed() const {
    if (_swipePoints.size() < 2) return 0.0f;
    const Moment halfway = GetSwipePointTimeAtNormalisedDistance(0.5f);
    const SwipePoint& last = _swipePoints.back();
    const float duration = static_cast<float>(last.Time) - halfway.Time;
    return Engine::Distance(halfway.ScaledPosition, last.ScaledPosition) /
           (duration != 0.0f ? duration : Engine::kSmallestFloat);
}

// Passing x before y measures clockwise from up: travel of (10, 0) gives 90 and (-10, 0) gives
// -90. Bends between the two ends do not count.
float TouchSwipe::GetAngle() const {
    const Vector2 travel = GetScreenEndPosition() - GetScreenStartPosition();
    return std::atan2(travel.x, travel.y) * Engine::kRadToDeg;
}

Vector2 TouchSwipe::GetScreenStartPosition() const {
    return _swipePoints.empty() ? Vector2() : _swipePoints.front().ScreenPosition;
}

Vector2 TouchSwipe::GetScreenEndPosition() const {
    return _swipePoints.empty() ? Vector2() : _swipePoints.back().ScreenPosition;
}

Vector2 TouchSwipe::GetScreenDirectionVector() const {
    return Engine::Normalized(GetScreenEndPosition() - GetScreenStartPosition());
}

void TouchSwipe::SetActiveCamera(Engine::Camera* camera) {
    _currentCamera = camera;
}

void TouchSwipe::SetSwipeProjectionPlane(Vector3 pointOnPlane, Vector3 normalVector) {
    _pointOnPlane = pointOnPlane;
    _planeNormal = normalVector;
}

Vector3 TouchSwipe::ProjectScreenToWorld(Vector2 position) const {
    if (!_currentCamera) return {};
    const Engine::Ray ray = _currentCamera->ScreenPointToRay(position);
    // Distance along the ray to the plane. From z = -10 looking along +z, with the plane through
    // the origin and the normal (0, 0, -1), it is -10 / -1 = 10.
    const float distance = Engine::Dot(_pointOnPlane - ray.origin, _planeNormal) /
                           Engine::Dot(ray.direction, _planeNormal);
    // A ray parallel to the plane gives an infinity or NaN, and a plane behind the ray's origin a
    // negative distance.
    return distance > 0.0f && std::isfinite(distance) ? ray.PointAt(distance) : Vector3();
}

TouchSwipe::Moment TouchSwipe::GetSwipePointTimeAtNormalisedDistance(float distance01) const {
    const float target = _totalLength * distance01;
    float walked = 0.0f;
    for (std::size_t i = 1; i < _swipePoints.size(); ++i) {
        const SwipePoint& from = _swipePoints[i - 1];
        const SwipePoint& to = _swipePoints[i];
        const float length = Engine::Distance(from.ScaledPosition, to.ScaledPosition);
        // Stretches of no length are passed over, since share would divide by zero. A lift on the
        // last point's pixel adds such a stretch.
        if (length > 0.0f && walked + length >= target) {
            const float share = (target - walked) / length;
            return {Engine::Lerp(static_cast<float>(from.Time), static_cast<float>(to.Time), share),
                    Engine::Lerp(from.ScaledPosition, to.ScaledPosition, share)};
        }
        walked += length;
    }
    // Reached when no stretch qualifies, as when all points coincide. The list must not be empty;
    // GetScaledSpeed checks that first.
    return {static_cast<float>(_swipePoints.front().Time), _swipePoints.front().ScaledPosition};
}

void TouchSwipe::FollowMove(const TouchUpdate& touchUpdate) {
    const float pixels =
        Engine::Distance(ScreenPoint(touchUpdate), _swipePoints.back().ScreenPosition);
    if (_swipePoints.size() == 1 && ToReferenceUnits({pixels, 0.0f}).x < kSwipeMinMoveDistance)
        return;
    if (pixels == 0.0f) {
        // A pause thus lengthens the duration that GetScaledSpeed divides by.
        _swipePoints.back().Time = touchUpdate.Time;
    } else if (HasRoomFor(touchUpdate)) {
        Draw(touchUpdate);
        Append(touchUpdate);
    }
}

// A point that is refused is left out of the path, but ProcessTouch still claims the touch and
// still completes the swipe on its end.
bool TouchSwipe::HasRoomFor(const TouchUpdate& touchUpdate) const {
    const Vector2 size = Engine::Screen::Size();
    return _swipePoints.size() < kMaxNumberPointsInSwipe &&
           Engine::Rect{0, 0, size.x, size.y}.Contains(ScreenPoint(touchUpdate));
}

void TouchSwipe::Append(const TouchUpdate& touchUpdate) {
    const Vector2 scaled = ToReferenceUnits(ScreenPoint(touchUpdate));
    if (!_swipePoints.empty())
        _totalLength += Engine::Distance(_swipePoints.back().ScaledPosition, scaled);
    _swipePoints.push_back({touchUpdate.Time, ScreenPoint(touchUpdate), scaled});
}

void TouchSwipe::Draw(const TouchUpdate& touchUpdate) {
    if (!_currentCamera) return;
    _lineRenderer->Points.push_back(
        _currentCamera->ScreenToWorldPoint({touchUpdate.Position(), kLineDepth}));
}

void TouchSwipe::FadeTrail() {
    const float sinceMove = Engine::Time::Now() - _swipeLastPointTime;
    // The start ages from the touch down and the end from the last move, so the tail fades while
    // the finger is still drawing.
    _lineRenderer->StartColor = Faded(kLineStartColor, Engine::Time::Now() - _swipeFirstPointTime);
    if (sinceMove > kFadeBeginsAfter) _lineRenderer->EndColor = Faded(kLineEndColor, sinceMove);
    // A finger that rests without lifting keeps its points, because it may move on and extend the
    // same line.
    if (sinceMove >= kFadeEndsAfter && (!_inUse || _completed)) _lineRenderer->Points.clear();
}

}  // namespace WexmoorGameControls
