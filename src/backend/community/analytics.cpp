/*
 * Gathers report lines in memory and appends them to a journal when an urgent line comes in, the
 * batch reaches 256 lines or the interval has passed.
 */
#include "backend/community/analytics.h"

#include "backend/store/files.h"

namespace Backend {

void Analytics::SetEnabled(bool enabled) {
    if (!enabled) {
        // Unsent lines and a half-built snapshot are dropped, not sent.
        _batch.clear();
        openSnapshot.reset();
    }
    if (enabled != IsEnabled()) _context.settings.Set(kDisabledKey, int64_t{!enabled});
}

void Analytics::Record(const std::string& line, Urgency urgency) {
    constexpr size_t kLargestBatch = 256;
    if (!IsEnabled()) return;
    _batch.emplace_back(_context.Now(), _saves.User() + " " + line);
    if (urgency >= sendsAtOnceFrom || _batch.size() >= kLargestBatch) Send();
}

void Analytics::Tick(float elapsedSeconds) {
    _secondsWaited += elapsedSeconds;
    if (_secondsWaited >= sendInterval) Send();
}

void Analytics::Send() {
    // The wait starts anew after any send, not just a timed one.
    _secondsWaited = 0;
    for (const auto& [time, line] : std::exchange(_batch, {}))
        AppendToJournal(_context.folder / "analytics.log", time, line);
}

}  // namespace Backend
