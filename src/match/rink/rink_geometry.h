#pragma once

#include <array>
#include <string_view>

#include "engine/math/vector.h"
#include "match/rink/rink_measures.h"

// The rink, in metres. A rink vector (x, y) is the world's (x, z); the home end lies at negative
// y. A forward value (+1 or -1) is the sign of y that a side attacks.
namespace HockeyBase {

inline constexpr float kHalfRinkWidth = kRinkWidth / 2;
inline constexpr float kHalfRinkLength = kRinkLength / 2;
inline constexpr float kBlueLineHalfThickness = 0.185f;
inline constexpr float kGoalPostRadius = 0.03f;
inline constexpr float kPuckHeight = 0.025f;
inline constexpr float kPuckRadius = 0.035f;
inline constexpr float kPuckStationarySpeed = 1.0f;
inline constexpr float kGoalCreaseRadius = 1.8f;
inline constexpr float kGoalHeightErrorMargin = 0.2f;
inline constexpr float kAimGoalExtraInset = 0.15f;
inline constexpr float kRinkWallCircleRadius = 1.0f;

inline constexpr Engine::Vector2 kGoalSize{1.83f, 1.22f};  ///< width and height of the mouth
/// The part of the mouth that a whole puck can be aimed into.
inline constexpr Engine::Vector2 kAimGoalSize{kGoalSize.x - 0.43f, kGoalSize.y - 0.1925f};

// The circles that skaters steer around, for the goal at positive y.
inline constexpr Engine::Vector2 kGoalAvoidanceCircleOffset{kGoalSize.x * 0.25f,
                                                            kGoalSize.y * 0.5f + kGoalLineOffset};
inline constexpr float kGoalAvoidanceCircleRadius = 0.7625f;
inline constexpr Engine::Vector2 kGoalAreaAvoidanceCircleOffset{0.0f, kGoalLineOffset};
inline constexpr float kGoalAreaAvoidanceCircleRadius = kGoalSize.x * 0.5f;

/// As a side sees the rink. `NeutralCenter` is the centre line alone.
enum class RinkZone {
    DefensiveBehindGoal,
    Defensive,
    NeutralDefensive,
    NeutralCenter,
    NeutralOffensive,
    Offensive,
    OffensiveBehindGoal,
};
inline constexpr int kRinkZoneCount = 7;

/// Absolute: divided by the goal lines and the centre line.
enum class IcingZone { HomeBehindGoal, HomeNeutral, AwayNeutral, AwayBehindGoal };

/// Named as the side that defends the home end sees them.
enum class RinkFaceoffLocation {
    DefensiveLeft,
    DefensiveRight,
    NeutralDefensiveLeft,
    NeutralDefensiveRight,
    Center,
    NeutralOffensiveLeft,
    NeutralOffensiveRight,
    OffensiveLeft,
    OffensiveRight,
};
inline constexpr int kRinkFaceoffLocationCount = 9;

inline constexpr std::array<Engine::Vector2, kRinkFaceoffLocationCount> kRinkFaceoffPositions{{
    {-6.7f, -21.0f},
    {6.7f, -21.0f},
    {-6.7f, -6.1f},
    {6.7f, -6.1f},
    {0.0f, 0.0f},
    {-6.7f, 6.1f},
    {6.7f, 6.1f},
    {-6.7f, 21.0f},
    {6.7f, 21.0f},
}};
inline constexpr std::array<std::string_view, kRinkFaceoffLocationCount> kRinkFaceoffIds{
    "dl", "dr", "ndl", "ndr", "c", "nol", "nor", "ol", "or"};

RinkZone GetRinkZone(Engine::Vector2 rinkPosition, float forwardValue);
RinkZone GetRinkZone(Engine::Vector3 worldPosition, float forwardValue);
IcingZone GetIcingZone(Engine::Vector2 rinkPosition);

Engine::Vector2 GetPosition(RinkFaceoffLocation location, float forwardValue);
/// The spot reflected through centre ice.
RinkFaceoffLocation GetOppositeLocation(RinkFaceoffLocation location);
/// The spot as a side with this forward value names it.
RinkFaceoffLocation GetTeamFaceoffLocation(RinkFaceoffLocation location, float forwardValue);
std::string_view GetId(RinkFaceoffLocation location, float forwardValue);

/// Of two equally near spots the first wins; with no group allowed the result is `Center`.
RinkFaceoffLocation GetFaceoffLocationClosestToPosition(
    Engine::Vector2 position, bool allowEndzoneDefensive, bool allowNeutralDefensive,
    bool allowCenter, bool allowNeutralOffensive, bool allowEndzoneOffensive);
RinkFaceoffLocation GetFaceoffLocationClosestToPositionAny(Engine::Vector2 position);
RinkFaceoffLocation GetFaceoffLocationClosestToPositionPenaltySpots(Engine::Vector2 position);
RinkFaceoffLocation GetFaceoffLocationClosestToPositionPenaltySpotsDefensive(
    Engine::Vector2 position, bool teamAtHomeEnd);
RinkFaceoffLocation GetFaceoffLocationClosestToPositionPenaltySpotsAttacking(
    Engine::Vector2 position, bool teamAtHomeEnd);
RinkFaceoffLocation GetFaceoffLocationClosestToPositionEndzone(Engine::Vector2 position);
RinkFaceoffLocation GetFaceoffLocationClosestToPositionEndzoneDefensive(Engine::Vector2 position,
                                                                        bool teamAtHomeEnd);
RinkFaceoffLocation GetFaceoffLocationClosestToPositionEndzoneAttacking(Engine::Vector2 position,
                                                                        bool teamAtHomeEnd);
RinkFaceoffLocation GetFaceoffLocationClosestToPositionExcludingCenterAndEndzoneAttacking(
    Engine::Vector2 position, bool teamAtHomeEnd);

}  // namespace HockeyBase
