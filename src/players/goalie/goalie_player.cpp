/*
 * Gives a goalie his reach: when a puck is his to smother, where a shot will cross his save plane,
 * and whether that point lies in his boxes. The intercept is worked out first, and its local
 * position then goes into the reach tests and the normalised position that the save chances use.
 * The boxes come from the save parameters, which must be set before any of these tests.
 */
#include "players/goalie/goalie_player.h"

#include "engine/core/type_table.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/teams/team.h"
#include "players/goalie/goalie_save_parameters.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/player_tuning.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(GoalieSaveParameters, Engine::Asset)
    .Field("speedFactor", &GoalieSaveParameters::speedFactor)
    .Field("saveCalculatingRadius", &GoalieSaveParameters::saveCalculatingRadius)
    .Field("savePossibleRadius", &GoalieSaveParameters::savePossibleRadius)
    .Field("saveAttemptRadius", &GoalieSaveParameters::saveAttemptRadius);

ENGINE_TYPE(GoaliePlayer, Player).Field("saveParameters", &GoaliePlayer::saveParameters, kRequired);

void GoaliePlayer::UpdateStealRange() {
    constexpr float kEquipmentRadius = 1.0f;
    constexpr float kLodgedSpeed = 0.1f;
    Player::UpdateStealRange();
    // A puck can come to rest on him, too high for any stick. Then it is his to smother.
    const Puck& puck = *team->match->GetPuck();
    // The result is or-ed in, so this can only add to what the base class found. The puck must be
    // high, almost still and close, all at once; a high shot flying past fails on speed.
    stateManager->puckInStealRange |=
        puck.Position().y > POKE_CHECK_MAX_HEIGHT && Length(puck.GetVelocity()) < kLodgedSpeed &&
        Distance(puck.RinkPosition(), RinkPosition()) < kEquipmentRadius;
}

GoalieStateManager& GoaliePlayer::GetGoalieStateManager() const {
    return dynamic_cast<GoalieStateManager&>(*stateManager);
}

std::optional<GoaliePlayer::PlanarIntercept> GoaliePlayer::ComputePlanarIntercept(
    Vector3 puckPosition, Vector3 puckVelocity) const {
    const Vector3 onPlane = Position() + Forward() * GOALIE_SAVE_COLLECT_DISTANCE;
    // Both products are negative for a shot coming at him: -10 units over -20 units a second gives
    // 0.5 seconds.
    const float time = Dot(onPlane - puckPosition, Forward()) / Dot(puckVelocity, Forward());
    // A puck moving along the plane divides by zero and yields infinity or NaN. The negated test
    // rejects NaN as well, which a plain test for time <= 0 would let through.
    if (!(time > 0 && time < kInfinity)) return {};

    Vector3 crossing = puckPosition + puckVelocity * time;
    // The fall is added to the height alone. With gravity at -10, half a second lowers the
    // crossing by 1.25.
    crossing.y += 0.5f * Physics::Gravity().y * time * time;
    return PlanarIntercept{Object().InverseTransformPoint(crossing), crossing, time};
}

Vector2 GoaliePlayer::GetNormalisedCalculatedSavePosition(Vector3 localPosition) const {
    const Vector2 radius = saveParameters->saveCalculatingRadius;
    // Each axis becomes 0 to 1 and is then stretched to -1 to 1. Straight ahead gives 0 across,
    // while the ice gives -1 and half the box's height gives 0 up.
    return 2.0f * Vector2(InverseLerp(-radius.x, radius.x, localPosition.x),
                          InverseLerp(0, radius.y, localPosition.y)) -
           1.0f;
}

bool GoaliePlayer::IsSavePossible(Vector3 localPosition) const {
    return IsWithinReach(localPosition, saveParameters->savePossibleRadius);
}

bool GoaliePlayer::IsSaveAttemptable(Vector3 localPosition) const {
    return IsWithinReach(localPosition, saveParameters->saveAttemptRadius);
}

bool GoaliePlayer::IsWithinReach(Vector3 localPosition, Vector2 radius) const {
    // A point exactly on the edge counts as reached. While the manager ignores saving, both the
    // possible and the attempt test fail.
    return std::abs(localPosition.x) <= radius.x && std::abs(localPosition.y) <= radius.y &&
           !GetGoalieStateManager().IgnoreSaving();
}

}  // namespace HockeyBase
