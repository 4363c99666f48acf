#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The messages of the server's recurring competitions class, as they travel: field names, types
/// and order are the wire format, misspellings included. A list or record that the other side
/// leaves out reads as absent, never as empty; a missing text reads as empty, a missing number as
/// 0 and a missing flag as false.
namespace Cloud::Rpc::CSRecurringRankings {

inline constexpr const char* kRpcClassName = "csrcrcompetitions";
inline constexpr const char* kRpcMethodGetCompetitionsConfig = "getCompetitionsConfig";
inline constexpr const char* kRpcMethodOptUserCompetition = "optUserIntoCompetition";
inline constexpr const char* kRpcMethodSetUserTier = "setUserTier";
inline constexpr const char* kRpcMethodSetUserExperienceLevel = "setUserExperienceLevel";
inline constexpr const char* kRpcMethodGetLeaderboardData = "getLeaderboardData";
inline constexpr const char* kRpcMethodSetUserLeaderboardScore = "setUserLeaderboardScore";
inline constexpr const char* kRpcMethodSetNewdataAvailable = "setNewDataAvailable";
inline constexpr const char* kRpcMethodGetNextLeagueOpponents = "getNextLeagueOpponents";
inline constexpr const char* kRpcMethodSetLeagueOpponentsResult = "setLeagueOpponentResult";

/// The only reward format that is understood.
inline constexpr int32_t kEconomyRewardVersion = 3;

struct RpcEconomyRewardContent {
    std::string Type;  ///< "Currency" or "Item"; other kinds are ignored
    std::string ID;    ///< a currency or item name of the economy
    int32_t Amount = 0;
};

struct RpcEconomyReward {
    int32_t Version = 0;
    std::optional<std::vector<RpcEconomyRewardContent>> Contents;
};

/// The reward for final ranks `StartRank` to `EndRank`, counted from 0.
struct RpcCompetitionLeaderboardReward {
    std::string Identifier;
    int32_t StartRank = 0, EndRank = 0;
    std::optional<RpcEconomyReward> Reward;
};

/// At a period's end, league ranks `StartRank` to `EndRank` (from 0) move `ChangeAmount` tiers.
struct RpcCompetitionLeagueUpdate {
    std::string Identifier;
    int32_t StartRank = 0, EndRank = 0;
    int32_t ChangeAmount = 0;  ///< positive promotes
};

/// One competition. Times are seconds since 2001-01-01 UTC; the four periods are in time order.
struct RpcCompetitionConfig {
    std::string CompetitionUnqiueIdentifier;
    int32_t LastRefreshTime = 0;        ///< when the server made this configuration
    std::string ProfanityFilterBase64;  ///< base64 of a UTF-8 pattern; empty for none
    std::string OptInStatus;            ///< "WaitingForGameData", "ReadyToParticipate" or not in
    int32_t CurrentTier = 0;
    std::string CurrentCountryCode;
    std::string CurrentCountryName;
    int32_t CurrentExperienceLevel = 0;
    bool GlobalLeaderboardEnabled = false;
    bool FriendsLeaderboardEnabled = false;
    bool CountryLeaderboardEnabled = false;
    bool TierLeaderboardEnabled = false;
    bool ClanLeaderboardEnabled = false;
    bool TierLeagueEnabled = false;
    std::optional<std::vector<RpcCompetitionLeaderboardReward>> GlobalLeaderboardRewards;
    std::optional<std::vector<RpcCompetitionLeaderboardReward>> TierLeaderboardRewards;
    std::optional<std::vector<RpcCompetitionLeaderboardReward>> CountryLeaderboardRewards;
    std::optional<std::vector<RpcCompetitionLeaderboardReward>> TierLeagueRewards;
    int32_t TierLeagueSize = 0;
    int32_t CountryLeaderboardSize = 0;
    int32_t TierLeaderboardSize = 0;
    bool TierUpdatedAutomatically = false;
    std::optional<std::vector<RpcCompetitionLeagueUpdate>> TierLeagueUpdates;
    std::string TimePeriod0MD5;
    int32_t TimePeriod0StartTime = 0, TimePeriod0EndTime = 0;
    std::string TimePeriod1MD5;
    int32_t TimePeriod1StartTime = 0, TimePeriod1EndTime = 0;
    std::string TimePeriod2MD5;
    int32_t TimePeriod2StartTime = 0, TimePeriod2EndTime = 0;
    std::string TimePeriod3MD5;
    int32_t TimePeriod3StartTime = 0, TimePeriod3EndTime = 0;
    std::optional<std::vector<std::string>> PeriodsOfActivity;  ///< periods the user played in
    std::string GameConfigJson;  ///< the game's own settings, passed through unread
};

/// One row of a board.
struct RpcLeaderboardScore {
    std::string ID;  ///< user
    std::string UN;  ///< real name
    std::string GU;  ///< game name: the team's
    std::string CC;  ///< country code
    float SC = 0;    ///< score
    int64_t RK = 0;  ///< rank, from 1
    int64_t CO = 0;  ///< non-zero once the user has scored
};

struct RpcLeaderboardData {
    bool HighToLow = false;
    std::string MainName;  ///< the board's identifier
    int32_t LastRefreshTime = 0;
    bool LowerScoresAllowed = false;
    int32_t NumberTopScores = 0;
    int32_t ScoresAboveAndBelow = 0;  ///< not used by the game
    std::string SplitValue;           ///< for a league board, the tier in digits
    std::optional<std::vector<RpcLeaderboardScore>> TopScores;

