/*
 * Rewrites the developer's score, period, time and state texts from the match in each Update,
 * keeping nothing but the match reference between frames.
 */
#include "presentation/hud/debug/debug_canvas.h"

#include "engine/core/type_table.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "presentation/hud/number_texts.h"

namespace HockeyBase {

ENGINE_TYPE(DebugCanvas, Engine::Component)
    .Field("match", &DebugCanvas::match)
    .Field("scoreText", &DebugCanvas::scoreText, Engine::kRequired)
    .Field("periodText", &DebugCanvas::periodText, Engine::kRequired)
    .Field("timeText", &DebugCanvas::timeText, Engine::kRequired)
    .Field("stateText", &DebugCanvas::stateText, Engine::kRequired);

void DebugCanvas::Update() {
    // The search runs again in each frame until a match turns up, so the canvas may exist before
    // one does.
    if (!match) match = Engine::Scenes::FindComponent<Match>();
    if (!match) return;

    const Team& home = *match->HomeTeam();
    const Team& away = *match->AwayTeam();
    // The indices put the two scores side by side with the away team first: away Reds on 2 and
    // home Blues on 3 read "Reds 2 v 3 Blues".
    scoreText->SetValue(fmt::format("{0} {1} v {3} {2}", away.teamData->AssetName(), away.score,
                                    home.teamData->AssetName(), home.score));

    const TimeKeeping& clock = *match->StateManager->timeKeeping;
    if (clock.IsShootout()) return periodText->SetValue("S/O");
    periodText->SetValue((clock.IsOvertime() ? "OT " : "") +
                         GetAsOrdinalString(clock.currentPeriodNumber));
    timeText->SetValue(GetAsTimeString(clock.remainingTime));
    stateText->SetValue(match->StateManager->StateMachine.CurrentPath());
}

}  // namespace HockeyBase
