#pragma once

#include <string>

#include "online/metrics.h"

namespace Economy {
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
    virtual void OnObjectiveCompleted(Objective& objective) = 0;
    virtual void OnPlayerTraded(const Club::PlayerCard& player) = 0;
};

}  // namespace Championship
