/*
 * Tests the online mode and the deck it plays with. The mode is taken from the tournament runner,
 * and the tests then write its saved progress directly and read back what it derives: tier names,
 * difficulty, scores, the next opponent and the closing of a competition instance. One test plays
 * a real match and reads the analytics log, and others check the stored form of the status and the
 * clock. The deck tests at the end build on the same fixture and rearrange the online line-up
 * beside the club's own.
 */
#include "online_competitions/mode/online_mode.h"

#include <gmock/gmock.h>

#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "competitions/match_loader.h"
#include "competitions/tournament_runner.h"
#include "engine/serial/nrbf.h"
#include "fixtures/front_end_test.h"
#include "match/match_generator.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/kit_data.h"
#include "match/teams/team_difficulty_settings.h"
#include "online_competitions/competition_data.h"
#include "online_competitions/mode/online_deck.h"

#include <set>

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineDeck;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineMode;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineModeDefinition;

using Championship::HockeyFixture;
using Championship::TournamentRunner;

using Club::Deck;
using Club::PlayerCard;
using Club::TransferableDeck;

namespace {

using WexmoorPackages::RecurringLeaderboardsAndLeagues::LeagueOpponentData;

class OnlineModeTest : public Testing::FrontEndTest {
protected:
    // The cast gives null if the runner holds another kind of mode, which is why the tests assert
    // the mode before they use it.
    OnlineModeTest() {
        TournamentRunner::Instance()->OnStartOnlineClicked();
        mode = std::dynamic_pointer_cast<OnlineMode>(TournamentRunner::Instance()->GetOnline());
    }

    /// The club's own team as another user would upload it.
    static std::shared_ptr<TransferableDeck> Upload() {
        // Each call makes a new deck, so a test can spoil one upload and still have another to
        // compare with.
        auto deck = std::make_shared<TransferableDeck>();
        deck->CreateFromOnlineDeck(Manager().GetDeck());
        return deck;
    }
    static std::shared_ptr<LeagueOpponentData> Record(std::vector<uint8_t> bytes,
                                                      std::string name = "Jo") {
        auto record = std::make_shared<LeagueOpponentData>();
        record->GameData = std::move(bytes);
        record->OpponentName = std::move(name);
        // The mode hands this identifier back as NextOpponentOnlineId once the record is accepted.
        record->UniqueIdentifier = "rival";
        return record;
    }

