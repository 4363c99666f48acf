/*
 * Declares the game events that can advance objectives, and a relay that forwards them to other
 * handlers. Each relay operation wraps its arguments in a callable and gives it to Deliver, the
 * one place where a subclass decides which handlers receive the event and in what order.
 * Objectives and their containers can thus share one interface, and an event raised at the top
 * travels down unchanged.
 */
#pragma once

#include <functional>
#include <string>

#include "online/metrics.h"

namespace Economy {
// Declarations are enough for types passed by pointer or reference; PackSource is nested in
// Metrics and passed by value, so its header is included.
class Pack;
}  // namespace Economy

namespace Club {
class Franchise;
class PlayerCard;
}  // namespace Club

namespace HockeyBase {
class Match;
}

namespace Championship {

class FranchiseLeague;
class Objective;

/// The game events that objectives count. Whoever raises one calls the objective manager's
/// operation of the same name, if there is a manager.
class IObjectiveEventHandler {
public:
    virtual ~IObjectiveEventHandler() = default;

    virtual void OnMatchEnded(HockeyBase::Match* match) = 0;
    virtual void OnSeasonEnded(FranchiseLeague* championship) = 0;
    virtual void OnTeamChanged(Club::Franchise* franchise) = 0;
    virtual void OnStorePurchase(const std::string& itemId) = 0;
    virtual void OnItemDelivered(const std::string& itemId) = 0;
    virtual void OnPackOpened(const Economy::Pack& pack, Online::Metrics::PackSource source) = 0;
    virtual void OnPackUnlockStarted(int slot) = 0;
    // Passed by reference so that a handler can compare addresses and recognise itself as the one
    // completed.
    virtual void OnObjectiveCompleted(Objective& objective) = 0;
    virtual void OnPlayerTraded(const Club::PlayerCard& player) = 0;
};

/// A handler that passes every event on to the handlers it holds.
class ObjectiveEventRelay : public IObjectiveEventHandler {
public:
    // The callable captures the arguments by reference, here and in the operations below, so
    // Deliver must finish calling it before it returns and must not keep it for later.
    void OnMatchEnded(HockeyBase::Match* match) final {
        Deliver([&](IObjectiveEventHandler& handler) { handler.OnMatchEnded(match); });
    }
    void OnSeasonEnded(FranchiseLeague* championship) final {
        Deliver([&](IObjectiveEventHandler& handler) { handler.OnSeasonEnded(championship); });
    }
    void OnTeamChanged(Club::Franchise* franchise) final {
        Deliver([&](IObjectiveEventHandler& handler) { handler.OnTeamChanged(franchise); });
    }
    void OnStorePurchase(const std::string& itemId) final {
        Deliver([&](IObjectiveEventHandler& handler) { handler.OnStorePurchase(itemId); });
    }
    void OnItemDelivered(const std::string& itemId) final {
        Deliver([&](IObjectiveEventHandler& handler) { handler.OnItemDelivered(itemId); });
    }
    void OnPackOpened(const Economy::Pack& pack, Online::Metrics::PackSource source) final {
        Deliver([&](IObjectiveEventHandler& handler) { handler.OnPackOpened(pack, source); });
    }
    void OnPackUnlockStarted(int slot) final {
        Deliver([&](IObjectiveEventHandler& handler) { handler.OnPackUnlockStarted(slot); });
    }
    void OnObjectiveCompleted(Objective& objective) final {
        Deliver([&](IObjectiveEventHandler& handler) { handler.OnObjectiveCompleted(objective); });
    }
    void OnPlayerTraded(const Club::PlayerCard& player) final {
        Deliver([&](IObjectiveEventHandler& handler) { handler.OnPlayerTraded(player); });
    }

protected:
    /// Gives one event to each handler in turn.
    virtual void Deliver(const std::function<void(IObjectiveEventHandler&)>& event) = 0;
};

}  // namespace Championship
