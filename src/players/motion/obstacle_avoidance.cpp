/*
 * Checks one wanted velocity against circles and keeps the nearest conflict, together with a
 * velocity that leads round it. The helpers turn boards, goal areas, nets and players into
 * circles, and the ComputeAvoidance that takes a radius and a time range does the geometry for
 * them. They share _result, which an obstacle replaces only if it is nearer than the one held, so
 * calls add up and one object serves one query.
 */
#include "players/motion/obstacle_avoidance.h"

#include "match/rink/rink_geometry.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_tuning.h"

namespace HockeyBase {

using namespace Engine;

namespace {

constexpr float kWideBerth = 1.3f;
constexpr float kShortestApproachSeconds = 0.01f;
constexpr float kParallelSpeed = 1e-4f;
constexpr Vector2 kHalfRink{kHalfRinkWidth, kHalfRinkLength};

}  // namespace

void ObstacleAvoidance::ComputeAvoidance(AvoidanceOption options, const Player& player) {
    using enum AvoidanceOption;
    if (Includes(options, RinkWall)) ComputePlayerToRinkWallAvoidance();
    // Exactly on the middle line neither half is his, so no goal is tested; otherwise only the one
    // at his end.
    if (_position.y != 0) {
        if (Includes(options, GoalCrease)) ComputePlayerToGoalAreaAvoidance(Sign(_position.y));
        if (Includes(options, GoalNet)) ComputePlayerToGoalNetAvoidance(Sign(_position.y));
    }
    if (!player.team) return;
    if (Includes(options, Players)) AvoidOtherPlayers(player, 1.0f);
    if (Includes(options, WidePlayers)) AvoidOtherPlayers(player, kWideBerth);
}

void ObstacleAvoidance::AvoidOtherPlayers(const Player& player, float opponentWideFactor) {
    for (const Player* mate : player.team->ActiveRinkPlayers()) {
        // Left in, he would find himself at distance 0, nearer than any real obstacle.
        if (mate != &player) ComputePlayerToPlayerAvoidance(*mate, 1.0f);
    }
    for (const Player* opponent : player.team->OpposingTeam()->ActiveRinkPlayers()) {
        ComputePlayerToPlayerAvoidance(*opponent, opponentWideFactor);
    }
}

void ObstacleAvoidance::ComputePlayerToRinkWallAvoidance() {
    constexpr float kRadius = kRinkWallCircleRadius + PLAYER_AVOIDANCE_RADIUS;

    // The boards stand in as one circle, just outside them where his line of travel meets them.
    std::optional<Vector2> circle;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(_velocity[axis]) < kParallelSpeed) continue;
        for (const float side : {1.0f, -1.0f}) {
            const float time = (side * kHalfRink[axis] - _position[axis]) / _velocity[axis];
            const Vector2 meeting = _position + _velocity * time;
            if (circle && SqrLength(meeting - _position) >= SqrLength(*circle - _position))
                continue;
            circle = meeting;
            (*circle)[axis] += side * kRadius;
        }
    }
    if (!circle) return;

    // The centre of a corner's arc. Beyond it on both axes the boards are round, so the circle is
    // set on a line from that centre: with a corner radius of 8 and a kRadius of 5 it sits 13 out
    // and just touches the arc.
    const Vector2 corner = kHalfRink - kRinkCornerRadius;
    if (std::abs(circle->x) > corner.x && std::abs(circle->y) > corner.y) {
        const Vector2 center = corner * Vector2(Sign(circle->x), Sign(circle->y));
        circle = center + Normalized(*circle - center) * (kRadius + kRinkCornerRadius);
    }
    ComputeAvoidance(*circle, {}, kRadius, _lookahead);
}

void ObstacleAvoidance::ComputePlayerToGoalAreaAvoidance(float zSide) {
    ComputeAvoidance(kGoalAreaAvoidanceCircleOffset * Vector2(1, zSide), {},
                     kGoalAreaAvoidanceCircleRadius + PLAYER_AVOIDANCE_RADIUS, 2 * _lookahead);
}

void ObstacleAvoidance::ComputePlayerToGoalNetAvoidance(float zSide) {
    for (const float xSide : {1.0f, -1.0f}) {
        ComputeAvoidance(kGoalAvoidanceCircleOffset * Vector2(xSide, zSide), {},
                         kGoalAvoidanceCircleRadius + PLAYER_AVOIDANCE_RADIUS, 2 * _lookahead);
    }
}

void ObstacleAvoidance::ComputePlayerToPlayerAvoidance(const Player& otherPlayer,
                                                       float wideFactor) {
    ComputeAvoidance(otherPlayer.RinkPosition(), otherPlayer.Velocity(),
                     2 * PLAYER_AVOIDANCE_RADIUS * wideFactor, 2 * _lookahead);
}

void ObstacleAvoidance::ComputeAvoidance(Vector2 otherPosition, Vector2 otherVelocity,
                                         float combinedRadius, float timeRange) {
    const Vector2 offset = otherPosition - _position;
    // They overlap already, so there is no approach to time and he heads straight away. This comes
    // before the speed test, so even the slower of two backs off.
    if (SqrLength(offset) < combinedRadius * combinedRadius) {
        if (Length(offset) >= _result.closestDistance) return;
        const Vector2 away = Normalized(-offset);
        _result = {Length(offset), away * Length(_velocity), away};
        return;
    }
    // Only the faster of two gives way, so that they do not dodge into each other.
    if (SqrLength(_velocity) < SqrLength(otherVelocity)) return;

    const Vector2 closing = _velocity - otherVelocity;
    const float time = Dot(offset, closing) / SqrLength(closing);
    // A negative time means that they are drawing apart. Equal velocities give 0 / 0, and the
    // negated test turns that NaN away as well.
    if (!(time >= 0 && time <= timeRange)) return;

    // His place relative to the obstacle at the closest moment. From (0, 0) at 5 m/s along y, with
    // a still obstacle at (0.5, 10), time is 2 and miss is (-0.5, 0), so he is pushed to the left.
    const Vector2 miss = closing * time - offset;
    const float speed = Length(_velocity);
    if (Length(miss) > combinedRadius || time * speed >= _result.closestDistance) return;

    // The sooner they meet, the harder the push. With a range of 4 s and a combined radius of 2,
    // that example gives an urgency of 2 and a push of 2 * 1.5 = 3. The sum (-3, 5) is cut back to
    // 5 m/s, so dodging never makes him faster.
    const float urgency = timeRange / std::max(time, kShortestApproachSeconds);
    const Vector2 bent = ClampLength(
        _velocity + Normalized(miss) * urgency * (combinedRadius - Length(miss)), speed);
    _result = {time * speed, bent, Normalized(bent)};
}

}  // namespace HockeyBase
