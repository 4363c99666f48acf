#pragma once

namespace HockeyBase {

/// The obstacles a steering request bends around. `RinkWall` acts only beside another flag.
enum class AvoidanceOption {
    None = 0,
    RinkWall = 1,
    Players = 2,
    GoalNet = 4,
    GoalCrease = 8,
    WidePlayers = 16,
    AllNormalExceptPlayers = RinkWall | GoalNet | GoalCrease,
    AllNormal = AllNormalExceptPlayers | Players,
    AllWithWidePlayers = AllNormalExceptPlayers | WidePlayers,
};

constexpr AvoidanceOption operator|(AvoidanceOption a, AvoidanceOption b) {
    return static_cast<AvoidanceOption>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Includes(AvoidanceOption options, AvoidanceOption flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

}  // namespace HockeyBase
