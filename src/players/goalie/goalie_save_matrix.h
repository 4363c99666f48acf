#pragma once

#include "engine/math/vector.h"

namespace HockeyBase {

/// A goalie's chances, in percent, at nine points of his save box.
struct GoalieSaveMatrix {
    float topLeftSuccess;
    float topMiddleSuccess;
    float topRightSuccess;
    float centerLeftSuccess;
    float centerMiddleSuccess;
    float centerRightSuccess;
    float bottomLeftSuccess;
    float bottomMiddleSuccess;
    float bottomRightSuccess;

    /// Blends the four points around a position of -1 to 1 across and up the box.
    float GetSuccessValue(Engine::Vector2 normalisedPosition) const;
};

}  // namespace HockeyBase
