#pragma once

#include <array>
#include <optional>

#include "engine/math/vector.h"
#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

/// The targets of the user's save in a shootout.
struct PenaltyMinigameConstants {
    /// The five targets, as the goalie sees them.
    enum class Location {
        Unset = -2,
        NotInTarget,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    static constexpr std::size_t kTargetCount = 5;
};

/// The user's save in a shootout: while time stands still he picks the target that the shot is
/// going to. A touch decides at once; a stick may change its mind until the end.
class MatchHUDShootoutMinigame : public MatchHUDPanel {
public:
    using Location = PenaltyMinigameConstants::Location;
    using TargetImages = std::array<ImageRef, PenaltyMinigameConstants::kTargetCount>;

    ObjectRef MinigameObject;
    ImageRef MinigamePanelImage;  ///< touches outside it are ignored
    TargetImages MinigameTargetImages;
    TargetImages MinigamePuckImages;
    ImageRef MinigameTouchPositionImage;

    /// `aim` runs from -1 to 1 across and up the goal, as the shooter sees it.
    static Location GetClosestLocation(std::optional<Engine::Vector2> aim);
    /// Degrees clockwise from straight up.
    static Location GetLocation(float joystickAngle);

    bool IsAwaitingInput() const;
    bool WasSuccessful() const;

private:
    void OnSetup() override;
    void Update() override;

    void OnShootoutMinigameStart(std::optional<Engine::Vector2> targetGoalPosition);
    void OnShootoutMinigameShowPuck();
    void OnShootoutMinigameResult(bool wasSuccessful);
    void OnShootoutMinigameEnd();

    void ReadKeyboard();
    void ReadTouches();
    void ReadStick();
    void Pick(Location location);
    void ShowMarker(Engine::Vector3 position);
    void RaiseResult();
    Location GetTouchLocation(Engine::Vector2 point) const;
    /// Hides the others, or all for a location that is no target.
    void ShowPuck(Location location);

    Location _shotLocation = Location::Unset;
    Location _resultLocation = Location::Unset;
    bool _resultEventInvoked = false;
    bool _puckShowing = false;
    bool _matchPaused = false;
};

}  // namespace HockeyBase
