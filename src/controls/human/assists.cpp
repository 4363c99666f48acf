// How much of the skating `HumanGameControls` leaves to the game, by the user's assist level.

#include "controls/human/human_game_controls.h"
#include "controls/input/game_controls.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "match/rules/time_keeping.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/brain/movement_mode.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"
#include "players/team_ai.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserSettings;
using Shell::UserSettingsAccessor;
using Shell::UserStatsAccessor;

using namespace HockeyBase;

namespace WexmoorGameControls {
namespace {

using Level = UserSettings::AssistsLevelType;

// The comparison with the clock is strict, so period 2 still teaches and period 3 does not.
constexpr int kFirstUntaughtPeriod = 3;
/// From nearer than this the autopilot shoots low at the near post, from further high at the far
/// one.
constexpr float kCloseShotDistance = 8.0f;

/// A level that a damaged save holds counts as no assistance.
Level CurrentLevel() {
    const Level level = UserSettingsAccessor::Instance().AssistsLevel();
    if (level == Level::Simplified || level == Level::Standard || level == Level::Advanced)
        return level;
    Engine::Log::Error("Shouldn't get here, assist level type not found!");
    return Level::Advanced;
}

}  // namespace

bool HumanGameControls::InTeachingPeriodsOfTutorial() const {
    return UserStatsAccessor::Instance().MatchesStarted() == 0 &&
           Clock().currentPeriodNumber < kFirstUntaughtPeriod;
}

// Not a plain query: a change since the last call is stored and announced through
// `OnAutopilotActiveStateChange`, so listeners run inside this call. Asking again with the same
// answer raises nothing.
bool HumanGameControls::AutopilotActive() {
    // With a physical controller connected, its own idle time must exceed the wait as well;
    // without one, `MayTakeOverIdleSkater` alone decides.
    const bool isActive =
        MayTakeOverIdleSkater() &&
        (!PhysicalControllerRemapper::ControllerConnected() ||
         _gameControls->GetElapsedSincePhysicalJoypadInput(kMovement) > GetAutoNoDpadDuration());
    // The new state is stored before the event goes out, so a listener that asks again does not
    // set it off a second time.
    if (std::exchange(_autopilotActiveState, isActive) != isActive)
        OnAutopilotActiveStateChange(isActive);
    return isActive;
}

// Asks `MayTakeOverIdleSkater` rather than `AutopilotActive`, which keeps this const and raises no
// event.
bool HumanGameControls::AutochaseActive() const {
    const Level level = CurrentLevel();
    return level == Level::Simplified || (level == Level::Standard && MayTakeOverIdleSkater());
}

// In Standard this can hold without the autopilot: if the on-screen stick has been idle long
// enough but a connected controller moved just now, `AutopilotActive` is false and
// `AutochaseActive` true.
bool HumanGameControls::MoveAssistActive() {
    const Level level = CurrentLevel();
    return level != Level::Advanced &&
           (AutopilotActive() || (level == Level::Standard && AutochaseActive()));
}

bool HumanGameControls::ChaseButtonAvailable() const {
    return CurrentLevel() != Level::Advanced;
}

// In Standard any deflection of the two axes counts as holding the button; in the other levels the
// joypad's button mode has to be pressed.
bool HumanGameControls::CloseChaseJoypadButtonHeld() const {
    if (_gameControls->ReadJoypadButtonModePressed(kMovement)) return true;
    const bool isSteering =
        Engine::Input::Axis("Horizontal") != 0.0f || Engine::Input::Axis("Vertical") != 0.0f;
    return isSteering && CurrentLevel() == Level::Standard;
}

float HumanGameControls::GetAutoNoDpadDuration() const {
    const UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    switch (CurrentLevel()) {
        case Level::Simplified: return settings.AssistMinimumNoDpadHoldDurationBeforeAutopilot();
        case Level::Standard:
            return settings.AssistMinimumNoDpadHoldDurationBeforeAutopilotStandard();
        default:
            Engine::Log::Error(
                "Shouldn't get here, unless we've added Autopilot for Advanced, in which case this "
                "needs implementing.");
            return 0.0f;
    }
}

// The wait comes last, so the level's duration is looked up once the other conditions hold.
bool HumanGameControls::MayTakeOverIdleSkater() const {
    return !InTeachingPeriodsOfTutorial() && !Clock().IsShootout() &&
           UserSettingsAccessor::Instance().AssistAutopilot() &&
           _gameControls->GetElapsedSinceJoypadPressed(kMovement) > GetAutoNoDpadDuration();
}

void HumanGameControls::AimForAutopilot() {
    const Player* skater = ControlledPlayer();
    if (!skater) return;
    const Engine::Vector2 heading = _humanTeam->teamAI->TeamHeading();
    const Engine::Vector2 position = skater->RinkPosition();
    const bool isClose = Engine::Distance(position, heading * kGoalLineOffset) < kCloseShotDistance;
    // The x is in the shooter's own left and right, hence the factor `heading.y`. With heading (0,
    // 1) and the skater at x = 5 this is (-1, 1), across the goal and high; close in it is negated
    // to (1, -1), the near post at ice level.
    const Engine::Vector2 highAndFar(-Engine::Sign(position.x) * heading.y, 1.0f);
    _humanController->desiredShotAim = isClose ? -highAndFar : highAndFar;
}

// Acts when the autopilot lets go. An autoplay movement mode would otherwise outlast it and
// compete with the user's stick; modes that `IsAutoplay` does not recognise are left alone.
void HumanGameControls::OnAutopilotActiveStateChangeEvent(bool isActive) {
    const Player* skater = ControlledPlayer();
    if (isActive || !skater || skater->IsGoalieOrExtra()) return;
    PlayerStateManager& brain = *skater->stateManager;
    if (MovementMode::OwnPossession::IsAutoplay(brain.GetMovementMode()))
        brain.SetMovementMode(MovementMode::None);
}

}  // namespace WexmoorGameControls
