/*
 * Passes the match on to every panel of the basic display. SetMatch stores the match, then calls
 * the virtual Setup, which hands this display to each panel in turn; the panel reads the match
 * back from it. The panel headers are included because turning a reference to a panel into a
 * MatchHUDPanel pointer needs the complete class.
 */
#include "presentation/hud/match_hud.h"

#include "engine/core/type_table.h"
#include "presentation/hud/banners/messenger.h"
#include "presentation/hud/end_period_stats.h"
#include "presentation/hud/in_play.h"
#include "presentation/hud/intro/intro_lineups.h"
#include "presentation/hud/intro/intro_player_details.h"
#include "presentation/hud/intro/versus.h"
#include "presentation/hud/period_start.h"
#include "presentation/hud/replay_overlay.h"
#include "presentation/hud/shootout_minigame.h"

namespace HockeyBase {

ENGINE_TYPE(MatchHUD, MatchObserver)
    .Field("Versus", &MatchHUD::Versus, Engine::kRequired)
    .Field("IntroPlayerDetails", &MatchHUD::IntroPlayerDetails, Engine::kRequired)
    .Field("FirstLine", &MatchHUD::FirstLine, Engine::kRequired)
    .Field("Lines", &MatchHUD::Lines, Engine::kRequired)
    .Field("PeriodStart", &MatchHUD::PeriodStart, Engine::kRequired)
    .Field("InPlay", &MatchHUD::InPlay, Engine::kRequired)
    .Field("Replay", &MatchHUD::Replay, Engine::kRequired)
    .Field("Messenger", &MatchHUD::Messenger, Engine::kRequired)
    .Field("PeriodStats", &MatchHUD::PeriodStats, Engine::kRequired)
    .Field("Shootout", &MatchHUD::Shootout, Engine::kRequired);

void MatchHUD::SetMatch(Match* match) {
    // This must come before Setup, because the panels fetch the match through GetMatch while they
    // are being set up.
    MatchObserver::SetMatch(match);
    Setup();
}

void MatchHUD::Setup() {
    // The entries are used without a null check, which relies on the fields being marked as
    // required above. A panel added to the class must be added here too, or it never learns of the
    // match.
    MatchHUDPanel* const panels[] = {
        Versus, IntroPlayerDetails, FirstLine,   Lines,   PeriodStart, InPlay,
        Replay, Messenger,          PeriodStats, Shootout};
    for (MatchHUDPanel* panel : panels) panel->Setup(*this);
}

}  // namespace HockeyBase
