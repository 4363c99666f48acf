#include "online_competitions/recurring_leaderboards_and_leagues_api.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/stable_sort.h"
#include "engine/core/type_table.h"
#include "engine/serial/encodings.h"
#include "engine/serial/json.h"
#include "sdk/community/cloud/user_messaging.h"
#include "sdk/community/device/timing.h"
#include "sdk/core/cloud_services.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

namespace Log = Engine::Log;
using Cloud::Rpc::RpcRequestType;
using Tolvane::Cloud::UserMessaging::UserMessage;
using Tolvane::Cloud::UserMessaging::UserMessagingManager;
using Status = CompetitionData::OptInStatusValue;
using Api = RecurringLeaderboardsAndLeaguesApi;

ENGINE_TYPE(RecurringLeaderboardsAndLeaguesApi, Engine::Component)
    .Field("MinutesBetweenCloudRequestRetries", &Api::MinutesBetweenCloudRequestRetries)
    .Field("MinutesBetweenLeagueGameDataRetries", &Api::MinutesBetweenLeagueGameDataRetries)
    .Field("MinMinutesBetweenSuccessfulCloudRequests",
           &Api::MinMinutesBetweenSuccessfulCloudRequests)
    .Field("MinutesBetweenCompetitionLeaderboardFetches",
           &Api::MinutesBetweenCompetitionLeaderboardFetches)
    .Field("MinutesBetweenCompetitionOpponentFetches",
           &Api::MinutesBetweenCompetitionOpponentFetches);

namespace {

constexpr int kDelay = CompetitionData::kConfigRefreshDelaySeconds;

bool IsKeptLead(unsigned char c) {
    return c == ' ' || c == '\t' || (c >= 33 && c <= 47) || (c >= 61 && c <= 64) ||
           (c >= 123 && c <= 126);
}

/// A match keeps its leading blanks and punctuation and has every character after them starred.
std::string Starred(const std::string& match) {
    std::string result = match;
    const auto lead = std::ranges::find_if_not(result, IsKeptLead);
    std::fill(lead, result.end(), '*');
    return result;
}

template <class Response>
std::optional<Response> Read(const std::string& json) {
    auto response = Engine::FromJson<Response>(json);
    if (!response.Success) return std::nullopt;
    return response;
}

}  // namespace

Api::StaticEvents& Api::Events() {
    return Engine::PerApplication<StaticEvents>();
}

Api::Board* Api::LeaderboardCollection::Of(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::kGlobalLeaderboard: return &GlobalLeaderboard;
        case LeaderboardType::kTierLeaderboard: return &TierLeaderboard;
        case LeaderboardType::kCountryLeaderboard: return &CountryLeaderboard;
        case LeaderboardType::kClanLeaderboard: return &ClanLeaderboard;
        case LeaderboardType::kLeagueLeaderboard: return &TierLeagueLeaderboard;
        default: return nullptr;
    }
}

void Api::OnCreateService() {
    const int retry = MinutesBetweenCloudRequestRetries * 60;
    _requestControllerGetCompetitionsConfig =
        std::make_unique<Controller<Wire::RpcRequestGetCompetitionsConfig>>(
            RpcRequestType::kSingleRequest, retry);
    const auto queued = [retry]<class T>(Queued<T>& controller) {
        controller = std::make_unique<Controller<T>>(RpcRequestType::kQueuedRequest, retry);
    };
    queued(_requestControllerGetLeaderboardData);
    queued(_requestControllerGetNextLeagueOpponent);
    queued(_requestControllerOptUserIntoCompetition);
    queued(_requestControllerSetUserTier);
    queued(_requestControllerSetUserExperienceLevel);
    queued(_requestControllerSetUserLeaderboardScore);
    queued(_requestControllerSetNewDataAvailable);
    queued(_requestControllerSetLeagueOpponentScore);
    const int fileRetry = MinutesBetweenLeagueGameDataRetries * 60;
    _leagueDataUserFileUploader = std::make_unique<Cloud::Rpc::RpcUserFileUploader>(
        Cloud::Rpc::RpcUserFileUploaderType::kSingleReplaceable, fileRetry);
    _leagueDataUserFileDownloader = std::make_unique<Cloud::Rpc::RpcUserFileDownloader>(fileRetry);

    ResetUserSpecificMembers();
    UserMessage::Events().OnReceived.Add(
        this, [this](const std::shared_ptr<UserMessage>&) { RefreshRewards(); });
    auto& cloud = Tolvane::Cloud::CloudServices::Events();
    cloud.OnCloudSaveReloadAllData.Add(this,
                                       [this](auto, const auto&) { ResetUserSpecificMembers(); });
    cloud.OnUserIDChange.Add(this, [this](auto, const auto&) { ResetUserSpecificMembers(); });
}

