/*
 * Simulates the system's permission for advert tracking. The status and whether the user altered
 * it are kept in the device's settings, while the open prompt is only a flag in Device. A request
 * opens the prompt but leaves the status alone; tolvaneSimulation_setTrackingPermission stores the
 * answer and closes it.
 */
#include "backend/api/privacy.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

// A desktop has no tracking permission until tolvaneSimulation_setTrackingPermission gives it one.
namespace {

using Status = AdvertTrackingPermissionStatus;

constexpr std::string_view kStatusKey = "trackingStatus", kAlteredKey = "trackingAltered";

bool IsAnswered(Status status) {
    return status == Status::Allowed || status == Status::Denied;
}

}  // namespace

Status vqPrivacy_getAdvertTrackingPermissionStatus() {
    return Enter([](Device& device) {
        // The status is stored as its number, so renumbering the enum would change what existing
        // settings mean.
        return static_cast<Status>(device.context.settings.Number(kStatusKey));
    });
}
Bool vqPrivacy_isAdvertTrackingPermissionRequired() {
    return vqPrivacy_getAdvertTrackingPermissionStatus() != Status::NotRequired;
}
Bool vqPrivacy_isAdvertTrackingPermissionShowing() {
    return Enter([](Device& device) { return device.trackingPromptShowing; });
}
Bool vqPrivacy_shouldRequestAdvertTrackingPermission() {
    // The status stays NotAsked while the prompt is open, so the flag is needed to refuse a second
    // one.
    return vqPrivacy_getAdvertTrackingPermissionStatus() == Status::NotAsked &&
           !vqPrivacy_isAdvertTrackingPermissionShowing();
}
Bool vqPrivacy_isAdvertTrackingPermissionStatusUserAltered() {
    return Enter([](Device& device) { return device.context.settings.Number(kAlteredKey) != 0; });
}
Bool vqPrivacy_isOpeningAdvertTrackingOSSettingsSupported() {
    // There is a choice to change only after the user has allowed or denied tracking.
    return IsAnswered(vqPrivacy_getAdvertTrackingPermissionStatus());
}
Bool vqPrivacy_isVendorScopedDeviceIdAvailable() {
    return vqPrivacy_getVendorScopedDeviceId() != nullptr;
}
StringHandle vqPrivacy_getVendorScopedDeviceId() {
    // Derived from the device id, so it stays the same as long as that does. The prefix makes it
    // differ from a digest of the bare id.
    return Enter(
        [](Device& device) { return LendString(Digest("vendor " + device.context.deviceId)); });
}

Bool vqPrivacy_requestAdvertTrackingPermission(Utf8 prePromptTextID, Utf8 prePromptLocation) {
    // A refused request stops at the && and records nothing in the analytics.
    return vqPrivacy_shouldRequestAdvertTrackingPermission() && Enter([&](Device& device) {
               device.analytics.Record("TrackingRequested " + TextOf(prePromptTextID) + " " +
                                       TextOf(prePromptLocation));
               // The assignment's value is the result: it opens the prompt and returns true.
               return device.trackingPromptShowing = true;
           });
}

Bool vqPrivacy_openAdvertTrackingOSSettings() {
    if (!vqPrivacy_isOpeningAdvertTrackingOSSettingsSupported()) return false;
    Log::Info("The system's tracking settings were asked for.");
    return true;
}

void tolvaneSimulation_setTrackingPermission(Status status) {
    Enter([&](Device& device) {
        // Read before the new status overwrites it. This enters the library a second time from
        // within Enter, which must therefore allow nesting.
        const Status old = vqPrivacy_getAdvertTrackingPermissionStatus();
        // Only a change from one answer to the other counts. Allowed to Denied stores 1, NotAsked
        // to Allowed stores 0, and repeating the same answer sets it back to 0.
        device.context.settings.Set(
            kAlteredKey, int64_t{IsAnswered(old) && IsAnswered(status) && old != status});
        device.context.settings.Set(kStatusKey, static_cast<int64_t>(status));
        device.trackingPromptShowing = false;
    });
}

}  // namespace Tolvane::Native
