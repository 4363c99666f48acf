/*
 * Logins wait in a queue, and Tick takes one at a time into _current when processing is allowed
 * and the link is synchronised. Check then attaches the identity to the current user, or stops for
 * an answer that ConfirmSwitch brings. While _current is set nothing else is taken up, and Finish
 * is the one way to clear it. _signedIn holds the identity attached for each provider, so that
 * repeated signals are ignored.
 */
#include "backend/cloud/identity_logins.h"

namespace Backend {

using Api::IdentityLoginErrorCode;
using Api::SimulatedOperation;

void IdentityLogins::SignalLogin(Provider provider, const std::string& identity,
                                 const std::string& userName) {
    if (provider == Provider::None || identity.empty()) return;
    const auto known = _signedIn.find(provider);
    if (known != _signedIn.end() && known->second == identity) return;
    if (_current && _current->provider == provider && _current->identity == identity) return;

    // A provider has one identity at a time, so a new one replaces what was waiting or signed in
    // before.
    SignalLogout(provider);
    Login& login = _waiting.emplace_back();
    login.provider = provider;
    login.identity = identity;
    login.userName = userName;
    Tick();
}

bool IdentityLogins::SetExtraData(Provider provider, const std::string& identity,
                                  const std::string& key, const std::string& value) {
    // Pairs are appended as "key=value" lines, so setting a key twice keeps both lines. The login
    // in progress is tried before those in the queue.
    const auto addTo = [&](Login& login) {
        if (login.provider != provider || login.identity != identity || key.empty()) return false;
        login.extraData += key + "=" + value + "\n";
        return true;
    };
    return (_current && addTo(*_current)) || std::ranges::any_of(_waiting, addTo);
}

void IdentityLogins::SignalLogout(Provider provider) {
    std::erase_if(_waiting, [&](const Login& login) { return login.provider == provider; });
    _signedIn.erase(provider);
}

void IdentityLogins::SetProcessingAllowed(bool allowed) {
    _allowed = allowed;
    Tick();
}

// Requiring Synchronised keeps logins waiting while the link is paused, offline or deleted, when
// the account cannot be changed.
void IdentityLogins::Tick() {
    if (_link.IsAccountDeleted()) SignOutStrangers();
    if (!_allowed || _current || _waiting.empty() ||
        _link.GetStatus() != Api::SyncStatus::Synchronised)
        return;
    _current = std::move(_waiting.front());
    _waiting.pop_front();
    _link.SetLoginInProgress(true);
    Announce(EventID::Cloud_OnIdentityLoginStarted);
    _context.dispatcher.Later([this] { Check(); });
}

// An identity without an owner is attached, unless the user already has one with that provider.
// One owned by this user is attached again, and one owned by another user needs a switch. An empty
// owner becomes the empty switchTarget that stands for a new user.
void IdentityLogins::Check() {
    bool needsSwitch = false;
    const bool checked = _context.TryCloud(SimulatedOperation::IdentityCheck, [&] {
        const std::string owner = _accounts.OwnerOf(_current->provider, _current->identity);
        // An account has one identity with each provider; a second one starts an account of its
        // own.
        needsSwitch = owner.empty() ? _accounts.HasIdentity(_saves.User(), _current->provider)
                                    : owner != _saves.User();
        _current->switchTarget = owner;
    });
    if (!checked) return Fail(IdentityLoginErrorCode::CheckingConsequencesErrored);
    if (needsSwitch) {
        _current->stage = Login::Stage::AwaitingSwitchAnswer;
        return Announce(EventID::Cloud_OnAccountSwitchRequired);
    }
    if (!_context.TryCloud(SimulatedOperation::IdentityChange, [this] { Attach(); })) {
        return Fail(IdentityLoginErrorCode::AssigningIdentityErrored);
    }
    Finish();
}

void IdentityLogins::ConfirmSwitch(bool doSwitch) {
    if (!_current || _current->stage != Login::Stage::AwaitingSwitchAnswer) return;
    // Leaving the waiting stage at once makes a second answer have no effect.
    _current->stage = Login::Stage::Working;
    _context.dispatcher.Later([this, doSwitch] { doSwitch ? Switch() : Finish(); });
}

void IdentityLogins::Switch() {
    const bool switched = _context.TryCloud(SimulatedOperation::IdentityChange, [this] {
        // A user without any identity cannot be found again by signing in, so it is remembered
        // here. This must happen before SwitchTo changes _saves.User().
        if (!_accounts.HasIdentity(_saves.User())) _context.settings.Set("orphan", _saves.User());
        const std::string& target = _current->switchTarget;
        _link.SwitchTo(target.empty() ? _context.NewId() : target,
                       Api::UserIDChangeReason::SwitchingUsers,
                       Api::CloudDataChangeReason::SwitchingUsers);
        // Attach works on _saves.User(), so it has to follow the switch.
        Attach();
    });
    if (!switched) return Fail(IdentityLoginErrorCode::SwitchingUserAccountErrored);
    // Runs after Attach, so that the identity just attached belongs to the new user and stays
    // signed in.
    SignOutStrangers();
    Announce(EventID::Cloud_OnAccountSwitchCompleted);
    Finish();
}

void IdentityLogins::Attach() {
    _accounts.Attach(_saves.User(), _current->provider, _current->identity, _current->userName,
                     _current->extraData);
    _signedIn[_current->provider] = _current->identity;
}

// The login stays in _current, where the getters can read the error, until DismissError finishes
// it.
void IdentityLogins::Fail(IdentityLoginErrorCode error) {
    _current->stage = Login::Stage::Errored;
    _current->error = error;
    _context.events.Raise(EventID::Cloud_OnIdentityLoginErrored, _current->provider,
                          OwnedText{_current->identity}, error);
}

void IdentityLogins::DismissError() {
    if (_current && _current->stage == Login::Stage::Errored) Finish();
}

// The event needs the provider and identity, so it is raised before _current is cleared. The link
// leaves the login status last.
void IdentityLogins::Finish() {
    Announce(EventID::Cloud_OnIdentityLoginFinished);
    _current.reset();
    _link.SetLoginInProgress(false);
}

// Refused during a login, whose check was made for the present user.
void IdentityLogins::ReturnToOrphan() {
    const std::string orphan = Orphan();
    if (orphan.empty() || _current) return;
    _link.SwitchTo(orphan, Api::UserIDChangeReason::MigratingGuest,
                   Api::CloudDataChangeReason::MigratingGuest);
    SignOutStrangers();
}

// The setting may be out of date, so it is tested at each call: the orphan must not be the current
// user, must still exist and must not have gained an identity.
std::string IdentityLogins::Orphan() const {
    const std::string user = _context.settings.Text("orphan");
    return user != _saves.User() && _accounts.Exists(user) && !_accounts.HasIdentity(user) ? user
                                                                                           : "";
}

// Drops each signed-in identity that the current user does not own, and tells the game to log it
// out.
void IdentityLogins::SignOutStrangers() {
    std::erase_if(_signedIn, [this](const auto& entry) {
        const auto& [provider, identity] = entry;
        if (_accounts.OwnerOf(provider, identity) == _saves.User()) return false;
        _context.events.Raise(EventID::Cloud_OnIdentityForcedLogout, provider, OwnedText{identity});
        return true;
    });
}

void IdentityLogins::Announce(EventID event) {
    _context.events.Raise(event, _current->provider, OwnedText{_current->identity});
}

}  // namespace Backend
