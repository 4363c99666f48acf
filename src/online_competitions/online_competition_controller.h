#pragma once

#include <memory>
#include <string>

#include "engine/scene/service.h"
#include "online_competitions/competition_data.h"
#include "online_competitions/reward_data.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

/// The menus' and the online mode's view of the competitions client: which competition runs now
/// (active) and which the user can join next (pending), whether the user takes part, whether the
/// online mode is still locked for a newcomer, and the oldest reward of an ended period.
class OnlineCompetitionController : public Engine::Service<OnlineCompetitionController> {
public:
    using CompetitionData = WexmoorPackages::RecurringLeaderboardsAndLeagues::CompetitionData;
    using RewardData = WexmoorPackages::RecurringLeaderboardsAndLeagues::RewardData;
    using Competition = std::shared_ptr<CompetitionData>;

    /// When set, only this competition is ever active or pending.
    std::string CompetitionId;

    Competition GetActiveCompetition() const;
    Competition GetPendingCompetition() const;
    /// Empty when there is none.
    std::string GetActiveCompetitionId() const;
    std::string GetPendingCompetitionId() const;
    /// The active one's, else the pending one's.
    std::string GetCompetitionId() const;
    bool IsCompetitionInProgress() const { return !GetActiveCompetitionId().empty(); }
    bool IsCompetitionPending() const { return !GetPendingCompetitionId().empty(); }

    bool IsReady() const;
    /// Ready, and for a running competition its league table and next opponent are held too.
    bool IsFullyReady() const;
    static bool IsConnected();
    /// Accepted, or asked for; a user whose team the server has not yet taken is not in.
    bool IsOptedIn() const;
    void OptIn(bool teamIsExperienced);

    bool IsLocked();
    void SetLocked();
    void SetUnlocked();

    bool HasLeaderboard() const;
    bool CanShowTournamentEndedPopup() const;
    int GetNumberOfPromotedTeams() const;
    bool HasPendingRewardMessages() const;
    /// The oldest; null if none.
    const RewardData* GetNextRewardMessage() const;

private:
    /// The active competition, else the pending one.
    Competition Current() const;
    bool Passes(const CompetitionData& competition) const;
    void Lock(const char* event);

    bool _lockStatusChecked = false;
    bool _isLocked = false;
};

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
