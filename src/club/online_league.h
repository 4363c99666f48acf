#pragma once

#include <functional>
#include <span>

#include "engine/core/answered.h"
#include "engine/core/event.h"

namespace Club {

class PlayerCard;

/// What the club's screens and the packs ask of the online league, which keeps a line-up of its
/// own. The online league answers; without it there is none.
class OnlineLeague : public Engine::Answered<OnlineLeague> {
public:
    virtual ~OnlineLeague() = default;

    /// Sends the user's team as it stands; the league's matches play the team that its server
    /// holds.
    virtual void UploadUserTeam() const {}
    /// Puts each player into the league's line-up where he is better, once it has one, and saves.
    virtual void AddPlayersIfBetter(std::span<PlayerCard* const> /*players*/) const {}
    /// Calls back when the league's server has sent the user's next opponent, until the owner
    /// stops listening or is destroyed.
    virtual void ListenForOpponents(Engine::ListenerOwner /*owner*/,
                                    std::function<void()> /*heard*/) const {}
    virtual void StopListeningForOpponents(Engine::ListenerOwner /*owner*/) const {}
    /// Takes in the competition that came with a new opponent, and says whether the league's next
    /// match is ready to be played.
    virtual bool TakeNewOpponent() const { return false; }
};

}  // namespace Club
