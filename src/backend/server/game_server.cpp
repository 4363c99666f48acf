#include "backend/server/game_server.h"

#include <map>
#include <nlohmann/json.hpp>

#include "backend/server/competitions/methods.h"
#include "backend/server/render_profile.h"
#include "backend/server/user_files.h"
#include "backend/server/ux_metrics.h"

namespace Backend {

namespace {

constexpr int32_t kBadParameters = 400, kUnknownMethod = 404;

const std::map<RemoteMethodName, RemoteMethod> kMethods = {
    {{"csdevicequalitysettings", "reportDeviceInfo"}, ReportDeviceInfo},
    {{"csrcrcompetitions", "getCompetitionsConfig"}, GetCompetitionsConfig},
    {{"csrcrcompetitions", "optUserIntoCompetition"}, OptUserIntoCompetition},
    {{"csrcrcompetitions", "setUserTier"}, SetUserTier},
    {{"csrcrcompetitions", "setUserExperienceLevel"}, SetUserExperienceLevel},
    {{"csrcrcompetitions", "getLeaderboardData"}, GetLeaderboardData},
    {{"csrcrcompetitions", "setUserLeaderboardScore"}, SetUserLeaderboardScore},
    {{"csrcrcompetitions", "setNewDataAvailable"}, SetNewDataAvailable},
    {{"csrcrcompetitions", "getNextLeagueOpponents"}, GetNextLeagueOpponents},
    {{"csrcrcompetitions", "setLeagueOpponentResult"}, SetLeagueOpponentResult},
    {{"csuserfiles", "listFilesForCurrentUser"}, ListFilesForCurrentUser},
    {{"csuserfiles", "listFilesForAllUsers"}, ListFilesForAllUsers},
    {{"csuxmetrics", "getGameplayRecordingSettings"}, GetGameplayRecordingSettings},
    {{"csuxmetrics", "getShouldSendMetrics"}, GetShouldSendMetrics},
    {{"csuxmetrics", "putMetrics"}, PutMetrics},
};

}  // namespace

Reply CallGameServer(const ServerCall& call, const RemoteMethodName& name,
                     const std::string& json) {
    const auto method = kMethods.find(name);
    if (method == kMethods.end())
        return Reply::ServerError(kUnknownMethod,
                                  "Unknown method " + name.first + "." + name.second);
    const auto parameters = nlohmann::json::parse(json, nullptr, false);
    if (!parameters.is_object())
        return Reply::ServerError(kBadParameters, "The parameters are not a JSON object.");
    const nlohmann::json response = method->second(call, parameters);
    return Reply::Success(response.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Backend
