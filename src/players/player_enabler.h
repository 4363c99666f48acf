#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace HockeyBase {

class Player;

/// Switches a player who is not needed off at each faceoff, so that he costs nothing. It never
/// switches him on again, so it suits only squads that do not change lines; the match's own
/// templates hide their bench players instead.
class PlayerEnabler : public Engine::Component {
public:
    static constexpr int kTotalDelayCountBeforeDisable = 20;  ///< frames

    std::vector<Engine::Ref<Engine::Component>> Behaviours;
    std::vector<Engine::Ref<Engine::Component>> DelayedDisableBehaviours;

    bool Enabled() const { return _isPlayerEnabled; }
    /// The listed behaviours, and all his renderers, colliders and recording.
    void SetPlayerEnabled(bool enabled);
    /// True brings back only his model's animator.
    void SetPlayerActive(bool active);

    void OnCreate() override;
    void OnStart() override { StartRoutine(RegisterListeners()); }

private:
    Engine::Routine RegisterListeners();
    Engine::Routine DisableBehavioursWithDelay();
    void OnFaceoff();
    void OnPrepareShootoutExitState();
    bool IsNextExtraMan() const;

    Engine::Ref<Player> _player;
    std::vector<Engine::Ref<Engine::Component>> _parts;
    Engine::RoutineHandle _delayedDisableRoutine;
    bool _isPlayerEnabled = true;
};

}  // namespace HockeyBase
