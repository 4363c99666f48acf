// The online competitions client's requests: the pump that sends what is due each frame, and the
// answers of the game server.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/serial/json.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

namespace Log = Engine::Log;
using Status = CompetitionData::OptInStatusValue;
using Api = RecurringLeaderboardsAndLeaguesApi;

namespace {

// Grace time in seconds after a period's start, shared by the checks below. Until it has passed,
// the new period causes no refetch of configs, leaderboards or opponents.
constexpr int kDelay = CompetitionData::kConfigRefreshDelaySeconds;

// Parses an answer and folds a refusal by the server into an empty optional, so ProcessJson needs
// a single test per method before it touches the other fields.
template <class Response>
std::optional<Response> Read(const std::string& json) {
    auto response = Engine::FromJson<Response>(json);
    if (!response.Success) return std::nullopt;
    return response;
}

}  // namespace

// Runs once a frame. The configs go first because the later steps work from the list of
// competitions; until ProcessJson has stored one and set _hasCompetitionConfigs, nothing else is
// sent, and whatever is queued on the other controllers waits.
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

// Starts at most one request per call, and only when the controller says one is due. The
// controller is marked as in progress before the routine is built and started, so code that looks
// at it from there on already sees a running request.
template <class T>
void Api::Send(Controller<T>& controller, const char* method) {
    if (!controller.shouldMakeRequest()) return;
    controller.setRequestInProgress();
    StartRoutine(controller.RpcHttpRequest(Wire::kRpcClassName, method, this));
}

