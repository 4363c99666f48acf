#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace HockeyBase {

class Player;

/// A pass that meets a team-mate's stick.
struct PlannedPass {
    Player* receiver = nullptr;  ///< null for a pass into space
    Engine::Vector3 velocity;
    Engine::Vector2 intercept;   ///< where the receiver should be
    float interceptTime = 0.0f;  ///< seconds of flight
};

/// The ways in which one player can pick a receiver. Goalies and offside players are never picked
/// but as a last resort. Without a direction he looks the way he faces.
class PassTargets {
public:
    using Direction = std::optional<Engine::Vector2>;

    explicit PassTargets(const Player& passer) : _passer(passer) {}

    Player* ChooseBestPassPlayerDirectional(bool longPass, Direction rinkDirection) const;
    /// Falls back on any team-mate at all.
    Player* ChooseBestShortPassPlayerDirectional(Direction rinkDirection) const;
    /// Falls back on the goalie.
    Player* ChooseBestLongPassPlayerDirectional(Direction rinkDirection) const;
    /// The team-mate with the best shot or run, and what that is worth.
    Player* ChooseBestPassPlayerFromOpportunity(float& opportunityValue,
                                                bool tryGuaranteePass) const;
    /// The pass of this speed that is nearest to the intended one, within a margin in degrees.
    std::optional<PlannedPass> ChooseBestPassPlayer(Engine::Vector3 intendedTargetVelocity,
                                                    float errorMarginAngle) const;
    Player* ChooseBasePassPlayerCorrected(Engine::Vector2 rinkDirection, float intensity) const;

    /// Nothing if the puck would never catch him.
    std::optional<PlannedPass> ComputePassVelocityToPlayer(Player& targetPlayer,
                                                           float targetSpeed) const;

private:
    bool IsCandidate(const Player& player) const;
    bool IsOpen(const Player& player) const;
    bool IsOnAutopilot() const;
    float SqrDistanceTo(const Player& player) const;
    float AngleTo(const Player& player, Direction rinkDirection) const;
    Player* ChooseFallback() const;

    const Player& _passer;
};

}  // namespace HockeyBase
