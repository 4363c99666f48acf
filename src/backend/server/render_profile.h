#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Backend {

class ContentNode;
struct ServerCall;

/// The render settings that the server recommends for a kind of graphics device.
struct RenderProfile {
    static RenderProfile Read(const ContentNode& node);

    std::string name;
    std::vector<std::string>
        devices;  ///< lower-case parts of a device's name; none fits any device
    int32_t benchmark = 0, shaderLod = 0, anisoLevel = 0, antialiasingLevel = 0, maxFps = 0;
    bool realtimeShadows = false;
};

/// Answers with the first profile that fits the reported graphics device.
nlohmann::json ReportDeviceInfo(const ServerCall& call, const nlohmann::json& report);

}  // namespace Backend
