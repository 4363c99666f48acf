/*
 * Keeps scheduled notifications as rows of the device's local store. Schedule writes a row, Tick
 * marks it shown once it is due, and Open turns a shown row into a response and an event. A shown
 * row stays until it is opened, cancelled or scheduled again. The responses themselves are held in
 * memory only.
 */
#include "backend/device/notifications.h"

#include <fmt/format.h>

#include "backend/core/log.h"
#include "backend/core/text.h"
#include "backend/core/token.h"
#include "backend/store/files.h"

namespace Backend {

Notifications::Notifications(Context& context) : _context(context) {
    _context.local.Define(R"(
        CREATE TABLE IF NOT EXISTS notifications (
            identifier TEXT PRIMARY KEY, due, body, action, user_data, shown) WITHOUT ROWID;
    )");
}

void Notifications::Schedule(Api::Utf8 identifier, Instant time, Api::Utf8 body, Api::Utf8 action,
                             Api::Utf8 userData) {
    if (!identifier) return;
    // An identifier has one row, so scheduling it again replaces the old one. The final 0 clears
    // `shown`, and so a notification already on show will appear again at its new time.
    _context.local.Run("INSERT OR REPLACE INTO notifications VALUES (?, ?, ?, ?, ?, 0)",
                       {TextOf(identifier), time, TextOf(body), TextOf(action), TextOf(userData)});
}

void Notifications::Cancel(const std::string& identifier) {
    _context.local.Run("DELETE FROM notifications WHERE identifier = ?", {identifier});
}

void Notifications::CancelAll() {
    _context.local.Run("DELETE FROM notifications WHERE true");
}

void Notifications::Tick() {
    // Whatever fell due since the last tick comes up now, earliest first.
    for (const Row& due :
         _context.local.Query("SELECT identifier, body, action FROM notifications WHERE NOT shown "
                              "AND due <= ? ORDER BY due, identifier",
                              {_context.Now()})) {
        // Marked before it is logged: if the update throws, the row is still due at the next tick
        // and no line has been written for it.
        _context.local.Run("UPDATE notifications SET shown = 1 WHERE identifier = ?",
                           {due.Text(0)});
        const std::string line = fmt::format("{} {:?} {:?}", due.Text(0), due.Text(1), due.Text(2));
        Log::Info("Notification " + line);
        AppendToJournal(_context.folder / "notifications.log", _context.Now(), line);
    }
}

bool Notifications::Open(const std::string& identifier) {
    const auto shown = _context.local.First(
        "SELECT user_data FROM notifications WHERE identifier = ? AND shown", {identifier});
    if (!shown) return false;
    // With the row gone, a second tap on the same notification returns false.
    Cancel(identifier);
    const std::string& userData = shown->Text(0);
    // The running number keeps responses apart. Two with the same identifier and user data get 1
    // and 2; without it they would share one token, and finishing one would remove both from the
    // list.
    responses.push_back(
        TokenFor(Kind::NotificationResponse, identifier, ++_responsesGiven, userData));
    _context.events.Raise(EventID::Notifications_OnNotificationResponse, LendUtf8(identifier),
                          userData.empty() ? nullptr : LendUtf8(userData), responses.back());
    return true;
}

}  // namespace Backend
