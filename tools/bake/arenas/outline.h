#pragma once

#include <span>
#include <vector>

#include "bake/model/mesh_builder.h"
#include "match/rink/rink_measures.h"

namespace Bake {

/// The rink's measures in metres, as play has them.
namespace Rink {
using HockeyBase::kBoardHeight;
using HockeyBase::kGlassHeight;
constexpr float kCornerRadius = HockeyBase::kRinkCornerRadius;
constexpr float kHalfWidth = HockeyBase::kRinkWidth / 2;
constexpr float kHalfLength = HockeyBase::kRinkLength / 2;
constexpr float kBlueLine = HockeyBase::kBlueLineOffset;
constexpr float kGoalLine = HockeyBase::kGoalLineOffset;
constexpr float kGateHalfWidth = 1.4f;
/// The benches stand in bays cut out of the stands: the teams' at +x, the sin bins at -x.
constexpr float kBayDepth = 3.0f;
constexpr float kTeamBayEnd = 14.2f;
constexpr float kSinBinBayEnd = 7.2f;
}  // namespace Rink

/// A place on the line of the boards.
struct Station {
    glm::vec2 point;
    glm::vec2 outward;

    glm::vec3 At(float offset, float height) const;
};

/// A straight piece of that line; `left` and `right` as seen from the ice.
struct Span {
    Station left;
    Station right;

    /// The station at a fraction of the way from left to right.
    Station Along(float fraction) const;
    Span Part(float from, float to) const { return {Along(from), Along(to)}; }
    float Length(float offset = 0.0f) const;
    glm::vec2 Middle() const { return Along(0.5f).point; }
    bool IsOnSide() const;
    bool IsOnEnd() const;
};

/// Once round the rink. The long sides are cut at plus and minus each of the rising `sideCuts`.
std::vector<Span> Outline(int spansPerCorner, std::span<const float> sideCuts, int spansPerEnd = 1);

/// A point of a cross-section: metres behind the boards, metres up, and the colour there.
struct Level {
    float offset;
    float height;
    glm::vec4 color;
};

/// Sweeps a cross-section along a span. Going up it faces the ice; going outwards, the roof.
void Sweep(MeshBuilder& mesh, const Span& span, std::initializer_list<Level> section,
           const UvRect& uv = {});

}  // namespace Bake
