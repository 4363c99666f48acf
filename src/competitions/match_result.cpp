/*
 * Deals with a match that has ended: statistics and analytics first, then the competition, then
 * rewards. RecordMatchResult sifts the cases, letting a missing match or a foreign team change
 * nothing, and a quit or a match without a waiting fixture stop short of the competition. A match
 * that passes is entered in the competition, checked for achievements and saved before the
 * tournament moves on. The order matters, since the score must be final and the completed count
 * raised before the later steps read them.
 */
#include "competitions/match_result.h"

#include <map>

#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/match_reports.h"
#include "competitions/objectives/objective_manager.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "engine/core/log.h"
#include "match/match_stats.h"
#include "match/teams/team.h"
#include "online/achievements.h"
#include "online/metrics.h"
#include "online/rate_and_share/rate_and_share_manager.h"
#include "players/player.h"
#include "players/player_data.h"
#include "shell/settings/user_stats_accessor.h"
#include "shell/user_team.h"

namespace Championship {

using Economy::RewardPackAwardsManager;
using HockeyBase::HockeyConstants;
using Online::CompleteAchievement;
using Online::Metrics;
using Online::SocialInterface;
using Shell::GameModeConstants;

using Club::Deck;
using Club::FranchiseTeamManager;
using Shell::UserStatsAccessor;
using WexmoorGameControls::TutorialEvents;

using namespace HockeyBase;
using EndReason = Match::MatchEndReason;

}  // namespace Championship

namespace Log = Engine::Log;

namespace Championship {

namespace {

constexpr int kHatTrick = 3, kRout = 6;

void CheckMatchAchievements(const Match& match) {
    const int scored = match.HumanTeam()->score, conceded = match.AITeam()->score;
    if (scored > conceded) CompleteAchievement(SocialInterface::kAchievementWin);
    if (conceded == 0) CompleteAchievement(SocialInterface::kAchievementShutOut);
    if (scored > conceded && scored >= kRout)
        CompleteAchievement(SocialInterface::kAchievementSixGoals);

    std::map<int, int> goalsBySlot;
    for (const PeriodStats& period : match.GetMatchStats()->Periods()) {
        const TeamPeriodStats& ours =
            period.TeamPeriodStats[MatchStats::GetTeamIndex(match.HumanTeam())];
        for (const GoalStat& goal : ours.GoalStats) {
            // Checked before the skip below, so a short-handed goal counts even when no shot or
            // scorer can be found for it.
            if (goal.ScoringTeamAdvantage < Rulebook::AdvantageType::NoAdvantage)
                CompleteAchievement(SocialInterface::kAchievementShortHandedGoal);
            if (goal.OwnGoal || goal.ShotStatIndex < 0 ||
                goal.ShotStatIndex >= std::ssize(ours.ShotStats))
                continue;
            const Player* scorer = ours.ShotStats[goal.ShotStatIndex].ScoringPlayer;
            // The slot is the distance from the first franchise id: that id plus 4 gives slot 4. A
            // missing scorer gives -1, which the range test rejects, as it does ids below or
            // beyond the club's.
            const int slot =
                scorer ? scorer->playerData->PlayerId - Deck::kFirstFranchisePlayerId : -1;
            const bool isClubPlayer = slot >= 0 && slot < HockeyConstants::kTeamPlayerCount;
            // Equality, not at least, makes this fire once for each player, at his third goal; a
            // fourth does not repeat it. The range test comes first, so other players are not
            // counted.
            if (isClubPlayer && ++goalsBySlot[slot] == kHatTrick)
                CompleteAchievement(SocialInterface::kAchievementHatTrick);
        }
    }
}

void ProcessMatchEndedMetrics(const Match& match, EndReason endReason) {
    const bool wasQuit = endReason == EndReason::Quit;
    // Raised before ReportMatchEnd, which reads the completed count, and before RecordMatchResult
    // tests it for a first match. A quit leaves it alone.
    if (!wasQuit) UserStatsAccessor::MatchCompleted();
    UserStatsAccessor::Instance().WonLastMatch =
        !wasQuit && match.HumanTeam()->score > match.AITeam()->score;
    ReportMatchEnd(match, endReason);
}

void RecordInCompetition(HockeyChampionshipBase& mode, Match& match, EndReason endReason,
                         bool wasFirstMatch) {
    // A level score is only logged; the result is still passed on to the mode.
    if (match.HomeTeam()->score == match.AwayTeam()->score) {
        Log::Info("Match ended in a draw {}-{} - this should not be possible.",
                  match.HomeTeam()->score, match.AwayTeam()->score);
    }
    mode.OnUserMatchEnded(
        &match, endReason == EndReason::OvertimeEnd || endReason == EndReason::ShootoutEnd);
    CheckMatchAchievements(match);
    // The first match of a career is a league match. Noted before the deck is saved, so that the
    // club is saved with it.
    FranchiseTeamManager* club = FranchiseTeamManager::Instance();
    if (wasFirstMatch && club && dynamic_cast<const FranchiseLeague*>(&mode))
        club->GetFranchise().Tutorials().AddEvent(TutorialEvents::kFirstMatchCompleted);
    mode.SaveDeck();
    ChampionshipManager::Instance()->AdvanceTournament();
}

}  // namespace

void RecordMatchResult(Match* match, EndReason endReason) {
    if (!match || !match->HumanTeam())
        return Log::Info("Match is null. Result will (probably) be simulated.");
    auto* mode = ChampionshipManager::Active<HockeyChampionshipBase>();
    const int teamId = match->HumanTeam()->teamData->TeamId;
    // Accepts the user's own club or the team he plays as in the active mode. Any other human
    // team, such as the tutorial's, leaves before statistics are touched.
    if (teamId != GameModeConstants::kUserTeamId && !(mode && teamId == mode->GetUserTeamId())) {
        return Log::Info("Don't record the tutorial match stats on the franchise team.");
    }
    if (endReason == EndReason::Quit) {
        ProcessMatchEndedMetrics(*match, endReason);
        return Log::Info("Match was quit before the end.");
    }

    // A shootout leaves the score level; its winner is given one goal.
    if (match->HomeTeam()->score == match->AwayTeam()->score &&
        endReason == EndReason::ShootoutEnd) {
        // A 2-2 shootout win becomes 3-2. This has to precede the statistics and the comparisons
        // of scores below, which would otherwise see a draw.
        if (Team* winner = match->WinningTeamAtMatchComplete()) ++winner->score;
    }
    ProcessMatchEndedMetrics(*match, endReason);
    // A win, not a loss or a quit, counts towards asking for a rating.
    if (match->HumanTeam()->score > match->AITeam()->score) {
        if (auto* rate = WexmoorGames::RateAndShare::RateAndShareManager::Instance())
            rate->IncrementCustomEvent();
    }

    // A match that no competition was waiting for counts for nothing more.
    if (!mode || !mode->GetUserFixture()) return;
    // The count already includes this match, so 1 means that it was the first.
    const bool wasFirstMatch = UserStatsAccessor::Instance().MatchesCompleted() == 1;
    RecordInCompetition(*mode, *match, endReason, wasFirstMatch);
    if (RewardPackAwardsManager* awards = RewardPackAwardsManager::Instance())
        awards->OnMatchEnded(*match);
    if (ObjectiveManager* objectives = ObjectiveManager::Instance())
        objectives->OnMatchEnded(match);
    if (wasFirstMatch) Metrics::LogUsageGoal(Metrics::UsageGoal::FTF_End);
}

}  // namespace Championship
