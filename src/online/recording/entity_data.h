#pragma once

#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "online/recording/recording_types.h"

namespace WexmoorPackages::Analytics {

/// The last two samples of one recorded thing, from which a frame between them is drawn.
class EntityData {
public:
    EntityData(std::string name, float time, Engine::Vector3 position, Engine::Quaternion rotation,
               bool isUnderPlayerControl);

    void AddPositionAtTime(float time, Engine::Vector3 position, Engine::Quaternion rotation,
                           bool isUnderPlayerControl);
    bool HasPositionForTime(float time) const { return _timeStampA < time && time <= _timeStampB; }
    /// Between the two samples, blended; at or before the older or after the newer, the older.
    Engine::Vector3 GetPositionAtTime(float time) const;
    Engine::Quaternion GetRotationAtTime(float time) const;
    Engine::Vector3 GetDeltaFromLastKeyFrameAtTime(float time) const {
        return GetPositionAtTime(time) - _lastKeyFramePosition;
    }
    /// Whether a delta frame could no longer hold it, on any axis.
    bool HasMovedMoreThanMaxDelta(float time) const;
    void SetKeyFrame(float time) { _lastKeyFramePosition = GetPositionAtTime(time); }

    const std::string& Name() const { return _name; }
    bool IsUnderPlayerControl() const { return _isUnderPlayerControl; }

private:
    float FractionAt(float time) const;

    std::string _name;
    float _timeStampA;
    Engine::Vector3 _positionA;
    Engine::Quaternion _rotationA;
    float _timeStampB;
    Engine::Vector3 _positionB;
    Engine::Quaternion _rotationB;
    bool _isUnderPlayerControl;
    Engine::Vector3 _lastKeyFramePosition;
};

/// The actions of one button since the last frame that was written.
class ControlButtonData {
public:
    void RecordAction(ButtonAction action) { _recordedActions.push_back(action); }
    const std::vector<ButtonAction>& GetRecordedActions() const { return _recordedActions; }
    void ClearRecordedActions() { _recordedActions.clear(); }

private:
    std::vector<ButtonAction> _recordedActions;
};

}  // namespace WexmoorPackages::Analytics
