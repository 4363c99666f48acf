#include "players/checking/check_triggers.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace HockeyBase {

using Engine::Collider;

ENGINE_TYPE(PlayerTrigger, Engine::Component)
    .Field("stateManager", &PlayerTrigger::stateManager, Engine::kRequired);
ENGINE_TYPE(PokeCheckTrigger, PlayerTrigger);
ENGINE_TYPE(BodyCheckTrigger, PlayerTrigger);
ENGINE_TYPE(PlayerStealTrigger, PlayerTrigger);

namespace {

bool IsPuck(const Collider& collider) {
    return collider.Object().Tag() == "Puck";
}

}  // namespace

void PlayerTrigger::OnCreate() {
    Collider& volume = *Object().GetComponent<Collider>();
    volume.OnTriggerEnter.Add(this, [this](Collider& other) { OnTrigger(other, true); });
    volume.OnTriggerExit.Add(this, [this](Collider& other) { OnTrigger(other, false); });
}

void PokeCheckTrigger::OnTrigger(const Collider& other, bool entered) {
    if (IsPuck(other)) stateManager->puckInPokeCheckRange = entered;
}

void PokeCheckTrigger::OnDisable() {
    stateManager->puckInPokeCheckRange = false;
}

Player* BodyCheckTrigger::GetPlayerFromCollider(const Collider& other) {
    const auto* trigger = other.Object().GetComponent<BodyCheckTrigger>();
    return trigger ? trigger->stateManager->player.Get() : nullptr;
}

void BodyCheckTrigger::OnTrigger(const Collider& other, bool entered) {
    if (other.Object().Tag() != "PlayerBodyCheck") return;
    Player* met = GetPlayerFromCollider(other);
    if (!met) return;
    auto& inRange = stateManager->playersInBodyCheckRange;
    std::erase(inRange, met);
    // Asked of the objects, since players overlap from the moment they are made.
    const bool isOpponent =
        met->Object().GetComponentInParent<Team>() != Object().GetComponentInParent<Team>();
    if (entered && isOpponent) inRange.push_back(met);
}

void BodyCheckTrigger::OnDisable() {
    const Player* player = stateManager->player;
    for (const Player* opponent : std::exchange(stateManager->playersInBodyCheckRange, {})) {
        if (opponent) std::erase(opponent->stateManager->playersInBodyCheckRange, player);
    }
}

void PlayerStealTrigger::OnTrigger(const Collider& other, bool entered) {
    if (!IsPuck(other)) return;
    const int frame = Engine::Time::FrameCount();
    (entered ? _puckInRangeFrame : _puckOutRangeFrame) = frame;
    stateManager->puckInStealRange = _puckInRangeFrame == frame;
}

void PlayerStealTrigger::Update() {
    if (_puckInRangeFrame == _puckOutRangeFrame &&
        Engine::Time::FrameCount() == _puckOutRangeFrame + 1) {
        stateManager->puckInStealRange = false;
    }
}

}  // namespace HockeyBase
