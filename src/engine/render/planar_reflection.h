#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Mirrors the solid things of some layers in the level plane through its object, for shaders that
/// call `Reflection()`.
///
///     PlanarReflection: {Layers: [12, 16], MinimumDetail: 2}
class PlanarReflection : public Component {
public:
    std::vector<int> Layers;
    int MinimumDetail = 2;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
