#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/characters/building/character_definition.h"

namespace Engine {
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace HockeyBase {

class BoneHierarchy;

using Renderers = std::vector<Engine::SkinnedMeshRenderer*>;

/// Null if the path finds nothing.
Engine::SkinnedMeshRenderer* GetMeshRendererFromMeshName(const Engine::SceneObject& source,
                                                         std::string_view meshName);
/// Those of the paths that exist.
Renderers GetMeshRenderers(const Engine::SceneObject& source,
                           const std::vector<std::string>& meshNames);

/// Merges the parts into one mesh on a new child of `target`, bound to the character's own bones.
/// With no parts the mesh is empty.
Engine::SkinnedMeshRenderer& CombineMeshes(Engine::SceneObject& target, const Renderers& parts,
                                           const std::string& combinedMeshName,
                                           const MaterialList& materials,
                                           const BoneHierarchy& hierarchy, bool useMeshPool);

/// Adds each level's renderers to the level-of-detail group on or below `target`, if it has one.
void GroupMeshesIntoLODs(Engine::SceneObject& target,
                         const std::vector<Renderers>& renderersByLevel,
                         const std::vector<float>& lodSettings);

}  // namespace HockeyBase
