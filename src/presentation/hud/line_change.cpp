/*
 * Waits a moment after a line change, then shows which line the user has on the ice and, where
 * there is a text for it, how strong that line is. TryLineChange is a coroutine that compares the
 * current line with the last one it announced, and Describe writes the texts.
 */
#include "presentation/hud/line_change.h"

#include "engine/animation/animator.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/teams/team.h"

namespace HockeyBase {
namespace {

constexpr float kDelaySeconds = 0.5f;
constexpr float kNoticeSeconds = 3.0f;
constexpr const char* kLineTerms[] = {"HUD/Lineups_Line1", "HUD/Lineups_Line2", "HUD/Lineups_Line3",
                                      "HUD/Lineups_Line4"};

}  // namespace

ENGINE_TYPE(MatchHUDLineChange, MatchHUDPanel)
    .Field("LineChangeText", &MatchHUDLineChange::LineChangeText, Engine::kRequired)
    .Field("LineOverallText", &MatchHUDLineChange::LineOverallText);

Engine::Routine MatchHUDLineChange::TryLineChange() {
    co_await Engine::WaitForSeconds(kDelaySeconds);
    // The match may have ended meanwhile, and the display outlives it.
    const Team* team = _match ? _match->HumanTeam() : nullptr;
    if (!team || team->CurrentLineIndex() == _previousHumanLineIndex) co_return;

    _previousHumanLineIndex = team->CurrentLineIndex();
    Show();
    Describe(*team);
    if (Object().GetComponent<Engine::Animator>()) co_return;
    co_await Engine::WaitForSeconds(kNoticeSeconds);
    Hide();
}

void MatchHUDLineChange::Describe(const Team& team) {
    const int line = team.CurrentLineIndex();
    // An index outside the four terms falls back to the first: 3 gives "HUD/Lineups_Line4", but 4
    // gives "HUD/Lineups_Line1".
    LineChangeText->SetTerm(kLineTerms[line >= 0 && line < std::ssize(kLineTerms) ? line : 0]);
    if (!LineOverallText) return;
    // The translated sentence carries "{99}" where the number goes, and a translation must keep
    // that mark for the rating to appear.
    const float overall = team.teamData->GetLineOverallAverage(team.CurrentLineData);
    LineOverallText->SetValue(
        Engine::ReplaceAll(Engine::Localization::Translate("HUD/LineChange_Overall"), "{99}",
                           Engine::FormatNumber(overall, "0")));
}

}  // namespace HockeyBase
