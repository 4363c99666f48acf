// The drills of the tutorial's second period: a slow opponent carries the puck at the user's right
// wing, who has three attempts to take it with a poke check, and three with a body check.

#include "controls/human/human_game_controls.h"
#include "controls/input/action_button_panel_tutorial.h"
#include "controls/tutorials/tutorial_match.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rink/rink_space.h"
#include "match/rules/possession_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"
#include "players/team_ai.h"

namespace WexmoorGameControls {

using namespace HockeyBase;
using Engine::NextFrame;
using Engine::Routine;
using Engine::Vector2;

// All that differs between the two drills. InputName is the axis read for a check made by key or
// pad, Layout names the button layout that offers the check, and the two hints are the event names
// of the verdicts.
struct TutorialMatch::CheckDrill {
    bool IsPokeCheck;
    const char* InputName;
    const char* Layout;
    const char* SuccessHint;
    const char* FailureHint;
};

namespace {

// Metres along the heading of the user's team.
constexpr float kPuckStart = 15.0f;
// Measured along the carrier's own heading, so he starts facing the puck and skates onto it.
constexpr float kCarrierBehindPuck = 1.8f;
constexpr float kDefendersBack = 20.0f;
constexpr float kGoalieOffLine = 0.52f;
// Negative values lie on the user's own side of the rink. The puck starts at 15 and the attempt is
// lost below -18, which gives the carrier 33 metres to cover.
constexpr float kPuckGetsThrough = -18.0f;

constexpr float kCarrierSpeedFactor = 0.6f;
constexpr float kSettledSeconds = 0.4f;
constexpr float kStartsWithin = 12.0f;  // metres
constexpr float kChaseEndsWithin = 4.0f;
constexpr float kHeadOnDegrees = 10.0f;
constexpr float kChaseSeconds = 5.0f;
constexpr float kAttemptSeconds = 10.0f;
constexpr float kVerdictSeconds = 1.5f;

bool AreWithin(const Player& a, const Player& b, float metres) {
    return Engine::Distance(a.RinkPosition(), b.RinkPosition()) < metres;
}

// Both angles must be within 10 degrees: the two headings have to be opposed, and the carrier has
// to lie straight ahead of the skater. With the skater heading 0 and the carrier 175, the first
// test gives 180 - 175 = 5 and passes; a carrier at a bearing of 30 then fails the second, since
// the two would skate past each other.
bool IsHeadOn(const Player& skater, const Player& carrier) {
    const float heading = skater.RinkForwardHeadingAngle();
    const float bearing = RinkHeadingAngle(carrier.RinkPosition() - skater.RinkPosition());
    return 180.0f - std::abs(Engine::DeltaAngle(heading, carrier.RinkForwardHeadingAngle())) <
               kHeadOnDegrees &&
           std::abs(Engine::DeltaAngle(heading, bearing)) < kHeadOnDegrees;
}

}  // namespace

void TutorialMatch::ResetPlayersForPeriodTwo() {
    // A check from the last attempt may still be waiting for the puck to come into reach. Left
    // running, it would hand the user possession in the middle of the new set-up.
    _keyboardCheck.Stop();
    ResetPlayers(kDrillLineSize);
    TeamAI& defenders = *HumanTeam().teamAI;
    defenders.training = false;
    const Vector2 puck = defenders.TeamHeading() * kPuckStart;
    GetMatch()->SetPossessionPlayer(nullptr);
    GetMatch()->GetPuck()->ResetPuck(RinkToWorldVector(puck));
    defenders.SetCurrentFormationName("TRAINING");
    defenders.OpposingTeamAI()->SetCurrentFormationName("DEF_2-1-2");

    for (Player* player : States().ActiveRinkPlayers())
        Place(*player, CheckDrillPlace(*player, puck));
    // This is the skater whom CheckDrillPlace puts behind the puck. He is kept so that EndAttempt
    // can give him back his full speed, which is why each new set-up has to slow him again.
    _checkAIPlayer = GetMatch()->AITeam()->GetActivePlayer(PlayerPosition::RightWing);
    _checkAIPlayer->speedFactor = kCarrierSpeedFactor;
}

// Works in the heading of the player's own team. If the user's team heads towards positive y, the
// puck lies at y 15, and a carrier heading the other way stands at 15 + 1.8 = 16.8.
Vector2 TutorialMatch::CheckDrillPlace(const Player& player, Vector2 puck) {
    const TeamAI& team = *player.team->teamAI;
    const Vector2 heading = team.TeamHeading();
    const Vector2 usual = team.GetBlendedFormationPosition(player.linePosition, true, false);
    if (!player.team->humanControl) {
        return player.linePosition == PlayerPosition::RightWing
                   ? puck - heading * kCarrierBehindPuck
                   : usual;
    }
    // The user's skaters drop 20 metres back from their formation places, which leaves the carrier
    // room to come at them. The goalie stands 0.52 metres in front of his own goal line.
    return player.IsOutfield() ? usual - heading * kDefendersBack
                               : heading * (kGoalieOffLine - kGoalLineOffset);
}

// Repeats the drill until a check succeeds or the attempts run out. The count goes up before the
// attempt starts, so the number stored on success is that of the attempt just made; if all fail,
// the stored number is left alone.
Routine TutorialMatch::CheckTutorial(bool pokeCheck, AssistsLevel assistsLevel) {
    // Static, because the routines below hold a reference to the drill across many frames.
    static constexpr CheckDrill kPoke{true, "PokeCheck", "NonPossessionPokeOnly",
                                      "PokeCheckSuccessTutorial", "PokeCheckFailureTutorial"};
    static constexpr CheckDrill kBody{false, "BodyCheck", "NonPossessionBodyOnly",
                                      "BodyCheckSuccessTutorial", "BodyCheckFailureTutorial"};
    const CheckDrill& drill = pokeCheck ? kPoke : kBody;

    _checkAttemptCount = 0;
    do {
        _checkSuccess = _checkChaseFailure = false;
        ++_checkAttemptCount;
        co_await CheckTutorialSingleAttempt(drill, assistsLevel);
        // This runs before the verdict, so that a late check can no longer change an outcome
        // already decided. It also runs after a failed chase, when the success handlers were never
        // added.
        EndAttempt();
        if (_checkSuccess)
            (pokeCheck ? _pokeCheckCompletedAfterAttempt : _bodyCheckCompletedAfterAttempt) =
                _checkAttemptCount;
        co_await CheckTutorialHandleAttemptOutcome(drill);
    } while (HasAnotherAttempt());
}

// An attempt goes through up to three stages: waiting for a settled carrier to come near, chasing
// him if the user has assistance, and then the check itself. How it ended is left in _checkSuccess
// and _checkChaseFailure for CheckTutorial to act on.
Routine TutorialMatch::CheckTutorialSingleAttempt(const CheckDrill& drill,
                                                  AssistsLevel assistsLevel) {
    // With assistance the check button appears only when the chase has brought the skater close.
    const bool isAssisted =
        assistsLevel == AssistsLevel::Simplified || assistsLevel == AssistsLevel::Standard;
    _humanGameControls->NonPossessionOverrideLayout =
        isAssisted ? "NonPossessionBlank" : drill.Layout;
    // Runs beside the attempt until EndAttempt stops it.
    _forcedSelection = StartRoutine(ForcePlayerSelection());
    // This wait has no time limit. Quarry is tested first because a carrier from it also means
    // that ControlledPlayer is not null.
    co_await Engine::WaitUntil(
        [this] { return Quarry() && AreWithin(*Quarry(), *ControlledPlayer(), kStartsWithin); });

    ShowDrillHint(GetInitialCheckTutorialTriggerEventName(drill.IsPokeCheck, assistsLevel));
    if (isAssisted) {
        co_await CheckTutorialSecondStageStage(drill);
        // Leaving here keeps the check button hidden and the success handlers off, so a failed
        // chase cannot turn into a success.
        if (_checkChaseFailure) co_return;
        _humanGameControls->NonPossessionOverrideLayout = drill.Layout;
        co_await NextFrame();
        ShowDrillHint(GetSecondCheckTutorialTriggerEventName(drill.IsPokeCheck, assistsLevel));
    }
    // The handlers go on only now, so a check made during the chase does not count through these
    // events.
    GetMatch()->OnPokeCheckSucceeded.Add(this, &TutorialMatch::OnCheckSuccess);
    GetMatch()->OnBodyCheckSucceeded.Add(this, &TutorialMatch::OnCheckSuccess);
    co_await CheckTutorialAwaitAttemptEnded(drill);
}

// An unknown level is logged and gives an empty name, for which ShowDrillHint shows nothing.
std::string TutorialMatch::GetInitialCheckTutorialTriggerEventName(bool pokeCheck,
                                                                   AssistsLevel assistsLevel) {
    switch (assistsLevel) {
        case AssistsLevel::Simplified: return "AutoChaseTutorial";
        case AssistsLevel::Standard: return "ButtonChaseTutorial";
        case AssistsLevel::Advanced: return pokeCheck ? "PokeCheckTutorial" : "BodyCheckTutorial";
    }
    Engine::Log::Error("Assist level not found!");
    return "";
}

std::string TutorialMatch::GetSecondCheckTutorialTriggerEventName(bool pokeCheck,
                                                                  AssistsLevel assistsLevel) {
    switch (assistsLevel) {
        case AssistsLevel::Simplified:
        case AssistsLevel::Standard:
            return pokeCheck ? "PokeCheckCloseTutorial" : "BodyCheckCloseTutorial";
        case AssistsLevel::Advanced:
            Engine::Log::Error("Shouldn't show second message for Advanced controls!");
            return "";
    }
    Engine::Log::Error("Assist level not found!");
    return "";
}

// A body check needs only the distance of 4 metres, while a poke check must also be head on.
// Reaching the carrier returns with _checkChaseFailure still false; only running out of time sets
// it. The deadline is fixed at the start and is not put back for frames without a quarry.
Routine TutorialMatch::CheckTutorialSecondStageStage(const CheckDrill& drill) {
    const float deadline = Engine::Time::Now() + kChaseSeconds;
    while (Engine::Time::Now() <= deadline) {
        if (const Player* carrier = Quarry()) {
            if (Engine::Input::Axis("Submit") > 0.0f) Engine::Time::SetScale(1.0f);
            const Player& skater = *ControlledPlayer();
            skater.stateManager->SetPlayerChaser(true);
            if (AreWithin(skater, *carrier, kChaseEndsWithin) &&
                (!drill.IsPokeCheck || IsHeadOn(skater, *carrier)))
                co_return;
        }
        co_await NextFrame();
    }
    _checkChaseFailure = true;
}

// Ends on a successful check, on the deadline, when the puck gets through, when the clock stops,
// or when the user's team has the puck. Only the first counts as a success. Nothing is judged
// while the match is paused or the user controls nobody.
Routine TutorialMatch::CheckTutorialAwaitAttemptEnded(const CheckDrill& drill) {
    const float deadline = Engine::Time::Now() + kAttemptSeconds;
    while (true) {
        if (Player* skater = _matchPaused ? nullptr : ControlledPlayer()) {
            skater->stateManager->SetPlayerChaser(true);
            // A key or a pad's button counts at once, and is made good when the puck is in reach.
            if (Engine::Input::Axis(drill.InputName) > 0.0f) {
                // _checkSuccess, set just below, ends the loop in this same pass, so a button held
                // down cannot start a second routine. The routine itself lives on after the
                // attempt.
                _keyboardCheck = StartRoutine(KeyboardPokeAndBodyCheck(
                    skater, GetMatch()->PossessionPlayer(), drill.IsPokeCheck));
                Engine::Time::SetScale(1.0f);
                _checkSuccess = true;
            }
            // The factor turns the rink's y into a distance along the user's heading. With a
            // factor of -1, a puck at y 18.5 counts as -18.5 and has got through.
            const float puckAlong =
                GetMatch()->GetPuck()->RinkPosition().y * HumanTeam().forwardZValue;
            const bool isLost = Engine::Time::Now() >= deadline || puckAlong < kPuckGetsThrough;
            if (_checkSuccess || isLost || !Clock().inPlay || HumanTeamHasPuck()) co_return;
        }
        co_await NextFrame();
    }
}

// A success and a miss with attempts left each get a verdict; a miss on the last attempt gets
// none. Afterwards the players are set up again, except when the body check drill is over.
Routine TutorialMatch::CheckTutorialHandleAttemptOutcome(const CheckDrill& drill) {
    if (_checkSuccess) {
        co_await ShowVerdict(drill.SuccessHint);
    } else if (HasAnotherAttempt()) {
        // Freeing the puck and idling both teams keeps play from running on behind the verdict.
        GetMatch()->PuckGoesLoose();
        States().DoActionOnActiveRinkPlayers([](PlayerStateManager& brain) {
            brain.Reset();
            brain.StartIdle(AvoidanceOption::AllNormal);
        });
        co_await NextFrame();
        co_await ShowVerdict(_checkChaseFailure ? "ChaseFailureTutorial" : drill.FailureHint);
    }

    // The body check drill ends the period, so the clock is run out instead of setting up again. A
    // finished poke check drill goes on to the set-up below.
    if (!drill.IsPokeCheck && !HasAnotherAttempt()) {
        Clock().remainingTime = 0.0f;
        co_return;
    }
    States().StopPlayManual();
    // The players are placed on leaving the out-of-play state, not on entering it.
    co_await WaitForMatchState(kOutOfPlayState, Trigger::Exit);
    ResetPlayersForPeriodTwo();
}

Routine TutorialMatch::ShowVerdict(const char* eventName) {
    ShowDrillHint(eventName);
    co_await Engine::WaitForSeconds(kVerdictSeconds);
    HideDrillHint();
}

// Makes good a check that has already been counted: it waits, with no time limit, until the puck
// is in reach, then hands over possession. The former carrier is the one from the moment of the
// press, and without one no event is raised. The parameters are held by value because the routine
// outlasts its caller's frame.
Routine TutorialMatch::KeyboardPokeAndBodyCheck(Engine::Ref<Player> currentPlayer,
                                                Engine::Ref<Player> oldPossessionPlayer,
                                                bool pokeCheck) {
    do {
        co_await Engine::WaitForEndOfFrame();
    } while (!currentPlayer->stateManager->puckInPokeCheckRange);
    GetMatch()->SetPossessionPlayer(currentPlayer);
    if (!oldPossessionPlayer) co_return;
    (pokeCheck ? GetMatch()->OnPokeCheckSucceeded : GetMatch()->OnBodyCheckSucceeded)(
        currentPlayer, oldPossessionPlayer);
}

// Never ends by itself. The selection has to be repeated every frame because the controls choose a
// chaser anew in each update.
Routine TutorialMatch::ForcePlayerSelection() {
    while (true) {
        _humanGameControls->SelectPlayer(HumanTeam().GetActivePlayer(PlayerPosition::RightWing));
        co_await NextFrame();
    }
}

// Hiding first keeps at most one drill hint on show, and an empty name just clears it.
void TutorialMatch::ShowDrillHint(std::string_view eventName) {
    HideDrillHint();
    if (!eventName.empty()) _drillHint = TriggerEvent(eventName);
}

void TutorialMatch::HideDrillHint() {
    // The member is emptied before the hint is hidden, so repeated calls do nothing more.
    if (const Hint hint = std::exchange(_drillHint, nullptr)) hint->HideTutorial();
}

// The events report checks by either team, and only the user's count.
void TutorialMatch::OnCheckSuccess(Player* checker, Player*) {
    if (checker->team->humanControl) _checkSuccess = true;
}

// With a maximum of three, a miss on attempt 2 leaves another (2 < 3) and a miss on attempt 3 does
// not.
bool TutorialMatch::HasAnotherAttempt() const {
    return !_checkSuccess && _checkAttemptCount < kCheckTutorialMaximumAttempts;
}

// Must work at any point of a drill, since AbandonDrills calls it too, perhaps before there is a
// carrier. It leaves _keyboardCheck running, because a check already counted still has to be made
// good.
void TutorialMatch::EndAttempt() {
    GetMatch()->OnPokeCheckSucceeded.Remove(this);
    GetMatch()->OnBodyCheckSucceeded.Remove(this);
    if (_checkAIPlayer) _checkAIPlayer->speedFactor = 1.0f;
    _forcedSelection.Stop();
    HideDrillHint();
}

void TutorialMatch::AbandonDrills() {
    _tutorialActionsQueue.Clear();
    // EndAttempt does not stop this routine, so it needs its own stop here.
    _keyboardCheck.Stop();
    EndAttempt();
}

/// The controls choose the team's chaser in every update and are overruled only later in the frame,
/// so whoever they hold just now may not be the user's skater.
Player* TutorialMatch::ControlledPlayer() const {
    // The controller's choice only tells whether the user controls anybody; the right wing is
    // returned whoever it is.
    if (!_humanGameControls->GetHumanController()->ControlledPlayer()) return nullptr;
    return HumanTeam().GetActivePlayer(PlayerPosition::RightWing);
}

// The carrier to chase, or null while the match is paused, the user controls nobody, or the puck
// is loose, with the user's team or with a goalie. An opponent counts only after holding it for
// 0.4 seconds, so a brief touch does not start a stage.
const Player* TutorialMatch::Quarry() const {
    const Player* carrier = GetMatch()->PossessionPlayer();
    if (_matchPaused || !ControlledPlayer() || !carrier || carrier->team->humanControl)
        return nullptr;
    const bool hasSettled =
        States().possessionKeeping->PossessionPlayerRealtime() >= kSettledSeconds;
    return carrier->IsOutfield() && hasSettled ? carrier : nullptr;
}

}  // namespace WexmoorGameControls
