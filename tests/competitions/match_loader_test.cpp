/*
 * Takes matches from the menus to the ice and back, and checks what they leave in the club, the
 * statistics, the achievements and the engine. Nobody plays: a test starts a match, writes scores
 * or goals straight into it, ends it through the generator's EndMatch and mostly runs on to the
 * hub before it looks. For the order of the steps after a result, a recording competition is made
 * the active one. That happens after StartMatch, so the match itself is still built by the
 * career's own competition.
 */
#include <gmock/gmock.h>

#include "competitions/match_loader.h"
#include "shell/user_team.h"

#include "club/hockey_team_data.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/framework/fixture.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hockey/hockey_championship_data.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/assets/shader.h"
#include "engine/render/assets/texture.h"
#include "engine/render/graphics.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"
#include "match/match_stats.h"
#include "match/teams/kit_data.h"
#include "match/teams/team.h"
#include "online/rate_and_share/rate_and_share_manager.h"
#include "online/rate_and_share/rate_and_share_stats.h"
#include "players/player.h"
#include "sdk/community/social/social_services.h"
#include "shell/loading.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Championship::MatchLoader;
using Shell::Loading;
using Shell::UserSettingsAccessor;

using Championship::HockeyChampionshipBase;
using Championship::HockeyChampionshipData;
using Shell::GameModeConstants;

using Club::Deck;
using Club::FranchiseSquad;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using Shell::UserStatsAccessor;
using WexmoorGameControls::TutorialEvents;

namespace {

using namespace HockeyBase;
using MatchLoaderTest = Testing::FrontEndTest;
using EndReason = Match::MatchEndReason;

Player* PlayerInSlot(const Team& team, int slot) {
    return team.players.at(slot);
}

// The service's answer is used unchecked, so the name has to be one that it knows.
bool HasAchievement(const char* name) {
    return Tolvane::Social::SocialServices::PrimaryScoresService()
        ->GetAchievement(name)
        ->IsComplete();
}

/// A competition that only notes what the result road had done by the time each of its steps came.
class StepRecorder : public HockeyChampionshipBase {
public:
    // Exists because the base class wants a definition to be built from. The tests make the
    // recorder directly, so there is no championship for it to create.
    struct Definition : HockeyChampionshipData {
        std::shared_ptr<ChampionshipBase> CreateChampionship() override { return nullptr; }
    };

    StepRecorder() : HockeyChampionshipBase(std::make_shared<Definition>()) {}

    // The achievement and the first-match event are looked up at the moment of the call, which
    // fixes their order relative to this step: "win=false" means that the result came before the
    // award.
    bool OnUserMatchEnded(Match*, bool overtime) override {
        steps.push_back(fmt::format("result overtime={} win={} firstMatch={}", overtime,
                                    HasAchievement("win"), FirstMatchLogged()));
        return true;
    }
    void SaveDeck() override {
        steps.push_back(fmt::format("deck firstMatch={}", FirstMatchLogged()));
    }
    void OnRoundComplete() override { steps.push_back("round"); }
    void MatchPrepare() override { steps.push_back("next"); }

    // Static, so that a test can also ask it when no recorder is active.
    static bool FirstMatchLogged() {
        return FranchiseTeamManager::Instance()->GetFranchise().Tutorials().HasEventFired(
            TutorialEvents::kFirstMatchCompleted);
    }

    // From here on the interface gets fixed answers that describe the smallest competition: one
    // round, one group and two teams, with the user's id given for whichever place is asked.
    void SetupChampionship() override {}
    void ForceEnd() override {}
    void SetChampMode(bool) override {}
    void Reset(bool) override {}
    void SetUserTeamId(int) override {}
    int GetUserTeamId() const override { return GameModeConstants::kUserTeamId; }
    int GetNumberOfTeams() const override { return 2; }
    int GetTeamId(int) const override { return GameModeConstants::kUserTeamId; }
    // Null stands for a competition that is not waiting for a match of the user's.
    Championship::Fixture* GetUserFixture() const override {
        return hasFixture ? &_fixture : nullptr;
    }
    Championship::Fixture* GetFixture(int) const override { return nullptr; }
    Championship::Fixture* GetFixture(int, int) const override { return nullptr; }
    int GetNumberOfFixturesForRound(int) const override { return 1; }
    Championship::LeagueBase* GetLeague(int) const override { return nullptr; }
    int GetNumberOfGroups() const override { return 1; }
    int GetChampStage() const override { return Championship::PlayRound1; }
    int GetNumberOfRounds() const override { return 1; }
    bool DidWin() override { return false; }
    bool Load(const FileName&) override { return false; }
    bool Save(const FileName&) override { return true; }
    bool Delete(const FileName&) override { return true; }
    Deck* GetDeck() override { return nullptr; }

