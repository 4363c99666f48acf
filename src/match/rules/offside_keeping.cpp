/*
 * Follows the puck across the blue lines and settles each entry into an end zone at most once. An
 * entry with a carrier is judged as the puck crosses; a loose one stays open until a player takes
 * possession or the puck enters a goal. OnPuckLeftNeutralZone records who was responsible and
 * where the puck was last possessed, for the later handlers to use. _offsideCheckProcessed marks
 * the entry as settled, whether or not offside was called.
 */
#include "match/rules/offside_keeping.h"

#include "engine/core/type_table.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rules/possession_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/player.h"

namespace HockeyBase {

ENGINE_TYPE(OffsideKeeping, RuleKeeper);

void OffsideKeeping::OnStart() {
    Manager().possessionKeeping->onPlayerStartPossession.Add(
        this, &OffsideKeeping::OnPlayerStartPossession);
    Manager().State(kInPlayState).OnEnterState.Add(this, &OffsideKeeping::OnInPlay);
}

void OffsideKeeping::Update() {
    if (!IsClockRunning()) return;
    if (!_puckInNeutralZone && DidPuckEnterNeutralZone()) {
        _puckInNeutralZone = true;
        OnPuckEnterNeutralZone();
    }
    if (_puckInNeutralZone && DidPuckLeaveNeutralZone()) OnPuckLeftNeutralZone();
    // Must come last, since the crossing tests above compare the puck with its position at the
    // previous running Update.
    _previousPuckPosition = GetPuck().RinkPosition();
}

bool OffsideKeeping::IsYPositionInNeutralZone(float yPosition, bool travellingAwayFromCenter) {
    // The puck changes zone only when it is wholly over the line. Were this 0.2, with the line at
    // 7.64, a puck moving outwards would leave the neutral zone at 7.84 and one moving inwards
    // would enter it below 7.44.
    constexpr float kWhollyAcross = kBlueLineHalfThickness + kPuckRadius;
    return std::abs(yPosition) + (travellingAwayFromCenter ? -kWhollyAcross : kWhollyAcross) <
           kBlueLineOffset;
}

bool OffsideKeeping::IsPuckTravellingAwayFromCenter() const {
    // A puck that has not moved counts as travelling inwards.
    return std::abs(GetPuck().RinkPosition().y) > std::abs(_previousPuckPosition.y);
}

bool OffsideKeeping::IsPuckCurrentInNeutralZone() const {
    return IsYPositionInNeutralZone(GetPuck().RinkPosition().y, IsPuckTravellingAwayFromCenter());
}

bool OffsideKeeping::IsPuckPreviousInNeutralZone() const {
    // The old position is tested with the present direction, so that both ends of the step are
    // measured against the same edge. Otherwise a mere change of direction near the line could
    // pass for a crossing.
    return IsYPositionInNeutralZone(_previousPuckPosition.y, IsPuckTravellingAwayFromCenter());
}

bool OffsideKeeping::DidPuckEnterNeutralZone() const {
    return IsPuckCurrentInNeutralZone() && !IsPuckPreviousInNeutralZone();
}

bool OffsideKeeping::DidPuckLeaveNeutralZone() const {
    return IsPuckPreviousInNeutralZone() && !IsPuckCurrentInNeutralZone();
}

bool OffsideKeeping::IsPuckInOffensiveZone(float forwardZ) const {
    return !_puckInNeutralZone &&
           Engine::Sign(forwardZ) == Engine::Sign(GetPuck().RinkPosition().y);
}

Team* OffsideKeeping::GetOffensiveZoneTeam(float rinkPositionY) const {
    Team* home = GetMatch().HomeTeam();
    // Compared directly with a sign, so forwardZValue has to be exactly 1 or -1.
    return Engine::Sign(rinkPositionY) == home->forwardZValue ? home : GetMatch().AwayTeam();
}

void OffsideKeeping::OnInPlay() {
    // Without a responsible player EnteringTeam returns null, so when play starts in an end zone
    // nothing is called until the puck has next left the neutral zone.
    _playerResponsibleForPuckLeavingNeutralZone = nullptr;
    // Uses the plain line offset, as there is no movement yet to choose an edge by.
    _puckInNeutralZone = std::abs(GetPuck().RinkPosition().y) < kBlueLineOffset;
}

void OffsideKeeping::OnPuckLeftNeutralZone() {
    const PossessionKeeping& possession = *Manager().possessionKeeping;
    _puckInNeutralZone = false;
    _playerResponsibleForPuckLeavingNeutralZone =
        possession.GetNonNullPersistentPreviousPossessionPlayer(false);
    _lastPossessedPositionOfPuckOnLeavingNeutralZone = possession.PuckLastPossessedPosition;
    _possessionPlayerOnLeavingNeutralZone = GetPuck().PossessionPlayer();
    _offsideCheckProcessed = false;
    // A loose puck leaves here with the check still open, for OnPlayerStartPossession or
    // OnPuckEnteredGoal to settle.
    if (!_possessionPlayerOnLeavingNeutralZone || !Rules().offsideRule) return;

    Player* carrier = _playerResponsibleForPuckLeavingNeutralZone;
    // EnteringTeam is null when a defender carries the puck back into his own end, so that is
    // never offside.
    if (const Team* team = EnteringTeam(); team && team->HasPlayerInOffensiveZone(carrier, false))
        Call(carrier);
    _offsideCheckProcessed = true;
}

void OffsideKeeping::OnPlayerStartPossession(Player* player) {
    if (!IsEntryUndecided()) return;
    // The first possession settles the entry: an attacker's touch can be offside, while a
    // defender's, or one after the puck is back in the neutral zone, closes it without a call.
    if (!_puckInNeutralZone && WasLooseEntryOffside() && player->team == EnteringTeam())
        Call(player);
    _offsideCheckProcessed = true;
}

void OffsideKeeping::OnPuckEnteredGoal() {
    if (!IsEntryUndecided()) return;
    // Nobody has taken possession since the entry, so the call goes against the player who sent
    // the puck in.
    if (WasLooseEntryOffside()) Call(_playerResponsibleForPuckLeavingNeutralZone);
    _offsideCheckProcessed = true;
}

bool OffsideKeeping::IsEntryUndecided() const {
    return IsOfficiating() && Rules().offsideRule && !_offsideCheckProcessed;
}

/// The side that put the puck into the end it attacks; null if it was a defender's doing.
Team* OffsideKeeping::EnteringTeam() const {
    const Player* responsible = _playerResponsibleForPuckLeavingNeutralZone;
    // Uses the puck's present half of the rink, not the one it was in when it crossed the line.
    Team* attackers = GetOffensiveZoneTeam(GetPuck().RinkPosition().y);
    return responsible && responsible->team == attackers ? attackers : nullptr;
}

bool OffsideKeeping::WasLooseEntryOffside() const {
    const Team* team = EnteringTeam();
    return !_possessionPlayerOnLeavingNeutralZone && team &&
           team->HasPlayerInOffensiveZone(nullptr, true);
}

void OffsideKeeping::Call(Player* offender) {
    // The position was stored when the puck left the neutral zone, so a later possession does not
    // move the spot.
    OnOffside({offender, _lastPossessedPositionOfPuckOnLeavingNeutralZone});
}

}  // namespace HockeyBase
