#pragma once

namespace HockeyBase {

/// What a whole side has in common when it defends or is checked.
struct TeamAttitude {
    int pokeCheckResistanceCount = 0;  ///< pokes its carriers have shrugged off in this match
    float defenseAggressionLevel = 0.0f;
};

}  // namespace HockeyBase
