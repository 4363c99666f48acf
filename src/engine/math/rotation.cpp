/*
 * Builds, measures and blends rotations on top of GLM, taking and giving angles in degrees and
 * converting them at the GLM calls. Vectors too short to have a direction are caught by the zero
 * that `Normalized` returns for them. `LookRotation` falls back on `FromToRotation`, which in turn
 * falls back on `AngleAxis` for opposite vectors.
 */
#include "engine/math/rotation.h"

#include <algorithm>

namespace Engine {
namespace {

/// The axis that turns one unit vector to another; any that does for opposite ones.
Vector3 TurningAxis(Vector3 from, Vector3 to) {
    // Parallel vectors have a zero cross product, so the next candidate is tried; up and right
    // cannot both be parallel to `from`.
    for (const Vector3 other : {to, kUp, kRight}) {
        const Vector3 axis = Normalized(Cross(from, other));
        // A level `from` gets up itself, so turning from +z to -z is a yaw and does not tip over.
        if (axis != Vector3(0)) return std::abs(from.y) < 1e-5f && other == kUp ? kUp : axis;
    }
    return kUp;
}

bool HasNoDirection(Vector3 v) {
    return Normalized(v) == Vector3(0);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * kDegToRad;
    Quaternion rotation = glm::angleAxis(radians.y, kUp);
    if (radians.x != 0) rotation *= glm::angleAxis(radians.x, kRight);
    if (radians.z != 0) rotation *= glm::angleAxis(radians.z, kForward);
    return rotation;
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Pitch stays within 90 either way, so a pitch of 100 comes back as 80 with yaw and roll of
    // 180.
    Vector3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-3f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    Vector3 degrees = radians * kRadToDeg;
    // -90 becomes 270, but a rounding error just below zero becomes 0 and not nearly 360.
    for (int i = 0; i < 3; ++i)
        degrees[i] = degrees[i] < -1e-4f ? degrees[i] + 360 : std::max(degrees[i], 0.0f);
    return degrees;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return HasNoDirection(axis) ? Quaternion()
                                : glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (HasNoDirection(forward)) return {};
    forward = Normalized(forward);
    const Vector3 right = Normalized(Cross(up, forward));
    // `forward` runs along `up`, so no right axis follows from them.
    if (right == Vector3(0)) return FromToRotation(kForward, forward);
    // The up axis is worked out again, because `up` need not be square to `forward`.
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float agreement = 1 + Dot(from, to);
    if (agreement < 1e-6f) return AngleAxis(180, TurningAxis(from, to));
    // Normalising (1 + cos, sin * axis) halves the angle as a quaternion needs: a right angle
    // gives (1, axis), which becomes 0.707 of each. A zero input gives the identity.
    return glm::normalize(Quaternion(agreement, Cross(from, to)));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // `q` and `-q` are the same turn; the absolute `w` picks the one up to 180.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    // Flipping `b` when the dot product is negative takes the short way round.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 to go and 30 allowed, `t` is a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation.
    for (int i = 0; i < 3; ++i) matrix[i] *= scale[i];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

}  // namespace Engine
