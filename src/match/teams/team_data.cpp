/*
 * Describes the team types to the engine's type table and answers simple questions about a team:
 * its names, kits, colours and the strength of a line. The getters work from the stored fields and
 * change nothing. Where a kit or translation is missing, they fall back to another value, so
 * callers need no check of their own.
 */
#include "match/teams/team_data.h"

#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "match/teams/kit_data.h"
#include "players/player_data.h"

namespace HockeyBase {
namespace {

// Only international teams with a key are looked up, under the prefix and the key joined: key "X"
// gives "TeamName/X". An empty translation counts as missing and yields the stored name.
std::string Translated(const TeamData& team, const std::string& termPrefix,
                       const std::string& fallback) {
    if (team.Type != TeamData::TeamType::International || team.Key.empty()) return fallback;
    const std::string translation = Engine::Localization::Translate(termPrefix + team.Key);
    return translation.empty() ? fallback : translation;
}

}  // namespace

// The names come without numbers, so their order is what ties them to the enumerators. A new value
// needs the same place in both lists.
ENGINE_ENUM(FormationType)
    .StoredAs("HockeyBase.FormationConstants+Formation")
    .Values({"TwoOneTwo", "OneTwoTwo", "Zone", "TwoTwo", "OneTwoOne", "OneOneTwo", "ThreeMan",
             "Cycle", "BehindNet", "CrashNet", "Umbrella", "OneThreeOne", "Overload", "Defensive",
             "Attacking", "Standard", "SixMan", "Training"});
ENGINE_ENUM(TeamData::TeamType)
    .Values({"International", "Eastern", "Western", "EasternAffiliate", "WesternAffiliate",
             "RussianEast", "RussianWest", "Swedish", "Finnish", "Czech", "UK", "Danish", "Swiss",
             "German", "Austrian", "Norwegian", "Alpine", "LowerLeagueNA", "Debug"});
ENGINE_ENUM(TeamData::FlagType).Values({"None", "USA", "Canada"});
ENGINE_ENUM(TeamData::DisplayColor).Values({"Black", "Blue", "Orange", "Red", "White"});

ENGINE_TYPE(TeamLineData)
    .Field("LinePlayerIndexes", &TeamLineData::LinePlayerIndexes)
    .Field("DefenseFormation", &TeamLineData::DefenseFormation)
    .Field("OffenseFormation", &TeamLineData::OffenseFormation)
    .Field("PressureFormation", &TeamLineData::PressureFormation);

ENGINE_TYPE(TeamData::TeamAverages)
    .StoredAs("HockeyBase.TeamData+TeamAverages")
    .Field("Attack", &TeamData::TeamAverages::Attack)
    .Field("Defence", &TeamData::TeamAverages::Defence)
    .Field("Goalie", &TeamData::TeamAverages::Goalie)
    .Field("Overall", &TeamData::TeamAverages::Overall);

// The quoted names stand apart from the C++ members: renaming a member leaves its stored name as
// it was, and a new member has to be added here by hand.
ENGINE_TYPE(TeamData, Engine::Asset)
    .Field("TeamName", &TeamData::TeamName)
    .Field("Abbreviation", &TeamData::Abbreviation)
    .Field("Type", &TeamData::Type)
    .Field("TeamId", &TeamData::TeamId)
    .Field("RivalTeam", &TeamData::RivalTeam)
    .Field("AffiliateTeam", &TeamData::AffiliateTeam)
    .Field("Tier", &TeamData::Tier)
    .Field("Key", &TeamData::Key)
    .Field("Kits", &TeamData::Kits)
    .Field("kitStyle", &TeamData::kitStyle)
    .Field("StadiumSceneName", &TeamData::StadiumSceneName)
    .Field("CentreConsole", &TeamData::CentreConsole)
    .Field("SecondTVRing", &TeamData::SecondTVRing)
    .Field("Flag", &TeamData::Flag)
    .Field("DisplayColour", &TeamData::DisplayColour)
    .Field("PlayerData", &TeamData::PlayerData)
    .Field("RegularLines", &TeamData::RegularLines)
    .Field("Regular4ManLines", &TeamData::Regular4ManLines)
    .Field("Regular3ManLines", &TeamData::Regular3ManLines)
    .Field("PenaltyKill4ManLines", &TeamData::PenaltyKill4ManLines)
    .Field("PenaltyKill3ManLines", &TeamData::PenaltyKill3ManLines)
    .Field("PowerPlay5ManLines", &TeamData::PowerPlay5ManLines)
    .Field("PowerPlay4ManLines", &TeamData::PowerPlay4ManLines)
    .Field("GoalieIndexes", &TeamData::GoalieIndexes)
    .Field("ExtraManIndexes", &TeamData::ExtraManIndexes)
    .Field("ShootoutOrder", &TeamData::ShootoutOrder)
    .Field("LineBoosts", &TeamData::LineBoosts)
    .Field("TeamAttributes", &TeamData::TeamAttributes);

ENGINE_TYPE(TeamList, Engine::Asset).Field("teams", &TeamList::teams);

// Null without any kits, so callers have to test it, as the getters below do.
std::shared_ptr<KitData> TeamData::HomeKit() const {
    return Kits.empty() ? nullptr : Kits[0];
}

// A team with a single kit wears it away too. With no kits this is null as well.
std::shared_ptr<KitData> TeamData::AwayKit() const {
    return Kits.size() < 2 ? HomeKit() : Kits[1];
}

std::string TeamData::TeamKitHome() const {
    return HomeKit() ? HomeKit()->KitTextureName : "";
}

std::string TeamData::TeamKitAway() const {
    return AwayKit() ? AwayKit()->KitTextureName : "";
}

Engine::Color TeamData::HomeColour() const {
    return HomeKit() ? HomeKit()->BaseColour : Engine::kBlack;
}

// White here and black at home, so two sides without kits still differ.
Engine::Color TeamData::AwayColour() const {
    return AwayKit() ? AwayKit()->BaseColour : Engine::kWhite;
}

std::string TeamData::DisplayName() const {
    return Translated(*this, "TeamName/", TeamName);
}

std::string TeamData::DisplayAbbreviation() const {
    return Translated(*this, "TeamNameAbb/", Abbreviation);
}

float TeamData::GetLineOverallAverage(const TeamLineData& line) const {
    float sum = 0;
    float count = 0;
    // Empty slots count neither in the sum nor in the number of men, so a short line is not marked
    // down for its gaps. Ratings of 80, 84 and 91 beside two empty slots give 255 / 3 = 85.
    for (const int index : line.LinePlayerIndexes) {
        if (index == TeamLineData::kEmptySlot) continue;
        sum += static_cast<float>(PlayerData.at(index)->Overall());
        ++count;
    }
    return sum / count;
}

// Null entries are passed over. If two teams share an id, the earlier one is found; an unknown id
// gives null.
std::shared_ptr<TeamData> TeamList::FindTeamById(int id) const {
    for (const auto& team : teams) {
        if (team && team->TeamId == id) return team;
    }
    return nullptr;
}

}  // namespace HockeyBase
