/*
 * Checks how a side is put together and kept complete: lines derived from a squad, gaps and
 * penalties covered, a goalie pulled and returned, benches filled, and early help scaled by the
 * lead. Where a test needs a special team it changes the generator first and then calls Generate,
 * which builds the sides from that setup. Lines hold indexes into the squad's player list, with -1
 * for an empty slot.
 */
#include <gmock/gmock.h>

#include "engine/content/resources.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "fixtures/match_test.h"
#include "match/rink/stadium.h"
#include "match/teams/adaptive_team_difficulty.h"
#include "match/teams/bench.h"
#include "match/teams/line_generation.h"
#include "match/teams/team_benched.h"
#include "match/teams/team_generator.h"
#include "players/player_data.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

using testing::ElementsAre;
using TeamTest = Testing::MatchTest;

/// Five centres and three right defenders, so the later lines have gaps.
std::shared_ptr<TeamData> LopsidedSquad() {
    auto team = Engine::Clone(*Engine::Resources::Require<TeamData>("marlwick_herons"));
    // The entries are pointers, so this player is cloned too before his position changes;
    // otherwise the loaded squad could be altered for other tests.
    team->PlayerData[19] = Engine::Clone(*team->PlayerData[19]);
    team->PlayerData[19]->position = PlayerPosition::Center;
    return team;
}

TEST_F(TeamTest, MissingLinesAreDerivedAndAuthoredOnesKept) {
    TeamData team = *LopsidedSquad();
    team.PowerPlay4ManLines.assign(5, {{-1, -1, -1, -1}, FormationType::Overload});
    // The first line is complete and counts as authored, while the second has only two men and has
    // to be dropped.
    team.PenaltyKill3ManLines = {{{9, 8, 7}}, {{1, 2}}};
    team.GoalieIndexes = {21};
    EnsureLines(team);

    ASSERT_EQ(team.RegularLines.size(), 5u);
    // Three right defenders fill the first three lines, and player 19 is now a centre, so the
    // fourth line's last slot stays empty.
    EXPECT_THAT(team.RegularLines[3].LinePlayerIndexes, ElementsAre(15, 16, 17, 18, -1));
    EXPECT_THAT(team.Regular3ManLines[1].LinePlayerIndexes, ElementsAre(7, 8, 9));
    // Blank slots are filled in, but the formation given with them is kept.
    EXPECT_EQ(team.PowerPlay4ManLines[0], (TeamLineData{{1, 2, 3, 4}, FormationType::Overload}));
    EXPECT_THAT(team.PenaltyKill3ManLines, ElementsAre(TeamLineData{{9, 8, 7}}));
    // The authored goalie stays first and the missing one is added after him.
    EXPECT_THAT(team.GoalieIndexes, ElementsAre(21, 20));
    EXPECT_THAT(team.ExtraManIndexes, ElementsAre(0, 5, 10, 15, 19));
    EXPECT_THAT(team.ShootoutOrder, ElementsAre(0, 1, 2, 3, 4));
    // Player 19 is alone in the fifth line, so an average equal to his own rating shows that empty
    // slots aren't counted.
    EXPECT_EQ(team.GetLineOverallAverage(team.RegularLines[4]), team.PlayerData[19]->Overall());

    TeamData again = team;
    // A second pass must change nothing, so it does no harm to call this on a squad that already
    // has its lines.
    EnsureLines(again);
    EXPECT_TRUE(again.RegularLines == team.RegularLines &&
                again.Regular4ManLines == team.Regular4ManLines &&
                again.ExtraManIndexes == team.ExtraManIndexes);
}

TEST_F(TeamTest, EmptySlotsAndPenalisedMenAreCoveredFromTheNextLine) {
    generator->HomeTeamSetup.Team = LopsidedSquad();
    Generate();
    home->PrepareLineChange(4);
    // The fifth line is the last, so its four gaps are covered by wrapping round to the first
    // line.
    EXPECT_THAT(home->CurrentLineData.LinePlayerIndexes, ElementsAre(19, 1, 2, 3, 4));
    home->SendToSinBin(*home->players[1]);
    home->PrepareLineChange(5);
    EXPECT_THAT(home->CurrentLineData.LinePlayerIndexes, ElementsAre(0, 6, 2, 3, 4));
    // Cover goes into the current line only. The squad's own line keeps its gaps, so the men can
    // be chosen anew at each change.
    EXPECT_THAT(home->teamData->RegularLines[4].LinePlayerIndexes, ElementsAre(19, -1, -1, -1, -1));
}

