#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace HockeyBase {

class Match;

/// Shuts a goal's mouth while the side that defends it carries the puck, so that nobody skates it
/// into his own net.
class GoalPuckCollider : public Engine::Component {
public:
    bool ManualOverrideEnable = false;  ///< keeps it shut

    Match* GetMatch() const { return _match; }
    void SetMatch(Match* match);

    void OnCreate() override;
    void FixedUpdate() override;

private:
    bool IsCarriedByOwner() const;

    Engine::Ref<Match> _match;
    Engine::Ref<Engine::Collider> _collider;
};

}  // namespace HockeyBase
