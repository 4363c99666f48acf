/*
 * Records the range of zones that a loose puck passes through and judges icing when somebody takes
 * possession. While the puck is carried, Update keeps the marker and the range on it, so they
 * start from the point of release. The judgement must therefore come before the next Update, which
 * resets both for the new carrier.
 */
#include "match/rules/icing_keeping.h"

#include "engine/core/type_table.h"
#include "match/rink/puck.h"
#include "match/rules/possession_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/player.h"

namespace HockeyBase {

ENGINE_TYPE(IcingKeeping, RuleKeeper);

void IcingKeeping::OnStart() {
    // Forgets the puck's travel before the stoppage.
    Manager()
        .State(kFaceoffState)
        .OnEnterState.Add(this, &IcingKeeping::ResetTrackingToCurrentPosition);
    Manager().possessionKeeping->onPlayerStartPossession.Add(
        this, &IcingKeeping::OnPlayerStartPossession);
}

void IcingKeeping::Update() {
    if (!IsClockRunning()) return;
    if (GetPuck().PossessionPlayer()) {
        ResetTrackingToCurrentPosition();
        return;
    }
    const IcingZone zone = GetIcingZone(GetPuck().RinkPosition());
    // Taking the minimum and maximum relies on the zones being numbered in order along the rink.
    _icingZoneMinimum = std::min(_icingZoneMinimum, zone);
    _icingZoneMaximum = std::max(_icingZoneMaximum, zone);
}

void IcingKeeping::ResetTrackingToCurrentPosition() {
    _markerPosition = GetPuck().RinkPosition();
    _icingZoneMinimum = _icingZoneMaximum = GetIcingZone(_markerPosition);
}

void IcingKeeping::OnPlayerStartPossession(Player* player) {
    // A goalie who takes the puck waives the icing.
    if (!IsOfficiating() || !Rules().icingRule || player->IsGoalieOrExtra()) return;
    Player* sender =
        Manager().possessionKeeping->GetNonNullPersistentPreviousPossessionPlayer(true);
    // A puck picked up by the sender's own side is not icing.
    if (!sender || sender->team == player->team) return;
    // A short-handed side may ice the puck.
    if (player->team->currentAdvantage() > Rulebook::AdvantageType::NoAdvantage) return;

    if (WasSentPastGoalLineOf(*player->team)) OnIcing({sender, _markerPosition});
}

bool IcingKeeping::WasSentPastGoalLineOf(const Team& team) const {
    const int linesCrossed =
        static_cast<int>(_icingZoneMaximum) - static_cast<int>(_icingZoneMinimum);
    // Extremes of 1 and 3 differ by 2 and go on; 2 and 3 differ by 1 and do not.
    if (linesCrossed < 2) return false;
    const float puckY = GetPuck().RinkPosition().y;
    // The receiving team's goal line lies at the low-y end when it plays in the home direction.
    // Comparing with the marker rules out a puck released behind that line and sent up the ice,
    // which has the same minimum zone.
    if (team.IsHomeDirection())
        return _icingZoneMinimum == IcingZone::HomeBehindGoal && puckY < _markerPosition.y;
    return _icingZoneMaximum == IcingZone::AwayBehindGoal && puckY >= _markerPosition.y;
}

}  // namespace HockeyBase
