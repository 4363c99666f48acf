#pragma once

#include "engine/core/routine.h"
#include "match/rink/rink_geometry.h"
#include "match/states/match_state_timeout.h"

namespace HockeyBase {

class Player;
class Team;

/// The one who takes the draw: the centre, or else whoever is next in line order.
Player* GetFaceoffPlayer(const Team& team);
/// Chooses the line-up for the side's number of skaters at this spot.
void SelectFaceoffLineup(const Team& team, RinkFaceoffLocation location);

/// Changes lines and sends everybody to his place; leaves once they all stand there.
class MatchStatePrepareFaceoff : public MatchStateBase {
public:
    RinkFaceoffLocation FaceoffLocation = RinkFaceoffLocation::Center;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void SendPlayersToTheirPlaces();

    bool _transitionCalled = false;
    Engine::Vector2 _faceoffCenterPosition;
};

/// Drops the puck. The user wins the draw by pressing just after it lands; between two computer
/// sides it is an even chance.
class MatchStateFaceoff : public MatchStateTimeout {
public:
    RinkFaceoffLocation FaceoffLocation = RinkFaceoffLocation::NeutralDefensiveLeft;
    Engine::Ref<Team> FaceoffWinningTeam;  ///< none until it is decided
    Engine::Event<> OnFaceoffOutcomeTooEarly;
    Engine::Event<> OnFaceoffOutcomeTooLate;
    /// The user's prompt to press: true once a press may win the draw, false when it is lost.
    Engine::Event<bool> OnShowControls;
    bool IgnoreInput = false;

    bool HitGround() const { return _hitGround; }
    bool IsMinigameStarted() const;
    /// Whether a press now would win.
    bool IsMinigameWon() const;
    void OnFaceoffTakePuck();

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    float TapDuration() const;
    void AdjustTimeoutDuration();
    Engine::Routine DropPuck(Engine::Vector2 spot);
    void WatchForLanding();
    void LoseDraw(const Engine::Event<>& outcome);
    void StartPlay(Team& winner, Team& loser);

    Engine::RoutineHandle _drop;
    bool _hitGround = false;
    float _hitGroundDuration = 0.0f;
    float _originalTimeOut = -1.0f;
};

}  // namespace HockeyBase
