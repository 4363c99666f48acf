#pragma once

namespace HockeyBase {

/// Both the position a player prefers and a slot in a line.
enum class PlayerPosition {
    None = -1,
    Center,
    LeftWing,
    RightWing,
    LeftDefend,
    RightDefend,
    GoalieOrExtra,
    Goalie = GoalieOrExtra,
};

constexpr bool IsForward(PlayerPosition position) {
    return position >= PlayerPosition::Center && position <= PlayerPosition::RightWing;
}

}  // namespace HockeyBase
