#include "players/checking/check_triggers.h"

#include <algorithm>

#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerTrigger, Engine::Component)
    .Field("stateManager", &PlayerTrigger::stateManager, Engine::kRequired);
ENGINE_TYPE(PlayerVolumeTrigger, PlayerTrigger);
ENGINE_TYPE(PokeCheckTrigger, PlayerVolumeTrigger);
ENGINE_TYPE(BodyCheckTrigger, PlayerVolumeTrigger);
ENGINE_TYPE(PlayerStealTrigger, PlayerTrigger)
    .Field("size", &PlayerStealTrigger::size)
    .Field("center", &PlayerStealTrigger::center);

namespace {

bool IsPuck(const Collider& collider) {
    return collider.Object().Tag() == "Puck";
}

/// The reaches that are on, in the order they came on.
struct StealReaches {
    std::vector<PlayerStealTrigger*> on;
};

/// How far a player may have gone since his last update: a frame's skating and a push.
constexpr float kPoseLag = 0.5f;

/// Just after the step itself, which is order 0.
const Engine::FrameSystem kFeelThePuck(Engine::FramePhase::Physics,
                                       &PlayerStealTrigger::FeelThePuck, 1);

/// Whether the segment from `a` to `b` meets the box of half size `half` round the origin.
bool SegmentMeetsBox(Vector3 a, Vector3 b, Vector3 half) {
    const Vector3 travel = b - a;
    float enters = 0, leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (travel[axis] == 0) {
            if (std::abs(a[axis]) > half[axis]) return false;
            continue;
        }
        const float near = (-half[axis] - a[axis]) / travel[axis];
        const float far = (half[axis] - a[axis]) / travel[axis];
        enters = std::max(enters, std::min(near, far));
        leaves = std::min(leaves, std::max(near, far));
        if (enters > leaves) return false;
    }
    return true;
}

Puck* PuckOf(const PlayerStateManager& stateManager) {
    const Player* player = stateManager.player;
    const Team* team = player ? player->team.Get() : nullptr;
    return team && team->match ? team->match->GetPuck() : nullptr;
}

}  // namespace

void PlayerVolumeTrigger::OnCreate() {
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

void PlayerStealTrigger::OnEnable() {
    const SceneObject* parent = Object().Parent();
    _farthest = (parent ? Length(Object().LocalPosition()) : 0) + Length(center) + Length(size) / 2;
    Engine::PerApplication<StealReaches>().on.push_back(this);
}

void PlayerStealTrigger::OnDisable() {
    std::erase(Engine::PerApplication<StealReaches>().on, this);
    // As a volume that is switched off, it no longer holds the puck.
    Feel(false);
}

void PlayerStealTrigger::FeelThePuck() {
    if (!Engine::Physics::AutoSimulation()) return;
    // The puck of the last reach, where it went, and how far from the middle of its path a
    // player may be and still reach it.
    const Puck* puck = nullptr;
    std::optional<Puck::StepPath> path;
    Vector3 midway;
    float beyondReach = 0;
    // Feeling tells nobody but the state manager, so no reach comes or goes meanwhile.
    for (PlayerStealTrigger* reach : Engine::PerApplication<StealReaches>().on) {
        if (!reach->_puck && reach->stateManager) reach->_puck = PuckOf(*reach->stateManager);
        const Puck* own = reach->_puck.Get();
        if (own != puck) {
            puck = own;
            path = puck ? puck->LastStepPath() : std::nullopt;
            if (path) {
                midway = (path->from + path->to) * 0.5f;
                beyondReach = path->radius + kPoseLag + Distance(midway, path->to);
            }
        }
        const Player* player =
            path && reach->stateManager ? reach->stateManager->player.Get() : nullptr;
        if (!player) {
            reach->Feel(false);
            continue;
        }
        // Most reaches are far from the puck: the player's pose of his last update tells so
        // without placing the reach.
        const float farthest = reach->_farthest + beyondReach;
        if (SqrLength(midway - player->Position()) > farthest * farthest) {
            reach->Feel(false);
            continue;
        }
        const SceneObject& object = reach->Object();
        const Quaternion toLocal = glm::inverse(object.Rotation());
        const Vector3 middle = object.Position();
        const Vector3 half = reach->size * 0.5f + Vector3(path->radius);
        const Vector3 from = toLocal * (path->from - middle) - reach->center;
        const Vector3 to = toLocal * (path->to - middle) - reach->center;
        // A puck that was already inside has to stay: it has not come, and it may have gone.
        const bool wasInside = SegmentMeetsBox(from, from, half);
        reach->Feel(wasInside ? SegmentMeetsBox(to, to, half) : SegmentMeetsBox(from, to, half));
    }
}

void PlayerStealTrigger::Feel(bool hasPuckInside) {
    if (std::exchange(_hasPuckInside, hasPuckInside) != hasPuckInside) OnPuck(hasPuckInside);
}

void PlayerStealTrigger::OnPuck(bool entered) {
    const int frame = Engine::Time::FrameCount();
    (entered ? _puckInRangeFrame : _puckOutRangeFrame) = frame;
    if (stateManager) stateManager->puckInStealRange = _puckInRangeFrame == frame;
}

void PlayerStealTrigger::Update() {
    if (_puckInRangeFrame == _puckOutRangeFrame &&
        Engine::Time::FrameCount() == _puckOutRangeFrame + 1) {
        stateManager->puckInStealRange = false;
    }
}

}  // namespace HockeyBase