    // The calls in the order in which they came, one text for each.
    std::vector<std::string> steps;
    bool hasFixture = true;

private:
    // Mutable because the const GetUserFixture hands out a pointer through which it can be
    // changed. The recorder keeps ownership.
    mutable Championship::Fixture _fixture;
};

TEST_F(MatchLoaderTest, TheClubPlaysAsItselfAndItsCardsAreCreditedOnce) {
    // The 88 given here must turn up below as the Shooting of the player on the ice.
    PlayerCard& signing = Sign(PlayerPosition::Center, 88);
    signing.LastName = "Newcomer";
    // Puts the new card in place 18 of the squad; the same number then finds him among the match's
    // players and, after the relaunch, among the cards.
    ASSERT_TRUE(Manager().SwapPlayers(&signing, Club().Squad().At(18)));
    Club().Strategy().Line1.OffenseSelected = Deck::Formation::CrashNet;
    // Two matches out, so that one match played must leave exactly one. With a single match the
    // check could not tell a countdown from a reset.
    PlayerCard& convalescent = *Club().Cards().front();
    convalescent.InjuredMatches = 2;
    // The third of the four flags is the one turned on. The rulebook must then show one regulation
    // period, with offside called and icing not.
    UserSettingsAccessor::Instance().SetFranchiseRules({false, false, true, false});
    // Noted before the match, because a finished match moves the league on to another opponent.
    const std::string opponent = NextOpponent();

    Match& match = StartMatch();
    Team& ours = *match.HumanTeam();
    EXPECT_EQ(Engine::Scenes::Active().Name(), "stadium_01");
    EXPECT_EQ(match.AITeam()->teamData->DisplayName(), opponent);
    EXPECT_EQ(ours.teamData->TeamName, Club().TeamInfo().TeamName);
    EXPECT_EQ(ours.teamData->HomeColour(), Club().TeamInfo().GetPrimaryColour());
    EXPECT_EQ(ours.teamData->RegularLines[0].OffenseFormation, Deck::Formation::CrashNet);
    EXPECT_GT(ours.teamData->LineBoosts[0], 0);
    EXPECT_EQ(PlayerInSlot(ours, 18)->playerData->LastName, "Newcomer");
    EXPECT_EQ(PlayerInSlot(ours, 18)->playerData->Shooting, 88);
    EXPECT_EQ(match.GetRulebook()->regulationPeriodCount, 1);
    EXPECT_TRUE(match.GetRulebook()->offsideRule && !match.GetRulebook()->icingRule);

    // The goal is written in by hand. A goal names its shot by position, so index 0 refers to the
    // one shot pushed here, with place 18 as scorer and place 2 as assistant.
    TeamPeriodStats& period = match.GetMatchStats()->CurrentPeriodTeamStats()[0];
    period.ShotStats.push_back(
        {.ScoringPlayer = PlayerInSlot(ours, 18), .AssistPlayer = PlayerInSlot(ours, 2)});
    period.GoalStats.push_back({.ShotStatIndex = 0});
    // The score is kept apart from the goal list and has to be set as well. At 1-0 the match is
    // both a win and a shutout.
    ours.score = 1;
    match.Generator->EndMatch(EndReason::RegulationTimeEnd, false);
    ASSERT_TRUE(RunToHub());
    EXPECT_EQ(convalescent.InjuredMatches, 1);
    EXPECT_NE(NextOpponent(), opponent);

    // What follows must come from the saved career, so the cards are looked up afresh instead of
    // through the references taken earlier. Each count must be 1: 0 would mean that the credit was
    // lost, 2 that it was given twice.
    Relaunch();
    const PlayerCard& scorer = *Club().Squad().At(18);
    EXPECT_EQ(std::tie(scorer.Played, scorer.Goals, scorer.Wins, scorer.Shutouts),
              std::tuple(1, 1, 1, 1));
    EXPECT_EQ(Club().Squad().At(2)->Assists, 1);
    EXPECT_EQ(Club().Squad().At(FranchiseSquad::kReserveGoalie)->Played, 0);
    EXPECT_EQ(UserStatsAccessor::Instance().MatchesCompleted(), 1);
    EXPECT_TRUE(Club().Tutorials().HasEventFired(TutorialEvents::kFirstMatchCompleted));
    const auto scores = Tolvane::Social::SocialServices::PrimaryScoresService();
    // One goal in a 1-0 win earns the first two, and falls short of six goals and of a hat-trick.
    for (const auto [name, earned] :
         {std::pair("win", true), {"shutout", true}, {"6goals", false}, {"hattrickhero", false}})
        EXPECT_EQ(scores->GetAchievement(name)->IsComplete(), earned) << name;
}

// The cases are a 2-1 win, a 0-1 defeat and a match quit at 3-0. The last shows that a lead alone
// is not a win: the way the match ended matters too.
TEST_F(MatchLoaderTest, OnlyAWonMatchCountsTowardsAskingForARating) {
    const struct {
        EndReason end;
        int ours, theirs, counted;
    } cases[] = {{EndReason::RegulationTimeEnd, 2, 1, 1},
                 {EndReason::RegulationTimeEnd, 0, 1, 0},
                 {EndReason::Quit, 3, 0, 0}};
    const auto& stats = WexmoorGames::RateAndShare::RateAndShareManager::Instance()->Stats();
    for (const auto& c : cases) {
        // The goal difference tells the cases apart in a failure's message: 1, -1 and 3.
        SCOPED_TRACE(c.ours - c.theirs);
        // The count runs on from case to case, so each one is measured by what it adds.
        const auto before = stats.CustomEventCount();
        Match& match = StartMatch();
        match.HumanTeam()->score = c.ours;
        match.AITeam()->score = c.theirs;
        match.Generator->EndMatch(c.end, false);
        ASSERT_TRUE(RunToHub());
        EXPECT_EQ(stats.CustomEventCount() - before, c.counted);
    }
}

TEST_F(MatchLoaderTest, TheFramesThatBuildTheMatchMayRunAheadOfTheDisplay) {
    // Calls the loader directly and not through StartMatch, because the frames of the loading are
    // what is being watched.
    MatchLoader::Instance()->PlayMatch();
    std::vector<bool> ahead;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition doubles as the recorder. The flag is stored before the screen is
            // looked for, so the last entry belongs to the look that finds it gone.
            ahead.push_back(Engine::Application::MayRunAhead());
            return !Engine::Scenes::FindObject("LoadingScreen");
        },
        10));
    const Match& match = *Engine::Scenes::FindComponent<Match>();
    const auto players = match.HomeTeam()->players.size() + match.AITeam()->players.size();
    // Asks for at least one such frame for every player of both teams: two teams of 20 would need
    // 40. The cast is there because the count is signed and the sizes are not.
    EXPECT_GE(std::ranges::count(ahead, true), static_cast<std::ptrdiff_t>(players));
    // The last frames behind the screen draw the new match, so that its slow first drawing is not
    // seen; they keep the display's pace.
    const int drawnBehind = Engine::Scenes::FindComponent<Loading>(Engine::Inactive::Include)
                                ->DelayFramesToHideMatchInitialisation;
    // With zero the slice below would be empty, and an empty slice passes the check without
    // showing anything.
    ASSERT_GT(drawnBehind, 0);
    EXPECT_THAT(std::vector(ahead.end() - drawnBehind, ahead.end()), testing::Each(false));
    EXPECT_FALSE(Engine::Application::MayRunAhead());
}

