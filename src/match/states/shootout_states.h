#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "match/states/match_state_timeout.h"

namespace HockeyBase {

class Player;
class Team;

/// Brings the takers and goalies on, in one frame.
class MatchStatePrepareShootout : public MatchStateBase {
public:
    void OnEnter() override;
    void OnUpdate() override { Leave(); }
    void OnExit() override;
};

/// The other side's next taker skates to his mark; the home side goes first.
class MatchStateShootoutSkateOn : public MatchStateBase {
public:
    Player* ShootoutTaker() const;

    void OnEnter() override;
    void OnUpdate() override;
};

/// One attempt. A shot at the user's goalie stops game time for the saving mini-game.
class MatchStateShootoutInPlay : public MatchStateBase {
public:
    bool IsSuddenDeath() const;
    /// Real seconds: the wait for the puck, then the tap window.
    float GetMinigameTotalDuration() const;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void UpdateDifficultyAdjustments();
    void OnPuckShot(std::optional<Engine::Vector2> target);
    void UpdateMinigame();

    bool _minigameNeeded = false;
    bool _minigamePuckShown = false;
    bool _minigameInProgress = false;
    float _minigameElapsed = 0.0f;
    bool _matchPaused = false;
};

/// Lets the attempt run out, and leads to the celebration if it has decided the shootout.
class MatchStateShootoutEndPlay : public MatchStateTimeout {
public:
    /// Null until the shootout is complete.
    Team* ShootoutWinningTeam() const;
    Team* ShootoutLosingTeam() const;

    void OnEnter() override;
    void OnUpdate() override;

private:
    bool _endGameCheckPerformed = false;
};

}  // namespace HockeyBase
