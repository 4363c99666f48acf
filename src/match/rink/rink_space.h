#pragma once

#include <cmath>

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

// Between the world and the rink plane. A heading is in degrees from rink +y towards +x.
namespace HockeyBase {

inline Engine::Vector2 WorldToRinkVector(Engine::Vector3 worldVector) {
    return {worldVector.x, worldVector.z};
}

inline Engine::Vector3 RinkToWorldVector(Engine::Vector2 rinkVector, float y = 0.0f) {
    return {rinkVector.x, y, rinkVector.y};
}

Engine::Vector2 GetRinkPosition(const Engine::SceneObject& object);
/// Also puts the object down on the ice.
void SetRinkPosition(Engine::SceneObject& object, Engine::Vector2 rinkPosition);

inline float RinkHeadingAngle(Engine::Vector2 rinkVector) {
    return glm::degrees(std::atan2(rinkVector.x, rinkVector.y));
}

inline float RinkHeadingAngle(Engine::Vector3 worldVector) {
    return RinkHeadingAngle(WorldToRinkVector(worldVector));
}

inline Engine::Vector2 RinkHeadingVector(float headingAngle) {
    const float radians = glm::radians(headingAngle);
    return {std::sin(radians), std::cos(radians)};
}

/// Elevation above the ice, in degrees.
inline float PitchAngle(Engine::Vector3 worldVector) {
    return glm::degrees(std::atan2(worldVector.y, glm::length(WorldToRinkVector(worldVector))));
}

}  // namespace HockeyBase
