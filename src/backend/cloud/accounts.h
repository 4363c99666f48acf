#pragma once

#include <optional>
#include <string>

#include "backend/api/cloud.h"
#include "backend/store/database.h"

namespace Backend {

/// How far a save has come. `system` counts its uploads, `minor` the writes since `major` rose.
struct Progress {
    int32_t system = 0, major = 0, minor = 0;
};

struct Account {
    std::string id;
    bool deleted = false;
    Instant firstActivity = 0, lastActivity = 0;
    std::string activeDevice;  ///< the id of the device that has the account in use
    Progress progress;
    std::string savedBy, savedByName;  ///< the device of the last upload
    Instant savedAt = 0;
};

/// The cloud's register of users, with their identities, saves and files.
class Accounts {
public:
    explicit Accounts(Database& cloud);

    std::optional<Account> Find(const std::string& user) const;
    bool Exists(const std::string& user) const;
    /// Registers the user if need be, and marks the account as in use on the device.
    void Claim(const std::string& user, const std::string& device, Instant now);
    /// The device has closed the game, so another may start without a clash.
    void Leave(const std::string& user, const std::string& device);
    /// Erases all that is stored for the user; only the mark of deletion stays.
    void Delete(const std::string& user);

    /// A record of the user's last upload; empty if there is none.
    std::string Record(const std::string& user, std::string_view identifier) const;
    /// The name that the user's identity provider gave.
    std::string UserName(const std::string& user) const;
    /// What other users see: the gamer name, or else the user name.
    std::string PublicName(const std::string& user) const;

    /// Empty if the identity belongs to nobody.
    std::string OwnerOf(Api::IdentityProvider provider, const std::string& identity) const;
    bool HasIdentity(const std::string& user) const;
    bool HasIdentity(const std::string& user, Api::IdentityProvider provider) const;
    void Attach(const std::string& user, Api::IdentityProvider provider,
                const std::string& identity, const std::string& name, const std::string& extraData);

private:
    Database& _cloud;
};

}  // namespace Backend
