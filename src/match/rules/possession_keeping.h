#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "match/rules/rule_keeper.h"

namespace HockeyBase {

class Player;
class Team;

/// Who has the puck and who had it before. A side stays in possession through a pass and the first
/// second of a loose puck. Change the holder through the `Match`, which also tells the puck.
class PossessionKeeping : public RuleKeeper {
public:
    using PlayerPossessionEvent = Engine::Event<Player*>;
    using TeamPossessionEvent = Engine::Event<Team*>;

    PlayerPossessionEvent onPlayerStartPossession;
    PlayerPossessionEvent onPlayerEndPossession;
    TeamPossessionEvent onTeamStartPossession;
    TeamPossessionEvent onTeamEndPossession;
    Engine::Vector2 PuckLastPossessedPosition;

    Player* PossessionPlayer() const { return _possessionPlayer; }
    Team* PossessionTeam() const { return _possessionTeam; }
    // Seconds of running play: of the match clock, or of game time for "Realtime".
    float PossessionPlayerTime() const { return _possessionPlayerTime; }
    float PossessionPlayerRealtime() const { return _possessionPlayerRealtime; }
    float PossessionTeamTime() const { return _possessionTeamTime; }
    float PossessionTeamRealtime() const { return _possessionTeamRealtime; }
    float OutOfPossessionRealtime() const { return _outOfPossessionRealtime; }

    // Earlier holders within the side's current possession.
    Player* PreviousPossessionPlayer() const { return EarlierHolder(0); }
    Player* PreviousPreviousPossessionPlayer() const { return EarlierHolder(1); }
    Player* EvenMorePreviousPossessionPlayer() const { return EarlierHolder(2); }

    // Everyone who has had the puck since the faceoff, latest first, the current holder included.
    int GetPersistentPreviousPossessionPlayerCount() const;
    Player* GetPersistentPreviousPossessionPlayer(int index) const;
    Player* GetNonNullPersistentPreviousPossessionPlayer(bool skipCurrentPossessionPlayer) const;

    void SetPossessionPlayer(Player* player);
    void ResetPossession();
    void ResetPersistentPossession() { _persistentPreviousPossessionPlayers.clear(); }

    void OnTimeElapsed(float timeElapsed);
    void OnRealtimeElapsed(float realTimeElapsed);

    void OnEnable() override { ResetPossession(); }
    void Update() override;

private:
    Player* EarlierHolder(size_t depth) const;
    void EndPlayerPossession();
    void StartPlayerPossession(Player* player);
    void EndTeamPossession();
    void StartTeamPossession(Team& team);

    Engine::Ref<Player> _possessionPlayer;
    Engine::Ref<Team> _possessionTeam;
    std::vector<Engine::Ref<Player>> _previousPossessionPlayers;  ///< latest last
    std::vector<Engine::Ref<Player>> _persistentPreviousPossessionPlayers;
    float _possessionPlayerTime = 0.0f;
    float _possessionPlayerRealtime = 0.0f;
    float _possessionTeamTime = 0.0f;
    float _possessionTeamRealtime = 0.0f;
    float _outOfPossessionRealtime = 0.0f;
};

}  // namespace HockeyBase
