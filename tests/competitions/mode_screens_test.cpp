/*
 * Checks what the competition screens show and store, mostly in the real menu scene: the team
 * choice, brackets, rules, objectives, hub and trophy room. A test fetches a screen with Screen,
 * puts a mode into the championship manager where the screen needs one, then opens or fills the
 * screen and reads its texts and objects. A mode made by hand goes through SetDefaults,
 * SetChampMode, SetUserTeamId, SetupChampionship and MatchPrepare, in that order. The standings
 * window and the term lists are checked without any scene.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "club/team_list.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hub/franchise_hub.h"
#include "competitions/objectives/goals_button.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/objectives/objectives_popup.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/playoffs/play_off_tree.h"
#include "competitions/playoffs/team_select.h"
#include "competitions/standings/standings_buttons.h"
#include "competitions/standings/standings_screen.h"
#include "competitions/tournament_runner.h"
#include "competitions/trophies/trophy_picture.h"
#include "competitions/trophies/trophy_room.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "engine/content/resources.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "fixtures/front_end_test.h"
#include "match/match_generator.h"
#include "match/teams/team.h"
#include "presentation/characters/building/character_building.h"
#include "presentation/characters/menus/menu_player.h"
#include "presentation/characters/menus/title_stage.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::MenuNavigation;
using Shell::UserSettingsAccessor;

using Championship::FranchiseHub;
using Championship::FranchiseLeague;
using Championship::GoalsButton;
using Championship::Objective;
using Championship::ObjectiveManager;
using Championship::PlayOffMode;
using Championship::PlayOffModeDefinition;
using Championship::PlayOffTeamRow;
using Championship::PlayOffTree;
using Championship::RulesPopup;
using Championship::StandingsButtonPlayoffs;
using Championship::StandingsTable;
using Championship::TeamSelect;
using Championship::TrophyPicture;
using Championship::TrophyRoom;
using Championship::WinterGamesMode;
using Championship::WinterGamesModeDefinition;
using Club::HockeyTeamData;

using Shell::UserStats;
using Shell::UserStatsAccessor;

namespace {

using TeamType = HockeyBase::TeamData::TeamType;

// Closed screens are inactive objects, hence the wider search. The result is dereferenced
// unchecked, so the scene must hold a component of this type.
template <class T>
T& Screen() {
    return *Engine::Scenes::FindComponent<T>(Engine::Inactive::Include);
}

class ModeScreensTest : public Testing::FrontEndTest {
protected:
    // The same definition is given to the mode or the screen and used for the expected values, so
    // the tests follow the competition's data and do not repeat its teams.
    std::shared_ptr<PlayOffModeDefinition> playoffs =
        Engine::Resources::Require<PlayOffModeDefinition>("competitions/playoffs");

    /// The winter games begun for the first of their nations, as the active mode, up to their
    /// first match.
    std::shared_ptr<WinterGamesMode> BeginWinterGames() {
        auto games = std::make_shared<WinterGamesMode>(winterGames);
        // Made active before it is set up, so that whatever asks the manager during the setup
        // already finds this mode.
        Championship::ChampionshipManager::Instance()->ActiveChampionship = games;
        games->SetDefaults();
        games->SetChampMode(true);
        // The team has to be known before SetupChampionship builds the competition around it.
        // MatchPrepare comes last, as it needs the fixtures.
        games->SetUserTeamId(winterGames->EligibleTeams->Teams.front()->TeamId);
        games->SetupChampionship();
        games->MatchPrepare();
        return games;
    }

    std::shared_ptr<WinterGamesModeDefinition> winterGames =
        Engine::Resources::Require<WinterGamesModeDefinition>("competitions/winter_games");
};

TEST_F(ModeScreensTest, TeamSelectStepsThroughAGroupAndKeepsAStoredChoiceInsideItsLists) {
    TeamSelect& select = Screen<TeamSelect>();
    select.SetTeamList(*playoffs);
    // A difficulty from beyond the list must not be used as a position in it.
    select.SetInitialValues(-5, 9, 7);
    // No team has the id -5, so the first of the list is taken. The 9 is pulled back to the last
    // difficulty. The 7 is not a place but a number of games, which is looked up among the values
    // of BestOfs.
    EXPECT_EQ(select.SelectedTeam(), playoffs->EligibleTeams->Teams.front().get());
    EXPECT_EQ(select.GetDifficultyIndex(), static_cast<int>(select.Difficulties.size()) - 1);
    EXPECT_EQ(select.BestOfs[select.GetBestOfIndex()].Value, 7);

    const TeamType type = select.SelectedTeam()->Type;
    // As many steps as the group has teams must give as many different ids. A team met twice
    // within them would mean that another was left out, and the set would come out smaller.
    const int count = static_cast<int>(playoffs->GetTeamIdsForType(type).size());
    std::set<int> seen;
    for (int step = 0; step < count; ++step) {
        select.ChangeIndex(false);
        EXPECT_EQ(select.SelectedTeam()->Type, type);
        seen.insert(select.SelectedTeam()->TeamId);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), count) << "a group's teams come round in turn";
    // One step each way across the point where the list closes must stay within the group too.
    select.ChangeIndex(true);
    select.ChangeIndex(false);
    EXPECT_EQ(select.SelectedTeam()->Type, type);

    // The nations' group has no team in the play-offs' list: only the group bar moves.
    const auto nations =
        std::ranges::find(select.Groups, TeamType::International, &TeamSelect::GroupLookup::Value);
    ASSERT_NE(nations, select.Groups.end());
    // Stops one group short of the nations, so that the next press lands on them. With the nations
    // at place 3 it stops at 2; they therefore have to stand behind another group.
    while (select.GetGroupIndex() + 1 != nations - select.Groups.begin())
        select.ChangeGroupIndex(false);
    const HockeyTeamData* before = select.SelectedTeam();
    select.ChangeGroupIndex(false);
    EXPECT_EQ(select.Groups[select.GetGroupIndex()].Value, TeamType::International);
    // The same pointer as before: moving to a group without teams must not clear the selection or
    // replace it.
    EXPECT_EQ(select.SelectedTeam(), before);
}

TEST_F(ModeScreensTest, TheTeamChoiceShowsATeamsOverallCutToAWholeNumber) {
    TeamSelect& select = Screen<TeamSelect>();
    select.SetTeamList(*playoffs);
    // Guards the test itself. Cutting and rounding differ only from a half upwards: 84.6 is cut to
    // 84 but rounded to 85, while 84.3 gives 84 both ways.
    bool sawAHalfOrMore = false;
    std::vector<std::string> wrong;
    for (const auto& team : playoffs->EligibleTeams->Teams) {
        select.SetInitialValues(team->TeamId, 0, 3);
        // A step away and a step back end on the same team, so the figures read below are those
        // that stepping onto a team shows.
        select.ChangeIndex(true);
        select.ChangeIndex(false);
        ASSERT_EQ(select.SelectedTeam(), team.get());
        const float overall = team->TeamAttributes.Overall;
        sawAHalfOrMore |= overall - std::floor(overall) >= 0.5f;
        // The text is cut but the ring is not: an overall of 84.6 must read "84" and fill 0.846 of
        // the circle. Misses are collected, so that one run names every team that is wrong.
        if (select.TeamOverallStat->Value() != std::to_string(static_cast<int>(overall)) ||
            std::abs(select.TeamOverallRadial->FillAmount - overall / 100) > 1e-6f)
            wrong.push_back(fmt::format("{} {}: {} {}", team->GetName(), overall,
                                        select.TeamOverallStat->Value(),
                                        select.TeamOverallRadial->FillAmount));
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
    EXPECT_TRUE(sawAHalfOrMore) << "no team whose rating rounding would raise";
}

// The skaters behind the team choice are two of the team's own players, each with his own head and
// hair; they stand on their marks and cast shadows on the ice while the screen is open.
TEST_F(ModeScreensTest, TheTeamChoicesSkatersAreTwoOfTheTeamsOwnPlayers) {
    TeamSelect& select = Screen<TeamSelect>();
    HockeyBase::TitleStage& stage = *select.Stage;
    Engine::SceneObject& home = stage.HomeSkater->Object();
    Engine::SceneObject& away = stage.AwaySkater->Object();
    // Measured in world space and with its sign, so skaters that had changed sides would give a
    // negative distance.
    const auto apart = [&] { return away.Position().x - home.Position().x; };
    const float apartOnTheHub = apart();
    const Engine::Vector3 mark = home.LocalPosition();
    // Pushed off its mark on purpose, after the distance was measured. Opening the screen must put
    // the skater back; had it stood there already, the check would prove nothing.
    home.SetLocalPosition(mark + Engine::Vector3(1, 0, 0));
    // Set before the screen is opened, so that it opens for the play-offs.
    Championship::ChampionshipManager::Instance()->ActiveChampionship =
        std::make_shared<PlayOffMode>(playoffs);
    select.Object().SetActive(true);
    EXPECT_EQ(home.LocalPosition(), mark);
    // Further apart than on the hub, clear of the bars between them.
    EXPECT_GT(select.PreviewSpread, 0.0f);
    // Twice the spread, once for each side. The home skater's local position is unchanged at this
    // point, so his shift comes from above him in the hierarchy and not from his own mark.
    EXPECT_NEAR(apart(), apartOnTheHub + 2 * select.PreviewSpread, 1e-3f);

    // A team whose players at the two places look unlike its first skater, with hair.
    const auto shows = [](const Engine::SceneObject& skater, const std::string& path) {
        // Looks for the part under the name of its most detailed level. A part that was never
        // built and one that is switched off both count as not shown.
        const Engine::SceneObject* part =
            skater.Find(HockeyBase::CharacterBuilding::CreateLODName(path, 0));
        return part && part->IsActiveSelf();
    };
    const HockeyTeamData* chosen = nullptr;
    for (const auto& team : playoffs->EligibleTeams->Teams) {
        const auto& players = team->PlayerData;
        // The stage takes the players at places 2 and 3, so a team needs at least four entries,
        // with those two filled.
        if (players.size() < 4 || !players[2] || !players[3]) continue;
        const auto& h = players[2]->Appearance;
        const auto& a = players[3]->Appearance;
        // Two players with the same parts would look right even if they had changed places, so
        // such a team is passed over.
        if (h.HairStyle == 0 || a.HairStyle == 0 || h.SkinPartPaths() == a.SkinPartPaths())
            continue;
        chosen = team.get();
        break;
    }
    // Without a suitable team nothing below could be checked, so the test fails here and does not
    // pass by default.
    ASSERT_TRUE(chosen);
    select.SetInitialValues(chosen->TeamId, 0, 3);
    select.ChangeIndex(true);
    select.ChangeIndex(false);
    ASSERT_EQ(select.SelectedTeam(), chosen);
    // The home skater must be the player at place 2 and the away skater the one at place 3.
    for (const auto& [skater, player] : {std::pair{&home, chosen->PlayerData[2].get()},
                                         std::pair{&away, chosen->PlayerData[3].get()}}) {
        const std::vector<std::string> parts = player->Appearance.SkinPartPaths();
        EXPECT_TRUE(shows(*skater, parts[0])) << parts[0];
        EXPECT_TRUE(shows(*skater, parts[1])) << parts[1];
    }
    EXPECT_FALSE(shows(home, chosen->PlayerData[3]->Appearance.SkinPartPaths()[0]));

    // Counts the material slots of both skaters that hold the shadow material, hidden renderers
    // included. Zero after closing therefore means that it was taken off, not just hidden.
    const auto shadowed = [&] {
        int count = 0;
        for (const Engine::SceneObject* skater : {&home, &away}) {
            for (const auto* renderer :
                 skater->GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
                count += static_cast<int>(
                    std::ranges::count(renderer->Materials, select.ShadowMaterial));
        }
        return count;
    };
    // The count compares with this material, so it has to exist for the numbers to mean anything.
    ASSERT_TRUE(select.ShadowMaterial);
    EXPECT_GT(shadowed(), 0);
    // Closing must undo both changes made to the shared stage, the shadows and the spread, because
    // the hub shows the same two skaters.
    select.Object().SetActive(false);
    EXPECT_EQ(shadowed(), 0);
    EXPECT_NEAR(apart(), apartOnTheHub, 1e-3f) << "the hub has them on their marks";
}

TEST(StandingsTable, AWindowOfALongTableHasTheUserInItsMiddleUnlessAtAnEnd) {
    // The arguments are the table's rows, the window's size and the user's row counted from zero;
    // the answer is the first row and how many are shown. For user 4 the window of 5 starts at 4 -
    // 2 = 2. For user 6 it would start at 4, but is held at 8 - 5 = 3 so as not to run past the
    // end. For user 1 it would start at -1 and is held at 0.
    EXPECT_EQ(StandingsTable::Window(8, 5, 6), std::pair(3, 5));
    EXPECT_EQ(StandingsTable::Window(8, 5, 1), std::pair(0, 5));
    EXPECT_EQ(StandingsTable::Window(8, 5, 4), std::pair(2, 5));
    EXPECT_EQ(StandingsTable::Window(8, 6, 4), std::pair(2, 5)) << "an even window loses a row";
    // Without a user in the table the window stays at the top.
    EXPECT_EQ(StandingsTable::Window(8, 5, std::nullopt), std::pair(0, 5));
    // A size of zero means no window: all eight rows are shown, wherever the user is.
    EXPECT_EQ(StandingsTable::Window(8, 0, 6), std::pair(0, 8));
    // A table shorter than the window is shown whole, with 4 rows and not 5.
    EXPECT_EQ(StandingsTable::Window(4, 5, 2), std::pair(0, 4));
}

TEST_F(ModeScreensTest, ABracketBeforeItsFirstGameShowsEveryTeamWithNoWins) {
    auto mode = std::make_shared<PlayOffMode>(playoffs);
    Championship::ChampionshipManager::Instance()->ActiveChampionship = mode;
    mode->SetDefaults();
    mode->SetChampMode(true);
    mode->SetUserTeamId(playoffs->GetTeamIdsForType(TeamType::Western).front());
    mode->SetupChampionship();
    mode->MatchPrepare();
    PlayOffTree& tree = Screen<PlayOffTree>();
    // The places of four rounds, 16 + 8 + 4 + 2. The first 16 rows are the opening round, where
    // the teams are known; row 16 begins the next. Asserted, because the rows are indexed below.
    ASSERT_EQ(tree.TeamRows.size(), 30u);
    tree.Populate();
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(tree.TeamRows[row].Wins->Value(), "0") << "row " << row;
        EXPECT_FALSE(tree.TeamRows[row].Eliminated->IsActiveSelf()) << "row " << row;
        EXPECT_NE(tree.TeamRows[row].TeamName->Value(), "");
    }
    // The id -1 stands for a place not yet decided. The manager is asked for its name, so the
    // check holds whatever the wording is.
    const std::string undecided = Championship::ChampionshipManager::GetTeamName(-1);
    EXPECT_EQ(tree.TeamRows[16].Wins->Value(), "0") << "a tie still to be drawn";
    EXPECT_EQ(tree.TeamRows[16].TeamName->Value(), undecided);
}

// Before the winter games' groups end, their bracket's games are still to be drawn: each shows its
// places undecided with a score of 0, and the champion's row the name of the place undecided.
TEST_F(ModeScreensTest, AWinterGamesBracketBeforeItsGamesShowsUndecidedPlacesAndChampion) {
    const auto games = BeginWinterGames();
    // Fetched by name, because the play-offs' bracket is a component of the same type and a search
    // by type could return that one.
    auto& tree =
        *Engine::Scenes::FindObject("Menus")->Find("WinterGamesTree")->GetComponent<PlayOffTree>();
    // Rows 0 to 7 are the four qualifiers, two places each; 8 to 23 are the games after them, and
    // 24 is the champion alone.
    ASSERT_EQ(tree.TeamRows.size(), 25u);
    tree.Populate();
    const std::string undecided = Championship::ChampionshipManager::GetTeamName(-1);
    // The four qualifiers are drawn only from the groups' table: their rows are left as they are.
    for (int row = 8; row < 24; ++row) {
        EXPECT_EQ(tree.TeamRows[row].Wins->Value(), "0") << "row " << row;
        EXPECT_FALSE(tree.TeamRows[row].Eliminated->IsActiveSelf()) << "row " << row;
    }
    const PlayOffTeamRow& champion = tree.TeamRows[24];
    EXPECT_EQ(champion.TeamName->Value(), undecided);
    // The champion's row belongs to no game, so it has an empty score where the others show "0",
    // and its Eliminated object is on while theirs are off.
    EXPECT_EQ(champion.Wins->Value(), "");
    EXPECT_TRUE(champion.Eliminated->IsActiveSelf());
}

TEST_F(ModeScreensTest, TheRulesPopupSavesOnlyAChangeAndOnlyForTheActiveMode) {
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    // A copy, so saving the settings later cannot change the values compared against.
    const auto before = settings.PlayOffRules();
    auto mode = std::make_shared<PlayOffMode>(playoffs);
    Championship::ChampionshipManager::Instance()->ActiveChampionship = mode;
    RulesPopup& rules = Screen<RulesPopup>();
    // The popup takes up the active mode as it opens. That is why it is switched off and on again
    // before each of the later cases.
    rules.Object().SetActive(true);
    EXPECT_EQ(rules.Mode(), RulesPopup::ChampionshipType::PlayOff);
    rules.OnCloseButton();
    EXPECT_EQ(settings.PlayOffRules(), before);

    rules.Object().SetActive(false);
    rules.Object().SetActive(true);
    // The opposite of the stored value, so this is a real change whatever the stored rule was.
    rules.IcingToggle->SetIsOn(!before.IcingOn);
    rules.OnCloseButton();
    EXPECT_EQ(settings.PlayOffRules().IcingOn, !before.IcingOn);
    // Saving one changed toggle must leave the other rules as they were.
    EXPECT_EQ(settings.PlayOffRules().ThreePeriods, before.ThreePeriods);

    Championship::ChampionshipManager::Instance()->ActiveChampionship = nullptr;
    rules.Object().SetActive(false);
    rules.Object().SetActive(true);
    // With no active mode there are no rules to read: the popup shows a placeholder for the name
    // and has all four toggles on.
    EXPECT_EQ(rules.Mode(), RulesPopup::ChampionshipType::Unknown);
    EXPECT_EQ(rules.ModeText->Value(), "???");
    EXPECT_TRUE(rules.PeriodsToggle->IsOn() && rules.PenaltiesToggle->IsOn() &&
                rules.OffsidesToggle->IsOn() && rules.IcingToggle->IsOn());
}

TEST_F(ModeScreensTest, AWinterGamesMatchIsPlayedInAnArenaOfItsListByTheNationalTeams) {
    const auto games = BeginWinterGames();
    HockeyBase::Match& match = StartMatch();
    const auto* generator = Engine::Scenes::FindComponent<HockeyBase::MatchGenerator>();
    ASSERT_TRUE(generator);
    // Any arena of the list will do, so the test does not depend on which one the match was given.
    EXPECT_THAT(winterGames->Stadiums, testing::Contains(generator->StadiumSceneName));
    EXPECT_EQ(match.HumanTeam()->teamData->TeamId, games->GetUserTeamId());
    EXPECT_EQ(std::dynamic_pointer_cast<HockeyTeamData>(match.AITeam()->teamData)->Type,
              TeamType::International);
}

TEST(StandingsButtonPlayoffs, ReadsItsTermListsOnlyInsideThem) {
    StandingsButtonPlayoffs button;
    // A length is turned into a place in the list: best of 5 is the third term, at index 2, and
    // best of 7 would be index 3, one past the end of these three. A place outside gives an empty
    // text.
    button.BestOfIds = {"TeamSelect/BestOf3", "TeamSelect/BestOf3", "TeamSelect/BestOf5"};
    button.DifficultyIds = {"TeamSelect/Easy"};
    EXPECT_EQ(button.GetBestOfString(7), "") << "best of 7 is the fourth term";
    EXPECT_EQ(button.GetBestOfString(-2), "");
    // A difficulty is itself the place. With one term, 1 is just past the end and -1 before the
    // start.
    EXPECT_EQ(button.GetDifficultyString(1), "");
    EXPECT_EQ(button.GetDifficultyString(-1), "");
}

TEST_F(ModeScreensTest, TheGoalsButtonCountsDoneAmongVisibleObjectivesOfAllThreeLists) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Goals");
    // The label is a child of the button's object, but the button writes to it because it is
    // listed in CompletedNumber.
    auto& label = Engine::SceneObject::Create("Count", &object).AddComponent<Engine::UI::Text>();
    auto& button = object.AddComponent<GoalsButton>();
    button.CompletedNumber = {&label};
    ObjectiveManager& manager = *ObjectiveManager::Instance();
    // Despite its name this makes an objective in whichever status is passed, also one still in
    // progress.
    const auto done = [](Objective::ObjectiveStatus status) {
        auto objective = std::make_shared<Objective>(Objective::ObjectiveType::PlayMatches);
        objective->Status = status;
        return objective;
    };
    // Objectives already there would be counted as well, so the lists are emptied first.
    manager.Clear();
    // Completed and Collected both count as done, which makes two. With the two still in progress
    // there are four in all, spread over the three lists, hence "2/4".
    manager.Data->Daily->push_back(done(Objective::ObjectiveStatus::Completed));
    manager.Data->Meta->push_back(done(Objective::ObjectiveStatus::InProgress));
    manager.Data->LongTerm->push_back(done(Objective::ObjectiveStatus::Collected));
    manager.Data->LongTerm->push_back(done(Objective::ObjectiveStatus::InProgress));
    button.Refresh();
    EXPECT_EQ(label.Value(), "2/4");
}

// A match can take a count past its target (two goals when one was wanted): the entry tells it so.
TEST_F(ModeScreensTest, AnObjectivesCountReadsAsCountedAlsoPastItsTarget) {
    ObjectiveManager& manager = *ObjectiveManager::Instance();
    manager.Clear();
    // One case below the target of 5, one on it and one past it. The last must read "7/5": the
    // count is not cut down to the target.
    const struct {
        int progress;
        Objective::ObjectiveStatus status;
        const char* shown;
    } cases[] = {
        {3, Objective::ObjectiveStatus::InProgress, "3/5"},
        {5, Objective::ObjectiveStatus::Completed, "5/5"},
        {7, Objective::ObjectiveStatus::Completed, "7/5"},
    };
    for (const auto& c : cases) {
        auto objective = std::make_shared<Objective>(Objective::ObjectiveType::ScoreGoals);
        objective->Target = 5;
        objective->Progress = c.progress;
        objective->Status = c.status;
        manager.Data->Daily->push_back(objective);
    }
    auto& popup = Screen<Championship::ObjectivesPopup>();
    // Opened after the list is filled, since the entries are read straight away without another
    // refresh.
    popup.Object().SetActive(true);
    std::vector<std::string> shown;
    for (const auto& entry : popup.Entries()) {
        // The popup may hold empty or unused entries, so the active ones alone are what a player
        // would see.
        if (entry && entry->Object().IsActiveSelf())
            shown.push_back(entry->DailyProgressText->Value());
    }
    std::vector<std::string> wanted;
    for (const auto& c : cases) wanted.emplace_back(c.shown);
    // The order is left open, but the number is not: an entry too many or too few fails as well.
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(wanted));
}

TEST_F(ModeScreensTest, AnObjectiveOfOneHasTheWordsForOne) {
    ObjectiveManager& manager = *ObjectiveManager::Instance();
    manager.Clear();
    using Type = Objective::ObjectiveType;
    // The two ScoreGoals cases differ in their target alone, so the change of wording between them
    // can come from nothing else.
    const struct {
        Type type;
        int target;
        const char* shown;
    } cases[] = {
        {Type::ScoreGoals, 1, "Score a goal"},
        {Type::ScoreGoals, 3, "Score 3 goals"},
        {Type::TradePlayers, 1, "Sell a player"},
        // Without words of its own for one, a description takes the number as it is.
        {Type::PlayMatches, 1, "Matches to play: 1"},
    };
    for (const auto& c : cases) {
        auto objective = std::make_shared<Objective>(c.type);
        objective->Target = c.target;
        manager.Data->Daily->push_back(objective);
    }
    auto& popup = Screen<Championship::ObjectivesPopup>();
    popup.Object().SetActive(true);
    std::vector<std::string> shown;
    for (const auto& entry : popup.Entries()) {
        // The same filter as for the counts: an unused entry could still hold an old or
        // placeholder text.
        if (entry && entry->Object().IsActiveSelf()) shown.push_back(entry->Desc->Value());
    }
    std::vector<std::string> wanted;
    for (const auto& c : cases) wanted.emplace_back(c.shown);
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(wanted));
}

TEST_F(ModeScreensTest, TheHubOpensEachModesScreenAndAConfirmedTeamOpensTheBracket) {
    FranchiseHub& hub = Screen<FranchiseHub>();
    MenuNavigation& navigation = *hub.MenuNavigation;
    // Changing menus takes some frames, so the name is waited for and not read at once. False
    // after the time limit fails the assertion at the call.
    const auto shown = [&](std::string_view name) {
        return RunUntil([&] { return navigation.GetCurrentMenuName() == name; }, 5.0f);
    };
    // The hub is handed the button that was pressed and tells the competitions apart by it, so the
    // real objects are looked up by their path.
    const auto button = [&](const char* path) {
        return Engine::Ref<Engine::SceneObject>(hub.Object().Find(path));
    };
    // Before the play-offs begin their standings button opens nothing, and their play button
    // leads to the team choice.
    hub.StandingsButtonPressed(button("Safe/Pages/Playoffs/Bracket"));
    // No change is expected, so there is nothing to wait for. A second is let pass, in which a
    // menu opened by mistake would have shown itself.
    RunSeconds(1.0f);
    EXPECT_EQ(navigation.GetCurrentMenuName(), "Hub");
    hub.OnPlayOffButtonPressed();
    ASSERT_TRUE(shown("TeamSelect"));
    // Confirming sets the mode up and opens its bracket before the first game; back leads home.
    Screen<TeamSelect>().AdvanceButton();
    ASSERT_TRUE(shown("PlayOffTree"));
    // Reached by confirming a team, the bracket is a step on the way to a match, so it needs its
    // continue button.
    EXPECT_EQ(MenuNavigation::Flow(), MenuNavigation::FlowType::PreMatch);
    EXPECT_TRUE(Screen<PlayOffTree>().ContinueButton->IsActiveSelf());
    // Back skips the team choice and goes to the hub. The button that opened nothing before now
    // leads to the bracket, because the mode has been set up in between.
    navigation.NavigateBack();
    ASSERT_TRUE(shown("Hub"));
    hub.StandingsButtonPressed(button("Safe/Pages/Playoffs/Bracket"));
    ASSERT_TRUE(shown("PlayOffTree"));
    navigation.NavigateBack();
    ASSERT_TRUE(shown("Hub"));

    // The league's button opens its table and makes the league the active mode.
    hub.StandingsButtonPressed(button("Safe/Pages/Franchise/Table"));
    ASSERT_TRUE(shown("StandingsScreen"));
    EXPECT_TRUE(Championship::ChampionshipManager::Active<FranchiseLeague>());
    navigation.NavigateBack();
    ASSERT_TRUE(shown("Hub"));
    // The online league's, once the league is made, its own table.
    Championship::TournamentRunner::Instance()->OnStartOnlineClicked();
    // The league was made just above; without it there would be no table for this button to open.
    hub.StandingsButtonPressed(button("Safe/Pages/Online/Standings"));
    ASSERT_TRUE(shown("OnlineTable"));
    navigation.NavigateBack();
    ASSERT_TRUE(shown("Hub"));

    // The winter games open on their group table while the groups are played.
    hub.OnWinterGamesButtonPressed();
    ASSERT_TRUE(shown("TeamSelect"));
    Screen<TeamSelect>().AdvanceButton();
    // The same confirmation that led to the bracket for the play-offs leads to a table here, since
    // the group games come first.
    ASSERT_TRUE(shown("StandingsScreen"));
    EXPECT_TRUE(Championship::ChampionshipManager::Active<WinterGamesMode>());
    navigation.NavigateBack();
    ASSERT_TRUE(shown("Hub"));
}

TEST_F(ModeScreensTest, TheTrophyRoomPhotographsTheTrophiesOfTheTitlesWonAndLeavesNoStudio) {
    // Recorded before the room is opened, so that the room finds the title when it fills its
    // panels.
    UserStatsAccessor::Instance().TrophyWon(UserStats::TrophyType::Champions, 1, 0, 0);
    TrophyRoom& room = Screen<TrophyRoom>();
    room.Object().SetActive(true);
    // The pictures are taken after the room opens, so they get two frames to be ready.
    RunFrames(2);
    const auto picture = [&](int tier) {
        return room.TrophyPanels[tier].WonImage->GetComponent<TrophyPicture>();
    };
    // The picture is checked twice: that it was taken, and that the panel's image really has a
    // texture to draw.
    EXPECT_TRUE(picture(0)->HasPicture());
    EXPECT_TRUE(room.TrophyPanels[0].WonImage->GetComponent<Engine::UI::Image>()->Sprite.Texture);
    EXPECT_EQ(picture(0)->Model, "models/trophies/champions_0");
    EXPECT_FALSE(picture(1)->HasPicture()) << "a tier without a title has nothing to show";
    // A tier's model is named even where no title was won. A set Model therefore does not mean
    // that there is a picture; HasPicture tells that.
    EXPECT_EQ(picture(5)->Model, "models/trophies/champions_5");
    // The studio is needed while the pictures are taken, and by now it must be gone from the
    // scene.
    EXPECT_FALSE(Engine::Scenes::FindObject("TrophyStudio"));
}

}  // namespace