void Api::RequestCompetitionConfigs() {
    // The config request has no parameters, so an empty entry is enough to make it pending.
    if (AreAnyCompetitionConfigsOutOfDateAndAbleToStartNewRequest())
        _requestControllerGetCompetitionsConfig->putRequestData({});
    // Sent outside the condition, so that an entry queued on an earlier frame still goes out when
    // nothing new was added on this one. The two methods below do the same.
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

// True from kDelay seconds after the start until the period ends. With a delay of 60 and a start
// at 1000, it turns true at 1060, because 1060 - 60 >= 1000.
bool Api::HasCurrentPeriodRunFor(const CompetitionData& competition, int64_t now) const {
    return now - kDelay >= competition.CurrentPeriodStartTime() && !competition.HasCurrentEnded();
}

// Decides whether the configs are due. Before the first answer it says yes without looking at the
// controller, which leaves the timing to shouldMakeRequest in Send. Afterwards one stale
// competition is enough, since a single request brings the whole list.
bool Api::AreAnyCompetitionConfigsOutOfDateAndAbleToStartNewRequest() {
    if (!_hasCompetitionConfigs) return true;
    auto& controller = *_requestControllerGetCompetitionsConfig;
    // The time since the last success is in seconds and the minimum in minutes, hence the factor
    // 60. The minimum itself is still too early: with 5 minutes, 300 seconds refuses and 301
    // passes.
    if (!controller.IsAbleToStartRequests() || controller.areRequestsPending() ||
        controller.getTimeSinceLastSuccess() <= MinMinutesBetweenSuccessfulCloudRequests * 60 ||
        _competitionConfigs.empty())
        return false;
    const int64_t now = SecondsNow2001();
    return std::ranges::any_of(_competitionConfigs, [&](const auto& competition) {
        // Catches a config fetched before the running period began. With a start at 1000 and a
        // last refresh at 900 it holds once the delay has passed; a refresh stamped 1070 ends it,
        // as 1070 is no longer below the start.
        const bool madeBeforeStart =
            now - kDelay >= competition->CurrentPeriodStartTime() &&
            !competition->HasCurrentEnded() &&
            competition->LastRefreshTime() < competition->CurrentPeriodStartTime();
        return madeBeforeStart || competition->TimeToRefreshConfig();
    });
}

// Common gate for leaderboards and opponents. It also holds back while a config request is
// pending, because that answer replaces the list of competitions and queues both kinds of request
// itself.
template <class T>
bool Api::IsFreeToRefetch(const Controller<T>& controller) const {
    return !_requestControllerGetCompetitionsConfig->areRequestsPending() &&
           controller.IsAbleToStartRequests() && !controller.areRequestsPending() &&
           controller.getTimeSinceLastSuccess() > MinMinutesBetweenSuccessfulCloudRequests * 60;
}

// Looks for one competition whose boards are missing or stale; AddRequestsForLeaderboards then
// queues every participating competition, not just the one found. Opt-in status is not looked at
// here but there, so a true result can lead to no request.
bool Api::IsAnyLeaderboardDataOutOfDateAndAbleToStartNewRequest() {
    auto& controller = *_requestControllerGetLeaderboardData;
    if (!IsFreeToRefetch(controller)) return false;
    const int64_t now = SecondsNow2001();
    for (const auto& competition : _competitionConfigs) {
        if (!competition->AnyLeaderboardEnabled()) continue;
        // Boards are held by the hash of their period, so when a competition moves on to a new
        // period the lookup misses and the boards count as missing.
        const auto held =
            _competitionTimePeriodLeaderboards.find(competition->CurrentTimePeriodMD5());
        const bool isHeld = held != _competitionTimePeriodLeaderboards.end();
        // While the period runs, scores keep changing, so held boards are fetched again after the
        // interval. The age comes from the controller's last success and is thus shared by all
        // competitions.
        if (HasCurrentPeriodRunFor(*competition, now)) {
            if (!isHeld || controller.getTimeSinceLastSuccess() >
                               MinutesBetweenCompetitionLeaderboardFetches * 60)
                return true;
        } else if (competition->HasCurrentEnded()) {
            // After the end, what matters is a final table rather than an interval. A board
            // refreshed at 1990 for a period ending at 2000 is stale, while one refreshed at 2000
            // or later is final and stops further fetches.
            if (!isHeld) return true;
            const int64_t end = competition->CurrentPeriodEndTime();
            for (const Board& board :
                 {held->second.GlobalLeaderboard, held->second.CountryLeaderboard,
                  held->second.TierLeaderboard, held->second.TierLeagueLeaderboard,
                  held->second.ClanLeaderboard}) {
                // A board that is not held, for instance because its kind is switched off, is
                // passed over; otherwise it would ask for a refetch again and again.
                if (board && board->LastRefreshTime < end) return true;
            }
        }
    }
    return false;
}

// Same scheme as for the leaderboards, but only for league competitions whose period is running.
// An ended period is left alone, since no further opponent is fetched for it.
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

// Queues one request for each competition the user takes part in. It does no timing of its own, as
// ProcessJson and ApplyOptInStatus also call it to fetch at once, past the interval checks.
void Api::AddRequestsForLeaderboards() {
    for (const auto& competition : _competitionConfigs) {
        if (competition->OptInStatus() == Status::ReadyToParticipate)
            _requestControllerGetLeaderboardData->putRequestData(
                {competition->CompetitionUniqueIdentifier()});
    }
}

// Repeats the league and period conditions of the check above because ProcessJson and
// ApplyOptInStatus call it directly, without that check.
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
    // The status arrives as text, so it is applied first and then read back as the enum. A
    // competition that is no longer known is ignored. On reaching ReadyToParticipate, requests are
    // queued for all participating competitions, not only for this one.
    const auto competition = GetCompetition(id);
    if (!competition) return;
    competition->HandleRpcResponseSuccessfulOptedIn(status);
    if (competition->OptInStatus() == Status::ReadyToParticipate) {
        AddRequestsForLeaderboards();
        AddRequestsForOpponentData();
    }
}

