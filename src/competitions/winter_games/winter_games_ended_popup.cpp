/*
 * Fills the popup that closes the winter games and marks it as seen. Populate takes the mode from
 * the TournamentRunner, turns its final position into one of two containers, medal or knocked out,
 * and writes the message for that one; the other is hidden. The length of the list of medal terms
 * sets what counts as a medal.
 */
#include "competitions/winter_games/winter_games_ended_popup.h"

#include "club/hockey_team_data.h"
#include "competitions/hub/fixture_sides.h"
#include "competitions/tournament_runner.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "shell/menus/menu_navigation.h"

namespace Championship {

ENGINE_TYPE(WinterGamesEndedPopup, Engine::Component)
    .Field("MenuNavigation", &WinterGamesEndedPopup::MenuNavigation)
    .Method("Close", &WinterGamesEndedPopup::Close)
    .Field("MedalContainer", &WinterGamesEndedPopup::MedalContainer)
    .Field("MedalKit", &WinterGamesEndedPopup::MedalKit)
    .Field("Medal", &WinterGamesEndedPopup::Medal)
    .Field("MedalMessage", &WinterGamesEndedPopup::MedalMessage)
    .Field("MedalMessageId", &WinterGamesEndedPopup::MedalMessageId, Engine::kTerm)
    .Field("MedalIds", &WinterGamesEndedPopup::MedalIds, Engine::kTerm)
    .Field("MedalColours", &WinterGamesEndedPopup::MedalColours)
    .Field("OutContainer", &WinterGamesEndedPopup::OutContainer)
    .Field("OutKit", &WinterGamesEndedPopup::OutKit)
    .Field("OutMessage", &WinterGamesEndedPopup::OutMessage)
    .Field("OutMessageId", &WinterGamesEndedPopup::OutMessageId, Engine::kTerm)
    .Field("ResultRoundNames", &WinterGamesEndedPopup::ResultRoundNames, Engine::kTerm);

namespace {

// An index outside the list gives an empty text, so a short list leaves the name out of the
// message instead of failing.
std::string TranslatedAt(const std::vector<std::string>& terms, int index) {
    if (index < 0 || index >= std::ssize(terms)) return "";
    return Engine::Localization::Translate(terms[index]);
}

}  // namespace

void WinterGamesEndedPopup::Close() {
    if (MenuNavigation) MenuNavigation->PopupHideAll();
}

void WinterGamesEndedPopup::Populate() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    auto* mode = runner ? dynamic_cast<WinterGamesMode*>(runner->GetWinterGames().get()) : nullptr;
    // Until the games have ended the popup is left as it is and is not marked as seen.
    if (!mode || !mode->HasChampionshipEnded()) return;
    mode->SetTournamentEndedPopupSeen();
    const int position = mode->GetFinalPosition();
    // With three medal terms, positions 0 to 2 are medals; 3, the lost game for third place, and
    // anything later show the knocked-out side.
    const bool medal = position >= 0 && position < std::ssize(MedalIds);
    if (MedalContainer) MedalContainer->SetActive(medal);
    if (OutContainer) OutContainer->SetActive(!medal);
    const int user = mode->GetUserTeamId();
    const auto team = std::dynamic_pointer_cast<Club::HockeyTeamData>(mode->GetTeamData(user));
    ShowShirt(medal ? MedalKit : OutKit, team.get(), true);
    const std::string name = mode->GetTeamName(user);
    if (medal) {
        // The colours are a list of their own and may be shorter than the terms; the medal then
        // keeps its colour.
        if (Medal && position < std::ssize(MedalColours)) Medal->Color = MedalColours[position];
        if (MedalMessage)
            MedalMessage->SetValue(Engine::Format(Engine::Localization::Translate(MedalMessageId),
                                                  name, TranslatedAt(MedalIds, position)));
    } else if (OutMessage) {
        // The position is used as it stands, not counted from the first place without a medal: a
        // quarter-final loser, position 4, reads the fifth entry.
        OutMessage->SetValue(Engine::Format(Engine::Localization::Translate(OutMessageId), name,
                                            TranslatedAt(ResultRoundNames, position)));
    }
}

}  // namespace Championship
