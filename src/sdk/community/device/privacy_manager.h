/*
 * Exposes the state of the advert tracking permission, the prompt that asks for it and the device
 * ID of vendor scope. The calls go straight to native code and nothing is cached, so an answer may
 * differ from one call to the next, for instance after the user has been in the settings. Callers
 * that act on a status should read it again at that point.
 */
#pragma once

#include "backend/api/privacy.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Privacy {

/// The operating system's permission for advert tracking.
class PrivacyManager {
public:
    using AdvertTrackingPermissionStatus = Native::AdvertTrackingPermissionStatus;

    static AdvertTrackingPermissionStatus GetAdvertTrackingPermissionStatus() {
        return Call(Native::vqPrivacy_getAdvertTrackingPermissionStatus);
    }
    static bool IsAdvertTrackingPermissionRequired() {
        return Call(Native::vqPrivacy_isAdvertTrackingPermissionRequired);
    }
    static bool ShouldRequestAdvertTrackingPermission() {
        return Call(Native::vqPrivacy_shouldRequestAdvertTrackingPermission);
    }
    /// The texts say which prompt of the game's own came first, and where.
    static bool RequestAdvertTrackingPermission(Text prePromptTextID, Text prePromptLocation) {
        // Both texts are passed on unchanged, with the prompt's ID before its location. They share
        // one type, so a swap would compile.
        return Call(Native::vqPrivacy_requestAdvertTrackingPermission, prePromptTextID,
                    prePromptLocation);
    }
    static bool IsAdvertTrackingPermissionShowing() {
        return Call(Native::vqPrivacy_isAdvertTrackingPermissionShowing);
    }
    static bool IsAdvertTrackingPermissionStatusUserAltered() {
        return Call(Native::vqPrivacy_isAdvertTrackingPermissionStatusUserAltered);
    }
    static bool IsOpeningAdvertTrackingOSSettingsSupported() {
        return Call(Native::vqPrivacy_isOpeningAdvertTrackingOSSettingsSupported);
    }
    static bool OpenAdvertTrackingOSSettings() {
        return Call(Native::vqPrivacy_openAdvertTrackingOSSettings);
    }

    static bool IsVendorScopedDeviceIdAvailable() {
        return Call(Native::vqPrivacy_isVendorScopedDeviceIdAvailable);
    }
    // The result may be null, so test it even after `IsVendorScopedDeviceIdAvailable`, which is a
    // separate call.
    static NullableText GetVendorScopedDeviceId() {
        return BorrowedString(Call(Native::vqPrivacy_getVendorScopedDeviceId));
    }
};

}  // namespace Tolvane::Privacy
