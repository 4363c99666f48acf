/*
 * Assembles a character in two steps that share one plan. BuildBones gathers the bones of every
 * part at every level and copies them under the target; BuildCharacter then needs that hierarchy
 * to bind the merged meshes to the copies. The number of entries in lodSettings is the number of
 * levels in both steps. Part names are turned into level names in one place, so both steps look up
 * the same objects in the source.
 */
#include "presentation/characters/building/character_building.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/type_table.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "presentation/characters/building/mesh_combining.h"

namespace HockeyBase {

using IgnoreObject = CharacterBuilding::IgnoreObject;
using Plan = CharacterBuilding::Plan;

ENGINE_TYPE(CharacterBuilding::IgnoreObject)
    .Field("ObjectName", &IgnoreObject::ObjectName)
    .Field("ObjectMaterials", &IgnoreObject::ObjectMaterials)
    .Field("ObjectIgnoreLODs", &IgnoreObject::ObjectIgnoreLODs);

namespace {

// "Helmet" becomes "Helmet_LOD1" at level 1. At level 0 it becomes "Helmet_LOD0", or stays
// "Helmet" if the plan does not use level names there.
std::string NameAtLevel(const Plan& plan, const std::string& name, int level) {
    return level != 0 || plan.useLODNames ? CharacterBuilding::CreateLODName(name, level) : name;
}

std::vector<std::string> NamesAtLevel(const Plan& plan, std::vector<std::string> names, int level) {
    for (std::string& name : names) name = NameAtLevel(plan, name, level);
    return names;
}

Renderers BuildLevel(const Plan& plan, int level, const BoneHierarchy& hierarchy,
                     bool useMeshPool) {
    // A copy, because the parts from the ignore list are appended to it.
    std::vector<CharacterSubDefinition> groups = plan.definition.SubDefinitions;
    for (const IgnoreObject& part : plan.ignoreList) {
        // A part that lists level 2 here is left out at level 2 and built at the others.
        if (std::ranges::count(part.ObjectIgnoreLODs, level) > 0) continue;
        // A group of one part gets a renderer of its own, which keeps its mesh and materials
        // apart. It carries no property block.
        groups.push_back({part.ObjectName, {part.ObjectName}, part.ObjectMaterials});
    }
    Renderers renderers;
    for (const CharacterSubDefinition& group : groups) {
        const auto parts =
            GetMeshRenderers(plan.source, NamesAtLevel(plan, group.ObjectNames, level));
        // The level goes into the new object's name as well, so the same group can be told apart
        // between levels.
        auto& renderer = CombineMeshes(plan.target, parts, NameAtLevel(plan, group.Name, level),
                                       group.Materials, hierarchy, useMeshPool);
        if (group.PropertyBlock) renderer.SetPropertyBlock(*group.PropertyBlock);
        renderers.push_back(&renderer);
    }
    return renderers;
}

/// With one box for all, no piece of a character is culled without the rest.
void ShareBounds(const Renderers& renderers) {
    Engine::Bounds whole;
    for (const auto* renderer : renderers) {
        whole.Include(renderer->LocalBounds().Min());
        whole.Include(renderer->LocalBounds().Max());
    }
    for (auto* renderer : renderers) renderer->SetLocalBounds(whole);
}

void RebuildAnimator(Engine::SceneObject& target) {
    auto* old = target.GetComponent<Engine::Animator>();
    if (!old) return;
    // Graph and update mode are read first, as they are gone once the old animator is destroyed.
    const auto graph = old->Graph();
    const auto updateMode = old->updateMode;
    // Destroyed at once, so that the object does not hold two animators when the new one is added.
    Engine::DestroyImmediate(old);
    auto& animator = target.AddComponent<Engine::Animator>();
    animator.updateMode = updateMode;
    // Set whatever the old animator had; only the graph and the update mode are carried over.
    animator.applyRootMotion = true;
    animator.SetGraph(graph);
}

}  // namespace

std::string CharacterBuilding::CreateLODName(std::string_view baseName, int lodLevel) {
    return fmt::format("{}_LOD{}", baseName, lodLevel);
}

BoneHierarchy CharacterBuilding::BuildBones(const Plan& plan,
                                            const std::vector<std::string>& forceIncludeBoneList,
                                            const std::vector<std::string>& targetBoneList) {
    std::vector<std::string> parts;
    for (const auto& group : plan.definition.SubDefinitions) {
        parts.insert(parts.end(), group.ObjectNames.begin(), group.ObjectNames.end());
    }
    // The levels that leave a part out are not looked at here, so its bones are gathered at each
    // level where the model has it.
    for (const IgnoreObject& part : plan.ignoreList) parts.push_back(part.ObjectName);

    BoneHierarchy hierarchy;
    // Every level is searched, since one level may use bones that another does not.
    for (int level = 0; level < std::ssize(plan.lodSettings); ++level) {
        hierarchy.AddBonesFromMeshList(plan.source, NamesAtLevel(plan, parts, level));
    }
    hierarchy.AddTargetBones(plan.target, targetBoneList);
    hierarchy.RecurseChildrenForRequiredBones(plan.source, forceIncludeBoneList);
    // Has to follow all the gathering above, because only bones known by now are linked and then
    // copied.
    hierarchy.DeriveBoneHierarchy(plan.source);
    hierarchy.InstantiateBoneHierarchy(plan.target);
    return hierarchy;
}

std::vector<Engine::SceneObject*> CharacterBuilding::BuildCharacter(const Plan& plan,
                                                                    const BoneHierarchy& hierarchy,
                                                                    bool useMeshPool) {
    std::vector<Renderers> byLevel;
    Renderers all;
    // The levels are kept apart for the level-of-detail group and also joined in one list, for the
    // bounds and the result.
    for (int level = 0; level < std::ssize(plan.lodSettings); ++level) {
        byLevel.push_back(BuildLevel(plan, level, hierarchy, useMeshPool));
        all.insert(all.end(), byLevel.back().begin(), byLevel.back().end());
    }
    // Waits until all levels are built, so that the box covers every one of them and does not
    // change with the level.
    ShareBounds(all);
    GroupMeshesIntoLODs(plan.target, byLevel, plan.lodSettings);
    RebuildAnimator(plan.target);

    std::vector<Engine::SceneObject*> generatedObjects;
    for (const auto* renderer : all) generatedObjects.push_back(&renderer->Object());
    return generatedObjects;
}

}  // namespace HockeyBase
