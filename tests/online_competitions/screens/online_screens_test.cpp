/*
 * Plays the league's server to the online screens and reads back what they show. Server answers
 * are pushed as JSON into the API client, after which a test opens or refreshes a menu object,
 * presses its buttons through their handlers, and compares label texts and active flags. The
 * fixture has already started the online mode and made it the active championship, so the screens
 * under test have a league to work on. Configure declares four periods and Board fills the one
 * called p1, which is the period running now; tests that need an opponent hand the mode a
 * serialised deck instead of downloading one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "backend/api/simulation.h"
#include "club/decks/deck.h"
#include "club/decks/transferable_deck.h"
#include "club/screens/team_management.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hub/franchise_hub.h"
#include "competitions/tournament_runner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/serial/nrbf.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "fixtures/front_end_test.h"
#include "online_competitions/mode/online_mode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "online_competitions/screens/online_popups.h"
#include "online_competitions/screens/online_standings.h"
#include "sdk/community/device/timing.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/server_testing.h"
#include "shell/menus/menu_navigation.h"

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineButton;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionController;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionEndedPopup;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineHubPage;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineMode;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineStandingsRow;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineStandingsTable;

using Shell::MenuNavigation;

using Championship::TournamentRunner;
using Economy::Pack;

using Club::TeamManagement;
using Club::TransferableDeck;

namespace {

using Engine::Scenes::FindObject;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;
using RewardData = OnlineCompetitionEndedPopup::RewardData;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::LeagueOpponentData;

// Holds the mode that the screens work with, and static helpers that speak for the server or read
// the scene. The helpers keep no state of their own, so what they set up lives in the API
// singleton and the scene.
class OnlineScreensTest : public Testing::FrontEndTest {
protected:
    // OnStartOnlineClicked has to come first, because the mode is then fetched from the runner.
    // The cast yields null if the runner holds some other kind of mode; a constructor cannot use
    // ASSERT, so tests that depend on the mode check it themselves.
    OnlineScreensTest() {
        TournamentRunner::Instance()->OnStartOnlineClicked();
        mode = std::dynamic_pointer_cast<OnlineMode>(TournamentRunner::Instance()->GetOnline());
        Championship::ChampionshipManager::Instance()->ActiveChampionship = mode;
    }

    // Throws rather than asserts, since a fatal gtest assertion needs a function returning void
    // and this one returns a reference.
    static Engine::SceneObject& Menu(std::string_view name) {
        Engine::SceneObject* menu = FindObject("Menus")->Find(name);
        if (!menu) throw std::runtime_error("no menu " + std::string(name));
        return *menu;
    }
    static RecurringLeaderboardsAndLeaguesApi& Client() {
        return *RecurringLeaderboardsAndLeaguesApi::instance();
    }
    /// The league running now, with `extra` JSON members.
    static void Configure(const std::string& extra,
                          std::string_view optInStatus = "ReadyToParticipate") {
        // The periods adjoin, each ending where the next begins: p0 runs from now - 2000 to now -
        // 1000, p1 from there to now + 1000, and p2 and p3 follow. The present thus lies in the
        // middle of p1, with 1000 seconds to spare on either side, so a slow test does not slip
        // into another period.
        const int64_t now = Tolvane::Device::Timing::SecondsSince2001Epoch();
        // Doubled braces are literal JSON braces to fmt. `extra` is pasted straight after the last
        // number, so it must be empty or start with a comma. A failed ASSERT here leaves this
        // helper alone, not the test that called it.
        ASSERT_TRUE(Client().ProcessJson("csrcrcompetitions", "getCompetitionsConfig",
                                         fmt::format(R"({{"Success": true, "Competitions": [{{
                "CompetitionUnqiueIdentifier": "online_league", "OptInStatus": "{6}",
                "TierLeagueEnabled": true, "TimePeriod0MD5": "p0", "TimePeriod0StartTime": {0},
                "TimePeriod0EndTime": {1}, "TimePeriod1MD5": "p1", "TimePeriod1StartTime": {1},
                "TimePeriod1EndTime": {2}, "TimePeriod2MD5": "p2", "TimePeriod2StartTime": {2},
                "TimePeriod2EndTime": {3}, "TimePeriod3MD5": "p3", "TimePeriod3StartTime": {3},
                "TimePeriod3EndTime": {4} {5}}}]}})",
                                                     now - 2000, now - 1000, now + 1000, now + 2000,
                                                     now + 3000, extra, optInStatus)));
    }
    /// A league board of users named by their scores.
    static void Board(const std::vector<int>& scores) {
        // Names and IDs come from the index and ranks count from 1, so scores should be given in
        // descending order. {90, 40} makes U0 first with 90 and U1 second with 40. The row at
        // index 1 carries the signed-in user's ID, so the user is on the board whenever there are
        // at least two scores.
        std::vector<std::string> rows;
        const std::string user = Tolvane::Cloud::CloudServices::CurrentUserID().value_or("");
        for (std::size_t i = 0; i < scores.size(); ++i) {
            rows.push_back(
                fmt::format(R"({{"ID": "{}", "GU": "U{}", "CC": "se", "SC": {}, "RK": {}}})",
                            i == 1 ? user : "u" + std::to_string(i), i, scores[i], i + 1));
        }
        // The board is filed under p1, the period that Configure makes the running one; the other
        // periods get no rows.
        ASSERT_TRUE(Client().ProcessJson(
            "csrcrcompetitions", "getLeaderboardData",
            fmt::format(R"({{"Success": true, "CompetitionIdentifier": "online_league",
                "TimePeriodMD5": "p1", "TierLeagueLeaderboard": {{"SplitValue": "0",
                "TopScores": [{}]}}}})",
                        fmt::join(rows, ","))));
    }
    /// Each line of the table: its position and name, "|" for a separator or a champion's line.
    static std::vector<std::string> Lines(OnlineStandingsTable& table) {
        // Children without a row component are skipped. A row whose TeamName is unset has no name
        // to read, which is how separators and the champion's line are told apart from places.
        std::vector<std::string> lines;
        for (const Engine::SceneObject* child : table.TableParent->Children()) {
            const auto* row = child->GetComponent<OnlineStandingsRow>();
            if (!row) continue;
            lines.push_back(row->TeamName ? row->Position->Value() + " " + row->TeamName->Value()
                                          : "|");
        }
        return lines;
    }
    static std::string Text(const Engine::Ref<Engine::UI::Text>& text) { return text->Value(); }
    // Looks at the object's own flag and not at its parents, so a widget counts as shown even
    // while the menu around it is closed. An unset reference counts as hidden.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
        return object && object->IsActiveSelf();
    }

    std::shared_ptr<OnlineMode> mode;
};

TEST_F(OnlineScreensTest, TheTableKeepsRewardedPlacesForThoseYetToScore) {
    ASSERT_TRUE(mode);
    // Ranks in the configuration count from 0, so a reward from 0 to 3 covers the first four
    // places. The tier changes touch first place (+2) and second place (-1).
    Configure(R"(, "TierLeagueRewards": [{"StartRank": 0, "EndRank": 3, "Reward": {"Version": 3,
        "Contents": [{"Type": "Currency", "ID": "Cash", "Amount": 1200}]}}],
        "TierLeagueUpdates": [{"StartRank": 0, "EndRank": 0, "ChangeAmount": 2},
        {"StartRank": 1, "EndRank": 1, "ChangeAmount": -1}])");
    // Two users have scored and four have not. With four rewarded places, the third and fourth
    // stay open as "--" and the users on zero drop below the second separator with "-" for a
    // position.
    Board({90, 40, 0, 0, 0, 0});
    Menu("OnlineTable").SetActive(true);
    auto& table = *Menu("OnlineTable").GetComponent<OnlineStandingsTable>();
    table.PopulateTable();
    EXPECT_THAT(Lines(table), testing::ElementsAre("1 U0", "|", "2 U1", "3 --", "4 --", "|", "- U2",
                                                   "- U3", "- U4", "- U5"));

    // Separators are left out, so the indices are: 0 and 1 the scorers, 2 and 3 the open places, 4
    // to 7 the users without points.
    std::vector<OnlineStandingsRow*> rows;
    for (const Engine::SceneObject* child : table.TableParent->Children()) {
        if (auto* row = child->GetComponent<OnlineStandingsRow>(); row && row->TeamName)
            rows.push_back(row);
    }
    // Two scorers, two open places and four users on zero make eight. It is an ASSERT because the
    // lines below index into the vector.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(Text(rows[0]->PromotionTiers), "+2");
    EXPECT_EQ(Text(rows[1]->PromotionTiers), "-1");
    EXPECT_TRUE(Shown(rows[1]->RelegationIcon));
    EXPECT_FALSE(Shown(rows[0]->PromotionIcon));  // the champion's line shows the trophy alone
    EXPECT_TRUE(Shown(rows[0]->ChampionsIcon));
    // An open place still advertises its reward, with a sign and a thousands separator: 1200
    // becomes "+1,200".
    EXPECT_EQ(Text(rows[2]->Rewards[0].Amount), "+1,200");
    // Row 4 is U2, who has no place yet, so the tier text is switched off rather than left showing
    // an old value.
    EXPECT_FALSE(rows[4]->PromotionTiers->Object().IsActiveSelf());
    EXPECT_EQ(Text(rows[1]->Points), "40");
    EXPECT_EQ(Text(rows[5]->Points), "0");

    // The period before: no tier moves, rewards or fixture.
    table.OnPreviousPressed();
    // Board sent rows for p1 alone, so going back to p0 must clear the lines already drawn. The
    // button for returning to the current board appears at the same time.
    EXPECT_TRUE(Lines(table).empty());
    EXPECT_TRUE(Shown(table.CurrentLeaderboardButton));
    EXPECT_FALSE(Shown(table.NextFixtureContainer));
}

TEST_F(OnlineScreensTest, TheEndedPopupShowsWhatTheServerSent) {
    ASSERT_TRUE(mode);
    Configure("");
    auto& popup = *Menu("OnlineEndedPopup").GetComponent<OnlineCompetitionEndedPopup>();
    // Builds the message about the user's tier: the tier value and by how much it changed. A
    // change of 0 means the user stayed put.
    const auto league = [](int value, int change) {
        return RewardData::RewardMessage{.Type = RewardData::RewardMessageType::kLeagueUpdate,
                                         .Value = value,
                                         .ValueChange = change};
    };
    const auto paying = [](std::vector<RewardData::Reward> rewards) {
        return RewardData::RewardMessage{.Type = RewardData::RewardMessageType::kLeaderboardReward,
                                         .MesssageRewards = std::move(rewards)};
    };
    // Finds the slot by type on each call, so the checks do not depend on the order in which the
    // popup keeps its reward items.
    const auto item = [&](OnlineCompetitionEndedPopup::RewardItemType type) {
        return popup.RewardItems[popup.FindRewardIndex(type)];
    };
    using Slot = OnlineCompetitionEndedPopup::RewardItemType;
    using Type = RewardData::RewardType;

    // The same popup is filled three times in this test, so each call of SetRewardData must also
    // hide whatever the previous one showed. This first filling turns on the promoted badge, the
    // cash slot, the claim button and the confetti.
    RewardData promoted;
    promoted.RewardMessages = {league(5, 1), paying({{Type::kCurrency, "Cash", 500}})};
    popup.SetRewardData(promoted);
    // Value 5 with a change of 1 fills two badges: the tournament badge reads "Amateur 2" with
    // rank 1, and the promoted badge reads "Amateur 3".
    EXPECT_EQ(Text(popup.TournamentBadge.Rank), "1");
    EXPECT_EQ(Text(popup.TournamentBadge.Name), "Amateur 2");
    EXPECT_TRUE(Shown(popup.PromotedBadge.Container));
    EXPECT_EQ(Text(popup.PromotedBadge.Name), "Amateur 3");
    EXPECT_TRUE(Shown(item(Slot::Cash).Container));
    EXPECT_EQ(Text(item(Slot::Cash).Amount), "+500");
    EXPECT_FALSE(Shown(item(Slot::Pucks).Container));
    EXPECT_TRUE(Shown(popup.ClaimButton));
    EXPECT_TRUE(Shown(popup.Confetti));

    // No change of tier and nothing to pay out: the second badge goes, and the button offers to
    // continue instead of to claim.
    RewardData stayed;
    stayed.RewardMessages = {league(2, 0)};
    popup.SetRewardData(stayed);
    EXPECT_FALSE(Shown(popup.PromotedBadge.Container));
    EXPECT_TRUE(Shown(popup.ContinueButton));
    EXPECT_FALSE(Shown(popup.ClaimButton));
    EXPECT_FALSE(Shown(popup.Confetti));

    // Packs of different kinds share one slot that shows their total, 1 bronze + 2 gold = "x3".
    // The currency with an unknown name is there to show that it neither breaks the popup nor adds
    // to that count.
    RewardData packs;
    packs.RewardMessages = {paying({{Type::kItem, "BronzePack", 1},
                                    {Type::kItem, "GoldPack", 2},
                                    {Type::kCurrency, "NoSuchMoney", 9}})};
    popup.SetRewardData(packs);
    EXPECT_EQ(Text(item(Slot::Item).Amount), "x3");
    EXPECT_TRUE(popup.AwardsPackOnClose());
    // The list begins with the bronze pack, yet the pack handed over on closing is the gold one,
    // so the first entry does not simply win.
    EXPECT_EQ(popup.AwardPackType(), Pack::PackType::Gold);
    EXPECT_TRUE(Shown(popup.ClaimButton));
}

// Back on the hub while a period runs, the league's server hears whether the club's online line-up
// is experienced, so that it draws opponents to match; it is told again as the line-up changes.
TEST_F(OnlineScreensTest, TheHubTellsTheServerHowExperiencedTheOnlineLineUpIs) {
    Configure("");
    // Puts the mode on the running period before the hub is reopened, so that there is a period to
    // report for.
    mode->SetNewCompetitionId("online_league", "p1");
    auto& hub = *Engine::Scenes::FindComponent<Championship::FranchiseHub>();
    // Rounded up so that the two thresholds below enclose the real strength. A line-up of 71.3
    // gives 72: it beats a threshold of 71 and falls short of 72. A whole 72 also gives 72, and
    // then the second pass shows that merely equalling the threshold is not enough.
    const int overall =
        static_cast<int>(std::ceil(mode->GetDeck()->Squad().TeamAttributes.Overall));
    for (const bool experienced : {true, false}) {
        SCOPED_TRACE(experienced ? "experienced" : "not experienced");
        Tolvane::Native::tolvaneSimulation_setKeyValue("onlineExperienced",
                                                       experienced ? overall - 1 : overall);
        // Switching the hub off and on stands for coming back to it. The second pass must bring
        // the level down from 1 to 0, which proves that it is sent again and not just once.
        hub.Object().SetActive(false);
        hub.Object().SetActive(true);
        EXPECT_EQ(Client().GetCompetition("online_league")->CurrentExperienceLevel(),
                  experienced ? 1 : 0);
    }
}

// The hub's play button: a league not yet made is only made; then a press joins the running
// period and opens the league's table, also with an opponent ready: the table's continue leads on
// to the team screen.
TEST_F(OnlineScreensTest, ThePlayButtonJoinsTheRunningPeriodAndOpensTheTableFirst) {
    Configure("", "NotOptedIn");
    auto& page = *Engine::Scenes::FindComponent<OnlineHubPage>(Engine::Inactive::Include);
    auto& navigation = *Engine::Scenes::FindComponent<MenuNavigation>(Engine::Inactive::Include);
    const std::string hub = navigation.GetCurrentMenuName();

    // Drops the league that the fixture started, so that the first press finds none. The ASSERT
    // makes sure of that, or the press would test the other path.
    TournamentRunner::Instance()->OnQuitClick();
    ASSERT_FALSE(TournamentRunner::Instance()->GetOnline());
    page.PlayOnlineMode(false);
    RunSeconds(1);
    // The fixture's pointer still holds the league that was quit, so the newly made one has to be
    // fetched before it is used.
    mode = std::dynamic_pointer_cast<OnlineMode>(TournamentRunner::Instance()->GetOnline());
    ASSERT_TRUE(mode);
    // The first press leaves the player on the hub and asks for no opt-in; making the league is
    // all it does.
    EXPECT_EQ(navigation.GetCurrentMenuName(), hub);
    EXPECT_FALSE(Client().GetCompetition("online_league")->PendingOptIn());

    mode->SetNewCompetitionId("online_league", "p1");
    // The club's own deck, serialised as an uploaded one would be, serves as the rival's.
    // Extracting it gives the mode a fixture, so the second press happens with a match ready to
    // play.
    auto upload = std::make_shared<TransferableDeck>();
    upload->CreateFromOnlineDeck(Manager().GetDeck());
    auto record = std::make_shared<LeagueOpponentData>();
    record->GameData = Engine::ToNrbf(*upload);
    record->UniqueIdentifier = "rival";
    ASSERT_TRUE(mode->ExtractDownloadedOpponent(record));
    ASSERT_TRUE(mode->GetUserFixture());
    page.PlayOnlineMode(false);
    // Checked before any frame runs, so the opt-in is known to come from the press itself. The
    // second that follows gives the menus time to change.
    EXPECT_TRUE(Client().GetCompetition("online_league")->PendingOptIn());
    RunSeconds(1);
    EXPECT_EQ(MenuNavigation::Flow(), MenuNavigation::FlowType::PreMatch);
    // The flow is already PreMatch, but the menu on show is the table and not the team screen,
    // even with an opponent waiting.
    EXPECT_EQ(navigation.GetCurrentMenuName(), "OnlineTable");
}

TEST_F(OnlineScreensTest, TheButtonIsLockedThenWaitsThenTellsOfNoConnection) {
    auto& button = *Engine::Scenes::FindComponent<OnlineButton>(Engine::Inactive::Include);
    auto& controller = *OnlineCompetitionController::Instance();
    // A locked button shows the lock together with the container for those not opted in, so these
    // two are not alternatives to each other.
    controller.SetLocked();
    button.Refresh();
    EXPECT_TRUE(Shown(button.LockedContainer));
    EXPECT_TRUE(Shown(button.NotOptedInContainer));
    EXPECT_FALSE(Shown(button.NotOptedInTournamentInProgress));
    EXPECT_FALSE(Shown(button.NextMatchContainer));

    controller.SetUnlocked();
    // Going offline is not reported at once: the first refresh still speaks of no active
    // tournament. After 5.5 seconds a further refresh changes to the message about the connection,
    // so the waiting time ends somewhere before that.
    Tolvane::Cloud::ServerTesting::SetOffline(true);
    button.Refresh();
    EXPECT_FALSE(Shown(button.LockedContainer));
    EXPECT_TRUE(Shown(button.NoActiveTournamentContainer));
    EXPECT_FALSE(Shown(button.NoConnectionContainer));
    RunSeconds(5.5f);
    button.Refresh();
    EXPECT_TRUE(Shown(button.NoConnectionContainer));
    EXPECT_FALSE(Shown(button.NoActiveTournamentContainer));
    // The offline switch is static and outlives this test, so it must be turned back for the tests
    // that follow. The checks above are EXPECTs, which lets a failing run still get here.
    Tolvane::Cloud::ServerTesting::SetOffline(false);
}

TEST_F(OnlineScreensTest, TheTeamScreenMovesToTheRunningPeriodAndWaitsForAnOpponent) {
    Configure("");
    Engine::SceneObject& menu = Menu("TeamScreen");
    menu.SetActive(true);
    auto& screen = *menu.GetComponent<TeamManagement>();
    // Raises the event that follows a download. It carries just the league's name, so whatever
    // opponent the screen finds must have been given to the mode beforehand.
    const auto downloaded = [] {
        RecurringLeaderboardsAndLeaguesApi::Events().OnLeagueOpponentsUpdated("online_league");
    };
    // Makes the later check meaningful: PreMatch must be reached through the event and not be left
    // over from the setup.
    ASSERT_NE(MenuNavigation::Flow(), MenuNavigation::FlowType::PreMatch);

    // Without an opponent the mode moves to the running period, and the match cannot start yet.
    downloaded();
    EXPECT_EQ(mode->GetCompetitionInstanceId(), "p1");
    EXPECT_NE(MenuNavigation::Flow(), MenuNavigation::FlowType::PreMatch);

    auto upload = std::make_shared<TransferableDeck>();
    upload->CreateFromOnlineDeck(Manager().GetDeck());
    auto record = std::make_shared<LeagueOpponentData>();
    record->GameData = Engine::ToNrbf(*upload);
    record->OpponentName = "Jo";
    record->UniqueIdentifier = "rival";
    ASSERT_TRUE(mode->ExtractDownloadedOpponent(record));
    downloaded();
    EXPECT_EQ(MenuNavigation::Flow(), MenuNavigation::FlowType::PreMatch);
    screen.Populate(false);
    EXPECT_TRUE(screen.ContinueButton->Object().IsActiveSelf());

    // Away from the screen it no longer listens.
    menu.SetActive(false);
    // Moves the mode off the running period on purpose. A screen that still listened would react
    // to the event by putting it back on p1, as it did above, so staying on p0 proves that it has
    // unsubscribed.
    mode->SetNewCompetitionId("online_league", "p0");
    downloaded();
    EXPECT_EQ(mode->GetCompetitionInstanceId(), "p0");
}

}  // namespace
