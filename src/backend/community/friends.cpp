/*
 * Keeps friendships, friend requests and gifts in tables of the cloud database and acts on them
 * for the current user of `_saves`. Inviting, answering, removing, giving and collecting are
 * refused while the link is down; the reading methods do not check it. News for the other side is
 * left in a row's `to_tell`, and that user's next `Exchange` clears the mark and raises the event.
 * An accepted request creates the friendship that `SendGift` requires, and `Collect` turns a gift
 * into a grant of the economy.
 */
#include "backend/community/friends.h"

namespace Backend {

namespace {

constexpr int64_t kLifetime = 14 * kSecondsPerDay;  ///< of requests and of gifts
constexpr int32_t kLargestGift = 100;

}  // namespace

// A friendship takes two rows, one for each side. AUTOINCREMENT never reuses an id, so a token or
// a gift's grant key cannot come to mean a later row. A gift's sender is no reference, unlike a
// request's, so deleting the sender's member row does not take the gift along.
Friends::Friends(Context& context, SaveGame& saves, CloudLink& link, Economy& economy)
    : _context(context), _saves(saves), _link(link), _economy(economy) {
    // `to_tell` is the user who has not heard of the row's last change yet.
    _context.cloud.Define(R"(
        CREATE TABLE IF NOT EXISTS friendships (
            user REFERENCES members ON DELETE CASCADE, friend REFERENCES members ON DELETE CASCADE,
            PRIMARY KEY (user, friend)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS friend_requests (
            id INTEGER PRIMARY KEY AUTOINCREMENT, sender REFERENCES members ON DELETE CASCADE,
            receiver REFERENCES members ON DELETE CASCADE, expires, answer DEFAULT 0, to_tell);
        CREATE TABLE IF NOT EXISTS gifts (
            id INTEGER PRIMARY KEY AUTOINCREMENT, sender, receiver REFERENCES members ON DELETE CASCADE,
            reward, amount, sent, collected DEFAULT 0, to_tell);
    )");
}

std::vector<std::string> Friends::List() const {
    std::vector<std::string> users;
    for (const Row& row : _context.cloud.Query(
             "SELECT friend FROM friendships WHERE user = ? ORDER BY friend", {_saves.User()}))
        users.push_back(row.Text(0));
    return users;
}

bool Friends::IsFriend(const std::string& user) const {
    return std::ranges::count(List(), user);
}

bool Friends::Remove(const std::string& user) {
    // Both directions go in one statement, as `List` reads only the user's own side and a leftover
    // row would keep the friendship alive for one of them.
    return _link.IsConnected() &&
           _context.cloud.Run(
               "DELETE FROM friendships WHERE (user, friend) IN (VALUES (?1, ?2), (?2, ?1))",
               {_saves.User(), user});
}

bool Friends::Invite(const std::string& user) {
    if (!_link.IsConnected() || user == _saves.User() || IsFriend(user)) return false;
    // Selecting from `members` means that an unknown user yields no row, and so an id of 0 and
    // false. An open, unexpired request to the same user blocks another; an answered or expired
    // one does not, nor does one in the other direction. The `id` selected last puts the receiver
    // in `to_tell`.
    const int64_t id = _context.cloud.Number(
        "INSERT INTO friend_requests (sender, receiver, expires, to_tell) SELECT ?1, id, ?3 + ?4, "
        "id FROM members WHERE id = ?2 AND NOT EXISTS ("
        "SELECT 1 FROM friend_requests WHERE sender = ?1 AND receiver = ?2 AND answer = 0 AND "
        "expires > ?3) RETURNING id",
        {_saves.User(), user, _context.Now(), kLifetime});
    if (id)
        _context.events.Raise(EventID::Cloud_OnFriendRequestSent,
                              RowToken(Kind::FriendRequest, id));
    return id;
}

std::optional<FriendRequest> Friends::FindRequest(int64_t id) const {
    const auto row = _context.cloud.First(
        "SELECT sender, receiver, expires, answer FROM friend_requests WHERE id = ?", {id});
    if (!row) return std::nullopt;
    // The same row looks different from each side: for the receiver `otherUser` is the sender, and
    // for the sender it is the receiver.
    const bool received = row->Text(1) == _saves.User();
    return FriendRequest{id, row->Text(received ? 0 : 1), received, row->Integer(2),
                         static_cast<FriendRequest::Answer>(row->Integer(3))};
}

std::vector<Handle> Friends::OpenRequests(bool received) const {
    // The flag picks the column to match, so one query serves both lists. Expired requests stay in
    // the table and are only filtered out; at the very second of `expires` a request is already
    // closed, as in `Answer`.
    return TokensOf(Kind::FriendRequest,
                    _context.cloud.Query("SELECT id FROM friend_requests WHERE iif(?, receiver, "
                                         "sender) = ? AND answer = 0 AND expires > ? ORDER BY id",
                                         {int64_t{received}, _saves.User(), _context.Now()}));
}

int32_t Friends::CountInvitations(bool acceptedOnly) const {
    // With `acceptedOnly` the second condition is false and only answer 1 counts. Without it, all
    // requests that the user sent count, declined and expired ones included.
    return Saturated(_context.cloud.Number(
        "SELECT count(*) FROM friend_requests WHERE sender = ? AND (answer = 1 OR NOT ?)",
        {_saves.User(), int64_t{acceptedOnly}}));
}

bool Friends::Answer(const FriendRequest& request, FriendRequest::Answer answer) {
    // Only the receiver can answer, once, and before the request expires.
    if (!_link.IsConnected() || !request.received ||
        request.answer != FriendRequest::Answer::None || request.expiresAt <= _context.Now())
        return false;
    Database& cloud = _context.cloud;
    // The transaction keeps an accepted request from being stored without its friendship. `OR
    // IGNORE` covers two users who invited each other and both accept: the second acceptance finds
    // the rows already there.
    cloud.Transaction([&] {
        cloud.Run("UPDATE friend_requests SET answer = ?, to_tell = sender WHERE id = ?",
                  {static_cast<int64_t>(answer), request.id});
        if (answer == FriendRequest::Answer::Accepted)
            cloud.Run("INSERT OR IGNORE INTO friendships VALUES (?1, ?2), (?2, ?1)",
                      {_saves.User(), request.otherUser});
    });
    // Raised after the transaction, so the tables already hold the answer that the events report.
    AnnounceAnswer(request.id, answer);
    return true;
}

// Raises the general event first and then the specific one. It serves both sides: the receiver on
// answering, and the sender when `Exchange` brings the news.
void Friends::AnnounceAnswer(int64_t id, FriendRequest::Answer answer) {
    const Handle request = RowToken(Kind::FriendRequest, id);
    _context.events.Raise(EventID::Cloud_OnFriendRequestActioned, request);
    _context.events.Raise(answer == FriendRequest::Answer::Accepted
                              ? EventID::Cloud_OnFriendRequestAccepted
                              : EventID::Cloud_OnFriendRequestDeclined,
                          request);
}

bool Friends::SendGift(const std::string& user, const std::string& reward, int32_t amount) {
    // The reward must be in the catalogue, and amounts from 1 to 100 are accepted.
    if (!_link.IsConnected() || !IsFriend(user) || !WithId(_economy.catalogue.rewards, reward) ||
        amount < 1 || amount > kLargestGift)
        return false;
    const int64_t id = _context.cloud.Number(
        "INSERT INTO gifts (sender, receiver, reward, amount, sent, to_tell) VALUES (?1, ?2, ?3, "
        "?4, ?5, ?2) RETURNING id",
        {_saves.User(), user, reward, amount, _context.Now()});
    _context.events.Raise(EventID::Cloud_OnGiftSent, RowToken(Kind::GiftSent, id));
    return true;
}

std::optional<Gift> Friends::FindGift(int64_t id) const {
    const auto row = _context.cloud.First(
        "SELECT sender, receiver, reward, amount, sent, collected FROM gifts WHERE id = ?", {id});
    if (!row) return std::nullopt;
    return Gift{id,
                row->Text(0),
                row->Text(1),
                row->Text(2),
                Saturated(row->Integer(3)),
                row->Integer(4),
                row->Integer(5) != 0};
}

std::vector<Handle> Friends::OpenGifts(bool received) const {
    // Uses the same limit as `Collect`: a gift is open for less than 14 days after it was sent.
    return TokensOf(
        received ? Kind::GiftReceived : Kind::GiftSent,
        _context.cloud.Query("SELECT id FROM gifts WHERE iif(?, receiver, sender) = ? AND NOT "
                             "collected AND sent > ? ORDER BY id",
                             {int64_t{received}, _saves.User(), _context.Now() - kLifetime}));
}

bool Friends::Collect(const Gift& gift) {
    const RewardDefinition* reward = WithId(_economy.catalogue.rewards, gift.reward);
    if (!_link.IsConnected() || !reward || gift.collected || gift.receiver != _saves.User() ||
        gift.sentAt + kLifetime <= _context.Now())
        return false;
    // Works on a copy, so the catalogue's own grant keeps its amount. The product is taken in 64
    // bits and then limited: 50,000,000 times 100 gives 2,147,483,647 instead of overflowing.
    Grant grant = reward->grant;
    grant.amount = Saturated(int64_t{grant.amount} * gift.amount);
    // The grant comes before the mark, so a refused grant leaves the gift uncollected and open to
    // another try. The key holds the gift's id, which no other gift shares.
    if (!_economy.GiveOnce("gift " + std::to_string(gift.id), {grant})) return false;
    // Clearing `to_tell` keeps `Exchange` from announcing the arrival of a gift that is already
    // collected.
    _context.cloud.Run("UPDATE gifts SET collected = 1, to_tell = NULL WHERE id = ?", {gift.id});
    _context.events.Raise(EventID::Cloud_OnGiftActioned, RowToken(Kind::GiftReceived, gift.id));
    _context.events.Raise(EventID::Cloud_OnGiftCollected, RowToken(Kind::GiftReceived, gift.id));
    return true;
}

void Friends::Exchange() {
    Database& cloud = _context.cloud;
    for (const Row& row :
         cloud.Query("SELECT id, answer FROM friend_requests WHERE to_tell = ? ORDER BY id",
                     {_saves.User()})) {
        // The mark is cleared before the event is raised, so a row is not announced twice. When A
        // invites B, `to_tell` is B, whose `Exchange` reports the request; B's answer sets it to
        // A, whose `Exchange` reports the answer.
        cloud.Run("UPDATE friend_requests SET to_tell = NULL WHERE id = ?", {row.Integer(0)});
        // An answer other than 0 means that this user sent the request and now learns the outcome;
        // 0 means a new request to this user.
        if (row.Integer(1)) {
            AnnounceAnswer(row.Integer(0), static_cast<FriendRequest::Answer>(row.Integer(1)));
        } else {
            _context.events.Raise(EventID::Cloud_OnFriendRequestReceived,
                                  RowToken(Kind::FriendRequest, row.Integer(0)));
        }
    }
    // Gifts only ever have news for their receiver, so one event is enough here.
    for (const Row& row :
         cloud.Query("SELECT id FROM gifts WHERE to_tell = ? ORDER BY id", {_saves.User()})) {
        cloud.Run("UPDATE gifts SET to_tell = NULL WHERE id = ?", {row.Integer(0)});
        _context.events.Raise(EventID::Cloud_OnGiftReceived,
                              RowToken(Kind::GiftReceived, row.Integer(0)));
    }
}

}  // namespace Backend
