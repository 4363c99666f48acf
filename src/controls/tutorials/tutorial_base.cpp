/*
 * Gives the match tutorials their hints, their waits and the faceoff lesson. Hints are asked for
 * by event name through the human controls' hub, and an empty hint counts as one that has already
 * gone, so a routine can carry on without a card. The waits turn a passing event into a condition
 * that stays true once met. OnStart has to run before any hint is asked for, since it finds the
 * human controls.
 */
#include "controls/tutorials/tutorial_base.h"

#include <vector>

#include "controls/human/human_game_controls.h"
#include "controls/input/action_button_panel_tutorial.h"
#include "controls/input/game_controls.h"
#include "controls/input/physical/game_controller_hud.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/match_generator.h"
#include "match/states/faceoff_states.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"

namespace WexmoorGameControls {

ENGINE_TYPE(TutorialBase, HockeyBase::MatchObserver);

using namespace HockeyBase;

namespace {

/// Listens for as long as the wait that holds it lasts.
struct Witness : Engine::Tracked {
    bool HasSeenIt = false;
};

}  // namespace

void TutorialBase::OnStart() {
    _humanGameControls = GetMatch()->FindObserver<HumanGameControls>();
    // The lessons wait on the match, which goes before this does.
    if (MatchGenerator* generator = GetMatch()->Generator) {
        generator->OnMatchEnded.Add(this,
                                    [this](Match*, Match::MatchEndReason) { StopAllRoutines(); });
    }
}

TutorialBase::Hint TutorialBase::TriggerEvent(std::string_view eventName) const {
    return _humanGameControls
               ? _humanGameControls->GetGameControls()->RecieveTutorialTriggerEvent(eventName)
               : nullptr;
}

bool TutorialBase::IsGone(const Hint& hint) {
    // A card under a parent that is switched off counts as gone too, so waits that must outlast
    // the pause menu also test for the pause.
    return !hint || !hint->Object().IsActiveInHierarchy();
}

MatchStateFaceoff& TutorialBase::Faceoff() const {
    return *GetMatch()->StateManager->StateMachine.GetState<MatchStateFaceoff>(kFaceoffState);
}

Engine::Routine TutorialBase::FaceoffTutorial() {
    // Set as soon as the routine starts, which may be long before the faceoff: TutorialMatch
    // starts it at the beginning of the second period.
    Faceoff().IgnoreInput = true;
    OnTutorialBaseTriggeredFaceoff();
    co_await Engine::WaitUntil([this] { return Faceoff().HitGround(); });
    // Given back before the hint is asked for, so the user can play the faceoff even when no card
    // comes.
    Faceoff().IgnoreInput = false;
    const Hint hint = TriggerEvent("FaceoffTutorial");
    if (!hint) co_return;

    // The lesson says all that the faceoff's own prompts say, so they give way while it is up.
    std::vector<Engine::Ref<Engine::SceneObject>> prompts;
    // A hint exists only if _humanGameControls does, so the pointer needs no check here.
    if (const auto* hud = _humanGameControls->Object().GetComponent<GameControllerHUD>()) {
        for (Engine::SceneObject* prompt : hud->FaceoffControls) {
            // Prompts that were already off are not remembered, so the restore below doesn't light
            // them.
            if (!prompt->IsActiveSelf()) continue;
            prompt->SetActive(false);
            prompts.emplace_back(prompt);
        }
    }
    co_await Engine::WaitUntil([hint] { return IsGone(hint); });
    // Once the faceoff is over or won, its prompts would have nothing left to explain.
    if (!Faceoff().Active() || Faceoff().FaceoffWinningTeam) co_return;
    for (Engine::SceneObject* prompt : prompts)
        if (prompt) prompt->SetActive(true);
}

Engine::Wait TutorialBase::WaitForMatchState(std::string_view matchStateName,
                                             Trigger onTrigger) const {
    // This is no coroutine, so the listener is added during the call and an event that fires
    // before the co_await still counts.
    MatchStateBase& state = GetMatch()->StateManager->State(matchStateName);
    return WaitFor(onTrigger == Trigger::Entry ? state.OnEnterState : state.OnExitState);
}

Engine::Wait TutorialBase::WaitFor(Engine::Event<>& event) {
    // The handler refers to the flag without owning it; the condition returned below keeps it
    // alive. A copy of that condition, such as WaitForEndOfPeriodOne takes, goes on listening.
    const auto witness = std::make_shared<Witness>();
    event.Add(witness.get(), [&seen = witness->HasSeenIt] { seen = true; });
    return Engine::WaitUntil([witness] { return witness->HasSeenIt; });
}

}  // namespace WexmoorGameControls
