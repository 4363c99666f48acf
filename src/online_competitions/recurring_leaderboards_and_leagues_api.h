/*
 * Keeps a local copy of the competitions' data, so that game code can ask for it at once, and
 * gathers the requests that change or renew it. A competition identifier leads to a configuration,
 * and the MD5 of that configuration's current or previous time period is the key to the boards,
 * the opponents and the next game numbers. OnCreateService builds the controllers and has to run
 * before the first command. Finished file transfers come back through the overridden methods,
 * which store the data or queue the next request. A change of user empties these stores.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/service.h"
#include "online/files/rpc_user_file_downloader.h"
#include "online/files/rpc_user_file_uploader.h"
#include "online/rpc/rpc_request_controller.h"
#include "online_competitions/competition_data.h"
#include "online_competitions/reward_data.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

/// The game's client of the server's recurring competitions: configurations, opt-in, tiers,
/// leaderboards, league opponents and their uploaded teams, and the rewards of ended periods.
/// Every command only queues a request; `Update` sends them, one per kind at a time, and answers
/// come back on the main thread in a later frame.
class RecurringLeaderboardsAndLeaguesApi
    : public Engine::Service<RecurringLeaderboardsAndLeaguesApi>,
      public Cloud::Rpc::IRpcRequestInterface,
      public Cloud::Rpc::IRpcUserFileUploaderInterface,
      public Cloud::Rpc::IRpcUserFileDownloaderInterface {
public:
    using LeaderboardType = LeaderboardData::LeaderboardType;
    using Board = std::shared_ptr<LeaderboardData>;
    using Opponent = std::shared_ptr<LeagueOpponentData>;

    static constexpr const char* kRewardMessageType = "__rcrReward";
    // Finished uploads and downloads of another type are passed over by UserFileUploadComplete and
    // UserFileDownloadComplete, which still answer true.
    static constexpr const char* kLeagueDataType = "LeagueData";

    struct StaticEvents {
        Engine::Event<> OnCompetitionConfigUpdated;
        Engine::Event<const std::string&, LeaderboardType> OnLeaderboardUpdated;
        // Carries the competition's identifier and not the period's MD5. Raised after a new list
        // of opponents and again when a downloaded team has been dealt with, so a listener may
        // hear it several times for one list.
        Engine::Event<const std::string&> OnLeagueOpponentsUpdated;
    };
    static StaticEvents& Events();
    static RecurringLeaderboardsAndLeaguesApi* instance() { return Instance(); }

    // The boards of one time period. A null board means that none has been stored; the friends
    // board has no place here.
    struct LeaderboardCollection {
        Board GlobalLeaderboard, CountryLeaderboard, ClanLeaderboard, TierLeaderboard,
            TierLeagueLeaderboard;
        Board* Of(LeaderboardType type);
    };

    // Whole minutes; the scene may set others.
    int MinutesBetweenCloudRequestRetries = 5;
    int MinutesBetweenLeagueGameDataRetries = 2;
    int MinMinutesBetweenSuccessfulCloudRequests = 1;
    int MinutesBetweenCompetitionLeaderboardFetches = 10;
    int MinutesBetweenCompetitionOpponentFetches = 10;

    // Turns false again when ResetUserSpecificMembers empties the list, so it should be asked anew
    // and not remembered.
    bool hasRetrievedCompetitions() const { return _hasCompetitionConfigs; }
    // Refers to the live list, which is emptied on a change of user; copy it to keep it beyond the
    // current call.
    const std::vector<std::shared_ptr<CompetitionData>>& GetCompetitionList() const {
        return _competitionConfigs;
    }
    std::shared_ptr<CompetitionData> GetCompetition(const std::string& id) const;
    int GetUserTier(const std::string& id) const;
    int GetUserExperienceLevel(const std::string& id) const;
    std::string GetUserCountryCode(const std::string& id) const;
    std::string GetUserCountryName(const std::string& id) const;
    bool IsLeaderboardEnabled(const std::string& id, LeaderboardType type) const;
    bool IsTierLeaugeEnabled(const std::string& id) const;
    Board GetLeaderboard(const std::string& id, LeaderboardType type);
    Board GetPreviousPeriodLeaderboard(const std::string& id, LeaderboardType type);

    /// The commands that answer false answer so always; the outcome comes later.
    bool OptIntoCompetition(const std::string& id, int initialTier, int initialExperienceLevel);
    void SetUserTier(const std::string& id, int tierNumber);
    bool SetUserExperienceLevel(const std::string& id, int experienceLevel);
    bool SetLeaderboardScore(const std::string& id, double score);
    bool IncrementLeaderboardScore(const std::string& id, double scoreIncrement);

    // The league.
    bool SetUserLeagueCompetitionData(const std::string& id, const std::vector<uint8_t>& data);
    // Not const: it enters 0 as the next game number of a period that has none.
    Opponent GetNextOpponentNotYetPlayed(const std::string& id);
    // Null both when no game is left and when the next opponent's team has not been downloaded
    // yet; GetNextOpponentNotYetPlayed tells the two apart.
    Opponent GetNextLeagueOpponentReadyToBePlayed(const std::string& id);
    bool IsNextOpponentReadyToPlay(const std::string& id);
    bool SetLeagueOpponentResult(const std::string& id, const Opponent& opponentPlayed,
                                 double score);

    // The rewards of ended periods.
    void RefreshRewards();
    bool IsPendingRewardsForCompetition(const std::string& id) const;
    const std::vector<RewardData>* GetPendingRewardsForCompetition(const std::string& id) const;
    bool MarkPendingRewardForCompetitionAsCollected(const std::string& id,
                                                    const std::string& rewardGuid);
    bool UpdateCurrentTierFromPromotionMessage(const std::string& id,
                                               const std::string& rewardGuid);

    /// Stars what the competition's pattern matches, pass after pass until a pass changes
    /// nothing; unchanged without a pattern.
    std::string ApplyProfanityFilter(const std::string& id, const std::string& textToCensor) const;

    bool ProcessJson(const std::string& className, const std::string& methodName,
                     const std::string& jsonString) override;
    bool UserFileUploadComplete(const std::string& uploadType,
                                const Cloud::Rpc::RpcUserFileUploaderDataObject& upload) override;
    bool UserFileDownloadComplete(const std::string& downloadType,
                                  const Cloud::Rpc::RpcUserFileDownloadDataObject& download,
                                  const std::vector<uint8_t>& bytes) override;

    /// What waits to be sent, for tests and the debug console.
    int PendingRequestCount() const;
    int LeagueNextGameNumber(const std::string& periodMD5) const;
    const std::vector<Opponent>* LeagueOpponents(const std::string& periodMD5) const;

private:
    template <class T>
    using Controller = Cloud::Rpc::RpcRequestController<T>;
    // Empty until OnCreateService fills it. The name tells only of the usual case: the
    // configurations' controller has this type too, but is made for single requests.
    template <class T>
    using Queued = std::unique_ptr<Controller<T>>;

    void OnCreateService() override;
    void Update() override;
    void ResetUserSpecificMembers();

    void RequestCompetitionConfigs();
    void RequestLeaderboardData();
    void RequestLeagueOpponentData();
    template <class T>
    void Send(Controller<T>& controller, const char* method);
    void UploadLeagueData();
    void DownloadLeagueData();

    bool AreAnyCompetitionConfigsOutOfDateAndAbleToStartNewRequest();
    /// No configuration waits, none of this kind is under way or waiting, and the last success
    /// is old enough.
    template <class T>
    bool IsFreeToRefetch(const Controller<T>& controller) const;
    bool IsAnyLeaderboardDataOutOfDateAndAbleToStartNewRequest();
    bool IsAnyOpponentDataOutOfDateAndAbleToStartNewRequest();
    void AddRequestsForLeaderboards();
    void AddRequestsForOpponentData();

    void UpdateLeaderboardsFromRpc(const std::string& id, const std::string& periodMD5,
                                   const std::optional<Wire::RpcLeaderboardData>& global,
                                   const std::optional<Wire::RpcLeaderboardData>& country,
                                   const std::optional<Wire::RpcLeaderboardData>& tier,
                                   const std::optional<Wire::RpcLeaderboardData>& league,
                                   bool raiseEvents);
    // Throws std::invalid_argument when the list is missing. One record that is not valid makes it
    // answer false, and the list held before stays in place.
    bool UpdateLeagueOpponentsFromRpcResponse(
        const std::string& id, const std::optional<std::vector<Wire::RpcOppoenentData>>& opponents,
        const std::string& periodMD5, int nextGameNumber);
    // Only ever raises the number, so answers may come in any order.
    void LeagueUpdateNextGameNumber(const std::string& periodMD5, int nextGameNumber);
    void ApplyOptInStatus(const std::string& id, const std::string& status);
    Board BoardOf(const std::string& id, LeaderboardType type, bool previous);
    bool HasCurrentPeriodRunFor(const CompetitionData& competition, int64_t now) const;

    bool _hasCompetitionConfigs = false;
    std::vector<std::shared_ptr<CompetitionData>> _competitionConfigs;
    // Keyed by the MD5 of a time period, so the boards of the current and the previous period can
    // lie side by side.
    std::map<std::string, LeaderboardCollection> _competitionTimePeriodLeaderboards;
    // Keyed like the boards. The order in a list does not matter, as the next opponent is found by
    // LeagueGameNumber.
    std::map<std::string, std::vector<Opponent>> _competitionTimePeriodNextLeagueOpponents;
    // Raised both by the server's answers and by SetLeagueOpponentResult, which does not wait for
    // one.
    std::map<std::string, int> _competitionTimePeriodLeagueNextGameNumber;
    std::map<std::string, std::vector<RewardData>> _competitionPendingRewards;
    // Keyed by competition and not by period. Holds the checksum of the team last queued, whether
    // or not its upload has ended.
    std::map<std::string, std::string> _competitionLeagueDataLastUploadedChecksum;

    Queued<Wire::RpcRequestGetCompetitionsConfig> _requestControllerGetCompetitionsConfig;
    Queued<Wire::RpcRequestGetLeaderboardData> _requestControllerGetLeaderboardData;
    // Also used when a downloaded team does not fit its checksum, to ask for the list again.
    Queued<Wire::RpcRequestGetNextLeagueOpponents> _requestControllerGetNextLeagueOpponent;
    Queued<Wire::RpcRequestOptUserIntoCompetition> _requestControllerOptUserIntoCompetition;
    Queued<Wire::RpcRequestSetUserTier> _requestControllerSetUserTier;
    Queued<Wire::RpcRequestSetUserExperienceLevel> _requestControllerSetUserExperienceLevel;
    Queued<Wire::RpcRequestSetUserLeaderboardScore> _requestControllerSetUserLeaderboardScore;
    // Filled by UserFileUploadComplete, so the server hears of a team only once its file is up.
    Queued<Wire::RpcRequestSetNewDataAvailable> _requestControllerSetNewDataAvailable;
    Queued<Wire::RpcRequestSetLeagueOpponentScore> _requestControllerSetLeagueOpponentScore;
    std::unique_ptr<Cloud::Rpc::RpcUserFileUploader> _leagueDataUserFileUploader;
    std::unique_ptr<Cloud::Rpc::RpcUserFileDownloader> _leagueDataUserFileDownloader;
};

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
