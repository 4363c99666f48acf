/*
 * Answers questions about the online competitions by asking the client afresh on each call, so
 * apart from the lock state nothing is cached here. Most answers start from one competition, the
 * active one or else the pending one, chosen by comparing its period times with the current clock.
 * The lock is derived from tutorial events saved with the user's club, and its cached result is
 * dropped whenever such an event is added. Without a client the queries report nothing, false or
 * an empty id.
 */
#include "online_competitions/online_competition_controller.h"

#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "sdk/community/device/reachability.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Club::Franchise;
using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialEvents;
using WexmoorGameControls::TutorialProgressData;

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues

namespace Log = Engine::Log;

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using WexmoorPackages::RecurringLeaderboardsAndLeagues::LeaderboardData;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::SecondsNow2001;
using Status = OnlineCompetitionController::CompetitionData::OptInStatusValue;

ENGINE_TYPE(OnlineCompetitionController, Engine::Component)
    .Field("CompetitionId", &OnlineCompetitionController::CompetitionId);

namespace {

RecurringLeaderboardsAndLeaguesApi* Client() {
    return RecurringLeaderboardsAndLeaguesApi::instance();
}

}  // namespace

// An empty CompetitionId lets every competition through.
bool OnlineCompetitionController::Passes(const CompetitionData& competition) const {
    return CompetitionId.empty() || competition.CompetitionUniqueIdentifier() == CompetitionId;
}

auto OnlineCompetitionController::GetActiveCompetition() const -> Competition {
    const auto* client = Client();
    if (!client) return nullptr;
    // One clock reading serves the whole loop, so all competitions are judged at the same moment.
    const int64_t now = SecondsNow2001();
    for (const auto& competition : client->GetCompetitionList()) {
        // The start counts as inside the period and the end does not: for a period from 100 to
        // 200, 100 and 199 are active but 200 is not. The first match in the client's order wins.
        if (Passes(*competition) && competition->CurrentPeriodStartTime() <= now &&
            now < competition->CurrentPeriodEndTime())
            return competition;
    }
    return nullptr;
}

auto OnlineCompetitionController::GetPendingCompetition() const -> Competition {
    const auto* client = Client();
    if (!client) return nullptr;
    const int64_t now = SecondsNow2001();
    for (const auto& competition : client->GetCompetitionList()) {
        // Only the end of the next period is tested, not its start, so a competition that is
        // running now can be returned here as well.
        if (Passes(*competition) && competition->NextPeriodEndTime() > now) return competition;
    }
    return nullptr;
}

std::string OnlineCompetitionController::GetActiveCompetitionId() const {
    const auto competition = GetActiveCompetition();
    return competition ? competition->CompetitionUniqueIdentifier() : "";
}

std::string OnlineCompetitionController::GetPendingCompetitionId() const {
    const auto competition = GetPendingCompetition();
    return competition ? competition->CompetitionUniqueIdentifier() : "";
}

std::string OnlineCompetitionController::GetCompetitionId() const {
    std::string id = GetActiveCompetitionId();
    return id.empty() ? GetPendingCompetitionId() : id;
}

// The same preference as GetCompetitionId, but it returns the competition itself, or null when
// there is neither an active nor a pending one.
auto OnlineCompetitionController::Current() const -> Competition {
    Competition competition = GetActiveCompetition();
    return competition ? competition : GetPendingCompetition();
}

bool OnlineCompetitionController::IsReady() const {
    const auto* client = Client();
    return client && client->hasRetrievedCompetitions();
}

bool OnlineCompetitionController::IsFullyReady() const {
    if (!IsReady()) return false;
    const auto active = GetActiveCompetition();
    // With nothing running there is no table or opponent to wait for, so being ready is enough.
    if (!active) return true;
    // IsReady has already established that the client exists, so it is used here without a check.
    auto* client = Client();
    const std::string& id = active->CompetitionUniqueIdentifier();
    return client->GetLeaderboard(id, LeaderboardData::LeaderboardType::kLeagueLeaderboard) &&
           client->IsNextOpponentReadyToPlay(id);
}

