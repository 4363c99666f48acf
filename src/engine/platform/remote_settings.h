#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/asset.h"

namespace Engine {

/// What the platform's remote-settings service hands out: numbers by key.
/// content/engine/remote_settings.yaml.
struct RemoteSettingsTable : Asset {
    std::map<std::string, double> values;
};

/// The platform's remote settings: numbers that the game's makers change from afar, each read with
/// the caller's default. This platform has no such service, so they come from content, and testers
/// may change them while the game runs; what they change lasts until the game ends.
class RemoteSettings {
public:
    static bool HasKey(std::string_view key);
    /// Rounded to the nearest whole number.
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static void Set(std::string_view key, double value);
};

}  // namespace Engine
