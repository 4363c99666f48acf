#pragma once

#include "engine/scene/component.h"

namespace HockeyBase {

class PlayerMovementAI;

/// For trying out the skating: makes a player follow one marker while he faces another.
class PlayerInstructor : public Engine::Component {
public:
    Engine::Ref<PlayerMovementAI> player;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::SceneObject> heading;

    void Update() override;
};

}  // namespace HockeyBase
