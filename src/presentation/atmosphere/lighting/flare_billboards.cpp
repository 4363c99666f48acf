/*
 * Turns flare billboards towards the camera and sizes them by how directly the camera looks at
 * them. Both components find the main camera when they have none, and wait for a later frame if
 * there is still none. FlareLayerSettings::Face does the turning and scaling for both; the
 * collection first drops billboards that are not in front of the camera, while the single flare is
 * always passed on.
 */
#include "presentation/atmosphere/lighting/flare_billboards.h"

#include "engine/core/type_table.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {
namespace {

/// The cosine of the angle between the camera's axis and the way to the billboard.
float Alignment(const Engine::SceneObject& billboard, const Engine::Camera& camera) {
    const Engine::SceneObject& eye = camera.Object();
    return Engine::Dot(Engine::Normalized(billboard.Position() - eye.Position()), eye.Forward());
}

// Both tables below share these fields, since BillboardFaceCamera inherits FlareLayerSettings. The
// reference returned may point to the caller's temporary, so it must be used up within the same
// statement.
template <class Table>
Table& DescribeFlare(Table&& table) {
    return table.Field("widthScale", &FlareLayerSettings::widthScale)
        .Field("heightScale", &FlareLayerSettings::heightScale)
        .Field("zRotation", &FlareLayerSettings::zRotation)
        .Field("highlightConeSize", &FlareLayerSettings::highlightConeSize)
        .Field("minimumSize", &FlareLayerSettings::minimumSize)
        .Field("maximumSize", &FlareLayerSettings::maximumSize)
        .Field("angleConeMaxSize", &FlareLayerSettings::angleConeMaxSize);
}

}  // namespace

ENGINE_TABLE(FlareLayerSettings) = DescribeFlare(Engine::ClassTable<FlareLayerSettings>());

ENGINE_TABLE(BillboardFaceCamera) =
    DescribeFlare(Engine::ClassTable<BillboardFaceCamera, Engine::Component>())
        .Field("camera", &BillboardFaceCamera::camera);

ENGINE_TYPE(LightFlareCollectionFaceCamera, Engine::Component)
    .Field("camera", &LightFlareCollectionFaceCamera::camera)
    .Field("BaseLayerSettings", &LightFlareCollectionFaceCamera::BaseLayerSettings)
    .Field("SparkleLayerSettings", &LightFlareCollectionFaceCamera::SparkleLayerSettings)
    .Field("BaseLayerList", &LightFlareCollectionFaceCamera::BaseLayerList)
    .Field("SparkleLayerList", &LightFlareCollectionFaceCamera::SparkleLayerList);

void FlareLayerSettings::Face(Engine::SceneObject& billboard, const Engine::Camera& camera) const {
    // The cone's width is added to the cosine, so full size is reached at the cone's edge and not
    // only on the axis: at 60 degrees cone is 0.5, and a billboard 60 degrees off gives 0.5 + 0.5
    // = 1.
    const float cone = 1 - std::cos(angleConeMaxSize * Engine::kDegToRad);
    // The clamp keeps the power's base between 0 and 1. With the defaults, a billboard 30 degrees
    // off the axis gives 0.866 to the 10th, about 0.24, and so a size near 3.1.
    const float glare =
        std::pow(Engine::Clamp01(cone + Alignment(billboard, camera)), highlightConeSize);
    const float size = Engine::Lerp(minimumSize, maximumSize, glare);
    const Engine::SceneObject& eye = camera.Object();
    billboard.LookAt(eye.Position(),
                     eye.Rotation() * Engine::AngleAxis(zRotation, Engine::kForward) * Engine::kUp);
    billboard.SetLocalScale({size * widthScale, size * heightScale, 1});
}

void LightFlareCollectionFaceCamera::Update() {
    if (!camera) camera = Engine::Camera::Main();
    if (!camera) return;
    UpdateBillboards(*camera, BaseLayerList, BaseLayerSettings);
    UpdateBillboards(*camera, SparkleLayerList, SparkleLayerSettings);
}

void LightFlareCollectionFaceCamera::UpdateBillboards(const Engine::Camera& camera,
                                                      const Billboards& billboardList,
                                                      const FlareLayerSettings& settings) {
    for (Engine::SceneObject* billboard : billboardList) {
        // Zero is exactly side-on. Billboards there or behind keep their last rotation and scale.
        if (Alignment(*billboard, camera) > 0) settings.Face(*billboard, camera);
    }
}

void BillboardFaceCamera::Update() {
    if (!camera) camera = Engine::Camera::Main();
    if (camera) Face(Object(), *camera);
}

}  // namespace HockeyBase
