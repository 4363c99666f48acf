#pragma once

#include <cstdint>
#include <string_view>

namespace HockeyBase {

/// The scene layers. Which pairs collide is in the physics settings.
enum class Layer {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    PokeRange = 3,
    Water = 4,
    UI = 5,
    IceRink = 8,
    Light = 9,
    CollisionIce = 10,
    CollisionRink = 11,
    CollisionPlayer = 12,
    CollisionPossessionPlayer = 13,
    CollisionPuckSphere = 14,
    CollisionPuckBox = 15,
    CollisionPlayerSimple = 16,
    LightingPlayer = 17,
    CollisionPlayerGoal = 18,
    Temporary = 30,
    TransitionUI = 31,
};

constexpr int GetIndex(Layer layer) {
    return static_cast<int>(layer);
}
constexpr uint32_t GetLayerMask(Layer layer) {
    return 1u << (GetIndex(layer) % 32);
}
std::string_view GetName(Layer layer);

/// Off while lines cross on their way to a set piece, so that nobody is held up.
void SetPlayersCollideWithEachOther(bool collide);
/// Off while the gate is open, since the boards' collider has no gap.
void SetPlayersCollideWithBoards(bool collide);

}  // namespace HockeyBase
