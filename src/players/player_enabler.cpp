#include "players/player_enabler.h"

#include "engine/animation/animator.h"
#include "engine/core/type_table.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "presentation/replay/animator_recorder.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerEnabler, Engine::Component)
    .Field("Behaviours", &PlayerEnabler::Behaviours)
    .Field("DelayedDisableBehaviours", &PlayerEnabler::DelayedDisableBehaviours);

namespace {

void Switch(const std::vector<Ref<Component>>& components, bool enabled) {
    for (Component* component : components) {
        if (component) component->SetEnabled(enabled);
    }
}

bool IsInPlay(const Player& player) {
    return player.sinBinned || std::ranges::count(player.team->AllActivePlayers(), &player) > 0;
}

}  // namespace

void PlayerEnabler::OnCreate() {
    _player = Object().GetComponent<Player>();
    for (Component* part : Object().GetComponentsInChildren<Component>(Inactive::Include)) {
        if (dynamic_cast<Collider*>(part) || dynamic_cast<Renderer*>(part) ||
            dynamic_cast<AnimatorRecorder*>(part)) {
            _parts.push_back(part);
        }
    }
}

Routine PlayerEnabler::RegisterListeners() {
    while (!_player->team || !_player->team->match) co_await NextFrame();
    MatchStateManager& states = *_player->team->match->StateManager;
    for (const char* path : {"Period.OutOfPlay.PrepareFaceoff", "Shootout.PrepareShootout"}) {
        states.State(path).OnEnterState.Add(this, [this] { SetPlayerActive(true); });
    }
    states.State("Period.OutOfPlay.Faceoff").OnEnterState.Add(this, &PlayerEnabler::OnFaceoff);
    states.State("Shootout.PrepareShootout")
        .OnExitState.Add(this, &PlayerEnabler::OnPrepareShootoutExitState);
}

void PlayerEnabler::SetPlayerEnabled(bool enabled) {
    if (std::exchange(_isPlayerEnabled, enabled) == enabled) return;
    Switch(Behaviours, enabled);
    _delayedDisableRoutine.Stop();
    if (enabled) {
        Switch(DelayedDisableBehaviours, true);
    } else {
        _delayedDisableRoutine = StartRoutine(DisableBehavioursWithDelay());
    }
    Switch(_parts, enabled);
}

Routine PlayerEnabler::DisableBehavioursWithDelay() {
    for (int frame = 0; frame < kTotalDelayCountBeforeDisable; ++frame) co_await NextFrame();
    Switch(DelayedDisableBehaviours, false);
}

void PlayerEnabler::SetPlayerActive(bool active) {
    if (!active) SetPlayerEnabled(false);
    Object().GetComponent<Animator>()->SetEnabled(active);
}

void PlayerEnabler::OnFaceoff() {
    SetPlayerActive(IsInPlay(*_player) || IsNextExtraMan());
}

bool PlayerEnabler::IsNextExtraMan() const {
    const Team& team = *_player->team;
    for (const int index : team.teamData->ExtraManIndexes | std::views::take(2)) {
        const Player& extra = *team.players.at(static_cast<size_t>(index));
        if (!IsInPlay(extra)) return &extra == _player;
    }
    return false;
}

void PlayerEnabler::OnPrepareShootoutExitState() {
    const Player* player = _player;
    SetPlayerActive(std::ranges::count(player->team->PreparedLinePlayers(), player) > 0);
}

}  // namespace HockeyBase
