#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace HockeyBase {

/// How a flare grows as the camera comes to look straight at it.
struct FlareLayerSettings {
    float widthScale = 1.0f;
    float heightScale = 1.0f;
    float zRotation = 30.0f;          ///< degrees of roll on the screen
    float highlightConeSize = 10.0f;  ///< the higher, the narrower the cone in which it grows
    float minimumSize = 1.0f;
    float maximumSize = 10.0f;
    float angleConeMaxSize = 0.0f;  ///< degrees off the axis within which it is at its largest

    /// Turns and scales one billboard.
    void Face(Engine::SceneObject& billboard, const Engine::Camera& camera) const;
};

/// The flares of many lamps, in two layers. Those behind the camera are left alone.
class LightFlareCollectionFaceCamera : public Engine::Component {
public:
    using Billboards = std::vector<Engine::Ref<Engine::SceneObject>>;

    Engine::Ref<Engine::Camera> camera;  ///< the main one if none is given
    FlareLayerSettings BaseLayerSettings;
    FlareLayerSettings SparkleLayerSettings;
    Billboards BaseLayerList;
    Billboards SparkleLayerList;

    static void UpdateBillboards(const Engine::Camera& camera, const Billboards& billboardList,
                                 const FlareLayerSettings& settings);

private:
    void Update() override;
};

/// One flare on its own.
class BillboardFaceCamera : public Engine::Component, public FlareLayerSettings {
public:
    Engine::Ref<Engine::Camera> camera;  ///< the main one if none is given

private:
    void Update() override;
};

}  // namespace HockeyBase
