#include "backend/server/render_profile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/content/content.h"
#include "backend/content/content_node.h"
#include "backend/core/text.h"
#include "backend/server/game_server.h"

namespace Backend {

RenderProfile RenderProfile::Read(const ContentNode& node) {
    RenderProfile profile;
    profile.name = node.Required("name").Text();
    for (const ContentNode& device : node["devices"].Children())
        profile.devices.push_back(LowerCase(device.Text()));
    profile.benchmark = node.Required("benchmark").Count();
    profile.shaderLod = node.Required("shaderLod").Count();
    profile.anisoLevel = node["anisoLevel"].Count();
    profile.antialiasingLevel = node["antialiasingLevel"].Count();
    profile.maxFps = node.Required("maxFps").Count();
    profile.realtimeShadows = node["realtimeShadows"].Flag();
    return profile;
}

nlohmann::json ReportDeviceInfo(const ServerCall& call, const nlohmann::json& report) {
    const std::string device = LowerCase(report.value("GfxDeviceName", "n/a"));
    const auto isPartOfName = [&](const std::string& part) {
        return device.find(part) != device.npos;
    };
    for (const RenderProfile& profile : call.context.content.renderProfiles) {
        if (!profile.devices.empty() && std::ranges::none_of(profile.devices, isPartOfName))
            continue;
        constexpr int kFullConfidence = 100;
        const nlohmann::json settings = {
            {"SettingsName", profile.name},
            {"SettingsGuid", Digest(profile.name)},
            {"ConfidenceLevel", kFullConfidence},
            {"Benchmark", profile.benchmark},
            {"ShaderLod", profile.shaderLod},
            {"AnisoLevel", profile.anisoLevel},
            {"AntialiasingLevel", profile.antialiasingLevel},
            {"HintRealtimeShadows", profile.realtimeShadows},
            {"HintMaxFps", profile.maxFps},
        };
        return {
            {"RenderSettings", settings}, {"DeviceID", call.context.deviceId}, {"Success", true}};
    }
    return {{"Success", false}};
}

}  // namespace Backend
