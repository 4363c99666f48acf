/*
 * Keeps messages between users in a cloud table and gives the current user's part of it to the
 * rest of the program. Sending puts a message into a queue in memory, and Exchange later posts the
 * queue and then raises an event for each new message. Rows are flagged as read, removed or
 * announced, and PostMessage deletes them long after their expiry.
 */
#include "backend/community/inbox.h"

#include "backend/core/text.h"

namespace Backend {

void PostMessage(Database& cloud, const Message& message, bool overwrite) {
    // Long after its expiry nobody still holds a message's handle.
    constexpr int64_t kKeptAfterExpiry = 30 * kSecondsPerDay;
    cloud.Transaction([&] {
        // The limit counts from the new message's sending time, not from the clock: one sent on
        // day 100 clears out what expired before day 70, for this user alone.
        cloud.Run("DELETE FROM messages WHERE user = ? AND expires < ?",
                  {message.user, message.sentAt - kKeptAfterExpiry});
        // The older messages are flagged, not deleted, so their handles still find a row that says
        // it was removed. This has to precede the insert, or the new message would be flagged too.
        if (overwrite)
            cloud.Run("UPDATE messages SET removed = 1 WHERE user = ? AND sender = ? AND type = ?",
                      {message.user, message.sender, message.type});
        // Selecting from members makes an unknown user yield no row, so nothing is inserted. The
        // user therefore comes last in the values, for the WHERE.
        cloud.Run(
            "INSERT INTO messages (user, sender, type, payload, bundle, sent, expires) "
            "SELECT id, ?, ?, ?, ?, ?, ? FROM members WHERE id = ?",
            {message.sender, message.type, message.payload, message.bundle, message.sentAt,
             message.expiresAt, message.user});
    });
}

Inbox::Inbox(Context& context, SaveGame& saves, Economy& economy)
    : _context(context), _saves(saves), _economy(economy) {
    _context.cloud.Define(R"(
        CREATE TABLE IF NOT EXISTS messages (
            id INTEGER PRIMARY KEY AUTOINCREMENT, user REFERENCES members ON DELETE CASCADE,
            sender, type, payload, bundle, sent, expires,
            read DEFAULT 0, removed DEFAULT 0, announced DEFAULT 0);
    )");
}

// Finds removed and expired messages and those of other users too, so callers that change one
// check the user themselves. The columns must stay in the order of Message's fields.
std::optional<Message> Inbox::Find(int64_t id) const {
    const auto row = _context.cloud.First(
        "SELECT user, sender, type, payload, bundle, sent, expires, read, removed FROM messages "
        "WHERE id = ?",
        {id});
    if (!row) return std::nullopt;
    return Message{
        row->Text(0),    row->Text(1),    row->Text(2),         row->Text(3),         row->Text(4),
        row->Integer(5), row->Integer(6), row->Integer(7) != 0, row->Integer(8) != 0, id};
}

std::vector<Handle> Inbox::List(Api::Utf8 type, bool unreadOnly) const {
    return TokensOf(
        Kind::Message,
        _context.cloud.Query(
            "SELECT id FROM messages WHERE user = ? AND NOT removed AND expires > ? "
            "AND (? OR type = ?) AND NOT (? AND read) ORDER BY id",
            {_saves.User(), _context.Now(), int64_t{!type}, TextOf(type), int64_t{unreadOnly}}));
}

bool Inbox::MarkRead(const Message& message) {
    if (message.user != _saves.User() || message.removed) return false;
    const BundleDefinition* bundle = WithId(_economy.catalogue.bundles, message.bundle);
    // The bundle is given before the message is marked, under a key made from the message's id. If
    // GiveOnce returns false, the message stays unread.
    if (bundle && !message.read &&
        !_economy.GiveOnce("message " + std::to_string(message.id), bundle->entries))
        return false;
    return _context.cloud.Run("UPDATE messages SET read = 1 WHERE id = ?", {message.id});
}

bool Inbox::Remove(const Message& message) {
    return _context.cloud.Run(
        "UPDATE messages SET removed = 1 WHERE id = ? AND user = ? AND NOT removed",
        {message.id, _saves.User()});
}

void Inbox::Send(Message message, bool overwrite) {
    _outbox.emplace_back(std::move(message), overwrite);
}

void Inbox::Exchange() {
    // The queue is emptied before the loop, so a message sent meanwhile waits for the next
    // Exchange. Posting comes first, so what users send to themselves is announced in the same
    // call.
    for (const auto& [message, overwrite] : std::exchange(_outbox, {}))
        PostMessage(_context.cloud, message, overwrite);
    for (const Row& row :
         _context.cloud.Query("SELECT id FROM messages WHERE user = ? AND NOT announced AND NOT "
                              "removed AND expires > ? ORDER BY id",
                              {_saves.User(), _context.Now()})) {
        // Marked before the event is raised, so an Exchange started by a handler does not announce
        // it again.
        _context.cloud.Run("UPDATE messages SET announced = 1 WHERE id = ?", {row.Integer(0)});
        _context.events.Raise(EventID::Cloud_OnUserMessageReceived,
                              RowToken(Kind::Message, row.Integer(0)));
    }
}

}  // namespace Backend
