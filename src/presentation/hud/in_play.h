#pragma once

#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

class MatchHUDLineChange;
class MatchStateFaceoff;
class TimeKeeping;
struct PlayerPenaltyTimer;
struct ScoredGoalInfo;

/// The scoreboard strip with its markers and buttons, and the faceoff hints. It also turns goals
/// and stoppages into banners.
class MatchHUDInPlay : public MatchHUDPanel {
public:
    /// One side's half of the strip.
    struct TeamHUD {
        TextRef TeamName;
        ImageRef TeamBackground;
        TextRef TeamScore;
        ObjectRef TeamGoaliePulledObject;
        ObjectRef TeamDelayedPenaltyObject;
        ObjectRef TeamPowerplayTimeObject;
        TextRef TeamPowerplayTimeText;
        bool Home = true;
        bool UseShortName = false;
        Engine::Ref<HockeyBase::Team> Team;

        /// On the base colour of the kit the side wears, with black or white figures.
        void Start(HockeyBase::Team& team);
        /// Shootout goals count here.
        void UpdateScore() const;
        void UpdateGoaliePulled() const;
        void UpdatePowerplayTimer() const;
    };

    TeamHUD HomeTeamHUD;
    TeamHUD AwayTeamHUD;
    TextRef Period;
    TextRef Time;
    ObjectRef Shootout;
    ObjectRef PullGoalieButton;
    bool SkipPostMatch = false;  ///< passes over the results at the end of the match
    Engine::Ref<MatchHUDLineChange> LineChange;
    ObjectRef FaceOffTip;         ///< optional; shown for the whole faceoff
    ObjectRef FaceOffTapTip;      ///< shown while a press would count
    ObjectRef FaceOffTapTipText;  ///< shown with it, if the moment is long enough to read in
    float FaceOffOutcomeMinimumMessageDuration = 1.0f;  ///< seconds

    void OnPullGoalieButton();
    void OnPauseButton();
    void OnExitButton();
    void ExitMatch();
    void HidePeriodInfo(bool shouldHide);

private:
    void OnSetup() override;
    void FollowStates();
    void FollowFaceoffs();
    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    TimeKeeping& Clock() const;
    TeamHUD& GetTeamHUD(const Team& team);
    void UpdateClock();
    void UpdateFaceoffTapTip();
    void HideDelayedPenalties();

    void OnStartPeriod();
    void OnPrepareFaceoff();
    void OnStartShootout();
    void OnEnterOutOfPlay();
    void OnGoalScored(const ScoredGoalInfo& goalInfo);
    void OnPlayerDelayPenalty(const PlayerPenaltyTimer& timer);
    void OnFaceoff();
    void OnFaceoffEnded();
    void OnFaceoffMistimed(const char* term);
    void OnTutorialTriggeredFaceoff() { _faceoffIsTutorial = true; }
    void SkipMatchResults();

    MatchStateFaceoff& Faceoff() const;

    float _shownTime = 0.0f;
    bool _faceoffInProgress = false;
    bool _faceoffIsTutorial = false;
};

}  // namespace HockeyBase
