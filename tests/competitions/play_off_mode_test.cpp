/*
 * Runs whole play-off tournaments without playing a match: a score goes straight into the user's
 * fixture and the manager advances the tournament. Start builds a run in a fixed order, Play
 * settles one game, and the tests then read bracket, stage and placing from the mode. Start and
 * Play both go through the shared ChampionshipManager, so the fixture creates that component
 * first. One test loads the run into a new mode after a restart, and the last checks the picker of
 * unused teams by itself.
 */
#include <gmock/gmock.h>

#include "club/team_list.h"
#include "competitions/playoffs/play_off_mode.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"
#include "support/application_test.h"

using Championship::PlayOffMode;
using Championship::PlayOffModeDefinition;

namespace {

using Championship::ChampionshipManager;
using Championship::Fixture;
using Result = PlayOffMode::PlayoffResult;
using TeamType = HockeyBase::TeamData::TeamType;

class PlayOffModeTest : public Testing::ApplicationTest {
protected:
    PlayOffModeTest() {
        Engine::Scenes::LoadNow("PreFrontEnd");
        Engine::SceneObject::Create("Manager").AddComponent<ChampionshipManager>();
    }

    /// A new run with this team, as the runner starts one.
    PlayOffMode& Start(int teamId, int legsPerTie = 3) {
        mode = std::make_shared<PlayOffMode>(definition);
        ChampionshipManager::Instance()->ActiveChampionship = mode;
        mode->Load(std::nullopt);
        mode->SetDefaults();
        mode->SetChampMode(true);
        // The series length and the user's team both have to be in place before SetupChampionship
        // builds the bracket. Setting the length after SetDefaults keeps the defaults from
        // replacing it.
        mode->SaveData()->LegsPerTie = legsPerTie;
        mode->SetUserTeamId(teamId);
        mode->SetupChampionship();
        mode->MatchPrepare();
        mode->Save(std::nullopt);
        return *mode;
    }
    /// The user's next game, with this score for him, and the round after it.
    void Play(int user, int other) {
        // Needs a game still to play. Once the user's run is over the fixture is null, and the
        // ASSERT then leaves only this helper, not the calling test.
        Fixture* fixture = mode->GetUserFixture();
        ASSERT_TRUE(fixture);
        Championship::MatchUserResult result;
        // The user's goals go in slot 0 whether he plays at home or away.
        result.Teams[0].Score = user;
        result.Teams[1].Score = other;
        ASSERT_TRUE(fixture->SetYourMatchResult(result));
        ChampionshipManager::Instance()->AdvanceTournament();
    }
    int FirstOfType(TeamType type) const { return definition->GetTeamIdsForType(type).at(0); }

