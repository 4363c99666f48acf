/*
 * Describes the player asset to the engine's type table, field by field, and works out the two
 * values that are not stored: his full name and his overall rating.
 */
#include "players/player_data.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

// None is -1 and Goalie shares the value 5 with GoalieOrExtra, so both are named apart from the
// run of 0 to 5.
ENGINE_ENUM(PlayerPosition)
    .Value("None", PlayerPosition::None)
    .Values({"Center", "LeftWing", "RightWing", "LeftDefend", "RightDefend", "GoalieOrExtra"})
    .Value("Goalie", PlayerPosition::Goalie)
    .StoredAs("HockeyBase.PlayerConstants+PlayerPosition");

ENGINE_TYPE(PlayerData, Engine::Asset)
    .Field("LastName", &PlayerData::LastName)
    .Field("FirstName", &PlayerData::FirstName)
    .Field("ShirtNumber", &PlayerData::ShirtNumber)
    .Field("PlayerId", &PlayerData::PlayerId)
    .Field("PlayerIndex", &PlayerData::PlayerIndex)
    .Field("IsLeftHanded", &PlayerData::IsLeftHanded)
    .Field("position", &PlayerData::position)
    .Field("Speed", &PlayerData::Speed)
    .Field("Stamina", &PlayerData::Stamina)
    .Field("Control", &PlayerData::Control)
    .Field("Passing", &PlayerData::Passing)
    .Field("Shooting", &PlayerData::Shooting)
    .Field("Checking", &PlayerData::Checking)
    .Field("Aggression", &PlayerData::Aggression)
    .Field("SavingLow", &PlayerData::SavingLow)
    .Field("SavingHigh", &PlayerData::SavingHigh)
    .Field("Agility", &PlayerData::Agility)
    .Field("Height", &PlayerData::Height)
    .Field("Appearance", &PlayerData::Appearance);

std::string PlayerData::FullName() const {
    // With a name missing there is no stray space; with both missing the result is empty.
    if (FirstName.empty() || LastName.empty()) return FirstName + LastName;
    return FirstName + " " + LastName;
}

float PlayerData::Overall() const {
    // Without a position there are no weights to choose, and the last branch would rate him as a
    // defender.
    if (position == PlayerPosition::None) return 0.0f;
    int percents = 0;
    if (IsForward(position)) {
        // In each branch the weights must add up to 100, or the rating leaves the attributes'
        // scale. A forward with 80 in everything but an Aggression of 55 gets 2880 + 4800 + 220 =
        // 7900, which is 79.
        percents = 12 * (Stamina + Passing + Checking) + 20 * (Speed + Control + Shooting) +
                   4 * Aggression;
    } else if (position == PlayerPosition::Goalie) {
        // Shooting and Aggression count for nothing here.
        percents = 20 * (SavingLow + SavingHigh + Agility) + 10 * (Control + Passing) +
                   6 * (Speed + Stamina) + 8 * Checking;
    } else {
        percents =
            20 * (Passing + Checking + Aggression) + 10 * (Speed + Stamina + Control + Shooting);
    }
    return static_cast<float>(percents) / 100.0f;
}

}  // namespace HockeyBase
