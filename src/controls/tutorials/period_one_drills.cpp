// The lessons of the tutorial's first period: three skaters against a lone goalie.

#include <algorithm>

#include "controls/human/human_game_controls.h"
#include "controls/input/action_button_panel_tutorial.h"
#include "controls/input/game_controls.h"
#include "controls/tutorials/tutorial_match.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rink/rink_space.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "online/metrics.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/player.h"
#include "players/team_ai.h"

using Online::Metrics;

namespace WexmoorGameControls {

using namespace HockeyBase;
using Engine::Routine;
using Engine::Vector2;
using Engine::WaitForSeconds;
using Engine::WaitUntil;

namespace {

// Measured from the rink's origin against the human team's heading, so with a heading of (0, 1)
// the puck lies at (0, -20) and its carrier starts at (0, -21.26).
constexpr float kPuckMetresBack = 20.0f;
constexpr float kCarrierMetresBehindPuck = 1.26f;

// Seconds of free play.
constexpr float kBeforeFirstLesson = 0.02f;
constexpr float kAfterSkating = 2.0f;
constexpr float kAfterPassing = 1.5f;
constexpr float kAfterCarryingUp = 0.4f;

}  // namespace

// PreparePeriodOne calls this once, and WaitForEndOfPeriodOne then hooks it to the exit of the
// out-of-play state, so each restart in the period puts the drill back to its start.
void TutorialMatch::ResetPlayersForPeriodOne() {
    ResetPlayers(kDrillLineSize);
    HumanTeam().teamAI->training = true;
    const Vector2 heading = HumanTeam().teamAI->TeamHeading();
    const Vector2 puck = heading * -kPuckMetresBack;
    GetMatch()->GetPuck()->ResetPuck(RinkToWorldVector(puck));

    for (Player* player : States().ActiveRinkPlayers()) {
        const Team& team = *player->team;
        // The opposing goalie is not an outfield player, so he stays on and is placed with the
        // rest below.
        if (!team.humanControl && player->IsOutfield()) {
            player->Object().SetActive(false);
        } else if (team.humanControl && player->linePosition == PlayerPosition::RightWing) {
            // Place turns him along the team's heading, so the puck lies straight in front of him.
            Place(*player, puck - heading * kCarrierMetresBehindPuck);
        } else {
            Place(*player,
                  team.teamAI->GetBlendedFormationPosition(player->linePosition, true, false));
        }
    }
}

Routine TutorialMatch::MovementTutorial() {
    GameControls* hub = _humanGameControls->GetGameControls();
    hub->DisableAll();
    co_await WaitForSeconds(kBeforeFirstLesson);
    // Any carrier will do here; the later lessons ask for the human team to have the puck.
    co_await WaitUntil([this] { return GetMatch()->PossessionPlayer() != nullptr; });

    hub->EnableJoypad(HumanGameControls::kMovement);
    const Hint hint = TriggerEvent("MovementTutorial");
    hub->Object().GetComponentInChildren<JoypadPanel>()->SetTutorialMatch(this);
    if (hint) co_await Engine::WaitForRealSeconds(hint->DelayButtonsActive);
    // With no hint IsGone is true at once, and the lesson ends as soon as the match is not paused.
    // The pause test comes first because a paused match hides the card, which would otherwise pass
    // for its end.
    co_await WaitUntil([this, hub, hint] {
        return !_matchPaused &&
               (IsGone(hint) || hub->ReadJoypad(HumanGameControls::kMovement) != Vector2());
    });
    if (hint) hint->Deactivate();
    co_await WaitForSeconds(kAfterSkating);
}

Routine TutorialMatch::PassingTutorial() {
    co_await WaitUntil([this] { return HumanTeamHasPuck(); });
    // The trigger is tried once. If no card comes the lesson is skipped, and just the free play
    // after it remains.
    if (Hint hint = TriggerEvent("PassingTutorial")) {
        co_await UntilTheUserDoes("PassingTutorial", hint, "Pass", {"ShortPass", "LongPass"});
        hint->Deactivate();
    }
    co_await WaitForSeconds(kAfterPassing);
}

Routine TutorialMatch::MoveUpTutorial() {
    Hint hint;
    // This tries again each frame until a card shows, so the hint is not null afterwards, but
    // without a card the queue stays at this lesson.
    co_await ShowWhenInPossession("MoveUpTutorial", hint);
    ZoneHighlight->SetActive(true);
    ArrowHighlight->SetActive(true);
    co_await WaitUntil([this] { return IsCarrierInOffensiveZone(); });

    hint->Deactivate();
    // The zone stays switched on so that its fade can play, while the arrow goes at once.
    ZoneHighlight->GetComponent<Engine::Animator>()->SetTrigger("FadeOut");
    ArrowHighlight->SetActive(false);
    co_await WaitForSeconds(kAfterCarryingUp);
}

Routine TutorialMatch::ShootingTutorial() {
    // This outlasts the lesson: WaitForEndOfPeriodOne turns saving back on when the period is
    // over.
    if (GoalieStateManager* goalie = OpposingGoalie()) goalie->SetIgnoreSaving(true);
    Hint hint;
    co_await ShowWhenInPossession("ShootingTutorial", hint);
    co_await UntilTheUserDoes("ShootingTutorial", hint, "Shot", {"WristShot", "SlapShotEnd"});
    hint->Deactivate();
    // The same first goal moves WaitForEndOfPeriodOne on to its second half.
    co_await WaitUntil([this] { return HumanTeam().score > 0; });
    Metrics::LogUsageGoal(Metrics::UsageGoal::TutorialScoreGoal);
}

Routine TutorialMatch::ScoreAgainTutorial() {
    // The goal that ended the last lesson stopped play, so the card waits for the restart.
    co_await WaitUntil([this] { return Clock().inPlay; });
    Hint hint;
    co_await ShowWhenInPossession("ScoreAgainTutorial", hint);
    if (Engine::Input::Axis("Shot") > 0.0f) hint->Deactivate();
}

/// The lesson is learnt by the user's own pass or shot, with any control. A card that goes before
/// that, taken away by a whistle, a team-mate's goal or its own time, comes back the next time his
/// side has the puck.
Routine TutorialMatch::UntilTheUserDoes(const char* eventName, Hint& hint, const char* inputName,
                                        std::initializer_list<std::string_view> actions) {
    const GameControls* controls =
        _humanGameControls ? _humanGameControls->GetGameControls() : nullptr;
    // The hint is the caller's own variable and the array behind the actions is a temporary in the
    // caller's expression, so co_await this routine directly in the call and don't store it for
    // later.
    const auto done = [&] {
        return Engine::Input::Axis(inputName) > 0.0f ||
               (controls && std::ranges::any_of(actions, [controls](std::string_view action) {
                    return controls->IsActionTriggered(action);
                }));
    };
    while (!done()) {
        // A pause hides the card without ending it, so nothing is shown again until the match
        // resumes.
        if (!_matchPaused && IsGone(hint) && HumanTeamHasPuck()) {
            if (hint) {
                hint->Deactivate();
                // The count is cleared before the trigger below, so that the earlier showing
                // doesn't count against the new one.
                hint->SetShownCount(0);
            }
            // If no card comes, the old hint is kept and the next frame tries again. Callers
            // deactivate the hint afterwards without a null check, so don't assign an empty one
            // here.
            if (Hint again = TriggerEvent(eventName)) hint = again;
        }
        co_await Engine::NextFrame();
    }
}

/// Ends once the hint is showing.
Routine TutorialMatch::ShowWhenInPossession(const char* eventName, Hint& hint) {
    while (!HumanTeamHasPuck() || !(hint = TriggerEvent(eventName))) co_await Engine::NextFrame();
}

bool TutorialMatch::IsCarrierInOffensiveZone() const {
    // The possession test must come first, as it rules out a null carrier. The comparison relies
    // on the order of the RinkZone values.
    return HumanTeamHasPuck() &&
           GetMatch()->PossessionPlayer()->CurrentRinkZone() >= RinkZone::Offensive;
}

}  // namespace WexmoorGameControls
