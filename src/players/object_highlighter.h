#pragma once

#include "engine/render/assets/property_block.h"
#include "engine/scene/component.h"

namespace Engine {
class Renderer;
}

namespace HockeyBase {

class Player;

/// A tinted marker that lies on the ice under its parent. Without a parent it is left where it is
/// put.
class ObjectHighlighter : public Engine::Component {
public:
    Engine::Color tint = Engine::kWhite;
    float yPlane = 0.02f;  ///< metres above the ice

    bool IsOffscreenPlayerHighlight() const;

private:
    void OnCreate() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Renderer> _renderer;
    Engine::PropertyBlock _propertyBlock;
};

/// The marker under a player, shown in this tint or put away; players without one are passed over.
void HighlightPlayer(const Player& player, bool active, Engine::Color tint = Engine::kWhite);
/// What draws his marker; null if he has none.
Engine::Renderer* HighlightRendererOf(const Player& player);

}  // namespace HockeyBase
