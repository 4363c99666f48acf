#pragma once

#include <memory>
#include <vector>

#include "engine/core/per_application.h"
#include "engine/math/vector.h"

namespace Engine {

class Camera;
class Light;
class LodGroup;
class Material;
class Mesh;
class PlanarReflection;
class Renderer;

/// Everything that takes part in the cameras' drawing now, each in the order it was enabled.
struct RenderWorld {
    struct InstancedDraw {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        std::vector<Matrix4> placements;
        int layer = 0;
    };

    static RenderWorld& Get() { return PerApplication<RenderWorld>(); }

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    bool hasNewRenderers = false;  ///< enabled since the last frame was drawn
    std::vector<LodGroup*> lodGroups;
    std::vector<Light*> lights;
    std::vector<PlanarReflection*> reflections;
    std::vector<InstancedDraw> instancedDraws;
};

}  // namespace Engine
