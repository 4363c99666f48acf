#pragma once

#include "engine/scene/component.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Shell {

/// A tile of the hub that shows something of the club, the store or a mode, and redraws itself
/// whenever the hub refreshes.
class HubButton : public Engine::Component {
public:
    virtual void Refresh() {}

protected:
    using TextRef = Engine::Ref<Engine::UI::Text>;
    using ImageRef = Engine::Ref<Engine::UI::Image>;
    using ObjectRef = Engine::Ref<Engine::SceneObject>;
};

}  // namespace Shell
