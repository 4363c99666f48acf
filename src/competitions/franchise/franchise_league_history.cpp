/*
 * Keeps a log of finished seasons in a save object that the data object manager creates on first
 * use. Logging appends one record, fills it from the user's table row and then marks the object as
 * modified; reading hands out a copy of the list.
 */
#include "competitions/franchise/franchise_league_history.h"

#include "competitions/hockey/club_league_team.h"
#include "engine/core/type_table.h"
#include "sdk/core/data_object_manager.h"

namespace Championship {

using Store = Tolvane::Cloud::CloudSaveData::DataObjectManager;
using SeasonRecord = FranchiseLeagueHistory::SeasonRecord;

// The stored name is a literal of its own, so renaming the C++ type leaves it unchanged.
ENGINE_TYPE(FranchiseLeagueHistory::SeasonRecord)
    .StoredAs("FranchiseLeagueHistory+SeasonRecord")
    .ValueType()
    .Field("Season", &SeasonRecord::Season)
    .Field("Level", &SeasonRecord::Level)
    .Field("Tier", &SeasonRecord::Tier)
    .Field("Position", &SeasonRecord::Position)
    .Field("TeamCount", &SeasonRecord::TeamCount)
    .Field("Played", &SeasonRecord::Played)
    .Field("Won", &SeasonRecord::Won)
    .Field("OL", &SeasonRecord::OL)
    .Field("For", &SeasonRecord::For)
    .Field("Against", &SeasonRecord::Against)
    .Field("Points", &SeasonRecord::Points);

ENGINE_TYPE(FranchiseLeagueHistory::SaveData)
    .StoredAs("FranchiseLeagueHistory+SaveData")
    .Field("SeasonLog", &FranchiseLeagueHistory::SaveData::SeasonLog);

void FranchiseLeagueHistory::LogSeason(int seasonNumber, int level, int tier, int numTeams,
                                       const ClubLeagueTeam* leagueRow) {
    const auto data = Store::GetOrCreateFullyManagedDataObject<SaveData>(kDefaultSaveDataName);
    // Without a save object the season goes unrecorded.
    if (!data) return;
    SeasonRecord& record = data->SeasonLog.emplace_back(
        SeasonRecord{.Season = seasonNumber, .Level = level, .Tier = tier, .TeamCount = numTeams});
    // Without a row `Position` stays 0, which is also first place; `Played` at 0 tells the two
    // apart.
    if (leagueRow) {
        record.Position = leagueRow->Position;
        record.Played = leagueRow->Played;
        record.Won = leagueRow->Wins;
        // Overtime losses; the row's plain losses and overtime wins are not recorded.
        record.OL = leagueRow->OTLoss;
        record.For = leagueRow->For;
        record.Against = leagueRow->Against;
        record.Points = leagueRow->TablePoints;
    }
    // Comes last, once the record is complete.
    Store::SetModifiedFullyManagedDataObject<SaveData>(kDefaultSaveDataName);
}

std::vector<SeasonRecord> FranchiseLeagueHistory::Seasons() {
    const auto data = Store::GetOrCreateFullyManagedDataObject<SaveData>(kDefaultSaveDataName);
    return data ? data->SeasonLog : std::vector<SeasonRecord>{};
}

}  // namespace Championship
