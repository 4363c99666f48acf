/*
 * Serialises a recording into a growing byte buffer made of tagged sections, each with its own
 * length, which may nest. OpenStream must come first, and the public writers return false without
 * an open stream. WriteSectionStart and WriteSectionEnd share two stacks of offsets, so each start
 * needs its matching end, innermost first. Frames carry no entity or button names, only values in
 * the order of the spans passed in, so that order must match the name lists for a reader to pair
 * them up.
 */
#include "online/recording/frame_data_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/type_of.h"
#include "shell/quality/device_specifications.h"

namespace WexmoorPackages::Analytics {

namespace {
constexpr float kDeltaLeast = -128, kDeltaMost = 127, kFixedPointOne = 256;
}

// Eight bits hold the fraction: 1.5 becomes 384, and -0.001 becomes -1 because floor rounds down.
// The clamp keeps the product within int16_t, from -32768 to 32512, so the cast cannot overflow; a
// larger movement is cut off at the limit.
int16_t FixedPointDelta(float delta) {
    return static_cast<int16_t>(
        std::floor(std::clamp(delta, kDeltaLeast, kDeltaMost) * kFixedPointOne));
}

// One half becomes 128. A full 1.0 would give 256, which does not fit a byte, so it is clamped to
// 255.
uint8_t FixedPointFraction(float value) {
    return static_cast<uint8_t>(std::clamp(value * kFixedPointOne, 0.0f, 255.0f));
}

bool FrameDataWriter::OpenStream() {
    // A stream that is already open is left as it is, with its bytes kept.
    if (_outputMemoryStream) return false;
    _outputMemoryStream.emplace().reserve(kInitialStreamSize);
    return true;
}

// Discards the bytes, so GetBytes must be called before this. Clearing both stacks keeps offsets
// of unfinished sections from leaking into the next stream.
bool FrameDataWriter::CloseStream() {
    if (!_outputMemoryStream) return false;
    _outputMemoryStream.reset();
    _sectionLengthWriteOffsets.clear();
    _sectionStartPosition.clear();
    return true;
}

std::optional<std::vector<uint8_t>> FrameDataWriter::GetBytes() const {
    // Returns a copy of the whole buffer, or an empty optional when no stream is open. Lengths of
    // sections that are still open read as 0 in it.
    return _outputMemoryStream;
}

// Writes one FRAM section with the others nested inside it. The entities and buttons are const
// here, so moving the key frame base and clearing the recorded actions are left to the caller.
bool FrameDataWriter::WriteFrame(std::span<const EntityData> entityData,
                                 Engine::Vector2 joypadValues,
                                 std::span<const ControlButtonData> actionButtonActions,
                                 std::span<const Engine::Vector2> touches, float frameTime,
                                 bool isKeyFrame) {
    if (!_outputMemoryStream) return false;
    const bool threeD = _positionCaptureMode == EntityPositionCaptureMode::Position3D;
    WriteSectionStart("FRAM");
    WriteSectionStart("FTIM");
    WriteFloat(frameTime);
    WriteSectionEnd();

    // The tag tells a reader both the number of axes and whether the values are full floats or
    // fixed-point deltas.
    WriteSectionStart(isKeyFrame ? (threeD ? "FP3K" : "FP2K") : (threeD ? "FP3D" : "FP2D"));
    for (const EntityData& entity : entityData) {
        if (isKeyFrame) {
            const Engine::Vector3 position = entity.GetPositionAtTime(frameTime);
            threeD ? Write3DVector3(position) : Write2DVector3(position);
        } else {
            // The delta is measured from the last key frame, not from the previous frame, so
            // rounding errors do not add up from frame to frame.
            const Engine::Vector3 delta = entity.GetDeltaFromLastKeyFrameAtTime(frameTime);
            threeD ? Write3DDelta(delta) : Write2DDelta(delta);
        }
    }
    WriteSectionEnd();

    if (_rotationCaptureMode != EntityRotationCaptureMode::NoRotation) {
        const bool yOnly = _rotationCaptureMode == EntityRotationCaptureMode::YaxisOnly;
        WriteSectionStart(yOnly ? "FR2D" : "FR3D");
        for (const EntityData& entity : entityData) {
            const Engine::Quaternion rotation = entity.GetRotationAtTime(frameTime);
            // Yaw alone takes one float per entity, against four for the quaternion.
            yOnly ? WriteFloat(Engine::ToEuler(rotation).y) : WriteQuaternion(rotation);
        }
        WriteSectionEnd();
    }

    // Tested before the section is opened, so that a frame without a controlled entity spends no
    // bytes on an empty one. The section lists positions in entityData, not names.
    if (std::ranges::any_of(entityData, &EntityData::IsUnderPlayerControl)) {
        WriteSectionStart("FEPC");
        for (size_t i = 0; i < entityData.size(); ++i) {
            if (entityData[i].IsUnderPlayerControl()) WriteShort(static_cast<int16_t>(i));
        }
        WriteSectionEnd();
    }

    WriteSectionStart("FABA");
    for (const ControlButtonData& button : actionButtonActions) {
        // The count is written even when it is 0, since a button is known only by its place in the
        // sequence.
        WriteShort(static_cast<int16_t>(button.GetRecordedActions().size()));
        for (const ButtonAction action : button.GetRecordedActions())
            WriteByte(static_cast<uint8_t>(action));
    }
    WriteSectionEnd();

    WriteSectionStart("FJOY");
    WriteFloat(joypadValues.x);
    WriteFloat(joypadValues.y);
    WriteSectionEnd();

    // No count is stored: at two bytes a touch, the section's length gives it.
    if (!touches.empty()) {
        WriteSectionStart("FTCH");
        for (const Engine::Vector2 touch : touches) {
            Write8BitFixedZeroToOne(touch.x);
            Write8BitFixedZeroToOne(touch.y);
        }
        WriteSectionEnd();
    }
    WriteSectionEnd();
    return true;
}

bool FrameDataWriter::WriteDescriptor(
    const AutoQualitySettings::DeviceSpecifications& deviceSpecifications,
    std::string_view appVersion, int64_t unixTimestamp, float averageFrameRate,
    float recordingStartSceneTime) {
    if (!_outputMemoryStream) return false;
    WriteSectionStart("DESC");
    WriteSectionStart("VERS");
    WriteInt(kFormatVersion);
    WriteSectionEnd();
    WriteSectionStart("TIME");
    WriteLong(unixTimestamp);
    WriteFloat(averageFrameRate);
    WriteFloat(recordingStartSceneTime);
    WriteSectionEnd();
    WriteSectionStart("APPI");
    WriteString(appVersion);
    WriteSectionEnd();
    WriteSectionStart("DEVI");
    WriteString(Engine::NameOf(deviceSpecifications.SysDevicePlatform));
    // A missing model is written as an empty string, so the fields after it keep their places.
    WriteString(deviceSpecifications.SysDeviceModel.value_or(""));
    WriteString(Engine::NameOf(deviceSpecifications.SysDeviceType));
    WriteInt(deviceSpecifications.SysScreenWidth);
    WriteInt(deviceSpecifications.SysScreenHeight);
    WriteSectionEnd();
    WriteSectionEnd();
    return true;
}

bool FrameDataWriter::WriteRecordingAttributes(
    const std::map<std::string, std::string>* attributes) {
    // Null attributes write nothing, whereas an empty map still writes a section with a count of
    // 0. The map gives the pairs in key order.
    if (!attributes || !_outputMemoryStream) return false;
    WriteSectionStart("ATTR");
    WriteInt(static_cast<int32_t>(attributes->size()));
    for (const auto& [key, value] : *attributes) {
        WriteString(key);
        WriteString(value);
    }
    WriteSectionEnd();
    return true;
}

bool FrameDataWriter::WriteEntityList(std::span<const std::string> entityList) {
    if (!_outputMemoryStream) return false;
    WriteNameList("ENTS", entityList);
    return true;
}

bool FrameDataWriter::WriteActionButtonList(std::span<const std::string> buttonList) {
    if (!_outputMemoryStream) return false;
    WriteNameList("BUTS", buttonList);
    return true;
}

// Each name is preceded by its index, which is its position in the span.
void FrameDataWriter::WriteNameList(const char* tag, std::span<const std::string> names) {
    WriteSectionStart(tag);
    WriteInt(static_cast<int32_t>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        WriteInt(static_cast<int32_t>(i));
        WriteString(names[i]);
    }
    WriteSectionEnd();
}

// Pads a short tag with spaces and cuts a long one to four bytes. The length is not known yet, so
// its place is remembered and filled with 0 for WriteSectionEnd to overwrite.
void FrameDataWriter::WriteSectionStart(std::string_view sectionName) {
    constexpr size_t kTagLength = 4;
    _sectionStartPosition.push_back(_outputMemoryStream->size());
    for (size_t i = 0; i < kTagLength; ++i)
        WriteByte(i < sectionName.size() ? static_cast<uint8_t>(sectionName[i]) : ' ');
    _sectionLengthWriteOffsets.push_back(_outputMemoryStream->size());
    WriteInt(0);
}

void FrameDataWriter::WriteSectionEnd() {
    std::vector<uint8_t>& stream = *_outputMemoryStream;
    const size_t start = _sectionStartPosition.back(), lengthAt = _sectionLengthWriteOffsets.back();
    _sectionStartPosition.pop_back();
    _sectionLengthWriteOffsets.pop_back();
    // The length runs from the first byte of the tag, so it includes the tag and the length field.
    // A section holding one float gives 4 + 4 + 4 = 12. It is patched in place, low byte first.
    const auto length = static_cast<uint32_t>(stream.size() - start);
    for (size_t i = 0; i < sizeof(length); ++i) stream[lengthAt + i] = (length >> (8 * i)) & 0xFF;
}

template <class Unsigned>
void FrameDataWriter::WriteLittleEndian(Unsigned value) {
    for (size_t i = 0; i < sizeof(Unsigned); ++i) WriteByte((value >> (8 * i)) & 0xFF);
}

void FrameDataWriter::WriteFloat(float value) {
    // The float's bits are copied unchanged into an integer, because shifts do not work on a
    // float.
    WriteLittleEndian(std::bit_cast<uint32_t>(value));
}

void FrameDataWriter::WriteString(std::string_view text) {
    constexpr uint8_t kMore = 0x80, kGroup = 0x7F;
    // The length in bytes goes first, seven bits at a time from the lowest, with the top bit set
    // while more follow. A length of 300 is written as 0xAC 0x02, and empty text as a single 0.
    for (size_t length = text.size();; length >>= 7) {
        if (length <= kGroup) {
            WriteByte(static_cast<uint8_t>(length));
            break;
        }
        WriteByte(static_cast<uint8_t>((length & kGroup) | kMore));
    }
    for (const char c : text) WriteByte(static_cast<uint8_t>(c));
}

// The 2D form keeps x and z and drops y; Write2DDelta must pick the same axes for deltas to fit
// their key frames.
void FrameDataWriter::Write2DVector3(Engine::Vector3 value) {
    WriteFloat(value.x);
    WriteFloat(value.z);
}

void FrameDataWriter::Write3DVector3(Engine::Vector3 value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
}

void FrameDataWriter::Write2DDelta(Engine::Vector3 delta) {
    WriteShort(FixedPointDelta(delta.x));
    WriteShort(FixedPointDelta(delta.z));
}

void FrameDataWriter::Write3DDelta(Engine::Vector3 delta) {
    WriteShort(FixedPointDelta(delta.x));
    WriteShort(FixedPointDelta(delta.y));
    WriteShort(FixedPointDelta(delta.z));
}

void FrameDataWriter::WriteQuaternion(Engine::Quaternion rotation) {
    WriteFloat(rotation.x);
    WriteFloat(rotation.y);
    WriteFloat(rotation.z);
    WriteFloat(rotation.w);
}

void FrameDataWriter::Write8BitFixedZeroToOne(float value) {
    WriteByte(FixedPointFraction(value));
}

}  // namespace WexmoorPackages::Analytics
