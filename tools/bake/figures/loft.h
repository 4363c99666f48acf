#pragma once

#include <optional>
#include <vector>

#include "bake/figures/skeleton.h"
#include "bake/model/mesh_builder.h"

namespace Bake::Figures {

/// One cross-section of a loft.
struct Ring {
    glm::vec3 Center{0.0f};
    glm::vec2 Size{0.0f};  ///< half its width and half its depth
    float Square = 2.0f;   ///< 2 is an ellipse; higher values fill out the corners
    glm::vec3 Dip{0.0f};   ///< how far its front, sides and back are moved along the loft
    Bone Owner = Root;
    Bone Partner = Root;  ///< a second bone that pulls on it
    float PartnerWeight = 0.0f;
    int LastLevel = kDetailLevels - 1;  ///< coarser levels leave it out
};

/// A skin stretched over a row of rings: a sleeve, a boot, a stick.
struct Loft {
    std::vector<Ring> Rings;
    std::array<int, kDetailLevels> Sides{};  ///< 0 leaves the loft out of that level
    bool IsLocal = false;  ///< centres are in each ring's bone's space, not the model's
    /// What all rings are square to. Without it they turn with the path.
    std::optional<glm::vec3> Axis;
    glm::vec3 Front{0, 0, 1};  ///< the way a ring's depth points
    glm::vec2 Arc{0, 360};     ///< degrees round the ring: 0 is its right, 90 its front
    UvRect Area;               ///< its place in the atlas
    /// The part of its area, from 0 to 1, that shows the shirt number.
    std::optional<UvRect> NumberZone;
    bool ShowsName = false;  ///< above the number
    glm::vec3 Tint{1.0f};
    float Gloss = 0.0f;
    float Folds = 0.0f;     ///< depth of the creases in cloth, in metres
    bool IsPaired = false;  ///< has a mirror image on the left
};

/// Adds the loft in the rest pose, weighted to bones by their numbers.
/// A vertex's colour is its tint and gloss. Its second coordinates are its place in the number's
/// cell, shifted by `kNamelessShift` where no name stands above the number.
void AddLoft(MeshBuilder& mesh, const Loft& loft, int level);

/// The kit shader holds the same number.
constexpr float kNamelessShift = 40.0f;

}  // namespace Bake::Figures
