#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace HockeyBase {

class Player;

/// Switches a player who is not needed off at each faceoff and after the shootout's line-up, so
/// that only the skaters in play are drawn, collide, think and are recorded. The team shows a
/// player again when it brings him on, and that switches him back on.
class PlayerEnabler : public Engine::Component {
public:
    static constexpr int kTotalDelayCountBeforeDisable = 20;  ///< frames

    std::vector<Engine::Ref<Engine::Component>> Behaviours;
    /// On at once, but off only some frames after him: what must still take him to his bench.
    std::vector<Engine::Ref<Engine::Component>> DelayedDisableBehaviours;

    bool Enabled() const { return _isPlayerEnabled; }
    /// The listed behaviours, and those of his renderers, colliders and recording that were on.
    void SetPlayerEnabled(bool enabled);
    /// True brings back only his model's animator.
    void SetPlayerActive(bool active);

    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Routine RegisterListeners();
    Engine::Routine DisableBehavioursWithDelay();
    void OnFaceoff();
    void OnPrepareShootoutExitState();
    bool IsNextExtraMan() const;
    void SwitchParts(bool enabled);

    Engine::Ref<Player> _player;
    std::vector<Engine::Ref<Engine::Component>> _parts;  ///< renderers, colliders, the recorder
    std::vector<Engine::Ref<Engine::Component>> _partsSwitchedOff;
    Engine::RoutineHandle _registration;
    Engine::RoutineHandle _delayedDisableRoutine;
    bool _isPlayerEnabled = true;
    bool _isListening = false;
};

}  // namespace HockeyBase
