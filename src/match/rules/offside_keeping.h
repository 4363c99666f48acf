#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "match/rules/rule_keeper.h"

namespace HockeyBase {

class Player;
class Team;

struct OffsideInfo {
    Player* CommittingPlayer = nullptr;
    Engine::Vector2 OffsidePosition;
};
using OffsideEvent = Engine::Event<const OffsideInfo&>;

/// Calls an attacker who went into the zone ahead of the puck: at once if it is carried in,
/// otherwise when his side next touches it or it goes in.
class OffsideKeeping : public RuleKeeper {
public:
    OffsideEvent OnOffside;
    Engine::Event<> OnPuckEnterNeutralZone;

    /// The puck changes zone only once it is wholly across the line.
    static bool IsYPositionInNeutralZone(float yPosition, bool travellingAwayFromCenter);
    bool IsPuckTravellingAwayFromCenter() const;
    bool IsPuckCurrentInNeutralZone() const;
    bool IsPuckPreviousInNeutralZone() const;
    bool DidPuckEnterNeutralZone() const;
    bool DidPuckLeaveNeutralZone() const;
    bool IsPuckInOffensiveZone(float forwardZ) const;
    /// The side that attacks the end where `rinkPositionY` lies.
    Team* GetOffensiveZoneTeam(float rinkPositionY) const;

    void OnPuckEnteredGoal();

    void OnStart() override;
    void Update() override;

private:
    void OnInPlay();
    void OnPlayerStartPossession(Player* player);
    void OnPuckLeftNeutralZone();
    bool IsEntryUndecided() const;
    Team* EnteringTeam() const;
    bool WasLooseEntryOffside() const;
    void Call(Player* offender);

    Engine::Vector2 _previousPuckPosition;
    bool _puckInNeutralZone = false;
    Engine::Ref<Player> _playerResponsibleForPuckLeavingNeutralZone;
    Engine::Ref<Player> _possessionPlayerOnLeavingNeutralZone;
    Engine::Vector2 _lastPossessedPositionOfPuckOnLeavingNeutralZone;
    bool _offsideCheckProcessed = false;
};

}  // namespace HockeyBase
