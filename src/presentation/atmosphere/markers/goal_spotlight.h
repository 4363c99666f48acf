#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Renderer;
}

namespace HockeyBase {

class Goal;

/// A flashing pool of light on the goal that was scored in.
class GoalSpotlight : public Engine::Component {
public:
    static constexpr float kFlashRate = 0.33f;  ///< seconds between flips

    void Enable();
    void Disable();

private:
    void OnCreate() override;
    void Update() override;

    Engine::Ref<Engine::Renderer> _meshRenderer;
    bool _isFlashing = false;
    float _flashTimer = 0.0f;
    bool _lightOn = false;
};

/// Null if the goal has none.
GoalSpotlight* SpotlightOf(const Goal& goal);

}  // namespace HockeyBase
