/*
 * Drives the online league from opt-in to payout through the running front end. Opting in leaves
 * the league wanting teams for the user's tier, the client builds and supplies them, and a match
 * result written by hand then goes through the mode to the leaderboard. Ending the period turns
 * that score into a pending reward, which is collected into the Cash balance. Steps that depend on
 * an answer wait with RunUntil, so their order matters: no teams are wanted before the opt-in and
 * no fixture exists before the user's team is uploaded. The last test checks the prize table on
 * its own.
 */
#include <gmock/gmock.h>

#include <set>

#include "club/decks/transferable_deck.h"
#include "club/economy_controller.h"
#include "club/team_list.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/tournament_runner.h"
#include "economy/packs/pack.h"
#include "engine/serial/nrbf.h"
#include "fixtures/front_end_test.h"
#include "match/match_stats.h"
#include "match/rink/stadium.h"
#include "match/teams/kit_data.h"
#include "match/teams/team.h"
#include "online_competitions/league/stand_in_league_teams.h"
#include "online_competitions/mode/online_mode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "sdk/core/rpc.h"
#include "sdk/economy/currency.h"

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionController;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineMode;

using Championship::TournamentRunner;
using Club::EconomyController;
using Economy::Pack;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::MakeStandInLeagueTeam;

using Club::TransferableDeck;

namespace {

using Tolvane::Cloud::StandInLeague;
using namespace WexmoorPackages::RecurringLeaderboardsAndLeagues;

class StandInLeagueTest : public Testing::FrontEndTest {
protected:
    /// Opting in asks for the teams of the user's tier.
    void OptIn(int tier, int experience) {
        // Doubled braces come out of fmt::format as single ones, so tier 9 and experience 1 give a
        // JSON object with "InitialTier": 9 and "InitialExperienceLevel": 1.
        Tolvane::Cloud::RemoteProcedureCall call(
            "csrcrcompetitions", "optUserIntoCompetition",
            fmt::format(R"({{"CompetitionIdentifier": "online_league", "InitialTier": {},
                            "InitialExperienceLevel": {}}})",
                        tier, experience),
            true);
        const Engine::Wait answer = call.Connect();
        // A fatal assertion in a helper leaves only the helper, so the calling test carries on and
        // its own check of the team count has to stop it.
        ASSERT_TRUE(RunUntil(answer.condition, 40));
    }
};

TEST_F(StandInLeagueTest, EveryComputerUsersTeamIsAPlayableSquadAtItsRating) {
    OptIn(9, 1);
    const std::vector<StandInLeague::WantedTeam> wanted = StandInLeague::WantedTeams();
    ASSERT_EQ(wanted.size(), 19u);
    for (const auto& team : wanted) {
        const auto bytes = MakeStandInLeagueTeam(*Manager().TeamSource, team);
        // Building from the same wanted team twice must give identical bytes, so nothing random or
        // dependent on time may enter the making of a team.
        EXPECT_EQ(bytes, MakeStandInLeagueTeam(*Manager().TeamSource, team)) << team.Name;
        const auto deck = Engine::FromNrbf<TransferableDeck>(bytes);
        ASSERT_TRUE(deck);
        // The squad is made of whole players, so its average only comes close: a wanted rating of
        // 70 accepts anything from 68.5 to 71.5.
        EXPECT_NEAR(deck->Squad().TeamAttributes.Overall, team.Rating, 1.5) << team.Name;
        // The deck is turned into match data as for a real opponent, which shows that its players,
        // kit and stadium can all be resolved.
        const auto data = deck->GetTeamData(*Manager().BaseTeam, *Manager().TeamSource);
        ASSERT_TRUE(data) << team.Name;
        EXPECT_EQ(data->TeamName, team.Name);
        EXPECT_EQ(data->Abbreviation.size(), 3u);
        EXPECT_EQ(data->TeamKitHome(), team.HomeKit);
        EXPECT_EQ(data->StadiumSceneName, team.Stadium);
    }
}

