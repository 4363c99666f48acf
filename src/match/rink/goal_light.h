#pragma once

#include "engine/scene/component.h"

namespace HockeyBase {

/// One of the two lamps behind a goal. Any of its objects may be missing.
class GoalLight : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> offLight;
    Engine::Ref<Engine::SceneObject> onLight;
    Engine::Ref<Engine::SceneObject> lightGlow;

    bool IsOn() const { return _isOn; }
    void TurnOnLight(bool on);

private:
    bool _isOn = false;
};

}  // namespace HockeyBase
