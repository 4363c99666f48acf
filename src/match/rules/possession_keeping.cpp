/*
 * Follows the puck's holder and, separately, the side in possession. SetPossessionPlayer ends the
 * old holder's spell and starts the new one, and the side changes only if the new holder belongs
 * to another. A null holder leaves the side in possession until Update finds the puck loose for
 * long enough. Two elapsed-time callbacks feed the timers. One history of holders is cleared with
 * the side's possession, the other outlives it.
 */
#include "match/rules/possession_keeping.h"

#include "engine/core/type_table.h"
#include "match/rink/puck.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

constexpr float kLoosePuckEndsPossessionSeconds = 1.0f;

/// Tells everybody, on the ice or not, whether `team` is in possession.
void Announce(Team& team, bool hasPossession) {
    team.teamAI->possession = hasPossession;
    for (const Player* player : team.AllPlayers()) {
        player->stateManager->SetOwnTeamPossession(hasPossession);
        // Gaining possession also clears the opposite flag, so a player is not left with both set.
        // Losing it does not hand possession to the other side.
        if (hasPossession) player->stateManager->SetOpposingTeamPossession(false);
    }
    for (const Player* opponent : team.OpposingTeam()->AllPlayers()) {
        opponent->stateManager->SetOpposingTeamPossession(hasPossession);
        if (hasPossession) opponent->stateManager->SetOwnTeamPossession(false);
    }
}

}  // namespace

ENGINE_TYPE(PossessionKeeping, RuleKeeper)
    .Method("OnTimeElapsed", &PossessionKeeping::OnTimeElapsed)
    .Method("OnRealtimeElapsed", &PossessionKeeping::OnRealtimeElapsed);

void PossessionKeeping::Update() {
    if (GetPuck().PossessionPlayer()) {
        PuckLastPossessedPosition = GetPuck().RinkPosition();
    } else if (_possessionTeam && _outOfPossessionRealtime >= kLoosePuckEndsPossessionSeconds) {
        EndTeamPossession();
    }
}

void PossessionKeeping::OnTimeElapsed(float timeElapsed) {
    if (!IsEnabled()) return;
    if (_possessionPlayer) _possessionPlayerTime += timeElapsed;
    if (_possessionTeam) _possessionTeamTime += timeElapsed;
}

void PossessionKeeping::OnRealtimeElapsed(float realTimeElapsed) {
    if (!IsEnabled()) return;
    if (_possessionPlayer) {
        // Any held time restarts the loose-puck count, so two loose spells of 0.6 seconds with a
        // held tick between them do not add up to the limit.
        _outOfPossessionRealtime = 0;
        _possessionPlayerRealtime += realTimeElapsed;
    } else {
        _outOfPossessionRealtime += realTimeElapsed;
    }
    if (_possessionTeam) _possessionTeamRealtime += realTimeElapsed;
}

Player* PossessionKeeping::EarlierHolder(size_t depth) const {
    // Checked before the subtraction below, which would wrap around for an unsigned size. With A
    // and B stored and C holding, depth 0 gives index 1, B; depth 1 gives A; depth 2 gives null.
    if (depth >= _previousPossessionPlayers.size()) return nullptr;
    return _previousPossessionPlayers[_previousPossessionPlayers.size() - 1 - depth];
}

int PossessionKeeping::GetPersistentPreviousPossessionPlayerCount() const {
    return static_cast<int>(_persistentPreviousPossessionPlayers.size());
}

Player* PossessionKeeping::GetPersistentPreviousPossessionPlayer(int index) const {
    if (index < 0 || index >= GetPersistentPreviousPossessionPlayerCount()) return nullptr;
    return _persistentPreviousPossessionPlayers[index];
}

Player* PossessionKeeping::GetNonNullPersistentPreviousPossessionPlayer(
    bool skipCurrentPossessionPlayer) const {
    // Index 0 is the latest holder, even after he has lost the puck.
    for (int index = skipCurrentPossessionPlayer ? 1 : 0;
         index < GetPersistentPreviousPossessionPlayerCount(); ++index) {
        if (Player* player = _persistentPreviousPossessionPlayers[index]) return player;
    }
    return nullptr;
}

void PossessionKeeping::SetPossessionPlayer(Player* player) {
    // The same holder again must not restart his timers or repeat the events.
    if (player == _possessionPlayer) return;
    EndPlayerPossession();
    StartPlayerPossession(player);
}

void PossessionKeeping::ResetPossession() {
    EndPlayerPossession();
    EndTeamPossession();
    _possessionPlayerTime = _possessionPlayerRealtime = 0;
    _possessionTeamTime = _possessionTeamRealtime = 0;
}

void PossessionKeeping::EndPlayerPossession() {
    if (Player* player = _possessionPlayer) {
        player->stateManager->SetPlayerPossession(false);
        // Listeners still see him as the holder, and he is not yet among the earlier ones.
        onPlayerEndPossession(player);
        _previousPossessionPlayers.emplace_back(player);
    }
    _possessionPlayer = nullptr;
}

void PossessionKeeping::StartPlayerPossession(Player* player) {
    _possessionPlayer = player;
    _possessionPlayerTime = _possessionPlayerRealtime = 0;
    if (!player) return;

    // Removing him before putting him in front keeps each player listed once: touches by A, B and
    // A again give A, B.
    std::erase(_persistentPreviousPossessionPlayers, player);
    _persistentPreviousPossessionPlayers.emplace(_persistentPreviousPossessionPlayers.begin(),
                                                 player);
    player->stateManager->SetPlayerPossession(true);
    onPlayerStartPossession(player);
    // Runs after the player's event, whose listeners therefore still see the former side. Ending
    // that side's possession also drops the holder just added to the history, so the new side
    // starts with none.
    if (_possessionTeam != player->team) {
        EndTeamPossession();
        StartTeamPossession(*player->team);
    }
}

void PossessionKeeping::EndTeamPossession() {
    if (Team* team = _possessionTeam) {
        Announce(*team, false);
        onTeamEndPossession(team);
    }
    _previousPossessionPlayers.clear();
    _possessionTeam = nullptr;
}

void PossessionKeeping::StartTeamPossession(Team& team) {
    Announce(team, true);
    _possessionTeam = &team;
    _possessionTeamTime = _possessionTeamRealtime = 0;
    onTeamStartPossession(&team);
}

}  // namespace HockeyBase
