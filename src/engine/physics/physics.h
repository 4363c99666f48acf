#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/vector.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider;
    Vector3 point;
    Vector3 normal;
    float distance;
};

/// The settings and queries of the application's one physics world. See docs/physics.md.
namespace Physics {

inline constexpr int kLayerCount = 32;

Vector3 Gravity();

/// Also for pairs that overlap already. It lasts until it is changed back, across scenes.
void IgnoreLayerCollision(int layer, int otherLayer, bool ignore = true);
bool IsLayerCollisionIgnored(int layer, int otherLayer);
void IgnoreCollision(Collider& collider, Collider& other, bool ignore = true);

/// While it is off nothing moves and no contact is raised.
void SetAutoSimulation(bool isOn);
bool AutoSimulation();

/// The nearest solid collider on a layer of the mask. One that holds the origin is passed over.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance,
                                  std::uint32_t layerMask = ~0u);

}  // namespace Physics
}  // namespace Engine