// Takes the answer to any request sent by Update through Send. False means that the class or
// method is not ours, that the server reported no success, or that the answer could not be used.
// For most methods an unknown competition still counts as handled; the two that carry league
// opponents are stricter.
bool Api::ProcessJson(const std::string& className, const std::string& methodName,
                      const std::string& jsonString) {
    if (className != Wire::kRpcClassName) return false;
    if (methodName == Wire::kRpcMethodGetCompetitionsConfig) {
        const auto response = Read<Wire::RpcResponseGetCompetitionsConfig>(jsonString);
        if (!response) return false;
        // A successful answer without a list is treated as broken and throws, which leaves the
        // held configs untouched. An empty list is accepted and replaces them.
        if (!response->Competitions) throw std::invalid_argument("No list of competitions.");
        // Built aside and moved in afterwards, so that an exception during conversion leaves the
        // old list whole.
        std::vector<std::shared_ptr<CompetitionData>> competitions;
        for (const auto& config : *response->Competitions)
            competitions.push_back(CompetitionData::fromRpcData(config));
        _competitionConfigs = std::move(competitions);
        _hasCompetitionConfigs = true;
        // These loop over _competitionConfigs and so must follow the swap. The event comes after
        // both, when listeners can already read the new list.
        AddRequestsForLeaderboards();
        AddRequestsForOpponentData();
        Events().OnCompetitionConfigUpdated();
        Log::Info("RecurringLeaderboardsAndLeagues.ProcessJson() - Retrieved Competition Configs.");
        return true;
    }
    // Submitting a score is answered with the same boards as asking for them, so both methods
    // share one path and a new score shows without a second fetch.
    if (methodName == Wire::kRpcMethodGetLeaderboardData ||
        methodName == Wire::kRpcMethodSetUserLeaderboardScore) {
        const auto response = Read<Wire::RpcResponseGetLeaderboardData>(jsonString);
        if (!response) return false;
        UpdateLeaderboardsFromRpc(response->CompetitionIdentifier, response->TimePeriodMD5,
                                  response->GlobalLeaderboard, response->CountryLeaderboard,
                                  response->TierLeaderboard, response->TierLeagueLeaderboard, true);
        // The same answer carries the previous period, stored under its own hash beside the
        // current one. It raises no events, since those name only the competition and board and
        // could not tell listeners which period changed.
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
        // Tier and experience level are applied before ApplyOptInStatus, because that call may
        // queue the leaderboard and opponent requests and the user's standing should be in place
        // by then.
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
        // Unlike the setters above, this reports failure for an unknown competition or for
        // opponents that could not be taken over, and then the league table in the answer is not
        // used either.
        const auto competition = GetCompetition(response->CompetitionIdentifier);
        if (!competition || !UpdateLeagueOpponentsFromRpcResponse(
                                response->CompetitionIdentifier, response->Opponents,
                                response->TimePeriodMD5, response->LeagueNextGameNumber))
            return false;
        // The new table only replaces the one in a collection already held for the current period.
        // Without such a collection it is dropped, as a collection holding one board alone would
        // hide from the refetch check that the others are missing.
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

// Stores the boards of one period as a unit: either all enabled ones are valid and replace what
// was held, or nothing changes. An unknown competition is ignored.
void Api::UpdateLeaderboardsFromRpc(const std::string& id, const std::string& periodMD5,
                                    const std::optional<Wire::RpcLeaderboardData>& global,
                                    const std::optional<Wire::RpcLeaderboardData>& country,
                                    const std::optional<Wire::RpcLeaderboardData>& tier,
                                    const std::optional<Wire::RpcLeaderboardData>& league,
                                    bool raiseEvents) {
    const auto competition = GetCompetition(id);
    if (!competition) return;
    // Holds a reference to the caller's optional, not a copy, so an entry must not outlive this
    // call.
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
    // Checked in full before anything is built. With the global and league boards enabled and no
    // valid league board, a valid global one is not stored either, and the earlier collection
    // stays.
    for (const Entry& entry : entries) {
        if (entry.on && !Wire::RpcLeaderboardData::IsValid(entry.data)) return;
    }
    LeaderboardCollection collection;
    for (const Entry& entry : entries) {
        if (entry.on)
            *collection.Of(entry.type) = LeaderboardData::fromRpcData(entry.type, *entry.data);
    }
    // Replaces the whole collection, so a board whose kind has since been switched off disappears
    // with it.
    _competitionTimePeriodLeaderboards[periodMD5] = std::move(collection);
    if (!raiseEvents) return;
    // Raised only after storing, so a listener that asks for the board at once gets the new one.
    for (const Entry& entry : entries) {
        if (entry.on) Events().OnLeaderboardUpdated(id, entry.type);
    }
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
