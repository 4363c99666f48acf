/*
 * Writes the text that goes before each shader: version, constants, shared uniforms and helper
 * functions, then the inputs and helpers of one stage. The defines have to come before the stage
 * text, which tests them to choose where `ModelMatrix` gets its matrix.
 */
#include "engine/render/gpu/shader_prelude.h"

#include <fmt/format.h>

namespace Engine::Gpu {
namespace {

// Both stages declare these uniforms with the same precision, without which they would not link.
// Matrices are indexed by column first, so the camera's axes are read along the rows of `uView`.
// `Tiled` scales before it shifts: 0.5 with scale 2 and offset 0.25 gives 1.25.
constexpr const char* kBothStages = R"(
precision highp float;
precision highp int;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
uniform float uTime;
vec3 CameraRight() { return vec3(uView[0][0], uView[1][0], uView[2][0]); }
vec3 CameraUp() { return vec3(uView[0][1], uView[1][1], uView[2][1]); }
vec4 ToClip(vec3 world) { return uViewProjection * vec4(world, 1.0); }
vec2 Tiled(vec2 point, vec4 scaleAndOffset) {
    return point * scaleAndOffset.xy + scaleAndOffset.zw;
}
)";

// The locations repeat the values of `Attribute`; change both together. Each bone arrives as three
// rows of four, so the blend is transposed, and `mat4` fills in the last row as 0, 0, 0, 1.
// `WorldNormal` divides by the squared scale because the matrix multiplies the scale in once more:
// at scale 2 along x, a normal's x becomes 1 / 4 * 2 = 0.5, as a stretched surface needs. The
// floor of 1e-12 prevents a division by zero.
constexpr const char* kVertexStage = R"(
#define VERTEX
#define varying out
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv;
layout(location = 4) in vec2 inUv2;
layout(location = 5) in vec4 inExtra;

#if defined(SKINNED)
layout(location = 6) in vec4 inBoneIndices;
layout(location = 7) in vec4 inBoneWeights;
uniform mat3x4 uBones[MAX_BONES];
mat4 ModelMatrix() {
    ivec4 bone = ivec4(inBoneIndices);
    mat3x4 rows = uBones[bone.x] * inBoneWeights.x + uBones[bone.y] * inBoneWeights.y +
                  uBones[bone.z] * inBoneWeights.z + uBones[bone.w] * inBoneWeights.w;
    return mat4(transpose(rows));
}
#elif defined(INSTANCED)
layout(location = 8) in mat4 inInstanceMatrix;
mat4 ModelMatrix() { return inInstanceMatrix; }
#else
mat4 ModelMatrix() { return uModel; }
#endif

vec3 WorldPosition() { return (ModelMatrix() * vec4(inPosition, 1.0)).xyz; }
vec3 WorldNormal() {
    mat3 axes = mat3(ModelMatrix());
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 direction = axes * (inNormal / max(squaredScale, 1e-12));
    return direction * inversesqrt(max(dot(direction, direction), 1e-12));
}
)";

// `DistanceToScene` turns two depths into distances and gives how far the scene lies behind this
// fragment. With near 1 and far 100, depth 0 becomes 1 and depth 1 becomes 100 / (100 - 99) = 100.
// A far of 0, the default in `PassValues`, means no scene depth, and everything counts as very
// distant. `uPixelSize` has to be one over the picture's size, to bring pixels into 0 to 1.
constexpr const char* kFragmentStage = R"(
#define FRAGMENT
#define varying in
layout(location = 0) out vec4 outColor;
uniform vec2 uPixelSize;
uniform vec2 uSceneDepthRange;
uniform highp sampler2D uSceneDepth;
uniform sampler2D uReflection;

float DistanceToScene() {
    float near = uSceneDepthRange.x;
    float far = uSceneDepthRange.y;
    if (far == 0.0) return 1e6;
    vec2 depth = vec2(texture(uSceneDepth, gl_FragCoord.xy * uPixelSize).r, gl_FragCoord.z);
    vec2 metres = near * far / (far - depth * (far - near));
    return metres.x - metres.y;
}
vec4 Reflection(vec2 offset) { return texture(uReflection, gl_FragCoord.xy * uPixelSize + offset); }
)";

// `#version` has to be the very first thing in a shader, so nothing may be put before this.
std::string Opening(int detail) {
    return fmt::format("#version 300 es\n#define DETAIL {}\n#define MAX_BONES {}\n{}", detail,
                       kMaxBones, kBothStages);
}

}  // namespace

std::string VertexPrelude(Placement placement, int detail) {
    std::string text = Opening(detail);
    if (placement == Placement::Skinned) text += "#define SKINNED\n";
    if (placement == Placement::Instanced) text += "#define INSTANCED\n";
    return text + kVertexStage;
}

std::string FragmentPrelude(int detail) {
    return Opening(detail) + kFragmentStage;
}

}  // namespace Engine::Gpu