void Api::ResetUserSpecificMembers() {
    _hasCompetitionConfigs = false;
    _competitionConfigs.clear();
    _competitionTimePeriodLeaderboards.clear();
    _competitionTimePeriodNextLeagueOpponents.clear();
    _competitionTimePeriodLeagueNextGameNumber.clear();
    _competitionPendingRewards.clear();
    _competitionLeagueDataLastUploadedChecksum.clear();
    RefreshRewards();
}

// ---------------------------------------------------------------------------------------------
// Queries

std::shared_ptr<CompetitionData> Api::GetCompetition(const std::string& id) const {
    for (const auto& competition : _competitionConfigs) {
        if (competition->CompetitionUniqueIdentifier() == id) return competition;
    }
    return nullptr;
}

int Api::GetUserTier(const std::string& id) const {
    const auto competition = GetCompetition(id);
    return competition ? competition->CurrentTier() : 0;
}

int Api::GetUserExperienceLevel(const std::string& id) const {
    const auto competition = GetCompetition(id);
    return competition ? competition->CurrentExperienceLevel() : 0;
}

std::string Api::GetUserCountryCode(const std::string& id) const {
    const auto competition = GetCompetition(id);
    return competition ? competition->CurrentCountryCode() : "<unknown>";
}

std::string Api::GetUserCountryName(const std::string& id) const {
    const auto competition = GetCompetition(id);
    return competition ? competition->CurrentCountryName() : "<unknown>";
}

bool Api::IsLeaderboardEnabled(const std::string& id, LeaderboardType type) const {
    const auto competition = GetCompetition(id);
    if (!competition) return false;
    switch (type) {
        case LeaderboardType::kGlobalLeaderboard: return competition->GlobalLeaderboardEnabled();
        case LeaderboardType::kFriendsLeaderboard: return competition->FriendsLeaderboardEnabled();
        case LeaderboardType::kTierLeaderboard: return competition->TierLeaderboardEnabled();
        case LeaderboardType::kCountryLeaderboard: return competition->CountryLeaderboardEnabled();
        case LeaderboardType::kClanLeaderboard: return competition->ClanLeaderboardEnabled();
        case LeaderboardType::kLeagueLeaderboard: return competition->LeagueLeaderboardEnabled();
    }
    return false;
}

bool Api::IsTierLeaugeEnabled(const std::string& id) const {
    const auto competition = GetCompetition(id);
    return competition && competition->LeagueLeaderboardEnabled();
}

Api::Board Api::BoardOf(const std::string& id, LeaderboardType type, bool previous) {
    const auto competition = GetCompetition(id);
    if (!competition) return nullptr;
    const auto held = _competitionTimePeriodLeaderboards.find(
        previous ? competition->PreviousTimePeriodMD5() : competition->CurrentTimePeriodMD5());
    if (held == _competitionTimePeriodLeaderboards.end()) return nullptr;
    const Board* board = held->second.Of(type);
    return board ? *board : nullptr;
}

Api::Board Api::GetLeaderboard(const std::string& id, LeaderboardType type) {
    return BoardOf(id, type, false);
}

Api::Board Api::GetPreviousPeriodLeaderboard(const std::string& id, LeaderboardType type) {
    return BoardOf(id, type, true);
}

int Api::PendingRequestCount() const {
    return static_cast<int>(_requestControllerGetCompetitionsConfig->PendingRequests().size() +
                            _requestControllerGetLeaderboardData->PendingRequests().size() +
                            _requestControllerGetNextLeagueOpponent->PendingRequests().size() +
                            _requestControllerOptUserIntoCompetition->PendingRequests().size() +
                            _requestControllerSetUserTier->PendingRequests().size() +
                            _requestControllerSetUserExperienceLevel->PendingRequests().size() +
                            _requestControllerSetUserLeaderboardScore->PendingRequests().size() +
                            _requestControllerSetNewDataAvailable->PendingRequests().size() +
                            _requestControllerSetLeagueOpponentScore->PendingRequests().size() +
                            _leagueDataUserFileUploader->PendingRequests().size() +
                            _leagueDataUserFileDownloader->PendingRequests().size());
}

