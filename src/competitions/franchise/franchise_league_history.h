#pragma once

#include <vector>

#include "sdk/core/data_object.h"

namespace Championship {

class ClubLeagueTeam;

/// Every season the club has finished, appended to a save object of its own. Nothing reads it back
/// in the game; it is there for the record.
class FranchiseLeagueHistory {
public:
    static constexpr const char* kDefaultSaveDataName = "fl_history";

    struct SeasonRecord {
        int Season = 0;  ///< seasons finished before this one
        int Level = 0, Tier = 0;
        int Position = 0;  ///< from 0
        int TeamCount = 0;
        int Played = 0, Won = 0, OL = 0, For = 0, Against = 0, Points = 0;
    };

    struct SaveData : Tolvane::Cloud::CloudSaveData::IDataObject {
        std::vector<SeasonRecord> SeasonLog;

        void InitialiseToDefaults(Engine::Component*) override { SeasonLog.clear(); }
    };

    /// `leagueRow` may be null: the user's numbers then stay 0.
    void LogSeason(int seasonNumber, int level, int tier, int numTeams,
                   const ClubLeagueTeam* leagueRow);
    /// The records so far, for tests and tools.
    static std::vector<SeasonRecord> Seasons();
};

}  // namespace Championship
