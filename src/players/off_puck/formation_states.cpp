/*
 * Steers players who hold a place instead of running the puck down. Skaters start from the blended
 * formation point, which the space-finding state pushes away from opponents and the marking state
 * shifts towards its marks, and arrive at a speed tied to the play. Goalies take a separate path
 * to a spot near the net that follows the puck. Close marking uses no formation point for skaters
 * and borrows the interception of the chase states.
 */
#include "players/off_puck/formation_states.h"

#include "players/brain/state_world.h"
#include "players/off_puck/chase_states.h"

namespace HockeyBase {

using namespace Engine;
using enum AvoidanceOption;

ENGINE_TYPE(PlayerStateFollowFormation, PlayerStateBase);
ENGINE_TYPE(PlayerStateQuickBreak, PlayerStateFollowFormation);
ENGINE_TYPE(PlayerStateFindSpace, PlayerStateFollowFormation);
ENGINE_TYPE(PlayerStateMark, PlayerStateFollowFormation);
ENGINE_TYPE(PlayerStateMarkClose, PlayerStateFollowFormation)
    .Field("AimForPuck", &PlayerStateMarkClose::AimForPuck)
    .Field("ForceAimAtTarget", &PlayerStateMarkClose::ForceAimAtTarget);

namespace {

constexpr float kInPlaceRange = 2.0f;
constexpr float kTurnBackDistance = 2.0f;  ///< for a point farther behind he turns round
constexpr float kFaceUpIceDistance = 4.0f;

constexpr float kGoalieHomeDepth = 0.52f;  ///< out from the goal line
constexpr float kGoalieComesOutFrom = 12.0f;
constexpr float kGoalieShuffleWidth = 0.4f * kGoalSize.x;  ///< to either side
constexpr float kGoalieScrambleRange = 5.0f;

}  // namespace

void PlayerStateFollowFormation::OnAIStateUpdate() {
    if (GetPlayer().IsGoalieOrExtra()) return FollowFormationGoalie(false);
    FollowFormationPositionNormal(FormationPoint());
}

Vector2 PlayerStateFollowFormation::FormationPoint() const {
    const Player& player = GetPlayer();
    return GetTeamAI().GetBlendedFormationPosition(player.FormationPosition(), true,
                                                   player.Offside());
}

// Only the part of the distance that lies along the way counts: a target 3 off, at 60 degrees to
// it, is 1.5 ahead. A target to the side or behind gives 0, which also keeps a negative number out
// of the square root.
float PlayerStateFollowFormation::SpeedOfPlayAt(Vector2 target, Vector2 way) const {
    const Player* carrier = Carrier();
    const float play = carrier ? std::abs(carrier->Motion().CurrentForwardVelocity())
                               : Length(GetPuck().GetVelocity());
    // His point lags the puck, so arriving at the puck's pace would carry him through it, or past
    // it along a facing that misses it, and round again; a carrier skating backwards would even
    // send him away from it.
    const float ahead = std::max(Dot(target - RinkPosition(), Normalized(way)), 0.0f);
    // The root is the highest speed from which he can still stop within that distance. With a
    // deceleration of 4 and 2 to go, it is 4, however fast the play moves.
    return std::min(play, std::sqrt(2 * STOP_DECELERATION * ahead));
}

float PlayerStateFollowFormation::SpeedOfPlayAt(Vector2 target) const {
    return SpeedOfPlayAt(target, target - RinkPosition());
}

void PlayerStateFollowFormation::ShadowPlay(Vector2 target, Facing facing) {
    Steering().GoToTarget2D(target, facing, SpeedOfPlayAt(target), GetPlayer().GetSprintSpeed(1),
                            TurnInterestAt(Distance(RinkPosition(), target), 0.3f), AllNormal,
                            kInPlaceRange, 1);
}

void PlayerStateFollowFormation::FollowFormationPositionNormal(Vector2 target) {
    const Vector2 position = RinkPosition();
    // ForwardZ makes the difference positive when he is up ice of his point, whichever way the
    // team attacks: at y -10 with a target at -5 and ForwardZ -1 it is 5, so he turns. No facing
    // is passed, which lets him look where he is going.
    if ((position.y - target.y) * ForwardZ() > kTurnBackDistance) {
        Steering().GoToTarget(target, SpeedOfPlayAt(target), GetPlayer().GetSprintSpeed(1),
                              AllNormal, kInPlaceRange, 1);
        return;
    }
    const Vector2 focus = Carrier() ? Carrier()->RinkPosition() : GetPuck().RinkPosition();
    // On his point he faces the play; 1 away his heading is a quarter of the way to up ice, and 4
    // away it is all the way there.
    ShadowPlay(target,
               LerpAngle(RinkHeadingAngle(focus - position), RinkHeadingAngle(TeamHeading()),
                         Distance(position, target) / kFaceUpIceDistance));
}

void PlayerStateFollowFormation::FollowFormationGoalie(bool stayOnGoalLine) {
    const Vector2 home = OwnGoal(ForwardZ(), kGoalieHomeDepth);
    const Vector2 puck = GetPuck().RinkPosition();
    if (stayOnGoalLine || !IsGoalUnthreatened(home)) {
        // The width of the rink is scaled down to the shuffle width. A puck halfway from the
        // middle to the boards gives 0.75, which puts him half the shuffle width, or 0.2 of the
        // goal's width, off centre.
        const float across = InverseLerp(-kHalfRinkWidth, kHalfRinkWidth, puck.x);
        FollowFormationPositionGoalie(
            {Lerp(-kGoalieShuffleWidth, kGoalieShuffleWidth, across), home.y});
        return;
    }
    // The sample runs from 0 with the puck 12 from home to 1 with it as far off as the blue line
    // is from the goal line. He moves out along the limited heading, not straight at a puck that
    // is far to the side.
    const float depth = GOALIE_FORWARD_DISTANCE_RANGE.GetSampleLerp(
        InverseLerp(kGoalieComesOutFrom, kGoalLineOffset - kBlueLineOffset, Distance(home, puck)));
    FollowFormationPositionGoalie(home +
                                  RinkHeadingVector(GoalieHeadingTowards(puck - home)) * depth);
}

// Distance is measured along the rink only, so a puck by the boards level with the net counts as
// close. The puck and every active opponent must be far out; with no opponents the puck alone
// decides.
bool PlayerStateFollowFormation::IsGoalUnthreatened(Vector2 home) const {
    const auto isFarOut = [&](Vector2 point) {
        return (point.y - home.y) * ForwardZ() > GOALIE_CLOSE_PUCK_RANGE;
    };
    return isFarOut(GetPuck().RinkPosition()) &&
           std::ranges::all_of(Opponents().ActiveRinkPlayers(), [&](const Player* opponent) {
               return isFarOut(opponent->RinkPosition());
           });
}

// The limit applies to the signed turn away from up ice, so it works across the wrap of the angle.
// With a limit of 60, a puck 90 to one side turns him 60 that way.
float PlayerStateFollowFormation::GoalieHeadingTowards(Vector2 direction) const {
    const float upIce = RinkHeadingAngle(TeamHeading());
    return upIce + Clamp(DeltaAngle(upIce, RinkHeadingAngle(direction)), -GOALIE_MAXIMUM_PUCK_ANGLE,
                         GOALIE_MAXIMUM_PUCK_ANGLE);
}

void PlayerStateFollowFormation::FollowFormationPositionGoalie(Vector2 target) {
    const Vector2 toPuck = GetPuck().RinkPosition() - RinkPosition();
    const Player& goalie = GetPlayer();
    const float speed = Length(toPuck) < kGoalieScrambleRange ? goalie.GetSprintSpeed(1)
                                                              : goalie.GetNonSprintSpeed(1);
    // An arrival speed of 0 makes him settle on the spot, while the heading keeps following the
    // puck from where he stands now.
    Steering().GoToTarget2D(target, GoalieHeadingTowards(toPuck), 0, speed, 1,
                            RinkWall | Players | GoalNet, 0.1f, 1);
}

void PlayerStateFindSpace::OnAIStateUpdate() {
    const float forwardZ = ForwardZ();
    const bool isCrowded = IsAttackingEnd(GetPuck().GetCurrentRinkZone(forwardZ));
    // In the attacking end opponents count from nearer and push less, which keeps him closer to
    // his formation point.
    const Vector2 space =
        isCrowded ? FindSpace(5, 1.5f, FormationPoint()) : FindSpace(7, 2, FormationPoint());
    // While he is offside and the puck has not crossed the attacking blue line, the free spot is
    // held back on side.
    const bool mustWait =
        GetPlayer().Offside() && GetPuck().RinkPosition().y * forwardZ < kBlueLineOffset;
    FollowFormationPositionNormal(mustWait ? HeldOnSide(space, forwardZ) : space);
}

Vector2 PlayerStateFindSpace::FindSpace(float avoidDistance, float avoidScale, Vector2 slot) const {
    Vector2 space = slot;
    for (const Player* opponent : Opponents().AllActivePlayers()) {
        // Each push is measured from the slot and not from the running sum, so the order of the
        // opponents does not matter.
        const Vector2 away = slot - opponent->RinkPosition();
        const float sqrDistance = SqrLength(away);
        if (opponent->IsGoalieOrExtra() || sqrDistance >= avoidDistance * avoidDistance) continue;
        // The push is strongest at distance 1 and fades both ways: with a scale of 1.5 it is 1.5
        // there, and 0.75 at both 2 and 0.5. An opponent right on the slot gives no direction, so
        // the point drops back towards his own end.
        space += sqrDistance <= 0.001f ? -TeamHeading() * avoidDistance
                                       : away * avoidScale / std::max(sqrDistance, 1.0f);
    }
    return space;
}

void PlayerStateMark::OnAIStateUpdate() {
    if (GetPlayer().IsGoalieOrExtra()) return FollowFormationGoalie(false);
    MarkNormal();
}

Vector2 PlayerStateMark::CoverShift() const {
    const float aggression = GetTeam().teamAttitude.defenseAggressionLevel;
    Vector2 shift;
    for (const auto& mark : Attitude().ActiveMarkedPlayers()) {
        const float toGoal = Distance(mark.markedPlayer->RinkPosition(), OwnGoal(ForwardZ()));
        // Half the mark's distance to the goal caps the cover before the difficulty adjustment:
        // for a mark 4 out it is at most 2.
        const float cover = std::min(COVER_SHADOW_RANGE.GetSampleLerp(aggression), toGoal / 2) +
                            Difficulty().defenseCoverDistanceAdjustment;
        shift += (mark.offset - TeamHeading() * cover) * mark.priority;
    }
    // Aggression also scales the sum, so at 0 he stays on his formation point whatever his marks
    // do.
    return shift * aggression;
}

void PlayerStateMark::MarkNormal() {
    const Vector2 position = RinkPosition();
    const Vector2 target = FormationPoint() + CoverShift();
    const Vector2 toPuck = Normalized(GetPuck().RinkPosition() - position);
    const float halfToPuck =
        LerpAngle(RinkHeadingAngle(TeamHeading()), RinkHeadingAngle(toPuck), 0.5f);

    // Positive means that on balance the marks are up ice of him: one 5 ahead and one 2 behind
    // give 3. Without marks the sum is exactly 0, which the tests below rely on.
    float goalSide = 0.0f;
    for (const auto& mark : Attitude().ActiveMarkedPlayers()) {
        goalSide += (mark.markedPlayer->RinkPosition().y - position.y) * ForwardZ();
    }
    if (goalSide > 0) return ShadowPlay(target, halfToPuck);
    if (goalSide == 0 && Sign(toPuck.y) == ForwardZ()) return ShadowPlay(target, TeamHeading());

    // The play has got behind him, so he turns and skates.
    const Facing facing =
        goalSide == 0
            ? Facing(halfToPuck)
            : Facing(Lerp(Normalized(target - position), toPuck, Dot(TeamHeading(), toPuck)));
    // The speed is worked out along the facing because he is to arrive on that heading; a target
    // off to its side leaves less room to stop.
    Steering().GoToTargetByForward(target, facing,
                                   SpeedOfPlayAt(target, RinkHeadingVector(facing.angle)),
                                   GetPlayer().GetSprintSpeed(1), AllNormal, kInPlaceRange, 1);
}

void PlayerStateMarkClose::OnEnter() {
    using enum MovementMode::WithoutPossession::WithoutPossessionMode;
    Begin();
    // Close chasing belongs to a human's skater, so without one the mode drops to the ordinary
    // chase.
    if (StateManager().GetMovementMode() == ChasePlayerClose && !IsControlledByHuman()) {
        StateManager().SetMovementMode(ChasePlayer);
    }
}

void PlayerStateMarkClose::OnAIStateUpdate() {
    if (GetPlayer().IsGoalieOrExtra()) return FollowFormationGoalie(false);
    // Without a carrier no steering request is made in this update.
    if (const Player* carrier = Carrier()) {
        PlayerStateChasePlayer::GetAheadOfPlayer(GetPlayer(), *carrier, AimForPuck,
                                                 ForceAimAtTarget, false);
    }
}

}  // namespace HockeyBase
