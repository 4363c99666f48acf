#pragma once

#include "backend/api/simulation.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Cloud {

/// Makes the stand-in game server and network misbehave, so that testers can reach what only a
/// real server's troubles would show.
class ServerTesting {
public:
    /// How the next remote call or file transfer ends.
    enum class Outcome : int32_t {
        ServerError = static_cast<int32_t>(Native::SimulatedFault::ServerError),
        HttpError = static_cast<int32_t>(Native::SimulatedFault::HttpError),
        Cancelled = static_cast<int32_t>(Native::SimulatedFault::Cancellation),
        NoAnswer = static_cast<int32_t>(Native::SimulatedFault::NoAnswer),
        ConnectionRefused = static_cast<int32_t>(Native::SimulatedFault::ConnectionRefused),
        UserChanged = static_cast<int32_t>(Native::SimulatedFault::UserChanged),
    };

    static void FailNextRequest(Outcome outcome) {
        Native::tolvaneSimulation_failNext(Native::SimulatedOperation::Request,
                                           static_cast<Native::SimulatedFault>(outcome));
    }
    /// The cloud's next check of what a sign-in means for the account fails.
    static void FailNextIdentityCheck() {
        Native::tolvaneSimulation_failNext(Native::SimulatedOperation::IdentityCheck,
                                           Native::SimulatedFault::ServerError);
    }
    /// A second device opens the current account: the cloud reports a clash, or with `saves` a
    /// newer save, at the next synchronisation.
    static void PlayOnAnotherDevice(bool saves) {
        Native::tolvaneSimulation_playOnAnotherDevice(saves);
    }
    /// The cloud turns away client versions below this one, such as "99.0".
    static void RequireVersion(const char* version) {
        Native::tolvaneSimulation_requireVersion(version);
    }
    static void SetOffline(bool offline) { Native::tolvaneSimulation_setOffline(offline); }
    static bool IsOffline() { return Native::tolvaneSimulation_isOffline() != 0; }
    static void SetWifi(bool wifi) { Native::tolvaneSimulation_setWifi(wifi); }
    /// What the stand-in location service answers.
    static bool IsLocatedInEU() { return Native::tolvaneSimulation_isLocatedInEU() != 0; }
    static void SetLocatedInEU(bool inEU) { Native::tolvaneSimulation_setLocatedInEU(inEU); }
    /// The game server puts a message into a user's inbox, as it does when a league period ends.
    static void PostServerMessage(const char* userID, const char* type, const char* payload,
                                  int64_t lifetimeSeconds) {
        Native::tolvaneSimulation_postServerMessage(userID, type, payload, lifetimeSeconds,
                                                    nullptr);
    }
    /// The answer the stand-in system keeps for advertising tracking.
    static void SetTrackingPermission(Native::AdvertTrackingPermissionStatus status) {
        Native::tolvaneSimulation_setTrackingPermission(status);
    }
};

}  // namespace Tolvane::Cloud
