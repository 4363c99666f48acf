#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "match/rules/rule_keeper.h"

namespace HockeyBase {

class Player;

struct TrippingInfo {
    Player* CommittingPlayer = nullptr;
    Engine::Vector2 TrippingPosition;  ///< the puck's
};
using TrippingEvent = Engine::Event<const TrippingInfo&>;

/// Judges poke checks: one from close behind a fast skater may trip him, a minor penalty.
class PokeCheckKeeping : public RuleKeeper {
public:
    TrippingEvent OnTripping;

    static bool IsCheckerBehindCheckee(const Player& checker, const Player& checkee);
    bool MostRecentPokeCheckWasFoul() const { return _mostRecentPokeCheckWasFoul; }

    void OnStart() override;

private:
    void OnPokeCheckHitInRange(Player* checker, Player* checkee);

    bool _mostRecentPokeCheckWasFoul = false;
};

}  // namespace HockeyBase