bool OnlineCompetitionController::IsConnected() {
    return Tolvane::Networking::Reachability::IsReachable();
}

// Asks about the current competition, so having joined one says nothing about another that becomes
// current later.
bool OnlineCompetitionController::IsOptedIn() const {
    const auto competition = Current();
    return competition && (competition->OptInStatus() == Status::ReadyToParticipate ||
                           competition->OptInStatus() == Status::OptInPending);
}

void OnlineCompetitionController::OptIn(bool teamIsExperienced) {
    auto* client = Client();
    const std::string id = GetCompetitionId();
    // Does nothing without a client or a competition to join; a pending competition will do when
    // none is active.
    if (client && !id.empty()) client->OptIntoCompetition(id, 0, teamIsExperienced ? 1 : 0);
}

bool OnlineCompetitionController::IsLocked() {
    if (_lockStatusChecked) return _isLocked;
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    // Returns without setting _lockStatusChecked, so the question is asked again once the manager
    // exists.
    if (!manager) return false;
    const TutorialProgressData& log = manager->GetFranchise().Tutorials();
    // An unlock event outweighs a lock event whichever came first, so a club that has both counts
    // as unlocked.
    _isLocked = log.HasEventFired(TutorialEvents::kOnlineLocked) &&
                !log.HasEventFired(TutorialEvents::kOnlineUnlocked);
    _lockStatusChecked = true;
    return _isLocked;
}

// Serves both SetLocked and SetUnlocked: it records the given event and saves the club. Without a
// club nothing is recorded and the cached answer stays.
void OnlineCompetitionController::Lock(const char* event) {
    Franchise* club = FranchiseTeamManager::UserClub();
    if (!club) return;
    club->Tutorials().AddEvent(event);
    club->Save();
    // Makes the next IsLocked read the events again; otherwise it would keep returning the answer
    // from before this event.
    _lockStatusChecked = false;
}

void OnlineCompetitionController::SetLocked() {
    Lock(TutorialEvents::kOnlineLocked);
}

void OnlineCompetitionController::SetUnlocked() {
    Lock(TutorialEvents::kOnlineUnlocked);
}

// Also accepts the table of a pending competition, whereas IsFullyReady looks only at an active
// one.
bool OnlineCompetitionController::HasLeaderboard() const {
    auto* client = Client();
    const auto competition = Current();
    return client && competition &&
           client->GetLeaderboard(competition->CompetitionUniqueIdentifier(),
                                  LeaderboardData::LeaderboardType::kLeagueLeaderboard);
}

bool OnlineCompetitionController::CanShowTournamentEndedPopup() const {
    return IsReady() && HasLeaderboard();
}

int OnlineCompetitionController::GetNumberOfPromotedTeams() const {
    const auto competition = Current();
    int total = 0;
    if (competition && competition->HasTierLeagueUpdates()) {
        for (const auto& update : *competition->TierLeagueUpdates()) {
            // Updates that demote or leave the tier unchanged do not count.
            if (update.ChangeAmount <= 0) continue;
            Log::Info("Promotion: {} tiers for {} to {}", update.ChangeAmount, update.StartRank,
                      update.EndRank);
            // Both ranks are included: promotions for ranks 1 to 2 and 3 to 5 add 2 and 3, giving
            // 5.
            total += update.EndRank - update.StartRank + 1;
        }
    }
    Log::Info("Number of teams promoted = {}", total);
    return total;
}

bool OnlineCompetitionController::HasPendingRewardMessages() const {
    const auto* client = Client();
    const auto competition = Current();
    return client && competition &&
           client->IsPendingRewardsForCompetition(competition->CompetitionUniqueIdentifier());
}

auto OnlineCompetitionController::GetNextRewardMessage() const -> const RewardData* {
    const auto* client = Client();
    if (!client) return nullptr;
    const auto* blocks = client->GetPendingRewardsForCompetition(GetCompetitionId());
    if (!blocks || blocks->empty()) return nullptr;
    Log::Info("There are {} reward blocks", blocks->size());
    // Points into the client's own list and is not a copy, so use it before the client changes its
    // pending rewards.
    return &blocks->front();
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
