/*
 * Steers a skater at the carrier or at a loose puck. Both chases look for the point where he can
 * meet the moving target at a planned speed, fall back on a simpler point when there is none, and
 * pass it to the 2D steering with a facing or an arrival speed to suit. The interception of a
 * carrier is static and works only from its arguments, so the close marking state shares it.
 */
#include "players/off_puck/chase_states.h"

#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateChaserBase, PlayerStateBase);
ENGINE_TYPE(PlayerStateChasePlayer, PlayerStateChaserBase)
    .Field("AimForPuck", &PlayerStateChasePlayer::AimForPuck)
    .Field("ForceAimAtTarget", &PlayerStateChasePlayer::ForceAimAtTarget);
ENGINE_TYPE(PlayerStateChasePuck, PlayerStateBase)
    .Field("chaseRange", &PlayerStateChasePuck::chaseRange)
    .Field("futureSpeed", &PlayerStateChasePuck::futureSpeed);

namespace {

// Players are left out, since avoiding them would bend the chaser away from the very man he is
// after.
constexpr auto kAvoidance = AvoidanceOption::AllNormalExceptPlayers;
constexpr float kReactionSeconds = 0.1f;
constexpr float kGuessAheadSeconds = 0.5f;  ///< for a target that cannot be met
constexpr float kPlannedSpeedShare = 0.7f;
constexpr float kOutflankedAngle = 100.0f;

bool IsFinite(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// A puck lying still gives 1 instead of 0, so he skates onto it and does not brake to a halt
// there.
float SpeedToTakeUp(const Puck& puck) {
    return std::max(Length(puck.GetVelocity()), 1.0f);
}

}  // namespace

void PlayerStateChaserBase::OnEnter() {
    Begin();
    // The limits are set before Think is called, so that they already hold for the first wait.
    initialMinimumThinkTime = Difficulty().chaserImmediateReactionTimeMinimum;
    initialMaximumThinkTime = Difficulty().chaserImmediateReactionTimeMaximum;
    Think();
}

void PlayerStateChasePlayer::OnAIStateUpdate() {
    Player& player = GetPlayer();
    if (const Player* carrier = Carrier()) {
        return GetAheadOfPlayer(player, *carrier, AimForPuck, ForceAimAtTarget, true);
    }
    const Puck& puck = GetPuck();
    const float speed = player.GetSprintSpeed(1);
    const Vector2 meeting =
        puck.GetPuckPositionIntersectionForPlayer(player, speed, kReactionSeconds).point;
    // A meeting point that is not finite means he cannot catch the puck at this speed, so he heads
    // for where it is now.
    Steering().GoToTarget2D(IsFinite(meeting) ? meeting : puck.RinkPosition(), SpeedToTakeUp(puck),
                            speed, 1, kAvoidance, 0.5f, 1);
    StateManager().SetMovementMode(MovementMode::WithoutPossession::ChasePuck);
}

// Works out a stand-off, the point to reach from, a speed, a meeting point and a facing, in that
// order, as each builds on the ones before.
void PlayerStateChasePlayer::GetAheadOfPlayer(Player& chasingPlayer, const Player& possessionPlayer,
                                              bool aimForPuck, bool forceAimAtTarget,
                                              bool usePokeCheckDistance) {
    const float forwardZ = chasingPlayer.team->forwardZValue;
    const Vector2 upIce(0, forwardZ);
    const Vector2 goal = OwnGoal(forwardZ);
    const Vector2 chaser = chasingPlayer.RinkPosition();
    const Vector2 carrier = possessionPlayer.RinkPosition();
    // Without the poke check distance he stands closer the nearer the carrier is to the goal: at
    // 6, halfway between 4 and 8, the gap is 1.8.
    const float standOff = usePokeCheckDistance
                               ? POKE_CHECK_DISTANCE
                               : Lerp(1.2f, 2.4f, InverseLerp(4, 8, Distance(goal, carrier)));

    const Vector2 aim = aimForPuck ? chasingPlayer.team->match->GetPuck()->RinkPosition() : carrier;
    Vector2 reach = chaser;
    if (aimForPuck) {
        // The meeting is planned for a point in front of him, not for his body. The smaller of the
        // two distances keeps that point short of a puck that is already close: facing one 1 away,
        // he reaches 0.9.
        reach += chasingPlayer.RinkForward() * (0.9f * std::min(Distance(chaser, aim), standOff));
    }
    const Vector2 toAim = Normalized(aim - reach);

    // Once he is in line between the carrier and the goal he eases off.
    const float alignment = Dot(Normalized(aim - goal), toAim);
    // Alignment 1 asks for a sprint share of 0.7, and 0.7 for the full 1.0; 0.85 lies halfway and
    // gives 0.85.
    const float speed =
        chasingPlayer.GetSprintSpeed(Lerp(0.7f, 1.0f, InverseLerp(1, 0.7f, alignment)));
    const auto meeting = GetMovingIntersectionPoint(aim, possessionPlayer.Velocity(), reach, speed,
                                                    kReactionSeconds);
    const bool canMeet = IsPlayableMeeting(meeting.point, reach);
    Vector2 target =
        canMeet ? meeting.point : aim + possessionPlayer.Velocity() * kGuessAheadSeconds;

    // The first rule that fits wins. A target far up ice is skated to facing up ice; with a
    // meeting ahead of a carrier who has not passed him, he looks back from that point at the
    // oncoming man.
    const Vector2 facing = Normalized([&] {
        if (forceAimAtTarget) return aim - chaser;
        if (Dot(target - reach, upIce) > 2 * standOff) return upIce;
        const bool isBeaten = Dot(carrier - chaser, upIce) < 0;
        if (canMeet) return isBeaten ? target - reach : aim - target;
        const bool isOutflanked = Angle(upIce, (carrier - chaser) * forwardZ) >= kOutflankedAngle;
        return isBeaten || isOutflanked ? aim - reach : target - reach;
    }());
    if (facing == Vector2(0)) return;

    // The target so far is meant for the stick, so the body stops short of it. For a stand-off of
    // 2 that is 1 when he faces the puck, 1.3 side-on and 1.6 facing away.
    if (aimForPuck)
        target -= facing * standOff * Lerp(0.5f, 0.8f, 0.5f - 0.5f * Dot(toAim, facing));
    chasingPlayer.movementAI->GoToTarget2D(
        target, facing, canMeet ? Length(meeting.velocity) : speed, speed,
        TurnInterestAt(Distance(aim, reach), 0.1f), kAvoidance, 0.1f, 1);
}

void PlayerStateChasePuck::OnAIStateUpdate() {
    if (!Carrier() && StateManager().GetPlayerChaser()) {
        StateManager().SetMovementMode(MovementMode::WithoutPossession::ChasePuck);
    }
    const Player& player = GetPlayer();
    const Puck& puck = GetPuck();
    // The plan uses less than he may skate, which leaves him speed in hand: a sprint of 10 plans
    // with 7 but still allows 10. With the present speed there is no such margin.
    const float maximum = futureSpeed ? player.GetSprintSpeed(1) : Length(player.Velocity());
    const float planned = futureSpeed ? kPlannedSpeedShare * maximum : maximum;

    Vector2 meeting = puck.GetPuckPositionIntersectionForPlayer(player, planned, 0).point;
    if (!IsFinite(meeting))
        meeting = puck.RinkPosition() + puck.GetRinkVelocity() * kGuessAheadSeconds;
    const Vector2 direction = Normalized(meeting - RinkPosition());
    if (direction == Vector2(0)) return;
    // If he is already nearer the meeting point than the poke check distance, this target lies
    // behind him, and he backs off while still facing the puck's path.
    Steering().GoToTarget2D(meeting - direction * POKE_CHECK_DISTANCE, direction,
                            SpeedToTakeUp(puck), maximum, 1, kAvoidance, chaseRange, 1);
}

}  // namespace HockeyBase
