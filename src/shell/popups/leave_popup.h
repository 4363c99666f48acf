#pragma once

#include "engine/scene/component.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

namespace Shell {

/// The question before the game closes. Its detail says whether the club is safely stored, or
/// that its last save failed.
class LeavePopup : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> Detail;

private:
    void OnEnable() override;
};

}  // namespace Shell
