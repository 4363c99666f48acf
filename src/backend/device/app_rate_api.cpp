/*
 * Passes the rating calls on to the device's RatingPrompt. The review page and the support mail
 * open nothing here: each becomes a line in outbox.log in the device's folder.
 */
#include "backend/api/app_rate.h"
#include "backend/library.h"
#include "backend/store/files.h"

namespace Tolvane::Native {
using namespace Backend;

void appRate_setup(Utf8 supportEmail, int32_t dismissDisableCount, int32_t eventsInstallFirstTime,
                   int32_t eventsInstall, int32_t eventsUpdateFirstTime, int32_t eventsUpdate) {
    Enter([&](Device& device) {
        // Replaces the rules of an earlier set-up but leaves the stored counts alone. The
        // arguments fill the fields of Rules by position, and as five of them are int32_t, a
        // swapped pair would still compile.
        device.rating.rules.emplace(TextOf(supportEmail), dismissDisableCount,
                                    eventsInstallFirstTime, eventsInstall, eventsUpdateFirstTime,
                                    eventsUpdate);
    });
}

Bool appRate_raiseSignificantEvent() {
    return Enter([](Device& device) { return device.rating.RaiseSignificantEvent(); });
}
Bool appRate_hasShownAtLeastOnce() {
    return Enter([](Device& device) { return device.rating.HasShown(); });
}
void appRate_dismissAppRate() {
    Enter([](Device& device) { device.rating.Dismiss(); });
}

void appRate_showAppReviewPage() {
    Enter([](Device& device) {
        // Once this is stored, RaiseSignificantEvent returns false from then on.
        device.rating.Review();
        AppendToJournal(device.context.folder / "outbox.log", device.context.Now(),
                        "review of " + device.context.host.appName);
    });
}

void appRate_composeSupportEmail() {
    Enter([](Device& device) {
        // Before a set-up there is no address to write to, so nothing is recorded.
        if (const auto& rules = device.rating.rules)
            AppendToJournal(device.context.folder / "outbox.log", device.context.Now(),
                            "mail to " + rules->supportEmail);
    });
}

}  // namespace Tolvane::Native
