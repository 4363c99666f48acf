/*
 * Checks what a match's generator holds once the loader has set the match up: the arena, the
 * advertising boards, the tuning of both sides and whether a win is important. The tests open a
 * picked-team mode through the tournament runner, or go on with the club's league, and let
 * Continue build the match. They then compare the generator's fields with values worked out here
 * or asked of the loader itself. Where another match follows, Finish first brings the present one
 * to a result.
 */
#include <gmock/gmock.h>

#include <optional>
#include <tuple>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/match_loader.h"
#include "competitions/picked_team_mode.h"
#include "competitions/playoffs/team_select.h"
#include "engine/scene/scenes.h"
#include "fixtures/career_test.h"
#include "match/match_generator.h"
#include "match/teams/team_difficulty_settings.h"

using Championship::MatchLoader;

using Championship::PickedTeamMode;
using Championship::TeamSelect;
using Championship::TournamentRunner;
using Club::EconomyController;

namespace {

using Championship::ChampionshipManager;
using HockeyBase::MatchGenerator;

/// A match of each mode, as the loader sets it up.
class MatchLoaderModesTest : public Testing::CareerTest {
protected:
    /// Opens a mode that starts on the team screen, and takes the team it offers.
    void StartPickedTeamMode(void (TournamentRunner::*start)(), std::optional<int> level = {}) {
        (Runner().*start)();
        // The wait gives the screen time to appear and makes sure that the pointer taken below is
        // not null. An assertion that fails here leaves this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Engine::Scenes::FindComponent<TeamSelect>(); }, 2));
        TeamSelect& select = *Engine::Scenes::FindComponent<TeamSelect>();
        // The list's levels are its places: Easy, Normal, Hard.
        for (int presses = 0; level && select.GetDifficultyIndex() != *level; ++presses) {
            // Bounds the loop, which a level missing from the list would otherwise keep going for
            // ever. From the first level to the third takes two presses; after a third press
            // without a match the helper gives up.
            ASSERT_LT(presses, 3) << "no level " << *level;
            select.NextDifficulty();
        }
        select.AdvanceButton();
    }
    // The away side is taken without a look at its own flag, so this is meant for matches with the
    // user on one side.
    static const MatchGenerator::TeamSetup& Human(const MatchGenerator& generator) {
        return generator.HomeTeamSetup.IsHuman ? generator.HomeTeamSetup : generator.AwayTeamSetup;
    }
    /// The arena of the home side's own, as a visitor sees it.
    static std::string HomeArena(const MatchGenerator& generator) {
        const std::string& own = generator.HomeTeamSetup.Team->StadiumSceneName;
        return own.empty() ? generator.DefaultStadiumSceneName
                           : MatchGenerator::GetRemappedSceneName(own, false);
    }
};

TEST_F(MatchLoaderModesTest, APickedTeamPlaysAtItsLevelInTheHomeSidesArena) {
    StartPickedTeamMode(&TournamentRunner::OnStartPlayOffsClicked);
    // No level was passed in, so the one the mode ended up with is read back from it.
    const int level = ChampionshipManager::Active<PickedTeamMode>()->GetDifficulty();
    HockeyBase::Match* match = Continue();
    ASSERT_TRUE(match);
    const MatchGenerator& generator = *match->Generator;
    EXPECT_EQ(generator.StadiumSceneName, HomeArena(generator));
    EXPECT_EQ(Human(generator).TeamDifficulty->statScale,
              MatchLoader::Instance()->GetDifficulty(true, level)->statScale);
    EXPECT_NE(generator.AdBoardTextureName, "ads_wg");
    ASSERT_TRUE(Finish(*match, 2, 1));

    StartPickedTeamMode(&TournamentRunner::OnStartWinterGamesClicked);
    match = Continue();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Generator->AdBoardTextureName, "ads_wg");
    // One of the arenas of the games, whoever is at home.
    EXPECT_THAT(match->Generator->StadiumSceneName,
                testing::AnyOf("stadium_05", "stadium_06", "stadium_01"));
}

/// What sets one level's tuning apart from another's, on either side.
auto Tuning(const HockeyBase::TeamDifficultySettings& settings) {
    // As one tuple the four values compare together: two levels count as different as soon as a
    // single value differs.
    return std::tuple(settings.statScale, settings.passAimAngleErrorMargin,
                      settings.shotErrorRangeScale, settings.goalieSavePercentageAdjustment);
}

// Both sides of a picked-team match play at the level chosen for the mode, whatever the club's own
// tier in the league.
TEST_F(MatchLoaderModesTest, APickedTeamModeTunesBothSidesByItsLevelNotByTheClubsTier) {
    const struct {
        const char* mode;
        void (TournamentRunner::*start)();
        int level;
    } cases[] = {{"play-offs", &TournamentRunner::OnStartPlayOffsClicked, 2},
                 {"winter games", &TournamentRunner::OnStartWinterGamesClicked, 1}};
    const MatchLoader& loader = *MatchLoader::Instance();
    const int clubTier = Club::FranchiseTeamManager::UserTier();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // With equal numbers the two expectations on each side below would contradict one another,
        // since both would ask the loader for the same settings.
        ASSERT_NE(c.level, clubTier);
        StartPickedTeamMode(c.start, c.level);
        // Shows that the chosen level reached the mode, so that a wrong tuning further down points
        // to the loading and not to the screen.
        ASSERT_EQ(ChampionshipManager::Active<PickedTeamMode>()->GetDifficulty(), c.level);
        HockeyBase::Match* match = Continue();
        ASSERT_TRUE(match);
        const MatchGenerator& generator = *match->Generator;
        for (const MatchGenerator::TeamSetup* side :
             {&generator.HomeTeamSetup, &generator.AwayTeamSetup}) {
            SCOPED_TRACE(side->IsHuman ? "the user's side" : "the computer's side");
            EXPECT_EQ(Tuning(*side->TeamDifficulty),
                      Tuning(*loader.GetDifficulty(side->IsHuman, c.level)));
            EXPECT_NE(Tuning(*side->TeamDifficulty),
                      Tuning(*loader.GetDifficulty(side->IsHuman, clubTier)));
        }
        ASSERT_TRUE(Finish(*match, 2, 1));
    }
}

TEST_F(MatchLoaderModesTest, TheLastLeagueMatchIsImportantOnlyWithPromotionSafe) {
    // Plays all rounds but the last: with 10 rounds the loop stops when GetRound() gives 9, which
    // leaves that match for the checks below.
    for (bool atHome = false; League().GetRound() + 1 < League().GetNumberOfRounds();) {
        HockeyBase::Match* match = Continue();
        ASSERT_TRUE(match);
        const MatchGenerator& generator = *match->Generator;
        EXPECT_FALSE(generator.ImportantHumanWin);
        // At home in the club's own arena, away in the other side's.
        atHome = generator.HomeTeamSetup.IsHuman;
        // An empty name gives nothing to compare, so the home arena then goes unchecked.
        const std::string own = EconomyController::GetUserStadiumItemName();
        if (atHome && !own.empty())
            EXPECT_EQ(generator.StadiumSceneName, MatchGenerator::GetRemappedSceneName(own, true));
        if (!atHome) EXPECT_EQ(generator.StadiumSceneName, HomeArena(generator));
        // Winning every round 6-0 builds the standing in which the last match is expected to be
        // flagged.
        ASSERT_TRUE(Finish(*match, 6, 0));
    }
    HockeyBase::Match* last = Continue();
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->Generator->ImportantHumanWin);
    EXPECT_TRUE(last->ImportantHumanWin);
}

}  // namespace
