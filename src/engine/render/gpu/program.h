#pragma once

#include <optional>
#include <vector>

#include "engine/render/assets/property_block.h"
#include "engine/render/assets/shader_source.h"
#include "engine/render/gpu/handle.h"
#include "engine/render/gpu/shader_prelude.h"

namespace Engine {
struct DrawItem;
struct View;
}  // namespace Engine

namespace Engine::Gpu {

/// Texture units that the engine fills; a shader's own textures follow them.
enum TextureUnit : unsigned { kSceneDepthUnit, kReflectionUnit, kFirstPropertyUnit };

/// What holds for every draw of one pass.
struct PassValues {
    int serial = 0;  ///< changes whenever the rest does
    const View* view = nullptr;
    Vector2 pixelSize{0.0f};
    Vector2 sceneDepthRange{0.0f};
    float time = 0.0f;
};

/// One compiled variant of a shader.
class Program {
public:
    /// Throws `std::runtime_error` with the compiler's messages.
    Program(const ShaderSource& source, Placement placement, int detail);

    bool IsAlive() const { return static_cast<bool>(_program); }
    /// Makes it current and gives it everything that `item` is drawn with.
    void Use(const PassValues& pass, const DrawItem& item);

private:
    struct Number {
        PropertyId id;
        int location;
        int components;
        Vector4 fallback;
        std::optional<PropertyId> biasOf;
        std::optional<Vector4> sent;
    };
    struct Sampler {
        PropertyId id;
        PlainTexture fallback;
    };

    int Locate(const char* name) const;
    void LocateProperties(const ShaderSource& source);
    void SendPass(const PassValues& pass) const;
    static void Send(Number& number, const DrawItem& item);

    Handle _program;
    std::vector<Number> _numbers;
    std::vector<Sampler> _samplers;
    int _modelLocation = -1;
    int _bonesLocation = -1;
    int _passSerial = -1;
};

}  // namespace Engine::Gpu