TEST_F(TeamTest, APulledGoalieSitsDownAndIsBackForTheNextFaceoff) {
    StartStagedPlay();
    Player& goalie = Home(Position::Goalie);
    Wake(goalie);
    int changes = 0;
    Bench& bench = *home->PermanentTeamObjects().regularBench;
    bench.OnChanged.Add(nullptr, [&] { ++changes; });

    home->SetPullGoalie(true);
    // He leaves the ice over some time, so the bench and the count of forwards are read only once
    // he has gone from view.
    ASSERT_TRUE(RunUntil([&] { return !goalie.IsVisible(); }, 5));
    EXPECT_EQ(home->teamAI->ForwardPlayerCount(), 6);
    EXPECT_EQ(std::ranges::count(bench.Players(), Engine::Ref(&goalie)), 1);
    EXPECT_GE(changes, 1);

    manager->StopPlayManual();
    // Nothing cancels the pull by hand: the stoppage and the new faceoff bring the same goalie
    // back and take him off the bench.
    StartPlay();
    EXPECT_EQ(&Home(Position::Goalie), &goalie);
    EXPECT_EQ(std::ranges::count(bench.Players(), Engine::Ref(&goalie)), 0);
}

TEST_F(TeamTest, AStaticBenchIsFilledFromEndToEndWithTwoMeshes) {
    // The template has to be swapped before Generate, which makes the teams from it.
    generator->TeamGenerator->TeamTemplate =
        Engine::Resources::LoadTemplate("match/team_with_static_bench")->GetComponent<Team>();
    Generate();
    for (const Team* team : match->Teams) {
        const TeamBenched& benched = *team->Object().GetComponent<TeamBenched>();
        const Bench& bench = *team->PermanentTeamObjects().regularBench;
        const Engine::Bounds bodies = benched.RendererBody->WorldBounds();
        const Engine::Bounds heads = benched.RendererHead->WorldBounds();
        // The end seats show that the bodies reach both ends, and the limit below on their size
        // shows that they don't run far beyond the bench.
        for (const int seat : {0, bench.seatCount - 1})
            EXPECT_TRUE(bodies.Contains(bench.GetPlayerBenchPosition(seat) + Engine::kUp));
        EXPECT_LT(Engine::Length(bodies.Size()), bench.width + 1);
        EXPECT_GT(heads.center.y, bodies.center.y);
        // The skater that supplies the body mesh must be hidden, or he would be seen as well as
        // the bench.
        EXPECT_FALSE(benched.Skater.BodyMesh->Object().IsActiveInHierarchy());
    }
}

TEST_F(TeamTest, EarlyCareerHelpFadesOnlyWhileTheUserLeads) {
    generator->HomeTeamSetup.IsHuman = true;
    Generate();
    const EarlyCareerEasing easing{.multiplier = 1.5f};
    // Behind or level the help is full. At a lead of 2 half of the extra 0.5 is left, and at 6
    // there is none.
    for (const auto& [lead, multiplier] : {std::pair{-2, 1.5f}, {0, 1.5f}, {2, 1.25f}, {6, 1.0f}}) {
        home->score = away->score + lead;
        EXPECT_EQ(easing.MultiplierFor(*home), multiplier);
        // The away side gets the same multiplier, so the user's lead decides for both teams.
        EXPECT_EQ(easing.MultiplierFor(*away), multiplier);
    }
    for (const std::optional<int> completed : {std::optional<int>(), {0}, {3}, {4}}) {
        EarlyCareerEasing::FranchiseMatchesCompleted() = completed;
        // An empty optional compares as less than 4, so the first half of the condition is needed
        // to expect no easing when no count is set.
        EXPECT_EQ(EarlyCareerEasing::ForThisMatch().has_value(), completed && completed < 4);
    }
}

}  // namespace
}  // namespace HockeyBase
