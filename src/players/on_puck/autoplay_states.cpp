/*
 * Runs the carrier's autopilot as a loop of three states that hand over through SetMovementMode.
 * In front of the goal he charges past a post if no defender can cut him off, and otherwise steps
 * away from his chasers. The run ends once he crosses the goal line, and the return state then
 * leads him along waypoints until they are used up and he is in front again. Depth is measured
 * along the team's attacking direction, so the same limits serve both ends.
 */
#include "players/on_puck/autoplay_states.h"

#include "engine/core/log.h"
#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;
using enum MovementMode::OwnPossession::OwnPossessionMode;
using InFront = PlayerStateAutoplayInFrontOfGoal;
using Return = PlayerStateAutoplayReturnToFrontOfGoal;

ENGINE_TYPE(PlayerStateAutoplayInFrontOfGoal, PlayerStateBase)
    .Field("EdgeGravityWellProfile", &InFront::EdgeGravityWellProfile);
ENGINE_TYPE(PlayerStateAutoplayRunAtGoal, PlayerStateBase);
ENGINE_TYPE(PlayerStateAutoplayReturnToFrontOfGoal, PlayerStateBase)
    .Field("BehindGoalPositionY", &Return::BehindGoalPositionY)
    .Field("GoalLinePositionXRight", &Return::GoalLinePositionXRight)
    .Field("SwitchToFrontOfGoalPosition", &Return::SwitchToFrontOfGoalPosition)
    .Field("WaypointRange", &Return::WaypointRange);

namespace {

constexpr float kMinimumDistanceUpRinkForAvoidingChasers = 12.0f;
constexpr float kMaximumDistanceForEvaluatingChasers = 12.0f;
constexpr float kMinimumDistanceUpRinkBeforeDropBackToRunTowardsGoal = 6.4f;
constexpr float kYPositionInFrontOfGoalWhenNoChasersOrAllMovesIllegal = 0.75f * kGoalLineOffset;
constexpr float kThreatTestRadius = 2.0f;
constexpr float kFarPostChargeZone = 0.9f * kGoalLineOffset;
constexpr float kEdgeWidth = 3.0f;

// Right means +x whichever way the team attacks; forwardZ flips y alone.
Vector2 GetChargingFarPostPosition(bool rightOfGoal, float distancePastGoalLine, float forwardZ) {
    constexpr float kBesideGoal = kGoalSize.x + 2;
    return {rightOfGoal ? kBesideGoal : -kBesideGoal,
            (kGoalLineOffset + distancePastGoalLine) * forwardZ};
}

void SprintThrough(Player& carrier, Vector2 point, AvoidanceOption avoidance) {
    const float speed = carrier.GetSprintSpeed(1);
    carrier.movementAI->GoToTargetByForward(point, speed, speed, avoidance, 0.5f, 0.8f);
}

/// To the side boards, the goal line, or the line behind which he will not retreat.
float DistanceToEdge(Vector2 point) {
    // Up to the retreat line that edge is left out, and beyond the goal line the goal line is left
    // out, so the distance doesn't go negative there. A point at depth 14 is at most 2 from an
    // edge, because the retreat line is at 12.
    const float depth = std::abs(point.y);
    float distance = kHalfRinkWidth - std::abs(point.x);
    if (depth > kMinimumDistanceUpRinkForAvoidingChasers) {
        distance = std::min(distance, depth - kMinimumDistanceUpRinkForAvoidingChasers);
    }
    return depth < kGoalLineOffset ? std::min(distance, kGoalLineOffset - depth) : distance;
}

}  // namespace

ChaserCircleTargetPointSet::ChaserCircleTargetPointSet(Vector2 carrier) {
    float heading = 0.0f;
    for (CircleTargetPoint& point : CircleTargetPoints) {
        // Twenty points make steps of 18 degrees on a circle of radius 2 around the carrier.
        point.Position = carrier + RinkHeadingVector(heading) * kThreatTestRadius;
        // Points beyond the goal line stay legal here; DistanceToEdge is what lowers their rating
        // near it.
        point.IllegalPosition =
            std::abs(point.Position.x) > kHalfRinkWidth ||
            std::abs(point.Position.y) < kMinimumDistanceUpRinkForAvoidingChasers;
        heading += 360.0f / static_cast<float>(CircleTargetPoints.size());
    }
}

void ChaserCircleTargetPointSet::MeasureFrom(Vector2 chaser) {
    for (CircleTargetPoint& point : CircleTargetPoints) {
        // An illegal point counts as distance 0, which makes it the low end of the scale. With
        // legal distances from 3 to 7 the nearest legal point then rates 3/7 instead of 0, so it
        // can still be chosen.
        point.ChaserDistance = point.IllegalPosition ? 0.0f : Distance(point.Position, chaser);
    }
    NormaliseChaserDistances();
}

