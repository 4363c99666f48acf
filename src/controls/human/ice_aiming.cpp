/*
 * Redraws the pass, shot and chase lines in each `LateUpdate` from the aims held by the
 * `HumanController` and the positions in the match. A line appears when there is a controlled
 * skater, its switch is on and its condition holds: an available action for the pass and the shot,
 * `IsChasing` for the chase. The shot's colour blends how near the puck is to the goal with how
 * hard the aim is to save, while the pass line asks the skater's own brain who would receive.
 * Until both controllers have been found, `LateUpdate` returns early.
 */
#include "controls/human/ice_aiming.h"

#include "controls/human/human_game_controls.h"
#include "controls/input/game_controls.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/type_table.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/scenes.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

using namespace HockeyBase;

namespace WexmoorGameControls {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

ENGINE_TYPE(IceAiming, Engine::Component)
    .Field("ShowPassLine", &IceAiming::ShowPassLine)
    .Field("ShowShotLine", &IceAiming::ShowShotLine)
    .Field("ShowChaseLine", &IceAiming::ShowChaseLine)
    .Field("PassLineRenderer", &IceAiming::PassLineRenderer, Engine::kRequired)
    .Field("ShotLineRenderer", &IceAiming::ShotLineRenderer, Engine::kRequired)
    .Field("ChaseLineRenderer", &IceAiming::ChaseLineRenderer, Engine::kRequired)
    .Field("ShotMarker", &IceAiming::ShotMarker, Engine::kRequired)
    .Field("LowIntensityLockedPassColor", &IceAiming::LowIntensityLockedPassColor)
    .Field("HighIntensityLockedPassColor", &IceAiming::HighIntensityLockedPassColor)
    .Field("LowIntensityUnlockedPassColor", &IceAiming::LowIntensityUnlockedPassColor)
    .Field("HighIntensityUnlockedPassColor", &IceAiming::HighIntensityUnlockedPassColor)
    .Field("ChaseColor", &IceAiming::ChaseColor)
    .Field("ShotColorBehindGoalLine", &IceAiming::ShotColorBehindGoalLine)
    .Field("ShotColorGoaliePulled", &IceAiming::ShotColorGoaliePulled)
    .Field("ShotColorWorst", &IceAiming::ShotColorWorst)
    .Field("ShotColorBest", &IceAiming::ShotColorBest)
    .Field("ShotColorAimXYRatio", &IceAiming::ShotColorAimXYRatio)
    .Field("ShotColorAimDistanceRatio", &IceAiming::ShotColorAimDistanceRatio)
    .Field("ShotAlpha", &IceAiming::ShotAlpha);

namespace {

/// From the middle of a goal line to the boards at the centre line.
constexpr float kMaximumPuckDistanceFromGoal = 30.115398f;
// Halfway between the low and high intensity colours, for when the stick gives no direction.
constexpr float kUnaimedPassIntensity = 0.5f;
// The length for an aim of length 1; a shorter aim shortens the line in proportion.
constexpr float kUnlockedPassLength = 3.0f;
// An aim this far to either side already earns full marks for width, short of the post at 1.
constexpr float kFullyWideAim = 0.7f;
constexpr float kAlphaAtSkater = 0.1f;

// The line fades in from the skater: it starts at a tenth of the colour's alpha, so 0.5 runs from
// 0.05 to 0.5. Only the far end can leave the ice.
void DrawLine(Engine::LineRenderer& line, Vector2 from, Vector2 to, Color color,
              float endHeight = 0.0f) {
    line.Points.assign({Vector3(from, 0.0f), Vector3(to, -endHeight)});
    line.StartColor = color.WithAlpha(color.a * kAlphaAtSkater);
    line.EndColor = color;
}

// A missing player is in no state; `IsChasing` relies on this when the other side has no active
// goalie.
bool IsInState(const Player* player, Engine::HashedName state) {
    return player && player->stateManager->GetCurrentStateInfo().IsName(state);
}

}  // namespace

Vector2 IceAiming::HumanGoalCenterRinkPosition() const {
    return {0.0f, _humanGameControls->GetMatch()->HumanTeam()->forwardZValue * kGoalLineOffset};
}

float IceAiming::PuckDistanceFromGoal() const {
    return Engine::Distance(_humanGameControls->GetMatch()->GetPuck()->RinkPosition(),
                            HumanGoalCenterRinkPosition());
}

// Halfway, at about 15.06, gives 0.5. Anything beyond the maximum, such as a puck deep in the
// user's own end, stays at 1.
float IceAiming::PuckNormalisedDistanceFromGoal() const {
    return Engine::Clamp01(PuckDistanceFromGoal() / kMaximumPuckDistanceFromGoal);
}

void IceAiming::LateUpdate() {
    // Looked up again in later frames until found, so the order in which the objects appear does
    // not matter.
    if (!_humanController) _humanController = Engine::Scenes::FindComponent<HumanController>();
    if (!_humanGameControls)
        _humanGameControls = Engine::Scenes::FindComponent<HumanGameControls>();
    if (!_humanController || !_humanGameControls) return;

    // Without a match there is no skater, and a null skater turns all the lines off below.
    const Player* skater =
        _humanGameControls->GetMatch() ? _humanController->ControlledPlayer() : nullptr;
    const auto& hub = *_humanGameControls->GetGameControls();
    // The hub's available actions depend on the panels that `HumanGameControls` has opened, so the
    // line goes when its button does.
    const bool showsPass = skater && ShowPassLine && hub.IsActionAvailable("ShortPass");
    const bool showsShot = skater && ShowShotLine && hub.IsActionAvailable("WristShot");
    const bool showsChase = skater && ShowChaseLine && IsChasing(*skater);
    // Set in each frame, off as well as on, so that a line disappears as soon as its condition
    // ends.
    PassLineRenderer->SetEnabled(showsPass);
    ShotLineRenderer->SetEnabled(showsShot);
    ShotMarker->SetEnabled(showsShot);
    ChaseLineRenderer->SetEnabled(showsChase);

    if (showsPass) DrawPassLine(*skater);
    if (showsShot) DrawShotLine(*skater);
    if (showsChase) {
        DrawLine(*ChaseLineRenderer, skater->RinkPosition(),
                 _humanGameControls->GetMatch()->GetPuck()->RinkPosition(), ChaseColor);
    }
}

void IceAiming::DrawPassLine(const Player& skater) {
    const Vector2 aim = _humanController->desiredPassAim;
    // Decides between two ways of choosing a receiver. A real direction is passed on with its
    // strength; without one the choice follows the way the skater faces.
    const bool isAimed = Engine::Length(aim) >= Engine::kSmallestFloat;
    const float intensity = isAimed ? Engine::Length(aim) : kUnaimedPassIntensity;
    PlayerStateManager& brain = *skater.stateManager;
    const Player* receiver =
        isAimed ? brain.ChooseBestPassPlayerCorrected(false, intensity, Engine::Normalized(aim))
                : brain.ChooseBestPassPlayerDirectional(false,
                                                        Engine::Normalized(skater.RinkForward()));

    const Vector2 from = skater.RinkPosition();
    if (receiver) {
        DrawLine(*PassLineRenderer, from, receiver->RinkPosition(),
                 Lerp(LowIntensityLockedPassColor, HighIntensityLockedPassColor, intensity));
    } else {
        // Nobody to lock on to, so the line just points along the aim: (0, 1) draws it 3 long.
        // With no aim it shrinks to practically nothing.
        DrawLine(*PassLineRenderer, from, from + aim * kUnlockedPassLength,
                 Lerp(LowIntensityUnlockedPassColor, HighIntensityUnlockedPassColor, intensity));
    }
}

void IceAiming::DrawShotLine(const Player& skater) {
    const Vector2 aim = _humanController->desiredShotAim;
    const float forward = skater.team->forwardZValue;
    // The aim runs from -1 to 1 in the shooter's own left and right, and `forward` turns it to the
    // rink. Aim (1, -1) with `forward` -1 gives x = -`kAimGoalSize.x` / 2 at the goal line.
    const Vector2 target(aim.x * forward * kAimGoalSize.x / 2.0f, forward * kGoalLineOffset);
    // Maps -1 to the ice, 0 to half the goal's height and 1 to the whole of it.
    const float height = (aim.y + 1.0f) * kAimGoalSize.y / 2.0f;
    const Color color = ShotColor();

    DrawLine(*ShotLineRenderer, skater.RinkPosition(), target, color.WithAlpha(ShotAlpha), height);
    // The pose takes height as its y, unlike the line's points, where height is the negated third
    // value. The marker also keeps the colour's own alpha, while the line uses `ShotAlpha`.
    ShotMarker->Object().SetPose({target.x, height, target.y},
                                 Engine::LookRotation({0.0f, 0.0f, forward}));
    ShotMarker->OwnMaterial()->SetColor("_TintRGB", color);
}

Color IceAiming::ShotColor() const {
    const Match& match = *_humanGameControls->GetMatch();
    // Tested first, so this colour wins over that of a pulled goalie. The absolute value covers
    // the ice behind either goal.
    if (std::abs(match.GetPuck()->RinkPosition().y) > kGoalLineOffset)
        return ShotColorBehindGoalLine;
    if (match.AITeam()->PullGoalie()) return ShotColorGoaliePulled;

    // Low counts as much as high and left as much as right; the middle of the goal scores worst.
    const Vector2 aim = glm::abs(_humanController->desiredShotAim);
    // With a ratio of 0.5, aim (0.35, 1) scores 0.5 for width and 1 for height, together 0.75.
    const float aimQuality =
        Engine::Lerp(aim.y, Engine::InverseLerp(0.0f, kFullyWideAim, aim.x), ShotColorAimXYRatio);
    // Nearness is the distance turned round, 1 at the goal. The 0.75 above with a puck at half the
    // maximum distance and a ratio of 0.5 gives 0.625.
    const float quality = Engine::Lerp(1.0f - PuckNormalisedDistanceFromGoal(), aimQuality,
                                       ShotColorAimDistanceRatio);
    return Lerp(ShotColorWorst, ShotColorBest, quality);
}

bool IceAiming::IsChasing(const Player& skater) const {
    const HumanGameControls& controls = *_humanGameControls;
    const Player* carrier = controls.GetMatch()->PossessionPlayer();
    // A puck in his own team's hands or held by a goalie is not chased. A loose puck has no
    // carrier and passes this test.
    if (carrier && (carrier->team.Get() == skater.team.Get() || carrier->IsGoalieOrExtra()))
        return false;

    const Player* goalie =
        skater.team->OpposingTeam()->GetActivePlayer(PlayerPosition::GoalieOrExtra);
    // While the opposing goalie is making a save the line is hidden, even if a chase button is
    // held.
    if (IsInState(goalie, "Start Save") || IsInState(goalie, "End Save")) return false;
    if (IsInState(&skater, "Prepare Receive Pass")) return false;
    // Any one reason is enough. In Simplified `AutochaseActive` is always true, so there the
    // exclusions above decide alone.
    return IsInState(&skater, "Chase Puck") || controls.PokeCheckChaseState ||
           controls.BodyCheckChaseState || controls.AutochaseActive() ||
           controls.CloseChaseJoypadButtonHeld();
}

}  // namespace WexmoorGameControls
