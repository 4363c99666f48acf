#pragma once

#include <memory>
#include <vector>

#include "sdk/core/data_object.h"

namespace Shell {

/// The user's matches and titles, as they are saved. The game goes through `UserStatsAccessor`.
class UserStats : public Tolvane::Cloud::CloudSaveData::IDataObject {
public:
    enum class TrophyType { Champions, Promotion };

    struct LeagueChampionship {
        TrophyType Type = TrophyType::Champions;
        int Season = 0;  ///< how many had been played when it was won
        int Tier = 0;
        int Level = 0;
        int Status = 0;

        bool Seen() const { return Status != 0; }
        void SetSeen() { Status = 1; }
        bool IsSame(const LeagueChampionship& other) const {
            return Type == other.Type && Season == other.Season && Tier == other.Tier &&
                   Level == other.Level;
        }
    };

    static constexpr int kTierCount = 6;

    int MatchesStarted = 0;
    int MatchesCompleted = 0;                                 ///< not quit
    std::vector<int> Trophies;                                ///< championships, by tier
    std::vector<std::shared_ptr<LeagueChampionship>> Titles;  ///< oldest first

    void InitialiseToDefaults(Engine::Component* parentObject) override;

private:
    template <class>
    friend struct TypeTable;

    bool _canSave = false;
};

}  // namespace Shell
