/*
 * Looks up layer names in a table built at compile time, and switches whether the simple player
 * colliders hit each other or the boards.
 */
#include "match/rink/layer.h"

#include <array>

#include "engine/physics/physics.h"

namespace HockeyBase {
namespace {

// Because this is evaluated at compile time, a layer whose index lies beyond the table breaks the
// build instead of writing out of bounds.
constexpr auto kLayerNames = [] {
    using enum Layer;
    constexpr std::pair<Layer, std::string_view> kNamed[] = {
        {Default, "Default"},
        {TransparentFX, "TransparentFX"},
        {IgnoreRaycast, "Ignore Raycast"},
        {PokeRange, "PokeRange"},
        {Water, "Water"},
        {UI, "UI"},
        {IceRink, "Ice rink"},
        {Light, "Light"},
        {CollisionIce, "CollisionIce"},
        {CollisionRink, "CollisionRink"},
        {CollisionPlayer, "CollisionPlayer"},
        {CollisionPossessionPlayer, "CollisionPossessionPlayer"},
        {CollisionPuckSphere, "CollisionPuckSphere"},
        {CollisionPuckBox, "CollisionPuckBox"},
        {CollisionPlayerSimple, "CollisionPlayerSimple"},
        {LightingPlayer, "LightingPlayer"},
        {CollisionPlayerGoal, "CollisionPlayerGoal"},
        {Temporary, "Temporary"},
        {TransitionUI, "TransitionUI"},
    };
    // Indices with no layer, such as 6 and 7, keep an empty name.
    std::array<std::string_view, Engine::Physics::kLayerCount> names;
    for (const auto& [layer, name] : kNamed) names[GetIndex(layer)] = name;
    return names;
}();

void SetPlayersCollideWith(Layer other, bool collide) {
    // The engine takes an ignore flag, hence the negation: collide = true passes false.
    Engine::Physics::IgnoreLayerCollision(GetIndex(Layer::CollisionPlayerSimple), GetIndex(other),
                                          !collide);
}

}  // namespace

std::string_view GetName(Layer layer) {
    return kLayerNames.at(GetIndex(layer));
}

void SetPlayersCollideWithEachOther(bool collide) {
    // Pairs the layer with itself; the CollisionPlayer and CollisionPossessionPlayer layers are
    // not affected.
    SetPlayersCollideWith(Layer::CollisionPlayerSimple, collide);
}

void SetPlayersCollideWithBoards(bool collide) {
    SetPlayersCollideWith(Layer::CollisionRink, collide);
}

}  // namespace HockeyBase
