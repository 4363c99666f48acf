#pragma once

#include <string>

namespace Engine::Gpu {

inline constexpr int kMaxBones = 64;

/// Where the vertex inputs of every shader are found.
enum Attribute : unsigned {
    kPosition,
    kNormal,
    kColor,
    kUv,
    kUv2,
    kExtra,
    kBoneIndices,
    kBoneWeights,
    kInstanceMatrix,  ///< takes four places
};

/// What moves a mesh's vertices into the world.
enum class Placement { Rigid, Skinned, Instanced };

/// The declarations that stand before a shader's own text.
std::string VertexPrelude(Placement placement, int detail);
std::string FragmentPrelude(int detail);

}  // namespace Engine::Gpu