    std::shared_ptr<OnlineMode> mode;
};

TEST_F(OnlineModeTest, TheTierBandsNameAndDrawEachTier) {
    ASSERT_TRUE(mode);
    const OnlineModeDefinition& definition = *mode->Definition();
    struct Case {
        int tier;
        const char* name;
        int display, stars;
        const char* icon;
    };
    // Tiers count from 0, but the number shown counts from 1 within a band. Legend has no upper
    // end: tier 15 shows 1 and tier 40 shows 40 - 15 + 1 = 26, while the stars stay at 3.
    const Case cases[] = {
        {0, "Rookie 1", 1, 1, "bronze_shield"},
        {4, "Amateur 2", 2, 2, "silver_shield"},
        {15, "Legend", 1, 3, "champion_trophy"},
        {40, "Legend", 26, 3, "champion_trophy"},
    };
    for (const Case& c : cases) {
        const auto* band = definition.FindProgressionDataForTier(c.tier);
        ASSERT_TRUE(band) << c.tier;
        EXPECT_EQ(definition.GetTierName(c.tier), c.name);
        EXPECT_EQ(definition.GetDisplayTier(c.tier), c.display);
        EXPECT_EQ(band->GetNumberOfStars(c.tier), c.stars);
        EXPECT_EQ(band->IconName, c.icon);
    }
    // Tier 7 is three above the base, which holds one whole step of two, so the band gives 1 + 1 =
    // 2 stars. Tier 3 lies below the base and keeps the initial star.
    OnlineModeDefinition::ProgressionData band{.BaseTier = 4, .InitialStars = 1, .TiersPerStar = 2};
    EXPECT_EQ(band.GetNumberOfStars(7), 2);
    EXPECT_EQ(band.GetNumberOfStars(3), 1);
    // With no bands defined the name falls back to the tier counted from 1, so 6 reads "7".
    EXPECT_EQ(OnlineModeDefinition{}.GetTierName(6), "7");
    EXPECT_EQ(OnlineModeDefinition::DefaultProgression().IconName, "silver_shield");

    struct Difficulty {
        int tier, difficulty;
    };
    // These tiers sit on both sides of each boundary: difficulty rises to 1 at tier 2 and to 2 at
    // tier 8.
    for (const auto [tier, difficulty] : {Difficulty{1, 0}, {2, 1}, {7, 1}, {8, 2}}) {
        mode->SaveData()->Tier = tier;
        EXPECT_EQ(mode->GetDifficulty(), difficulty) << tier;
    }
}

TEST_F(OnlineModeTest, AWinIsWorthTheOpponentsRatingAndTheGap) {
    ASSERT_TRUE(mode);
    // The averages must be fresh before the rating is read, as the expected scores are built from
    // it. It is rounded to a whole number in the same way.
    Manager().GetDeck().Squad().RecalculateAverages();
    const float own = std::nearbyint(Manager().GetDeck().Squad().TeamAttributes.Overall);
    auto opponent = Upload();
    opponent->Squad().TeamAttributes.Overall = own + 10;
    mode->SaveData()->NextOpponent = opponent;

    HockeyFixture fixture(*mode->Definition());
    fixture.SetTeamIds(mode->GetUserTeamId(), OnlineMode::kDummyOpponentId);
    fixture.HomeTeam().Score = 3;
    fixture.AwayTeam().Score = 2;
    // The opponent's rating, the gap of 10 and 5 a goal: a club rated 60 that beats a 70 by 3-2
    // earns 70 + 10 + 15 = 95.
    EXPECT_EQ(mode->CalculateLeaderboardScore(fixture), own + 10 + 10 + 3 * 5);
    fixture.HomeTeam().Score = 2;
    fixture.AwayTeam().Score = 4;
    // A defeat brings 1 point plus its goals, here 1 + 2 * 5 = 11, with nothing for the opponent's
    // rating. Without a goal the 1 remains.
    EXPECT_EQ(mode->CalculateLeaderboardScore(fixture), 1 + 2 * 5);
    fixture.AwayTeam().Score = 2;
    fixture.HomeTeam().Score = 0;
    EXPECT_EQ(mode->CalculateLeaderboardScore(fixture), 1);
}

TEST_F(OnlineModeTest, OnlyAPlayableUploadBecomesTheNextOpponent) {
    ASSERT_TRUE(mode);
    const std::vector<uint8_t> good = Engine::ToNrbf(*Upload());
    auto shortSquad = Upload();
    shortSquad->Squad().pop_back();
    auto unknownPlayer = Upload();
    unknownPlayer->Squad()[4]->OriginalPlayerId = 123456;

    // In order: no data, data cut off halfway, bytes that are no stream at all, a squad one player
    // short, and a player id that the game doesn't know. The last two decode properly and must be
    // refused for their content.
    const std::vector<std::vector<uint8_t>> refused = {
        {},
        {good.begin(), good.begin() + static_cast<long>(good.size() / 2)},
        std::vector<uint8_t>(4096, 0x11),
        Engine::ToNrbf(*shortSquad),
        Engine::ToNrbf(*unknownPlayer),
    };
    // This runs before any good upload, since the check that no opponent is set would otherwise
    // find the earlier one.
    for (const auto& bytes : refused) {
        EXPECT_FALSE(mode->ExtractDownloadedOpponent(Record(bytes)));
        EXPECT_FALSE(mode->SaveData()->NextOpponent);
    }
    EXPECT_FALSE(mode->ExtractDownloadedOpponent(nullptr));

    ASSERT_TRUE(mode->ExtractDownloadedOpponent(Record(good, "Jo")));
    EXPECT_EQ(mode->SaveData()->NextOpponent->TeamInfo.TeamName, "Jo");
    // The abbreviation is made from the name in the record. A name shorter than three letters is
    // used whole.
    EXPECT_EQ(mode->SaveData()->NextOpponent->TeamInfo.Abbreviation, "JO");
    EXPECT_EQ(mode->SaveData()->NextOpponentOnlineId, "rival");
    ASSERT_TRUE(mode->ExtractDownloadedOpponent(Record(good, "Öster Lions")));
    // Letters are counted and not bytes: Ö takes two bytes in UTF-8, so cutting at three bytes
    // would give only "ÖS".
    EXPECT_EQ(mode->SaveData()->NextOpponent->TeamInfo.Abbreviation, "ÖST");

    // What the other user names for the arena, kit and console is taken only from our own lists.
    auto hostile = Upload();
    hostile->TeamInfo.StadiumSceneName = "../../../etc/passwd";
    hostile->TeamInfo.HomeKit.TextureName = "../../textures/secret";
    hostile->TeamInfo.CentreConsole = 999;
    ASSERT_TRUE(mode->ExtractDownloadedOpponent(Record(Engine::ToNrbf(*hostile))));
    // Odd names don't refuse the upload. They are replaced when the team data is built, so the
    // checks look at the built team.
    const auto team = mode->GetNextOpponentTeamData();
    ASSERT_TRUE(team);
    EXPECT_EQ(team->TeamId, OnlineMode::kDummyOpponentId);
    EXPECT_NE(team->StadiumSceneName, "../../../etc/passwd");
    EXPECT_NE(team->Kits.front()->KitTextureName, "../../textures/secret");
    EXPECT_LT(team->CentreConsole, 999);
}

TEST_F(OnlineModeTest, AnInstanceEndsOnceAndIsToldOnce) {
    ASSERT_TRUE(mode);
    // A reference into the live save data, so the values written below are the ones that the mode
    // works with.
    OnlineMode::ProgressData& data = *mode->SaveData();
    mode->SetNewCompetitionId("league", "p1");
    data.MatchesPlayed = 3;
    data.Tier = 2;
    // Starting again resets the match count even when both ids are the same, so the count is set
    // once more before the instance is ended.
    mode->SetNewCompetitionId("league", "p1");
    EXPECT_EQ(data.MatchesPlayed, 0);
    data.MatchesPlayed = 3;

    // Ending copies the progress into the Last fields and clears the instance id. That empty id
    // marks that nothing is open any more.
    mode->SetTournamentEnded();
    EXPECT_EQ(data.LastActiveInstanceId, "p1");
    EXPECT_EQ(data.LastMatchesPlayed, 3);
    EXPECT_TRUE(mode->GetCompetitionInstanceId().empty());
    // The tier changes between the two calls to show that a second ending archives nothing: the
    // last tier stays 2 and doesn't become 5.
    data.Tier = 5;
    mode->SetTournamentEnded();
    EXPECT_EQ(data.LastActiveTier, 2);
    EXPECT_TRUE(mode->ShouldShowTournamentEnded());
    mode->SetTournamentEndedPopupSeen();
    EXPECT_FALSE(mode->ShouldShowTournamentEnded());

    // An instance left without being closed is archived when the next one starts.
    mode->SetNewCompetitionId("league", "p2");
    data.MatchesPlayed = 1;
    mode->SetNewCompetitionId("league", "p3");
    EXPECT_EQ(data.LastActiveInstanceId, "p2");
    // The popup was marked as seen for p1, so archiving p2 has to make it due again.
    EXPECT_TRUE(mode->ShouldShowTournamentEnded());
}

TEST_F(OnlineModeTest, ItsMatchesArePlayedAndReportedAtTheTiersBand) {
    ASSERT_TRUE(mode);
    mode->SaveData()->Tier = 8;  // the hard band, where the new club's own tier is the easiest
    mode->SaveData()->NextOpponent = Upload();
    HockeyBase::Match& match = StartMatch();
    const HockeyBase::MatchGenerator& generator = *match.Generator;
    // Either side may be the user's, so the computer's setup is whichever one isn't human.
    const auto& computer =
        generator.HomeTeamSetup.IsHuman ? generator.AwayTeamSetup : generator.HomeTeamSetup;
    // Tier 8 belongs to difficulty 2. The second comparison shows that the level comes from the
    // online tier and not from the club's own.
    EXPECT_EQ(computer.TeamDifficulty->statScale,
              Championship::MatchLoader::Instance()->GetDifficulty(false, 2)->statScale);
    EXPECT_NE(
        computer.TeamDifficulty->statScale,
        Championship::MatchLoader::Instance()->GetDifficulty(false, Club().Data->Tier)->statScale);

    // A period ends, and the match is left.
    const auto state = [&] { return match.StateManager->StateMachine.CurrentPath(); };
    ASSERT_TRUE(RunUntil([&] { return state() == "Period.InPlay"; }, 60)) << state();
    // Leaves next to nothing on the clock, so the period ends by the normal rules within a few
    // frames and is reported as such.
    match.StateManager->timeKeeping->remainingTime = 0.001f;
    // Compared by prefix, so that a state nested inside Period.InPlay still counts as play.
    ASSERT_TRUE(RunUntil([&] { return !state().starts_with("Period.InPlay"); }, 5));
    match.Generator->EndMatch(HockeyBase::Match::MatchEndReason::Quit, false);
    ASSERT_TRUE(RunToHub());

    const std::string log = AnalyticsLog();
    for (const char* event : {"START_GAME", "PERIOD_END", "PLAYED_GAME"}) {
        const std::size_t at = log.find(event);
        ASSERT_NE(at, std::string::npos) << event << " is missing from\n" << log;
        // Cuts out the rest of the event's line. The added space lets the last field match too,
        // and the spaces around each pattern keep leaguelevel=8 from matching leaguelevel=80. If
        // no newline follows, substr stops at the end of the log.
        const std::string line = log.substr(at, log.find('\n', at) - at) + " ";
        EXPECT_THAT(line, testing::HasSubstr(" leaguelevel=8 ")) << line;
        EXPECT_THAT(line, testing::HasSubstr(" difficulty=\"hard\" ")) << line;
    }
    // The club goes by its one name wherever it plays as itself.
    EXPECT_THAT(log.substr(log.find("PLAYED_GAME")),
                testing::HasSubstr(" userteam=\"FRANCHISE\" "));
}

TEST(OnlineModeSaveTest, TheStatusIsStoredAsNestedInTheModeAndOldSavesStillReadIt) {
    OnlineMode::ProgressData progress;
    progress.Status = OnlineMode::CompetitionStatus::Ended;
    std::vector<uint8_t> bytes = Engine::ToNrbf(progress);
    const std::string nested = "OnlineMode+CompetitionStatus";
    const auto at = std::ranges::search(bytes, nested);
    ASSERT_FALSE(at.empty());
    // The byte before a string in the stream is its length. Finding 28 there proves that the
    // stored name is exactly this one, with no namespace in front of it.
    ASSERT_EQ(static_cast<std::size_t>(*(at.begin() - 1)), nested.size());

    // Earlier builds wrote the mode as though it were a namespace.
    const std::string dotted =
        "WexmoorPackages.RecurringLeaderboardsAndLeagues.OnlineMode.CompetitionStatus";
    // Kept as an offset because erase and insert invalidate the iterators of the search result.
    const auto name = at.begin() - bytes.begin();
    bytes.erase(bytes.begin() + name, bytes.begin() + name + std::ssize(nested));
    bytes.insert(bytes.begin() + name, dotted.begin(), dotted.end());
    // The length has to follow the new name or the reader would lose its place. The dotted name
    // has 76 characters, and a length below 128 still fits in one byte.
    bytes[static_cast<std::size_t>(name) - 1] = static_cast<uint8_t>(dotted.size());
    EXPECT_EQ(Engine::FromNrbf<OnlineMode::ProgressData>(bytes)->Status,
              OnlineMode::CompetitionStatus::Ended);
}

TEST(OnlineModeClockTest, ElapsedTimeIsARealDifferenceAcrossAMinute) {
    // The parts hold whole seconds, so the milliseconds are added as a fraction: 900 becomes 0.9
    // s.
    const auto at = [](int minute, int second, int milliseconds) {
        return Engine::DateTime::FromParts({2026, 12, 29, 6, minute, second})
            .AddSeconds(milliseconds / 1000.0);
    };
    // From 0:59.900 to 1:00.100 is 200 ms. Subtracting only the millisecond fields would give 100
    // - 900 = -800.
    EXPECT_EQ(OnlineMode::ElapsedMilliseconds(at(0, 59, 900), at(1, 0, 100)), 200);
    EXPECT_EQ(OnlineMode::ElapsedMilliseconds(at(0, 10, 0), at(0, 12, 500)), 2500);
}

}  // namespace

