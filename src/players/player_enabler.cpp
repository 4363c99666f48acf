#include "players/player_enabler.h"

#include "engine/animation/animator.h"
#include "engine/core/type_table.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/recorder.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/player.h"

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
            dynamic_cast<IRecorder*>(part)) {
            _parts.push_back(part);
        }
    }
}

// Being shown is being brought on: from the bench, the sin bin, or for a celebration. Showing
// alone would bring back a player who neither draws, collides nor thinks. Most of a squad goes
// to the bench before its first frame, and must hear the faceoffs all the same.
void PlayerEnabler::OnEnable() {
    if (!_isListening && !_registration.IsRunning())
        _registration = StartRoutine(RegisterListeners());
    if (_isPlayerEnabled) return;
    SetPlayerEnabled(true);
    SetPlayerActive(true);
}

Routine PlayerEnabler::RegisterListeners() {
    while (!_player->team || !_player->team->match) co_await NextFrame();
    MatchStateManager& states = *_player->team->match->StateManager;
    for (const std::string_view path : {kPrepareFaceoffState, kPrepareShootoutState}) {
        states.State(path).OnEnterState.Add(this, [this] { SetPlayerActive(true); });
    }
    states.State(kFaceoffState).OnEnterState.Add(this, &PlayerEnabler::OnFaceoff);
    states.State(kPrepareShootoutState)
        .OnExitState.Add(this, &PlayerEnabler::OnPrepareShootoutExitState);
    _isListening = true;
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
    SwitchParts(enabled);
}

// Some parts are kept off by their owners, as a spotlight is until its moment: switching the
// player on brings back only what switching him off put out.
void PlayerEnabler::SwitchParts(bool enabled) {
    if (enabled) {
        Switch(_partsSwitchedOff, true);
        _partsSwitchedOff.clear();
        return;
    }
    for (Component* part : _parts) {
        if (!part || !part->IsEnabled()) continue;
        part->SetEnabled(false);
        _partsSwitchedOff.emplace_back(part);
    }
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
