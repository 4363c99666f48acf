/*
 * Declares the C calls for asking permission to track adverts, reading its status and getting a
 * vendor-scoped device ID.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

// Only Allowed and Denied are answers. NotRequired and NotAsked are neither consent nor refusal,
// so testing for Allowed alone lumps them with Denied.
enum class AdvertTrackingPermissionStatus : int32_t { NotRequired, NotAsked, Allowed, Denied };

#pragma GCC visibility push(default)
extern "C" {

Bool vqPrivacy_requestAdvertTrackingPermission(Utf8 prePromptTextID, Utf8 prePromptLocation);
Bool vqPrivacy_openAdvertTrackingOSSettings();
Bool vqPrivacy_isAdvertTrackingPermissionRequired();
Bool vqPrivacy_shouldRequestAdvertTrackingPermission();
Bool vqPrivacy_isAdvertTrackingPermissionShowing();
AdvertTrackingPermissionStatus vqPrivacy_getAdvertTrackingPermissionStatus();
Bool vqPrivacy_isAdvertTrackingPermissionStatusUserAltered();
Bool vqPrivacy_isOpeningAdvertTrackingOSSettingsSupported();
Bool vqPrivacy_isVendorScopedDeviceIdAvailable();
StringHandle vqPrivacy_getVendorScopedDeviceId();
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
