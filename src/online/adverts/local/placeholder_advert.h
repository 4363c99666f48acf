#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class SceneObject;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Online {

/// The local network's full-screen advert: a made-up product, a countdown and a close button.
class PlaceholderAdvert : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> Countdown;
    Engine::Ref<Engine::SceneObject> CloseButton;
    Engine::Ref<Engine::UI::Text> RewardNote;  ///< shown on rewarded adverts

    void Present(bool rewarded);
    /// `remaining` seconds until the reward; the close button shows while `closable`.
    void ShowCountdown(float remaining, bool closable);
    void Hide();

private:
    void ShowClose(bool closable);

    int _shownSeconds = -1;
};

}  // namespace Online
