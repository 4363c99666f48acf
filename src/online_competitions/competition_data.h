/*
 * Declares the data that recurring competitions work on: bands of ranks with their rewards or tier
 * moves, leaderboards with their rows, league opponents, and the competition with its settings,
 * periods and the user's standing. The static fromRpcData functions build them from wire records;
 * boards, opponents and competitions come back as shared pointers, bands and rows by value. In
 * CompetitionData the questions about the current, next and previous period go through an index
 * worked out from the clock at each call, while opt-in status, tier and experience level can
 * change after the build.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/regex.h"
#include "online/rpc/cs_recurring_rankings.h"
#include "online_competitions/reward_data.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

namespace Wire = Cloud::Rpc::CSRecurringRankings;

/// The reward for final ranks `StartRank` to `EndRank` of a board, counted from 0.
struct CompetitionLeaderboardRewardData {
    std::string Identifier;
    int StartRank = 0, EndRank = 0;
    std::optional<std::vector<RewardData::Reward>> Rewards;

    static CompetitionLeaderboardRewardData fromRpcData(
        const Wire::RpcCompetitionLeaderboardReward& data);
};

/// At a period's end, league ranks `StartRank` to `EndRank` move `ChangeAmount` tiers.
struct CompetitionLeagueUpdateData {
    std::string Identifier;
    int StartRank = 0, EndRank = 0;
    int ChangeAmount = 0;  ///< positive promotes

    static CompetitionLeagueUpdateData fromRpcData(const Wire::RpcCompetitionLeagueUpdate& data);
};

// A board as the server sent it. Rows stay in the order they arrived, and IsHighToLow is carried
// along without any sorting here.
class LeaderboardData {
public:
    // The values follow from the order, global being 0 and league 5. A new kind put in the middle
    // would renumber those after it.
    enum class LeaderboardType : int32_t {
        kGlobalLeaderboard,
        kFriendsLeaderboard,
        kTierLeaderboard,
        kCountryLeaderboard,
        kClanLeaderboard,
        kLeagueLeaderboard
    };

    struct LeaderboardScoreData {
        std::string UserUniqueIdentifier, RealUserName, GameUserName, CountryCode;
        // The default 0 is what LocalPlayerScore shows when none of the received rows is the
        // user's.
        int TablePosition = 0;  ///< from 1
        double Score = 0;
        bool HasSetAScore = false;
        bool IsLocalPlayerScore = false;

        static LeaderboardScoreData fromRpcData(const Wire::RpcLeaderboardScore& data);
    };

    static std::shared_ptr<LeaderboardData> fromRpcData(LeaderboardType type,
                                                        const Wire::RpcLeaderboardData& data);

    /// The split value as a decimal number; 0 if it is not one.
    int SplitValueAsInt() const;

    LeaderboardType Type = LeaderboardType::kGlobalLeaderboard;
    std::string LeaderboardGuid;
    bool IsHighToLow = false;
    int LastRefreshTime = 0;  ///< when the server computed the board
    bool LowerScoresAllowed = false;
    // Copied from the record, not counted from Scores, so the two can differ, for instance when
    // the record brings no rows.
    int NumberTopScores = 0;
    std::string SplitValue;  ///< a league board's is the tier in digits
    std::vector<LeaderboardScoreData> Scores;
    // A copy of the user's row in Scores, not a link to it: changing one leaves the other as it
    // was. HasSetAScore is false when the user has no row.
    LeaderboardScoreData LocalPlayerScore;
};

/// One league opponent: another user's uploaded team, and once fetched and checked, its bytes.
struct LeagueOpponentData {
    // Not set by fromRpcData; a new opponent starts as not ready and without GameData.
    bool ReadyToBePlayed = false;
    std::string LeagueGuid, TimePeriodMD5;
    int LeagueGameNumber = 0;
    bool HomeGame = false;
    std::string UniqueIdentifier;  ///< the opponent's user id
    std::string OpponentName, OpponentCountry;
    std::optional<std::vector<uint8_t>> GameData;
    std::string GameDataFilename, GameDataChecksum;

    static std::shared_ptr<LeagueOpponentData> fromRpcData(const Wire::RpcOppoenentData& data);
    /// Every text but the country is given.
    bool IsValidData() const;
    // A null pointer compares as not equal, so a caller may pass an opponent that might not exist.
    bool EqualsOpponent(const LeagueOpponentData* other) const;
};

/// One competition's configuration, its four periods in time order and the user's standing.
class CompetitionData {
public:
    // StatusFromText yields the last two values alone. OptInPending is a local state, set through
    // SetPendingOptIn or SetOptInStatus, and NotOptedIn is both the starting value and the
    // fallback for an unknown text.
    enum class OptInStatusValue : int32_t {
        NotOptedIn,
        OptInPending,
        WaitingForData,
        ReadyToParticipate
    };
    // The wire record names its periods one by one and fromRpcData lists four of them. Raising
    // this number alone would leave the extra periods with start and end 0, and a start of 0
    // counts as begun, so the last of them would be taken as current in any gap.
    static constexpr int kNumberTimePeriods = 4;
    // Added to the last period's start in TimeToRefreshConfig, so the request for a new
    // configuration does not go out at the very second of the change.
    static constexpr int kConfigRefreshDelaySeconds = 5;

    /// Throws `std::invalid_argument` if the filter is not base64.
    static std::shared_ptr<CompetitionData> fromRpcData(const Wire::RpcCompetitionConfig& data);
    /// "WaitingForGameData" and "ReadyToParticipate"; anything else is none.
    static std::optional<OptInStatusValue> StatusFromText(const std::string& text);

    /// The period that holds now; else the latest that has begun; -1 if none has.
    int GetCurrentTimePeriodIndex() const;
    // Like the previous index below, -1 when there is none; the result can go straight into the
    // getters, which check the range.
    int GetNextTimePeriodIndex() const;
    int GetPreviousTimePeriodIndex() const;
    // Gives 0 for an index outside 0 to 3, as GetTimePeriodEnd does, so a 0 should be read as no
    // period and not as a date.
    int64_t GetTimePeriodStart(int index) const;
    int64_t GetTimePeriodEnd(int index) const;
    /// Kept by the competition, so that the per-frame checks copy nothing.
    const std::string& GetTimePeriodMD5(int index) const;

    int64_t CurrentPeriodStartTime() const {
        return GetTimePeriodStart(GetCurrentTimePeriodIndex());
    }
    int64_t CurrentPeriodEndTime() const { return GetTimePeriodEnd(GetCurrentTimePeriodIndex()); }
    const std::string& CurrentTimePeriodMD5() const {
        return GetTimePeriodMD5(GetCurrentTimePeriodIndex());
    }
    // With no period begun both ends read 0, and so does the duration. A caller that divides by it
    // for a progress bar has to check for that.
    int64_t SecondsDurationOfCurrent() const {
        return CurrentPeriodEndTime() - CurrentPeriodStartTime();
    }
    // Never negative: 0 once the period is over, including the gap before the next one.
    int64_t SecondsUntilEndOfCurrent() const;
    bool HasCurrentStarted() const;
    bool HasCurrentEnded() const;
    // Gives 0 when the last period is current, as NextPeriodEndTime does.
    int64_t NextPeriodStartTime() const;
    int64_t NextPeriodEndTime() const;
    int64_t SecondsUntilStartOfNext() const;
    const std::string& PreviousTimePeriodMD5() const {
        return GetTimePeriodMD5(GetPreviousTimePeriodIndex());
    }

    bool PendingOptIn() const { return _optInStatus == OptInStatusValue::OptInPending; }
    // Replaces whatever status was there. It stays until a response with a known status text
    // arrives or SetOptInStatus is called.
    void SetPendingOptIn() { _optInStatus = OptInStatusValue::OptInPending; }
    bool UserActiveInPreviousPeriod() const;
    // fromRpcData already stores an empty list as no value; the test for empty keeps the answer
    // right however the list was filled.
    bool HasTierLeagueUpdates() const { return _tierLeagueUpdates && !_tierLeagueUpdates->empty(); }
    /// The last period began a few seconds ago: the server should have moved the window on.
    bool TimeToRefreshConfig() const;

    void HandleRpcResponseSuccessfulOptedIn(const std::string& newOptInStatus);
    // Stores the tier as given, with no range check. The tier bands, rewards and boards held
    // elsewhere in this object are not touched.
    void HandleRpcResponseSuccessfulSetTier(int tier) { _currentTier = tier; }
    void HandleRpcResponseSuccessfulSetExperienceLevel(int level) {
        _currentExperienceLevel = level;
    }

    const std::string& CompetitionUniqueIdentifier() const { return _competitionUniqueIdentifier; }
    int LastRefreshTime() const { return _lastRefreshTime; }
    // No value means that there is nothing to filter with, either because none was sent or because
    // the pattern was unusable. Test it before use.
    const std::optional<Engine::Regex>& ProfanityFilterRegex() const {
        return _profanityFilterRegex;
    }
    OptInStatusValue OptInStatus() const { return _optInStatus; }
    void SetOptInStatus(OptInStatusValue status) { _optInStatus = status; }
    int CurrentTier() const { return _currentTier; }
    void SetCurrentTier(int tier) { _currentTier = tier; }
    const std::string& CurrentCountryCode() const { return _currentCountryCode; }
    const std::string& CurrentCountryName() const { return _currentCountryName; }
    int CurrentExperienceLevel() const { return _currentExperienceLevel; }
    bool GlobalLeaderboardEnabled() const { return _globalLeaderboardEnabled; }
    bool FriendsLeaderboardEnabled() const { return _friendsLeaderboardEnabled; }
    bool CountryLeaderboardEnabled() const { return _countryLeaderboardEnabled; }
    bool TierLeaderboardEnabled() const { return _tierLeaderboardEnabled; }
    bool ClanLeaderboardEnabled() const { return _clanLeaderboardEnabled; }
    bool LeagueLeaderboardEnabled() const { return _leagueLeaderboardEnabled; }
    /// Any of the six boards.
    bool AnyLeaderboardEnabled() const;
    int TierLeaderboardSize() const { return _tierLeaderboardSize; }
    int CountryLeaderboardSize() const { return _countryLeaderboardSize; }
    int LeagueLeaderboardSize() const { return _leagueLeaderboardSize; }
    bool TierUpdatedAutomatically() const { return _tierUpdatedAutomatically; }
    const std::string& GameConfigurationJson() const { return _gameConfigurationJson; }
    using RewardBands = std::optional<std::vector<CompetitionLeaderboardRewardData>>;
    // No value when the board has no rewards, which holds for the other three boards too; a list
    // from fromRpcData is never present but empty.
    const RewardBands& GlobalLeaderboardRewards() const { return _globalLeaderboardRewards; }
    const RewardBands& CountryLeaderboardRewards() const { return _countryLeaderboardRewards; }
    const RewardBands& TierLeaderboardRewards() const { return _tierLeaderboardRewards; }
    const RewardBands& LeagueLeaderboardRewards() const { return _leagueLeaderboardRewards; }
    const std::optional<std::vector<CompetitionLeagueUpdateData>>& TierLeagueUpdates() const {
        return _tierLeagueUpdates;
    }

private:
    std::string _competitionUniqueIdentifier;
    int _lastRefreshTime = 0;
    std::optional<Engine::Regex> _profanityFilterRegex;
    OptInStatusValue _optInStatus = OptInStatusValue::NotOptedIn;
    // MD5s of periods the user took part in, compared as text with the previous period's MD5.
    std::vector<std::string> _periodsOfActivity;
    int _currentTier = 0;
    std::string _currentCountryCode, _currentCountryName;
    int _currentExperienceLevel = 0;
    bool _globalLeaderboardEnabled = false, _friendsLeaderboardEnabled = false,
         _countryLeaderboardEnabled = false, _tierLeaderboardEnabled = false,
         _clanLeaderboardEnabled = false, _leagueLeaderboardEnabled = false;
    int _tierLeaderboardSize = 0, _countryLeaderboardSize = 0, _leagueLeaderboardSize = 0;
    bool _tierUpdatedAutomatically = false;
    std::string _gameConfigurationJson;
    RewardBands _globalLeaderboardRewards, _countryLeaderboardRewards, _tierLeaderboardRewards,
        _leagueLeaderboardRewards;
    std::optional<std::vector<CompetitionLeagueUpdateData>> _tierLeagueUpdates;
    // Shares its index with the start and end times below: entry 0 of each belongs to the earliest
    // period.
    std::array<std::string, kNumberTimePeriods> _timePeriodMD5s;
    std::array<int64_t, kNumberTimePeriods> _timePeriodStartTimes{}, _timePeriodEndTimes{};
};

/// The cloud's clock.
int64_t SecondsNow2001();

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