    /// Present, with a list of rows.
    static bool IsValid(const std::optional<RpcLeaderboardData>& data) {
        return data && data->TopScores;
    }
};

/// One league opponent: another user's uploaded team.
struct RpcOppoenentData {
    std::string LeagueGuid;
    std::string TimePeriodMD5;
    int32_t LeagueGameNumber = 0;
    bool HomeGame = false;
    std::string UniqueIdentifier;  ///< the opponent's user id
    std::string OpponentName;
    std::string OpponentCountry;
    std::string GameDataFilename;  ///< the opponent's league-data user file
    std::string GameDataChecksum;  ///< lower-case MD5 of that file
};

struct RpcRequestGetCompetitionsConfig {};

struct RpcResponseGetCompetitionsConfig {
    bool Success = false;
    std::optional<std::vector<RpcCompetitionConfig>> Competitions;
};

struct RpcRequestOptUserIntoCompetition {
    std::string CompetitionIdentifier;
    int32_t InitialTier = 0;
    int32_t InitialExperienceLevel = 0;
};

struct RpcResponseOptUserIntoCompetition {
    bool Success = false;
    std::string OptInStatus;
    std::string CompetitionIdentifier;
    bool HasTierAndExperience = false;
    int32_t CurrentTier = 0;
    int32_t CurrentExperienceLevel = 0;
};

struct RpcRequestSetUserTier {
    std::string CompetitionIdentifier;
    int32_t Tier = 0;
};

struct RpcResponseSetUserTier {
    bool Success = false;
    std::string CompetitionIdentifier;
    int32_t CurrentTier = 0;
};

struct RpcRequestSetUserExperienceLevel {
    std::string CompetitionIdentifier;
    int32_t ExperienceLevel = 0;
};

struct RpcResponseSetUserExperienceLevel {
    bool Success = false;
    std::string CompetitionIdentifier;
    int32_t CurrentExperienceLevel = 0;
};

struct RpcRequestGetLeaderboardData {
    std::string CompetitionIdentifier;
};

/// Also the answer to a score.
struct RpcResponseGetLeaderboardData {
    bool Success = false;
    std::string CompetitionIdentifier;
    std::string TimePeriodMD5;
    std::string PreviousTimePeriodMD5;
    std::optional<RpcLeaderboardData> GlobalLeaderboard;
    std::optional<RpcLeaderboardData> CountryLeaderboard;
    std::optional<RpcLeaderboardData> TierLeaderboard;
    std::optional<RpcLeaderboardData> TierLeagueLeaderboard;
    std::optional<RpcLeaderboardData> PreviousGlobalLeaderboard;
    std::optional<RpcLeaderboardData> PreviousCountryLeaderboard;
    std::optional<RpcLeaderboardData> PreviousTierLeaderboard;
    std::optional<RpcLeaderboardData> PreviousTierLeagueLeaderboard;
};

struct RpcRequestSetUserLeaderboardScore {
    std::string CompetitionIdentifier;
    float Score = 0;
    int64_t Context = 0;       ///< the game sends 1
    std::string UpdateMethod;  ///< "Set" replaces the score, "Inc" adds to it
};

using RpcResponseSetUserLeaderboardScore = RpcResponseGetLeaderboardData;

struct RpcRequestSetNewDataAvailable {
    std::string CompetitionIdentifier;
    std::string Filename;
    std::string FileMD5Checksum;
};

struct RpcResponseSetNewDataAvailable {
    bool Success = false;
    std::string OptInStatus;
    std::string CompetitionIdentifier;
};

struct RpcRequestGetNextLeagueOpponents {
    std::string CompetitionIdentifier;
};

struct RpcResponseGetNextLeagueOpponents {
    bool Success = false;
    std::string CompetitionIdentifier;
    std::string TimePeriodMD5;
    int32_t LeagueNextGameNumber = 0;
    std::optional<std::vector<RpcOppoenentData>> Opponents;
};

struct RpcRequestSetLeagueOpponentScore {
    std::string CompetitionIdentifier;
    std::string TimePeriodMD5;
    std::string LeagueGuid;
    int32_t LeagueGameNumber = 0;
    std::string OpponentID;
    int32_t UserPoints = 0;
    int32_t OpponentPoints = 0;  ///< the game sends 0
};

struct RpcResponseSetLeagueOpponentScore {
    bool Success = false;
    std::string CompetitionIdentifier;
    std::string TimePeriodMD5;
    std::optional<RpcLeaderboardData> TierLeagueLeaderboard;
    int32_t LeagueNextGameNumber = 0;
    std::optional<std::vector<RpcOppoenentData>> Opponents;
};

}  // namespace Cloud::Rpc::CSRecurringRankings
