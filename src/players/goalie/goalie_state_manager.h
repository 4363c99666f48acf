#pragma once

#include <vector>

#include "players/brain/player_state_manager.h"

namespace Engine {
class Collider;
}

namespace HockeyBase {

class GoalieStateSave;

/// Whether he saves, and whether he catches.
using GoalieForceSaveEvent = Engine::Event<bool, bool>;

/// The front door of a goalie's brain, which also saves, holds and smothers.
class GoalieStateManager : public PlayerStateManager {
public:
    /// Raised by the shootout's mini-game, whose result replaces the dice.
    GoalieForceSaveEvent OnGoalieForceSave;

    bool IgnoreSaving() const { return _ignoreSaving; }
    /// While it is set he makes no saves and the puck goes through him.
    void SetIgnoreSaving(bool ignore);
    void IgnoreBodyColliderPuckCollisions(bool ignore);

    void StartSave(Engine::Vector3 initialPuckPosition, Engine::Vector3 puckVelocity);
    void ForceSave(bool forceSave, bool forceCatch);
    void EndSave();
    void FinishSave() { EndSave(); }
    void StartHoldToChest();
    void EndHoldToChest();
    void StartSmother();
    void EndSmother();
    void SetForcePassOut(bool forcePassOut);
    void ResetActions() override;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectBodyColliders();
    Engine::Collider* PuckCollider();
    void OnGoalieForceSaveRequested(bool forceSave, bool forceCatch);
    void OnShootoutInPlay() { SetIgnoreSaving(false); }

    GoalieStateSave* _saveState = nullptr;
    std::vector<Engine::Ref<Engine::Collider>> _bodyColliders;
    Engine::Ref<Engine::Collider> _puckCollider;
    bool _ignoreSaving = false;
};

}  // namespace HockeyBase
