#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "controls/tutorials/routine_queue.h"
#include "controls/tutorials/tutorial_base.h"
#include "engine/math/vector.h"
#include "shell/settings/user_settings.h"

namespace HockeyBase {
class GoalieStateManager;
class MatchStateManager;
class MatchStateTimeout;
class Player;
class Rulebook;
class Team;
class TimeKeeping;
class TimeProfile;
}  // namespace HockeyBase

namespace WexmoorGameControls {

/// Makes the user's first match a lesson. The script of the periods rewires the match's states and
/// rules as it goes, and queues the drills that run beside it:
/// skating, passing and shooting in the first period, and checking in the second. The third is
/// played as usual. However the match ends, it counts as played.
class TutorialMatch : public TutorialBase {
public:
    static constexpr int kCheckTutorialMaximumAttempts = 3;

    Engine::Ref<Engine::SceneObject> ZoneHighlight;  ///< its animator has the trigger "FadeOut"
    Engine::Ref<Engine::SceneObject> ArrowHighlight;

    using AssistsLevel = Shell::UserSettings::AssistsLevelType;
    /// The checking drill's first hint at that level; none, with an error, for a level that is
    /// not one.
    static std::string GetInitialCheckTutorialTriggerEventName(bool pokeCheck,
                                                               AssistsLevel assistsLevel);
    /// Its hint once the chase has brought the skater close, which only the assisted levels have;
    /// none, with an error, otherwise.
    static std::string GetSecondCheckTutorialTriggerEventName(bool pokeCheck,
                                                              AssistsLevel assistsLevel);

private:
    static constexpr int kDrillLineSize = 3;

    /// What differs between the two checking drills.
    struct CheckDrill;

    void OnStart() override;
    void OnDestroy() override;

    // tutorial_match.cpp: the script.
    Engine::Routine PlayPeriods();
    Engine::Routine PreparePeriodOne();
    Engine::Routine WaitForEndOfPeriodOne();
    Engine::Routine PreparePeriodTwo();
    Engine::Routine WaitForEndOfPeriodTwo();
    Engine::Routine PreparePeriodThree();
    Engine::Routine Finish();
    void SuspendRulesAndClock();
    void ResetPlayersForPeriodOneAndResetTimeProfile();
    void RigForChecking(bool rigged);
    void ResetPlayers(int lineSize);
    static void Place(HockeyBase::Player& player, Engine::Vector2 target);
    void SendTackleMetrics();
    static void ForceRuleDefaults();

    HockeyBase::MatchStateManager& States() const;
    HockeyBase::MatchStateTimeout& TimeoutOf(std::string_view stateName) const;
    HockeyBase::TimeKeeping& Clock() const;
    HockeyBase::Team& HumanTeam() const;
    HockeyBase::GoalieStateManager* OpposingGoalie() const;
    bool HumanTeamHasPuck() const;
    /// Until the hint is gone, or the user presses what it teaches.
    Engine::Wait WaitUntilGoneOr(Hint hint, const char* inputName) const;

    // period_one_drills.cpp
    void ResetPlayersForPeriodOne();
    Engine::Routine MovementTutorial();
    Engine::Routine PassingTutorial();
    Engine::Routine MoveUpTutorial();
    Engine::Routine ShootingTutorial();
    Engine::Routine UntilTheUserDoes(const char* eventName, Hint& hint, const char* inputName,
                                     std::initializer_list<std::string_view> actions);
    Engine::Routine ScoreAgainTutorial();
    Engine::Routine ShowWhenInPossession(const char* eventName, Hint& hint);
    bool IsCarrierInOffensiveZone() const;

    // checking_drills.cpp
    void ResetPlayersForPeriodTwo();
    static Engine::Vector2 CheckDrillPlace(const HockeyBase::Player& player, Engine::Vector2 puck);
    Engine::Routine CheckTutorial(bool pokeCheck, AssistsLevel assistsLevel);
    Engine::Routine CheckTutorialSingleAttempt(const CheckDrill& drill, AssistsLevel assistsLevel);
    Engine::Routine CheckTutorialSecondStageStage(const CheckDrill& drill);
    Engine::Routine CheckTutorialAwaitAttemptEnded(const CheckDrill& drill);
    Engine::Routine CheckTutorialHandleAttemptOutcome(const CheckDrill& drill);
    Engine::Routine ShowVerdict(const char* eventName);
    Engine::Routine KeyboardPokeAndBodyCheck(Engine::Ref<HockeyBase::Player> currentPlayer,
                                             Engine::Ref<HockeyBase::Player> oldPossessionPlayer,
                                             bool pokeCheck);
    Engine::Routine ForcePlayerSelection();
    void ShowDrillHint(std::string_view eventName);
    void HideDrillHint();
    void OnCheckSuccess(HockeyBase::Player* checker, HockeyBase::Player* checkee);
    bool HasAnotherAttempt() const;
    void EndAttempt();
    void AbandonDrills();
    HockeyBase::Player* ControlledPlayer() const;
    /// The opposing skater who has settled on the puck, while there is somebody to chase him.
    const HockeyBase::Player* Quarry() const;

    RoutineQueue _tutorialActionsQueue{*this};
    std::shared_ptr<HockeyBase::Rulebook> _oldRulebook;
    std::shared_ptr<HockeyBase::TimeProfile> _oldTimeProfile;
    bool _matchPaused = false;

    int _checkAttemptCount = 0;
    bool _checkSuccess = false;
    bool _checkChaseFailure = false;
    Engine::Ref<HockeyBase::Player> _checkAIPlayer;
    Hint _drillHint;
    Engine::RoutineHandle _forcedSelection;
    Engine::RoutineHandle _keyboardCheck;

    // The attempt that succeeded, or 0.
    int _pokeCheckCompletedAfterAttempt = 0;
    int _bodyCheckCompletedAfterAttempt = 0;
    bool _tackleMetricsSent = false;
    std::string _matchId;
};

}  // namespace WexmoorGameControls
