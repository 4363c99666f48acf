#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/cloud/accounts.h"
#include "backend/core/context.h"

namespace Backend {

/// Records that the library keeps for itself, so that they move with the save. No identifier of
/// the game's may start with '@'.
namespace Documents {
inline constexpr std::string_view kEconomy = "@economy";
inline constexpr std::string_view kAttendance = "@attendance";
inline constexpr std::string_view kGamerName = "@gamerName";
inline constexpr std::string_view kSummary = "@summary";
}  // namespace Documents

/// The device's copy of its users' saves. Play always reads and writes here, online or not.
class SaveGame {
public:
    using WriteStatus = Api::WriteCloudSaveDataObjectStatus;

    /// A device that has no user yet gets a guest.
    SaveGame(Context& context, Accounts& accounts);

    const std::string& User() const { return _user; }
    /// Changes whenever the current data is replaced as a whole.
    const std::string& DataId() const { return _dataId; }
    Progress GetProgress() const;
    void IncrementMajorProgress();

    static bool IsGameIdentifier(std::string_view identifier);
    /// A record that is damaged here is set aside, and the cloud's copy takes its place; without
    /// an intact copy it reads as empty. One that is missing here, though the user never deleted
    /// it, is the cloud's copy too, as long as the cloud holds the save that this device has.
    std::optional<std::string> Read(const std::string& user, std::string_view identifier);
    /// The record as last uploaded, if it is intact there.
    std::optional<std::string> ReadCloudCopy(const std::string& user,
                                             std::string_view identifier) const;
    /// Writes a record of the game's, or deletes it if `data` is null. A write that the store
    /// refuses, as on a full disk, is kept and made again by the next one that succeeds, or by
    /// `CatchUp`, unless the record is written anew first.
    WriteStatus Write(const std::string& identifier, const std::string& user,
                      const std::string& dataId, const Bytes* data);
    /// Stores the writes that were refused, if there is room now.
    void CatchUp();
    /// Tries `CatchUp` every few seconds.
    void Tick(float elapsedSeconds);

    /// Empty if it was never set.
    std::string Document(std::string_view name) { return Read(_user, name).value_or(""); }
    /// Throws a `StoreError` if it cannot be stored.
    void SetDocument(std::string_view name, std::string_view content);

    /// Whether the cloud holds a newer save than this copy: another device's, or one of this
    /// device's own whose last commits were lost here. One of this device's own that lacks a record
    /// which the device holds and the user never deleted is damaged, not newer.
    bool IsBehind(const Account& account) const;
    /// Behind the cloud by an upload of this very device's, which it takes back without asking.
    bool IsBehindItself(const Account& account) const;
    /// Sends the current user's changes, if there are any and no newer save would be lost.
    void Upload();
    /// Makes `user` the current one, with the cloud's save unless this device's is as new.
    void Adopt(const std::string& user);
    void Forget(const std::string& user);

private:
    bool IsStoredHere(const std::string& user) const;
    bool IsIntactHere(const std::string& user, std::string_view identifier) const;
    /// The upload that this device counts the cloud's save by: its own, or one it began.
    int64_t KnownProgress(const Account& account) const;
    /// What the device holds of the user's save, and the user never deleted, that the cloud lacks.
    std::vector<std::string> LackedByCloud(const std::string& user) const;
    void RestoreProfile();
    std::string Recover(const std::string& user, std::string_view identifier, const Row& damaged);
    std::optional<std::string> Restore(const std::string& user, std::string_view identifier);
    void Store(const std::string& user, std::string_view identifier, const Bytes* data);
    void Download(const Account& account);

    Context& _context;
    Accounts& _accounts;
    std::string _user, _dataId;
    struct Unstored {
        std::string dataId;
        std::optional<Bytes> data;
    };
    /// By user and identifier.
    std::map<std::pair<std::string, std::string>, Unstored> _unstored;
    float _secondsToCatchUp = 0;
    /// The damaged cloud save that has been warned of, as the user and its progress.
    mutable std::string _toldOfDamagedCloudSave;
    /// The identifiers that `LackedByCloud` last compared, kept for their room.
    mutable std::vector<std::string> _inCloud, _heldHere;
};

}  // namespace Backend
