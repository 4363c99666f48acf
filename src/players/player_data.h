#pragma once

#include <string>

#include "engine/content/asset.h"
#include "players/player_appearance.h"
#include "players/player_position.h"

namespace HockeyBase {

/// A player as he is authored: who he is and what he is good at.
class PlayerData : public Engine::Asset {
public:
    static constexpr int MAXIMUM_ATTRIBUTE_VALUE = 100;

    std::string LastName;
    std::string FirstName;
    int ShirtNumber = 0;
    int PlayerId = 0;
    int PlayerIndex = 0;
    bool IsLeftHanded = false;
    PlayerPosition position = PlayerPosition::Center;  ///< the one he prefers

    int Speed = MAXIMUM_ATTRIBUTE_VALUE;
    int Stamina = MAXIMUM_ATTRIBUTE_VALUE;
    int Control = MAXIMUM_ATTRIBUTE_VALUE;
    int Passing = MAXIMUM_ATTRIBUTE_VALUE;
    int Shooting = MAXIMUM_ATTRIBUTE_VALUE;
    int Checking = MAXIMUM_ATTRIBUTE_VALUE;
    int Aggression = MAXIMUM_ATTRIBUTE_VALUE;
    int SavingLow = MAXIMUM_ATTRIBUTE_VALUE;
    int SavingHigh = MAXIMUM_ATTRIBUTE_VALUE;
    int Agility = MAXIMUM_ATTRIBUTE_VALUE;

    float Height = 1.8f;  ///< metres
    PlayerAppearance Appearance;

    std::string FullName() const;
    /// 0 to 100: the attributes weighted by what his position needs.
    float Overall() const;
};

}  // namespace HockeyBase