int Api::LeagueNextGameNumber(const std::string& periodMD5) const {
    const auto found = _competitionTimePeriodLeagueNextGameNumber.find(periodMD5);
    return found == _competitionTimePeriodLeagueNextGameNumber.end() ? 0 : found->second;
}

const std::vector<Api::Opponent>* Api::LeagueOpponents(const std::string& periodMD5) const {
    const auto found = _competitionTimePeriodNextLeagueOpponents.find(periodMD5);
    return found == _competitionTimePeriodNextLeagueOpponents.end() ? nullptr : &found->second;
}

// ---------------------------------------------------------------------------------------------
// Commands

bool Api::OptIntoCompetition(const std::string& id, int initialTier, int initialExperienceLevel) {
    const auto competition = GetCompetition(id);
    if (!competition || competition->OptInStatus() != Status::NotOptedIn) return false;
    _requestControllerOptUserIntoCompetition->putRequestData(
        {.CompetitionIdentifier = id,
         .InitialTier = initialTier,
         .InitialExperienceLevel = initialExperienceLevel});
    competition->SetPendingOptIn();
    return false;
}

void Api::SetUserTier(const std::string& id, int tierNumber) {
    const auto competition = GetCompetition(id);
    if (!competition || competition->OptInStatus() == Status::NotOptedIn ||
        competition->CurrentTier() == tierNumber)
        return;
    _requestControllerSetUserTier->putRequestData(
        {.CompetitionIdentifier = id, .Tier = tierNumber});
    competition->HandleRpcResponseSuccessfulSetTier(tierNumber);
}

bool Api::SetUserExperienceLevel(const std::string& id, int experienceLevel) {
    const auto competition = GetCompetition(id);
    if (!competition || competition->CurrentExperienceLevel() == experienceLevel) return false;
    _requestControllerSetUserExperienceLevel->putRequestData(
        {.CompetitionIdentifier = id, .ExperienceLevel = experienceLevel});
    competition->HandleRpcResponseSuccessfulSetExperienceLevel(experienceLevel);
    return false;
}

bool Api::SetLeaderboardScore(const std::string& id, double score) {
    const auto competition = GetCompetition(id);
    if (!competition || competition->OptInStatus() != Status::ReadyToParticipate) return false;
    _requestControllerSetUserLeaderboardScore->putRequestData({.CompetitionIdentifier = id,
                                                               .Score = static_cast<float>(score),
                                                               .Context = 1,
                                                               .UpdateMethod = "Set"});
    return true;
}

bool Api::IncrementLeaderboardScore(const std::string& id, double scoreIncrement) {
    const auto competition = GetCompetition(id);
    if (!competition || competition->OptInStatus() != Status::ReadyToParticipate) return false;
    _requestControllerSetUserLeaderboardScore->putRequestData(
        {.CompetitionIdentifier = id,
         .Score = static_cast<float>(scoreIncrement),
         .Context = 1,
         .UpdateMethod = "Inc"});
    return true;
}

