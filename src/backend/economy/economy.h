#pragma once

#include <functional>
#include <optional>

#include "backend/cloud/save_game.h"
#include "backend/economy/ledger.h"

namespace Backend {

/// Keeps the current user's holdings: up to date with the clock at every look, and on disk after
/// every change (or, for what was earned on a full disk, once there is room).
class Economy {
public:
    Economy(Context& context, SaveGame& saves);

    /// What a change that cannot be stored, as on a full disk, comes to.
    enum class Unstored {
        Refused,  ///< nothing happens: what is bought or handed over has to be on disk first
        Kept,     ///< it stands, and is stored once there is room: for what the user has earned
    };

    /// For reading, and for escrow, which is not stored.
    Ledger View();
    /// Runs `work` on a copy. If it returns true and the copy can be stored, or is to be kept
    /// until it can, the copy becomes the holdings and its events are raised; otherwise nothing
    /// has happened. `note` goes to the journal.
    bool Change(const std::string& note, const std::function<bool(Ledger&)>& work,
                Unstored unstored = Unstored::Refused);
    /// Gives something that the cloud hands out, unless this `claim` was honoured before. The claim
    /// is stored with the goods, so a crash before the cloud hears of it cannot give them twice.
    bool GiveOnce(const std::string& claim, const std::vector<Grant>& grants);
    void Settle();
    /// Every few seconds, stores holdings that could not be stored before. While the clock stands
    /// behind the holdings' time, their time runs on by the seconds that the game has run, and is
    /// stored as often, so that a kill loses no more than those few seconds of it.
    void Tick(float elapsedSeconds);
    /// True once each time that the clock has fallen well behind the holdings' time, for the
    /// first who asks, to tell the user that their timers run only while the game runs.
    bool TakeClockBehindNotice();
    /// True once after the stored holdings could be read neither on the device nor from the
    /// cloud's copy, so that new ones took their place, for the first who asks, to tell the user.
    bool TakeHoldingsLostNotice();
    /// Stores what the holdings have come to, before the game closes.
    void Stop();

    const Catalogue& catalogue;

private:
    void Load();
    /// The holdings' time now: the clock's, unless the clock stands behind them.
    Instant HoldingsTime();
    bool Store(const Holdings& holdings);
    void Raise(const Ledger& ledger);

    Context& _context;
    SaveGame& _saves;
    Holdings _holdings;
    std::string _dataId;          ///< of the save that the holdings came from
    std::string _storedDocument;  ///< the holdings as they were last read or stored
    std::optional<Instant> _settledAt;
    bool _unstored = false;  ///< the holdings differ from what the store holds
    float _secondsToStore = 0;
    double _secondsRun = 0;     ///< with the clock behind, and not yet added to the holdings' time
    bool _clockBehind = false;  ///< well behind, since it last caught up
    bool _clockBehindNotice = false;  ///< not yet taken
    /// Neither copy of the stored holdings read, and nobody has taken the notice yet.
    bool _holdingsLostNotice = false;
};

/// The journal's line for an operation.
std::string NoteOf(std::string_view action, std::string_view subject,
                   Api::Utf8 trackingID = nullptr);

}  // namespace Backend
