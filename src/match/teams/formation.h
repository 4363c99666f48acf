#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "match/rink/rink_geometry.h"
#include "players/player_tuning.h"

namespace HockeyBase {

enum class FormationType {
    TwoOneTwo,
    OneTwoTwo,
    Zone,
    TwoTwo,
    OneTwoOne,
    OneOneTwo,
    ThreeMan,
    Cycle,
    BehindNet,
    CrashNet,
    Umbrella,
    OneThreeOne,
    Overload,
    Defensive,
    Attacking,
    Standard,
    SixMan,
    Training,
};

/// The names in the formation data, indexed by `FormationType`.
inline constexpr std::array<std::string_view, 18> FormationNames{
    "DEF_2-1-2",      "DEF_1-2-2",     "DEF_ZONE",       "PEN.KILL_2-2",  "PEN.KILL_1-2-1",
    "PEN.KILL_1-1-2", "PEN.KILL_3man", "OFF_CYCLE",      "OFF_BEHINDNET", "OFF_CRASHNET",
    "PPLAY_UMBRELLA", "PPLAY_1-3-1",   "PPLAY_OVERLOAD", "PRESSURE_DEF",  "PRESSURE_ATT",
    "PRESSURE_STND",  "6man_attack",   "TRAINING"};

constexpr std::string_view GetName(FormationType formation) {
    return FormationNames.at(static_cast<size_t>(formation));
}

enum class FormationGridX { Left, Center, Right };
enum class FormationGridY {
    BehindGoalLineDefend,
    GoalLineDefend,
    BlueLineDefend,
    Neutral,
    BlueLineOffense,
    GoalLineOffense,
    BehindGoalLineOffense,
};

inline constexpr int GRID_X_COUNT = 3;
inline constexpr int GRID_Y_COUNT = 7;
inline constexpr float GRID_X_CELL_WIDTH = kRinkWidth / GRID_X_COUNT;

// Per row, in metres along the side's attacking direction.
inline constexpr std::array GRID_Y_MINIMUMS{-30.5f, -27.165f, -17.4025f, -7.64f,
                                            7.64f,  17.4025f, 27.165f};
inline constexpr std::array GRID_Y_CELL_LENGTHS{3.334999f, 9.762501f, 9.762501f, 15.28f,
                                                9.762501f, 9.762501f, 3.334999f};
/// Where the puck is when a row applies unblended.
inline constexpr std::array GRID_Y_INTERPOLATION_POSITION{-30.5f, -22.28375f, -12.52125f, 0.0f,
                                                          7.64f,  17.4025f,   30.5f};

/// A rink point for each line position and each grid cell of the puck, attacking towards +y.
struct Formation {
    using Row = std::array<Engine::Vector2, GRID_X_COUNT>;
    using Grid = std::array<Row, GRID_Y_COUNT>;

    std::string formationName = "Unknown Formation";
    /// [line position][row][column]
    std::array<Grid, kPlayerPositionCount> positions{};
};

/// A fixed rink point for each line position: a faceoff or shootout line-up.
struct Position {
    std::string positionName = "Unknown Position";
    std::array<Engine::Vector2, kPlayerPositionCount> positions{};
};

struct FormationData {
    std::map<std::string, Formation, std::less<>> formations;
    std::map<std::string, Position, std::less<>> positions;
};

}  // namespace HockeyBase
