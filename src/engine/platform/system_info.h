#pragma once

#include <optional>
#include <string>

namespace Engine {

/// What the machine says about itself. What it does not say is absent, or 0.
struct SystemInfo {
    /// Asked of the machine once, at first use. Tests and tools may write over it.
    static SystemInfo& Current();

    std::string platform;  ///< "Linux", "Android", "iOS", "Windows", "Mac OS X", ...
    std::optional<std::string> model;
    int memoryMegabytes = 0;
    float horizontalDpi = 0, verticalDpi = 0;

    std::optional<std::string> graphicsDevice, graphicsVendor;
    int graphicsMemoryMegabytes = 0;
    int shaderLevel = 0;  ///< ten times the version of the shading language
    bool supportsInstancing = false, supportsCompute = false;

    std::optional<std::string> processor;
    int processorCount = 0;
    int processorMegahertz = 0;
};

}  // namespace Engine
