#pragma once

#include "players/brain/action_state.h"

// Taking the puck by force: waiting for the moment, and making the check.
namespace HockeyBase {

class PokeCheckTrigger;

/// Picks the moment for a check, also for a human's skater. It does not steer.
class PlayerStateChaseCheck : public PlayerStateBase {
protected:
    void OnEnter() override;
    /// He has stood on the puck for longer than the side will watch.
    bool IsPossessionPlayerStationary() const;
};

class PlayerStateChasePokeCheck : public PlayerStateChaseCheck {
public:
    float PokeCheckTime = 0.3f;  ///< seconds before his stick would reach the puck

protected:
    void OnAIStateUpdate() override;
};

class PlayerStateChaseBodyCheck : public PlayerStateChaseCheck {
public:
    float BodyCheckTime = 0.3f;  ///< seconds before the bodies would meet

protected:
    void OnAIStateUpdate() override;
};

/// Takes the puck, knocks it loose or fails.
class PlayerStatePokeCheck : public PlayerStateAction {
public:
    bool ForceGuaranteePokeCheck = false;

    /// A fresh carrier is harder to rob, and one in the middle of a pass or shot easier.
    float GetBaseCheckResistanceValue(const Player& possessionPlayer) const;
    /// Falls with every poke that his side has already shrugged off.
    static float GetSequentialCheckResistanceValue(const Player& possessionPlayer);

protected:
    void OnEnter() override;
    void OnAIStateUpdate() override { Aim(); }
    void OnHitEvent() override;
    void OnExit() override;

private:
    enum class Outcome { Resisted, KnockedLoose, Taken };

    void Aim();
    Outcome Decide(const Player* carrier) const;
    Outcome Contest(const Player* carrier, float score) const;
    void KnockPuckLoose();

    Engine::Ref<PokeCheckTrigger> _pokeCheckTrigger;
};

/// Hits every opponent within reach, who stumbles or falls.
class PlayerStateBodyCheck : public PlayerStateAction {
public:
    enum class CollisionIntensity { kMinor, kNormal, kMajor };

    bool ForceGuaranteeBodyCheck = false;

    /// By how squarely the two meet.
    static CollisionIntensity GetCollisionIntensity(const Player& checker, const Player& checkee);
    static float GetAngleToPlayerBFromPlayerAFacing(const Player& playerA, const Player& playerB);
    /// Selects the fall: 1 and 2 for a hit from the side, 100 and 101 from behind, 200 and 201
    /// from the front.
    static float GetActionDirectionCheckee(bool knockOver, const Player& checker,
                                           const Player& checkee);
    /// Selects the recoil, down to -1 for the hardest.
    static float GetActionDirectionChecker(CollisionIntensity collisionIntensity,
                                           float angleToCheckeeFromCheckerFacing);

protected:
    void OnEnter() override;
    void OnHitEvent() override;

private:
    enum class Outcome { Absorbed, Shaken, KnockedOver };

    Outcome Decide(const Player& checkee) const;
};

}  // namespace HockeyBase
