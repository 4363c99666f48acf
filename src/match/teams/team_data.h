#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "match/rules/rulebook.h"
#include "match/teams/formation.h"

namespace HockeyBase {

class KitData;
class PlayerData;

/// Skaters who play together, and how.
struct TeamLineData {
    static constexpr int kEmptySlot = -1;

    /// Indexes into the squad, in the order of the lineup for this many skaters.
    std::vector<int> LinePlayerIndexes;
    FormationType DefenseFormation = FormationType::OneTwoTwo;
    FormationType OffenseFormation = FormationType::Cycle;
    FormationType PressureFormation = FormationType::Attacking;

    bool operator==(const TeamLineData&) const = default;
};

/// A team as it is authored. A match works on its own copy, on which it completes whichever line
/// sets and index lists were left empty.
class TeamData : public Engine::Asset {
public:
    enum class TeamType {
        International,
        Eastern,
        Western,
        EasternAffiliate,
        WesternAffiliate,
        RussianEast,
        RussianWest,
        Swedish,
        Finnish,
        Czech,
        UK,
        Danish,
        Swiss,
        German,
        Austrian,
        Norwegian,
        Alpine,
        LowerLeagueNA,
        Debug,
    };
    enum class FlagType { None, USA, Canada };
    enum class DisplayColor { Black, Blue, Orange, Red, White };

    /// Ratings from 0 to 100.
    struct TeamAverages {
        float Attack = 50.0f;
        float Defence = 50.0f;
        float Goalie = 50.0f;
        float Overall = 50.0f;

        float NormalisedAttack() const { return Attack * 0.01f; }
        float NormalisedDefence() const { return Defence * 0.01f; }
        float NormalisedGoalie() const { return Goalie * 0.01f; }
        float NormalisedOverall() const { return Overall * 0.01f; }
    };

    std::string TeamName;
    std::string Abbreviation;
    TeamType Type = TeamType::International;
    int TeamId = 0;
    std::shared_ptr<TeamData> RivalTeam;
    std::shared_ptr<TeamData> AffiliateTeam;
    int Tier = 0;
    std::string Key;                             ///< of an international team's translated names
    std::vector<std::shared_ptr<KitData>> Kits;  ///< home, then away
    Rulebook::KitRule kitStyle = Rulebook::KitRule::HomeKitIsDark;
    std::string StadiumSceneName;
    int CentreConsole = 0;  ///< which jumbotron hangs in its stadium
    bool SecondTVRing = false;
    FlagType Flag = FlagType::None;
    DisplayColor DisplayColour = DisplayColor::Black;

    std::vector<std::shared_ptr<HockeyBase::PlayerData>> PlayerData;
    std::vector<TeamLineData> RegularLines;
    std::vector<TeamLineData> Regular4ManLines;
    std::vector<TeamLineData> Regular3ManLines;
    std::vector<TeamLineData> PenaltyKill4ManLines;
    std::vector<TeamLineData> PenaltyKill3ManLines;
    std::vector<TeamLineData> PowerPlay5ManLines;
    std::vector<TeamLineData> PowerPlay4ManLines;
    std::vector<int> GoalieIndexes;    ///< first choice first
    std::vector<int> ExtraManIndexes;  ///< who may replace a pulled goalie
    std::vector<int> ShootoutOrder;
    std::vector<float> LineBoosts{0.0f, 0.0f, 0.0f, 0.0f};  ///< percent, by line
    TeamAverages TeamAttributes;

    std::shared_ptr<KitData> HomeKit() const;
    /// The home kit if there is no other.
    std::shared_ptr<KitData> AwayKit() const;
    std::string TeamKitHome() const;
    std::string TeamKitAway() const;
    Engine::Color HomeColour() const;
    Engine::Color AwayColour() const;

    std::string DisplayName() const;
    std::string DisplayAbbreviation() const;
    /// Over the slots that are filled; NaN if none is.
    float GetLineOverallAverage(const TeamLineData& line) const;
};

class TeamList : public Engine::Asset {
public:
    std::vector<std::shared_ptr<TeamData>> teams;

    std::shared_ptr<TeamData> FindTeamById(int id) const;
};

}  // namespace HockeyBase
