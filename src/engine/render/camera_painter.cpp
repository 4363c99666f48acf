/*
 * Draws one camera in two stages: a planar reflection into an off-screen target, if there is one
 * to show, and then the camera's own pass. Both stages fill the same `_list` through `Gather`, so
 * the reflection has to be drawn completely before the main view is gathered. The sorted list then
 * decides when depth is shared, between the solid and the see-through draws.
 */
#include "engine/render/camera_painter.h"

#include "engine/platform/screen.h"
#include "engine/render/assets/material.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/light.h"
#include "engine/render/planar_reflection.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/renderers/lod_group.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr int kDetailForDepth = 2;
constexpr int kReflectionShrink = 2;

std::uint32_t BitOf(int layer) {
    // The mask keeps the shift within 32 bits, so layer 33 shares the bit of layer 1.
    return 1u << (layer & 31);
}

// Sizes are held at zero or more because GL refuses a negative width or height for a viewport or
// scissor.
PixelRect Rounded(Rect rect) {
    return {RoundToInt(rect.x), RoundToInt(rect.y), std::max(RoundToInt(rect.width), 0),
            std::max(RoundToInt(rect.height), 0)};
}

// The first round accepts only lights on the camera's own layer, the second any light in its
// culling mask. A camera on layer 3 thus prefers a light on layer 3 to an earlier one on layer 0.
// If the mask leaves out its own layer, the first round matches nothing.
const Light* LightOf(const Camera& camera) {
    const std::uint32_t ownLayer = BitOf(camera.Object().Layer()) & camera.CullingMask;
    for (const std::uint32_t layers : {ownLayer, camera.CullingMask}) {
        for (const Light* light : RenderWorld::Get().lights) {
            if (BitOf(light->Object().Layer()) & layers) return light;
        }
    }
    return nullptr;
}

// Without a light the view keeps the lighting values that it had from `GetView`.
View LitView(const Camera& camera) {
    View view = camera.GetView();
    if (const Light* light = LightOf(camera)) {
        view.lightDirection = light->Object().Forward();
        view.lightColor = light->LightColor.ToVector() * light->Intensity;
        view.ambientColor = light->Ambient.ToVector();
    }
    return view;
}

void StartDecoding(const PropertyBlock& properties) {
    for (const auto& [name, texture] : properties.Textures()) {
        if (texture) texture->Preload();
    }
}

/// The first frame to draw them then waits for each picture only while the rest decode too.
void StartDecoding(const DrawList& list, std::span<const DrawList::Entry> entries) {
    for (const DrawList::Entry& entry : entries) {
        const DrawItem& item = list.ItemOf(entry);
        if (item.material) StartDecoding(item.material->Properties());
        if (item.properties) StartDecoding(*item.properties);
    }
}

}  // namespace

bool CameraPainter::ReadsDepth(const Camera& camera) {
    return camera.DepthTexture != DepthTextureMode::None && !camera.Orthographic &&
           Quality().ShaderDetail() >= kDetailForDepth;
}

void CameraPainter::Paint(const Camera& camera, RenderTarget* target) {
    Gpu::Device& device = Gpu::Device::Current();
    const View view = LitView(camera);
    // The levels are chosen from the camera's own view before either gathering, since `Gather`
    // leaves out renderers hidden by their group.
    for (LodGroup* group : RenderWorld::Get().lodGroups) group->Choose(view);
    // This must come before `BeginPass` below, because painting the reflection begins a pass of
    // its own.
    device.ShareReflection(PaintReflection(camera, view) ? &_reflection : nullptr);

    Gather(view);
    const PixelRect viewport = Rounded(camera.PixelViewport());
    device.BeginPass(target, viewport, view);
    if (camera.Clear == ClearMode::Color) device.Clear(camera.BackgroundColor, viewport);
    if (camera.Clear == ClearMode::DepthOnly) device.Clear(std::nullopt, viewport);

    const std::span<const DrawList::Entry> sorted = _list.Sorted();
    if (RenderWorld::Get().hasNewRenderers) StartDecoding(_list, sorted);
    bool isDepthDue = target && ReadsDepth(camera);
    for (const DrawList::Entry& entry : sorted) {
        // Entries are sorted by queue first, so this shares the depth once, just before the first
        // see-through draw, when all solid things are in it. With only solid entries it is never
        // shared.
        if (entry.queue > RenderQueue::kLastSolid && std::exchange(isDepthDue, false)) {
            device.ShareDepth(*target, camera.NearClip, camera.FarClip);
        }
        device.Draw(_list.ItemOf(entry));
    }
}

void CameraPainter::Gather(const View& view) {
    const RenderWorld& world = RenderWorld::Get();
    const Frustum frustum(view.projection * view.worldToView);
    _list.Begin(view);
    for (Renderer* renderer : world.renderers) {
        if (renderer->IsHiddenByLod() || !(BitOf(renderer->Object().Layer()) & view.layers))
            continue;
        Guarded(*renderer, [&] {
            const Bounds bounds = renderer->WorldBounds();
            // Leaves only the lambda: the loop goes on with the next renderer.
            if (!frustum.Touches(bounds)) return;
            // Must precede `Submit`, as `Add` takes distance and order from the last place set.
            _list.SetPlace(bounds.center, renderer->SortingOrder);
            renderer->Submit(_list);
        });
    }
    for (const RenderWorld::InstancedDraw& draw : world.instancedDraws) {
        if (!(BitOf(draw.layer) & view.layers)) continue;
        // Column 3 of a placement is its position. The whole group sorts where its first placement
        // stands, so `placements` must not be empty.
        _list.SetPlace(draw.placements.front()[3], 0);
        _list.Add({.mesh = draw.mesh.get(),
                   .range = draw.mesh->SubMesh(0),
                   .material = draw.material.get(),
                   .instances = draw.placements});
    }
}

bool CameraPainter::PaintReflection(const Camera& camera, const View& view) {
    const auto& reflections = RenderWorld::Get().reflections;
    // Only a camera that draws to the screen gets a reflection, and only the first mirror counts.
    if (camera.Target || reflections.empty()) return false;
    const PlanarReflection& mirror = *reflections.front();
    if (Quality().ShaderDetail() < mirror.MinimumDetail) return false;

    View mirrored = view.MirroredAt(mirror.Object().Position().y);
    mirrored.layers = 0;
    // A layer shows in the mirror only if both the mirror and the camera include it.
    for (const int layer : mirror.Layers) mirrored.layers |= BitOf(layer) & view.layers;
    Gather(mirrored);

    Gpu::Device& device = Gpu::Device::Current();
    // Target and viewport shrink alike to stay aligned: a 1920 by 1080 screen gives 960 by 540,
    // and a viewport starting at x = 960 then starts at 480.
    _reflection.Resize(Screen::Width() / kReflectionShrink, Screen::Height() / kReflectionShrink);
    _reflection.Clear(kClear);
    const auto [x, y, width, height] = Rounded(camera.PixelViewport());
    device.BeginPass(&_reflection,
                     {x / kReflectionShrink, y / kReflectionShrink, width / kReflectionShrink,
                      height / kReflectionShrink},
                     mirrored);
    for (const DrawList::Entry& entry : _list.Sorted()) {
        // See-through items are left out of the reflection.
        if (entry.queue <= RenderQueue::kLastSolid) device.Draw(_list.ItemOf(entry));
    }
    return true;
}

}  // namespace Engine
