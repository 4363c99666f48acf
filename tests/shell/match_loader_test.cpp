/*
 * Follows a match from the menus into the stadium and back, and checks what is carried over each
 * way. Going in, the club's squad, strategy, colours and rules must reach the match, against the
 * opponent that the next friendly names. Coming back, a finished match changes cards, statistics,
 * achievements and the fixture. A match that was quit counts as started but leaves the cards, the
 * completed count and the fixture alone.
 */
#include "shell/match_loader.h"

#include "club/user_stats_accessor.h"
#include "competitions/friendly.h"
#include "competitions/hockey/hockey_team_data.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"
#include "match/match_stats.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "presentation/characters/kits/kit_data.h"
#include "sdk/community/social/social_services.h"
#include "shell/settings/user_settings_accessor.h"

namespace {

using namespace HockeyBase;
using MatchLoaderTest = Testing::FrontEndTest;
using EndReason = Match::MatchEndReason;

// Slots use the numbers of the squad's places: the card at place 18 is expected as the player in
// slot 18.
Player* PlayerInSlot(const Team& team, int slot) {
    return team.players.at(slot);
}

TEST_F(MatchLoaderTest, TheClubPlaysAsItselfAndItsCardsAreCreditedOnce) {
    PlayerCard& signing = Sign(PlayerPosition::Center, 88);
    signing.LastName = "Newcomer";
    // The new card takes over place 18, so that its name, its rating of 88 and later its goal can
    // be followed through the match.
    ASSERT_TRUE(Manager().SwapPlayers(&signing, Club().Squad().At(18)));
    Club().Strategy().Line1.OffenseSelected = Deck::Formation::CrashNet;
    PlayerCard& convalescent = *Club().Cards().front();
    convalescent.InjuredMatches = 2;
    // The outcome is checked on the rulebook below: one regulation period, offside on and icing
    // off.
    UserSettingsAccessor::Instance().SetFranchiseRules({false, false, true, false});
    // The name is kept from before the match, since finishing the match moves on to another
    // fixture.
    const std::string opponent = Friendly::Next().opponent->TeamName;

    Match& match = StartMatch();
    Team& ours = *match.HumanTeam();
    EXPECT_EQ(Engine::Scenes::Active().Name(), "stadium_01");
    EXPECT_EQ(match.AITeam()->teamData->TeamName, opponent);
    EXPECT_EQ(ours.teamData->TeamName, Club().TeamInfo().TeamName);
    EXPECT_EQ(ours.teamData->HomeColour(), Club().TeamInfo().GetPrimaryColour());
    EXPECT_EQ(ours.teamData->RegularLines[0].OffenseFormation, Deck::Formation::CrashNet);
    EXPECT_GT(ours.teamData->LineBoosts[0], 0);
    EXPECT_EQ(PlayerInSlot(ours, 18)->playerData->LastName, "Newcomer");
    EXPECT_EQ(PlayerInSlot(ours, 18)->playerData->Shooting, 88);
    EXPECT_EQ(match.GetRulebook()->regulationPeriodCount, 1);
    EXPECT_TRUE(match.GetRulebook()->offsideRule && !match.GetRulebook()->icingRule);

    // The goal is written straight into the statistics instead of being played. It refers to its
    // shot by index 0, so that shot has to be the first one in the list.
    TeamPeriodStats& period = match.GetMatchStats()->CurrentPeriodTeamStats()[0];
    period.ShotStats.push_back(
        {.ScoringPlayer = PlayerInSlot(ours, 18), .AssistPlayer = PlayerInSlot(ours, 2)});
    period.GoalStats.push_back({.ShotStatIndex = 0});
    // The score is kept apart from the shot and goal lists and has to be set as well; 1 to 0 makes
    // this a win and a shutout.
    ours.score = 1;
    match.Generator->EndMatch(EndReason::RegulationTimeEnd, false);
    ASSERT_TRUE(RunToTitleScreen());
    // One completed match takes one off the two that the card had to sit out.
    EXPECT_EQ(convalescent.InjuredMatches, 1);
    EXPECT_NE(Friendly::Next().opponent->TeamName, opponent);

    // After a relaunch the cards come from the stored club, which shows that the results were
    // saved. The counts of exactly 1 also show that loading does not credit them again.
    Relaunch();
    const PlayerCard& scorer = *Club().Squad().At(18);
    EXPECT_EQ(std::tie(scorer.Played, scorer.Goals, scorer.Wins, scorer.Shutouts),
              std::tuple(1, 1, 1, 1));
    EXPECT_EQ(Club().Squad().At(2)->Assists, 1);
    // The reserve goalie belongs to the squad but was not on the ice, so no match is credited.
    EXPECT_EQ(Club().Squad().At(FranchiseSquad::kReserveGoalie)->Played, 0);
    EXPECT_EQ(UserStatsAccessor::Instance().MatchesCompleted(), 1);
    const auto scores = Tolvane::Social::SocialServices::PrimaryScoresService();
    // A single goal is enough for the win and the shutout, but not for the achievements that ask
    // for more goals.
    for (const auto [name, earned] :
         {std::pair("win", true), {"shutout", true}, {"6goals", false}, {"hattrickhero", false}})
        EXPECT_EQ(scores->GetAchievement(name)->IsComplete(), earned) << name;
}

TEST_F(MatchLoaderTest, QuittingThreeTimesLeavesNothingBehind) {
    // Counts the components in the loaded scenes, inactive ones included, so that objects left
    // behind but switched off are noticed too.
    const auto components = [] {
        return Engine::Scenes::FindComponents<Engine::Component>(Engine::Inactive::Include).size();
    };
    const Friendly first = Friendly::Next();
    std::size_t afterFirst = 0;
    for (int round = 0; round < 3; ++round) {
        Match& match = StartMatch();
        // A quit fixture is still the next one.
        EXPECT_EQ(match.AITeam()->teamData->TeamName, first.opponent->TeamName);
        EXPECT_EQ(match.HomeTeam() == match.HumanTeam(), first.userIsHome);
        match.Generator->EndMatch(EndReason::Quit, false);
        ASSERT_TRUE(RunToTitleScreen());
        RunSeconds(1);
        // The measure is taken after the first return, not before the first match, so what a first
        // match loads for good is not held against it. Growth in the second or third round fails.
        if (round == 0) afterFirst = components();
        EXPECT_EQ(components(), afterFirst);
        EXPECT_EQ(Engine::Scenes::FindComponents<MatchLoader>(Engine::Inactive::Include).size(),
                  1u);
        // Volume and time scale belong to the engine, not to a scene, so unloading the stadium
        // would not reset them.
        EXPECT_EQ(Engine::AudioListener::Volume(), 1);
        EXPECT_EQ(Engine::Time::Scale(), 1);
    }
    EXPECT_EQ(UserStatsAccessor::Instance().MatchesStarted(), 3);
    EXPECT_EQ(UserStatsAccessor::Instance().MatchesCompleted(), 0);
    EXPECT_EQ(Club().Squad().At(0)->Played, 0);
}

}  // namespace
