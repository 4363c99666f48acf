#pragma once

#include "engine/render/assets/property_block.h"
#include "engine/scene/component.h"

namespace Engine {
class Renderer;
}

namespace HockeyBase {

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

}  // namespace HockeyBase
