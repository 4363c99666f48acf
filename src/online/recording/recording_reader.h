#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace WexmoorPackages::Analytics {

/// A gameplay recording read back, for testers and tests: the game itself only writes them.
struct GameplayRecording {
    struct Frame {
        float time = 0;
        bool keyFrame = false;
        /// World positions, delta frames made whole again; y is 0 in a recording of x and z.
        std::vector<Engine::Vector3> positions;
        std::vector<float> yawDegrees;
        std::vector<Engine::Quaternion> rotations;
        std::vector<int16_t> controlled;  ///< entity indices
        std::vector<std::vector<uint8_t>> buttonActions;
        Engine::Vector2 joypad{};
        std::vector<std::pair<uint8_t, uint8_t>> touches;  ///< 0 to 255 across the screen
    };

    std::vector<Frame> frames;
    int32_t version = 0;
    int64_t unixTime = 0;
    float averageFrameRate = 0, startSceneTime = 0;
    std::string appVersion, platform, model, deviceType;
    int32_t screenWidth = 0, screenHeight = 0;
    std::map<std::string, std::string> attributes;
    std::vector<std::string> entities, buttons;  ///< by index

    /// Nothing if the bytes are not a whole recording.
    static std::optional<GameplayRecording> Read(std::span<const uint8_t> bytes);
    std::string ToJson() const;
};

}  // namespace WexmoorPackages::Analytics
