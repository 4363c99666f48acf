/*
 * Describes the platform assets to the engine's type table and loads them from the resources. Each
 * Instance asks for its asset by a fixed name at every call and keeps no pointer of its own.
 */
#include "sdk/core/platform_data.h"

#include "engine/content/resources.h"
#include "engine/core/type_table.h"

namespace Tolvane::PlatformData {

ENGINE_TYPE(PlatformLocalizedStringEntry)
    .Field("Locale", &PlatformLocalizedStringEntry::Locale)
    .Field("Text", &PlatformLocalizedStringEntry::Text);

ENGINE_TYPE(PlatformLocalizedString)
    .Field("DefaultText", &PlatformLocalizedString::DefaultText)
    .Field("Translations", &PlatformLocalizedString::Translations);

// The strings name the fields in the table independently of the C++ members, so renaming a member
// does not call for a change of its string.
ENGINE_TYPE(GooglePlayPlatformData, Engine::Asset)
    .Field("appFullName", &GooglePlayPlatformData::appFullName)
    .Field("publicKey", &GooglePlayPlatformData::publicKey)
    .Field("gamesAppID", &GooglePlayPlatformData::gamesAppID)
    .Field("smallNotificationIcon", &GooglePlayPlatformData::smallNotificationIcon)
    .Field("largeNotificationIcon", &GooglePlayPlatformData::largeNotificationIcon)
    .Field("googleCloudMessagingSenderID", &GooglePlayPlatformData::googleCloudMessagingSenderID);

ENGINE_TYPE(IOSPlatformData, Engine::Asset)
    .Field("appleStoreID", &IOSPlatformData::appleStoreID)
    .Field("userTrackingUsageDescription", &IOSPlatformData::userTrackingUsageDescription)
    .Field("projectProductName", &IOSPlatformData::projectProductName);

ENGINE_TYPE(PCPlatformData, Engine::Asset).Field("bundleID", &PCPlatformData::bundleID);

ENGINE_TYPE(TVOSPlatformData, Engine::Asset)
    .Field("appleStoreLink", &TVOSPlatformData::appleStoreLink);

// The lookup goes by this string, so it has to change together with the asset's name. Callers must
// check for null.
std::shared_ptr<GooglePlayPlatformData> GooglePlayPlatformData::Instance() {
    return Engine::Resources::Load<GooglePlayPlatformData>("GooglePlayPlatformData");
}

std::shared_ptr<IOSPlatformData> IOSPlatformData::Instance() {
    return Engine::Resources::Load<IOSPlatformData>("IOSPlatformData");
}

std::shared_ptr<PCPlatformData> PCPlatformData::Instance() {
    return Engine::Resources::Load<PCPlatformData>("PCPlatformData");
}

std::shared_ptr<TVOSPlatformData> TVOSPlatformData::Instance() {
    return Engine::Resources::Load<TVOSPlatformData>("TVOSPlatformData");
}

}  // namespace Tolvane::PlatformData
