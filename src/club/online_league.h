#pragma once

#include <functional>
#include <span>

#include "engine/core/event.h"

namespace Club {

class PlayerCard;

/// What the club's screens and the packs ask of the online league, which keeps a line-up of its
/// own. The online league answers, once at start-up; this base answers as if there were none.
class OnlineLeague {
public:
    /// Answers every question from now on, in place of any answer before.
    struct Answering {
        explicit Answering(OnlineLeague& answer);
    };

    /// The answer installed, or this base.
    static OnlineLeague& Get();

    virtual ~OnlineLeague() = default;

    /// Sends the user's team as it stands; the league's matches play the team that its server
    /// holds.
    virtual void UploadUserTeam() {}
    /// Puts each player into the league's line-up where he is better, once it has one, and saves.
    virtual void AddPlayersIfBetter(std::span<PlayerCard* const> /*players*/) {}
    /// Calls back when the league's server has sent the user's next opponent, until the owner
    /// stops listening or is destroyed.
    virtual void ListenForOpponents(Engine::ListenerOwner /*owner*/,
                                    std::function<void()> /*heard*/) {}
    virtual void StopListeningForOpponents(Engine::ListenerOwner /*owner*/) {}
    /// Takes in the competition that came with a new opponent, and says whether the league's next
    /// match is ready to be played.
    virtual bool TakeNewOpponent() { return false; }
};

}  // namespace Club
