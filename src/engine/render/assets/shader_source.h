#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// Things are drawn in rising order of their queue.
namespace RenderQueue {
inline constexpr int kBackground = 1000;
inline constexpr int kOpaque = 2000;
inline constexpr int kCutout = 2450;
inline constexpr int kLastSolid = 2500;  ///< later queues are drawn far to near
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Back, Front, Off };
enum class PlainTexture { White, Black, Clear, Grey, Normal };

/// How a shader's pixels meet those already drawn.
struct RenderState {
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    bool writesDepth = true;
    bool testsDepth = true;
    bool drawsPixelsOnce = false;
    float depthBias = 0.0f;

    bool operator==(const RenderState&) const = default;
};

struct ShaderProperty {
    std::string name;
    int components = 0;  ///< 0 for a texture
    std::array<float, 4> defaultValue{};
    PlainTexture defaultTexture = PlainTexture::White;
};

/// A shader file taken apart, with its includes; docs/rendering.md describes the format.
struct ShaderSource {
    /// Throws `std::runtime_error` with the file and line of a fault.
    static ShaderSource Load(const std::filesystem::path& file);

    /// A compiler's messages with the numbers of the files replaced by their names.
    std::string WithFileNames(const std::string& messages) const;

    std::string alias;
    int queue = RenderQueue::kOpaque;
    RenderState state;
    std::vector<ShaderProperty> properties;
    std::string vertexText;
    std::string fragmentText;
    std::vector<std::filesystem::path> files;
};

}  // namespace Engine
