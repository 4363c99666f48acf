#pragma once

#include <array>
#include <span>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace HockeyBase {

class Player;

/// What a player makes of the play around him. It is worked out afresh each frame.
struct PlayerAttitude {
    struct MarkedPlayer {
        Engine::Ref<Player> markedPlayer;
        Engine::Vector2 offset;               ///< from the marker's formation point to the opponent
        float priority = -Engine::kInfinity;  ///< those of the active entries add up to 1
    };

    float pressure = 0.0f;         ///< 0 to 1: how closely and frontally he is pressed
    float shotOpportunity = 0.0f;  ///< 0 to 1
    float runOpportunity = 0.0f;   ///< 0 to 1
    int shotBlockCount = 0;        ///< skaters in the narrow cone towards the goal
    int runBlockCount = 0;         ///< skaters in the wide one
    bool puckBlockedByOpponent = false;
    bool puckBlockedByGoalline = false;
    std::array<MarkedPlayer, 6> markedPlayers;
    int activeMarkedPlayerCount = 0;

    std::span<const MarkedPlayer> ActiveMarkedPlayers() const {
        return std::span(markedPlayers).first(static_cast<size_t>(activeMarkedPlayerCount));
    }
    void Update(const Player& player);
};

}  // namespace HockeyBase
