#pragma once

#include "players/player_position.h"
#include "players/squad_rules.h"

// A player's ten attributes, and the overall rating that they make at his position.
namespace HockeyBase {

constexpr const HockeyConstants::AttributeValues& AttributeWeightsFor(PlayerPosition position) {
    using enum PlayerPosition;
    if (position == Goalie) return HockeyConstants::GoalieAttributeWeights;
    return position == LeftDefend || position == RightDefend
               ? HockeyConstants::DefenceAttributeWeights
               : HockeyConstants::OffenceAttributeWeights;
}

/// The overall rating, 0 to 100, that cards, searches and averages go by.
constexpr float OverallRating(const HockeyConstants::AttributeValues& attributes,
                              PlayerPosition position) {
    long long sum = 0;
    for (std::size_t i = 0; i < attributes.size(); ++i)
        sum += 1LL * attributes[i] * AttributeWeightsFor(position)[i];
    return static_cast<float>(sum) / 100.0f;
}

/// Of anything that has the ten attributes under their names.
template <class Player>
HockeyConstants::AttributeValues AttributesOf(const Player& p) {
    return {p.Speed,    p.Stamina,    p.Control,    p.Passing,   p.Shooting,
            p.Checking, p.Aggression, p.SavingHigh, p.SavingLow, p.Agility};
}

template <class Player>
void SetAttributes(Player& p, const HockeyConstants::AttributeValues& values) {
    const std::array fields{&p.Speed,    &p.Stamina,    &p.Control,    &p.Passing,   &p.Shooting,
                            &p.Checking, &p.Aggression, &p.SavingHigh, &p.SavingLow, &p.Agility};
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
}

}  // namespace HockeyBase
