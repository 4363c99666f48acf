/*
 * Draws into renderbuffers, which may be multisampled, and copies them into plain textures when
 * the picture is to be sampled, shown or read. Device objects are made on first use: `_drawn`
 * stands for all of them, so when it is empty, after a resize or a lost context, the next binding
 * makes the whole set again. The last clear colour is kept meanwhile and fills the new storage.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/render/gpu/device.h"

namespace Engine {
namespace {

using Kind = Gpu::Handle::Kind;

// Clamps before rounding: 0.5 becomes 127.5 and then 128, and 1.5 becomes 255.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples) {
    Resize(width, height, samples);
}

// A minimized window's 0 by 720 becomes 1 by 720, and 0 samples become 1. Asking for the present
// size changes nothing, which makes a call in each frame cheap; any change discards the drawn
// picture.
void RenderTarget::Resize(int width, int height, int samples) {
    width = std::clamp(width, 1, Image::kMaxSide);
    height = std::clamp(height, 1, Image::kMaxSide);
    samples = std::max(samples, 1);
    if (width == _width && height == _height && samples == _samples) return;
    _width = width;
    _height = height;
    _samples = samples;
    _drawn.Release();
}

void RenderTarget::Allocate() {
    const auto attachTexture = [&](Gpu::Handle& texture, GLenum format, GLenum place,
                                   GLint filter) {
        glBindTexture(GL_TEXTURE_2D, texture.Create(Kind::Texture));
        glTexStorage2D(GL_TEXTURE_2D, 1, format, _width, _height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, place, GL_TEXTURE_2D, texture.Id(), 0);
    };
    // Making textures binds them, and this unit keeps that away from the scene depth and
    // reflection units, 0 and 1.
    glActiveTexture(GL_TEXTURE0 + Gpu::kFirstPropertyUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Create(Kind::Framebuffer));
    attachTexture(_colorTexture, GL_RGBA8, GL_COLOR_ATTACHMENT0, GL_LINEAR);
    // Depth textures cannot be filtered linearly, so this one has to be nearest.
    attachTexture(_depthTexture, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, GL_NEAREST);

    // Asking for 8 where the device allows 4 gives 4. A request for one sample becomes 0, plain
    // storage.
    const int samples =
        _samples > 1 ? std::min(_samples, Gpu::Device::Current().Facts().maxSamples) : 0;
    const auto attachBuffer = [&](Gpu::Handle& buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(Kind::Renderbuffer));
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.Id());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Create(Kind::Framebuffer));
    // The formats repeat those of the textures, because multisampled contents can only be resolved
    // into the same format.
    attachBuffer(_drawnColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attachBuffer(_drawnDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    // New storage has undefined contents until it is cleared.
    Gpu::Device::Current().Clear(_clearColor, {0, 0, _width, _height});
}

void RenderTarget::BindForDrawing() {
    if (!_drawn) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Id());
}

// Without storage, the colour is only noted, and `Allocate` applies it later.
void RenderTarget::Clear(Color color) {
    _clearColor = color;
    if (!_drawn) return;
    BindForDrawing();
    Gpu::Device::Current().Clear(color, {0, 0, _width, _height});
}

// `BindForDrawing` sets both the read and the draw side; only the draw side is then moved, so the
// copy runs from `_drawn` to `_resolved`. Binding `_drawn` again lets drawing go on where it was.
void RenderTarget::Resolve(unsigned buffers) {
    BindForDrawing();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Id());
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, buffers, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Id());
}

void RenderTarget::BindColor() {
    Resolve(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, _colorTexture.Id());
}

void RenderTarget::BindDepth() {
    Resolve(GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, _depthTexture.Id());
}

void RenderTarget::CopyToWindow() {
    // Samples resolve only into their own format, which the window's need not be.
    Resolve(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copies pixel for pixel without scaling, so the target should have the window's size.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

// The region is counted from the bottom left, as the device does. A target without storage gives a
// picture filled with its clear colour and allocates nothing.
Image RenderTarget::ReadPixels(int x, int y, int width, int height) {
    const auto& [r, g, b, a] = _clearColor;
    Image image(width, height, {ToByte(r), ToByte(g), ToByte(b), ToByte(a)});
    if (!_drawn) return image;

    Resolve(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Id());
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // The device gives the bottom row first, while the image starts at the top.
    image.FlipVertically();
    return image;
}

}  // namespace Engine