    std::shared_ptr<PlayOffModeDefinition> definition =
        Engine::Resources::Require<PlayOffModeDefinition>("competitions/playoffs");
    std::shared_ptr<PlayOffMode> mode;
};

TEST_F(PlayOffModeTest, TheUsersDivisionIsOfHisTypeAndTheOtherMeetsItOnlyInTheFinal) {
    for (const TeamType type : {TeamType::Eastern, TeamType::Western}) {
        PlayOffMode& playoffs = Start(FirstOfType(type), 7);
        const TeamType other = definition->GetOpposingTeamType(type);
        // Slots are ordered by the user, with his own type in the lower half. The bracket checked
        // below is ordered by type instead, so a slot number does not tell a team's place in it.
        for (int slot = 0; slot < PlayOffMode::kNumberOfTeams; ++slot) {
            EXPECT_EQ(playoffs.GetTeamType(playoffs.GetTeamId(slot)),
                      slot < PlayOffMode::kTeamsPerDivision ? type : other);
        }
        // Division 1 types fill the first half of the bracket, whoever the user is.
        const auto& knockout = *playoffs.GetKnockout();
        // Eight first-round pairs make 16 teams, which four phases reduce to 8, 4, 2 and 1.
        EXPECT_EQ(knockout.GetNumberOfPhases(), 4);
        EXPECT_EQ(playoffs.GetTeamType(knockout.GetPair(0, 0).Team1Id), TeamType::Eastern);
        EXPECT_EQ(playoffs.IsTeamInEasternDivision(playoffs.GetUserTeamId()),
                  type == TeamType::Western);
        // A best of seven opens at the first team's ground for games 1, 2, 5 and 7.
        const auto& pair = knockout.GetPair(0, 0);
        for (int leg = 0; leg < 7; ++leg) {
            // Legs count from 0, so games 1, 2, 5 and 7 are legs 0, 1, 4 and 6.
            EXPECT_EQ(pair.GetFixture(leg).HomeTeamId() == pair.Team1Id,
                      leg == 0 || leg == 1 || leg == 4 || leg == 6)
                << "leg " << leg;
        }
    }
}

TEST_F(PlayOffModeTest, WinningEveryGameWinsTheTitleOnce) {
    PlayOffMode& playoffs = Start(FirstOfType(TeamType::Swedish));
    int games = 0;
    // The cap ends the loop should the tournament never finish. Each tie stops at 2-0 without its
    // third game, hence 4 * 2 = 8 games and not 12.
    while (!playoffs.HasChampionshipEnded() && games < 100) {
        Play(3, 1);
        ++games;
    }
    EXPECT_EQ(games, 8) << "two wins in each of four best-of-three ties";
    EXPECT_EQ(playoffs.SaveData()->HumanResult, Result::Won);
    EXPECT_EQ(playoffs.GetFinalPosition(), 0);
    EXPECT_EQ(playoffs.GetCurrentRoundType(), PlayOffMode::RoundType::WonFinal);
    EXPECT_FALSE(playoffs.SaveData()->RewardClaimed);
    EXPECT_FALSE(playoffs.HasSeenTournamentEndedPopup());
    playoffs.SetTournamentEndedPopupSeen();
    EXPECT_TRUE(playoffs.HasSeenTournamentEndedPopup());
    EXPECT_EQ(playoffs.GetUserFixture(), nullptr);
}

TEST_F(PlayOffModeTest, LosingTheDivisionFinalPlaysOutTheRestAtOnce) {
    PlayOffMode& playoffs = Start(FirstOfType(TeamType::Czech));
    // Four wins settle two ties at 2-0, phases 0 and 1, which leaves the user in phase 2.
    for (int game = 0; game < 4; ++game) Play(2, 0);
    ASSERT_EQ(playoffs.GetKnockout()->GetCurrentPhase(), 2);
    EXPECT_FALSE(playoffs.IsImportantMatchForTeam(playoffs.GetUserTeamId()));
    // Two defeats lose the tie 0-2. The ties still open are settled in the same advance, so the
    // stage is Finished and a winner is known without another call.
    Play(0, 2);
    Play(0, 2);
    EXPECT_EQ(playoffs.GetChampStage(), Championship::Finished);
    EXPECT_EQ(playoffs.SaveData()->HumanResult, Result::KnockedOutRound3);
    EXPECT_EQ(playoffs.GetFinalPosition(), 2);
    EXPECT_EQ(playoffs.GetCurrentRoundType(), PlayOffMode::RoundType::KnockedOutSemiFinal);
    EXPECT_NE(playoffs.GetWinner(), Championship::FixtureResultTeam::kNoTeam);
}

TEST_F(PlayOffModeTest, ARestartMidSeriesKeepsTheBracketAndTheNextOpponent) {
    PlayOffMode& before = Start(FirstOfType(TeamType::RussianEast), 5);
    Play(4, 1);
    Play(1, 3);
    // Adding both ids makes the value independent of who is at home. The user's id is in both
    // sums, so equal sums mean the same opponent.
    const int opponent =
        before.GetUserFixture()->HomeTeamId() + before.GetUserFixture()->AwayTeamId();
    const int stage = before.GetChampStage();
    const auto pairs =
        before.GetKnockout()->GetPair(0, 3).GetScore(before.GetKnockout()->GetPair(0, 3).Team1Id);

    // The scene and the manager have to be set up again after this. Load then takes the place of
    // the defaults and the setup in Start, which would draw a new bracket.
    Restart();
    Engine::Scenes::LoadNow("PreFrontEnd");
    Engine::SceneObject::Create("Manager").AddComponent<ChampionshipManager>();
    auto after = std::make_shared<PlayOffMode>(definition);
    ChampionshipManager::Instance()->ActiveChampionship = after;
    ASSERT_TRUE(after->Load(std::nullopt));
    after->MatchPrepare();
    EXPECT_EQ(after->GetChampStage(), stage);
    ASSERT_TRUE(after->GetUserFixture());
    EXPECT_EQ(after->GetUserFixture()->HomeTeamId() + after->GetUserFixture()->AwayTeamId(),
              opponent);
    EXPECT_EQ(
        after->GetKnockout()->GetPair(0, 3).GetScore(after->GetKnockout()->GetPair(0, 3).Team1Id),
        pairs);
    // Finds the user's first-round pair. The iterator outlives the temporary view because iota is
    // a borrowed range, and it yields an int by value, whose life the reference extends.
    const auto& tie = *std::ranges::find_if(std::views::iota(0, 8), [&](int i) {
        return after->GetKnockout()->GetPair(0, i).IsTeamStillIn(after->GetUserTeamId()) &&
               after->GetKnockout()->GetPair(0, i).GetFixture(0).IsTeamPlaying(
                   after->GetUserTeamId());
    });
    // The user won 4-1 and lost 1-3, so he has one win. A best of five needs three, so the tie is
    // still open.
    EXPECT_EQ(after->GetKnockout()->GetPair(0, tie).GetScore(after->GetUserTeamId()), 1);
}

TEST(PlayOffMode, AnUnusedTeamIsZeroWhenEverySourceTeamIsTaken) {
    const std::vector<int> assigned{4, 5, 6};
    EXPECT_EQ(PlayOffMode::GetRandomUnusedTeam(assigned, 3, std::vector{4, 5, 6}), 0);
    // With 4 taken, 9 is the only candidate left, so the random pick has a single possible
    // outcome.
    EXPECT_EQ(PlayOffMode::GetRandomUnusedTeam(assigned, 3, std::vector{4, 9}), 9);
    EXPECT_EQ(PlayOffMode::GetRandomUnusedTeam(assigned, 3, {}), 0);
}

}  // namespace
