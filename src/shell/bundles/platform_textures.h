/*
 * Declares the platforms, the texture formats and the functions that turn them into bundle and
 * asset names. Functions that take a Platform can be asked about any of them, while the AndVariant
 * names are bound to kThisPlatform.
 */
#pragma once

#include <string>
#include <string_view>

/// How textures that differ by platform are packaged and named.
namespace WexmoorAssetBundles::AssetBundleHelpers {

enum class Platform { kiOS, kAndroid, kWindows, kMac };

enum class PlatformTextureFormat {
    kPlatformTextureUnknown,
    kPlatformTexturePVR,
    kPlatformTextureASTC,
    kPlatformTextureETC,
    kPlatformTextureETC2,
};

/// This build is packaged as Android's is: without bundles.
inline constexpr Platform kThisPlatform = Platform::kAndroid;

// These two tell whether bundles are used, the next two which formats apply; Android has formats
// but neither kind of bundle.
bool GetPlatformSupportsLightmapAssetBundles(Platform platform);
bool GetPlatformSupportsSpriteAtlasAssetBundles(Platform platform);
PlatformTextureFormat GetPlatformHighQualityTextureFormat(Platform platform);
PlatformTextureFormat GetPlatformLowQualityTextureFormat(Platform platform);

// The file extension is this name after a dot: "fmt_astc" becomes ".fmt_astc".
std::string GetPlatformTextureVariantName(PlatformTextureFormat format);
std::string GetPlatformTextureVariantFileExtension(PlatformTextureFormat format);

std::string GetLightmapAssetBundleName(std::string_view sceneName);
std::string GetLightmapAssetBundleAndVariantName(std::string_view sceneName);
std::string GetLightmapAssetName(std::string_view sceneName, int lightmapIndex);
std::string GetSpriteAtlasesAssetBundleName();
std::string GetSpriteAtlasesAssetBundleAndVariantName(bool forceHighQuality);

}  // namespace WexmoorAssetBundles::AssetBundleHelpers
