#include "sdk/core/stand_in_league.h"

#include "backend/api/host.h"
#include "backend/api/simulation.h"
#include "engine/core/type_table.h"
#include "engine/serial/json.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/native_utf8_string.h"

namespace Tolvane::Cloud {

using WantedTeam = StandInLeague::WantedTeam;

ENGINE_TYPE(WantedTeam)
    .StoredAs("StandInLeague+WantedTeam")
    .Field("Key", &WantedTeam::Key)
    .Field("Rating", &WantedTeam::Rating)
    .Field("Index", &WantedTeam::Index)
    .Field("Name", &WantedTeam::Name)
    .Field("HomeKit", &WantedTeam::HomeKit)
    .Field("AwayKit", &WantedTeam::AwayKit)
    .Field("Stadium", &WantedTeam::Stadium);

int StandInLeague::CountWantedTeams() {
    return Call(Native::tolvaneHost_countWantedLeagueTeams);
}

bool StandInLeague::MayWantTeams() {
    return Native::tolvaneHost_leagueTeamsMayBeWanted() != 0;
}

std::vector<WantedTeam> StandInLeague::WantedTeams() {
    const NullableText wanted = TakeUtf8(Call(Native::tolvaneHost_getWantedLeagueTeamsR));
    return wanted ? Engine::FromJson<std::vector<WantedTeam>>(*wanted) : std::vector<WantedTeam>{};
}

bool StandInLeague::ProvideTeam(const std::string& key, std::span<const std::uint8_t> team) {
    return Call(Native::tolvaneHost_provideLeagueTeam, key.c_str(), team.data(),
                static_cast<std::int32_t>(team.size()));
}

std::int64_t StandInLeague::FinishPeriod() {
    return Call(Native::tolvaneSimulation_finishLeaguePeriod);
}

}  // namespace Tolvane::Cloud
