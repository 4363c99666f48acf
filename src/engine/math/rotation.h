#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace Engine {

/// The identity by default. `rotation * vector` turns a vector; `a * b` applies `b` first.
using Quaternion = glm::quat;

/// Degrees: rolls about z, then pitches about x (positive looks down), then yaws about y.
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromEuler(float x, float y, float z) {
    return FromEuler({x, y, z});
}
/// Each angle from 0 to 360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +z to `forward`. Copes with looking straight up or down; the identity for zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}

float Angle(Quaternion a, Quaternion b);
/// Both clamp `t` and go the short way round; `Lerp` is the cheaper, normalised blend.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Engine
