/*
 * Declares the C calls for live events, which are reached through a type found by name. From a
 * type the game walks lists of events or looks up an event or a group by ID, and an event leads on
 * to its group, leaderboards and configuration. Type, group and event each have result counters of
 * their own, read and raised through the handle of that level.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

Handle cloudServices_getLiveEventType(Utf8 name);
int32_t jxCloudLiveEventType_getTypeID(Handle type);
StringHandle jxCloudLiveEventType_getTypeName(Handle type);
Handle jxCloudLiveEventType_getLiveEventByEventID(Handle type, int32_t id);
Handle jxCloudLiveEventType_getLiveEventGroupByGroupID(Handle type, int32_t id);
Handle jxCloudLiveEventType_getGlobalLeaderboard(Handle type);

// As time passes these lists lose members or grow at the end, and never change their order.
int32_t jxCloudLiveEventType_getLiveEventCount(Handle type);
Handle jxCloudLiveEventType_getLiveEventByIndex(Handle type, int32_t index);
int32_t jxCloudLiveEventType_getActiveLiveEventCount(Handle type);
// An index is good only for the list as it stands. If A leaves a list of A, B and C, index 1
// changes from B to C. To find the same event later, keep its jxCloudLiveEvent_getEventID and look
// it up by that.
Handle jxCloudLiveEventType_getActiveLiveEventByIndex(Handle type, int32_t index);
int32_t jxCloudLiveEventType_getFutureLiveEventCount(Handle type);
Handle jxCloudLiveEventType_getFutureLiveEventByIndex(Handle type, int32_t index);
int32_t jxCloudLiveEventType_getPastLiveEventCount(Handle type);
Handle jxCloudLiveEventType_getPastLiveEventByIndex(Handle type, int32_t index);

int32_t jxCloudLiveEventGroup_getGroupID(Handle group);
StringHandle jxCloudLiveEventGroup_getGroupName(Handle group);
Handle jxCloudLiveEventGroup_getGroupLeaderboard(Handle group);

int32_t jxCloudLiveEvent_getEventID(Handle event);
Bool jxCloudLiveEvent_isActiveEvent(Handle event);
Bool jxCloudLiveEvent_isFutureEvent(Handle event);
Bool jxCloudLiveEvent_isPastEvent(Handle event);
int32_t jxCloudLiveEvent_getSecondsRemaining(Handle event);
int32_t jxCloudLiveEvent_getSecondsUntilStart(Handle event);
int32_t jxCloudLiveEvent_getLeaderboardCount(Handle event);
Handle jxCloudLiveEvent_getLeaderboardByIndex(Handle event, int32_t index);
Handle jxCloudLiveEvent_getLiveEventGroup(Handle event);
// The readers below cannot report that they used `fallback`: a result of 0 with a fallback of 0
// fits both a stored 0 and an attribute that could not be read. Ask here first where the
// difference matters.
Bool jxCloudLiveEvent_isConfigAttributeValid(Handle event, Utf8 name);
Bool jxCloudLiveEvent_isConfigAttributeAnArray(Handle event, Utf8 name);
int32_t jxCloudLiveEvent_getConfigAttributeAsInteger(Handle event, Utf8 name, int32_t fallback);
float jxCloudLiveEvent_getConfigAttributeAsFloat(Handle event, Utf8 name, float fallback);
StringHandle jxCloudLiveEvent_getConfigAttributeAsStringR(Handle event, Utf8 name,
                                                          StringHandle fallback);
Handle jxCloudLiveEvent_getConfigAttributeAsIntegerArrayR(Handle event, Utf8 name);

// The user's counters. Those of an event count only while it is active.
Bool jxCloudLiveEventType_isGlobalResultAttributeValid(Handle type, Utf8 name);
// `amount` is a step, not a new total: calls with 2 and then 3 ask for a rise of 5.
Bool jxCloudLiveEventType_incrementGlobalResultAttribute(Handle type, Utf8 name, double amount);
double jxCloudLiveEventType_getGlobalResultAttributeValue(Handle type, Utf8 name);
Bool jxCloudLiveEventGroup_isGroupResultAttributeValid(Handle group, Utf8 name);
Bool jxCloudLiveEventGroup_incrementGroupResultAttribute(Handle group, Utf8 name, double amount);
double jxCloudLiveEventGroup_getGroupResultAttributeValue(Handle group, Utf8 name);
Bool jxCloudLiveEvent_isResultAttributeValid(Handle event, Utf8 name);
Bool jxCloudLiveEvent_incrementResultAttribute(Handle event, Utf8 name, double amount);
double jxCloudLiveEvent_getResultAttributeValue(Handle event, Utf8 name);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
