#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "online/recording/frame_data_writer.h"

namespace Engine {
class SceneObject;
}

namespace WexmoorPackages::Analytics {

/// Records stretches of a match: between a start and a stop it samples what its driver hands it
/// and the input that the controls hand it, writes a frame every tenth of a second of game time,
/// and on the stop gives the recording to the uploader.
class GameplayRecorder : public Engine::Component {
public:
    static constexpr int kInitialEntityCapacity = 20;
    static constexpr float kMillisBetweenOutputFrames = 100.0f;
    static constexpr int kKeyFrameInterval = 10;
    static constexpr size_t kMaxTouchesPerRecordedFrame = 48;

    EntityPositionCaptureMode PositionCaptureMode = EntityPositionCaptureMode::PositionXZ;
    EntityRotationCaptureMode RotationCaptureMode = EntityRotationCaptureMode::NoRotation;

    /// Refused while recording, and for a core loop at or above the uploader's limit.
    bool StartRecording(int coreLoopNumber);
    bool PauseRecording();
    bool ResumeRecording();
    /// Hands the recording to the uploader, if there is one.
    bool StopRecording();

    /// Ignored unless recording and not paused. The object's world pose is sampled.
    bool RecordEntityPosition(std::string_view entityName, const Engine::SceneObject& entity,
                              bool isEntityUnderPlayerControl);
    bool RecordButtonAction(std::string_view buttonName, ButtonAction action);
    bool RecordJoypadValues(float x, float y);
    /// A finger put down at a point of the screen, kept as a fraction of the screen's size; past
    /// the frame's limit, ignored.
    bool RecordTouchDown(Engine::Vector2 screenPoint);
    void SetRecordingAttributes(std::optional<std::map<std::string, std::string>> attributes) {
        _currentRecordingAttributes = std::move(attributes);
    }

    bool IsRecordingActive() const { return _isRecordingActive; }
    bool IsRecordingPaused() const { return _isRecordingPaused; }
    int CoreLoopNumber() const { return _coreLoopNumber; }
    int BlockNumber() const { return _blockNumber; }

    /// Moves the recording on by a step of game time, writing the frames that fall in it.
    void StepTimeForward(float step);
    /// The recording as it would be handed over; nothing while one is under way.
    std::optional<std::vector<uint8_t>> FinishedBytes();

private:
    void OnDestroy() override;
    void LateUpdate() override;

    bool IsTaking() const { return _isRecordingActive && !_isRecordingPaused; }
    void WriteOutputFrame();

    int32_t _coreLoopNumber = -1, _blockNumber = 0;
    bool _isRecordingActive = false, _isRecordingPaused = false;
    float _currentTime = 0, _lastOutputTime = 0;  ///< seconds of recording
    float _overallSceneTime = 0, _recordingStartSceneTime = 0;
    int32_t _frameCount = 0, _lastKeyFrameEntityCount = 0;
    std::optional<std::map<std::string, std::string>> _currentRecordingAttributes;

    // Kept from the first start, so that indices stay the same through a match.
    std::map<std::string, int32_t, std::less<>> _worldSpaceEntities, _actionButtons;
    std::vector<std::string> _entityNames, _buttonNames;  ///< by index
    std::vector<EntityData> _worldSpaceEntityPositions;
    std::vector<ControlButtonData> _actionButttonActions;
    std::vector<Engine::Vector2> _normalisedTouches;
    Engine::Vector2 _joypadValues{};

    float _totalRecordingTime = 0;
    int32_t _totalRecordingFrameCount = 0;
    std::optional<FrameDataWriter> _dataWriter;
};

}  // namespace WexmoorPackages::Analytics
