#pragma once

#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace WexmoorTitleSafe {

/// The screen and the part of it that notches and rounded corners leave, in pixels.
namespace TitleSafeManager {
Engine::Rect FullScreenRegion();
Engine::Rect TitleSafeRegion();
}  // namespace TitleSafeManager

/// Pulls edges of its rectangle inside the safe area, once, when it starts.
class TitleSafeConstraint : public Engine::Component {
public:
    enum class ConstraintSource { LeftPad, RightPad, TopPad, BottomPad };
    enum class ConstraintTarget {
        LeftAnchor,
        RightAnchor,
        TopAnchor,
        BottomAnchor,
        LeftPosition,
        RightPosition,
        TopPosition,
        BottomPosition,
    };

    struct Constraint {
        ConstraintSource Source = ConstraintSource::LeftPad;
        ConstraintTarget Target = ConstraintTarget::LeftAnchor;
    };

    std::vector<Constraint> Constraints;

private:
    void OnStart() override;
};

}  // namespace WexmoorTitleSafe
