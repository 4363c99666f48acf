#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/characters/building/bone_hierarchy.h"
#include "presentation/characters/building/character_definition.h"

namespace HockeyBase {

/// Puts one character together from a model that holds every part at every level of detail. The
/// model is only read. Parts that it lacks are passed over.
class CharacterBuilding {
public:
    /// A part that keeps a mesh and materials of its own instead of joining a group.
    struct IgnoreObject {
        std::string ObjectName;
        MaterialList ObjectMaterials;
        std::vector<int> ObjectIgnoreLODs;  ///< the levels that leave it out
    };

    /// What both steps of one build have in common.
    struct Plan {
        Engine::SceneObject& source;
        Engine::SceneObject& target;
        const CharacterDefinition& definition;
        /// For each level, the share of the screen's height below which the next takes over.
        std::vector<float> lodSettings;
        std::vector<IgnoreObject> ignoreList;
        /// Without it the parts of level 0 go by their plain names.
        bool useLODNames = true;
    };

    static std::string CreateLODName(std::string_view baseName, int lodLevel);

    /// Copies the bones that the parts use, and those named in `forceIncludeBoneList`, under the
    /// target. Children of the target that `targetBoneList` names become those bones themselves.
    static BoneHierarchy BuildBones(const Plan& plan,
                                    const std::vector<std::string>& forceIncludeBoneList,
                                    const std::vector<std::string>& targetBoneList);

    /// Merges the meshes, fills the level-of-detail group and replaces the animator with one that
    /// knows the new bones. Returns the mesh objects, level by level.
    static std::vector<Engine::SceneObject*> BuildCharacter(const Plan& plan,
                                                            const BoneHierarchy& hierarchy,
                                                            bool useMeshPool);
};

}  // namespace HockeyBase
