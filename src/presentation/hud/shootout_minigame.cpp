/*
 * Runs the user's save in a shootout, from the start event that fixes the shot's target to the
 * save or miss forced on the goalie. The match's events open the panel, show the puck and close
 * it, while Update reads keyboard, touch and stick in between and stores the latest pick. A touch
 * on the panel raises the result at once; otherwise the end event raises it with whatever pick
 * stands. The result travels through the match's own event and comes back to this class, which
 * passes it to the goalie. _resultEventInvoked keeps it to one result per shot and closes the
 * input.
 */
#include "presentation/hud/shootout_minigame.h"

#include "controls/input/touch/wexmoor_touch/touch_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/ui/drawing/image.h"
#include "match/match.h"
#include "match/rink/rink_math.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/player.h"
#include "sdk/community/device/capabilities.h"

namespace HockeyBase {
namespace {

using WexmoorTouch::TouchManager;
using Location = PenaltyMinigameConstants::Location;

// In the units of the aim, which runs from -1 to 1.
constexpr float kCentreHalfWidth = 0.33f;
constexpr float kHighShot = 0.5f;
// A stick pushed less than this is taken as at rest.
constexpr float kStickThreshold = 0.33f;

/// Each sector ends at its angle.
constexpr std::pair<float, Location> kStickSectors[] = {
    {22.5f, Location::Unset},        {112.5f, Location::TopRight},
    {157.5f, Location::BottomRight}, {202.5f, Location::BottomCenter},
    {247.5f, Location::BottomLeft},  {337.5f, Location::TopLeft},
};

// Unset is -2 and NotInTarget -1, so targets start at 0 and can index the image arrays directly.
bool IsTarget(Location location) {
    return location >= Location::TopLeft;
}

// Polling first collects the touches still waiting, so that they are discarded too.
void DropTouches() {
    TouchManager::PollForTouches();
    TouchManager::Clear();
}

}  // namespace

ENGINE_ENUM(PenaltyMinigameConstants::Location)
    .Value("Unset", Location::Unset)
    .Values({"NotInTarget", "TopLeft", "TopRight", "BottomLeft", "BottomCenter", "BottomRight"});

ENGINE_TYPE(MatchHUDShootoutMinigame, MatchHUDPanel)
    .Field("MinigameObject", &MatchHUDShootoutMinigame::MinigameObject, Engine::kRequired)
    .Field("MinigamePanelImage", &MatchHUDShootoutMinigame::MinigamePanelImage, Engine::kRequired)
    .Field("MinigameTargetImages", &MatchHUDShootoutMinigame::MinigameTargetImages)
    .Field("MinigamePuckImages", &MatchHUDShootoutMinigame::MinigamePuckImages)
    .Field("MinigameTouchPositionImage", &MatchHUDShootoutMinigame::MinigameTouchPositionImage,
           Engine::kRequired);

// The aim is the shooter's view and the result the goalie's, so the sides swap: (0.5, 0.8) gives
// TopLeft and (-0.5, 0.2) BottomRight. The top row has no centre, so (0.1, 0.8) counts as
// TopRight.
Location MatchHUDShootoutMinigame::GetClosestLocation(std::optional<Engine::Vector2> aim) {
    if (!aim) {
        Engine::Log::Error("Shouldn't get here - targetGoalPosition shouldn't be null!");
        return Location::Unset;
    }
    const bool isGoaliesLeft = aim->x >= kCentreHalfWidth;
    if (aim->y > kHighShot) return isGoaliesLeft ? Location::TopLeft : Location::TopRight;
    if (std::abs(aim->x) < kCentreHalfWidth) return Location::BottomCenter;
    return isGoaliesLeft ? Location::BottomLeft : Location::BottomRight;
}

// The first sector whose end lies beyond the angle wins, so the table must stay in ascending
// order. An angle of -90 becomes 270 and gives TopLeft. Within 22.5 degrees of straight up there
// is no target, and the result is Unset.
Location MatchHUDShootoutMinigame::GetLocation(float joystickAngle) {
    if (joystickAngle < 0) joystickAngle += 360.0f;
    for (const auto& [end, location] : kStickSectors) {
        if (joystickAngle < end) return location;
    }
    return Location::Unset;
}

bool MatchHUDShootoutMinigame::IsAwaitingInput() const {
    return _match && _match->StateManager->timeKeeping->IsShootout() &&
           MinigameObject->IsActiveSelf() && !_resultEventInvoked;
}

bool MatchHUDShootoutMinigame::WasSuccessful() const {
    // With no pick and no known shot both locations are Unset and equal; the target test keeps
    // that from counting as a save.
    return IsTarget(_resultLocation) && _resultLocation == _shotLocation;
}

void MatchHUDShootoutMinigame::OnSetup() {
    _match->OnShootoutMinigameStart.Add(this, &MatchHUDShootoutMinigame::OnShootoutMinigameStart);
    _match->OnShootoutMinigameShowPuck.Add(this,
                                           &MatchHUDShootoutMinigame::OnShootoutMinigameShowPuck);
    // RaiseResult fires this same event, which is how a pick reaches the goalie.
    _match->OnShootoutMinigameResult.Add(this, &MatchHUDShootoutMinigame::OnShootoutMinigameResult);
    _match->OnShootoutMinigameEnd.Add(this, &MatchHUDShootoutMinigame::OnShootoutMinigameEnd);
    _match->OnPauseRequest.Add(this, [this] { _matchPaused = true; });
    _match->OnResumeRequest.Add(this, [this] {
        _matchPaused = false;
        // Taps on the pause menu are not picks.
        if (IsAwaitingInput()) DropTouches();
    });
}

void MatchHUDShootoutMinigame::OnShootoutMinigameStart(
    std::optional<Engine::Vector2> targetGoalPosition) {
    // Touches made before the shot must not decide it.
    DropTouches();
    _shotLocation = GetClosestLocation(targetGoalPosition);
    _resultLocation = Location::Unset;
    // Opens the input again after the last shot, once the panel is active.
    _resultEventInvoked = false;
    ShowPuck(Location::Unset);
    MinigameTouchPositionImage->Object().SetActive(false);
    MinigameObject->SetActive(true);
}

void MatchHUDShootoutMinigame::OnShootoutMinigameShowPuck() {
    // From here on the keyboard is accepted as well.
    _puckShowing = true;
    ShowPuck(_shotLocation);
}

void MatchHUDShootoutMinigame::OnShootoutMinigameEnd() {
    // No touch has decided, so the last stick or keyboard pick counts; with none, the result is a
    // miss. The panel is hidden afterwards.
    if (!_resultEventInvoked) RaiseResult();
    _puckShowing = false;
    MinigameObject->SetActive(false);
}

void MatchHUDShootoutMinigame::OnShootoutMinigameResult(bool wasSuccessful) {
    const Team* shooters = _match->ShootingTeam;
    // The goalie belongs to the side that is not shooting. With no shooting team, goalie or goalie
    // state manager, the result is logged as an error and not applied.
    const Player* goalie =
        shooters ? shooters->OpposingTeam()->GetActivePlayer(PlayerPosition::GoalieOrExtra)
                 : nullptr;
    auto* brain = goalie ? dynamic_cast<GoalieStateManager*>(goalie->stateManager.Get()) : nullptr;
    if (!brain) {
        return Engine::Log::Error(
            "Something went wrong, can't find GK to trigger event in from the minigame");
    }
    brain->OnGoalieForceSave(wasSuccessful, false);
}

void MatchHUDShootoutMinigame::Update() {
    if (_matchPaused || !IsAwaitingInput()) return;
    ReadKeyboard();
    ReadTouches();
    // A touch may just have raised the result; reading the stick then would move the marker and
    // overwrite the decided pick.
    if (!_resultEventInvoked) ReadStick();
}

void MatchHUDShootoutMinigame::ReadKeyboard() {
    using Tolvane::Device::Capabilities;
    // The key picks the right target by itself, so what counts is pressing it while the puck
    // shows. It raises no result, and a touch or stick read later can still replace the pick.
    if (_puckShowing && Engine::Input::RawAxis("ShootoutSave") != 0 &&
        Capabilities::SupportsCapability(Capabilities::DeviceCapability::Keyboard)) {
        Pick(_shotLocation);
    }
}

void MatchHUDShootoutMinigame::ReadTouches() {
    TouchManager::PollForTouches();
    for (const WexmoorTouch::TouchUpdate& touch : TouchManager::TouchUpdates()) {
        if (touch.Phase != WexmoorTouch::kTouchDown ||
            !MinigamePanelImage->Rect().ContainsScreenPoint(touch.Position()))
            continue;
        // Must be set before RaiseResult, which judges this location. A touch on the panel but off
        // the targets gives NotInTarget and so a miss.
        _resultLocation = GetTouchLocation(touch.Position());
        ShowMarker({touch.Position(), 0});
        RaiseResult();
        // The first new touch on the panel decides; others in the same frame are ignored.
        break;
    }
    TouchManager::Clear();
}

void MatchHUDShootoutMinigame::ReadStick() {
    const Engine::Vector2 stick(Engine::Input::Axis("Horizontal"), Engine::Input::Axis("Vertical"));
    // Letting the stick go leaves the earlier pick standing.
    if (Engine::Length(stick) < kStickThreshold) return;
    const Location location = GetLocation(GetAngleFromOrigin(stick));
    if (IsTarget(location)) Pick(location);
}

void MatchHUDShootoutMinigame::Pick(Location location) {
    // Stored before the check, so an invalid location also wipes the earlier pick.
    _resultLocation = location;
    if (!IsTarget(location)) {
        return Engine::Log::Error("Trying to get invalid location target position! {}",
                                  Engine::NameOf(location));
    }
    ShowMarker(MinigameTargetImages[static_cast<std::size_t>(location)]->Rect().WorldCenter());
}

void MatchHUDShootoutMinigame::ShowMarker(Engine::Vector3 position) {
    MinigameTouchPositionImage->Object().SetActive(true);
    MinigameTouchPositionImage->Rect().SetWorldPosition(position);
}

void MatchHUDShootoutMinigame::RaiseResult() {
    // Set before the event goes out, so that a listener finds the input closed and
    // OnShootoutMinigameEnd does not raise a second result.
    _resultEventInvoked = true;
    _match->OnShootoutMinigameResult(WasSuccessful());
}

// The image's index becomes the Location, so the images must follow the enum's order. Where two
// overlap, the first wins.
Location MatchHUDShootoutMinigame::GetTouchLocation(Engine::Vector2 point) const {
    for (std::size_t i = 0; i < MinigameTargetImages.size(); ++i) {
        if (MinigameTargetImages[i]->Rect().ContainsScreenPoint(point))
            return static_cast<Location>(i);
    }
    return Location::NotInTarget;
}

// Unset and NotInTarget are negative and match no index, which hides every puck.
void MatchHUDShootoutMinigame::ShowPuck(Location location) {
    for (std::size_t i = 0; i < MinigamePuckImages.size(); ++i) {
        MinigamePuckImages[i]->Object().SetActive(static_cast<Location>(i) == location);
    }
}

}  // namespace HockeyBase
