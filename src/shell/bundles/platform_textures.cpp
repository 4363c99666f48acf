/*
 * Maps a platform to its texture packaging and builds bundle and asset names from it. PackagingOf
 * is the one table behind the support flags and the formats, so a change for a platform is made
 * there alone. Names with a variant join a base name to the extension of this build's format.
 */
#include "shell/bundles/platform_textures.h"

#include <fmt/format.h>

#include "engine/text/unicode.h"

namespace WexmoorAssetBundles::AssetBundleHelpers {
namespace {

using enum PlatformTextureFormat;

struct Packaging {
    bool lightmapBundles = false, spriteAtlasBundles = false;
    PlatformTextureFormat high = kPlatformTextureUnknown, low = kPlatformTextureUnknown;
};

// A platform without a case, such as kWindows, gets no bundles and kPlatformTextureUnknown for
// both qualities.
Packaging PackagingOf(Platform platform) {
    switch (platform) {
        case Platform::kiOS: return {true, false, kPlatformTextureASTC, kPlatformTexturePVR};
        case Platform::kAndroid: return {false, false, kPlatformTextureETC2, kPlatformTextureETC};
        default: return {};
    }
}

// Works for kThisPlatform alone: on Android high quality gives ".fmt_etc2" and low gives
// ".fmt_etc".
std::string VariantExtension(bool highQuality) {
    const Packaging packaging = PackagingOf(kThisPlatform);
    return GetPlatformTextureVariantFileExtension(highQuality ? packaging.high : packaging.low);
}

}  // namespace

bool GetPlatformSupportsLightmapAssetBundles(Platform platform) {
    return PackagingOf(platform).lightmapBundles;
}

bool GetPlatformSupportsSpriteAtlasAssetBundles(Platform platform) {
    return PackagingOf(platform).spriteAtlasBundles;
}

PlatformTextureFormat GetPlatformHighQualityTextureFormat(Platform platform) {
    return PackagingOf(platform).high;
}

PlatformTextureFormat GetPlatformLowQualityTextureFormat(Platform platform) {
    return PackagingOf(platform).low;
}

std::string GetPlatformTextureVariantName(PlatformTextureFormat format) {
    switch (format) {
        case kPlatformTexturePVR: return "fmt_pvr";
        case kPlatformTextureASTC: return "fmt_astc";
        case kPlatformTextureETC: return "fmt_etc";
        case kPlatformTextureETC2: return "fmt_etc2";
        // kPlatformTextureUnknown ends here, so a platform without packaging gets the extension
        // ".unknown" rather than a bare dot.
        default: return "unknown";
    }
}

std::string GetPlatformTextureVariantFileExtension(PlatformTextureFormat format) {
    return "." + GetPlatformTextureVariantName(format);
}

std::string GetLightmapAssetBundleName(std::string_view sceneName) {
    // The scene name is lower-cased here but kept as given in GetLightmapAssetName: "Rink" leads
    // to "platform_lightmaps_rink" and "Rink-lightmap-0".
    return "platform_lightmaps_" + Engine::ToLower(sceneName);
}

std::string GetLightmapAssetBundleAndVariantName(std::string_view sceneName) {
    // Lightmaps take the high-quality variant in every case; only sprite atlases offer a choice.
    return GetLightmapAssetBundleName(sceneName) + VariantExtension(true);
}

std::string GetLightmapAssetName(std::string_view sceneName, int lightmapIndex) {
    return fmt::format("{}-lightmap-{}", sceneName, lightmapIndex);
}

std::string GetSpriteAtlasesAssetBundleName() {
    return "platform_spriteatlas";
}

std::string GetSpriteAtlasesAssetBundleAndVariantName(bool forceHighQuality) {
    return GetSpriteAtlasesAssetBundleName() + VariantExtension(forceHighQuality);
}

}  // namespace WexmoorAssetBundles::AssetBundleHelpers
