#include "backend/economy/economy.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "backend/content/content.h"
#include "backend/core/clock.h"
#include "backend/core/log.h"
#include "backend/economy/stored_holdings.h"
#include "backend/store/files.h"

namespace Backend {

namespace {
/// A clock corrected by less than this is not worth a word to the user.
constexpr int64_t kSecondsWellBehind = 60;
}  // namespace

Economy::Economy(Context& context, SaveGame& saves)
    : catalogue(context.content.catalogue), _context(context), _saves(saves) {
    Settle();
}

Ledger Economy::View() {
    Settle();
    return {catalogue, _holdings, _saves.User(), *_settledAt};
}

bool Economy::Change(const std::string& note, const std::function<bool(Ledger&)>& work,
                     Unstored unstored) {
    Settle();
    Holdings draft = _holdings;
    Ledger ledger(catalogue, draft, _saves.User(), *_settledAt);
    if (!work(ledger)) return false;
    ledger.Settle();
    if (!Store(draft) && unstored == Unstored::Refused) {
        _unstored = _holdings.ToDocument() != _storedDocument;
        return false;
    }
    _holdings = std::move(draft);
    Raise(ledger);
    AppendToJournal(_context.folder / "economy.log", ledger.now, ledger.user + " " + note);
    return true;
}

bool Economy::GiveOnce(const std::string& claim, const std::vector<Grant>& grants) {
    return View().holdings.claims.contains(claim) || Change(claim, [&](Ledger& ledger) {
               ledger.holdings.claims.insert(claim);
               for (const Grant& grant : grants) ledger.Give(grant);
               return true;
           });
}

void Economy::Settle() {
    if (_dataId != _saves.DataId()) Load();
    const Instant now = HoldingsTime();
    if (std::exchange(_settledAt, now) == now) return;
    Ledger ledger(catalogue, _holdings, _saves.User(), now);
    if (!ledger.Settle()) return;
    // What time has brought about stands even if it cannot be stored: it would happen again.
    Store(_holdings);
    Raise(ledger);
}

void Economy::Tick(float elapsedSeconds) {
    constexpr float kSecondsBetweenStores = 5;
    const bool clockBehind = _context.Now() < _holdings.latestTime;
    if (clockBehind) _secondsRun += elapsedSeconds;
    Settle();
    // With the clock behind, only the holdings know how far their time has run, and a kill would
    // take all of it back to the last change; so it is stored as often as a failed store is made
    // again.
    if ((!_unstored && !clockBehind) || (_secondsToStore -= elapsedSeconds) > 0) return;
    _secondsToStore = kSecondsBetweenStores;
    if (_unstored || _holdings.ToDocument() != _storedDocument) Store(_holdings);
}

bool Economy::TakeHoldingsLostNotice() {
    Settle();
    return std::exchange(_holdingsLostNotice, false);
}

bool Economy::TakeClockBehindNotice() {
    Settle();
    return std::exchange(_clockBehindNotice, false);
}

void Economy::Stop() {
    Settle();
    // The time reached is kept with every change; this keeps what has passed since the last one.
    if (_holdings.ToDocument() != _storedDocument) Store(_holdings);
}

void Economy::Load() {
    StoredHoldings stored = ReadStoredHoldings(_context, _saves, catalogue);
    _holdings = std::move(stored.holdings);
    _storedDocument = std::move(stored.document);
    if (stored.lost) _holdingsLostNotice = true;
    _unstored = stored.unwritten;
    _dataId = _saves.DataId();
    _settledAt.reset();
    _secondsRun = 0;
}

Instant Economy::HoldingsTime() {
    const Instant clock = _context.Now();
    if (clock >= _holdings.latestTime) {
        _secondsRun = 0;
        // A notice that nobody has taken yet is no longer true.
        _clockBehindNotice = false;
        if (std::exchange(_clockBehind, false))
            Log::Info("The clock has caught up with the time of the balances and items.");
        return clock;
    }
    // Their time runs only forward, so a clock set back and forward again gains nothing. While
    // the clock is behind, as when one that stood far ahead was put right, it runs on as the game
    // runs; the clock moved forward again counts none of that twice, as it moves the holdings'
    // time only once it has caught up with it.
    const auto whole = static_cast<int64_t>(_secondsRun);
    _secondsRun -= static_cast<double>(whole);
    const Instant now = _holdings.latestTime + whole;
    if (now - clock >= kSecondsWellBehind && !std::exchange(_clockBehind, true)) {
        _clockBehindNotice = true;
        Log::Warning(fmt::format(
            "The clock reads {}, behind the time of the balances and items ({}): their timers run "
            "only while the game runs until the clock catches up.",
            FormatTime(clock), FormatTime(now)));
    }
    return now;
}

bool Economy::Store(const Holdings& holdings) {
    try {
        std::string document = holdings.ToDocument();
        _saves.SetDocument(Documents::kEconomy, document);
        _storedDocument = std::move(document);
        if (std::exchange(_unstored, false))
            Log::Info("Balances and items, which could not be saved before, are saved now.");
        return true;
    } catch (const StoreError& error) {
        // Said once until they are stored again; the attempts in between are no news.
        if (!std::exchange(_unstored, true))
            Log::Warning(std::string("Balances and items could not be saved: ") + error.what());
        return false;
    }
}

void Economy::Raise(const Ledger& ledger) {
    for (const auto& announce : ledger.announcements) announce(_context.events);
}

std::string NoteOf(std::string_view action, std::string_view subject, Api::Utf8 trackingID) {
    return fmt::format("{} {}{}", action, subject,
                       trackingID ? fmt::format(" [{}]", trackingID) : "");
}

}  // namespace Backend
