/*
 * Parses the bytes of a recording back into frames, names and descriptive fields, and renders the
 * result as JSON. Read walks the top-level sections and gives each one's content to a helper as a
 * Cursor of its own. Sections with unknown tags are skipped at both levels. Key positions are
 * carried from frame to frame, so frames must be read in stream order. A short or malformed
 * section throws inside the helpers, and Read turns that into an empty result.
 */
#include "online/recording/recording_reader.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace WexmoorPackages::Analytics {

namespace {

// Deltas carry 8 fractional bits, as FixedPointDelta describes: a stored 384 is 1.5.
constexpr float kFixedPointOne = 256;

/// Reads one section's content; throws on anything short.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _at == _bytes.size(); }
    size_t Left() const { return _bytes.size() - _at; }

    /// The next section's tag and content.
    std::pair<std::string, Cursor> Section() {
        const std::string tag(reinterpret_cast<const char*>(Take(4).data()), 4);
        // The length counts the tag and itself: a section of two floats says 16, of which 8 are
        // content. Anything below 8 would wrap around in the subtraction.
        const auto length = static_cast<uint32_t>(Int());
        constexpr uint32_t kHeader = 8;
        if (length < kHeader) throw std::runtime_error("section " + tag + " is too short");
        // Taking the whole content moves this cursor past the section, however much of it the
        // caller goes on to read.
        return {tag, Cursor(Take(length - kHeader))};
    }
    uint8_t Byte() { return Take(1)[0]; }
    int16_t Short() { return static_cast<int16_t>(Unsigned<uint16_t>()); }
    int32_t Int() { return static_cast<int32_t>(Unsigned<uint32_t>()); }
    int64_t Long() { return static_cast<int64_t>(Unsigned<uint64_t>()); }
    float Float() { return std::bit_cast<float>(Unsigned<uint32_t>()); }
    std::string String() {
        size_t length = 0;
        // The length comes in groups of 7 bits, lowest first, with the top bit set while more
        // follow: 0xAC 0x02 is 44 + 2 * 128 = 300.
        for (int shift = 0;; shift += 7) {
            const uint8_t part = Byte();
            length |= static_cast<size_t>(part & 0x7F) << shift;
            if (!(part & 0x80)) break;
            // Stops a length whose bytes keep announcing another one.
            if (shift > 28) throw std::runtime_error("a text's length is too long");
        }
        const auto text = Take(length);
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    }

private:
    std::span<const uint8_t> Take(size_t count) {
        // Compared with what is left, not as _at + count, so a huge count cannot overflow. This
        // check also keeps _at within the bytes, so Left() never wraps.
        if (count > Left()) throw std::runtime_error("the recording ends early");
        const auto part = _bytes.subspan(_at, count);
        _at += count;
        return part;
    }
    template <class U>
    U Unsigned() {
        U value = 0;
        const auto bytes = Take(sizeof(U));
        // Lowest byte first whatever the host's own order: 0x34 0x12 gives 0x1234.
        for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(bytes[i]) << (8 * i);
        return value;
    }

    // A view only: the recording's bytes must outlive the cursor and those made from it.
    std::span<const uint8_t> _bytes;
    size_t _at = 0;
};

// keyPositions goes in as the last key frame's positions and is replaced when this frame is itself
// a key frame.
GameplayRecording::Frame ReadFrame(Cursor content, std::vector<Engine::Vector3>& keyPositions) {
    GameplayRecording::Frame frame;
    while (!content.AtEnd()) {
        auto [tag, part] = content.Section();
        if (tag == "FTIM") {
            frame.time = part.Float();
        } else if (tag == "FP2K" || tag == "FP3K") {
            frame.keyFrame = true;
            while (!part.AtEnd()) {
                // The 2D form stores x and z alone, and y becomes 0. Declarators are evaluated in
                // order, which keeps the reads in stream order.
                const float x = part.Float(), y = tag == "FP3K" ? part.Float() : 0,
                            z = part.Float();
                frame.positions.push_back({x, y, z});
            }
            keyPositions = frame.positions;
        } else if (tag == "FP2D" || tag == "FP3D") {
            for (size_t i = 0; !part.AtEnd(); ++i) {
                const float x = part.Short() / kFixedPointOne;
                const float y = tag == "FP3D" ? part.Short() / kFixedPointOne : 0;
                const float z = part.Short() / kFixedPointOne;
                // Entities are matched by index. With a key x of 10, a stored 384 gives 11.5; an
                // index without a key position counts from the origin.
                const Engine::Vector3 key =
                    i < keyPositions.size() ? keyPositions[i] : Engine::Vector3{};
                frame.positions.push_back(key + Engine::Vector3{x, y, z});
            }
        } else if (tag == "FR2D") {
            while (!part.AtEnd()) frame.yawDegrees.push_back(part.Float());
        } else if (tag == "FR3D") {
            while (!part.AtEnd()) {
                // Stored as x, y, z, w, while the constructor takes w first. Named values fix the
                // reading order, which function arguments would not.
                const float x = part.Float(), y = part.Float(), z = part.Float(), w = part.Float();
                frame.rotations.push_back(Engine::Quaternion(w, x, y, z));
            }
        } else if (tag == "FEPC") {
            while (!part.AtEnd()) frame.controlled.push_back(part.Short());
        } else if (tag == "FABA") {
            while (!part.AtEnd()) {
                // Each button has a 16-bit count and then one byte per action: 02 00 03 05 gives
                // the actions 3 and 5. A button without actions still adds an empty list, so
                // positions keep matching buttons.
                auto& actions = frame.buttonActions.emplace_back(static_cast<size_t>(part.Short()));
                for (uint8_t& action : actions) action = part.Byte();
            }
        } else if (tag == "FJOY") {
            frame.joypad.x = part.Float();
            frame.joypad.y = part.Float();
        } else if (tag == "FTCH") {
            while (!part.AtEnd()) {
                // Read on its own line because the order of two reads within one argument list is
                // unspecified. The bytes stay raw, 255 standing for the full width or height.
                const uint8_t x = part.Byte();
                frame.touches.emplace_back(x, part.Byte());
            }
        }
    }
    return frame;
}

