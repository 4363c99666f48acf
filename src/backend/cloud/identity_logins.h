#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "backend/cloud/cloud_link.h"

namespace Backend {

/// Works out what signing in with a provider means for the account, one login at a time: the
/// identity is attached to the current user, or the player is asked to switch to another.
class IdentityLogins {
public:
    using Provider = Api::IdentityProvider;

    struct Login {
        enum class Stage { Working, AwaitingSwitchAnswer, Errored };

        Provider provider = Provider::None;
        std::string identity, userName, extraData;
        Stage stage = Stage::Working;
        std::string switchTarget;  ///< empty if the switch would create a user
        Api::IdentityLoginErrorCode error = Api::IdentityLoginErrorCode::NoError;
    };

    IdentityLogins(Context& context, Accounts& accounts, SaveGame& saves, CloudLink& link)
        : _context(context), _accounts(accounts), _saves(saves), _link(link) {}

    void SignalLogin(Provider provider, const std::string& identity, const std::string& userName);
    bool SetExtraData(Provider provider, const std::string& identity, const std::string& key,
                      const std::string& value);
    void SignalLogout(Provider provider);
    void SetProcessingAllowed(bool allowed);
    void ConfirmSwitch(bool doSwitch);
    void DismissError();
    /// Returns to the guest that the last switch left without any identity.
    void ReturnToOrphan();
    void Tick();

    bool IsProcessingAllowed() const { return _allowed; }
    /// A login without a provider if none is in progress.
    Login Current() const { return _current.value_or(Login{}); }
    /// Empty if there is none.
    std::string Orphan() const;

private:
    void Check();
    void Switch();
    void Attach();
    void Fail(Api::IdentityLoginErrorCode error);
    void Finish();
    void SignOutStrangers();
    void Announce(EventID event);

    Context& _context;
    Accounts& _accounts;
    SaveGame& _saves;
    CloudLink& _link;
    std::deque<Login> _waiting;
    std::optional<Login> _current;
    std::map<Provider, std::string> _signedIn;
    bool _allowed = false;
};

}  // namespace Backend
