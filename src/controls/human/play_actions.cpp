// What `HumanGameControls` does in each frame while the puck is in play.

#include "controls/human/human_game_controls.h"
#include "controls/input/game_controls.h"
#include "engine/core/time.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rules/time_keeping.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"
#include "players/team_ai.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::UserSettings;
using Shell::UserSettingsAccessor;

using namespace HockeyBase;

namespace WexmoorGameControls {

using Engine::Vector2;

namespace {

// Compared with the requested speed, not the raw stick. Autosprint doubles the stick's inner half,
// so there coasting ends at a deflection of 0.1.
constexpr float kCoastBelow = 0.2f;
/// With autosprint the inner half of the stick is skating speed and the outer half is sprint.
constexpr float kFullSpeedDeflection = 0.5f;
/// A turn of up to 18 degrees costs nothing, and a reversal leaves a tenth.
constexpr float kTurnAllowance = 1.1f;
/// Lets the stick's diagonals reach the corners of the goal.
constexpr float kShotAimStretch = 1.414213f;
// The square of 3.6, to compare with a squared length.
constexpr float kSwitchBeyondSqrDistance = 12.959999f;
constexpr float kBodyCheckLingerSeconds = 0.33f;
constexpr float kTap = Engine::kNaN;  // a press that gave no intensity

// The result may point into `override`, so that string has to outlive it.
std::string_view LayoutOr(const std::string& override, std::string_view usual) {
    return override.empty() ? usual : override;
}

}  // namespace

void HumanGameControls::UpdateInputModeInPlay() {
    Player* carrier = GetMatch()->PossessionPlayer();
    if (_humanTeam->teamAI->possession) {
        // Forgetting the opposing carrier lets the same man count as new when he wins the puck
        // back.
        _lastPossessionPlayer = nullptr;
        UpdateInPossession();
    } else {
        // True once for each new opposing carrier. The remembered player stops the skater from
        // being dropped and chosen anew in every frame of the same possession.
        if (_humanTeam->OpposingTeam()->teamAI->possession && carrier &&
            carrier != _lastPossessionPlayer) {
            _lastPossessionPlayer = carrier;
            SelectPlayer(nullptr);
            SelectChaser(true);
        }
        UpdateOutOfPossession();
    }
    UpdateStrategy();
    // While the autopilot skates, the `HumanController` is switched off, so that the two do not
    // steer the same skater.
    _humanController->active = !AutopilotActive();
}

void HumanGameControls::UpdateInPossession() {
    EnableMovement();
    Player* carrier = GetMatch()->PossessionPlayer();
    // The team can have possession with nobody on the puck, as during a pass. The expected
    // receiver is then selected as long as his time has not run out; after that the user is
    // treated as out of possession, and `SelectChaser` picks somebody.
    if (!carrier && !Clock().IsShootout()) {
        const TeamAI& team = *_humanTeam->teamAI;
        const bool isPassOnItsWay = team.ExpectedNextPossessionPlayer &&
                                    team.ExpectedNextPossessionPlayerTime >= Engine::Time::Now();
        SelectPlayer(isPassOnItsWay ? team.ExpectedNextPossessionPlayer.Get() : nullptr);
        return isPassOnItsWay ? UpdateInPossessionReadyForPuck() : UpdateOutOfPossession();
    }

    SelectPlayer(carrier);
    UpdateMovement();
    // The aim has to be current, and the goalie's corrected, before `PlayThePuck` turns a press
    // into a pass along it.
    UpdateAim();
    PreventGoalieFromAimingPassBackwards();
    ShowPossessionLayout();
    PlayThePuck();
    // Winning the puck ends a chase whose button may still be down.
    ResetChases();
}

// `UpdateMovement` is not called here, so while the pass is on its way the stick aims and does not
// steer.
void HumanGameControls::UpdateInPossessionReadyForPuck() {
    ShowPossessionLayout();
    if (ActionTriggered("WristShot")) _humanController->StartOneTimerShot(kTap);
    ResetChases();
    UpdateAim();
}

void HumanGameControls::UpdateOutOfPossession() {
    const bool isSimplified = UserSettingsAccessor::Instance().AssistsLevel() ==
                              UserSettings::AssistsLevelType::Simplified;
    // Simplified gives the user no stick without the puck. Advanced loses it too during the
    // tutorial's teaching periods.
    if (isSimplified || (!ChaseButtonAvailable() && InTeachingPeriodsOfTutorial())) {
        DisableMovement();
    } else {
        EnableMovement();
        // Comes after `EnableMovement`, which has just switched the button mode off.
        if (ChaseButtonAvailable()) _gameControls->EnableJoypadButtonMode(kMovement);
    }
    SelectChaser(false);
    UpdateMovement();
    _gameControls->EnableButtonPanel(LayoutOr(NonPossessionOverrideLayout, "NonPossession"));
    ShowSprintPanel(true);

    if (ActionTriggered("SelectPlayer") && ControlledPlayer()) {
        const Vector2 toPuck =
            GetMatch()->GetPuck()->RinkPosition() - ControlledPlayer()->RinkPosition();
        // Closer to the puck than 3.6 the press is ignored, since the skater is already in the
        // play.
        if (Engine::SqrLength(toPuck) >= kSwitchBeyondSqrDistance) SelectChaser(true);
    }
    UpdateChases();
}

void HumanGameControls::UpdateStrategy() {
    if (Clock().currentPeriodType == Rulebook::PeriodType::Regulation) {
        _gameControls->EnableButtonPanel("Strategy");
    } else {
        _gameControls->DisableButtonPanel("Strategy");
    }
    // The action can only pull the goalie, not send him back. The property is written afterwards
    // so that the panel shows the result in the same frame.
    if (ActionTriggered("PullGoalie")) _humanTeam->SetPullGoalie(true);
    _gameControls->SetPropertyValue("PullGoalie", _humanTeam->PullGoalie());
}

void HumanGameControls::ShowPossessionLayout() {
    const Player* skater = ControlledPlayer();
    if (!skater) return;
    // `OnStartShootout` has already opened the shooting panel, so only the sprint is looked after
    // here.
    if (Clock().IsShootout()) {
        if (skater->IsOutfield()) ShowSprintPanel(true);
        return;
    }
    // Relies on the order of the `RinkZone` values: `NeutralOffensive` and those after it count as
    // attacking.
    const bool isAttacking = skater->CurrentRinkZone() >= RinkZone::NeutralOffensive;
    _gameControls->EnableButtonPanel(
        isAttacking
            ? LayoutOr(PossessionOverrideLayoutRinkzoneOffensive, "PossessionShot")
            : LayoutOr(PossessionOverrideLayoutRinkzoneNonOffensive, "PossessionClearance"));
    // This leaves out a goalie in his own part of the rink; an outfield skater may sprint
    // anywhere.
    ShowSprintPanel(isAttacking || skater->IsOutfield());
}

void HumanGameControls::ShowSprintPanel(bool canSprint) {
    // Autosprint takes the sprint from the stick's outer half, so the button would be redundant.
    if (canSprint && !UserSettingsAccessor::Instance().AssistAutosprint()) {
        _gameControls->EnableButtonPanel("Sprint");
    } else {
        _gameControls->DisableButtonPanel("Sprint");
    }
}

void HumanGameControls::PlayThePuck() {
    HumanController& intent = *_humanController;
    if (ActionTriggered("ShortPass") || ActionTriggered("LongPass")) {
        const Vector2 aim = intent.desiredPassAim;
        // A pass without a direction leaves the choice of receiver open, and an aim this short
        // could not be normalised sensibly.
        if (Engine::SqrLength(aim) < Engine::kSmallestFloat) {
            intent.StartPass(false, kTap);
        } else {
            intent.StartPass(Engine::Normalized(aim), Engine::Length(aim), true);
        }
    }

    if (ActionTriggered("SoftClearance")) {
        intent.StartClearance(false);
    } else if (ActionTriggered("HardClearance")) {
        intent.StartClearance(true);
    }

    // Passes, clearances and shots are checked independently, but within a group the first match
    // wins: a wrist shot goes before either half of a slap shot.
    if (ActionTriggered("WristShot")) {
        intent.StartWristShot(kTap);
    } else if (ActionTriggered("SlapShotStart")) {
        intent.StartSlapShot();
    } else if (ActionTriggered("SlapShotEnd")) {
        intent.ReleaseSlapShot(kTap);
    }
}

void HumanGameControls::UpdateChases() {
    // Start is handled before end, so a tap that delivers both in one frame raises both events and
    // leaves the chase off.
    if (ActionTriggered("PokeCheckChaseStart"))
        SetChase(PokeCheckChaseState, true, OnActionTriggeredPokeCheckChaseStart);
    if (ActionTriggered("PokeCheckChaseEnd"))
        SetChase(PokeCheckChaseState, false, OnActionTriggeredPokeCheckChaseEnd);
    if (ActionTriggered("BodyCheckChaseStart")) {
        // Stops the lingering end of an earlier press, which would otherwise cut this new chase
        // short.
        _bodyCheckChaseEndRoutine.Stop();
        SetChase(BodyCheckChaseState, true, OnActionTriggeredBodyCheckChaseStart);
    }
    if (ActionTriggered("BodyCheckChaseEnd")) {
        _bodyCheckChaseEndRoutine.Stop();
        _bodyCheckChaseEndRoutine = StartRoutine(EndBodyCheckChase());
    }
    ApplyChases();
}

void HumanGameControls::SetChase(bool& chaseState, bool on, const Engine::Event<>& notice) {
    // The flag and the lock are set before the notice, so listeners find the new state. The lock
    // keeps the team's chaser from being swapped during the chase.
    chaseState = on;
    _humanTeam->teamAI->LockChaserSelection = on;
    notice();
}

/// Ending the chase makes the check, so a tap waits a moment for somebody to hit.
Engine::Routine HumanGameControls::EndBodyCheckChase() {
    const float start = Engine::Time::Now();
    // Ends at whichever comes first, 0.33 seconds or an opponent in range. With nobody controlled,
    // only the time can end it.
    co_await Engine::WaitUntil([this, start] {
        const Player* skater = ControlledPlayer();
        return Engine::Time::Now() - start > kBodyCheckLingerSeconds ||
               (skater && !skater->stateManager->playersInBodyCheckRange.empty());
    });
    SetChase(BodyCheckChaseState, false, OnActionTriggeredBodyCheckChaseEnd);
}

// Clears the flags directly, without raising the end events.
void HumanGameControls::ResetChases() {
    PokeCheckChaseState = BodyCheckChaseState = false;
    _humanTeam->teamAI->LockChaserSelection = false;
    ApplyChases();
}

void HumanGameControls::ApplyChases() {
    _humanController->SetBodyCheckChaseState(BodyCheckChaseState, AutopilotActive());
    _humanController->SetPokeCheckChaseState(PokeCheckChaseState, AutopilotActive());
}

void HumanGameControls::UpdateMovement() {
    // The camera stands behind the user's team, so up on the stick is towards the goal it attacks.
    const Vector2 stick = _gameControls->ReadJoypad(kMovement) * _humanTeam->forwardZValue;
    Vector2 move = stick;
    float sprint = ActionTriggered("Sprint") ? 1.0f : 0.0f;
    if (UserSettingsAccessor::Instance().AssistAutosprint()) {
        // A stick at 0.4 asks for speed 0.8 and no sprint; at 0.75 it asks for full speed and
        // sprint 0.5; at 1 both are full.
        move = Engine::ClampLength(stick / kFullSpeedDeflection, 1.0f);
        sprint = 2.0f * Engine::Clamp01(Engine::Length(stick) - kFullSpeedDeflection);
    }

    HumanController& intent = *_humanController;
    // A turn of 90 degrees leaves 1.1 - 0.5 = 0.6 of the speed.
    const float turnFactor =
        Engine::Clamp01(kTurnAllowance - Engine::Angle(intent.currentVelocity, move) / 180.0f);
    // Judged before the turn factor, so a full stick in a sharp reversal slows the skater without
    // making him coast.
    intent.desiredCoast = Engine::Length(move) < kCoastBelow;
    intent.desiredVelocityIntensity = intent.desiredCoast ? Vector2() : move * turnFactor;
    intent.desiredSprint = intent.desiredCoast ? 0.0f : sprint;
}

void HumanGameControls::UpdateAim() {
    // The autopilot sets the shot aim alone; `desiredPassAim` is not refreshed while it is active.
    if (AutopilotActive()) return AimForAutopilot();
    const Vector2 stick = _gameControls->ReadJoypad(kMovement);
    // The pass aim is a direction on the rink and so is turned by the team's heading. The shot aim
    // below stays in the shooter's own left and right, which `IceAiming` turns when it draws.
    _humanController->desiredPassAim = Engine::Normalized(stick * _humanTeam->forwardZValue);
    // A diagonal of (0.707, 0.707) becomes (1, 1), a top corner; (1, 0) would be 1.414 and is cut
    // back to 1.
    _humanController->desiredShotAim = glm::clamp(stick * kShotAimStretch, -1.0f, 1.0f);
}

// Mirrors the aim up the ice and keeps its sideways part: with `forwardZValue` 1, (0.6, -0.8)
// becomes (0.6, 0.8). A pass towards his own end would run at the net behind him.
void HumanGameControls::PreventGoalieFromAimingPassBackwards() {
    const Player* player = ControlledPlayer();
    float& along = _humanController->desiredPassAim.y;
    if (player && player->IsGoalieOrExtra() &&
        Engine::Sign(along) != Engine::Sign(_humanTeam->forwardZValue))
        along = -along;
}

}  // namespace WexmoorGameControls
