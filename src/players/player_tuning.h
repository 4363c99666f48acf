/*
 * Gathers the constants that decide how players skate, pass, shoot, check and save, along with the
 * line-ups and a table of how badly a player suits a slot. Everything is fixed at compile time,
 * and some values are computed from others, so a change to the sprint range also reaches the body
 * check limits.
 */
#pragma once

#include <array>

#include "players/goalie/goalie_save_matrix.h"
#include "players/player_position.h"
#include "players/value_range.h"

// The fixed tuning of skating, passing, shooting, checking and goalie play, in metres, seconds
// and degrees.
namespace HockeyBase {

// How far a slot is from the position a player prefers. None means that it suits him, and is not
// the same as PlayerPosition::None.
enum class PlayerOutOfPositionSeverity { None, Low, Medium, High };

// Positions and lines

inline constexpr int kPlayerPositionCount = 6;
// The names count skaters, so each list is one longer than its name says, with the goalie's slot
// last.
inline constexpr std::array kPlayer5ManLineup{
    PlayerPosition::Center,     PlayerPosition::LeftWing,    PlayerPosition::RightWing,
    PlayerPosition::LeftDefend, PlayerPosition::RightDefend, PlayerPosition::GoalieOrExtra};
// With a man short it is the centre's slot that goes; the two wings and both defenders stay.
inline constexpr std::array kPlayer4ManLineup{
    PlayerPosition::LeftWing, PlayerPosition::RightWing, PlayerPosition::LeftDefend,
    PlayerPosition::RightDefend, PlayerPosition::GoalieOrExtra};
// With two men short the left wing's slot goes as well.
inline constexpr std::array kPlayer3ManLineup{PlayerPosition::RightWing, PlayerPosition::LeftDefend,
                                              PlayerPosition::RightDefend,
                                              PlayerPosition::GoalieOrExtra};

/// Indexed [slot played][preferred position].
inline constexpr auto kPlayerOutOfPositionSeverityMatrix = [] {
    using enum PlayerOutOfPositionSeverity;
    // Rows and columns follow the values of PlayerPosition from Center, 0, to GoalieOrExtra, 5, so
    // reordering that enum would silently shift the table, and its None, -1, must not be used as
    // an index. A left wing put at left defend is [3][1], Medium; at right defend he is [4][1],
    // High, since he changes sides as well. The last row and column are None throughout.
    return std::array{
        std::array{None, Low, Low, High, High, None},
        std::array{Low, None, Low, Medium, High, None},
        std::array{Low, Low, None, High, Medium, None},
        std::array{High, Medium, High, None, Low, None},
        std::array{High, High, Medium, Low, None, None},
        std::array{None, None, None, None, None, None},
    };
}();

// Skating

inline constexpr float FORWARD_ACCELERATION = 15.0f;
inline constexpr float SIDESTEP_ACCELERATION = 12.0f;
// The three rates differ widely. Held constant from 6 metres a second, this one stops a skater in
// 0.2 seconds over 0.6 metres, the slow one in 0.4 seconds over 1.2 metres, and coasting takes 6
// seconds and 18 metres.
inline constexpr float STOP_DECELERATION = 30.0f;
inline constexpr float SLOW_DECELERATION = 15.0f;
inline constexpr float COAST_DECELERATION = 1.0f;
inline constexpr float STOP_VELOCITY_CHANGE = 2.0f;
inline constexpr float SLOW_VELOCITY_CHANGE = 1.0f;
inline constexpr float HARD_TURN_ANGLE = 70.0f;
inline constexpr float FLIP_TURN_ANGLE = 150.0f;
inline constexpr float FLIP_TURN_MINIMUM_SPEED = 3.0f;
inline constexpr float FLIP_TURN_COURSE_TOLERANCE = 30.0f;  ///< how nearly he must keep his course
// At the low end 0.4666 of TURN_FACTOR is about 280 degrees a second, so a half turn takes some
// 0.64 seconds instead of 0.3.
inline constexpr SimpleValueRange TURN_CONTRIBUTION_RANGE{0.4666f, 1.0f};
inline constexpr float TURN_FACTOR = 600.0f;  ///< degrees a second at full turn contribution
inline constexpr float PLAYER_AVOIDANCE_RADIUS = 0.5f;
// The BestMaximum of this range is also the yardstick for checking: the body check speeds below,
// the run-up timer and the condition lost in a hit all use shares of it. Raising it makes each of
// them ask for more speed.
inline constexpr AbilityValueRange FORWARD_VELOCITY_SPRINT_RANGE{0, 0, 7, 11};
inline constexpr AbilityValueRange FORWARD_VELOCITY_NON_SPRINT_RANGE{0, 0, 5, 8};
inline constexpr AbilityValueRange SIDESTEP_VELOCITY_RANGE{0, 0, 5, 8};

// Passing, shooting and clearing

inline constexpr AbilityValueRange PASS_SPEED_RANGE{15, 15, 22, 30};
inline constexpr float PASS_FORWARD_DISTANCE = 1.0f;
inline constexpr SimpleValueRange PASS_INTERCEPT_SPEED_RANGE{5, 20};
// Runs downwards, from 1 to 0.5, as the shot error ranges below do. Putting the smaller number
// first would turn the effect round.
inline constexpr SimpleValueRange SHOT_PRESSURE_ACCURACY_SCALE_RANGE{1, 0.5f};
inline constexpr SimpleValueRange SHOT_TARGET_ACCURACY_OUTER_BALANCE{0.5f, 0.66f};
inline constexpr AbilityValueRange WRIST_SHOT_SPEED_RANGE{30, 30, 32, 38};
inline constexpr SimpleValueRange WRIST_SHOT_ERROR_RANGE{6, 1};
inline constexpr AbilityValueRange SLAP_SHOT_SPEED_RANGE{40, 40, 42, 48};
inline constexpr SimpleValueRange SLAP_SHOT_ERROR_RANGE{8, 1.5f};
// As fast as the wrist shot but much wilder: its smaller error, 8, equals the larger error of the
// slap shot.
inline constexpr AbilityValueRange SNAP_SHOT_SPEED_RANGE{30, 30, 32, 38};
inline constexpr SimpleValueRange SNAP_SHOT_ERROR_RANGE{14, 8};
inline constexpr AbilityValueRange FLOAT_CLEARANCE_SPEED_RANGE{6, 6, 16, 16};
inline constexpr AbilityValueRange HARD_CLEARANCE_SPEED_RANGE{30, 30, 38, 38};
inline constexpr float SHOT_BLOCK_ANGLE = 8.0f;
inline constexpr float RUN_BLOCK_ANGLE = 50.0f;
inline constexpr float SHOT_MAXIMUM_Y_SPEED = 15.0f;
inline constexpr float SHOT_SHOOTOUT_EDGE_VALUE = 0.9f;
inline constexpr float BASE_SHOT_THRESHOLD = 1.0f;
inline constexpr float BASE_PASS_THRESHOLD = 0.8f;
inline constexpr float BASE_CLEARANCE_THRESHOLD = 1.0f;

// Positioning, pressure and marking

inline constexpr SimpleValueRange COVER_SHADOW_RANGE{5, 3};
inline constexpr SimpleValueRange PRESSURE_RADIUS_RANGE{4, 1.4f};
inline constexpr SimpleValueRange PRESSURE_DOT_PRODUCT_FACTOR_RANGE{0.1f, 1};
inline constexpr float MARKING_PLAYER_INTERCEPT_DURATION_MAXIMUM = 1.5f;
inline constexpr float FACEOFF_POSITION_ADJUSTMENT = 1.0f;
inline constexpr float STUCK_PUCK_ALLOW_RADIUS = 0.6f;
inline constexpr float STUCK_PUCK_GOAL_LINE_RANGE = 0.1f;

// Checking

inline constexpr float POKE_CHECK_DISTANCE = 1.8f;
inline constexpr float POKE_CHECK_MAX_ANGLE = 90.0f;
inline constexpr float POKE_CHECK_MAX_HEIGHT = 0.5f;
inline constexpr SimpleValueRange POKE_CHECK_RESISTANCE_INFLUENCE_FACTOR{0.375f, 0};
inline constexpr int POKE_CHECK_RESISTANCE_MAX_INFLUENCE_COUNT = 3;
inline constexpr float POKE_CHECK_AI_ADJUSTMENT = 0.75f;
inline constexpr float POKE_CHECK_LOOSE_PUCK_VELOCITY_XZ_MINIMUM = 10.0f;
inline constexpr float POKE_CHECK_LOOSE_PUCK_VELOCITY_XZ_MAXIMUM = 15.0f;
inline constexpr float POKE_CHECK_LOOSE_PUCK_VELOCITY_Y_MAXIMUM = 3.0f;
// A share of top sprint speed, like the knockover speed below, so the two keep their proportion
// when the sprint range is retuned.
inline constexpr float BODY_CHECK_SUCCESS_SPEED_MINIMUM =
    0.025f * FORWARD_VELOCITY_SPRINT_RANGE.BestMaximum;
inline constexpr float BODY_CHECK_KNOCKOVER_SPEED_MAXIMUM =
    0.22f * FORWARD_VELOCITY_SPRINT_RANGE.BestMaximum;

// Goalie

inline constexpr float GOALIE_MAXIMUM_PUCK_ANGLE = 60.0f;
// These distances nest: butterfly at 8 lies inside close at 10, which lies inside crouch at 16.
inline constexpr float GOALIE_CLOSE_PUCK_RANGE = 10.0f;
inline constexpr float GOALIE_BUTTERFLY_PUCK_RANGE = 8.0f;
inline constexpr float GOALIE_CROUCH_PUCK_RANGE = 16.0f;
inline constexpr SimpleValueRange GOALIE_FORWARD_DISTANCE_RANGE{1, 2.5f};
// Set against shot speeds, these times are long: a puck at 30 metres a second covers 5.7 metres in
// the quick time, 9 in the normal one and 15 in the maximum.
inline constexpr float GOALIE_QUICK_SAVE_RESPONSE_TIME = 0.19f;
inline constexpr float GOALIE_NORMAL_SAVE_RESPONSE_TIME = 0.3f;
inline constexpr float GOALIE_MAXIMUM_SAVE_RESPONSE_TIME = 0.5f;
inline constexpr float GOALIE_MINIMUM_SAVE_CHANCE_MULTIPLIER = 0.5f;
inline constexpr float GOALIE_SAVE_POSITION_ERROR_CORRECTION = 0.5f;
inline constexpr float GOALIE_SAVE_COLLECT_DISTANCE = 0.8f;
inline constexpr float GOALIE_HOLD_OPPONENT_RANGE = 2.0f;
inline constexpr int GOALIE_RUNAWAY_IMPROVE_MINIMUM_GOAL_DIFFERENCE = 3;
inline constexpr float GOALIE_RUNAWAY_IMPROVE_PER_GOAL_SAVE_PERCENT_BOOST = 25.0f;

// Cell by cell, the three save matrices rise or stay level from minimum to normal to maximum: the
// first cell goes 70, 85, 90, and the fifth is 100 in all three. Keep that order when retuning a
// cell.
inline constexpr GoalieSaveMatrix GOALIE_MINIMUM_SAVE_MATRIX{70, 85, 60, 80, 100, 80, 65, 80, 60};
inline constexpr GoalieSaveMatrix GOALIE_NORMAL_SAVE_MATRIX{85, 95, 75, 85, 100, 85, 80, 85, 80};
inline constexpr GoalieSaveMatrix GOALIE_MAXIMUM_SAVE_MATRIX{90, 100, 80, 95, 100, 90, 90, 90, 90};
inline constexpr GoalieSaveMatrix GOALIE_CATCH_MATRIX{80, 80, 0, 80, 100, 0, 0, 0, 0};

}  // namespace HockeyBase
