/*
 * Shows short tips when the user repeats a mistake, and keeps one interface element on top of
 * another. The two tip components subscribe to game events when enabled, with their counts at
 * zero, and unsubscribe when disabled. Each counts mistakes as the events arrive, shows its tip
 * for a moment at the second one, and starts counting again. The tracker uses no events and copies
 * a position in every update.
 */
#include "controls/tutorials/control_tips.h"

#include "controls/human/human_game_controls.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/ui/rect_transform.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rules/possession_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/player.h"

namespace WexmoorGameControls {

using Engine::SceneObject;
using HockeyBase::Player;

// The controls are marked required, and the methods use them without a test; the tip may be left
// empty and is tested.
ENGINE_TYPE(TutorialAimShotTip, Engine::Component)
    .Field("HumanGameControls", &TutorialAimShotTip::HumanGameControls, Engine::kRequired)
    .Field("AimShotTutorial", &TutorialAimShotTip::AimShotTutorial);

ENGINE_TYPE(TutorialHoldButtonsToChase, Engine::Component)
    .Field("HumanGameControls", &TutorialHoldButtonsToChase::HumanGameControls, Engine::kRequired)
    .Field("PokeCheckChaseTutorial", &TutorialHoldButtonsToChase::PokeCheckChaseTutorial)
    .Field("BodyCheckChaseTutorial", &TutorialHoldButtonsToChase::BodyCheckChaseTutorial);

ENGINE_TYPE(TutorialFloatingDpadTracker, Engine::Component)
    .Field("TrackTransform", &TutorialFloatingDpadTracker::TrackTransform);

namespace {

constexpr float kMaximumMessageDisplayDuration = 2.5f;
constexpr int kUnaimedShotsToWarrantMessage = 2;
constexpr float kStartEndMaximumDurationToShowMessage = 0.33f;
constexpr float kMinimumPuckDistanceToWarrantMessage = 5.0f;
constexpr int kRepeatedTapCountToWarrantMessage = 2;

void Hide(SceneObject* tip) {
    if (tip) tip->SetActive(false);
}

void ShowBriefly(Engine::Component& owner, Engine::Ref<SceneObject> tip) {
    if (!tip) return;
    tip->SetActive(true);
    // Hide tests the tip again when the delay is over.
    owner.CallAfter(kMaximumMessageDisplayDuration, [tip] { Hide(tip); });
}

/// Null before there is a match, and once its puck is gone.
HockeyBase::Puck* PuckOf(const HumanGameControls& controls) {
    const auto match = controls.GetMatch();
    return match ? match->GetPuck() : nullptr;
}

}  // namespace

void TutorialAimShotTip::OnEnable() {
    Hide(AimShotTutorial);
    _unaimedShotCount = 0;
    // Without a puck at this moment, no shots are counted until the component is next enabled.
    if (auto* puck = PuckOf(*HumanGameControls))
        puck->OnShot.Add(this, &TutorialAimShotTip::OnShot);
}

void TutorialAimShotTip::OnDisable() {
    if (auto* puck = PuckOf(*HumanGameControls)) puck->OnShot.Remove(this);
}

void TutorialAimShotTip::OnShot(std::optional<Engine::Vector2> aim) {
    const auto match = HumanGameControls->GetMatch();
    const HockeyBase::Team* shooters = match->StateManager->possessionKeeping->PossessionTeam();
    // Only the AI team's shots are left out, so one taken while no team has possession counts as
    // the user's.
    if (!match->HumanTeam() || shooters == match->AITeam()) return;
    // A missing aim and an aim of exactly zero both count as unaimed. An aimed shot sets the count
    // back, so the two unaimed shots must follow each other.
    if (aim && *aim != Engine::Vector2()) {
        Engine::Log::Info("Aimed shot");
        _unaimedShotCount = 0;
        return;
    }
    // The count goes up inside the argument of this call, so without the log line the tip would
    // never appear.
    Engine::Log::Info("Unaimed shot {}", ++_unaimedShotCount);
    if (_unaimedShotCount < kUnaimedShotsToWarrantMessage) return;
    Engine::Log::Info("Show animation");
    ShowBriefly(*this, AimShotTutorial);
    _unaimedShotCount = 0;
}

void TutorialHoldButtonsToChase::OnEnable() {
    auto& controls = *HumanGameControls;
    Watch(controls.OnActionTriggeredPokeCheckChaseStart,
          controls.OnActionTriggeredPokeCheckChaseEnd, _pokeCheck, PokeCheckChaseTutorial);
    Watch(controls.OnActionTriggeredBodyCheckChaseStart,
          controls.OnActionTriggeredBodyCheckChaseEnd, _bodyCheck, BodyCheckChaseTutorial);
    if (!PuckOf(controls)) return;
    // Once the user's team wins the puck, earlier taps no longer count; both taps must fall
    // between two such moments.
    PuckOf(controls)->OnChangedPossession.Add(this, [this](Player*, Player* carrier) {
        if (carrier && carrier->team->humanControl) _pokeCheck.TapCount = _bodyCheck.TapCount = 0;
    });
}

void TutorialHoldButtonsToChase::OnDisable() {
    auto& controls = *HumanGameControls;
    controls.OnActionTriggeredPokeCheckChaseStart.Remove(this);
    controls.OnActionTriggeredPokeCheckChaseEnd.Remove(this);
    controls.OnActionTriggeredBodyCheckChaseStart.Remove(this);
    controls.OnActionTriggeredBodyCheckChaseEnd.Remove(this);
    if (auto* puck = PuckOf(controls)) puck->OnChangedPossession.Remove(this);
}

// The handlers hold a reference to presses, so it must live as long as they stay subscribed; both
// callers pass a member. Each check button has its own, so a poke tap and a body tap do not add up
// to two.
void TutorialHoldButtonsToChase::Watch(Engine::Event<>& start, Engine::Event<>& end,
                                       Presses& presses, Engine::Ref<SceneObject> tip) {
    Hide(tip);
    presses = {};
    start.Add(this, [&presses] { presses.StartTime = Engine::Time::Now(); });
    end.Add(this, [this, &presses, tip] { OnChaseEnd(presses, tip); });
}

// Counts a press that was short and made far from the puck. Nothing counts while a chase button is
// available or the opposing goalie holds the puck.
void TutorialHoldButtonsToChase::OnChaseEnd(Presses& presses, SceneObject* tip) {
    if (!tip || HumanGameControls->ChaseButtonAvailable() || IsPuckPossessedByAIGoalkeeper())
        return;
    // A press of 0.2 seconds is a tap and one of 0.4 is a hold. A hold leaves the count as it is,
    // so tap, hold, tap still brings up the tip.
    const bool wasTap =
        Engine::Time::Now() - presses.StartTime < kStartEndMaximumDurationToShowMessage;
    if (!wasTap || !IsPuckFarAwayEnoughToWarrantMessage()) return;
    if (++presses.TapCount < kRepeatedTapCountToWarrantMessage) return;
    ShowBriefly(*this, tip);
    presses.TapCount = 0;
}

bool TutorialHoldButtonsToChase::IsPuckPossessedByAIGoalkeeper() const {
    const Player* holder = HumanGameControls->GetMatch()->PossessionPlayer();
    return holder && !holder->team->humanControl && holder->IsGoalieOrExtra();
}

// Without a controlled skater the answer is no, and the tap does not count.
bool TutorialHoldButtonsToChase::IsPuckFarAwayEnoughToWarrantMessage() const {
    const Player* skater = HumanGameControls->GetHumanController()->ControlledPlayer();
    return skater &&
           Engine::Distance(skater->RinkPosition(), PuckOf(*HumanGameControls)->RinkPosition()) >
               kMinimumPuckDistanceToWarrantMessage;
}

// While either transform is missing, the warning is logged again on every update.
void TutorialFloatingDpadTracker::Update() {
    auto* own = Object().GetComponent<Engine::UI::RectTransform>();
    if (!own || !TrackTransform)
        return Engine::Log::Warning("Not tracking, one of the transforms is null!");
    own->SetWorldPosition(TrackTransform->WorldPosition());
}

}  // namespace WexmoorGameControls
