#pragma once

#include "match/rink/rink_geometry.h"

// The two ends of the rink as a side that attacks towards `forwardZ` sees them.
namespace HockeyBase {

/// The middle of the goal line, or a point `inFront` metres out from it.
inline Engine::Vector2 AttackedGoal(float forwardZ, float inFront = 0.0f) {
    return {0.0f, forwardZ * (kGoalLineOffset - inFront)};
}

inline Engine::Vector2 OwnGoal(float forwardZ, float inFront = 0.0f) {
    return AttackedGoal(-forwardZ, inFront);
}

/// Beyond the far blue line.
constexpr bool IsAttackingEnd(RinkZone zone) {
    return zone >= RinkZone::Offensive;
}

/// Behind the near blue line.
constexpr bool IsOwnEnd(RinkZone zone) {
    return zone <= RinkZone::Defensive;
}

constexpr bool IsNeutralZone(RinkZone zone) {
    return !IsOwnEnd(zone) && !IsAttackingEnd(zone);
}

/// Holds a point three metres outside the attacking zone, where a player waits for the puck.
inline Engine::Vector2 HeldOnSide(Engine::Vector2 point, float forwardZ) {
    constexpr float kWaitingLine = kBlueLineOffset - 3.0f;
    return {point.x, std::min(point.y * forwardZ, kWaitingLine) * forwardZ};
}

/// Whether a predicted meeting is worth skating for: between the goal lines, and not too far off.
/// False for NaN.
inline bool IsPlayableMeeting(Engine::Vector2 meeting, Engine::Vector2 from) {
    constexpr float kLongestChase = 20.0f;
    return std::abs(meeting.x) <= kHalfRinkWidth && std::abs(meeting.y) <= kGoalLineOffset &&
           Engine::Distance(from, meeting) <= kLongestChase;
}

}  // namespace HockeyBase
