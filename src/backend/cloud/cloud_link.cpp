/*
 * Runs one synchronisation attempt at a time on the dispatcher, prompted by a timer or by a
 * caller. Each attempt compares this device's save and claim with the account in the cloud, and
 * its outcome is stored in _state. What callers see is that state overlaid with pause, deletion
 * and login, and an event goes out when this combined status changes. Deleting and recreating the
 * account also run later on the dispatcher, and report through the account status.
 */
#include "backend/cloud/cloud_link.h"

#include <cmath>
#include <sstream>

#include "backend/core/log.h"
#include "backend/core/text.h"

namespace Backend {

namespace {

using Api::UserAccountStatus;

constexpr float kSecondsBetweenAttempts = 10;
/// A device that has not been heard of for this long no longer has the account in use.
constexpr int64_t kLeaseSeconds = 120;
constexpr int32_t kServerFailure = 500, kStoreFailure = 507;

// Lets versions be compared number by number: "1.9" is below "1.10" because 9 < 10. Trailing zeros
// are dropped so that "1.2" equals "1.2.0". An empty required version gives an empty list, which
// no version is below.
std::vector<int> NumbersOf(const std::string& version) {
    std::vector<int> numbers;
    std::istringstream stream(version);
    for (int number = 0; stream >> number; stream.ignore()) numbers.push_back(number);
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

// SetAccountStatus writes the "deletedUser" setting; reading it here brings the deleted state back
// before any attempt has asked the cloud.
CloudLink::CloudLink(Context& context, Accounts& accounts, SaveGame& saves)
    : _context(context), _accounts(accounts), _saves(saves) {
    if (_context.settings.Text("deletedUser") == _saves.User())
        _accountStatus = UserAccountStatus::AccountDeleted;
    Attend();
}

// Enter must come before SynchroniseSoon, which does nothing while the state is still Idle.
void CloudLink::Start() {
    _takesOver = true;
    Enter(Status::Startup);
    SynchroniseSoon();
}

// The upload goes first, while this device still holds the account; Leave then gives it up.
void CloudLink::Stop() {
    if (_state != Status::Synchronised || !_context.IsOnline()) return;
    _saves.Upload();
    _accounts.Leave(_saves.User(), _context.deviceId);
}

// The countdown stands still while paused. Attend is called here too, so that a game left running
// past midnight gets its new day marked.
void CloudLink::Tick(float elapsedSeconds) {
    if (_paused) return;
    _secondsToNextAttempt -= elapsedSeconds;
    if (_secondsToNextAttempt > 0) return;
    _secondsToNextAttempt = kSecondsBetweenAttempts;
    SynchroniseSoon();
    Attend();
}

// The started check comes first so that a call while Idle does not set _attemptUnderWay, which
// nothing would then clear. The flag is cleared before Synchronise runs, so a call made during the
// attempt can queue the next one.
void CloudLink::SynchroniseSoon() {
    if (!IsStarted() || std::exchange(_attemptUnderWay, true)) return;
    if (_state == Status::NetworkUnreachable) Enter(Status::Reconnecting);
    _context.dispatcher.Later([this] {
        _attemptUnderWay = false;
        Synchronise();
    });
}

bool CloudLink::ForceRetry() {
    if (_state != Status::NetworkUnreachable) return false;
    SynchroniseSoon();
    return true;
}

// Restarting the countdown here keeps the timer from following a requested attempt with another
// one right away.
void CloudLink::Synchronise() {
    _secondsToNextAttempt = kSecondsBetweenAttempts;
    if (!_context.IsOnline()) return Enter(Status::NetworkUnreachable);
    if (_context.host.conditions.TakeFault(Api::SimulatedOperation::Synchronisation)) {
        return Fail(kServerFailure, "The cloud answered with an error.");
    }
    try {
        Enter(Compare());
        _hasEverConnected = true;
    } catch (const StoreError& error) {
        Fail(kStoreFailure, error.what());
    }
}

// The checks go from the version through deletion and newer cloud data to the claim, and an early
// return leaves the cloud save as it is. An account that is not found skips to the claim, since
// mustClaim starts out true.
CloudLink::Status CloudLink::Compare() {
    const Host& host = _context.host;
    if (NumbersOf(host.appVersion) < NumbersOf(host.conditions.requiredVersion))
        return Status::ClientUpdateRequired;

    const Instant now = _context.Now();
    bool mustClaim = true;
    if (const auto account = _accounts.Find(_saves.User())) {
        if (account->deleted) {
            // The guard keeps repeated attempts from announcing the deletion again, and from
            // overwriting a recreation in progress. Synchronised is returned, but GetStatus shows
            // UserAccountDeleted over it.
            if (!IsAccountDeleted()) SetAccountStatus(UserAccountStatus::AccountDeleted);
            return Status::Synchronised;
        }
        // The first case is settled without asking and goes on to the claim; the second waits for
        // AcceptDownload.
        if (_saves.IsBehindItself(*account)) {
            _saves.Adopt(_saves.User());
            AnnounceReload(Api::CloudDataChangeReason::DownloadedData);
        } else if (_saves.IsBehind(*account)) {
            return Status::CloudSaveDataAvailable;
        }
        const bool ours = account->activeDevice == _context.deviceId;
        // The absolute value makes a clock that was set back count as silence too. Another device
        // silent for 119 seconds still causes a clash, at 120 it loses the account. Our own claim
        // is renewed from 60 seconds on, well before others may take it.
        const int64_t silence = std::abs(now - account->lastActivity);
        if (!ours && !account->activeDevice.empty() && silence < kLeaseSeconds && !_takesOver)
            return Status::InstallClash;
        mustClaim = !ours || silence >= kLeaseSeconds / 2;
    }
    if (mustClaim) _accounts.Claim(_saves.User(), _context.deviceId, now);
    // Used up only after the claim went through; if Claim throws, the next attempt may still take
    // the account over.
    _takesOver = false;
    _saves.Upload();
    return Status::Synchronised;
}

// The log and the event come once, on the way into ServiceFailed. Later failed attempts just
// replace _failure, which is set first so that event handlers can read it.
void CloudLink::Fail(int32_t code, const std::string& text) {
    _failure = {code, text};
    if (_state != Status::ServiceFailed) {
        // Until an attempt succeeds, nothing more of this device's save reaches the cloud.
        Log::Warning("The cloud cannot keep this device's save for now (" + text + ").");
        _context.events.Raise(EventID::Cloud_OnError, code, LendUtf8(text));
    }
    Enter(Status::ServiceFailed);
}

void CloudLink::AcceptDownload() {
    if (_state != Status::CloudSaveDataAvailable) return;
    _saves.Adopt(_saves.User());
    _accounts.Claim(_saves.User(), _context.deviceId, _context.Now());
    _takesOver = false;
    AnnounceReload(Api::CloudDataChangeReason::DownloadedData);
    Enter(Status::Synchronised);
}

// Stop must run while the save still belongs to the old user, whose data it uploads. The new
// account is claimed before the save adopts it, so a claim that throws leaves the current user in
// place. The user change is announced before the reload of that user's data.
void CloudLink::SwitchTo(const std::string& user, Api::UserIDChangeReason who,
                         Api::CloudDataChangeReason why) {
    Stop();
    _accounts.Claim(user, _context.deviceId, _context.Now());
    _saves.Adopt(user);
    _accountStatus = UserAccountStatus::Normal;
    _context.events.Raise(EventID::Cloud_OnUserIDChange, who, LendUtf8(user));
    AnnounceReload(why);
    Enter(Status::Synchronised);
}

void CloudLink::AnnounceReload(Api::CloudDataChangeReason reason) {
    _context.events.Raise(EventID::Cloud_OnCloudSaveReloadAllData, reason, LendUtf8(_saves.User()));
    _context.events.Raise(EventID::Cloud_OnCloudSaveReloadCompleted, reason,
                          LendUtf8(_saves.User()));
}

// True means that the deletion was queued; the result arrives as an account status. Testing
// GetStatus rather than _state also refuses while paused or during a login.
bool CloudLink::DeleteAccount() {
    if (GetStatus() != Status::Synchronised ||
        _accountStatus == UserAccountStatus::AccountDeleteInProgress)
        return false;
    SetAccountStatus(UserAccountStatus::AccountDeleteInProgress);
    _context.dispatcher.Later([this] {
        const bool deleted = _context.TryCloud(Api::SimulatedOperation::AccountChange, [this] {
            _accounts.Delete(_saves.User());
            SetAccountStatus(UserAccountStatus::AccountDeleted);
        });
        if (!deleted) SetAccountStatus(UserAccountStatus::AccountDeleteFailed);
    });
    return true;
}

bool CloudLink::RecreateAccount() {
    if (!IsAccountDeleted() || _accountStatus == UserAccountStatus::AccountRecreateInProgress)
        return false;
    SetAccountStatus(UserAccountStatus::AccountRecreateInProgress);
    // The old user is captured by value because SwitchTo changes _saves.User(). Its save is
    // forgotten last, once the new user is in place.
    _context.dispatcher.Later([this, deletedUser = _saves.User()] {
        const bool recreated = _context.TryCloud(Api::SimulatedOperation::AccountChange, [&] {
            SwitchTo(_context.NewId(), Api::UserIDChangeReason::MigratingDeletedAccount,
                     Api::CloudDataChangeReason::RecreatingUserAccount);
            _saves.Forget(deletedUser);
        });
        SetAccountStatus(recreated ? UserAccountStatus::AccountRecreated
                                   : UserAccountStatus::AccountRecreateFailed);
    });
    return true;
}

void CloudLink::SetAccountStatus(Api::UserAccountStatus status) {
    if (status == UserAccountStatus::AccountDeleted)
        _context.settings.Set("deletedUser", _saves.User());
    _accountStatus = status;
    _context.events.Raise(EventID::Cloud_OnUserAccountStatusUpdated, status,
                          LendUtf8(_saves.User()));
    Publish();
}

// Pausing holds the timer only: an attempt is queued on pausing as well as on resuming.
void CloudLink::SetPaused(bool paused) {
    _paused = paused;
    Publish();
    SynchroniseSoon();
}

void CloudLink::SetLoginInProgress(bool inProgress) {
    _loginInProgress = inProgress;
    Publish();
}

void CloudLink::Enter(Status state) {
    _state = state;
    Publish();
}

// The new status is stored before the event is raised, so a handler that leads back here does not
// raise it twice. Changes of _state hidden by a pause raise nothing until the pause ends.
void CloudLink::Publish() {
    const Status status = GetStatus();
    if (std::exchange(_published, status) != status)
        _context.events.Raise(EventID::Cloud_OnSyncStateChange, status);
}

// The order is the precedence: a pause hides a deletion, which hides a login, which hides the
// outcome of the last attempt.
CloudLink::Status CloudLink::GetStatus() const {
    if (!IsStarted()) return Status::Idle;
    if (_paused) return Status::AppPaused;
    if (IsAccountDeleted()) return Status::UserAccountDeleted;
    return _loginInProgress ? Status::IdentityLogin : _state;
}

// Reads _state and not GetStatus, so a pause or a login does not count as a lost connection.
bool CloudLink::IsConnected() const {
    const bool answered = _state == Status::Synchronised ||
                          _state == Status::CloudSaveDataAvailable ||
                          _state == Status::InstallClash;
    return answered && _context.IsOnline() && !IsAccountDeleted();
}

// A recreation that is running or has failed still leaves the old account deleted. A deletion that
// is running or has failed does not count.
bool CloudLink::IsAccountDeleted() const {
    return _accountStatus == UserAccountStatus::AccountDeleted ||
           _accountStatus == UserAccountStatus::AccountRecreateInProgress ||
           _accountStatus == UserAccountStatus::AccountRecreateFailed;
}

// Rounded up, so 0.2 seconds left still shows as 1.
int32_t CloudLink::RetryCountdown() const {
    return _state == Status::NetworkUnreachable
               ? static_cast<int32_t>(std::ceil(_secondsToNextAttempt))
               : 0;
}

// The returned record has today marked even if storing it failed. Nothing is written when the day
// was already marked.
Attendance CloudLink::Attend() {
    Attendance attendance(_saves.Document(Documents::kAttendance), _context.Now());
    try {
        if (attendance.MarkToday())
            _saves.SetDocument(Documents::kAttendance, attendance.ToDocument());
    } catch (const StoreError&) {
        // The day is marked again at the next attempt; a full disk must not stop the game.
    }
    return attendance;
}

}  // namespace Backend
