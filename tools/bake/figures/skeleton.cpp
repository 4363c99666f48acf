/*
 * Keeps one table of bones, with each bone's parent, offset and roll at rest, and answers
 * questions from it by number. A row's place in the table is the bone's number, and a parent
 * stands above its children. The rest pose is built in one walk down the table, and the baked
 * nodes are made in the same order, so a new bone needs its row and its enum entry at the same
 * place.
 */
#include "bake/figures/skeleton.h"

#include <stdexcept>
#include <string>

namespace Bake::Figures {
namespace {

// The root's name has no trailing space, so it is not shortened and is found as "Bip001".
constexpr std::string_view kBodyPrefix = "Bip001 ";

struct BoneRow {
    std::string_view Name;
    Bone Parent;
    glm::vec3 Offset;
    // Degrees. With 42, the left upper arm swings outwards, so that the forearm, 0.31 along it,
    // starts about 0.21 to the left and 0.23 below.
    float Roll = 0.0f;
};

const std::array<BoneRow, BoneCount> kBones = {{
    {"Bip001", Root, {0, 0, 0}},
    {"Bip001 Pelvis", Root, {0, 1.06f, 0}},
    {"Bip001 Spine", Pelvis, {0, 0.07f, 0}},
    {"Bip001 Spine1", Spine, {0, 0.14f, 0}},
    {"Bip001 Spine2", Spine1, {0, 0.14f, 0}},
    {"Bip001 Neck", Spine2, {0, 0.19f, 0}},
    {"Bip001 Head", Neck, {0, 0.085f, 0.015f}},
    {"Bip001 L Clavicle", Spine2, {-0.04f, 0.125f, 0}},
    {"Bip001 L UpperArm", LeftClavicle, {-0.185f, -0.025f, 0}, 42},
    {"Bip001 L Forearm", LeftUpperArm, {0, -0.31f, 0}},
    {"Bip001 L Hand", LeftForearm, {0, -0.28f, 0}},
    {"Bip001 R Clavicle", Spine2, {0.04f, 0.125f, 0}},
    {"Bip001 R UpperArm", RightClavicle, {0.185f, -0.025f, 0}, -42},
    {"Bip001 R Forearm", RightUpperArm, {0, -0.31f, 0}},
    {"Bip001 R Hand", RightForearm, {0, -0.28f, 0}},
    {"Bip001 L Thigh", Pelvis, {-0.105f, -0.035f, 0}, 6},
    {"Bip001 L Calf", LeftThigh, {0, -0.43f, 0}},
    {"Bip001 L Foot", LeftCalf, {0, -0.43f, 0}, -6},
    {"Bip001 R Thigh", Pelvis, {0.105f, -0.035f, 0}, -6},
    {"Bip001 R Calf", RightThigh, {0, -0.43f, 0}},
    {"Bip001 R Foot", RightCalf, {0, -0.43f, 0}, 6},
    {"Stick", Root, {0.6f, 0, 1.2f}},
    {"GoalieStick", RightHand, {0, -0.4f, 1.2f}},
    {"PuckBone", Root, {0.35f, 0, 1.05f}},
}};

Frame RestLocal(const BoneRow& row) {
    return {row.Offset, Turn(0, 0, row.Roll)};
}

}  // namespace

glm::quat Turn(float pitch, float yaw, float roll) {
    // A positive angle about +z would tilt +y towards -x, so the roll is negated to lean right.
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(-roll), glm::vec3(0, 0, 1)) *
           glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
}

Bone FindBone(std::string_view shortName) {
    for (int bone = 0; bone < BoneCount; ++bone) {
        std::string_view name = kBones[bone].Name;
        if (name.starts_with(kBodyPrefix)) name.remove_prefix(kBodyPrefix.size());
        if (name == shortName) return static_cast<Bone>(bone);
    }
    throw std::invalid_argument("no bone is called " + std::string(shortName));
}

Bone ParentOf(Bone bone) {
    return kBones[bone].Parent;
}

Bone Opposite(Bone bone) {
    constexpr int kArm = RightClavicle - LeftClavicle;
    constexpr int kLeg = RightThigh - LeftThigh;
    // Arms are 7 to 14 with the sides 4 apart, legs 15 to 20 with the sides 3 apart: LeftHand, 10,
    // gives 14 and RightFoot, 20, gives 17. Other bones return themselves.
    if (bone < LeftClavicle || bone > RightFoot) return bone;
    if (bone < LeftThigh) return static_cast<Bone>(bone + (bone < RightClavicle ? kArm : -kArm));
    return static_cast<Bone>(bone + (bone < RightThigh ? kLeg : -kLeg));
}

glm::vec3 RestOffset(Bone bone) {
    return kBones[bone].Offset;
}

const BoneFrames& RestFrames() {
    static const BoneFrames frames = [] {
        BoneFrames result;
        // Starts at 1, as the root is its own parent and keeps the identity. A parent's frame must
        // be final before a child uses it.
        for (int bone = 1; bone < BoneCount; ++bone) {
            result[bone] = result[kBones[bone].Parent] * RestLocal(kBones[bone]);
        }
        return result;
    }();
    return frames;
}

Engine::ModelFile SkeletonModel() {
    Engine::ModelFile model;
    for (const BoneRow& row : kBones) {
        Engine::ModelNode node;
        node.Name = row.Name;
        // The root's row names the root itself, which would make a loop in the node tree.
        node.Parent = model.Nodes.empty() ? -1 : row.Parent;
        node.Position = row.Offset;
        node.Rotation = RestLocal(row).Rotation;
        model.Nodes.push_back(std::move(node));
    }
    return model;
}

}  // namespace Bake::Figures
