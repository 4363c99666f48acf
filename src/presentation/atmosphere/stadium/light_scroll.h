#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
}

namespace HockeyBase {

/// Runs its renderer's texture along, for chasing light strips.
class LightScroll : public Engine::Component {
public:
    Engine::Vector2 scrollSpeed{-0.5f, 0.0f};  ///< texture widths a second

private:
    void OnStart() override;
    void Update() override;

    std::shared_ptr<Engine::Material> _material;
};

}  // namespace HockeyBase
