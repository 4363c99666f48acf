// The client of the online competitions: its set-up, what it is asked, and what it is told to
// send. Beside it: its requests and their answers, the league, and the rewards.

#include "online_competitions/recurring_leaderboards_and_leagues_api.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "sdk/community/cloud/user_messaging.h"
#include "sdk/core/cloud_services.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

namespace Log = Engine::Log;
using Cloud::Rpc::RpcRequestType;
using Tolvane::Cloud::UserMessaging::UserMessage;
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

// Tells by ASCII code which characters may stand unstarred at the front of a match: blank, tab,
// '!' to '/', '=' to '@' and '{' to '~'. Letters, digits, ':', ';', '<' and the codes 91 to 96 end
// the lead, as do bytes of 128 and above. The star itself is code 42 and so counts as lead.
bool IsKeptLead(unsigned char c) {
    return c == ' ' || c == '\t' || (c >= 33 && c <= 47) || (c >= 61 && c <= 64) ||
           (c >= 123 && c <= 126);
}

/// A match keeps its leading blanks and punctuation and has every character after them starred.
std::string Starred(const std::string& match) {
    std::string result = match;
    // For " !abc" the lead ends at index 2 and the result is " !***". A match made up of lead
    // alone gives end() here, so the fill covers nothing and the match comes back as it was.
    const auto lead = std::ranges::find_if_not(result, IsKeptLead);
    // The length does not change, which the pass limit in ApplyProfanityFilter counts on.
    std::fill(lead, result.end(), '*');
    return result;
}

}  // namespace

Api::StaticEvents& Api::Events() {
    return Engine::PerApplication<StaticEvents>();
}

// Returns the address of the slot, so a caller can replace the board as well as read it. Null
// means that the type has no slot, as for kFriendsLeaderboard, while a slot that holds null means
// that no board has been stored.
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

// Makes the controllers and the file transfers, clears the user's state and only then listens for
// events. The commands and PendingRequestCount use these pointers without a null check, so they
// may not be called before this has run.
void Api::OnCreateService() {
    // From minutes to seconds: the default of 5 becomes 300.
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

// Drops what was fetched for the user. Boards, opponents and game numbers are keyed by time period
// and not by user, so without this the next user in the same period would find the previous user's
// entries.
void Api::ResetUserSpecificMembers() {
    _hasCompetitionConfigs = false;
    _competitionConfigs.clear();
    _competitionTimePeriodLeaderboards.clear();
    _competitionTimePeriodNextLeagueOpponents.clear();
    _competitionTimePeriodLeagueNextGameNumber.clear();
    _competitionPendingRewards.clear();
    // Without this, the same team would count as already uploaded after a change of user, and
    // SetUserLeagueCompetitionData would not queue it.
    _competitionLeagueDataLastUploadedChecksum.clear();
    // Comes last, so that what it stores is not wiped by the clearing above.
    RefreshRewards();
}

// ---------------------------------------------------------------------------------------------
// Queries

std::shared_ptr<CompetitionData> Api::GetCompetition(const std::string& id) const {
    // Takes the first configuration with this identifier; an unknown one gives null, which the
    // callers below test for. The shared pointer keeps the object alive for its holder even when
    // ResetUserSpecificMembers empties the list.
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

// Goes from the identifier to the competition, from there to the MD5 of the current or previous
// period, and with that to the collection and its slot. Null comes back when a step finds nothing,
// so it may mean an unknown competition, a period without boards, a type without a slot or an
// empty slot.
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

// Adds up the waiting requests of nine controllers and two file transfers. A new controller has to
// be added here as well, or its requests stay out of the count.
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

// Null means that no list is held for the period, an empty vector that the server named no
// opponents. The pointer leads into the map: a new list for the period changes what it points to,
// and ResetUserSpecificMembers makes it invalid.
const std::vector<Api::Opponent>* Api::LeagueOpponents(const std::string& periodMD5) const {
    const auto found = _competitionTimePeriodNextLeagueOpponents.find(periodMD5);
    return found == _competitionTimePeriodNextLeagueOpponents.end() ? nullptr : &found->second;
}

// ---------------------------------------------------------------------------------------------
// Commands

bool Api::OptIntoCompetition(const std::string& id, int initialTier, int initialExperienceLevel) {
    const auto competition = GetCompetition(id);
    // Only a user who is not opted in gets past this, so a call in another state queues nothing.
    if (!competition || competition->OptInStatus() != Status::NotOptedIn) return false;
    _requestControllerOptUserIntoCompetition->putRequestData(
        {.CompetitionIdentifier = id,
         .InitialTier = initialTier,
         .InitialExperienceLevel = initialExperienceLevel});
    competition->SetPendingOptIn();
    return false;
}

// Does not wait for the server: the request is queued and the tier is passed at once to the
// handler of a successful answer. A repeated call with the tier already held queues nothing.
void Api::SetUserTier(const std::string& id, int tierNumber) {
    const auto competition = GetCompetition(id);
    if (!competition || competition->OptInStatus() == Status::NotOptedIn ||
        competition->CurrentTier() == tierNumber)
        return;
    _requestControllerSetUserTier->putRequestData(
        {.CompetitionIdentifier = id, .Tier = tierNumber});
    competition->HandleRpcResponseSuccessfulSetTier(tierNumber);
}

// Takes the same path as SetUserTier, with the new level applied at once, but does not look at the
// opt-in status.
bool Api::SetUserExperienceLevel(const std::string& id, int experienceLevel) {
    const auto competition = GetCompetition(id);
    if (!competition || competition->CurrentExperienceLevel() == experienceLevel) return false;
    _requestControllerSetUserExperienceLevel->putRequestData(
        {.CompetitionIdentifier = id, .ExperienceLevel = experienceLevel});
    competition->HandleRpcResponseSuccessfulSetExperienceLevel(experienceLevel);
    return false;
}

// True means that the request was queued, not that the server took the score. The score travels as
// a float, which holds whole numbers exactly up to 16,777,216.
bool Api::SetLeaderboardScore(const std::string& id, double score) {
    const auto competition = GetCompetition(id);
    if (!competition || competition->OptInStatus() != Status::ReadyToParticipate) return false;
    _requestControllerSetUserLeaderboardScore->putRequestData({.CompetitionIdentifier = id,
                                                               .Score = static_cast<float>(score),
                                                               .Context = 1,
                                                               .UpdateMethod = "Set"});
    return true;
}

// Shares the controller of SetLeaderboardScore and differs in UpdateMethod: there Score is the new
// value, here the amount to add, so a call made twice asks twice for the addition.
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
        // One pass may leave something to match behind, hence the repeats. With the pattern "ab",
        // "aabb" becomes "a**b" in the first pass; the second finds nothing and ends the loop. The
        // limit allows one pass for each character and one more, so five characters get at most
        // six passes.
        std::string censored = pattern.ReplaceEach(text, [](std::string_view match) {
            Log::Info("Matched: {}", match);
            return Starred(std::string(match));
        });
        if (censored == text) break;
        text = std::move(censored);
    }
    return text;
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