// The content is a count, then that many pairs of index and name. Each name goes to the slot its
// index gives, whatever order the pairs come in; a negative count gives an empty list.
std::vector<std::string> ReadNames(Cursor content) {
    std::vector<std::string> names(static_cast<size_t>(std::max(content.Int(), 0)));
    for (size_t i = 0; i < names.size(); ++i) {
        const int32_t index = content.Int();
        if (index < 0 || static_cast<size_t>(index) >= names.size())
            throw std::runtime_error("a name's index is out of range");
        names[static_cast<size_t>(index)] = content.String();
    }
    return names;
}

// Each section's fields are read in a fixed order without tags of their own, so this order must
// match the writer's.
void ReadDescriptor(Cursor content, GameplayRecording& recording) {
    while (!content.AtEnd()) {
        auto [tag, part] = content.Section();
        if (tag == "VERS") {
            recording.version = part.Int();
        } else if (tag == "TIME") {
            recording.unixTime = part.Long();
            recording.averageFrameRate = part.Float();
            recording.startSceneTime = part.Float();
        } else if (tag == "APPI") {
            recording.appVersion = part.String();
        } else if (tag == "DEVI") {
            recording.platform = part.String();
            recording.model = part.String();
            recording.deviceType = part.String();
            recording.screenWidth = part.Int();
            recording.screenHeight = part.Int();
        }
    }
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            // Reached for the two escaped characters alone; the character itself follows its
            // backslash.
            quoted += c;
        } else if (static_cast<unsigned char>(c) < ' ') {
            quoted += fmt::format("\\u{:04x}", c);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

template <class T, class Write>
std::string List(const std::vector<T>& values, Write write) {
    std::string text = "[";
    // The comma goes before every element but the first, so an empty list gives "[]".
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + write(values[i]);
    return text + "]";
}

}  // namespace

std::optional<GameplayRecording> GameplayRecording::Read(std::span<const uint8_t> bytes) {
    GameplayRecording recording;
    std::vector<Engine::Vector3> keyPositions;
    bool described = false;
    try {
        Cursor stream(bytes);
        while (!stream.AtEnd()) {
            auto [tag, part] = stream.Section();
            if (tag == "FRAM") {
                recording.frames.push_back(ReadFrame(part, keyPositions));
            } else if (tag == "DESC") {
                ReadDescriptor(part, recording);
                described = true;
            } else if (tag == "ATTR") {
                for (int32_t count = part.Int(); count > 0; --count) {
                    // Read before the assignment, whose right side is evaluated first and would
                    // otherwise take the key's text as the value. A repeated key keeps its last
                    // value.
                    std::string key = part.String();
                    recording.attributes[key] = part.String();
                }
            } else if (tag == "ENTS") {
                recording.entities = ReadNames(part);
            } else if (tag == "BUTS") {
                recording.buttons = ReadNames(part);
            }
        }
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    // The description is written after the frames, so a stream without one was never finished and
    // is refused even if its frames are readable.
    if (!described) return std::nullopt;
    return recording;
}

std::string GameplayRecording::ToJson() const {
    const auto number = [](float value) { return fmt::format("{}", value); };
    const auto frame = [&](const Frame& f) {
        // Doubled braces are literal ones to fmt, and a bool prints as true or false, which is
        // valid JSON.
        return fmt::format(
            R"({{"time":{},"key":{},"positions":{},"yaw":{},"controlled":{},"buttons":{},)"
            R"("joypad":[{},{}],"touches":{}}})",
            f.time, f.keyFrame,
            List(f.positions,
                 [](Engine::Vector3 p) { return fmt::format("[{},{},{}]", p.x, p.y, p.z); }),
            List(f.yawDegrees, number),
            List(f.controlled, [](int16_t i) { return std::to_string(i); }),
            List(f.buttonActions,
                 [](const std::vector<uint8_t>& a) {
                     return List(a, [](uint8_t v) { return std::to_string(v); });
                 }),
            f.joypad.x, f.joypad.y, List(f.touches, [](std::pair<uint8_t, uint8_t> t) {
                return fmt::format("[{},{}]", t.first, t.second);
            }));
    };
    std::string attributeText = "{";
    // A size above 1 means that a pair already follows the opening brace, so a comma is due.
    for (const auto& [key, value] : attributes)
        attributeText += (attributeText.size() > 1 ? "," : "") + Quoted(key) + ":" + Quoted(value);
    attributeText += "}";
    return fmt::format(
        R"({{"version":{},"unixTime":{},"averageFrameRate":{},"startSceneTime":{},"app":{},)"
        R"("device":{{"platform":{},"model":{},"type":{},"screen":[{},{}]}},"attributes":{},)"
        R"("entities":{},"buttons":{},"frames":{}}})",
        version, unixTime, averageFrameRate, startSceneTime, Quoted(appVersion), Quoted(platform),
        Quoted(model), Quoted(deviceType), screenWidth, screenHeight, attributeText,
        List(entities, Quoted), List(buttons, Quoted), List(frames, frame));
}

}  // namespace WexmoorPackages::Analytics
