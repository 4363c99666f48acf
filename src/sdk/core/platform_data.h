#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {
class Texture;
}

namespace Tolvane::PlatformData {

// What each platform's build and store need to know. Each asset is named like its class, and
// `Instance` is null while there is none.

struct PlatformLocalizedStringEntry {
    std::string Locale, Text;
};

struct PlatformLocalizedString {
    std::string DefaultText;
    std::vector<PlatformLocalizedStringEntry> Translations;
};

struct GooglePlayPlatformData : Engine::Asset {
    static std::shared_ptr<GooglePlayPlatformData> Instance();

    std::string appFullName, publicKey, gamesAppID;
    std::shared_ptr<Engine::Texture> smallNotificationIcon, largeNotificationIcon;
    std::string googleCloudMessagingSenderID;
};

struct IOSPlatformData : Engine::Asset {
    static std::shared_ptr<IOSPlatformData> Instance();

    std::string appleStoreID;
    PlatformLocalizedString userTrackingUsageDescription;
    std::string projectProductName;
};

struct PCPlatformData : Engine::Asset {
    static std::shared_ptr<PCPlatformData> Instance();

    /// Replaces the application's identifier on a desktop.
    std::optional<std::string> bundleID = "com.wexmoorgames.";
};

struct TVOSPlatformData : Engine::Asset {
    static std::shared_ptr<TVOSPlatformData> Instance();

    std::string appleStoreLink;
};

}  // namespace Tolvane::PlatformData
