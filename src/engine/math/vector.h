/*
 * Gives GLM's vectors the engine's names and adds the operations the rest of the maths is built
 * on. The templates take the number of components, so one body serves each size of vector.
 * `Normalized` returns zero where there is no direction, and callers compare with zero to find
 * that out.
 */
#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

/// x right, y up, z forward. Angles are in degrees unless their name says otherwise.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

template <glm::length_t N>
using Vector = glm::vec<N, float>;

template <glm::length_t N>
float Dot(Vector<N> a, Vector<N> b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
template <glm::length_t N>
float SqrLength(Vector<N> v) {
    return Dot(v, v);
}
template <glm::length_t N>
float Length(Vector<N> v) {
    return std::sqrt(SqrLength(v));
}
template <glm::length_t N>
float Distance(Vector<N> a, Vector<N> b) {
    return Length(b - a);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
Vector<N> Normalized(Vector<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector<N>(0);
}
template <glm::length_t N>
Vector<N> ClampLength(Vector<N> v, float most) {
    // Comparing squares saves the root when nothing is cut. (3, 4) with a limit of 2 becomes (1.2,
    // 1.6).
    return SqrLength(v) > most * most ? Normalized(v) * most : v;
}
template <glm::length_t N>
Vector<N> LerpUnclamped(Vector<N> a, Vector<N> b, float t) {
    return a + (b - a) * t;
}
template <glm::length_t N>
Vector<N> Lerp(Vector<N> a, Vector<N> b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
template <glm::length_t N>
Vector<N> MoveTowards(Vector<N> from, Vector<N> to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 prevents a division by zero when `maxStep` is negative, which otherwise moves
    // away from `to`.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}
template <glm::length_t N>
Vector<N> Reflect(Vector<N> v, Vector<N> normal) {
    // `normal` must have unit length: (1, -1) off (0, 1) gives (1, 1).
    return v - 2 * Dot(v, normal) * normal;
}
/// The part of `v` along `onto`; zero if that is zero.
template <glm::length_t N>
Vector<N> Project(Vector<N> v, Vector<N> onto) {
    const float size = SqrLength(onto);
    // Dividing by the squared length lets `onto` have any length.
    return size > 0 ? onto * (Dot(v, onto) / size) : Vector<N>(0);
}
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    // A zero normal leaves `v` as it is.
    return v - Project(v, normal);
}

/// 0 to 180; 0 if either is zero.
template <glm::length_t N>
float Angle(Vector<N> a, Vector<N> b) {
    const float scale = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can take the cosine just past 1, where `acos` would give NaN.
    return scale < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / scale, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace Engine
