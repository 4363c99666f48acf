/*
 * Gathers what SDL, the Linux /proc and /sys files and the graphics device tell of the machine.
 * `Machine` fills the plain struct it derives from while it is constructed, and `Current` hands
 * out that one object.
 */
#include "engine/platform/system_info.h"

#include <SDL.h>

#include <fstream>

#include "engine/core/per_application.h"
#include "engine/math/scalar.h"
#include "engine/render/graphics.h"
#include "engine/scene/application.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

constexpr int kShaderLevel = 30;

/// The first line that starts with `key`, from its colon on if it has one.
std::optional<std::string> ReadFact(const char* path, std::string_view key = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // An empty key matches the first line. Without a colon `find` gives npos, and npos + 1
        // wraps to 0, so the whole line is kept; "cpu MHz : 2400.0" gives "2400.0".
        if (line.starts_with(key)) return std::string(Trim(line.substr(line.find(':') + 1)));
    }
    return std::nullopt;
}

const char* PlatformName() {
    switch (Application::GetPlatform()) {
        case Platform::Android: return "Android";
        case Platform::IOS: return "iOS";
        default: return SDL_GetPlatform();
    }
}

struct Machine : SystemInfo {
    Machine() {
        platform = PlatformName();
        model = ReadFact("/sys/devices/virtual/dmi/id/product_name");
        memoryMegabytes = SDL_GetSystemRAM();
        processor = ReadFact("/proc/cpuinfo", "model name");
        processorCount = SDL_GetCPUCount();
        // A missing file, a missing line and text that is no number end as 0 alike.
        processorMegahertz =
            RoundToInt(ParseNumber(ReadFact("/proc/cpuinfo", "cpu MHz").value_or("")).value_or(0));
        // What follows needs a device. If the first use comes before there is one, these facts
        // keep their defaults.
        if (!Graphics::HasDevice()) return;

        SDL_GetDisplayDPI(0, nullptr, &horizontalDpi, &verticalDpi);
        graphicsDevice = Graphics::Facts().name;
        graphicsVendor = Graphics::Facts().vendor;
        shaderLevel = kShaderLevel;
        supportsInstancing = true;
    }
};

}  // namespace

SystemInfo& SystemInfo::Current() {
    return PerApplication<Machine>();
}

}  // namespace Engine
