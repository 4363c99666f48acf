#pragma once

#include "bake/figures/skeleton.h"

namespace Bake::Figures {

/// A pose as it is authored: where the hips, the skates and the stick are. The limbs follow.
/// Places are metres in the model's space; turns are (pitch, yaw, roll) in degrees.
struct Pose {
    glm::vec3 Hips{0, 1.0f, 0};
    glm::vec3 Pelvis{0.0f};
    glm::vec3 Chest{0.0f};  ///< from the pelvis, shared out along the spine
    glm::vec3 Look{0.0f};   ///< the head, whatever the body does

    // Left, then right.
    glm::vec3 Skate[2]{};      ///< the middle of the blade's edge
    glm::vec3 SkateTurn[2]{};  ///< the roll is added to the natural lean towards the hip
    glm::vec3 Knee[2]{};       ///< pulls the knee away from where the toe points
    float Pad[2]{};            ///< degrees that the shin is twisted to face the play
    float Hold[2]{1, 1};       ///< 1 on the stick, 0 at `Hand`
    glm::vec3 Hand[2]{};       ///< from the hips

    glm::vec3 Grip{0.0f};  ///< the top hand's place on the stick, from the hips
    float Aim = 0.0f;      ///< the bearing of the blade's heel from the top hand
    float Lift = 0.0f;     ///< the heel's height
    float Face = 0.0f;     ///< degrees about the shaft; positive cups the forehand
    float Slide = 0.4f;    ///< from the top hand to the lower one, as far as that arm reaches
    /// A goalie's catcher: pitch of the pocket, its yaw, and where the fingers point (0 is up).
    glm::vec3 Mitt{0.0f};

    float PuckSide = 1.0f;  ///< 1 against the forehand, -1 against the backhand
    float PuckFree = 0.0f;  ///< 1 leaves the blade for `PuckAt`
    glm::vec3 PuckAt{0.0f};

    float Swivel = 0.0f;   ///< turns the stick work, and the body part of the way after it
    float Heading = 0.0f;  ///< turns the skating, and the body part of the way after it
};

enum class Role { Skater, Goalie };

/// Places every bone. Hands that hold the stick are on its shaft, and neither skates nor blade go
/// under the ice.
BoneFrames SolvePose(const Pose& pose, Role role);

/// The way up a stick's shaft from its heel, in the stick's space; the blade lies along +x.
glm::vec3 ShaftDirection(Role role);
/// Where the shaft passes through a hand, in the hand's space.
constexpr glm::vec3 kPalm{0.0f, -0.085f, 0.0f};
/// The middle of a skate blade's edge, in the foot's space.
constexpr glm::vec3 kSkateEdge{0.0f, -0.17f, 0.045f};

}  // namespace Bake::Figures
