/*
 * Works out how one player sees the moment: how hard he is pressed, how good a shot or a run would
 * be, whether the puck can reach him and whom he should mark. Update() fills the struct in
 * dependency order from the positions of both teams, the puck and his adjusted shooting attribute.
 * The helpers take the half-filled attitude as input, so pressure and block counts must be set
 * before the opportunities.
 */
#include "players/player_attitude.h"

#include "match/match.h"
#include "match/rink/puck.h"
#include "match/teams/team.h"
#include "players/brain/movement_mode.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"
#include "players/player_tuning.h"
#include "players/rink_ends.h"
#include "players/sight_cone.h"
#include "players/team_ai.h"

namespace HockeyBase {

using namespace Engine;

namespace {

constexpr float kSlotDistance = 4.8f;  ///< from the goal line to the best place to shoot from
constexpr float kShotRange = 20.0f;    ///< from there to where a shot is worth least
constexpr float kRunRange = 10.0f;
constexpr float kPassLaneAngle = 10.0f;
constexpr float kDangerRadius = 10.0f;  ///< around the own goal
constexpr float kCentralLaneHalfWidth = 1.8f;

const PlayerList& OpponentsOf(const Player& player) {
    return player.team->OpposingTeam()->ActiveRinkPlayers();
}

// Five or more blockers share the last factor, 0, which wipes out the opportunity.
float BlockFactor(int blockers) {
    constexpr std::array kFactors{1.0f, 0.9f, 0.6f, 0.4f, 0.1f, 0.0f};
    return kFactors[std::min(static_cast<size_t>(blockers), kFactors.size() - 1)];
}

float ComputePressure(const Player& player) {
    // The range runs from far to near: Minimum is the outer reach, where closeness starts from 0.
    constexpr float kReach = PRESSURE_RADIUS_RANGE.Minimum;
    float sum = 0.0f;
    for (const auto& opponent : OpponentsOf(player)) {
        const Vector2 offset = opponent->RinkPosition() - player.RinkPosition();
        if (SqrLength(offset) >= kReach * kReach) continue;
        const float closeness = PRESSURE_RADIUS_RANGE.GetInverseLerp(Length(offset));
        // Maps the dot product from -1..1 to 0..1: an opponent straight ahead gives 1, one beside
        // him 0.5, one behind 0.
        const float ahead = (Dot(Normalized(offset), player.RinkForward()) + 1) / 2;
        // Squaring makes pressure rise steeply close in: closeness 0.5 counts as 0.25. Several
        // opponents add up, and the total is cut off at 1.
        sum += closeness * closeness * PRESSURE_DOT_PRODUCT_FACTOR_RANGE.GetSampleLerp(ahead);
    }
    return Clamp01(sum);
}

/// A pressed player thinks more of getting rid of the puck.
float Urgency(const PlayerAttitude& attitude) {
    // Full pressure gives 1, half gives 0.9 and none 0.8, so a free player's chances are marked
    // down and the factor never exceeds 1.
    return Lerp(1.0f, 0.8f, 1 - attitude.pressure);
}

// The factors are multiplied, so one poor factor cannot be made up for by the others. Outside the
// two zones ahead of centre the result is 0 at once.
float ComputeShotOpportunity(const Player& player, const PlayerAttitude& attitude) {
    const RinkZone zone = player.CurrentRinkZone();
    if (zone != RinkZone::NeutralOffensive && zone != RinkZone::Offensive) return 0.0f;

    const float forwardZ = player.team->forwardZValue;
    const Vector2 position = player.RinkPosition();
    const float nearness =
        InverseLerp(kShotRange, 0, Distance(position, AttackedGoal(forwardZ, kSlotDistance)));
    const float angle = Angle(AttackedGoal(forwardZ) - position, Vector2(0, forwardZ));
    // Full marks up to 20 degrees off the attacking direction, then a steady fall: 65 degrees
    // gives 0.5, 110 or more gives 0.
    const float squareness = Clamp01(1 - (angle - 20) / 90);
    // Nearness lifts a weak shooter more than a strong one. At nearness 1 an attribute of 0.5
    // becomes 0.2 + 0.8 * 0.5 = 0.6, while 1 stays 1.
    const float skill =
        0.2f * nearness + (1 - 0.2f * nearness) * player.NormalisedShootingAttribute();
    return Urgency(attitude) * Lerp(0.85f, 1.0f, skill) * BlockFactor(attitude.shotBlockCount) *
           SmoothStep(0.1f, 1, nearness) * SmoothStep(0.7f, 1, squareness);
}

float ComputeRunOpportunity(const Player& player, const PlayerAttitude& attitude) {
    const Vector2 toGoal = AttackedGoal(player.team->forwardZValue) - player.RinkPosition();
    // Works on squared distance, so the value falls slowly near the goal: 5 out of 10 metres still
    // gives 0.75.
    const float nearness = InverseLerp(kRunRange * kRunRange, 0, SqrLength(toGoal));
    return BlockFactor(attitude.runBlockCount) * Lerp(0.7f, 1.0f, nearness) *
           Lerp(0.75f, 1.0f, player.NormalisedShootingAttribute()) * Urgency(attitude);
}

bool IsPuckBlockedByOpponent(const Player& player, Vector2 puck) {
    const SightCone lane(puck, player.RinkPosition(), kPassLaneAngle);
    return std::ranges::any_of(OpponentsOf(player), [&](const Ref<Player>& opponent) {
        return lane.Contains(opponent->RinkPosition());
    });
}

bool IsBehindAGoalLine(Vector2 position) {
    return std::abs(position.y) > kGoalLineOffset;
}

// Raises or lowers a mark's weight by the danger he poses. The quick-break cases return early and
// so skip the bonus for the central lane, where a weight of 0.4 becomes 0.9.
float WeighMark(float priority, const Player& opponent, RinkZone markerZone, float forwardZ) {
    if (IsAttackingEnd(markerZone)) return priority;
    const Vector2 position = opponent.RinkPosition();
    if (IsOwnEnd(markerZone) &&
        SqrLength(position - OwnGoal(forwardZ)) <= kDangerRadius * kDangerRadius) {
        // On a two-man break the chaser has the carrier, so the man without the puck matters.
        const int mode = opponent.stateManager->GetMovementMode();
        if (mode == MovementMode::TeamPossession::QuickBreak) return priority * 2;
        if (mode == MovementMode::OwnPossession::QuickBreak) return priority / 2;
    }
    return std::abs(position.x) <= kCentralLaneHalfWidth ? priority + 0.5f : priority;
}

void UpdateMarking(const Player& player, PlayerAttitude& attitude) {
    const RinkZone zone = player.CurrentRinkZone();
    // Squared radii: he looks for men within 2 metres of his post in his own end, 4 in the
    // attacking end and 3 between.
    const float sqrRadius = IsOwnEnd(zone) ? 4.0f : IsAttackingEnd(zone) ? 16.0f : 9.0f;
    const Vector2 post = player.team->teamAI->GetBlendedFormationPosition(
        player.FormationPosition(), true, player.Offside());

    size_t count = 0;
    float sum = 0.0f;
    for (const auto& opponent : OpponentsOf(player)) {
        const Vector2 offset = opponent->RinkPosition() - post;
        if (SqrLength(offset) > sqrRadius) continue;
        const float priority =
            WeighMark(SqrLength(offset) / sqrRadius, *opponent, zone, player.team->forwardZValue);
        attitude.markedPlayers[count++] = {opponent, offset, priority};
        sum += priority;
        // Stops before the fixed array overflows. The six kept are the first in list order, not
        // the nearest.
        if (count == attitude.markedPlayers.size()) break;
    }
    // Entries past this count may still hold marks from earlier frames, so read them through
    // ActiveMarkedPlayers().
    attitude.activeMarkedPlayerCount = static_cast<int>(count);
    // Avoids dividing by zero when nobody is in range or the weights are all 0. Otherwise weights
    // of 0.5 and 1.5 become 0.25 and 0.75.
    if (sum <= 0) return;
    for (auto& mark : std::span(attitude.markedPlayers).first(count)) mark.priority /= sum;
}

}  // namespace

void PlayerAttitude::Update(const Player& player) {
    pressure = ComputePressure(player);

    const auto blockers = player.GetBlockingPlayerCount(AttackedGoal(player.team->forwardZValue),
                                                        SHOT_BLOCK_ANGLE, RUN_BLOCK_ANGLE);
    shotBlockCount = blockers.countRangeA;
    runBlockCount = blockers.countRangeB;
    shotOpportunity = ComputeShotOpportunity(player, *this);
    runOpportunity = ComputeRunOpportunity(player, *this);

    const Vector2 puck = player.team->match->GetPuck()->RinkPosition();
    puckBlockedByOpponent = IsPuckBlockedByOpponent(player, puck);
    // True when just one of puck and player is behind a goal line, so that the line lies between
    // them.
    puckBlockedByGoalline = IsBehindAGoalLine(puck) != IsBehindAGoalLine(player.RinkPosition());
    UpdateMarking(player, *this);
}

}  // namespace HockeyBase
