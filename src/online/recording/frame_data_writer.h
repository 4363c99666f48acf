#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "online/recording/entity_data.h"

namespace WexmoorPackages::AutoQualitySettings {
struct DeviceSpecifications;
}

namespace WexmoorPackages::Analytics {

/// Writes a gameplay recording: nested sections of a four-letter tag, their whole length and their
/// content, in little-endian order. Frames come first, then what describes them.
class FrameDataWriter {
public:
    static constexpr int32_t kInitialStreamSize = 102400;
    static constexpr int32_t kFormatVersion = 1;

    FrameDataWriter(EntityPositionCaptureMode positionCapture,
                    EntityRotationCaptureMode rotationCapture)
        : _positionCaptureMode(positionCapture), _rotationCaptureMode(rotationCapture) {}

    /// False if one is open already.
    bool OpenStream();
    bool CloseStream();
    /// A copy of what is written; nothing while no stream is open.
    std::optional<std::vector<uint8_t>> GetBytes() const;

    /// `touches` are fractions of the screen. False, writing nothing, while no stream is open.
    bool WriteFrame(std::span<const EntityData> entityData, Engine::Vector2 joypadValues,
                    std::span<const ControlButtonData> actionButtonActions,
                    std::span<const Engine::Vector2> touches, float frameTime, bool isKeyFrame);
    bool WriteDescriptor(const AutoQualitySettings::DeviceSpecifications& deviceSpecifications,
                         std::string_view appVersion, int64_t unixTimestamp, float averageFrameRate,
                         float recordingStartSceneTime);
    bool WriteRecordingAttributes(const std::map<std::string, std::string>* attributes);
    /// The names in the order of their indices, which is the order they were first seen in.
    bool WriteEntityList(std::span<const std::string> entityList);
    bool WriteActionButtonList(std::span<const std::string> buttonList);

private:
    void WriteNameList(const char* tag, std::span<const std::string> names);
    void WriteSectionStart(std::string_view sectionName);
    void WriteSectionEnd();

    void WriteByte(uint8_t value) { _outputMemoryStream->push_back(value); }
    void WriteShort(int16_t value) { WriteLittleEndian(static_cast<uint16_t>(value)); }
    void WriteInt(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value)); }
    void WriteLong(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value)); }
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    void Write2DVector3(Engine::Vector3 value);
    void Write3DVector3(Engine::Vector3 value);
    void Write2DDelta(Engine::Vector3 delta);
    void Write3DDelta(Engine::Vector3 delta);
    void WriteQuaternion(Engine::Quaternion rotation);
    void Write8BitFixedZeroToOne(float value);
    template <class Unsigned>
    void WriteLittleEndian(Unsigned value);

    std::optional<std::vector<uint8_t>> _outputMemoryStream;
    EntityPositionCaptureMode _positionCaptureMode;
    EntityRotationCaptureMode _rotationCaptureMode;
    std::vector<size_t> _sectionLengthWriteOffsets, _sectionStartPosition;
};

/// A delta on one axis as signed fixed point with 8 fractional bits, clamped to what it can hold.
int16_t FixedPointDelta(float delta);
/// A fraction of 0 to 1 as a byte, 1 giving 255.
uint8_t FixedPointFraction(float value);

}  // namespace WexmoorPackages::Analytics
