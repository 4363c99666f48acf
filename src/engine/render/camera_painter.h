#pragma once

#include "engine/core/per_application.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"

namespace Engine {

class Camera;

/// Draws what one camera sees. Needs the graphics device.
class CameraPainter {
public:
    static CameraPainter& Get() { return PerApplication<CameraPainter>(); }

    /// Whether the camera must draw off screen, for its depth to be read.
    static bool ReadsDepth(const Camera& camera);

    /// Into the window if `target` is null.
    void Paint(const Camera& camera, RenderTarget* target);

private:
    void Gather(const View& view);
    /// False if there is nothing to mirror in.
    bool PaintReflection(const Camera& camera, const View& view);

    DrawList _list;
    RenderTarget _reflection{1, 1};
};

}  // namespace Engine
