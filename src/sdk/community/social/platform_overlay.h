#pragma once

#include "engine/scene/component.h"

namespace Engine::UI {
class Text;
}

namespace Tolvane::Social {

/// The page that shows a platform's achievements or leaderboards over the game.
class PlatformOverlay : public Engine::Component {
public:
    /// From now on each page that the library asks for is shown.
    static void Connect();

    void Close();

    Engine::Ref<Engine::UI::Text> Title, Labels, Values;
};

}  // namespace Tolvane::Social
