#pragma once

#include "players/brain/action_state.h"
#include "players/on_puck/pass_targets.h"

namespace HockeyBase {

/// Plays a pass. The start calls come before the state is entered; the pass itself is worked out at
/// the moment of contact, from where everybody is then.
class PlayerStatePass : public PlayerStateAction {
public:
    void StartPassWithVelocity(Engine::Vector3 targetVelocity, bool correctVelocity);
    void StartPassWithDirectionAndIntensity(Engine::Vector3 direction, float intensity,
                                            bool correctVelocity);
    /// Without a target he takes the best short pass.
    void StartPassToPlayer(Player* targetPlayer, float intensity);
    void StartPassToBestPlayer(float intensity, bool longPass);

    PassTargets Targets() const { return PassTargets(GetPlayer()); }

protected:
    void OnEnter() override;
    void OnFrame() override;
    void OnHitEvent() override;
    void OnExit() override;

private:
    PlannedPass Plan() const;
    PlannedPass PlanToPlayer() const;
    void RevisePassIfTargetPlayerWillHangBackToAvoidOffside(PlannedPass& pass) const;
    void PrepareTargetPlayer(const PlannedPass& pass);

    Engine::Ref<Player> _targetPlayer;
    Engine::Vector3 _targetVelocity;  ///< zero for a pass to a player
    float _targetIntensity = 0.0f;
    bool _correctVelocity = false;
};

}  // namespace HockeyBase
