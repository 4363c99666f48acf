/*
 * Declares the C interface through which a game reports its analytics. Setup functions register
 * names with their indices, and events are then either logged by a dedicated function or built as
 * a dictionary, by creating it, adding attributes and sending it. A snapshot of user data likewise
 * runs from a start through its values to an end. C linkage and default visibility let callers
 * find the functions by their plain names.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

// These enums cross the boundary as 32-bit numbers, so their order is part of the interface: a
// value inserted in the middle renumbers those after it.
enum class PortalPage : int32_t { Acquisition, Retention, Engagement, Revenue, Other };
enum class MessageUrgencyLevel : int32_t { None, Low, Medium, High, Critical };
// Runs the opposite way to MessageUrgencyLevel, so the two cannot be compared as numbers:
// HighAndAbove is 1, yet it covers High, which is 3, and Critical, which is 4.
enum class ImmediateSendUrgencyLevel : int32_t { OnlyCritical, HighAndAbove, MediumAndAbove, All };
enum class GameplayEndMode : int32_t { Success, Fail, Quit };
enum class AdvertType : int32_t { Interstitial, Rewarded };

#pragma GCC visibility push(default)
extern "C" {

/// The choice is stored. Nothing is recorded while it is off, and turning it off drops the batch.
void vqVantrel_setEnabled(Bool enabled);
Bool vqVantrel_getEnabled();
void vqVantrel_setDataSendInterval(int32_t seconds);
void vqVantrel_setImmediateSendUrgencyLevel(ImmediateSendUrgencyLevel level);

// The arrays run in parallel, with `count` elements each: names[i] belongs to indices[i], and to
// pages[i] where there are pages.
void vqVantrel_setupUsageGoals(int32_t count, const Utf8* names, const int32_t* indices);
void vqVantrel_setupDashboardLights(int32_t count, const Utf8* names, const int32_t* indices,
                                    const PortalPage* pages);
void vqVantrel_setupFunnels(int32_t count, const Utf8* names, const int32_t* indices,
                            const PortalPage* pages);
void vqVantrel_setupSnapshotEntries(int32_t count, const Utf8* names, const int32_t* indices);

/// Never released by the caller: sending takes it over.
Handle vqVantrel_createEventDictionaryR(int32_t capacity);
void vqVantrel_addAttributeInteger(Handle dictionary, Utf8 name, int32_t value);
void vqVantrel_addAttributeFloat(Handle dictionary, Utf8 name, float value);
void vqVantrel_addAttributeString(Handle dictionary, Utf8 name, Utf8 value);
// Comes last: add every attribute before this call, and do not use the handle after it.
void vqVantrel_sendEventDictionary(Handle dictionary, Utf8 eventName, MessageUrgencyLevel urgency);

/// Borrowed, and valid until the next call.
StringHandle vqVantrel_generateEntityTrackingID(Utf8 prefix);
void vqVantrel_logSocialLogin(Utf8 network);
void vqVantrel_logSocialPost(Utf8 network, Utf8 postType, Utf8 stage);
void vqVantrel_logCoreGameplayStart(Utf8 mode, Utf8 difficulty);
void vqVantrel_logCoreGameplayEnd(int32_t result1, int32_t result2, GameplayEndMode endMode);
void vqVantrel_logOwnAdViewed(Utf8 location, Utf8 advert);
void vqVantrel_logMonetisationAdvertViewed(AdvertType type, Utf8 location, Utf8 currency,
                                           int32_t balance);
void vqVantrel_logMonetisationAdvertUnavailable(AdvertType type, Utf8 location, Utf8 currency,
                                                int32_t balance);
void vqVantrel_logClientSideOfferViewed(Utf8 offer, Utf8 location);
void vqVantrel_logClientSideOfferAccepted(Utf8 offer, Utf8 location);
void vqVantrel_logUsageGoal(Utf8 name);
void vqVantrel_logDashboardLight(Utf8 name);
void vqVantrel_logFunnelStart(Utf8 funnel);
void vqVantrel_logFunnelStep(Utf8 funnel, Utf8 step, int32_t stepIndex, Utf8 metaData);
void vqVantrel_logFunnelEnd(Utf8 funnel);
void vqVantrel_snapshotUserDataStart(int32_t userProgress);
void vqVantrel_snapshotUserDataValue(Utf8 name, float value);
void vqVantrel_snapshotUserDataEnd();
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
