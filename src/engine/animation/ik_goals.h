#pragma once

#include "engine/math/vector.h"

namespace Engine {

struct IKGoal {
    Vector3 position;  ///< in the world
    float weight = 0;  ///< 0 leaves the pose as it is
};

/// What the head looks at and the hands reach for, on top of the animated pose.
struct IKGoals {
    IKGoal lookAt, leftHand, rightHand;
};

}  // namespace Engine
