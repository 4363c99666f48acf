#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/cloud/cloud_link.h"
#include "backend/economy/economy.h"

namespace Backend {

struct Message {
    std::string user;
    std::string sender;  ///< empty for the game server
    std::string type, payload;
    std::string bundle;  ///< of the catalogue; may be empty
    Instant sentAt = 0, expiresAt = 0;
    bool read = false, removed = false;
    int64_t id = 0;
};

/// Puts a message into its user's inbox, if there is such a user. The game server calls this too.
void PostMessage(Database& cloud, const Message& message, bool overwrite = false);

/// The current user's messages, and those on their way out.
class Inbox {
public:
    Inbox(Context& context, SaveGame& saves, Economy& economy);

    std::optional<Message> Find(int64_t id) const;
    /// Of all types if `type` is null.
    std::vector<Handle> List(Api::Utf8 type, bool unreadOnly) const;
    bool MarkRead(const Message& message);
    bool Remove(const Message& message);
    void Send(Message message, bool overwrite);
    /// Sends what waits and announces what has come. Needs a connection.
    void Exchange();

private:
    Context& _context;
    SaveGame& _saves;
    Economy& _economy;
    std::vector<std::pair<Message, bool>> _outbox;
};

}  // namespace Backend
