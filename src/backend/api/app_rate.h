/*
 * Declares the C calls behind the prompt to rate the app: setup passes the event thresholds, and
 * the game then raises significant events and reports a dismissal.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

void appRate_setup(Utf8 supportEmail, int32_t dismissDisableCount, int32_t eventsInstallFirstTime,
                   int32_t eventsInstall, int32_t eventsUpdateFirstTime, int32_t eventsUpdate);
/// Returns whether the prompt is due now.
Bool appRate_raiseSignificantEvent();
Bool appRate_hasShownAtLeastOnce();
void appRate_dismissAppRate();
void appRate_showAppReviewPage();
void appRate_composeSupportEmail();
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
