#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace HockeyBase {

class Match;
class Team;

/// Shuts a goal's mouth while the side that defends it carries the puck, so that nobody skates it
/// into his own net.
class GoalPuckCollider : public Engine::Component {
public:
    bool ManualOverrideEnable = false;  ///< keeps it shut

    Match* GetMatch() const { return _match; }
    void SetMatch(Match* match);
    void OnStartPeriod();

    void OnCreate() override;
    void FixedUpdate() override;

private:
    Engine::Routine FindOwnerTeam();
    void UpdateCollider();

    Engine::Ref<Match> _match;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Team> _currentOwnerTeam;
};

}  // namespace HockeyBase
