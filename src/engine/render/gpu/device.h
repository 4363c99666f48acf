#pragma once

#include <array>
#include <optional>

#include "engine/render/assets/texture.h"
#include "engine/render/gpu/program.h"
#include "engine/render/graphics.h"
#include "engine/render/view.h"

namespace Engine {

class RenderTarget;

/// Whole pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace Engine

namespace Engine::Gpu {

/// The graphics context's state, and the one place that issues draw calls. There is one for as long
/// as a window is open.
class Device {
public:
    /// The context must be current, and stay so until this is destroyed.
    Device();
    Device(const Device&) = delete;
    ~Device();

    static bool Exists();
    static Device& Current();

    const DeviceFacts& Facts() const { return _facts; }
    const Texture& Plain(PlainTexture kind) const { return _plain[static_cast<std::size_t>(kind)]; }

    /// Draws from now on into `target`, or into the window if that is null.
    void BeginPass(RenderTarget* target, PixelRect viewport, const View& view);
    /// Clears depth and stencil, and the colour if one is given.
    void Clear(std::optional<Color> color, PixelRect area);
    /// Lets the rest of the pass measure its distance to what `target` holds now.
    void ShareDepth(RenderTarget& target, float nearDistance, float farDistance);
    /// What `Reflection()` gives in the passes that follow.
    void ShareReflection(RenderTarget* reflection);

    /// Takes a texture now, and not when it is first drawn with.
    void Upload(const Texture& texture);
    void Draw(const DrawItem& item);
    /// Whatever the shader says, with no depth and both sides.
    void DrawFlat(const DrawItem& item);

    /// What was drawn since this was last called.
    DrawCounts TakeCounts() { return std::exchange(_counts, {}); }
    void Finish();

    /// Draws are counted, but no pass, clear or draw reaches the driver.
    bool IsRehearsing = false;

private:
    void Count(const DrawItem& item);
    void Draw(const DrawItem& item, const RenderState& state);
    void Apply(const RenderState& state);
    void DrawInstances(const DrawItem& item);

    DeviceFacts _facts;
    std::array<Texture, 5> _plain;
    Handle _instances;
    View _view;
    PassValues _pass;
    std::optional<RenderState> _state;
    DrawCounts _counts;
};

}  // namespace Engine::Gpu
