/*
 * Holds two samples of an entity's motion and answers for times between them by interpolation.
 * Each new sample pushes the older one out, so samples should arrive in time order. The position
 * at the last key frame is kept apart, as the base for deltas.
 */
#include "online/recording/entity_data.h"

#include <cmath>

namespace WexmoorPackages::Analytics {

namespace {
constexpr float kLargestDelta = 127;  ///< world units that a delta frame can hold
}

EntityData::EntityData(std::string name, float time, Engine::Vector3 position,
                       Engine::Quaternion rotation, bool isUnderPlayerControl)
    : _name(std::move(name)),
      _timeStampA(time),
      _positionA(position),
      _rotationA(rotation),
      _timeStampB(time),
      _positionB(position),
      _rotationB(rotation),
      _isUnderPlayerControl(isUnderPlayerControl),
      _lastKeyFramePosition(position) {}

void EntityData::AddPositionAtTime(float time, Engine::Vector3 position,
                                   Engine::Quaternion rotation, bool isUnderPlayerControl) {
    _timeStampA = _timeStampB;
    _positionA = _positionB;
    _rotationA = _rotationB;
    _timeStampB = time;
    _positionB = position;
    _rotationB = rotation;
    _isUnderPlayerControl = isUnderPlayerControl;
}

// Needs two different times. HasPositionForTime ensures this for its callers, since no time lies
// after A and up to B when they are equal. With samples at 2 and 4, time 3 gives 0.5.
float EntityData::FractionAt(float time) const {
    return (time - _timeStampA) / (_timeStampB - _timeStampA);
}

Engine::Vector3 EntityData::GetPositionAtTime(float time) const {
    if (!HasPositionForTime(time)) return _positionA;
    return _positionA + (_positionB - _positionA) * FractionAt(time);
}

Engine::Quaternion EntityData::GetRotationAtTime(float time) const {
    if (!HasPositionForTime(time)) return _rotationA;
    return Engine::Lerp(_rotationA, _rotationB, FractionAt(time));
}

// The limit is 127 both ways, though a delta's fixed-point range reaches down to -128.
bool EntityData::HasMovedMoreThanMaxDelta(float time) const {
    const Engine::Vector3 delta = GetDeltaFromLastKeyFrameAtTime(time);
    return std::abs(delta.x) > kLargestDelta || std::abs(delta.y) > kLargestDelta ||
           std::abs(delta.z) > kLargestDelta;
}

}  // namespace WexmoorPackages::Analytics
