/*
 * Rebuilds one shared mesh each frame with a camera-facing quad for each lamp near the centre of
 * the main camera's view. OnStart gathers the lamps and hands the mesh to this object's renderer;
 * LateUpdate then empties it, refills it through AddGlow and marks it as changed.
 */
#include "presentation/atmosphere/markers/fancy_spot_lights.h"

#include "engine/core/type_table.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {
namespace {

/// Half the size of a full glow, in metres.
constexpr float kGlowWidth = 12.0f;
constexpr float kGlowHeight = 6.0f;
/// The cosine of the widest angle off the camera's axis at which a lamp glows.
constexpr float kMinAngleBetween = 0.99f;
// Stretches the cosines from 0.99 to 1 into a size from 0 to about 1: a cosine of 0.995 gives
// 0.005 * 100.0001, or half size.
constexpr float kMinAngleBetweenScale = 100.0001f;

}  // namespace

ENGINE_TYPE(FancySpotLights, Engine::Component)
    .Field("spotLightsParent", &FancySpotLights::spotLightsParent);

void FancySpotLights::OnStart() {
    if (!spotLightsParent) return;
    collectionAllSpotLights();
    mGlowMesh = std::make_shared<Engine::Mesh>();
    Object().GetComponent<Engine::MeshRenderer>()->SharedMesh = mGlowMesh;
}

void FancySpotLights::collectionAllSpotLights() {
    for (Engine::SceneObject* child : spotLightsParent->Children()) {
        if (child->GetComponent<Engine::MeshRenderer>()) spotLights.emplace_back(child);
    }
}

void FancySpotLights::LateUpdate() {
    const Engine::Camera* camera = Engine::Camera::Main();
    // An empty list also covers a missing parent, for which OnStart made no mesh to clear.
    if (spotLights.empty() || !camera) return;

    const Engine::SceneObject& eye = camera->Object();
    mGlowMesh->Clear();
    for (const Engine::SceneObject* lamp : spotLights) {
        const float cosine =
            Engine::Dot(eye.Forward(), Engine::Normalized(lamp->Position() - eye.Position()));
        if (cosine < kMinAngleBetween) continue;
        AddGlow(eye, lamp->Position(), (cosine - kMinAngleBetween) * kMinAngleBetweenScale);
    }
    mGlowMesh->MarkChanged();
}

void FancySpotLights::AddGlow(const Engine::SceneObject& camera, Engine::Vector3 centre,
                              float size) {
    const auto first = static_cast<std::uint32_t>(mGlowMesh->Positions.size());
    for (const Engine::Vector2& uv : {Engine::Vector2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        // Texture v runs downwards: uv (0, 0) becomes the top left corner (-12, 6), before the
        // scaling by size.
        const Engine::Vector3 corner((2 * uv.x - 1) * kGlowWidth, (1 - 2 * uv.y) * kGlowHeight, 0);
        mGlowMesh->Positions.push_back(centre + camera.TransformDirection(corner * size));
        mGlowMesh->Uvs.push_back(uv);
    }
    // The two triangles share the edge between corners 1 and 2; adding first skips the quads
    // already in the mesh.
    for (const std::uint32_t index : {0, 1, 2, 2, 1, 3})
        mGlowMesh->Indices.push_back(first + index);
}

}  // namespace HockeyBase
