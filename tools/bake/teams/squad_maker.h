#pragma once

#include <string>
#include <vector>

#include "engine/content/reading/node.h"
#include "engine/core/random.h"
#include "players/player_rating.h"

namespace Bake {

struct InventedPlayer {
    std::string firstName, lastName, country;
    HockeyBase::PlayerPosition position;
    int shirtNumber, potential;
    HockeyBase::HockeyConstants::AttributeValues attributes;
    float height;
    std::string appearance;  ///< in YAML

    float Overall() const { return HockeyBase::OverallRating(attributes, position); }
};

/// Invents squads: 22 players in slot order, the first line the best, each with a style of his own.
class SquadMaker {
public:
    explicit SquadMaker(const Engine::Node& source)
        : _names(source["names"]), _random(source["seed"].Int()) {}

    /// `countries` may repeat one to make it commoner.
    std::vector<InventedPlayer> Make(int overall, const std::vector<std::string>& countries);

private:
    void Name(InventedPlayer& player);
    HockeyBase::HockeyConstants::AttributeValues Attributes(HockeyBase::PlayerPosition position,
                                                            int overall);
    std::string Appearance(bool isGoalie);
    const std::string& AnyOf(const Engine::Node& list);

    const Engine::Node& _names;
    Engine::RandomSource _random;
};

}  // namespace Bake
