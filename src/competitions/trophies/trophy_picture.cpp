/*
 * Photographs a trophy model once and hands the picture to the image on the same object. OnEnable
 * builds a small studio far from the scene, renders it by hand into a target of its own, copies
 * the pixels into a texture and tears the studio down again, all within the one call. The studio's
 * layer and the camera's mask belong together: both come from kStudioLayer.
 */
#include "competitions/trophies/trophy_picture.h"

#include <memory>

#include "engine/core/type_table.h"
#include "engine/math/rotation.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"

namespace Championship {

ENGINE_TYPE(TrophyPicture, Engine::Component)
    .Field("Model", &TrophyPicture::Model)
    .Field("Size", &TrophyPicture::Size)
    .Field("Turn", &TrophyPicture::Turn);

namespace {

constexpr int kStudioLayer = 28;
const Engine::Vector3 kStudio{0, -120, 0};
/// The trophies stand about 0.45 m tall: seen from a little above, they fill the picture.
const Engine::Vector3 kCamera{0, 0.42f, -1.5f};
const Engine::Vector3 kAimedAt{0, 0.215f, 0};
// At 1.5 m a view of 19 degrees spans about 0.5 m, which leaves a narrow margin around a trophy of
// 0.45 m.
constexpr float kFieldOfView = 19.0f;

}  // namespace

void TrophyPicture::OnEnable() {
    auto* image = Object().GetComponent<Engine::UI::Image>();
    // Without an image or a model nothing is marked as taken, so a later enabling tries again.
    if (_taken || !image || Model.empty()) return;
    _taken = true;

    Engine::SceneObject& studio = Engine::SceneObject::Create("TrophyStudio");
    studio.SetPosition(kStudio);
    Engine::SceneObject& trophy = Engine::Instantiate(Model, &studio);
    trophy.SetLocalPosition({0, 0, 0});
    trophy.SetLocalRotation(Engine::FromEuler(0, Turn, 0));
    trophy.SetLayerRecursively(kStudioLayer);

    Engine::SceneObject& lens = Engine::SceneObject::Create("Camera", &studio);
    // Inactive, the camera takes no part in the frame's own drawing; the one picture comes from
    // the Render call below.
    lens.SetActive(false);
    lens.SetPosition(kStudio + kCamera);
    lens.LookAt(kStudio + kAimedAt);
    auto& camera = lens.AddComponent<Engine::Camera>();
    camera.FieldOfView = kFieldOfView;
    camera.NearClip = 0.1f;
    camera.FarClip = 5.0f;
    camera.BackgroundColor = Engine::kClear;
    camera.CullingMask = 1u << kStudioLayer;
    camera.Target = std::make_shared<Engine::RenderTarget>(Size, Size, 4);
    camera.Target->Clear(Engine::kClear);
    camera.Render();

    auto texture = std::make_shared<Engine::Texture>(camera.Target->ReadPixels());
    texture->SetAssetName(Model + "-picture");
    texture->Wrap = Engine::TextureWrap::Clamp;
    image->Sprite = Engine::UI::Sprite(std::move(texture));
    // Out of the way at once: another picture may be taken in this frame, before it is gone.
    studio.SetActive(false);
    Engine::Destroy(&studio);
}

}  // namespace Championship
