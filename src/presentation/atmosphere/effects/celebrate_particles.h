#pragma once

#include "match/match_observer.h"

namespace HockeyBase {

/// Shows its first child in front of the camera when the user's team has won.
class CelebrateParticles : public MatchObserver {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPostMatch();

    Engine::Ref<Engine::SceneObject> _childParticles;
};

}  // namespace HockeyBase
