#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace WexmoorGameControls {

class HumanGameControls;
/// Keeps a hint's card off the user's skater. The card sits at the bottom, between the thumbs and
/// near the buttons it speaks of; while the camera has the skater behind it, it goes up under the
/// scoreboard, and it comes back down once he is well clear.
class HintPlacement : public Engine::Component {
public:
    float RaisedTop = 120.0f;  ///< from the top of the screen to the raised card, in its units
    float Clearance = 40.0f;   ///< kept around the card; twice this before it comes back down

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Whether the skater, feet or head, is within `margin` of the card in its lowered place.
    bool IsSkaterBehind(float margin);
    void Place(bool raised);

    Engine::Ref<HumanGameControls> _controls;
    Engine::Vector2 _lowered{};
    bool _raised = false;
};

}  // namespace WexmoorGameControls
