#pragma once

#include "engine/content/formats/image.h"
#include "engine/math/color.h"
#include "engine/render/gpu/handle.h"

namespace Engine {

/// Colour and depth off screen, for a camera or an overlay pass to draw into. Without a graphics
/// device it holds only the colour that it was last cleared to.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples = 1);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Samples() const { return _samples; }
    /// A new size or sample count loses what was drawn.
    void Resize(int width, int height, int samples = 1);

    void Clear(Color color);
    /// The rectangle whose bottom left corner is (x, y).
    Image ReadPixels(int x, int y, int width, int height);
    Image ReadPixels() { return ReadPixels(0, 0, _width, _height); }

    // For the device.
    void BindForDrawing();
    /// These make the picture so far the texture of the device's active unit.
    void BindColor();
    void BindDepth();
    void CopyToWindow();

private:
    void Allocate();
    /// Brings the textures up to date with what was drawn.
    void Resolve(unsigned buffers);

    int _width = 0;
    int _height = 0;
    int _samples = 1;
    Color _clearColor{0, 0, 0, 0};
    Gpu::Handle _drawn, _drawnColor, _drawnDepth;
    Gpu::Handle _resolved, _colorTexture, _depthTexture;
};

}  // namespace Engine