void ChaserCircleTargetPointSet::NormaliseChaserDistances() {
    // The two results are copies, so writing to the points below does not shift the scale halfway
    // through.
    const auto [nearest, farthest] =
        std::ranges::minmax(CircleTargetPoints, {}, &CircleTargetPoint::ChaserDistance);
    for (CircleTargetPoint& point : CircleTargetPoints) {
        point.ChaserDistanceNormalised =
            InverseLerp(nearest.ChaserDistance, farthest.ChaserDistance, point.ChaserDistance);
    }
}

bool ChaserCircleTargetPointSet::AllPositionsIllegal() const {
    return std::ranges::all_of(CircleTargetPoints, &CircleTargetPoint::IllegalPosition);
}

std::optional<Vector2> ChaserCircleTargetPointSet::GetSafestPoint() const {
    // Among equal ratings the first point in heading order wins.
    const auto safest =
        std::ranges::max(CircleTargetPoints, {}, &CircleTargetPoint::ChaserDistanceNormalised);
    if (safest.IllegalPosition || safest.ChaserDistanceNormalised <= 0) return {};
    return safest.Position;
}

void InFront::OnAIStateUpdate() {
    // Positive towards the goal he attacks, whichever end that is.
    const float upIce = RinkPosition().y * ForwardZ();
    if (upIce < kMinimumDistanceUpRinkBeforeDropBackToRunTowardsGoal) {
        StateManager().SetMovementMode(MoveTowardsGoal);
    } else if (upIce > kGoalLineOffset) {
        StateManager().SetMovementMode(AutoplayReturnToFrontOfGoal);
    } else if (upIce >= kFarPostChargeZone || !TryChargeFarPost()) {
        KeepAwayFromChasers();
    }
}

bool InFront::TryChargeFarPost() {
    // The +x side is tested first and so wins when both are open. One defender who can cut off the
    // run is enough to rule a side out.
    for (const bool rightSide : {true, false}) {
        if (GetThreatCount(GetChargingFarPostPosition(rightSide, 0, ForwardZ())) > 0) continue;
        StateManager().SetAutoplayRunAtGoalSide(rightSide);
        StateManager().SetMovementMode(AutoplayRunAtGoal);
        return true;
    }
    return false;
}

// Counts the defenders who could meet the carrier on a straight sprint to the given point. Each is
// solved twice: the first meeting, without delay, shows which way he would have to go, and the
// second adds the time it costs him to turn there. Goalies and extras are left out, and defenders
// are taken to manage 80 percent of their sprint speed.
int InFront::GetThreatCount(Vector2 threatPosition) const {
    const Vector2 start = RinkPosition();
    const Vector2 run = Normalized(threatPosition - start) * GetPlayer().GetSprintSpeed(1);
    const auto canCutOff = [&](const Player* defender) {
        if (defender->IsGoalieOrExtra()) return false;
        const Vector2 from = defender->RinkPosition();
        const float speed = 0.8f * defender->GetSprintSpeed(1);
        // The further he has to turn, the later he gets going.
        const float turn = Angle(GetMovingIntersectionPoint(start, run, from, speed).velocity,
                                 defender->Velocity());
        // No turn costs 0.1, a right angle 0.3 and a full about-face 0.5.
        const float reaction = turn / 360 * 0.8f + 0.1f;
        return IsPlayableMeeting(
            GetMovingIntersectionPoint(start, run, from, speed, reaction).point, from);
    };
    return static_cast<int>(std::ranges::count_if(Opponents().AllActivePlayers(), canCutOff));
}

void InFront::KeepAwayFromChasers() {
    std::vector<Vector2> chasers = CurrentChasers();
    // Short of depth 10 the whole ring lies below the limit of 12, so every step is illegal and he
    // heads for a fixed spot further up the ice instead. This also keeps an empty list away from
    // RateSteps, which reads the first chaser.
    if (chasers.empty() || ChaserCircleTargetPointSet(RinkPosition()).AllPositionsIllegal()) {
        SprintThrough(GetPlayer(),
                      TeamHeading() * kYPositionInFrontOfGoalWhenNoChasersOrAllMovesIllegal,
                      AvoidanceOption::AllWithWidePlayers);
        return;
    }
    ChaserCircleTargetPointSet steps = RateSteps(std::move(chasers));
    ApplyEdgeAdjustment(steps);
    // With no point rated above 0 no new target is given in this update.
    if (const auto safest = steps.GetSafestPoint()) {
        SprintThrough(GetPlayer(), *safest, AvoidanceOption::AllNormalExceptPlayers);
    }
}

std::vector<Vector2> InFront::CurrentChasers() const {
    std::vector<Vector2> chasers;
    for (const Player* opponent : Opponents().AllActivePlayers()) {
        if (opponent->IsOutfield() && opponent->stateManager->GetPlayerChaser() &&
            Distance(opponent->RinkPosition(), RinkPosition()) <=
                kMaximumDistanceForEvaluatingChasers) {
            chasers.push_back(opponent->RinkPosition());
        }
    }
    return chasers;
}

