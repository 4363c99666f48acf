/*
 * Runs the drawing phase of each frame. `DrawFrame` lists the cameras by depth, picks the window
 * or an off-screen target, lets each camera run its hooks and paint, and then puts the overlays on
 * top and serves the captures. The functions below it only change the state that the next frame
 * reads, or pass a request to the device. Without a device the camera hooks still run, but nothing
 * is painted.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/scratch_vector.h"
#include "engine/core/stable_sort.h"
#include "engine/platform/screen.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/shader.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/camera_painter.h"
#include "engine/render/gpu/device.h"
#include "engine/render/overlay.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/frame.h"

namespace Engine::Graphics {
namespace {

constexpr float kOverlayDepthRange = 1e5f;

// One for each application. The scene target starts at 1 by 1 and takes no device memory until it
// is first bound for drawing.
struct FrameState {
    std::vector<Overlay*> overlays;
    std::vector<std::function<void(Image)>> captures;
    std::vector<Ref<Camera>> cameras;
    RenderTarget scene{1, 1};
    DrawCounts counts;
    bool drawsIntoWindow = false;
    bool isScreenCovered = false;
};

FrameState& State() {
    return PerApplication<FrameState>();
}

// One unit is one pixel, with the origin at the bottom left. The pass that is returned knows only
// its size; the target is whatever the device was last told to begin, so draw with it before
// another pass begins.
OverlayPass BeginOverlay(RenderTarget* target, int width, int height) {
    const Vector2 size(width, height);
    const View view{.projection = glm::orthoRH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepthRange,
                                                  kOverlayDepthRange),
                    .isOrthographic = true};
    Gpu::Device::Current().BeginPass(target, {0, 0, width, height}, view);
    return OverlayPass(size);
}

/// Their hooks may enable, disable or destroy cameras, so the frame works on its own list.
void ListCameras(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    for (Camera* camera : RenderWorld::Get().cameras) {
        const auto depthOf = [](const Ref<Camera>& listed) { return listed->Depth; };
        // Inserting after all equal depths keeps cameras of one depth in the order of the world's
        // list: depths 0, 1, 0 become first, third, second.
        cameras.insert(std::ranges::upper_bound(cameras, camera->Depth, {}, depthOf), camera);
    }
}

/// Where the cameras draw the screen's picture: null for straight into the window.
RenderTarget* BeginScreen(FrameState& state) {
    // The window's depth cannot be sampled as a texture, so one camera that reads depth is enough
    // to move the whole screen into the scene target. `AntiAliasing` of 0 or 1 asks for no extra
    // samples.
    const bool readsDepth = std::ranges::any_of(
        state.cameras, [](const Camera* camera) { return CameraPainter::ReadsDepth(*camera); });
    const bool isOffScreen = readsDepth || Quality().AntiAliasing > 1 || !state.captures.empty();
    RenderTarget* target =
        isOffScreen && !Gpu::Device::Current().IsRehearsing ? &state.scene : nullptr;
    if (target) target->Resize(Screen::Width(), Screen::Height(), Quality().AntiAliasing);

    // Begun only so that the clear reaches the right target; the overlay pass itself is dropped.
    // The screen is therefore black even if no camera paints it.
    BeginOverlay(target, Screen::Width(), Screen::Height());
    Gpu::Device::Current().Clear(kBlack, {0, 0, Screen::Width(), Screen::Height()});
    return target;
}

void DrawOverlays(FrameState& state, RenderTarget* target) {
    OverlayPass pass = BeginOverlay(target, Screen::Width(), Screen::Height());
    // Sorting a copy leaves `overlays` in the order of adding, on which the stable sort relies for
    // equal orders.
    ScratchVector<Overlay*> byOrder(state.overlays.begin(), state.overlays.end());
    StableSort(byOrder, std::less(), &Overlay::OverlayOrder);
    for (Overlay* overlay : byOrder) overlay->Draw(pass);
}

void FinishScreen(FrameState& state, RenderTarget* target) {
    if (state.captures.empty()) {
        // The interface smooths its own edges, and is cheaper without the samples.
        if (target) target->CopyToWindow();
        DrawOverlays(state, nullptr);
    } else {
        // A captured picture shows the overlays too, so here they go into the target before it is
        // copied or read.
        DrawOverlays(state, target);
        if (state.drawsIntoWindow) target->CopyToWindow();
        Image picture = target->ReadPixels();
        // Blending can leave any alpha in the target, and the picture should be opaque.
        for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
        // The list is emptied before the calls, so a receiver that asks for another capture gets
        // the next frame and does not disturb this loop. Each receiver is given its own copy.
        for (const auto& receive : std::exchange(state.captures, {})) receive(picture);
    }
    state.counts = Gpu::Device::Current().TakeCounts();
}

/// They are decoded side by side, but the device takes one a frame, so that none is held up long.
void PreloadTextures() {
    const Texture* ready = nullptr;
    for (const Renderer* renderer : RenderWorld::Get().renderers) {
        // The walk goes on after a ready texture is found, so that the others get their `Preload`
        // call too. If several are ready, the last one found is uploaded and the rest wait for
        // later frames.
        for (const auto& material : renderer->Materials) {
            if (!material) continue;
            for (const auto& [name, texture] : material->Properties().Textures()) {
                if (texture && texture->Preload()) ready = texture.get();
            }
        }
    }
    if (ready) Gpu::Device::Current().Upload(*ready);
}

void DrawFrame() {
    FrameState& state = State();
    ListCameras(state.cameras);
    const bool isDrawn = HasDevice() && (state.drawsIntoWindow || !state.captures.empty());
    // The result is dropped on purpose: whatever was counted between frames must not show in this
    // one's counts.
    if (HasDevice()) Gpu::Device::Current().TakeCounts();
    RenderTarget* screen = isDrawn ? BeginScreen(state) : nullptr;

    for (const Ref<Camera>& camera : state.cameras) {
        // An earlier camera's hook may have destroyed this one since the list was made.
        if (!camera) continue;
        Guarded(*camera, [&] {
            camera->OnPreRender();
            // Read after `OnPreRender`, so a target that the hook sets is used in this same frame.
            // A camera with its own target paints even while the screen is covered.
            RenderTarget* target = camera->Target ? camera->Target.get() : screen;
            if (isDrawn && (camera->Target || !state.isScreenCovered))
                CameraPainter::Get().Paint(*camera, target);
            camera->OnPostRender();
        });
    }
    if (isDrawn && state.isScreenCovered) PreloadTextures();
    if (isDrawn) FinishScreen(state, screen);
    if (isDrawn) RenderWorld::Get().hasNewRenderers = false;
    // Cleared even when nothing was drawn, or requests would pile up and appear in a later frame.
    RenderWorld::Get().instancedDraws.clear();
}

const FrameSystem kDrawing(FramePhase::Drawing, &DrawFrame);

}  // namespace

bool HasDevice() {
    return Gpu::Device::Exists();
}

DeviceFacts Facts() {
    return HasDevice() ? Gpu::Device::Current().Facts() : DeviceFacts{};
}

// Only the address is kept, so an overlay has to be removed before it is destroyed. Added twice,
// it is drawn twice, and one removal takes out both entries.
void AddOverlay(Overlay& overlay) {
    State().overlays.push_back(&overlay);
}

void RemoveOverlay(Overlay& overlay) {
    std::erase(State().overlays, &overlay);
}

// 1023 placements are taken; 1024 are refused as a whole, with an error, not cut short. The
// placements are copied, so the caller's span may end with the call.
void DrawMeshInstanced(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       std::span<const Matrix4> placements, int layer) {
    if (placements.size() > kMaxInstances) {
        return Log::Error("One draw takes {} instances, not {}", kMaxInstances, placements.size());
    }
    if (!mesh || placements.empty() || !HasDevice()) return;
    RenderWorld::Get().instancedDraws.push_back(
        {std::move(mesh), std::move(material), {placements.begin(), placements.end()}, layer});
}

// The frame itself counts as recent: for frame 100, something last drawn in 100 stays and
// something last drawn in 99 goes.
void ForgetUndrawnSince(int frame) {
    Resources::ForEachLoaded<Texture>([frame](Texture& texture) {
        if (texture.LastDrawnFrame() < frame) texture.ForgetDeviceCopy();
    });
    Resources::ForEachLoaded<Shader>([frame](Shader& shader) {
        if (shader.LastDrawnFrame() < frame) shader.ForgetVariants();
    });
}

void SetDrawsIntoWindow(bool draws) {
    State().drawsIntoWindow = draws;
}

void SetScreenCovered(bool isCovered) {
    State().isScreenCovered = isCovered;
}

// Requests made before the same frame all receive that frame's picture. Without a device the
// receiver is dropped and never called.
void CaptureNextFrame(std::function<void(Image)> receive) {
    if (HasDevice()) State().captures.push_back(std::move(receive));
}

void SetRehearsing(bool rehearses) {
    if (HasDevice()) Gpu::Device::Current().IsRehearsing = rehearses;
}

void WaitUntilDrawn() {
    if (HasDevice()) Gpu::Device::Current().Finish();
}

DrawCounts LastCounts() {
    return State().counts;
}

}  // namespace Engine::Graphics
