#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/math/vector.h"

namespace Engine {

class Image;
class Material;
class Mesh;
class Overlay;
class OverlayPass;
class RenderTarget;

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

struct DeviceFacts {
    std::string name;
    std::string vendor;
    int maxAnisotropy = 1;
    int maxSamples = 0;
};

/// The frame's drawing. Everything here is harmless without a graphics device.
namespace Graphics {

inline constexpr std::size_t kMaxInstances = 1023;

/// False when there is no window, on screen or off: then nothing is ever drawn.
bool HasDevice();
/// Empty without a device.
DeviceFacts Facts();

void AddOverlay(Overlay& overlay);
void RemoveOverlay(Overlay& overlay);

/// Draws the mesh at each of up to `kMaxInstances` placements, in this frame only.
void DrawMeshInstanced(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       std::span<const Matrix4> placements, int layer = 0);

/// Whether the frames are drawn into the window; otherwise only captured ones are drawn at all.
void SetDrawsIntoWindow(bool draws);
/// While something opaque fills the screen, the cameras do not draw into it, and the time goes
/// to loading the textures that they will need. Their hooks still
/// run.
void SetScreenCovered(bool isCovered);
/// Hands over the picture of the next frame, at the screen's size.
void CaptureNextFrame(std::function<void(Image)> receive);
/// For measuring: frames are culled, sorted and counted as ever, but nothing is drawn.
void SetRehearsing(bool rehearses);
/// Returns when the device has finished all that it was given.
void WaitUntilDrawn();
/// Of the last frame that was drawn.
DrawCounts LastCounts();
/// Has the device let go of the files' pictures and the compiled shaders that no frame has drawn
/// with since this one, as `Time::FrameCount` counts; they are made again when next drawn. For
/// after a change of scene that left much behind.
void ForgetUndrawnSince(int frame);

}  // namespace Graphics
}  // namespace Engine
