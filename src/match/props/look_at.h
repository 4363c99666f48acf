#pragma once

#include "engine/scene/component.h"

namespace HockeyBase {

/// Keeps turning its object towards a target.
class LookAt : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Target;
    float Rigidity = 1.0f;  ///< the share of the remaining turn made each second
    bool ForceLookAtOnEnable = true;

    void OnEnable() override;
    void Update() override;
};

}  // namespace HockeyBase
