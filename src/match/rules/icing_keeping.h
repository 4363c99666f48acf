#pragma once

#include "engine/core/event.h"
#include "match/rink/rink_geometry.h"
#include "match/rules/rule_keeper.h"

namespace HockeyBase {

class Player;
class Team;

struct IcingInfo {
    Player* CommittingPlayer = nullptr;
    Engine::Vector2 MarkerPosition;  ///< where he let go of the puck
};
using IcingEvent = Engine::Event<const IcingInfo&>;

/// Calls a puck that was sent from a side's own half past the far goal line, when an opposing
/// skater is the first to touch it.
class IcingKeeping : public RuleKeeper {
public:
    IcingEvent OnIcing;

    void ResetTrackingToCurrentPosition();

    void OnStart() override;
    void Update() override;

private:
    void OnPlayerStartPossession(Player* player);
    bool WasSentPastGoalLineOf(const Team& team) const;

    Engine::Vector2 _markerPosition;
    IcingZone _icingZoneMinimum{};
    IcingZone _icingZoneMaximum{};
};

}  // namespace HockeyBase