// Rates the ring against one or two chasers; the list must not be empty. The nearer chaser sets
// the base rating and the farther one is blended in by how close he is in comparison.
ChaserCircleTargetPointSet InFront::RateSteps(std::vector<Vector2> chasers) const {
    const Vector2 carrier = RinkPosition();
    if (chasers.size() > 2) {
        Log::Error("Shouldn't be possible, should be 2x chaser max!");
        chasers.resize(1);
    }
    // Nearest first, so that front and back below are the nearer and the farther chaser.
    std::ranges::sort(chasers, {}, [&](Vector2 chaser) { return Distance(carrier, chaser); });
    ChaserCircleTargetPointSet steps(carrier);
    steps.MeasureFrom(chasers.front());
    if (chasers.size() == 1) return steps;

    ChaserCircleTargetPointSet far(carrier);
    far.MeasureFrom(chasers.back());
    // The ratio of near to far distance, halved: chasers at 3 and 6 give the farther one a share
    // of 0.25, and equally distant ones give 0.5.
    const float farShare = 0.5f * InverseLerp(0, Distance(carrier, chasers.back()),
                                              Distance(carrier, chasers.front()));
    for (size_t i = 0; i < steps.CircleTargetPoints.size(); ++i) {
        auto& point = steps.CircleTargetPoints[i];
        // From here ChaserDistance holds a blended rating, not a distance, so that the normalising
        // below can stretch it to the full scale again. Ratings of 0.8 and 0.2 at a share of 0.25
        // give 0.65.
        point.ChaserDistance = Lerp(point.ChaserDistanceNormalised,
                                    far.CircleTargetPoints[i].ChaserDistanceNormalised, farShare);
    }
    steps.NormaliseChaserDistances();
    return steps;
}

// Has to come after the last NormaliseChaserDistances, which would recompute the ratings from
// ChaserDistance and lose this change.
void InFront::ApplyEdgeAdjustment(ChaserCircleTargetPointSet& set) const {
    for (auto& point : set.CircleTargetPoints) {
        if (point.IllegalPosition) continue;
        const float clearance = DistanceToEdge(point.Position) / kEdgeWidth;
        // On the edge the curve alone decides. At 1.5 metres the clearance is 0.5, so a curve
        // value of 0.4 and a rating of 0.8 average to 0.6.
        point.ChaserDistanceNormalised = Lerp(EdgeGravityWellProfile.Evaluate(clearance),
                                              point.ChaserDistanceNormalised, clearance);
    }
}

void PlayerStateAutoplayRunAtGoal::OnAIStateUpdate() {
    // The target lies 0.33 past the goal line, so that reaching it takes him over the line and
    // triggers the switch below.
    SprintThrough(GetPlayer(), GetChargingFarPostPosition(_rightSide, 0.33f, ForwardZ()),
                  AvoidanceOption::AllNormalExceptPlayers);
    if (std::abs(RinkPosition().y) > kGoalLineOffset) {
        StateManager().SetMovementMode(AutoplayReturnToFrontOfGoal);
    }
}

void Return::OnEnter() {
    SelectBestPathBackToFrontOfGoal();
    Begin();
}

void Return::SelectBestPathBackToFrontOfGoal() {
    const Vector2 behindGoal = TeamHeading() * BehindGoalPositionY;
    // The point behind the net counts as ahead of him when it is less than a right angle off the
    // way he faces.
    const bool goesBehind = Angle(GetPlayer().RinkForward(), behindGoal - RinkPosition()) < 90;
    // Going behind the net brings him out on the other side, hence the flipped x. Attacking +y
    // from x = 3, he comes back by x = -8.5 and then -6.7 if he goes behind, and by 8.5 and 6.7 if
    // he does not.
    const Vector2 mirror(Sign(RinkPosition().x) * (goesBehind ? -1.0f : 1.0f), ForwardZ());
    Waypoints = {Vector2(GoalLinePositionXRight, kGoalLineOffset) * mirror,
                 SwitchToFrontOfGoalPosition * mirror};
    if (goesBehind) Waypoints.insert(Waypoints.begin(), behindGoal);
    _waypointIndex = 0;
}

std::optional<Vector2> Return::GetTargetWaypointPosition() {
    // Moves on by at most one waypoint per call. The index is tested before the list is read, and
    // again after the step, since that may have used up the last point.
    if (_waypointIndex < Waypoints.size() &&
        Distance(RinkPosition(), Waypoints[_waypointIndex]) <= WaypointRange) {
        ++_waypointIndex;
    }
    if (_waypointIndex >= Waypoints.size()) return {};
    return Waypoints[_waypointIndex];
}

void Return::OnAIStateUpdate() {
    if (const auto target = GetTargetWaypointPosition()) {
        Steering().GoToTargetByForward(*target, 0, GetPlayer().GetSprintSpeed(1),
                                       AvoidanceOption::AllNormalExceptPlayers, 0.5f, 0.2f);
    } else {
        StateManager().SetMovementMode(AutoplayInFrontOfGoal);
    }
}

}  // namespace HockeyBase
