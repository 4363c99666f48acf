#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "match/rules/rule_keeper.h"

namespace HockeyBase {

class Player;

struct CheckingFromBehindInfo {
    Player* CommittingPlayer = nullptr;
    Engine::Vector2 CheckingFromBehindPosition;  ///< the puck's
};
using CheckingFromBehindEvent = Engine::Event<const CheckingFromBehindInfo&>;

struct ChargingInfo {
    Player* CommittingPlayer = nullptr;
    Engine::Vector2 ChargingPosition;  ///< the puck's
};
using ChargingEvent = Engine::Event<const ChargingInfo&>;

/// Judges body checks: from behind is a major penalty, charging a minor one.
class BodyCheckKeeping : public RuleKeeper {
public:
    // Seconds of the checker's run-up.
    static constexpr float CHECK_BODY_TIMER_THRESHOLD_CHARGING = 1.75f;
    static constexpr float CHECK_BODY_TIMER_THRESHOLD_FROMBEHIND =
        CHECK_BODY_TIMER_THRESHOLD_CHARGING * 0.75f;
    static constexpr float CHECK_BODY_TIMER_LIMIT = CHECK_BODY_TIMER_THRESHOLD_CHARGING + 0.5f;

    CheckingFromBehindEvent OnCheckingFromBehind;
    ChargingEvent OnCharging;

    static bool IsCheckerBehindCheckee(const Player& checker, const Player& checkee);

    void OnStart() override;

private:
    void OnBodyCheckHitInRange(Player* checker, Player* checkee);
    bool JudgeCharging(const Player& checker, const Player& checkee) const;
};

/// Degrees from the way the checkee faces to where the checker is: 180 is right behind him.
float AngleOfAttack(const Player& checker, const Player& checkee);

}  // namespace HockeyBase