std::string Api::ApplyProfanityFilter(const std::string& id,
                                      const std::string& textToCensor) const {
    const auto competition = GetCompetition(id);
    if (!competition || !competition->ProfanityFilterRegex()) return textToCensor;
    const Engine::Regex& pattern = *competition->ProfanityFilterRegex();
    std::string text = textToCensor;
    // Each pass that changes the text stars at least one more character, so this ends; a pattern
    // that matches nothing new, the empty text or its own stars stops at once.
    for (std::size_t pass = 0; pass <= text.size(); ++pass) {
        std::string censored = pattern.ReplaceEach(text, [](std::string_view match) {
            Log::Info("Matched: {}", match);
            return Starred(std::string(match));
        });
        if (censored == text) break;
        text = std::move(censored);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// The pump

void Api::Update() {
    RequestCompetitionConfigs();
    if (!_hasCompetitionConfigs) return;
    RequestLeaderboardData();
    RequestLeagueOpponentData();
    Send(*_requestControllerOptUserIntoCompetition, Wire::kRpcMethodOptUserCompetition);
    Send(*_requestControllerSetUserTier, Wire::kRpcMethodSetUserTier);
    Send(*_requestControllerSetUserExperienceLevel, Wire::kRpcMethodSetUserExperienceLevel);
    Send(*_requestControllerSetUserLeaderboardScore, Wire::kRpcMethodSetUserLeaderboardScore);
    Send(*_requestControllerSetNewDataAvailable, Wire::kRpcMethodSetNewdataAvailable);
    Send(*_requestControllerSetLeagueOpponentScore, Wire::kRpcMethodSetLeagueOpponentsResult);
    UploadLeagueData();
    DownloadLeagueData();
}

template <class T>
void Api::Send(Controller<T>& controller, const char* method) {
    if (!controller.shouldMakeRequest()) return;
    controller.setRequestInProgress();
    StartRoutine(controller.RpcHttpRequest(Wire::kRpcClassName, method, this));
}

void Api::RequestCompetitionConfigs() {
    if (AreAnyCompetitionConfigsOutOfDateAndAbleToStartNewRequest())
        _requestControllerGetCompetitionsConfig->putRequestData({});
    Send(*_requestControllerGetCompetitionsConfig, Wire::kRpcMethodGetCompetitionsConfig);
}

void Api::RequestLeaderboardData() {
    if (IsAnyLeaderboardDataOutOfDateAndAbleToStartNewRequest()) AddRequestsForLeaderboards();
    Send(*_requestControllerGetLeaderboardData, Wire::kRpcMethodGetLeaderboardData);
}

void Api::RequestLeagueOpponentData() {
    if (IsAnyOpponentDataOutOfDateAndAbleToStartNewRequest()) AddRequestsForOpponentData();
    Send(*_requestControllerGetNextLeagueOpponent, Wire::kRpcMethodGetNextLeagueOpponents);
}

void Api::UploadLeagueData() {
    if (!_leagueDataUserFileUploader->shouldMakeRequest()) return;
    _leagueDataUserFileUploader->setRequestInProgress();
    StartRoutine(_leagueDataUserFileUploader->UploadData(kLeagueDataType, this));
}

void Api::DownloadLeagueData() {
    if (!_leagueDataUserFileDownloader->shouldMakeRequest()) return;
    _leagueDataUserFileDownloader->setRequestInProgress();
    StartRoutine(_leagueDataUserFileDownloader->DownloadData(kLeagueDataType, this));
}

bool Api::HasCurrentPeriodRunFor(const CompetitionData& competition, int64_t now) const {
    return now - kDelay >= competition.CurrentPeriodStartTime() && !competition.HasCurrentEnded();
}

bool Api::AreAnyCompetitionConfigsOutOfDateAndAbleToStartNewRequest() {
    if (!_hasCompetitionConfigs) return true;
    auto& controller = *_requestControllerGetCompetitionsConfig;
    if (!controller.IsAbleToStartRequests() || controller.areRequestsPending() ||
        controller.getTimeSinceLastSuccess() <= MinMinutesBetweenSuccessfulCloudRequests * 60 ||
        _competitionConfigs.empty())
        return false;
    const int64_t now = SecondsNow2001();
    return std::ranges::any_of(_competitionConfigs, [&](const auto& competition) {
        const bool madeBeforeStart =
            now - kDelay >= competition->CurrentPeriodStartTime() &&
            !competition->HasCurrentEnded() &&
            competition->LastRefreshTime() < competition->CurrentPeriodStartTime();
        return madeBeforeStart || competition->TimeToRefreshConfig();
    });
}

template <class T>
bool Api::IsFreeToRefetch(const Controller<T>& controller) const {
    return !_requestControllerGetCompetitionsConfig->areRequestsPending() &&
           controller.IsAbleToStartRequests() && !controller.areRequestsPending() &&
           controller.getTimeSinceLastSuccess() > MinMinutesBetweenSuccessfulCloudRequests * 60;
}

bool Api::IsAnyLeaderboardDataOutOfDateAndAbleToStartNewRequest() {
    auto& controller = *_requestControllerGetLeaderboardData;
    if (!IsFreeToRefetch(controller)) return false;
    const int64_t now = SecondsNow2001();
    for (const auto& competition : _competitionConfigs) {
        if (!competition->AnyLeaderboardEnabled()) continue;
        const auto held =
            _competitionTimePeriodLeaderboards.find(competition->CurrentTimePeriodMD5());
        const bool isHeld = held != _competitionTimePeriodLeaderboards.end();
        if (HasCurrentPeriodRunFor(*competition, now)) {
            if (!isHeld || controller.getTimeSinceLastSuccess() >
                               MinutesBetweenCompetitionLeaderboardFetches * 60)
                return true;
        } else if (competition->HasCurrentEnded()) {
            if (!isHeld) return true;
            const int64_t end = competition->CurrentPeriodEndTime();
            for (const Board& board :
                 {held->second.GlobalLeaderboard, held->second.CountryLeaderboard,
                  held->second.TierLeaderboard, held->second.TierLeagueLeaderboard,
                  held->second.ClanLeaderboard}) {
                if (board && board->LastRefreshTime < end) return true;
            }
        }
    }
    return false;
}

bool Api::IsAnyOpponentDataOutOfDateAndAbleToStartNewRequest() {
    auto& controller = *_requestControllerGetNextLeagueOpponent;
    if (!IsFreeToRefetch(controller)) return false;
    const int64_t now = SecondsNow2001();
    for (const auto& competition : _competitionConfigs) {
        if (!competition->LeagueLeaderboardEnabled() || !HasCurrentPeriodRunFor(*competition, now))
            continue;
        if (!_competitionTimePeriodNextLeagueOpponents.contains(
                competition->CurrentTimePeriodMD5()) ||
            controller.getTimeSinceLastSuccess() > MinutesBetweenCompetitionOpponentFetches * 60)
            return true;
    }
    return false;
}

void Api::AddRequestsForLeaderboards() {
    for (const auto& competition : _competitionConfigs) {
        if (competition->OptInStatus() == Status::ReadyToParticipate)
            _requestControllerGetLeaderboardData->putRequestData(
                {competition->CompetitionUniqueIdentifier()});
    }
}

void Api::AddRequestsForOpponentData() {
    const int64_t now = SecondsNow2001();
    for (const auto& competition : _competitionConfigs) {
        if (competition->OptInStatus() == Status::ReadyToParticipate &&
            competition->LeagueLeaderboardEnabled() && HasCurrentPeriodRunFor(*competition, now))
            _requestControllerGetNextLeagueOpponent->putRequestData(
                {competition->CompetitionUniqueIdentifier()});
    }
}

// ---------------------------------------------------------------------------------------------
// Answers

void Api::ApplyOptInStatus(const std::string& id, const std::string& status) {
    const auto competition = GetCompetition(id);
    if (!competition) return;
    competition->HandleRpcResponseSuccessfulOptedIn(status);
    if (competition->OptInStatus() == Status::ReadyToParticipate) {
        AddRequestsForLeaderboards();
        AddRequestsForOpponentData();
    }
}

bool Api::ProcessJson(const std::string& className, const std::string& methodName,
                      const std::string& jsonString) {
    if (className != Wire::kRpcClassName) return false;
    if (methodName == Wire::kRpcMethodGetCompetitionsConfig) {
        const auto response = Read<Wire::RpcResponseGetCompetitionsConfig>(jsonString);
        if (!response) return false;
        if (!response->Competitions) throw std::invalid_argument("No list of competitions.");
        std::vector<std::shared_ptr<CompetitionData>> competitions;
        for (const auto& config : *response->Competitions)
            competitions.push_back(CompetitionData::fromRpcData(config));
        _competitionConfigs = std::move(competitions);
        _hasCompetitionConfigs = true;
        AddRequestsForLeaderboards();
        AddRequestsForOpponentData();
        Events().OnCompetitionConfigUpdated();
        Log::Info("RecurringLeaderboardsAndLeagues.ProcessJson() - Retrieved Competition Configs.");
        return true;
    }
    if (methodName == Wire::kRpcMethodGetLeaderboardData ||
        methodName == Wire::kRpcMethodSetUserLeaderboardScore) {
        const auto response = Read<Wire::RpcResponseGetLeaderboardData>(jsonString);
        if (!response) return false;
        UpdateLeaderboardsFromRpc(response->CompetitionIdentifier, response->TimePeriodMD5,
                                  response->GlobalLeaderboard, response->CountryLeaderboard,
                                  response->TierLeaderboard, response->TierLeagueLeaderboard, true);
        UpdateLeaderboardsFromRpc(
            response->CompetitionIdentifier, response->PreviousTimePeriodMD5,
            response->PreviousGlobalLeaderboard, response->PreviousCountryLeaderboard,
            response->PreviousTierLeaderboard, response->PreviousTierLeagueLeaderboard, false);
        return true;
    }
    if (methodName == Wire::kRpcMethodGetNextLeagueOpponents) {
        const auto response = Read<Wire::RpcResponseGetNextLeagueOpponents>(jsonString);
        if (!response) return false;
        return UpdateLeagueOpponentsFromRpcResponse(response->CompetitionIdentifier,
                                                    response->Opponents, response->TimePeriodMD5,
                                                    response->LeagueNextGameNumber);
    }
    if (methodName == Wire::kRpcMethodOptUserCompetition) {
        const auto response = Read<Wire::RpcResponseOptUserIntoCompetition>(jsonString);
        if (!response) return false;
        if (const auto competition = GetCompetition(response->CompetitionIdentifier)) {
            competition->HandleRpcResponseSuccessfulOptedIn(response->OptInStatus);
            if (response->HasTierAndExperience) {
                competition->HandleRpcResponseSuccessfulSetTier(response->CurrentTier);
                competition->HandleRpcResponseSuccessfulSetExperienceLevel(
                    response->CurrentExperienceLevel);
            }
            ApplyOptInStatus(response->CompetitionIdentifier, response->OptInStatus);
        }
        return true;
    }
    if (methodName == Wire::kRpcMethodSetUserTier) {
        const auto response = Read<Wire::RpcResponseSetUserTier>(jsonString);
        if (!response) return false;
        if (const auto competition = GetCompetition(response->CompetitionIdentifier))
            competition->HandleRpcResponseSuccessfulSetTier(response->CurrentTier);
        return true;
    }
    if (methodName == Wire::kRpcMethodSetUserExperienceLevel) {
        const auto response = Read<Wire::RpcResponseSetUserExperienceLevel>(jsonString);
        if (!response) return false;
        if (const auto competition = GetCompetition(response->CompetitionIdentifier))
            competition->HandleRpcResponseSuccessfulSetExperienceLevel(
                response->CurrentExperienceLevel);
        return true;
    }
    if (methodName == Wire::kRpcMethodSetNewdataAvailable) {
        const auto response = Read<Wire::RpcResponseSetNewDataAvailable>(jsonString);
        if (!response) return false;
        ApplyOptInStatus(response->CompetitionIdentifier, response->OptInStatus);
        return true;
    }
    if (methodName == Wire::kRpcMethodSetLeagueOpponentsResult) {
        const auto response = Read<Wire::RpcResponseSetLeagueOpponentScore>(jsonString);
        if (!response) return false;
        const auto competition = GetCompetition(response->CompetitionIdentifier);
        if (!competition || !UpdateLeagueOpponentsFromRpcResponse(
                                response->CompetitionIdentifier, response->Opponents,
                                response->TimePeriodMD5, response->LeagueNextGameNumber))
            return false;
        const auto held =
            _competitionTimePeriodLeaderboards.find(competition->CurrentTimePeriodMD5());
        if (held != _competitionTimePeriodLeaderboards.end() &&
            Wire::RpcLeaderboardData::IsValid(response->TierLeagueLeaderboard)) {
            held->second.TierLeagueLeaderboard = LeaderboardData::fromRpcData(
                LeaderboardType::kLeagueLeaderboard, *response->TierLeagueLeaderboard);
            Events().OnLeaderboardUpdated(response->CompetitionIdentifier,
                                          LeaderboardType::kLeagueLeaderboard);
        }
        return true;
    }
    return false;
}

void Api::UpdateLeaderboardsFromRpc(const std::string& id, const std::string& periodMD5,
                                    const std::optional<Wire::RpcLeaderboardData>& global,
                                    const std::optional<Wire::RpcLeaderboardData>& country,
                                    const std::optional<Wire::RpcLeaderboardData>& tier,
                                    const std::optional<Wire::RpcLeaderboardData>& league,
                                    bool raiseEvents) {
    const auto competition = GetCompetition(id);
    if (!competition) return;
    struct Entry {
        bool on;
        const std::optional<Wire::RpcLeaderboardData>& data;
        LeaderboardType type;
    };
    const Entry entries[] = {
        {competition->GlobalLeaderboardEnabled(), global, LeaderboardType::kGlobalLeaderboard},
        {competition->CountryLeaderboardEnabled(), country, LeaderboardType::kCountryLeaderboard},
        {competition->TierLeaderboardEnabled(), tier, LeaderboardType::kTierLeaderboard},
        {competition->LeagueLeaderboardEnabled(), league, LeaderboardType::kLeagueLeaderboard},
    };
    for (const Entry& entry : entries) {
        if (entry.on && !Wire::RpcLeaderboardData::IsValid(entry.data)) return;
    }
    LeaderboardCollection collection;
    for (const Entry& entry : entries) {
        if (entry.on)
            *collection.Of(entry.type) = LeaderboardData::fromRpcData(entry.type, *entry.data);
    }
    _competitionTimePeriodLeaderboards[periodMD5] = std::move(collection);
    if (!raiseEvents) return;
    for (const Entry& entry : entries) {
        if (entry.on) Events().OnLeaderboardUpdated(id, entry.type);
    }
}

// ---------------------------------------------------------------------------------------------
// The league

bool Api::SetUserLeagueCompetitionData(const std::string& id, const std::vector<uint8_t>& data) {
    const auto competition = GetCompetition(id);
    if (!competition || !competition->LeagueLeaderboardEnabled()) return false;
    const std::string checksum = Cloud::Rpc::CalculateMD5ByteArray(data);
    auto& last = _competitionLeagueDataLastUploadedChecksum[id];
    if (last == checksum) return false;
    last = checksum;
    _leagueDataUserFileUploader->putRequestData(
        {id, "rcrleaguedata/" + Engine::NewGuid(), false, data});
    return false;
}

bool Api::UserFileUploadComplete(const std::string& uploadType,
                                 const Cloud::Rpc::RpcUserFileUploaderDataObject& upload) {
    if (uploadType == kLeagueDataType) {
        _requestControllerSetNewDataAvailable->putRequestData(
            {.CompetitionIdentifier = upload.UploadID,
             .Filename = upload.Filename,
             .FileMD5Checksum = upload.FileChecksum});
    }
    return true;
}

void Api::LeagueUpdateNextGameNumber(const std::string& periodMD5, int nextGameNumber) {
    const auto [held, added] =
        _competitionTimePeriodLeagueNextGameNumber.try_emplace(periodMD5, nextGameNumber);
    if (!added && held->second < nextGameNumber) held->second = nextGameNumber;
}

bool Api::UpdateLeagueOpponentsFromRpcResponse(
    const std::string& id, const std::optional<std::vector<Wire::RpcOppoenentData>>& opponents,
    const std::string& periodMD5, int nextGameNumber) {
    if (!opponents) throw std::invalid_argument("No list of opponents.");
    const std::vector<Opponent>* held = LeagueOpponents(periodMD5);
    std::vector<Opponent> list;
    for (const auto& record : *opponents) {
        Opponent opponent = LeagueOpponentData::fromRpcData(record);
        if (!opponent->IsValidData()) {
            Log::Info(
                "RecurringLeaderboardsAndLeagues.UpdateLeagueOpponentsFromRpcResponse() Opponent "
                "Data returned from server could not be parsed.");
            return false;
        }
        const auto existing =
            held ? std::ranges::find_if(
                       *held,
                       [&](const Opponent& old) {
                           return old->UniqueIdentifier == opponent->UniqueIdentifier &&
                                  old->GameData &&
                                  old->GameDataChecksum == opponent->GameDataChecksum;
                       })
                 : std::vector<Opponent>::const_iterator{};
        if (held && existing != held->end()) {
            opponent->GameData = (*existing)->GameData;
            opponent->ReadyToBePlayed = true;
        } else {
            _leagueDataUserFileDownloader->putRequestData(
                {id, opponent->UniqueIdentifier, opponent->GameDataFilename, false});
        }
        list.push_back(std::move(opponent));
    }
    LeagueUpdateNextGameNumber(periodMD5, nextGameNumber);
    _competitionTimePeriodNextLeagueOpponents[periodMD5] = std::move(list);
    Events().OnLeagueOpponentsUpdated(id);
    return true;
}

Api::Opponent Api::GetNextOpponentNotYetPlayed(const std::string& id) {
    const auto competition = GetCompetition(id);
    if (!competition || !competition->LeagueLeaderboardEnabled()) return nullptr;
    const std::string period = competition->CurrentTimePeriodMD5();
    const auto* opponents = LeagueOpponents(period);
    if (!opponents) return nullptr;
    const int next =
        _competitionTimePeriodLeagueNextGameNumber.try_emplace(period, 0).first->second;
    for (const Opponent& opponent : *opponents) {
        if (opponent->LeagueGameNumber == next) return opponent;
    }
    return nullptr;
}

Api::Opponent Api::GetNextLeagueOpponentReadyToBePlayed(const std::string& id) {
    Opponent opponent = GetNextOpponentNotYetPlayed(id);
    return opponent && opponent->ReadyToBePlayed ? opponent : nullptr;
}

bool Api::IsNextOpponentReadyToPlay(const std::string& id) {
    return GetNextLeagueOpponentReadyToBePlayed(id) != nullptr;
}

bool Api::SetLeagueOpponentResult(const std::string& id, const Opponent& opponentPlayed,
                                  double score) {
    const auto competition = GetCompetition(id);
    if (!opponentPlayed || !competition || !competition->LeagueLeaderboardEnabled()) return false;
    _requestControllerSetLeagueOpponentScore->putRequestData(
        {.CompetitionIdentifier = id,
         .TimePeriodMD5 = opponentPlayed->TimePeriodMD5,
         .LeagueGuid = opponentPlayed->LeagueGuid,
         .LeagueGameNumber = opponentPlayed->LeagueGameNumber,
         .OpponentID = opponentPlayed->UniqueIdentifier,
         .UserPoints = static_cast<int32_t>(score),
         .OpponentPoints = 0});
    LeagueUpdateNextGameNumber(opponentPlayed->TimePeriodMD5, opponentPlayed->LeagueGameNumber + 1);
    return true;
}

bool Api::UserFileDownloadComplete(const std::string& downloadType,
                                   const Cloud::Rpc::RpcUserFileDownloadDataObject& download,
                                   const std::vector<uint8_t>& bytes) {
    if (downloadType != kLeagueDataType) return true;
    const auto competition = GetCompetition(download.DownloadID);
    if (!competition || !competition->LeagueLeaderboardEnabled()) return true;
    const auto found =
        _competitionTimePeriodNextLeagueOpponents.find(competition->CurrentTimePeriodMD5());
    if (found == _competitionTimePeriodNextLeagueOpponents.end()) return true;
    const std::string checksum = Cloud::Rpc::CalculateMD5ByteArray(bytes);
    for (const Opponent& opponent : found->second) {
        if (opponent->UniqueIdentifier != download.UserID) continue;
        if (opponent->GameDataChecksum == checksum) {
            opponent->GameData = bytes;
            opponent->ReadyToBePlayed = true;
            break;
        }
        _requestControllerGetNextLeagueOpponent->putRequestData({download.DownloadID});
    }
    Events().OnLeagueOpponentsUpdated(download.DownloadID);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rewards

void Api::RefreshRewards() {
    std::map<std::string, std::vector<RewardData>> rewards;
    if (UserMessagingManager::HasPendingUserMessages(kRewardMessageType)) {
        const auto now = Tolvane::Device::Timing::CurrentTime();
        for (const auto& message : UserMessagingManager::GetMessages(kRewardMessageType)) {
            if (!message || message->MarkedForDelete() || message->MarkedAsRead()) continue;
            if (!(message->ExpiryTime() > now)) {
                message->RemoveMessage();
                continue;
            }
            const auto payload = message->GetPayload<RewardMsg>();
            if (!payload || !payload->CompetitionIdentifier || !payload->ResultMessages) {
                message->RemoveMessage();
                continue;
            }
            rewards[*payload->CompetitionIdentifier].push_back(RewardData::FromCloudMessageData(
                message->ID().value_or(""), message->SentTime(), message->ExpiryTime(), "en",
                payload->Message, *payload));
        }
    }
    for (auto& [competition, blocks] : rewards) {
        Engine::StableSort(
            blocks, [](const RewardData& a, const RewardData& b) { return a.CompareTo(&b) < 0; });
    }
    _competitionPendingRewards = std::move(rewards);
}

bool Api::IsPendingRewardsForCompetition(const std::string& id) const {
    return _competitionPendingRewards.contains(id);
}

const std::vector<RewardData>* Api::GetPendingRewardsForCompetition(const std::string& id) const {
    const auto found = _competitionPendingRewards.find(id);
    return found == _competitionPendingRewards.end() ? nullptr : &found->second;
}

bool Api::MarkPendingRewardForCompetitionAsCollected(const std::string& id,
                                                     const std::string& rewardGuid) {
    UpdateCurrentTierFromPromotionMessage(id, rewardGuid);
    bool found = false;
    if (UserMessagingManager::HasPendingUserMessages(kRewardMessageType)) {
        for (const auto& message : UserMessagingManager::GetMessages(kRewardMessageType)) {
            if (message && message->ID() == rewardGuid) {
                message->ReadMessage();
                found = true;
                break;
            }
        }
    }
    RefreshRewards();
    return found;
}

bool Api::UpdateCurrentTierFromPromotionMessage(const std::string& id,
                                                const std::string& rewardGuid) {
    const auto competition = GetCompetition(id);
    const auto* blocks = GetPendingRewardsForCompetition(id);
    if (!competition || !blocks) return false;
    bool changed = false;
    for (const RewardData& block : *blocks) {
        if (block.RewardGuid != rewardGuid) continue;
        for (const auto& message : block.RewardMessages) {
            if (message.Type != RewardData::RewardMessageType::kLeagueUpdate) continue;
            if (competition->CurrentTier() + message.ValueChange == message.Value) {
                competition->SetCurrentTier(message.Value);
                changed = true;
            }
        }
    }
    return changed;
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
