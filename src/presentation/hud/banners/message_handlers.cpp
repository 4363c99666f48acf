/*
 * Fills banners from messages. Each SetupForMessage works from the class of the message: most
 * handlers set the shirt and the named parameters that the banner's texts use, while the plain and
 * simple ones write to a text directly. Parameters stay on the object between messages, so a
 * handler also writes empty values to clear old ones. Terms are translated with the parameters set
 * so far, which makes the order of the calls matter.
 */
#include "presentation/hud/banners/message_handlers.h"

#include "engine/core/type_table.h"
#include "engine/text/text_parameters.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_data.h"
#include "presentation/hud/number_texts.h"

using Engine::Localization::Translate;

namespace HockeyBase {
namespace {

// A stop-play message that is not a penalty matches none of the casts and gives an empty text. A
// missing scorer leaves a gap: "Goal scored by !".
std::string PlainText(const MatchHUDMessage& message) {
    if (const auto* goal = dynamic_cast<const MatchHUDMessageGoal*>(&message)) {
        return fmt::format("Goal scored by {}!",
                           goal->GoalScorer ? goal->GoalScorer->FullName() : "");
    }
    if (const auto* penalty = dynamic_cast<const MatchHUDMessagePenalty*>(&message)) {
        return fmt::format("{} caused by {}", Engine::NameOf(penalty->PenaltyCause),
                           penalty->PenaltyTeam ? penalty->PenaltyTeam->teamData->TeamName : "");
    }
    const auto* simple = dynamic_cast<const MatchHUDMessageSimple*>(&message);
    return simple ? simple->MessageText : "";
}

}  // namespace

ENGINE_TYPE(MatchHUDMessageHandler, Engine::Component)
    .Field("TeamShirt", &MatchHUDMessageHandler::TeamShirt);

ENGINE_TYPE(MatchHUDMessageHandlerPlain, MatchHUDMessageHandler)
    .Field("Text", &MatchHUDMessageHandlerPlain::Text, Engine::kRequired);

void MatchHUDMessageHandler::SetTeamShirt(const Team* team) {
    if (!TeamShirt) return;
    if (team) ShowShirt(TeamShirt, *team);
    TeamShirt->Object().SetActive(team != nullptr);
}

Engine::TextParameters& MatchHUDMessageHandler::Parameters() const {
    auto* parameters = Object().GetComponent<Engine::TextParameters>();
    return parameters ? *parameters : Object().AddComponent<Engine::TextParameters>();
}

void MatchHUDMessageHandler::SetTeam(const Team* team) {
    SetTeamShirt(team);
    Parameters().Set("TEAMNAME", team ? team->teamData->DisplayName() : "");
}

void MatchHUDMessageHandler::SetTranslated(std::string_view parameter, std::string_view term) {
    // Anything that the term embeds must already be set.
    Parameters().Set(parameter, Translate(term, Parameters().Values()));
}

void MatchHUDMessageHandlerPlain::SetupForMessage(const MatchHUDMessage& message) {
    Text->SetValue(PlainText(message));
}

ENGINE_TYPE(MatchHUDMessageHandlerGoal, MatchHUDMessageHandler)
    .Field("Goal", &MatchHUDMessageHandlerGoal::Goal, Engine::kTerm)
    .Field("ShortHandedGoal", &MatchHUDMessageHandlerGoal::ShortHandedGoal, Engine::kTerm)
    .Field("PowerplayGoal", &MatchHUDMessageHandlerGoal::PowerplayGoal, Engine::kTerm)
    .Field("Scorer", &MatchHUDMessageHandlerGoal::Scorer, Engine::kTerm)
    .Field("OneAssist", &MatchHUDMessageHandlerGoal::OneAssist, Engine::kTerm)
    .Field("TwoAssist", &MatchHUDMessageHandlerGoal::TwoAssist, Engine::kTerm);

ENGINE_TYPE(MatchHUDMessageHandlerStopPlay, MatchHUDMessageHandler)
    .Field("PenaltyCauses", &MatchHUDMessageHandlerStopPlay::PenaltyCauses, Engine::kTerm);

ENGINE_TYPE(MatchHUDMessageHandlerPenalty, MatchHUDMessageHandlerStopPlay)
    .Field("MinorPenalty", &MatchHUDMessageHandlerPenalty::MinorPenalty, Engine::kTerm)
    .Field("MajorPenalty", &MatchHUDMessageHandlerPenalty::MajorPenalty, Engine::kTerm);

ENGINE_TYPE(MatchHUDMessageHandlerSimple, MatchHUDMessageHandler);

void MatchHUDMessageHandlerGoal::SetupForMessage(const MatchHUDMessage& message) {
    const auto* goal = dynamic_cast<const MatchHUDMessageGoal*>(&message);
    if (!goal) return;
    const Team* team = goal->ScoringTeam;
    // The match is reached through the team, so the first goal with a team subscribes; the _match
    // test keeps later goals from subscribing again.
    if (!_match && team) {
        _match = team->match;
        _match->StateManager->State(kPostMatchState)
            .OnEnterState.Add(this, &MatchHUDMessageHandlerGoal::Hide);
    }

    // Only the sign matters: -1 picks ShortHandedGoal, 1 PowerplayGoal, and 0 or no team Goal.
    const int advantage = team ? static_cast<int>(team->currentAdvantage()) : 0;
    const bool isShootout = _match && _match->StateManager->timeKeeping->IsShootout();
    // ScoringTeam is the side the goal counts for, so a scorer from another team means an own
    // goal. The scorer is then dropped, which blanks the number, the name and "SCORER".
    const bool isOwnGoal = team && goal->GoalScorer && goal->GoalScorer->team != team;
    const Player* scorer = isOwnGoal ? nullptr : goal->GoalScorer.Get();

    SetTeam(team);
    SetTranslated("GOALTYPE", advantage < 0   ? ShortHandedGoal
                              : advantage > 0 ? PowerplayGoal
                                              : Goal);
    SetPlayer(scorer, "ScorerNum", "PLAYERNAME");
    Parameters().Set("GOALTIME",
                     isShootout ? Translate("HUD/Shootout") : GetAsTimeString(goal->GoalTime));
    SetPlayer(goal->GoalAssist, "ASSISTNUM1", "ASSISTNAME1");
    SetPlayer(goal->GoalSecondAssist, "ASSISTNUM2", "ASSISTNAME2");
    // Comes after the players, whose numbers and names the terms may embed. GoalAssist is tested
    // first, so a second assist alone gives no text.
    SetTranslated("ASSIST", !goal->GoalAssist        ? ""
                            : goal->GoalSecondAssist ? TwoAssist
                                                     : OneAssist);
    SetTranslated("SCORER", scorer ? Scorer : "");
}

void MatchHUDMessageHandlerGoal::SetPlayer(const Player* player, std::string_view number,
                                           std::string_view name) {
    Parameters().Set(number, player ? std::to_string(player->playerData->ShirtNumber) : "");
    Parameters().Set(name, player ? player->playerData->LastName : "");
}

void MatchHUDMessageHandlerGoal::Hide() {
    // Hides just the banner object; the messenger's wait for the message goes on.
    Object().SetActive(false);
}

void MatchHUDMessageHandlerStopPlay::SetupForMessage(const MatchHUDMessage& message) {
    const auto* stoppage = dynamic_cast<const MatchHUDMessageStopPlay*>(&message);
    if (!stoppage) return;
    SetTeam(stoppage->PenaltyTeam);
    // The cause is an index into the list, and at() throws if the list is too short: keep an entry
    // for each reason, in enum order.
    SetTranslated("PENALTY_MSG",
                  PenaltyCauses.at(static_cast<std::size_t>(stoppage->PenaltyCause)));
}

void MatchHUDMessageHandlerPenalty::SetupForMessage(const MatchHUDMessage& message) {
    const auto* penalty = dynamic_cast<const MatchHUDMessagePenalty*>(&message);
    if (!penalty) return;
    // A penalty is also a stop-play message, so the base fills in team and cause, before the
    // outcome term is translated.
    MatchHUDMessageHandlerStopPlay::SetupForMessage(message);
    SetTranslated("OUTCOME", penalty->PenaltyMajor ? MajorPenalty : MinorPenalty);
}

void MatchHUDMessageHandlerSimple::SetupForMessage(const MatchHUDMessage& message) {
    SetTeamShirt(nullptr);
    const auto* simple = dynamic_cast<const MatchHUDMessageSimple*>(&message);
    const std::string text = simple ? simple->MessageText : "";
    // An empty translation is taken to mean plain text, which is then shown as it is.
    const std::string translated = Translate(text);
    // Inactive texts are included because the messenger activates the object only after this call.
    // The object must have a text below it.
    Object()
        .GetComponentInChildren<Engine::UI::Text>(Engine::Inactive::Include)
        ->SetValue(translated.empty() ? text : translated);
}

}  // namespace HockeyBase