namespace {

using HockeyBase::PlayerPosition;

class OnlineDeckTest : public OnlineModeTest {
protected:
    // The cast to a reference throws if the mode holds another kind of deck, and the mode itself
    // must be there, so tests assert it first.
    OnlineDeck& Deck() { return dynamic_cast<OnlineDeck&>(*mode->GetDeck()); }
    /// Every club card of one position but the first `kept` plays another.
    static void Retrain(PlayerPosition from, PlayerPosition to, int kept) {
        for (PlayerCard* card : Manager().GetDeck().AllCards()) {
            // The counter drops only for cards of the given position, because && stops at the
            // first false. With kept at 2 the first two see 2 and 1 and stay, the third sees 0 and
            // is changed, and so are all after it.
            if (card->Position == from && kept-- <= 0) card->Position = to;
        }
    }
};

TEST_F(OnlineDeckTest, StartsAsTheClubsLineUpAndArrangesApart) {
    ASSERT_TRUE(mode);
    OnlineDeck& deck = Deck();
    ASSERT_EQ(deck.SquadPlayerIds.size(), 22u);
    // Both line-ups point to the same card objects. Only the order of the slots belongs to the
    // online deck.
    EXPECT_EQ(deck.Squad().At(7), Club().Squad().At(7));
    EXPECT_TRUE(mode->HasUserDeckBeenCreated());

    PlayerCard* a = deck.Squad().At(10);
    PlayerCard* b = deck.Squad().At(19);
    ASSERT_TRUE(deck.SwapPlayers(a, b));
    EXPECT_EQ(deck.Squad().At(10), b);
    EXPECT_EQ(Club().Squad().At(10), a);  // the club's own line-up stays

    PlayerCard& outsider = Sign(PlayerPosition::Center, 90);
    outsider.Provisional = true;
    // A provisional card may be offered for a swap but can't be placed. The same swap goes through
    // once the flag is cleared.
    EXPECT_TRUE(deck.CanSwapPlayers(&outsider, deck.Squad().At(7)));
    EXPECT_FALSE(deck.SwapPlayers(&outsider, deck.Squad().At(7)));
    outsider.Provisional = false;
    EXPECT_TRUE(deck.SwapPlayers(&outsider, deck.Squad().At(7)));
    EXPECT_EQ(deck.Squad().At(7), &outsider);
    EXPECT_FALSE(deck.SwapPlayers(deck.Squad().At(0), deck.Squad().At(2)));
}

TEST_F(OnlineDeckTest, AShortPositionIsFilledFromTheOtherSkaters) {
    ASSERT_TRUE(mode);
    // Leaves two left and three right defenders, too few for the line-up, so the arranging has to
    // draw on centres and wingers.
    Retrain(PlayerPosition::LeftDefend, PlayerPosition::Center, 2);
    Retrain(PlayerPosition::RightDefend, PlayerPosition::LeftWing, 3);
    ASSERT_TRUE(Deck().AutoArrange(true));
    for (int slot = 0; slot < 22; ++slot) EXPECT_TRUE(Deck().Squad().At(slot)) << slot;
    // A set drops duplicates, so a size of 22 means that no card was used to fill two slots.
    EXPECT_EQ(std::set(Deck().SquadPlayerIds.begin(), Deck().SquadPlayerIds.end()).size(), 22u);
    EXPECT_TRUE(Deck().GetPlayerForRole(Deck::SquadRole::Captain));
    EXPECT_TRUE(mode->GetTeamData(mode->GetUserTeamId()));
}

TEST_F(OnlineDeckTest, ATeamWithAnEmptySlotIsNotBuilt) {
    ASSERT_TRUE(mode);
    Retrain(PlayerPosition::Goalie, PlayerPosition::Center, 1);  // no spare goalie to mend with
    // No card has this id, so slot 1 points at nobody.
    Deck().SquadPlayerIds[1] = 424242;
    // Announced before the lookups below, which are what report the missing player.
    ExpectError("still missing from franchise");
    EXPECT_FALSE(Deck().Squad().At(1));
    // One empty slot is enough for a null result; a partly filled team is never handed to a match.
    EXPECT_FALSE(mode->GetTeamData(mode->GetUserTeamId()));
}

}  // namespace
