#pragma once

#include <optional>
#include <string>

#include "backend/cloud/attendance.h"
#include "backend/cloud/save_game.h"

namespace Backend {

/// Keeps the current user's save in step with the cloud, and says how that stands.
class CloudLink {
public:
    using Status = Api::SyncStatus;

    struct Failure {
        int32_t code = 0;
        std::string text;
    };

    CloudLink(Context& context, Accounts& accounts, SaveGame& saves);

    /// Also the way on after a clash or a failure: the device takes the account over.
    void Start();
    /// Uploads what is left and frees the account for other devices.
    void Stop();
    void Tick(float elapsedSeconds);
    void SynchroniseSoon();
    bool ForceRetry();
    void AcceptDownload();
    void SetPaused(bool paused);
    void SetLoginInProgress(bool inProgress);

    /// Leaves the current user for another, who may be new.
    void SwitchTo(const std::string& user, Api::UserIDChangeReason who,
                  Api::CloudDataChangeReason why);
    bool DeleteAccount();
    bool RecreateAccount();

    Status GetStatus() const;
    bool IsStarted() const { return _state != Status::Idle; }
    /// The cloud has answered, and answers now.
    bool IsConnected() const;
    bool HasEverConnected() const { return _hasEverConnected; }
    bool IsAccountDeleted() const;
    Api::UserAccountStatus AccountStatus() const { return _accountStatus; }
    int32_t RetryCountdown() const;
    const Failure& LastFailure() const { return _failure; }
    /// The record of days, with today marked.
    Attendance Attend();

    Api::CloudServicesUrl url = Api::CloudServicesUrl::Live;

private:
    void Synchronise();
    Status Compare();
    void Fail(int32_t code, const std::string& text);
    void Enter(Status state);
    void Publish();
    void SetAccountStatus(Api::UserAccountStatus status);
    void AnnounceReload(Api::CloudDataChangeReason reason);

    Context& _context;
    Accounts& _accounts;
    SaveGame& _saves;
    Status _state = Status::Idle;  ///< the outcome of the last attempt
    Status _published = Status::Idle;
    Api::UserAccountStatus _accountStatus = Api::UserAccountStatus::Normal;
    Failure _failure;
    float _secondsToNextAttempt = 0;
    bool _attemptUnderWay = false, _takesOver = false, _paused = false, _loginInProgress = false;
    bool _hasEverConnected = false;
};

}  // namespace Backend
