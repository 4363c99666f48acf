#pragma once

#include "engine/math/vector.h"

namespace Engine {

class Collider;

/// A body's contact with something, in world space.
struct Collision {
    Collider* collider;  ///< what was touched; its object has the layer and the tag
    Vector3 point;
    Vector3 normal;   ///< from what was touched towards the body
    Vector3 impulse;  ///< on the body, in newton seconds
};

}  // namespace Engine
