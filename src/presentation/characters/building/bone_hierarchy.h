#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace HockeyBase {

/// The bones of a model that one character needs, and their copies under that character. A bone
/// is known by its name alone. Gather the bones, derive the tree, then instantiate it.
class BoneHierarchy {
public:
    void AddBonesFromMeshList(const Engine::SceneObject& source,
                              const std::vector<std::string>& names);
    void AddBonesFromSkinnedMesh(const Engine::SkinnedMeshRenderer& renderer);
    /// Lets children of `target` stand in for gathered bones of the same names, which is how a
    /// bone comes to carry components.
    void AddTargetBones(const Engine::SceneObject& target,
                        const std::vector<std::string>& boneNames);
    /// Adds bones that no mesh uses.
    void RecurseChildrenForRequiredBones(Engine::SceneObject& currentBone,
                                         const std::vector<std::string>& boneNames);

    /// Links the bones into a tree, adding those that lie between them and the root.
    void DeriveBoneHierarchy(const Engine::SceneObject& sourceRoot);
    /// The copy of the root bone, or null if no bone was gathered.
    Engine::SceneObject* InstantiateBoneHierarchy(Engine::SceneObject& target);

    Engine::SceneObject* GetRootBoneTransform() const;
    /// Throws if no such bone was gathered.
    Engine::SceneObject* GetBoneTransformByName(std::string_view name) const;

private:
    struct BoneInfo {
        Engine::Ref<Engine::SceneObject> Source;
        Engine::Ref<Engine::SceneObject> Target;
        std::vector<int> Children;
    };

    /// -1 if it has not been gathered.
    int Find(std::string_view name) const;
    int Add(Engine::SceneObject& source);
    void Instantiate(BoneInfo& bone, Engine::SceneObject& parent);

    std::deque<BoneInfo> _bones;
    int _trueHierarchyRoot = -1;
};

}  // namespace HockeyBase