TEST_F(StandInLeagueTest, TheGameMakesTheTeamsThatTheLeagueLacks) {
    OptIn(0, 0);
    // Read before the two seconds run, while the teams are still lacking; afterwards the client
    // has filled every gap and the count is zero.
    EXPECT_EQ(StandInLeague::CountWantedTeams(), 19);
    RunSeconds(2);
    EXPECT_EQ(StandInLeague::CountWantedTeams(), 0);
}

/// The user's side wins 3-1, written into the online fixture as the match loader writes a match.
void WinTheOnlineFixture(OnlineMode& mode) {
    // The caller must already have waited for a fixture, because the pointer is dereferenced here
    // straight away.
    Championship::Fixture& fixture = *mode.GetUserFixture();
    const bool userHome = fixture.IsMatchFirstTeamYours();
    Engine::SceneObject& root = Engine::SceneObject::Create("PaperMatch");
    // The object stays inactive while the rulebook, teams and scores are put in, and is switched
    // on only once the match is complete.
    root.SetActive(false);
    auto& match = root.AddComponent<HockeyBase::Match>();
    root.AddComponent<HockeyBase::MatchStats>();
    match.SetRulebook(std::make_shared<HockeyBase::Rulebook>());
    for (int side = 0; side < 2; ++side) {
        auto& team = Engine::SceneObject::Create(side ? "Away" : "Home", &root)
                         .AddComponent<HockeyBase::Team>();
        team.teamData = std::dynamic_pointer_cast<HockeyBase::TeamData>(
            mode.GetTeamData(side ? fixture.AwayTeamId() : fixture.HomeTeamId()));
        team.match = &match;
        // The user's side is human whichever end it has: with the user away, side 0 gives true ==
        // false and side 1 gives false == false, so the away team gets the 3 goals.
        team.humanControl = (side == 0) == userHome;
        team.score = team.humanControl ? 3 : 1;
        match.Teams[side] = &team;
    }
    root.SetActive(true);
    // The result is reported while the match still exists, then saved, and only then does the
    // tournament move on. The scene objects go last, since the mode reads the match through a
    // plain pointer.
    mode.OnUserMatchEnded(&match, false);
    mode.SaveDeck();
    Championship::ChampionshipManager::Instance()->AdvanceTournament();
    Engine::DestroyImmediate(&root);
}

