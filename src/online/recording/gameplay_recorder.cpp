/*
 * Turns game time and sampled input into evenly spaced frames. The Record calls only fill buffers;
 * LateUpdate moves the clock on through StepTimeForward, and WriteOutputFrame passes the buffers
 * to the writer for each tenth of a second that has filled up. StopRecording appends the
 * descriptive sections and queues the bytes with the uploader. Entity and button tables outlive a
 * single recording, while clocks and counters restart with each one.
 */
#include "online/recording/gameplay_recorder.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/platform/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "online/recording/gameplay_uploader.h"
#include "sdk/community/device/timing.h"
#include "shell/quality/device_specifications.h"

namespace WexmoorPackages::Analytics {

ENGINE_ENUM(EntityPositionCaptureMode).Values({"PositionXZ", "Position3D"});
ENGINE_ENUM(EntityRotationCaptureMode).Values({"NoRotation", "YaxisOnly", "Quaternion"});

ENGINE_TYPE(GameplayRecorder, Engine::Component)
    .Field("PositionCaptureMode", &GameplayRecorder::PositionCaptureMode)
    .Field("RotationCaptureMode", &GameplayRecorder::RotationCaptureMode);

namespace {
constexpr float kSecondsBetweenOutputFrames = GameplayRecorder::kMillisBetweenOutputFrames / 1000;
}

void GameplayRecorder::OnDestroy() {
    // A recording still under way is dropped here, not uploaded; StopRecording is what hands the
    // bytes over.
    if (_dataWriter) _dataWriter->CloseStream();
}

void GameplayRecorder::LateUpdate() {
    const float step = Engine::Time::Delta();
    StepTimeForward(step);
    // Runs on outside recordings and during pauses, so that a recording's start can be placed in
    // scene time.
    _overallSceneTime += step;
}

bool GameplayRecorder::StartRecording(int coreLoopNumber) {
    if (_isRecordingActive) return false;
    // With a limit of 4, loops 0 to 3 are recorded and loop 4 is refused. Without an uploader no
    // limit applies.
    if (const GameplayUploader* uploader = GameplayUploader::Instance();
        uploader && coreLoopNumber >= uploader->CoreLoopLimit())
        return false;
    if (!_dataWriter) {
        _worldSpaceEntityPositions.reserve(kInitialEntityCapacity);
        _entityNames.reserve(kInitialEntityCapacity);
        _normalisedTouches.reserve(kMaxTouchesPerRecordedFrame);
    }
    _currentTime = _lastOutputTime = 0;
    _frameCount = _lastKeyFrameEntityCount = 0;
    _totalRecordingTime = 0;
    _totalRecordingFrameCount = 0;
    _recordingStartSceneTime = _overallSceneTime;
    _joypadValues = {};

    if (_dataWriter) {
        // StopRecording leaves the stream open for FinishedBytes, and OpenStream refuses while one
        // is open, so the old stream has to go first.
        _dataWriter->CloseStream();
    } else {
        // Built once, so the capture modes set at the first start also hold for later recordings.
        _dataWriter.emplace(PositionCaptureMode, RotationCaptureMode);
    }
    _dataWriter->OpenStream();

    // Starts for loops 2, 2 and 3 give blocks 0, 1 and 0, which keeps the file names of one loop's
    // recordings apart.
    if (coreLoopNumber == _coreLoopNumber) {
        ++_blockNumber;
    } else {
        _coreLoopNumber = coreLoopNumber;
        _blockNumber = 0;
    }
    _isRecordingActive = true;
    _isRecordingPaused = false;
    return true;
}

bool GameplayRecorder::PauseRecording() {
    if (!IsTaking()) return false;
    _isRecordingPaused = true;
    return true;
}

bool GameplayRecorder::ResumeRecording() {
    if (!_isRecordingActive || !_isRecordingPaused) return false;
    _isRecordingPaused = false;
    return true;
}

bool GameplayRecorder::StopRecording() {
    if (!_isRecordingActive) return false;
    // Cleared before FinishedBytes, which returns nothing while a recording is active.
    _isRecordingActive = false;
    _isRecordingPaused = false;
    if (GameplayUploader* uploader = GameplayUploader::Instance()) {
        if (auto bytes = FinishedBytes())
            uploader->AddUpload(std::move(*bytes), _coreLoopNumber, _blockNumber);
    }
    return true;
}

std::optional<std::vector<uint8_t>> GameplayRecorder::FinishedBytes() {
    if (_isRecordingActive || !_dataWriter) return std::nullopt;
    // 90 steps over 3 seconds give 30; a recording stopped before any time has passed gives 0
    // instead of dividing by zero.
    const float averageFrameRate =
        _totalRecordingTime > 0
            ? static_cast<float>(_totalRecordingFrameCount) / _totalRecordingTime
            : 0;
    _dataWriter->WriteDescriptor(
        AutoQualitySettings::DeviceInformationRetrieval::GetDeviceSpecifications(),
        Engine::Application::kVersion, Tolvane::Device::Timing::SecondsSince1970Epoch(),
        averageFrameRate, _recordingStartSceneTime);
    _dataWriter->WriteRecordingAttributes(
        _currentRecordingAttributes ? &*_currentRecordingAttributes : nullptr);
    _dataWriter->WriteEntityList(_entityNames);
    _dataWriter->WriteActionButtonList(_buttonNames);
    return _dataWriter->GetBytes();
}

bool GameplayRecorder::RecordEntityPosition(std::string_view entityName,
                                            const Engine::SceneObject& entity,
                                            bool isEntityUnderPlayerControl) {
    if (!IsTaking() || entityName.empty()) return false;
    const Engine::Vector3 position = entity.Position();
    const Engine::Quaternion rotation = entity.Rotation();
    if (const auto known = _worldSpaceEntities.find(entityName);
        known != _worldSpaceEntities.end()) {
        _worldSpaceEntityPositions[known->second].AddPositionAtTime(
            _currentTime, position, rotation, isEntityUnderPlayerControl);
        return true;
    }
    // The index is the list's size before the push, so the map, the names and the positions must
    // grow together.
    const auto index = static_cast<int32_t>(_entityNames.size());
    _worldSpaceEntities.emplace(entityName, index);
    _entityNames.emplace_back(entityName);
    _worldSpaceEntityPositions.emplace_back(std::string(entityName), _currentTime, position,
                                            rotation, isEntityUnderPlayerControl);
    return true;
}

bool GameplayRecorder::RecordButtonAction(std::string_view buttonName, ButtonAction action) {
    if (!IsTaking() || buttonName.empty()) return false;
    auto known = _actionButtons.find(buttonName);
    if (known == _actionButtons.end()) {
        known = _actionButtons.emplace(buttonName, static_cast<int32_t>(_buttonNames.size())).first;
        _buttonNames.emplace_back(buttonName);
        _actionButttonActions.emplace_back();
    }
    _actionButttonActions[known->second].RecordAction(action);
    return true;
}

bool GameplayRecorder::RecordJoypadValues(float x, float y) {
    if (!IsTaking()) return false;
    _joypadValues = {x, y};
    return true;
}

bool GameplayRecorder::RecordTouchDown(Engine::Vector2 screenPoint) {
    if (!IsTaking() || _normalisedTouches.size() >= kMaxTouchesPerRecordedFrame) return false;
    const Engine::Vector2 screen = Engine::Screen::Size();
    // A touch at 540 on a screen 1080 wide is kept as 0.5; points beyond an edge are clamped to 0
    // or 1.
    _normalisedTouches.push_back(
        {Engine::Clamp01(screenPoint.x / screen.x), Engine::Clamp01(screenPoint.y / screen.y)});
    return true;
}

// A long step can yield several frames: 0.25 s from the start writes frames at 0.1 and 0.2 and
// carries 0.05 over. Input gathered so far goes into the first of them, since WriteOutputFrame
// clears it.
void GameplayRecorder::StepTimeForward(float step) {
    if (!IsTaking()) return;
    _totalRecordingTime += step;
    _totalRecordingFrameCount += 1;
    _currentTime += step;
    while (_currentTime - _lastOutputTime >= kSecondsBetweenOutputFrames) WriteOutputFrame();
}

void GameplayRecorder::WriteOutputFrame() {
    // Built from the last frame's time rather than _currentTime, so the spacing stays even
    // whatever the step lengths are.
    const float time = _lastOutputTime + kSecondsBetweenOutputFrames;
    const auto entityCount = static_cast<int32_t>(_worldSpaceEntityPositions.size());
    // Frames 0, 10, 20 and so on are key frames, so each recording begins with one. The frames
    // between hold deltas matched by index to the last key frame, so a changed entity count or a
    // move too large for a delta forces a new one.
    bool isKeyFrame =
        _frameCount % kKeyFrameInterval == 0 || entityCount != _lastKeyFrameEntityCount;
    for (const EntityData& entity : _worldSpaceEntityPositions)
        isKeyFrame = isKeyFrame || entity.HasMovedMoreThanMaxDelta(time);
    if (isKeyFrame) {
        for (EntityData& entity : _worldSpaceEntityPositions) entity.SetKeyFrame(time);
        _lastKeyFrameEntityCount = entityCount;
    }
    _dataWriter->WriteFrame(_worldSpaceEntityPositions, _joypadValues, _actionButttonActions,
                            _normalisedTouches, time, isKeyFrame);
    for (ControlButtonData& button : _actionButttonActions) button.ClearRecordedActions();
    _normalisedTouches.clear();
    _joypadValues = {};
    _lastOutputTime = time;
    ++_frameCount;
}

}  // namespace WexmoorPackages::Analytics
