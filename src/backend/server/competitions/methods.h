#pragma once

#include "backend/server/game_server.h"

namespace Backend {

// The recurring leagues of the game server. Every call first rounds off the caller's periods that
// have ended, so that a user who was away finds them settled.

nlohmann::json GetCompetitionsConfig(const ServerCall& call, const nlohmann::json& request);
nlohmann::json OptUserIntoCompetition(const ServerCall& call, const nlohmann::json& request);
nlohmann::json SetUserTier(const ServerCall& call, const nlohmann::json& request);
nlohmann::json SetUserExperienceLevel(const ServerCall& call, const nlohmann::json& request);
nlohmann::json GetLeaderboardData(const ServerCall& call, const nlohmann::json& request);
nlohmann::json SetUserLeaderboardScore(const ServerCall& call, const nlohmann::json& request);
nlohmann::json SetNewDataAvailable(const ServerCall& call, const nlohmann::json& request);
nlohmann::json GetNextLeagueOpponents(const ServerCall& call, const nlohmann::json& request);
nlohmann::json SetLeagueOpponentResult(const ServerCall& call, const nlohmann::json& request);

}  // namespace Backend