TEST_F(StandInLeagueTest, AGamePlayedThroughTheClientCountsAndItsPeriodPaysOnce) {
    using Type = LeaderboardData::LeaderboardType;
    auto& client = *RecurringLeaderboardsAndLeaguesApi::instance();
    auto& controller = *OnlineCompetitionController::Instance();
    ASSERT_TRUE(RunUntil([&] { return controller.GetActiveCompetition() != nullptr; }, 10));
    controller.SetUnlocked();
    TournamentRunner::Instance()->OnStartOnlineClicked();
    controller.OptIn(false);
    auto& mode = *Championship::ChampionshipManager::Active<OnlineMode>();
    const std::string id = controller.GetActiveCompetitionId();
    // The current period's hash serves as the instance id, which ties the matches played to this
    // one period.
    mode.SetNewCompetitionId(id, controller.GetActiveCompetition()->CurrentTimePeriodMD5());
    mode.UploadUserTeam();
    ASSERT_TRUE(RunUntil([&] { return mode.GetUserFixture() != nullptr; }, 20));
    const std::string opponent = mode.SaveData()->NextOpponentOnlineId.value();
    EXPECT_TRUE(opponent.starts_with("lg-"));
    WinTheOnlineFixture(mode);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The board can be null until the client has fetched it, so the wait tests the pointer
            // before the score.
            const auto board = client.GetLeaderboard(id, Type::kLeagueLeaderboard);
            return board && board->LocalPlayerScore.Score > 0;
        },
        10));
    // A win is worth at least the opponent's rating, above 50 in the first tier, and 5 a goal.
    EXPECT_GT(client.GetLeaderboard(id, Type::kLeagueLeaderboard)->LocalPlayerScore.Score, 60);

    const auto cash = Tolvane::Economy::CurrencyCollection::GetCurrency("Cash");
    // Taken after the match and before the period ends, so that the difference at the end is the
    // prize alone.
    const int64_t before = cash->Balance();
    StandInLeague::FinishPeriod();
    ASSERT_TRUE(RunUntil([&] { return client.IsPendingRewardsForCompetition(id); }, 5));
    const auto reward = client.GetPendingRewardsForCompetition(id)->front();
    EXPECT_TRUE(client.MarkPendingRewardForCompetitionAsCollected(id, reward.RewardGuid));
    // The second collection is deliberate and its result is ignored: the balance check below fails
    // if it pays again.
    client.MarkPendingRewardForCompetitionAsCollected(id, reward.RewardGuid);
    // Gives a late or repeated payment time to reach the balance before it is compared.
    RunSeconds(1);
    int prize = 0;
    for (const auto& message : reward.RewardMessages) {
        // A message without rewards counts as an empty list. Cash parts add up across messages, so
        // 100 in one and 50 in another make a prize of 150.
        for (const auto& part : message.MesssageRewards.value_or(std::vector<RewardData::Reward>{}))
            if (part.CurrencyOrItemName == "Cash") prize += part.CurrencyOrItemAmount;
    }
    EXPECT_GT(prize, 0);
    EXPECT_EQ(cash->Balance(), before + prize);
    EXPECT_FALSE(client.IsPendingRewardsForCompetition(id));
}

TEST_F(StandInLeagueTest, ThePrizesAreCurrenciesOfTheEconomyAndPacksOfAKind) {
    using Reward = RewardData::Reward;
    using RewardType = RewardData::RewardType;
    const auto& client = *RecurringLeaderboardsAndLeaguesApi::instance();
    ASSERT_TRUE(RunUntil([&] { return client.hasRetrievedCompetitions(); }, 10));
    const auto league = client.GetCompetition("online_league");
    ASSERT_TRUE(league && league->LeagueLeaderboardRewards());
    const EconomyController& economy = *EconomyController::Instance();
    const std::set<std::string> currencies = {
        economy.CashCurrencyName,     economy.PucksCurrencyName,     economy.ArenaCurrencyName,
        economy.TrainingCurrencyName, economy.ContractsCurrencyName, economy.MedicalCurrencyName,
        economy.StrategyCurrencyName};
    int place = 0;
    for (const auto& band : *league->LeagueLeaderboardRewards()) {
        // Ranks count from 0 and both ends belong to the band. After a band from 1 to 4 the next
        // must start at 5, so a gap or an overlap fails here, and the final check makes the last
        // band end at the last place.
        EXPECT_EQ(band.StartRank, place) << "every place has a prize, in order";
        place = band.EndRank + 1;
        int packs = 0;
        for (const Reward& reward : band.Rewards.value()) {
            if (reward.Type == RewardType::kItem) {
                ++packs;
                const auto kind = Pack::GetPackTypeFromPrefixMatch(reward.CurrencyOrItemName);
                // The prefix match has to return a kind that really fits: the item's name must
                // begin with the first four letters of that kind's name.
                EXPECT_TRUE(
                    reward.CurrencyOrItemName.starts_with(Engine::NameOf(kind).substr(0, 4)));
                EXPECT_EQ(reward.CurrencyOrItemAmount, 1);
            } else {
                EXPECT_TRUE(currencies.contains(reward.CurrencyOrItemName))
                    << reward.CurrencyOrItemName;
            }
        }
        EXPECT_LE(packs, 1) << band.Identifier;
    }
    EXPECT_EQ(place, league->LeagueLeaderboardSize());
}

}  // namespace