TEST_F(MatchLoaderTest, QuittingThreeTimesLeavesNothingBehind) {
    // Inactive objects are included, so that something merely hidden after a match still counts as
    // left behind.
    const auto components = [] {
        return Engine::Scenes::FindComponents<Engine::Component>(Engine::Inactive::Include).size();
    };
    const std::string first = NextOpponent();
    std::size_t afterFirst = 0;
    std::optional<bool> wasHome;
    for (int round = 0; round < 3; ++round) {
        Match& match = StartMatch();
        // A quit fixture is still the next one.
        EXPECT_EQ(match.AITeam()->teamData->DisplayName(), first);
        const bool isHome = match.HomeTeam() == match.HumanTeam();
        // In the first round there is no earlier side, so the value is compared with itself; from
        // the second on it must match the side remembered.
        EXPECT_EQ(wasHome.value_or(isHome), isHome);
        wasHome = isHome;
        match.Generator->EndMatch(EndReason::Quit, false);
        ASSERT_TRUE(RunToHub());
        RunSeconds(1);
        // The first match may create things that rightly stay, so its count is the measure for the
        // two that follow. Growth from one match to the next is what would fail.
        if (round == 0) afterFirst = components();
        EXPECT_EQ(components(), afterFirst);
        EXPECT_EQ(Engine::Scenes::FindComponents<MatchLoader>(Engine::Inactive::Include).size(),
                  1u);
        // Volume and time scale belong to the whole engine, so a value that the match left changed
        // would carry over into the menus.
        EXPECT_EQ(Engine::AudioListener::Volume(), 1);
        EXPECT_EQ(Engine::Time::Scale(), 1);
    }
    // A quit match counts as started but not as completed, and gives no player an appearance.
    EXPECT_EQ(UserStatsAccessor::Instance().MatchesStarted(), 3);
    EXPECT_EQ(UserStatsAccessor::Instance().MatchesCompleted(), 0);
    EXPECT_EQ(Club().Squad().At(0)->Played, 0);
}

