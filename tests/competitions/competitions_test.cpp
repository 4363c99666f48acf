/*
 * Plays competitions from the fixture list to the champion, as single stages and as a whole season
 * that is saved and resumed. A stage takes its starting teams and is then advanced one round at a
 * time; the teams it finishes with can start the next stage. The season defined here joins a
 * league to a knockout bracket in this way, and restarts between rounds compare the state read
 * back with the state before. Matches are either given scores directly or left to simulation, in
 * one test with scripted random numbers.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "club/team_list.h"
#include "competitions/example/example_tournament_runner.h"
#include "competitions/framework/saved_progress.h"
#include "competitions/hockey/club_league_team.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hockey/hockey_championship_data.h"
#include "competitions/hockey/hockey_fixture.h"
#include "competitions/stages/group_stage.h"
#include "competitions/stages/knockout_stage.h"
#include "competitions/stages/simple_knockout_stage.h"
#include "engine/content/resources.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/scene/scenes.h"
#include "support/application_test.h"

using Championship::ClubLeagueTeam;
using Championship::HockeyChampionshipBase;
using Championship::HockeyChampionshipData;
using Championship::HockeyFixture;

using Club::Deck;
using Club::TeamList;

namespace CompetitionTesting {

using namespace Championship;
using testing::ElementsAre;

// OpenSeason() makes the season itself, so the definition supplies settings and has no use for a
// factory.
struct Definition : HockeyChampionshipData {
    std::shared_ptr<ChampionshipBase> CreateChampionship() override { return nullptr; }
};

// The part of the season that is saved. Both pointers are null until SetupChampionship() makes the
// stages or a load fills them in.
struct Progress : Tolvane::Cloud::CloudSaveData::IDataObject {
    void InitialiseToDefaults(Engine::Component*) override {}

    std::shared_ptr<LeagueStage<ClubLeagueTeam>> league;
    std::shared_ptr<KnockoutStage> bracket;
};

ENGINE_TYPE(Progress).Field("League", &Progress::league).Field("Bracket", &Progress::bracket);

// Gives consecutive ids: Ids(3) is 1, 2, 3 and Ids(2, 5) is 5, 6.
std::vector<int> Ids(int count, int first = 1) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

/// The least that a mode can be: a league of eight clubs, two from each of four tiers, and then a
/// best-of-seven bracket of the same.
class Season : public HockeyChampionshipBase {
public:
    static constexpr std::array kClubs{1, 2, 13, 14, 26, 27, 32, 33};

    using HockeyChampionshipBase::HockeyChampionshipBase;

    void SetupChampionship() override {
        // Four meetings with each of seven opponents make 28 games for a club. The bracket is
        // created now but gets its teams later: four pairs for the eight clubs, with up to seven
        // legs in a series.
        progress->league = std::make_shared<LeagueStage<ClubLeagueTeam>>(*GetSettings(), 8, 4);
        progress->league->SetStartingTeams(kClubs);
        progress->league->BuildFixtureList();
        progress->bracket = std::make_shared<KnockoutStage>(*GetSettings(), 4, 7, false, true,
                                                            HomeAwayStyle::PlayOff);
    }
    // Once the bracket has started, the league gets no more rounds. The call that completes the
    // league also fills and starts the bracket, so the next round already belongs to the knockout.
    void OnRoundComplete() override {
        if (progress->bracket->HasStarted()) return progress->bracket->OnRoundComplete();
        progress->league->OnRoundComplete();
        if (!progress->league->HasEnded()) return;
        progress->bracket->SetStartingTeams(progress->league->GetFinishingTeams());
        progress->bracket->Begin();
    }
    // The end of the league alone does not finish the season; the bracket must have started and
    // ended.
    int GetChampStage() const override {
        return progress->bracket->HasStarted() && progress->bracket->HasEnded() ? Finished
                                                                                : PlayRound1;
    }
    bool Load(const FileName& name) override { return progress.Load(*this, name); }
    bool Save(const FileName&) override { return progress.Save(); }
    bool Delete(const FileName&) override { return progress.Delete(); }
    // Both pointers are followed without a check, so a saved season has to contain the bracket
    // even while the league is still running. SetupChampionship() sees to that by creating the two
    // together.
    void OnLoaded() override {
        progress->league->OnLoaded();
        progress->bracket->OnLoaded();
    }
    LeagueBase* GetLeague(int) const override { return &progress->league->LeagueTable; }

    void MatchPrepare() override {}
    void ForceEnd() override {}
    void SetChampMode(bool) override {}
    void Reset(bool) override {}
    void SetUserTeamId(int) override {}
    int GetUserTeamId() const override { return 1; }
    int GetNumberOfTeams() const override { return 8; }
    int GetTeamId(int index) const override { return kClubs.at(index); }
    // No match is offered as the user's own, so the season can be advanced without anybody
    // playing.
    Fixture* GetUserFixture() const override { return nullptr; }
    Fixture* GetFixture(int) const override { return nullptr; }
    Fixture* GetFixture(int, int) const override { return nullptr; }
    int GetNumberOfFixturesForRound(int) const override { return 4; }
    int GetNumberOfGroups() const override { return 1; }
    int GetNumberOfRounds() const override { return 0; }
    bool DidWin() override { return false; }
    Deck* GetDeck() override { return nullptr; }

    SavedProgress<Progress> progress;
};

class CompetitionsTest : public Testing::ApplicationTest {
protected:
    // Also the way back in after a restart: the first call finds no save and sets up a new season,
    // and a later one loads it. The manager keeps the season alive once the local pointer is gone,
    // so a reference taken before a restart has to be replaced by the one returned here.
    Season& OpenSeason() {
        definition->SaveFileName = "season";
        definition->EligibleTeams = Engine::Resources::Require<TeamList>("club/teams");
        Engine::Scenes::LoadNow("PreFrontEnd");
        auto season = std::make_shared<Season>(definition);
        Engine::SceneObject::Create("Manager")
            .AddComponent<ChampionshipManager>()
            .ActiveChampionship = season;
        if (!season->Load(std::nullopt)) season->SetupChampionship();
        return *season;
    }

    static void Play(Fixture& fixture, int home, int away) {
        fixture.HomeTeam().Score = home;
        fixture.AwayTeam().Score = away;
        fixture.SetPlayed(true);
    }

    std::shared_ptr<Definition> definition = std::make_shared<Definition>();
};

std::string Describe(const Season& season) {
    std::string text;
    // GetRow() returns null past the last row, which ends the loop. The three phases below are
    // those of an eight-club bracket, with 8, 4 and 2 clubs.
    for (int place = 0; const ClubLeagueTeam* row = season.progress->league->GetRow(place);
         ++place) {
        text += fmt::format("{}: {} {} {}\n", row->TeamId, row->TablePoints, row->Difference,
                            row->OTLoss);
    }
    for (int phase = 0; phase < 3; ++phase)
        text +=
            fmt::format("{}\n", fmt::join(season.progress->bracket->GetPhaseWinners(phase), " "));
    return text;
}

TEST_F(CompetitionsTest, ASeasonRunsToAChampionAndGoesOnUnchangedAfterRestarts) {
    Season* season = &OpenSeason();
    for (int round = 1; !season->HasChampionshipEnded(); ++round) {
        ChampionshipManager::Instance()->AdvanceTournament();
        // Restarts follow rounds 11, 22 and 33 at least. The league lasts 28 rounds and the
        // bracket no fewer than 12, four for each of its three phases, so both are interrupted
        // while under way.
        if (round % 11 != 0) continue;
        const std::string before = Describe(*season);
        options.seed = round;
        Restart();
        season = &OpenSeason();
        EXPECT_EQ(Describe(*season), before);
    }
    const auto& league = *season->progress->league;
    for (int place = 0; const ClubLeagueTeam* row = league.GetRow(place); ++place) {
        EXPECT_EQ(row->Played, 28);
        // A win is worth two points and an overtime loss one: 18 wins and 3 such losses would give
        // 39.
        EXPECT_EQ(row->TablePoints, 2 * row->Wins + row->OTLoss);
    }
    EXPECT_GE(league.GetRow(0)->TeamId, 26) << "one of the strong clubs should lead";
    const KnockoutStage& bracket = *season->progress->bracket;
    const int champion = bracket.GetFinishingTeams().at(0);
    // Phase 2 is the final, and four victories win a best-of-seven series.
    EXPECT_EQ(bracket.GetPair(2, 0).GetScore(champion), 4);
    EXPECT_TRUE(bracket.IsTeamStillIn(champion));
}

TEST_F(CompetitionsTest, EveryPairMeetsOnceAtEachGroundAndNobodyTwiceInARound) {
    for (const int teams : {2, 5, 6, 8}) {
        LeagueStage<> stage(*definition, teams, 2);
        stage.SetStartingTeams(Ids(teams));
        stage.BuildFixtureList();
        std::set<std::pair<int, int>> meetings;
        int rests = 0;
        for (int round = 0; round < stage.GetNumberOfRounds(); ++round) {
            std::set<int> playing;
            for (int i = 0; i < stage.GetFixturesForRound(round); ++i) {
                const Fixture& fixture = stage.GetFixture(round, i);
                // The pair is ordered, home club first, so the two grounds count separately: five
                // clubs give 5 * 4 = 20 meetings.
                meetings.emplace(fixture.HomeTeamId(), fixture.AwayTeamId());
                playing.insert({fixture.HomeTeamId(), fixture.AwayTeamId()});
            }
            // The integer division comes first: of five clubs, 5 / 2 * 2 = 4 play and one rests.
            // Over the whole schedule club 1 then sits out two rounds, or none if the number of
            // clubs is even.
            EXPECT_EQ(std::ssize(playing), teams / 2 * 2);
            rests += !stage.IsTeamInRound(1, round);
        }
        EXPECT_EQ(std::ssize(meetings), teams * (teams - 1));
        EXPECT_EQ(rests, teams % 2 * 2);
    }
}

TEST_F(CompetitionsTest, AResultSavedInMidRoundIsCountedOnce) {
    LeagueStage<ClubLeagueTeam> stage(*definition, 2, 2);
    stage.SetStartingTeams(Ids(2));
    stage.SortTable();
    EXPECT_EQ(stage.GetRow(0)->TeamId, 2) << "a full tie goes to the later row";
    stage.BuildFixtureList();
    Play(stage.GetFixture(0, 0), 3, 1);
    // Loading counts the result that is already marked as played. The end of the round must not
    // add it again, or Played would be 2.
    stage.OnLoaded();
    stage.OnRoundComplete();
    EXPECT_EQ(stage.GetRow(0)->Played, 1);
}

// Before anybody has played, the table lists the teams as they entered, also after a reload.
TEST_F(CompetitionsTest, ATableHasTheSamePlacesBeforeItsFirstRoundAsAfterAReload) {
    LeagueStage<ClubLeagueTeam> stage(*definition, 4, 1);
    stage.SetStartingTeams(Ids(4));
    stage.BuildFixtureList();
    const auto places = [&stage] {
        std::vector<std::pair<int, int>> rows;
        for (int row = 0; row < stage.GetNumberOfRows(); ++row)
            rows.emplace_back(stage.GetRow(row)->TeamId, stage.GetRow(row)->Position);
        return rows;
    };
    const auto fresh = places();
    EXPECT_THAT(fresh,
                ElementsAre(std::pair(1, 0), std::pair(2, 1), std::pair(3, 2), std::pair(4, 3)));
    // Sorting here would change the order, since a full tie goes to the later row. The reload has
    // to leave a table without results as it was.
    stage.OnLoaded();
    EXPECT_EQ(places(), fresh);
}

TEST_F(CompetitionsTest, ASweptSeriesSkipsItsLastLegs) {
    KnockoutPair pair(*definition, 7, true, HomeAwayStyle::PlayOff);
    pair.SetStartingTeams(Ids(2));
    std::vector<int> hosts;
    for (int leg = 0; leg < 7; ++leg) hosts.push_back(pair.GetFixture(leg).HomeTeamId());
    EXPECT_THAT(hosts, ElementsAre(1, 1, 2, 2, 1, 2, 1));

    pair.Begin();
    for (int leg = 0; leg < 4; ++leg) {
        // Club 2 gets the one goal of each leg, at home or away, because the comparisons turn into
        // scores of 0 and 1. After three wins, the leg with index 3 is the first that can settle
        // the series for it.
        EXPECT_EQ(pair.IsDeciderForTeam(2), leg == 3);
        Play(pair.GetFixture(leg), hosts[leg] == 2, hosts[leg] == 1);
        pair.OnRoundComplete();
    }
    EXPECT_TRUE(pair.HasEnded());
    EXPECT_EQ(pair.GetWinner(false), 2);
    // Index 4 is the fifth leg, which is no longer needed after four wins.
    EXPECT_TRUE(pair.GetFixture(4).IsPreEmpted());
}

TEST_F(CompetitionsTest, ATieLevelOnAggregateCannotEnd) {
    KnockoutPair pair(*definition, 2, false, HomeAwayStyle::Alternating);
    pair.SetStartingTeams(Ids(2));
    pair.Begin();
    Play(pair.GetFixture(0), 2, 1);
    pair.OnRoundComplete();
    Fixture& last = pair.GetFixture(1);
    last.YourTeam = YourTeamInMatch::First;
    MatchUserResult result;
    // The first score is club 2's. Winning 1-0 makes the aggregate 2-2, so the result is refused;
    // 2-0 makes it 3-2 and ends the tie.
    result.Teams = {{{1}, {0}}};
    EXPECT_FALSE(last.SetYourMatchResult(result));
    result.Teams = {{{2}, {0}}};
    EXPECT_TRUE(last.SetYourMatchResult(result));
    EXPECT_EQ(pair.GetWinner(false), 2);
}

TEST_F(CompetitionsTest, GroupsFeedBracketsOfBothKinds) {
    GroupStage<ClubLeagueTeam> groups(*definition, 3, 4, 1);
    groups.SetStartingTeams(Ids(12));
    // Two from each of the three groups and two more make 3 * 2 + 2 = 8, which fills the four
    // pairs of the bracket.
    groups.SetNumberOfQualifiers(2, 2);
    groups.BuildFixtureList();
    while (!groups.HasEnded()) groups.OnRoundComplete();
    const std::vector<int> through = groups.GetFinishingTeams();
    ASSERT_EQ(std::set(through.begin(), through.end()).size(), 8u);

    KnockoutStage bracket(*definition, 4, 1, true);
    bracket.SetStartingTeams(through);
    bracket.Begin();
    bracket.OnRoundComplete();
    bracket.OnRoundComplete();
    ASSERT_TRUE(bracket.IsThirdPlacePlayoff(bracket.GetCurrentPhase()));
    EXPECT_EQ(bracket.GetPair(2, 0).Team1Id, bracket.GetPair(1, 0).GetLoser(false));
    // Still in are the two finalists and the two beaten semi-finalists, who have the third-place
    // match to play.
    EXPECT_EQ(std::ranges::count_if(through, [&](int id) { return bracket.IsTeamStillIn(id); }), 4);

    SimpleKnockoutStage simple(*definition);
    simple.SetStartingTeams(through);
    simple.Begin();
    while (!simple.HasEnded()) simple.OnRoundComplete();
    EXPECT_THAT(through, testing::Contains(simple.GetFinishingTeams().at(0)));
}

TEST_F(CompetitionsTest, SimulationRollsInSinglePrecision) {
    Season& season = OpenSeason();
    for (const int id : {1, 2})
        definition->EligibleTeams->FindTeamById(id)->TeamAttributes = {60, 60, 60, 60};
    HockeyFixture fixture(*season.GetSettings());
    fixture.SetTeamIds(1, 2);
    // An average of 60 rolls up to 4, not 5: 2 + 4 + 4 goals, damped to 8.
    Engine::Random::Script({1, 0, 1, 1, 0, 0, 0, 0, 0, 0});
    fixture.Simulate();
    EXPECT_EQ(fixture.HomeTeam().Score, 8);
    EXPECT_FALSE(fixture.Overtime);

    // Ten zeros leave the sides level after normal time. The two further numbers serve overtime,
    // which the away team wins.
    Engine::Random::Script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f});
    fixture.Simulate();
    EXPECT_TRUE(fixture.Overtime && fixture.IsAwayWin());
}

TEST_F(CompetitionsTest, TheSampleLeagueIsWonAcrossARestart) {
    const auto open = [] {
        Engine::Scenes::LoadNow("ExampleChampionship");
        return Engine::Scenes::FindComponent<Example::ExampleTournamentRunner>();
    };
    auto* runner = open();
    for (int click = 0; click < 4; ++click) runner->OnMagicButtonClicked();
    Restart();
    runner = open();
    // The four clicks account for the first three matches, so five wins complete the eight, and 8
    // * 2 = 16 points.
    for (int match = 3; match < 8; ++match) runner->OnWinClicked();
    EXPECT_TRUE(runner->GetLeague()->DidWin());
    EXPECT_EQ(runner->GetLeague()->GetLeague(0)->GetRow(0)->TablePoints, 16);

    // A click after the last match closes the league. The restart shows that this was saved too,
    // as no league comes back.
    runner->OnMagicButtonClicked();
    Restart();
    EXPECT_EQ(open()->GetLeague(), nullptr);
}

}  // namespace CompetitionTesting
