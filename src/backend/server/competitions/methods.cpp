#include "backend/server/competitions/methods.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/content/content.h"
#include "backend/server/competitions/league.h"
#include "backend/server/request_members.h"

namespace Backend {

namespace {

using Json = nlohmann::json;

/// Runs `answer` with the league that the request names, after settling what has ended. An
/// unknown competition is answered with `Success` false, which the client drops.
template <class Answer>
Json WithLeague(const ServerCall& call, const Json& request, Answer answer) {
    League::SettleEnded(call);
    const std::string id = Member<std::string>(request, "CompetitionIdentifier", "");
    const auto& competitions = call.context.content.competitions;
    const auto competition = std::ranges::find(competitions, id, &CompetitionDefinition::id);
    if (competition == competitions.end()) return {{"Success", false}};
    League league(call, *competition);
    Json response = answer(league);
    response["Success"] = true;
    response["CompetitionIdentifier"] = id;
    return response;
}

void PutIfAny(Json& response, const char* name, Json board) {
    if (!board.is_null()) response[name] = std::move(board);
}

/// The boards of the current and the previous period; only the league's is switched on.
Json Boards(League& league) {
    const LeaguePeriod current = league.Current(), previous = league.Previous();
    Json response = {{"TimePeriodMD5", current.id}, {"PreviousTimePeriodMD5", previous.id}};
    PutIfAny(response, "TierLeagueLeaderboard", league.Board(current, /*form=*/true));
    PutIfAny(response, "PreviousTierLeagueLeaderboard", league.Board(previous, /*form=*/false));
    return response;
}

}  // namespace

Json GetCompetitionsConfig(const ServerCall& call, const Json&) {
    League::SettleEnded(call);
    auto competitions = Json::array();
    for (const CompetitionDefinition& competition : call.context.content.competitions)
        competitions.push_back(League(call, competition).Configuration());
    return {{"Success", true}, {"Competitions", competitions}};
}

Json OptUserIntoCompetition(const ServerCall& call, const Json& request) {
    return WithLeague(call, request, [&](League& league) -> Json {
        league.OptIn(Member(request, "InitialTier", 0),
                     Member(request, "InitialExperienceLevel", 0));
        return {{"OptInStatus", league.Status()},
                {"HasTierAndExperience", true},
                {"CurrentTier", league.Tier()},
                {"CurrentExperienceLevel", league.ExperienceLevel()}};
    });
}

Json SetUserTier(const ServerCall& call, const Json& request) {
    return WithLeague(call, request, [&](League& league) -> Json {
        league.SetTier(Member(request, "Tier", 0));
        return {{"CurrentTier", league.Tier()}};
    });
}

Json SetUserExperienceLevel(const ServerCall& call, const Json& request) {
    return WithLeague(call, request, [&](League& league) -> Json {
        league.SetExperienceLevel(Member(request, "ExperienceLevel", 0));
        return {{"CurrentExperienceLevel", league.ExperienceLevel()}};
    });
}

Json GetLeaderboardData(const ServerCall& call, const Json& request) {
    return WithLeague(call, request, Boards);
}

Json SetUserLeaderboardScore(const ServerCall& call, const Json& request) {
    return WithLeague(call, request, [&](League& league) {
        league.AdjustScore(Member(request, "Score", 0.0),
                           Member<std::string>(request, "UpdateMethod", "") == "Inc");
        return Boards(league);
    });
}

Json SetNewDataAvailable(const ServerCall& call, const Json& request) {
    Json response = WithLeague(call, request, [&](League& league) -> Json {
        const bool known = league.AnnounceFile(Member<std::string>(request, "Filename", ""));
        return {{"OptInStatus", league.Status()}, {"Known", known}};
    });
    // A name that is not one of the caller's league files is refused.
    if (response.value("Known", true) == false) response["Success"] = false;
    response.erase("Known");
    return response;
}

Json GetNextLeagueOpponents(const ServerCall& call, const Json& request) {
    return WithLeague(call, request, [](League& league) { return league.Opponents(); });
}

Json SetLeagueOpponentResult(const ServerCall& call, const Json& request) {
    return WithLeague(call, request, [&](League& league) {
        league.Result(Member<std::string>(request, "TimePeriodMD5", ""),
                      Member(request, "LeagueGameNumber", -1), Member(request, "UserPoints", 0));
        Json response = league.Opponents();
        PutIfAny(response, "TierLeagueLeaderboard", league.Board(league.Current(), /*form=*/true));
        return response;
    });
}

}  // namespace Backend
