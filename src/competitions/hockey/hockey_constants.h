/*
 * Holds squad sizes and attribute weights and computes a player's overall rating from them.
 * AttributesOf copies ten named fields into an array, Overall weighs such an array by position,
 * and SetAttributes writes one back. They rely on one order of attributes, so a change to it must
 * reach each weight table and both field lists.
 */
#pragma once

#include <array>

#include "players/player_position.h"

namespace HockeyConstants {

inline constexpr int kTeamPlayerCount = 22;
inline constexpr int kStandardLineCount = 4;
inline constexpr int kPlayersPerLine = 6;
inline constexpr int kNumberOfTiers = 6;

enum class SquadRole { None, Captain, AlternateCaptain, AlternateCaptain2 };

// The numbers follow the order here, so an entry put in the middle would renumber those after it.
enum class Country {
    None,
    Austria,
    Australia,
    Belarus,
    Canada,
    ChinaPR,
    Croatia,
    CzechRepublic,
    Denmark,
    Finland,
    France,
    Germany,
    GreatBritain,
    Guyana,
    Italy,
    Japan,
    Latvia,
    Lithuania,
    Netherlands,
    Norway,
    Russia,
    Slovakia,
    Slovenia,
    SouthKorea,
    Sweden,
    Switzerland,
    Ukraine,
    UnitedStates,
    Poland,
    Hungary,
    Kazakhstan,
    Turkey,
    Portugal,
};

/// Speed, stamina, control, passing, shooting, checking, aggression, high saving, low saving,
/// agility.
using AttributeValues = std::array<int, 10>;

/// In percent.
inline constexpr AttributeValues GoalieAttributeWeights{15, 15, 0, 0, 0, 0, 0, 25, 25, 20};
inline constexpr AttributeValues DefenceAttributeWeights{20, 10, 10, 20, 10, 30, 0, 0, 0, 0};
inline constexpr AttributeValues OffenceAttributeWeights{20, 10, 20, 15, 25, 10, 0, 0, 0, 0};

// A position that is neither goalie nor defender gets the offence weights. The reference stays
// valid, as the tables have static storage.
constexpr const AttributeValues& WeightsFor(HockeyBase::PlayerPosition position) {
    using enum HockeyBase::PlayerPosition;
    if (position == Goalie) return GoalieAttributeWeights;
    return position == LeftDefend || position == RightDefend ? DefenceAttributeWeights
                                                             : OffenceAttributeWeights;
}

/// The overall rating, 0 to 100, that cards, searches and averages go by.
constexpr float Overall(const AttributeValues& attributes, HockeyBase::PlayerPosition position) {
    // Each weight table sums to 100, so equal attributes give their own value back. A defender
    // with 90 in checking and 50 elsewhere gets (30 * 90 + 70 * 50) / 100 = 62.
    long long sum = 0;
    for (std::size_t i = 0; i < attributes.size(); ++i)
        sum += 1LL * attributes[i] * WeightsFor(position)[i];
    return static_cast<float>(sum) / 100.0f;
}

/// Of anything that has the ten attributes under their names.
template <class Player>
AttributeValues AttributesOf(const Player& p) {
    return {p.Speed,    p.Stamina,    p.Control,    p.Passing,   p.Shooting,
            p.Checking, p.Aggression, p.SavingHigh, p.SavingLow, p.Agility};
}

template <class Player>
void SetAttributes(Player& p, const AttributeValues& values) {
    // The same order as in AttributesOf, so that reading and writing back leave a player
    // unchanged. The array's type is deduced, which needs all ten fields to share one type.
    const std::array fields{&p.Speed,    &p.Stamina,    &p.Control,    &p.Passing,   &p.Shooting,
                            &p.Checking, &p.Aggression, &p.SavingHigh, &p.SavingLow, &p.Agility};
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
}

}  // namespace HockeyConstants

namespace GameModeConstants {

/// The user's club.
inline constexpr int kUserTeamId = 99997;

}  // namespace GameModeConstants
