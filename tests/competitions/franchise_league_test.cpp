/*
 * Plays seasons of the franchise league and checks its draw, points, promotion, saving and
 * trophies. The first tests take the league that the career fixture starts with: they drive it
 * with helpers such as Play and PlaySeason, read it back through Teams, Standings and Table, and
 * move it past a finished season with OnTournamentPlayClicked. The tests of
 * FranchiseDefinitionTest build a league from a definition of their own and install it as the
 * active championship. What a test compares against has to be copied before the step that replaces
 * the league or restarts the game.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "club/cards/player_card.h"
#include "club/franchise_team_manager.h"
#include "club/search/team_search.h"
#include "club/team_list.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/franchise/trophy_awarded_popup.h"
#include "competitions/hockey/hockey_fixture.h"
#include "competitions/tournament_runner.h"
#include "competitions/trophies/trophy_picture.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "fixtures/career_test.h"
#include "match/teams/kit_data.h"
#include "sdk/community/social/social_services.h"
#include "shell/settings/user_stats_accessor.h"

using Championship::ClubLeagueTeam;
using Championship::FranchiseLeague;
using Championship::FranchiseLeagueDefinition;
using Championship::TournamentRunner;
using Championship::TrophyAwardedPopup;
using Championship::TrophyPicture;
using Club::HockeyTeamData;
using Economy::RewardPackAwardsManager;
using Shell::GameModeConstants;

using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using Club::TeamList;
using Club::TeamSearch;
using Shell::UserStats;
using Shell::UserStatsAccessor;

namespace {

using Championship::ChampionshipManager;
using Championship::Fixture;
using Status = FranchiseLeague::FranchiseStatus;
using testing::Contains;
using testing::Not;

using FranchiseLeagueTest = Testing::CareerTest;

// Five teams over two legs make 5 x 4 = 20 fixtures, two a round with one club resting, hence ten
// rounds. The user has only 4 x 2 = 8 matches in them.
TEST_F(FranchiseLeagueTest, ANewClubStartsInAFiveTeamLeagueOfTwoLegsWithItsByesSkipped) {
    EXPECT_EQ(League().GetLevel(), 0);
    EXPECT_EQ(League().GetStatus(), Status::SeasonReady);
    const std::vector<int> teams = Teams();
    ASSERT_EQ(teams.size(), 5u);
    EXPECT_EQ(teams.front(), GameModeConstants::kUserTeamId);
    EXPECT_EQ(std::set(teams.begin(), teams.end()).size(), 5u);
    for (const int id : {0, TeamSearch::kEasternAllStars, TeamSearch::kWesternAllStars})
        EXPECT_THAT(teams, Not(Contains(id)));
    // The user's team stands first, so dropping one leaves the drawn clubs, which at level 0 must
    // come from tier 0.
    for (const int id : teams | std::views::drop(1)) {
        const auto team = std::dynamic_pointer_cast<HockeyTeamData>(League().GetTeamData(id));
        ASSERT_TRUE(team) << id;
        EXPECT_EQ(team->Tier, 0) << id;
    }

    // Each pair meets once at each end; the fifth club rests each round.
    std::map<std::pair<int, int>, int> meetings;
    for (int round = 0; round < League().GetNumberOfRounds(); ++round) {
        for (int row = 0; row < League().GetNumberOfFixturesForRound(round); ++row) {
            const Fixture& fixture = *League().GetFixture(round, row);
            // The key is ordered, home club first, so a pair's return leg gets an entry of its
            // own: 20 keys counted once each, not 10 counted twice.
            ++meetings[{fixture.HomeTeamId(), fixture.AwayTeamId()}];
        }
    }
    EXPECT_EQ(League().GetNumberOfRounds(), 10);
    EXPECT_EQ(meetings.size(), 20u);
    EXPECT_TRUE(std::ranges::all_of(meetings, [](const auto& pair) { return pair.second == 1; }));
    // PlaySeason returns the number of matches that the user played; his two rounds of rest are
    // passed over, so ten rounds give 8.
    EXPECT_EQ(PlaySeason(Win), 8);
}

// The league's name in its caller's words: the standings card's level alone, else with the tier.
TEST_F(FranchiseLeagueTest, TheLeaguesNameTakesTheWordsOfItsCaller) {
    // Levels are counted from 0 but named from 1, so level 0 reads League 1.
    EXPECT_EQ(League().GetLeagueName(0, "Standings/LeagueLevel"), "League 1");
    EXPECT_EQ(League().GetLeagueName(0, {}), "League 1: Local");
}

// Walks through the patterns that the user can select and compares two views of a club:
// GetOriginalTeamData, the kit as drawn, and GetTeamData, the kit as the league shows it. The home
// patterns may differ only where the drawn one is the user's.
TEST_F(FranchiseLeagueTest, OnlyTheUsersClubWearsThePatternAndCrestThatHeChose) {
    // A reference, so that setting KitSelection below changes the franchise itself and the next
    // GetTeamData has to answer for the new pattern.
    Club::FranchiseTeamInfo& info = FranchiseTeamManager::Instance()->GetFranchise().TeamInfo();
    const auto kitOf = [&](int id) {
        const auto team = std::dynamic_pointer_cast<HockeyTeamData>(League().GetTeamData(id));
        return std::pair(team->HomeKit()->KitTextureName, team->AwayKit()->KitTextureName);
    };
    int moved = 0;
    for (int kit = 0; kit < std::ssize(FranchiseTeamManager::Instance()->KitTextureNames); ++kit) {
        info.KitSelection = kit;
        for (const int id : Teams() | std::views::drop(1)) {
            const auto& drawn =
                *std::dynamic_pointer_cast<HockeyTeamData>(League().GetOriginalTeamData(id));
            const auto [home, away] = kitOf(id);
            EXPECT_NE(home, info.GetKitTextureName()) << id;
            EXPECT_NE(away, info.GetAwayKitTextureName()) << id;
            // A club that kept its home pattern had no clash there to resolve, so the checks of a
            // moved kit do not apply to it.
            if (drawn.HomeKit()->KitTextureName == home) continue;
            ++moved;
            // Moved to another pattern, in the club's own colours.
            const auto shown = std::dynamic_pointer_cast<HockeyTeamData>(League().GetTeamData(id));
            EXPECT_EQ(shown->HomeKit()->BaseColour, drawn.HomeKit()->BaseColour) << id;
            // The reason for a move: the club's own pattern was the user's. A club moved without
            // such a clash fails here.
            EXPECT_EQ(drawn.HomeKit()->KitTextureName, info.GetKitTextureName()) << id;
        }
    }
    // Had no clash been met, the checks of a moved kit would have passed by not running at all.
    EXPECT_GT(moved, 0);
}

TEST_F(FranchiseLeagueTest, AWinIsTwoPointsAnOvertimeLossOneAndNoMatchIsDrawn) {
    PlaySeason([](int match) -> Result {
        // Eight matches numbered from 0: 0, 3 and 6 are won, 1, 4 and 7 are lost in overtime, 2
        // and 5 in normal time.
        switch (match % 3) {
            case 0: return {3, 1, false};
            case 1: return {2, 3, true};
            default: return {0, 2, false};
        }
    });
    const auto& user = *League().GetUserLeagueTeam();
    // Loss takes in the overtime defeats too, 3 + 2 = 5, so that Wins and Loss add up to the 8
    // matches.
    EXPECT_EQ(std::tie(user.Wins, user.OTLoss, user.Loss), std::tuple(3, 3, 5));
    EXPECT_EQ(user.TablePoints, 2 * 3 + 3);
    for (int row = 0; row < Table().GetNumberOfRows(); ++row) {
        const auto& team = dynamic_cast<const ClubLeagueTeam&>(*Table().GetRow(row));
        EXPECT_EQ(team.Draws, 0) << team.TeamId;
        EXPECT_EQ(team.Played, 8) << team.TeamId;
        // The same rule has to hold for the clubs that the user does not control, whose results
        // are not chosen by this test.
        EXPECT_EQ(team.TablePoints, 2 * team.Wins + team.OTLoss) << team.TeamId;
    }
}

TEST_F(FranchiseLeagueTest, TheTopTwoGoUpTogetherAndTheOthersAreLeftBehind) {
    PlaySeason(Win);
    // Copied now, because the click below brings in the next league, whose table takes the place
    // of this one.
    const std::vector<int> final = Standings();
    ASSERT_EQ(final.front(), GameModeConstants::kUserTeamId);
    EXPECT_TRUE(League().IsNonMatchStage());
    // The title is there as soon as the season ends, before the user moves on. Asserted, since the
    // next check reads the first entry.
    ASSERT_EQ(UserStatsAccessor::Instance().Titles().size(), 1u);
    EXPECT_EQ(UserStatsAccessor::Instance().Titles().front()->Type,
              UserStats::TrophyType::Champions);

    // The click takes the league out of its non-match stage into the next season, so the promotion
    // is checked after it.
    Runner().OnTournamentPlayClicked();
    EXPECT_EQ(League().GetLevel(), 1);
    EXPECT_EQ(League().GetStatus(), Status::SeasonReady);
    EXPECT_TRUE(RewardPackAwardsManager::Instance()->AwardPackDueForUserPromotion);
    const auto scores = Tolvane::Social::SocialServices::PrimaryScoresService();
    ASSERT_TRUE(scores);
    EXPECT_TRUE(scores->GetAchievement("promotion")->IsComplete());
    // One above the level, as in the league's name: level 1 scores 2.
    EXPECT_EQ(scores->GetLeaderboard("league")->Score(), 2);
    const std::vector<int> teams = Teams();
    EXPECT_EQ(teams.front(), GameModeConstants::kUserTeamId);
    EXPECT_THAT(teams, Contains(final[1]));
    // The three clubs from third place down, at indexes 2 to 4 of the old table, must be kept out
    // of the draw for the new level.
    for (const int left : final | std::views::drop(2)) EXPECT_THAT(teams, Not(Contains(left)));

    // Level 2 is the first of the next tier, with a league of six.
    PlaySeason(Win);
    Runner().OnTournamentPlayClicked();
    EXPECT_EQ(League().GetLevel(), 2);
    EXPECT_EQ(Teams().size(), 6u);
    EXPECT_EQ(FranchiseTeamManager::UserTier(), 1);
    // Keeps the tier just left, while UserTier already gives the new one.
    EXPECT_EQ(FranchiseTeamManager::Instance()->GetFranchise().Data->PreviousTier, 0);
}

// With his matches all lost the user ends fifth, at final[4]. The clubs at 0 and 1 go up, those at
// 2 and 3 stay, and two new clubs bring the league back to five.
TEST_F(FranchiseLeagueTest, BelowThePromotionPlacesTheLevelIsPlayedAgainWithoutThePromoted) {
    PlaySeason(Lose);
    const std::vector<int> final = Standings();
    ASSERT_EQ(final.back(), GameModeConstants::kUserTeamId);
    EXPECT_TRUE(UserStatsAccessor::Instance().Titles().empty());

    Runner().OnTournamentPlayClicked();
    EXPECT_EQ(League().GetLevel(), 0);
    EXPECT_FALSE(RewardPackAwardsManager::Instance()->AwardPackDueForUserPromotion);
    const std::vector<int> teams = Teams();
    ASSERT_EQ(teams.size(), 5u);
    EXPECT_EQ(teams.front(), GameModeConstants::kUserTeamId);
    for (const int promoted : {final[0], final[1]}) EXPECT_THAT(teams, Not(Contains(promoted)));
    for (const int stayed : {final[2], final[3]}) EXPECT_THAT(teams, Contains(stayed));
}

TEST_F(FranchiseLeagueTest, AQuitMidSeasonComesBackToTheSameTableAndOpponent) {
    // Gives 4-2, 1-3 and 4-2, so that the table to be restored holds a loss as well as wins.
    for (const bool won : {true, false, true}) Play(won ? 4 : 1, won ? 2 : 3);
    const std::vector<int> standings = Standings();
    std::vector<int> points;
    // Kept as plain numbers in the order of standings, so that the comparison after the restart
    // needs no rows of the old table.
    for (const int id : standings) points.push_back(Table().FindTeamById(id)->TablePoints);
    const int opponent = Opponent();
    // The same two clubs meet twice, and only the side tells one leg from the other.
    const bool atHome = League().GetUserFixture()->IsMatchFirstTeamYours();

    RestartGame();
    EXPECT_EQ(Standings(), standings);
    for (std::size_t i = 0; i < standings.size(); ++i)
        EXPECT_EQ(Table().FindTeamById(standings[i])->TablePoints, points[i]);
    EXPECT_EQ(Opponent(), opponent);
    EXPECT_EQ(League().GetUserFixture()->IsMatchFirstTeamYours(), atHome);
}

TEST_F(FranchiseLeagueTest, OnlyTheLastRoundIsImportantAndOnlyForAPlaceThatCannotBeCaught) {
    const int user = GameModeConstants::kUserTeamId;
    // Ends on reaching the last round: with ten rounds GetRound is then 9, and that round is still
    // to be played.
    while (League().GetRound() + 1 < League().GetNumberOfRounds()) {
        EXPECT_FALSE(League().IsImportantMatchForTeam(user)) << League().GetRound();
        Play(5, 0);
    }
    EXPECT_TRUE(League().IsImportantMatchForTeam(user));
    // The third place is out of the promotion places whatever its points.
    EXPECT_FALSE(League().IsImportantMatchForTeam(Standings()[2]));
}

TEST_F(FranchiseLeagueTest, APlayedLeagueMatchCountsOnceForTheCardsAndTheTable) {
    Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
    PlayerCard& goalie = *club.Squad().At(0);
    const int played = goalie.Played;

    HockeyBase::Match* match = Continue();
    ASSERT_TRUE(match);
    ASSERT_TRUE(Finish(*match, 3, 2));
    // Fetched again from the manager, so that the count comes from the franchise as it stands
    // after the match; it is compared with the number copied before.
    Franchise& reloaded = FranchiseTeamManager::Instance()->GetFranchise();
    EXPECT_EQ(reloaded.Squad().At(0)->Played, played + 1);
    const auto& user = *League().GetUserLeagueTeam();
    // A 3-2 win booked twice would show as 2, 2, 6, 4.
    EXPECT_EQ(std::tie(user.Played, user.Wins, user.For, user.Against), std::tuple(1, 1, 3, 2));
}

// SetTrophy returns false when it has nothing to show. The cases pin the edges of its range: a
// promotion at tier 9 falls back on the model of tier 0, while champions at tier 6 and a promotion
// at tier -1 get no popup.
TEST_F(FranchiseLeagueTest, ATitleShowsTheTrophyOfItsKindAndTier) {
    auto& popup = *Engine::Scenes::FindComponent<TrophyAwardedPopup>(Engine::Inactive::Include);
    // The models on show; those replaced are gone by the next frame.
    const auto shown = [&popup] {
        std::vector<const TrophyPicture*> models;
        for (const Engine::SceneObject* child : popup.TrophyParent->Children()) {
            if (child->IsActiveSelf())
                models.push_back(child->GetComponentInChildren<TrophyPicture>());
        }
        return models;
    };
    using Type = UserStats::TrophyType;
    struct Case {
        Type type;
        int tier;
        const char* model;  ///< none if there is no popup to show
    };
    for (const auto [type, tier, model] :
         {Case{Type::Champions, 0, "models/trophies/champions_0"},
          Case{Type::Champions, 5, "models/trophies/champions_5"},
          Case{Type::Promotion, 2, "models/trophies/promotion_2"},
          Case{Type::Promotion, 9, "models/trophies/promotion_0"},
          Case{Type::Champions, 6, nullptr}, Case{Type::Promotion, -1, nullptr}}) {
        EXPECT_EQ(popup.SetTrophy({.Type = type, .Tier = tier}), model != nullptr) << tier;
        if (!model) continue;
        // The same popup serves all the cases, so this also shows that the model of the case
        // before was put away.
        ASSERT_EQ(shown().size(), 1u) << "one model at a time";
        ASSERT_TRUE(shown()[0]);
        EXPECT_EQ(shown()[0]->Model, model);
        EXPECT_FALSE(popup.Message->Value().empty());
    }
}

/// A definition of the test's own, on a short list of clubs.
class FranchiseDefinitionTest : public FranchiseLeagueTest {
protected:
    // Makes a league of the given size, the user's team included, and draws the others from clubs.
    // Its one progression row covers level 0 only. The league is made active first, then
    // initialised, set up and prepared, so that a test receives it with the user's fixture ready.
    std::shared_ptr<FranchiseLeague> Make(int size, std::vector<int> clubs) {
        auto definition = std::make_shared<FranchiseLeagueDefinition>();
        definition->SaveFileName = "test_league";
        definition->Progression = {{.Tier = 0, .Level = 0, .NumberOfTeams = size}};
        const auto all = Engine::Resources::Require<TeamList>("club/teams");
        definition->EligibleTeams = std::make_shared<TeamList>();
        for (const int id : clubs)
            definition->EligibleTeams->Teams.push_back(all->FindTeamById(id));
        // The cast is unchecked and rests on this definition creating a FranchiseLeague.
        const auto league =
            std::static_pointer_cast<FranchiseLeague>(definition->CreateChampionship());
        ChampionshipManager::Instance()->ActiveChampionship = league;
        TournamentRunner::InitializeChampionship(*league);
        league->SetupChampionship();
        league->MatchPrepare();
        return league;
    }
    // Returns at most count ids; if the search finds fewer clubs, take simply stops early.
    static std::vector<int> TierZeroClubs(std::size_t count) {
        TeamSearch search(*Engine::Resources::Require<TeamList>("club/teams"));
        search.FilterByTier(0);
        std::vector<int> ids;
        for (const auto& team : search.Results() | std::views::take(count))
            ids.push_back(team->TeamId);
        return ids;
    }
};

TEST_F(FranchiseDefinitionTest, AShortListBuildsTheLeagueFromTheClubsItHas) {
    std::vector<std::string> logged;
    Engine::Log::OnMessage().Add(
        this, [&logged](Engine::Log::Level, std::string_view text) { logged.emplace_back(text); });
    // Three clubs and the user's own make four of the five asked for.
    const auto league = Make(5, TierZeroClubs(3));
    // Removed before the assertions: the listener writes to a local vector, and a failed ASSERT
    // leaves the function at once.
    Engine::Log::OnMessage().Remove(this);
    EXPECT_THAT(logged, Contains("Unable to fill league - only 4 teams allocated of 5"));
    ASSERT_EQ(league->GetNumberOfTeams(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_GT(league->GetTeamId(i), 0);
    EXPECT_EQ(league->GetLeague(0)->GetNumberOfRows(), 4);
    // With four teams nobody rests: three opponents, met twice each, fill six rounds.
    EXPECT_EQ(league->GetNumberOfRounds(), 6);
    EXPECT_TRUE(league->GetUserFixture());
}

TEST_F(FranchiseDefinitionTest, ALeagueLargerThanItsLevelReachesEveryOtherFixture) {
    const auto league = Make(10, TierZeroClubs(12));
    ASSERT_EQ(league->GetNumberOfTeams(), 10);
    std::set<int> others;
    // Indexes from -2 downwards reach the other fixtures of the round until a null ends the loop.
    // Ten teams play five matches a round, one of them the user's, so -2 to -5 give four.
    for (int index = -2; league->GetFixture(index); --index) others.insert(index);
    EXPECT_EQ(others.size(), 4u);
    EXPECT_TRUE(league->GetUserFixture());

    // A league already drawn and prepared must still come back to Created after a reset and a new
    // start of the mode.
    league->Reset(false);
    league->SetChampMode(true);
    EXPECT_EQ(league->GetStatus(), Status::Created);
}

TEST_F(FranchiseDefinitionTest, ANewModeWithoutALeagueCanBeSetUp) {
    auto definition = std::make_shared<FranchiseLeagueDefinition>();
    definition->EligibleTeams = Engine::Resources::Require<TeamList>("club/teams");
    const auto league = std::static_pointer_cast<FranchiseLeague>(definition->CreateChampionship());
    ChampionshipManager::Instance()->ActiveChampionship = league;
    // Unlike Make, this test calls neither InitializeChampionship nor SetupChampionship, so the
    // mode is asked for its stage before a league has been drawn.
    league->SetChampMode(true);
    EXPECT_EQ(league->GetStatus(), Status::Created);
    EXPECT_TRUE(league->IsNonMatchStage());
    // Without progression rows the level falls back on a league of five.
    league->OnRoundComplete();
    league->MatchPrepare();
    EXPECT_EQ(league->GetNumberOfTeams(), 5);
    EXPECT_FALSE(league->IsNonMatchStage());
    EXPECT_TRUE(league->GetUserFixture());
}

}  // namespace
