/*
 * Gathers bones from a source model, links them into a tree and rebuilds that tree under a
 * character. The bones live in one list and refer to each other by index, which stays valid
 * because entries are only ever appended. The steps build on each other: targets attach only to
 * bones already gathered, and the tree is derived once, after the last bone is gathered, since a
 * second pass would link the children again.
 */
#include "presentation/characters/building/bone_hierarchy.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "presentation/characters/building/mesh_combining.h"

namespace HockeyBase {

using Engine::SceneObject;

int BoneHierarchy::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _bones, [&](const BoneInfo& bone) { return bone.Source->Name() == name; });
    return found == _bones.end() ? -1 : static_cast<int>(found - _bones.begin());
}

// Returns the index of the entry. A second object with a known name is not added, so the first one
// gathered supplies the pose.
int BoneHierarchy::Add(SceneObject& source) {
    if (const int known = Find(source.Name()); known >= 0) return known;
    _bones.push_back({&source});
    return static_cast<int>(_bones.size()) - 1;
}

void BoneHierarchy::AddBonesFromMeshList(const SceneObject& source,
                                         const std::vector<std::string>& names) {
    for (const auto* renderer : GetMeshRenderers(source, names)) AddBonesFromSkinnedMesh(*renderer);
}

void BoneHierarchy::AddBonesFromSkinnedMesh(const Engine::SkinnedMeshRenderer& renderer) {
    for (const auto& bone : renderer.Bones) Add(*bone);
}

void BoneHierarchy::AddTargetBones(const SceneObject& target,
                                   const std::vector<std::string>& boneNames) {
    for (const std::string& name : boneNames) {
        const int bone = Find(name);
        // A name that the target lacks, or that has not been gathered by now, is skipped; such a
        // bone gets a new object later.
        if (SceneObject* child = target.Find(name); child && bone >= 0) _bones[bone].Target = child;
    }
}

void BoneHierarchy::RecurseChildrenForRequiredBones(SceneObject& currentBone,
                                                    const std::vector<std::string>& boneNames) {
    if (std::ranges::count(boneNames, currentBone.Name()) > 0) Add(currentBone);
    for (SceneObject* child : currentBone.Children())
        RecurseChildrenForRequiredBones(*child, boneNames);
}

void BoneHierarchy::DeriveBoneHierarchy(const SceneObject& sourceRoot) {
    // Fixed before the loop, because the climb appends the parents it passes and links them on the
    // way.
    const int gathered = static_cast<int>(_bones.size());
    for (int first = 0; first < gathered; ++first) {
        for (int bone = first; SceneObject* parent = _bones[bone].Source->Parent();) {
            // The climb ends below sourceRoot, which is not copied itself. Only one index is kept,
            // so the model needs a single top bone.
            if (parent == &sourceRoot) {
                _trueHierarchyRoot = bone;
                break;
            }
            const bool wasKnown = Find(parent->Name()) >= 0;
            const int above = Add(*parent);
            _bones[above].Children.push_back(bone);
            // A known bone is linked to its parent on its own turn, or already was; climbing on
            // would list it there twice. With Hand and Spine gathered and Arm between them, Hand
            // adds Arm, Arm is linked under Spine, and the climb stops.
            if (wasKnown) break;
            bone = above;
        }
    }
}

SceneObject* BoneHierarchy::InstantiateBoneHierarchy(SceneObject& target) {
    if (_trueHierarchyRoot >= 0) Instantiate(_bones[_trueHierarchyRoot], target);
    return GetRootBoneTransform();
}

void BoneHierarchy::Instantiate(BoneInfo& bone, SceneObject& parent) {
    if (bone.Target) {
        bone.Target->SetParent(&parent, Engine::Keep::LocalPose);
    } else {
        bone.Target = &SceneObject::Create(bone.Source->Name(), &parent);
    }
    bone.Target->SetLocalPose(bone.Source->LocalPosition(), bone.Source->LocalRotation());
    bone.Target->SetLocalScale(bone.Source->LocalScale());
    // Children come last because they are attached to this bone's target, which must exist by
    // then.
    for (const int child : bone.Children) Instantiate(_bones[child], *bone.Target);
}

SceneObject* BoneHierarchy::GetRootBoneTransform() const {
    return _trueHierarchyRoot < 0 ? nullptr : _bones[_trueHierarchyRoot].Target.Get();
}

SceneObject* BoneHierarchy::GetBoneTransformByName(std::string_view name) const {
    const int bone = Find(name);
    if (bone < 0) throw std::out_of_range("the character has no bone " + std::string(name));
    return _bones[bone].Target;
}

}  // namespace HockeyBase
