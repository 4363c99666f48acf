#pragma once

#include "backend/api/cloud.h"
#include "backend/api/privacy.h"
#include "backend/api/store.h"
#include "backend/api/types.h"

namespace Tolvane::Native {

// Controls for tests and tools. Unless they say otherwise they act on a running library.

enum class SimulatedOperation : int32_t {
    Request,  ///< a remote call or a file transfer
    Synchronisation,
    IdentityCheck,
    IdentityChange,
    AccountChange,
};

/// Only requests tell these apart; any of them fails the other operations. A request that is
/// refused cannot be started; one whose user changed is answered for someone no longer signed in.
enum class SimulatedFault : int32_t {
    ServerError,
    HttpError,
    Cancellation,
    NoAnswer,
    ConnectionRefused,
    UserChanged
};

#pragma GCC visibility push(default)
extern "C" {

/// Before set-up: reads the catalogue and live values from this folder.
void tolvaneSimulation_setContentFolder(Utf8 folder);
/// Before set-up: this installation keeps its saves in its own folder, but shares the cloud of the
/// one whose library folder is `cloudFolder`, as a device named `deviceName`. Null gives back its
/// own cloud, or the machine's name.
void tolvaneSimulation_shareCloud(Utf8 cloudFolder, Utf8 deviceName);
/// The first fault in a content folder, with file and line; null if there is none. Needs no set-up.
Utf8 tolvaneSimulation_checkContent(Utf8 folder);
/// Moves the library's clock against the host's, in either direction. May precede set-up.
void tolvaneSimulation_moveClock(int64_t seconds);
/// May precede set-up.
void tolvaneSimulation_setOffline(Bool offline);
Bool tolvaneSimulation_isOffline();
/// Whether a network that is reachable is reached over Wi-Fi. May precede set-up.
void tolvaneSimulation_setWifi(Bool wifi);
/// Replaces the capability flags. May precede set-up.
void tolvaneSimulation_setDeviceFeatures(int32_t features);
/// Sets a variation of a live value. May precede set-up.
void tolvaneSimulation_setKeyValue(Utf8 key, int32_t value);
/// The device's language and country from a locale such as "de_DE", in place of the machine's.
/// Null gives back the machine's; a seeded run has English of no country, whatever the locale of
/// the shell that started it. May precede set-up.
void tolvaneSimulation_setLocale(Utf8 locale);

/// Directs all further calls to another device on the same cloud; null returns to the first.
/// Every device keeps running, but only the first one's events are delivered.
void tolvaneSimulation_actAsDevice(Utf8 name);
/// A second device, "Tablet", opens the current user's account; with `saves` it also uploads a
/// newer save. The first device hears of it at its next synchronisation.
void tolvaneSimulation_playOnAnotherDevice(Bool saves);
void tolvaneSimulation_failNext(SimulatedOperation operation, SimulatedFault fault);
void tolvaneSimulation_setDiskFull(Bool full);
/// The cloud's store can be read but no longer written, as a file without write permission.
void tolvaneSimulation_setCloudReadOnly(Bool readOnly);
/// The cloud turns away versions older than this one, such as "1.2".
void tolvaneSimulation_requireVersion(Utf8 version);
/// How the store answers purchases from now on. Pending ones are settled by the new answer.
void tolvaneSimulation_setStoreOutcome(PurchaseStatus outcome);
/// `NotAsked` gives the device a tracking permission; `Allowed` or `Denied` is the user's answer.
void tolvaneSimulation_setTrackingPermission(AdvertTrackingPermissionStatus status);
/// Whether the location service places the device in the EU.
void tolvaneSimulation_setLocatedInEU(Bool inEU);
Bool tolvaneSimulation_isLocatedInEU();
/// The user taps a notification that is on show.
Bool tolvaneSimulation_openNotification(Utf8 identifier);
/// The game server puts a message into a user's inbox. `bundle` may be null.
void tolvaneSimulation_postServerMessage(Utf8 userID, Utf8 type, Utf8 payload,
                                         int64_t lifetimeSeconds, Utf8 bundle);
/// Moves the clock one second past the end of the league period that runs, or, between two, past
/// the start of the next. Returns the seconds moved.
int64_t tolvaneSimulation_finishLeaguePeriod();
/// Counted objects and handed-over buffers that nobody has released yet.
int32_t tolvaneSimulation_getLiveObjectCount();
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
