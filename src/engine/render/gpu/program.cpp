/*
 * Builds one shader variant and feeds it for each draw. The constructor puts the prelude before
 * the shader's own text, compiles, links, and looks up where the properties live. `Use` then sends
 * the pass values when the pass has changed, the model matrix and bones for each item, and the
 * properties, whose last sent values are remembered. A uniform keeps its value inside the program
 * object, which is what makes skipping unchanged ones possible.
 */
#include "engine/render/gpu/program.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/device.h"

namespace Engine::Gpu {
namespace {

constexpr std::string_view kBiasSuffix = "_Bias";

// Serves shaders and programs alike, since both log readers have the same signature. A log longer
// than 4095 characters is cut, because the device also writes a terminating zero.
std::string Messages(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::string text(4096, '\0');
    GLsizei length = 0;
    read(object, static_cast<GLsizei>(text.size()), &length, text.data());
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void AttachStage(GLuint program, GLenum kind, const std::string& text, const ShaderSource& source) {
    const GLuint stage = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(stage, 1, &characters, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // It lasts for as long as the program holds it.
    glDeleteShader(stage);

    // The deletion above is only a mark while the stage is attached, so its status and log can
    // still be read. On a throw the `_program` handle is destroyed with the half-built object.
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        throw std::runtime_error(source.WithFileNames(Messages(stage, glGetShaderInfoLog)));
    }
}

// The item's own properties win over its material's. An own entry that holds a null texture counts
// as none, so the material's shows through.
const Texture* TextureOf(const DrawItem& item, PropertyId id) {
    const Texture* own = item.properties ? item.properties->GetTexture(id).get() : nullptr;
    return own ? own : item.material->GetTexture(id).get();
}

const Vector4* VectorOf(const DrawItem& item, PropertyId id) {
    const Vector4* own = item.properties ? item.properties->FindVector(id) : nullptr;
    return own ? own : item.material->Properties().FindVector(id);
}

}  // namespace

Program::Program(const ShaderSource& source, Placement placement, int detail) {
    const GLuint id = _program.Create(Handle::Kind::Program);
    AttachStage(id, GL_VERTEX_SHADER, VertexPrelude(placement, detail) + source.vertexText, source);
    AttachStage(id, GL_FRAGMENT_SHADER, FragmentPrelude(detail) + source.fragmentText, source);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(source.WithFileNames(Messages(id, glGetProgramInfoLog)));

    // `glUniform1i` writes to the current program, so this has to come before the texture units
    // are set. Those never change afterwards and are set just once.
    glUseProgram(id);
    _modelLocation = Locate("uModel");
    _bonesLocation = Locate("uBones");
    glUniform1i(Locate("uSceneDepth"), kSceneDepthUnit);
    glUniform1i(Locate("uReflection"), kReflectionUnit);
    LocateProperties(source);
}

// Gives -1 for a uniform that the linker dropped or the shader lacks; the device silently ignores
// values sent to -1, so callers need not check.
int Program::Locate(const char* name) const {
    return glGetUniformLocation(_program.Id(), name);
}

// Texture units are dealt out in the order of `_samplers`, starting at `kFirstPropertyUnit`, which
// is 2: the first sampler found gets 2, the next 3. A property that the program does not use is
// skipped and takes no unit. `Use` has to walk the list in the same order.
void Program::LocateProperties(const ShaderSource& source) {
    for (const ShaderProperty& property : source.properties) {
        const int location = Locate(property.name.c_str());
        if (location < 0) continue;
        if (property.components == 0) {
            glUniform1i(location, static_cast<GLint>(kFirstPropertyUnit + _samplers.size()));
            _samplers.push_back({property.name, property.defaultTexture});
            continue;
        }
        std::optional<PropertyId> biasOf;
        // A number called `_MainTex_Bias` belongs to the texture `_MainTex`, and by default takes
        // that texture's mip bias.
        if (property.name.ends_with(kBiasSuffix)) {
            biasOf = property.name.substr(0, property.name.size() - kBiasSuffix.size());
        }
        const auto& [x, y, z, w] = property.defaultValue;
        _numbers.push_back(
            {property.name, location, property.components, {x, y, z, w}, biasOf, {}});
    }
}

void Program::Use(const PassValues& pass, const DrawItem& item) {
    glUseProgram(_program.Id());
    // The serial is stored and compared in one step. It starts at -1, so a first pass with serial
    // 0 is still sent.
    if (std::exchange(_passSerial, pass.serial) != pass.serial) SendPass(pass);
    glUniformMatrix4fv(_modelLocation, 1, GL_FALSE, &item.model[0][0]);
    if (!item.bones.empty()) {
        // The shader's array has `kMaxBones` entries, 64, so a skeleton of 70 bones sends its
        // first 64.
        const auto count =
            static_cast<GLsizei>(std::min<std::size_t>(item.bones.size(), kMaxBones));
        glUniformMatrix3x4fv(_bonesLocation, count, GL_FALSE, &item.bones[0][0][0]);
    }
    for (Number& number : _numbers) Send(number, item);

    GLenum unit = GL_TEXTURE0 + kFirstPropertyUnit;
    for (const Sampler& sampler : _samplers) {
        glActiveTexture(unit++);
        const Texture* texture = TextureOf(item, sampler.id);
        (texture ? *texture : Device::Current().Plain(sampler.fallback)).Bind();
    }
}

void Program::SendPass(const PassValues& pass) const {
    const View& view = *pass.view;
    const Matrix4 viewProjection = view.projection * view.worldToView;
    glUniformMatrix4fv(Locate("uView"), 1, GL_FALSE, &view.worldToView[0][0]);
    glUniformMatrix4fv(Locate("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(Locate("uCameraPosition"), 1, &view.position.x);
    glUniform3fv(Locate("uLightDirection"), 1, &view.lightDirection.x);
    glUniform3fv(Locate("uLightColor"), 1, &view.lightColor.x);
    glUniform3fv(Locate("uAmbientColor"), 1, &view.ambientColor.x);
    glUniform2fv(Locate("uPixelSize"), 1, &pass.pixelSize.x);
    glUniform2fv(Locate("uSceneDepthRange"), 1, &pass.sceneDepthRange.x);
    glUniform1f(Locate("uTime"), pass.time);
}

// A value set on the item or material comes first, then the mip bias of the related texture, then
// the shader's default. The senders are indexed by component count less one, so 3 components
// choose `glUniform3fv`; the count has to be 1 to 4, and `LocateProperties` has already turned 0
// into a sampler.
void Program::Send(Number& number, const DrawItem& item) {
    Vector4 value = number.fallback;
    if (const Vector4* given = VectorOf(item, number.id)) {
        value = *given;
    } else if (const Texture* texture = number.biasOf ? TextureOf(item, *number.biasOf) : nullptr) {
        value.x = texture->MipBias;
    }
    // An empty `sent` equals no value, so the first call always sends, even a zero.
    if (number.sent == value) return;

    number.sent = value;
    constexpr decltype(&glUniform1fv) kSenders[] = {glUniform1fv, glUniform2fv, glUniform3fv,
                                                    glUniform4fv};
    kSenders[number.components - 1](number.location, 1, &value.x);
}

}  // namespace Engine::Gpu