TEST_F(MatchLoaderTest, BackInTheMenusTheDeviceHoldsNoPictureOrShaderThatOnlyTheMatchDrew) {
    Engine::Screen::SetSize(160, 90);
    // Held for the whole test, since the match and the menus are really drawn into it; shaders are
    // compiled and pictures loaded onto the device through drawing.
    const Engine::Window window{{.isOffScreen = true}};
    Engine::Graphics::SetDrawsIntoWindow(true);
    const auto puck = Engine::Shader::Find("arena/puck");
    const auto interface = Engine::Shader::Find("ui/interface");
    // The test keeps its own hold on the texture to the end. What has to go is therefore the copy
    // on the device, not the asset itself.
    const auto goalieGear = Engine::Resources::Require<Engine::Texture>("figures/goalie_gear");
    Match& match = StartMatch();
    // The intro's first shot does not always show the puck.
    ASSERT_TRUE(RunUntil([&] { return puck->HasCompiledVariants(); }, 5));
    // Without this the check after the match would also pass for a texture that had never been
    // loaded onto the device.
    ASSERT_TRUE(goalieGear->IsOnDevice());

    match.Generator->EndMatch(EndReason::Quit, false);
    ASSERT_TRUE(RunToHub());
    RunSeconds(0.5f);
    EXPECT_FALSE(puck->HasCompiledVariants());
    EXPECT_FALSE(goalieGear->IsOnDevice());
    // The counterpart: the menus still draw with this shader, so the clearing has to be selective.
    EXPECT_TRUE(interface->HasCompiledVariants());
}

TEST_F(MatchLoaderTest,
       TheCompetitionHearsTheResultBeforeAchievementsAndSavesItsDeckBeforeTheRoundEnds) {
    Match& match = StartMatch();
    const auto recorder = std::make_shared<StepRecorder>();
    // From here the steps after the result go to the recorder instead of the league.
    Championship::ChampionshipManager::Instance()->ActiveChampionship = recorder;
    match.HumanTeam()->score = 2;
    match.Generator->EndMatch(EndReason::OvertimeEnd, false);
    // The wait ends at the first step, yet all four are expected below, so they have to arrive
    // together and not over several frames.
    ASSERT_TRUE(RunUntil([&] { return !recorder->steps.empty(); }, 5));
    Championship::ChampionshipManager::Instance()->ActiveChampionship = nullptr;

    // The first match of a career is noted only in the franchise league.
    EXPECT_THAT(recorder->steps,
                testing::ElementsAre("result overtime=true win=false firstMatch=false",
                                     "deck firstMatch=false", "round", "next"));
    // The recorded result step said "win=false". That the achievement is there now shows it was
    // given after the competition had heard the result.
    EXPECT_TRUE(HasAchievement("win"));
}

TEST_F(MatchLoaderTest, AMatchThatNoCompetitionAwaitsIsCountedButRecordedNowhere) {
    const auto noFixture = std::make_shared<StepRecorder>();
    noFixture->hasFixture = false;
    // Both ways of having nobody to report to: an active competition without a fixture for the
    // user, and no active competition at all.
    for (const std::shared_ptr<StepRecorder>& active :
         {noFixture, std::shared_ptr<StepRecorder>()}) {
        SCOPED_TRACE(active ? "no fixture" : "no competition");
        const int completed = UserStatsAccessor::Instance().MatchesCompleted();
        Match& match = StartMatch();
        Championship::ChampionshipManager::Instance()->ActiveChampionship = active;
        match.HumanTeam()->score = 2;
        match.Generator->EndMatch(EndReason::RegulationTimeEnd, false);
        // Looks at the outcome two frames after the end, while no competition has yet been put
        // back and the hub is still to come.
        RunFrames(2);
        EXPECT_EQ(UserStatsAccessor::Instance().MatchesCompleted(), completed + 1);
        // The score was 2-0, so in a match that a competition awaited this would have been earned.
        EXPECT_FALSE(HasAchievement("win"));
        EXPECT_FALSE(StepRecorder::FirstMatchLogged());
        // The recorder may be active here, but without a fixture it must not hear of the result,
        // the deck or the round.
        EXPECT_TRUE(noFixture->steps.empty());
        Championship::ChampionshipManager::Instance()->ActiveChampionship = nullptr;
        ASSERT_TRUE(RunToHub());
    }
}

}  // namespace
