#pragma once

#include <map>
#include <string>
#include <vector>

namespace Bake {

enum class RoofShape { Gable, Vault, Flat };

/// One arena of content/sources/arenas/arenas.yaml, which explains the fields.
struct ArenaDesign {
    std::vector<int> Tiers;
    float Attendance = 1.0f;
    float Gloom = 0.8f;
    RoofShape Roof = RoofShape::Flat;
    float RoofRise = 0.0f;
    std::string RoofColour;
    int Banners = 0;
    std::map<std::string, std::string> Dressing;
};

/// One model of content/sources/arenas/jumbotrons.yaml.
struct JumbotronDesign {
    int Sides = 4;
    float Radius = 3.0f;
    float Flare = 1.0f;
    int Rings = 0;
};

}  // namespace Bake
