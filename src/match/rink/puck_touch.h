#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace HockeyBase {

/// A development aid: add it to a puck to drag it about with a finger or the mouse, and lob it by
/// letting go.
class PuckTouch : public Engine::Component {
public:
    void FixedUpdate() override;

private:
    void Drag(Engine::Vector2 screenPoint);
    void Throw();

    std::optional<Engine::Vector3> _dragStartPosition;
    float _dragTime = 0.0f;
};

}  // namespace HockeyBase
