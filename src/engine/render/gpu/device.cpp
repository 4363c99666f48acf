/*
 * Keeps the GL state for one window and turns draw items into GL calls. A caller begins a pass,
 * clears, and draws; each draw picks a shader variant, binds the mesh, applies the render state
 * and sets the winding before its triangles are issued. `Apply` remembers the last state and skips
 * repeats, so the settings it covers must not be changed behind its back. While rehearsing, draws
 * end at the counters.
 */
#include "engine/render/gpu/device.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/shader.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"
#include "engine/text/strings.h"

namespace Engine::Gpu {
namespace {

constexpr GLenum kMaxAnisotropyQuery = 0x84FF;

// Belongs to the window, not to the application.
Device* currentDevice = nullptr;

std::string TextOf(GLenum fact) {
    const GLubyte* text = glGetString(fact);
    // `glGetString` gives null on failure, from which no string may be built.
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool IsSoftware(std::string_view deviceName) {
    return Contains(deviceName, "llvmpipe") || Contains(deviceName, "softpipe");
}

Texture OnePixel(Pixel color) {
    Texture texture(Image(1, 1, color));
    texture.HasMipMaps = false;
    texture.IsSmooth = false;
    return texture;
}

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

void SetBlending(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Off);
    switch (mode) {
        case BlendMode::Off: break;
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

// Instances take precedence: an item that has both instances and bones is drawn as instanced.
Placement PlacementOf(const DrawItem& item) {
    if (!item.instances.empty()) return Placement::Instanced;
    return item.bones.empty() ? Placement::Rigid : Placement::Skinned;
}

const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Device::Device()
    : _facts{TextOf(GL_RENDERER), TextOf(GL_VENDOR)},
      _plain{OnePixel({255, 255, 255, 255}), OnePixel({0, 0, 0, 255}), OnePixel({0, 0, 0, 0}),
             OnePixel({128, 128, 128, 255}), OnePixel({128, 128, 255, 255})} {
    currentDevice = this;
    glGetIntegerv(GL_MAX_SAMPLES, &_facts.maxSamples);
    // In software one anisotropic sample of a surface seen edge-on can take seconds.
    if (!IsSoftware(_facts.name) && Contains(TextOf(GL_EXTENSIONS), "texture_filter_anisotropic")) {
        glGetIntegerv(kMaxAnisotropyQuery, &_facts.maxAnisotropy);
    }
    glDepthFunc(GL_LEQUAL);
    // With the stencil test on, a pixel passes only while its stencil is 0, and drawing it raises
    // that to 1, so overlapping triangles touch it once until the next clear.
    glStencilFunc(GL_EQUAL, 0, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glDisable(GL_DITHER);
    // These constants stand in when a mesh supplies no such array: white, a normal pointing up,
    // and full weight on the first bone.
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib4f(kNormal, 0, 1, 0, 0);
    glVertexAttrib4f(kBoneWeights, 1, 0, 0, 0);
    // The pass refers to the device's own `_view`, so `BeginPass` only has to overwrite that.
    // Copying a device would break this link.
    _pass.view = &_view;
    ShareReflection(nullptr);
}

Device::~Device() {
    // Comes before the members are destroyed, so that releasing `_instances` afterwards makes no
    // GL call.
    Handle::AbandonAll();
    currentDevice = nullptr;
}

bool Device::Exists() {
    return currentDevice != nullptr;
}

Device& Device::Current() {
    if (!currentDevice) throw std::logic_error("There is no graphics device");
    return *currentDevice;
}

void Device::BeginPass(RenderTarget* target, PixelRect viewport, const View& view) {
    if (IsRehearsing) return;
    if (target) {
        target->BindForDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    _view = view;
    // The serial changes whenever the pass values do, here and in `ShareDepth`.
    ++_pass.serial;
    _pass.pixelSize = 1.0f / (target ? Vector2(target->Width(), target->Height()) : Screen::Size());
    // Depth shared in an earlier pass doesn't carry over: each pass starts without a range until
    // `ShareDepth` sets one.
    _pass.sceneDepthRange = {};
    _pass.time = Time::Now();
}

void Device::Clear(std::optional<Color> color, PixelRect area) {
    if (IsRehearsing) return;
    // `glClear` obeys the depth mask, which the last draw may have turned off, so the default
    // state is applied first.
    Apply(RenderState{});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // `glClear` ignores the viewport. Only the scissor keeps it from wiping the rest of the
    // target, as when two cameras share a window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void Device::ShareDepth(RenderTarget& target, float nearDistance, float farDistance) {
    glActiveTexture(GL_TEXTURE0 + kSceneDepthUnit);
    target.BindDepth();
    ++_pass.serial;
    _pass.sceneDepthRange = {nearDistance, farDistance};
}

void Device::ShareReflection(RenderTarget* reflection) {
    if (IsRehearsing) return;
    glActiveTexture(GL_TEXTURE0 + kReflectionUnit);
    // Null binds a plain texture in its place, so the unit never keeps an earlier reflection.
    reflection ? reflection->BindColor() : Plain(PlainTexture::Clear).Bind();
}

void Device::Upload(const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + kFirstPropertyUnit);
    texture.Bind();
}

void Device::Draw(const DrawItem& item) {
    if (const auto& shader = item.material->GetShader()) Draw(item, shader->Source().state);
}

void Device::DrawFlat(const DrawItem& item) {
    const auto& shader = item.material->GetShader();
    if (!shader) return;
    // Only the blend mode is taken from the shader.
    Draw(item, {.blend = shader->Source().state.blend,
                .cull = CullMode::Off,
                .writesDepth = false,
                .testsDepth = false});
}

void Device::Draw(const DrawItem& item, const RenderState& state) {
    const auto [first, count] = item.range;
    // A range that runs past the indices is skipped whole: first 3 and count 6 on a mesh of 6
    // indices would end at 9.
    if (count == 0 || std::size_t{first} + count > item.mesh->Indices.size()) return;
    // Returns before a shader variant or mesh buffer is asked for, so a rehearsal needs neither.
    if (IsRehearsing) return Count(item);
    Program* program =
        item.material->GetShader()->Variant(PlacementOf(item), Quality().ShaderDetail());
    if (!program || !item.mesh->Buffers().Bind(*item.mesh)) return;

    program->Use(_pass, item);
    Apply(state);
    // Our axes are the mirror image of the device's, so a front face winds clockwise.
    const bool isInsideOut = (glm::determinant(glm::mat3(item.model)) < 0) != _view.isMirrored;
    // A scale of (-1, 1, 1) has a negative determinant and reverses the winding, and a mirrored
    // view reverses it again, so both together cancel out. Only `model` is tested, not the
    // instance matrices.
    glFrontFace(isInsideOut ? GL_CCW : GL_CW);
    if (item.instances.empty()) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       ByteOffset(first * sizeof(std::uint32_t)));
    } else {
        DrawInstances(item);
    }
    Count(item);
}

void Device::Count(const DrawItem& item) {
    ++_counts.drawCalls;
    // Three indices make a triangle: 36 indices with 10 instances count as 120, and without
    // instances as 12.
    _counts.triangles +=
        static_cast<int>(item.range.Count / 3 * std::max<std::size_t>(item.instances.size(), 1));
}

void Device::Finish() {
    glFinish();
}

void Device::DrawInstances(const DrawItem& item) {
    if (!_instances) _instances.Create(Handle::Kind::Buffer);
    // Must be bound before the attribute pointers are set, since each takes the buffer bound at
    // that moment.
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(item.instances)), item.instances.data(),
                 GL_STREAM_DRAW);
    // A matrix attribute fills four consecutive locations, one column of four floats each. The
    // divisor of 1 moves on once per instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kInstanceMatrix + column);
        glVertexAttribPointer(kInstanceMatrix + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              ByteOffset(column * sizeof(Vector4)));
        glVertexAttribDivisor(kInstanceMatrix + column, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.range.Count), GL_UNSIGNED_INT,
                            ByteOffset(item.range.First * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(item.instances.size()));
    // The enabled flags stay with the bound vertex array object, so a later plain draw of this
    // mesh would still read the instance buffer.
    for (GLuint column = 0; column < 4; ++column) {
        glDisableVertexAttribArray(kInstanceMatrix + column);
    }
}

void Device::Apply(const RenderState& state) {
    // `_state` starts empty and equals no state, so the first call sets everything.
    if (_state == state) return;
    _state = state;
    SetBlending(state.blend);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    glDepthMask(state.writesDepth);
    Switch(GL_STENCIL_TEST, state.drawsPixelsOnce);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthBias != 0.0f);
    glPolygonOffset(state.depthBias, state.depthBias);
}

}  // namespace Engine::Gpu
