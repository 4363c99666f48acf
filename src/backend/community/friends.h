#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/cloud/cloud_link.h"
#include "backend/economy/economy.h"

namespace Backend {

struct FriendRequest {
    enum class Answer { None, Accepted, Declined };

    int64_t id = 0;
    std::string otherUser;
    bool received = false;
    Instant expiresAt = 0;
    Answer answer = Answer::None;
};

struct Gift {
    int64_t id = 0;
    std::string sender, receiver, reward;
    int32_t amount = 0;
    Instant sentAt = 0;
    bool collected = false;
};

/// The current user's friends on the cloud, with the requests and gifts between them. Whatever
/// changes something needs a connection.
class Friends {
public:
    Friends(Context& context, SaveGame& saves, CloudLink& link, Economy& economy);

    std::vector<std::string> List() const;
    bool IsFriend(const std::string& user) const;
    bool Remove(const std::string& user);

    bool Invite(const std::string& user);
    std::optional<FriendRequest> FindRequest(int64_t id) const;
    /// Those that are neither answered nor expired.
    std::vector<Handle> OpenRequests(bool received) const;
    int32_t CountInvitations(bool acceptedOnly) const;
    bool Answer(const FriendRequest& request, FriendRequest::Answer answer);

    bool SendGift(const std::string& user, const std::string& reward, int32_t amount);
    std::optional<Gift> FindGift(int64_t id) const;
    /// Those that are neither collected nor expired.
    std::vector<Handle> OpenGifts(bool received) const;
    bool Collect(const Gift& gift);

    /// Announces what other users have done.
    void Exchange();

    /// The array that cloudServices_friendList last lent.
    std::vector<Handle> lentList;

private:
    void AnnounceAnswer(int64_t id, FriendRequest::Answer answer);

    Context& _context;
    SaveGame& _saves;
    CloudLink& _link;
    Economy& _economy;
};

}  // namespace Backend
