#pragma once

#include <array>
#include <string_view>

#include "engine/content/formats/model_file.h"

namespace Bake::Figures {

/// The bones that skaters and goalies share. A bone's number is also its node in a baked file.
/// Limb bones run along their own -y, the spine along +y; +z is forward.
enum Bone : int {
    Root,
    Pelvis,
    Spine,
    Spine1,
    Spine2,
    Neck,
    Head,
    LeftClavicle,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightClavicle,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftCalf,
    LeftFoot,
    RightThigh,
    RightCalf,
    RightFoot,
    /// At the heel of the blade, under the root, so that blended poses keep the blade on the ice.
    Stick,
    /// Under the hand, so that the stick goes along when a save pulls the hand away.
    GoalieStick,
    Puck,
    BoneCount
};

/// A place and a turn.
struct Frame {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 Apply(glm::vec3 point) const { return Position + Rotation * point; }
    Frame operator*(const Frame& child) const {
        return {Apply(child.Position), Rotation * child.Rotation};
    }
    Frame Inverse() const {
        const glm::quat back = glm::conjugate(Rotation);
        return {back * -Position, back};
    }
};

/// Every bone's frame in the model's space.
using BoneFrames = std::array<Frame, BoneCount>;

constexpr int kDetailLevels = 4;

/// Degrees, applied as yaw after roll after pitch: leaning forward, turning right, leaning right.
glm::quat Turn(float pitch, float yaw, float roll);

/// By the name that the sources use ("R Thigh"). Throws if there is none.
Bone FindBone(std::string_view shortName);
/// The root is its own parent.
Bone ParentOf(Bone bone);
/// The same bone on the other side of the body.
Bone Opposite(Bone bone);
/// From the parent's origin to the bone's, in the parent's space.
glm::vec3 RestOffset(Bone bone);
/// The pose in which the meshes are modelled: upright, with the arms held out.
const BoneFrames& RestFrames();

/// A model that holds the skeleton and nothing else.
Engine::ModelFile SkeletonModel();

}  // namespace Bake::Figures
