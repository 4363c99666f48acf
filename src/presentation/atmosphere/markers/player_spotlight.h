#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Renderer;
}

namespace HockeyBase {

class Player;

/// A pool of light that stays on the ice under the body of the player above it.
class PlayerSpotlight : public Engine::Component {
public:
    void Enable() { Show(true); }
    void Disable() { Show(false); }

private:
    void OnCreate() override;
    void Update() override;
    void Show(bool shown);

    Engine::Ref<Engine::Renderer> _meshRenderer;
    Engine::Ref<Player> _player;
};

/// Null if his template has none.
PlayerSpotlight* SpotlightOf(const Player& player);

}  // namespace HockeyBase
