/*
 * Sends reports through the metrics classes and checks them in two places: the event objects,
 * which are kept and reused for each kind of report, and the analytics log they are written to.
 * Opting out of statistics must stop the custom events but let usage goals through. The later
 * tests cover the client-side usage data: what survives a relaunch, when an offer is made, and how
 * recent advert watches are counted.
 */
#include "online/metrics.h"

#include "club/cards/card_metrics.h"
#include "economy/packs/pack_metrics.h"

#include "fixtures/front_end_test.h"
#include "online/client_side_metrics_controller.h"
#include "players/failure_reports.h"
#include "sdk/community/analytics/custom_event.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::UserSettingsAccessor;

using Online::ClientSideMetricsController;
using Online::ClientSideMetricsData;
using Online::Metrics;

using Economy::Pack;

namespace {

class MetricsTest : public Testing::FrontEndTest {
protected:
    /// One report of each kind.
    static void Report() {
        Metrics::LogUsageGoal(Metrics::UsageGoal::FTF_OpenPack);
        Metrics::StartGame("Friendly", 0, nullptr);
        Economy::PackMetrics::PackUnlocked(Pack::PackType::Club, 2);
        Metrics::TutorialTackle("first", 1, 2);
    }
};

TEST_F(MetricsTest, ReportsReachTheLog) {
    Report();
    const std::string log = AnalyticsLog();
    for (const char* part :
         {"FTF_OpenPack", "Friendly", "PACK_UNLOCKED", "otherpacksinslots", "TUTORIAL_TACKLE"})
        EXPECT_NE(log.find(part), std::string::npos) << part << " is not in\n" << log;
}

TEST_F(MetricsTest, WithoutTheOptInOnlyUsageGoalsReachTheLog) {
    // Opting out comes before the reports, as the test is about what gets sent, not about removing
    // what is already in the log.
    UserSettingsAccessor::Instance().SetSendStats(false);
    Report();
    const std::string log = AnalyticsLog();
    EXPECT_NE(log.find("FTF_OpenPack"), std::string::npos);
    for (const char* part : {"Friendly", "PACK_UNLOCKED", "TUTORIAL_TACKLE"})
        EXPECT_EQ(log.find(part), std::string::npos) << part;
}

TEST_F(MetricsTest, EachKindIsReportedInItsOneObjectWithNothingLeftOfTheReportBefore) {
    using Type = Metrics::CustomEventType;
    using Action = Metrics::ObjectiveActionType;
    // This reference stays good through both reports below, because each report of a kind refills
    // the same object. The address check after the claim confirms it.
    const auto& objective = Metrics::EventOf(Type::OBJECTIVE_ACTION);
    Metrics::ObjectiveAction(Action::Visit, "daily_3", true);
    EXPECT_EQ(objective.GetAttribute<int>("forced"), 1);
    // The claim is also passed true, yet must carry no "forced" attribute. The visit before it set
    // that attribute to 1, so a refill that did not clear the object first would still show it.
    Metrics::ObjectiveAction(Action::Claim, "daily_3", true);
    EXPECT_EQ(&Metrics::EventOf(Type::OBJECTIVE_ACTION), &objective);
    EXPECT_EQ(objective.GetAttribute<std::string>("action"), "Claim");
    EXPECT_EQ(objective.GetAttribute<std::string>("objective"), "daily_3");
    EXPECT_EQ(objective.GetAttribute<int>("forced"), std::nullopt);

    // The two tackle reports keep one object each.
    Metrics::TutorialTackle("first", 1, 2);
    // The second argument of EventOf picks one of the objects kept for the same kind. One call to
    // TutorialTackle fills both: object 0 holds the type "poke" and object 1 holds the outcome, 2.
    EXPECT_NE(&Metrics::EventOf(Type::TUTORIAL_TACKLE, 0),
              &Metrics::EventOf(Type::TUTORIAL_TACKLE, 1));
    EXPECT_EQ(Metrics::EventOf(Type::TUTORIAL_TACKLE, 0).GetAttribute<std::string>("tackletype"),
              "poke");
    EXPECT_EQ(Metrics::EventOf(Type::TUTORIAL_TACKLE, 1).GetAttribute<int>("tackleoutcome"), 2);

    const std::string log = AnalyticsLog();
    // Searching from the end finds the claim rather than the visit. Only that one line is
    // examined, since the visit's line does contain "forced".
    const std::size_t claim = log.rfind("OBJECTIVE_ACTION");
    ASSERT_NE(claim, std::string::npos) << log;
    const std::string line = log.substr(claim, log.find('\n', claim) - claim);
    EXPECT_NE(line.find("objective=\"daily_3\""), std::string::npos) << line;
    EXPECT_EQ(line.find("forced"), std::string::npos) << line;
}

TEST_F(MetricsTest, APlayersFailureIsSentAsAGenericException) {
    HockeyBase::FailureReports::Report("Set CurrentSetupPositionName: 9x");
    const std::string log = AnalyticsLog();
    const std::size_t sent = log.rfind("GENERIC_EXCEPTION");
    ASSERT_NE(sent, std::string::npos) << log;
    const std::string line = log.substr(sent, log.find('\n', sent) - sent);
    // The message must arrive whole, with its spaces and colon, between the quotes of one
    // attribute.
    EXPECT_NE(line.find(R"(exception="Set CurrentSetupPositionName: 9x")"), std::string::npos)
        << line;
}

TEST_F(MetricsTest, PacksAndSeasonsAreCountedByRarityAndCurrency) {
    using Club::Card;
    using Club::CurrencyCard;
    using Type = Metrics::CustomEventType;
    Pack pack;
    pack.Type = Pack::PackType::Gold;
    pack.Tier = 2;
    pack.Cash = 100;
    // Two players of different rarities and two currency cards are enough to check the sorting:
    // each player goes to the count for its rarity, and each currency card adds its amount to the
    // total for its currency.
    pack.Cards = {
        std::make_shared<Card>(Card::CardType::Player, Card::Rarity::Gold),
        std::make_shared<Card>(Card::CardType::Player, Card::Rarity::Initial),
        std::make_shared<CurrencyCard>(Card::Rarity::Common, CurrencyCard::CurrencyType::Cash, 50),
        std::make_shared<CurrencyCard>(Card::Rarity::Common, CurrencyCard::CurrencyType::Medical,
                                       3)};
    Economy::PackMetrics::PackOpened(pack, Metrics::PackSource::Bought);
    const auto& contents = Metrics::EventOf(Type::PACK_CONTENTS);
    EXPECT_EQ(contents.GetAttribute<std::string>("packtype"), "gold");
    EXPECT_EQ(contents.GetAttribute<int>("tier"), 2);
    EXPECT_EQ(contents.GetAttribute<int>("goldplayers"), 1);
    EXPECT_EQ(contents.GetAttribute<int>("commonplayers"), 1)
        << "a starting player counts as common";
    // The pack's own cash and its cash card are added together: 100 + 50 = 150.
    EXPECT_EQ(contents.GetAttribute<int>("cashamount"), 150);
    EXPECT_EQ(contents.GetAttribute<int>("medicalamount"), 3);
    // A currency the pack does not hold is reported as 0 and not left out; a missing attribute
    // would not equal 0.
    EXPECT_EQ(contents.GetAttribute<int>("pucksamount"), 0);

    Club::CardMetrics::EndSeasonOptions season;
    // The three arrays are indexed by rarity. Each entry set here must come out under its own
    // attribute, and one left alone, such as bronze in the squad, must come out as 0.
    season.Players[static_cast<int>(Card::Rarity::Legendary)] = 2;
    season.OutOfContractTeamPlayers[static_cast<int>(Card::Rarity::Bronze)] = 1;
    season.OutOfContractSquadPlayers[static_cast<int>(Card::Rarity::Legendary)] = 3;
    Club::CardMetrics::EndSeason(season);
    const auto& end = Metrics::EventOf(Type::END_SEASON);
    EXPECT_EQ(end.GetAttribute<int>("legendaryplayers"), 2);
    EXPECT_EQ(end.GetAttribute<int>("outofcontractteambronze"), 1);
    // This attribute ends in "legend", while the one for all players begins with "legendary".
    EXPECT_EQ(end.GetAttribute<int>("outofcontractsquadlegend"), 3);
    EXPECT_EQ(end.GetAttribute<int>("outofcontractsquadbronze"), 0);
}

TEST_F(MetricsTest, PlayAndAdvertsAreRememberedAndTheLoyaltyOfferComesOnce) {
    // This holds the Instance function and not the controller, so each metrics() call after
    // Relaunch fetches the current controller instead of one from before it.
    const auto metrics = ClientSideMetricsController::Instance;
    metrics()->CoreLoopPlayed();
    metrics()->RewardedAdWatched();
    // One loop and one advert do not earn an offer. It takes the usage time set next.
    EXPECT_EQ(metrics()->CheckForClientSideOffers(), ClientSideMetricsController::kNoOffer);

    metrics()->DebugSetGameUsageTime(15900);
    const int offer = metrics()->CheckForClientSideOffers();
    ASSERT_NE(offer, ClientSideMetricsController::kNoOffer);
    // The offer counts as used once it is logged as shown. The record has to survive the relaunch
    // for the last check to find no offer.
    metrics()->LogClientSideOfferShown(offer, "Title");

    Relaunch();
    EXPECT_EQ(metrics()->CoreLoopsTotal(), 1);
    EXPECT_EQ(metrics()->RewardedAdWatchesInLast24Hours(), 1);
    EXPECT_EQ(metrics()->InterstitialAdWatchesInTotal(), 0);
    EXPECT_EQ(metrics()->CheckForClientSideOffers(), ClientSideMetricsController::kNoOffer);
}

TEST(ClientSideMetricsData, TheLastDayOfUsageSlidesThroughYesterday) {
    // Each event ends with its usage time and its day. Day 1 starts at usage 0 with watches at 100
    // and 700, and day 2 starts at 1000 with a watch at that same moment.
    ClientSideMetricsData data;
    data.RetainedDays = 2;
    data.AdWatchEvents = {{"Day", 0, 0, 1},
                          {"Rew", 0, 100, 1},
                          {"Rew", 0, 700, 1},
                          {"Day", 0, 1000, 2},
                          {"Rew", 0, 1000, 2}};
    // Today's watch counts throughout, and yesterday's count while they lie further into their day
    // than the user is into today. At 1050 the user is 50 in, so 100 and 700 both count, making 3;
    // at 1500 only 700 does, making 2; at 1800 neither does, leaving 1.
    for (const auto [usage, watches] : {std::pair(1050, 3), {1500, 2}, {1800, 1}, {9000, 1}}) {
        data.GameUsageTime = usage;
        EXPECT_EQ(data.GetEventsInLast24HoursUsageOfType("Rew"), watches) << usage;
    }
}

TEST(ClientSideMetricsData, EventsOfDayZeroAreMovedToTheFirstDay) {
    ClientSideMetricsData data;
    // The two events of day 0 move to day 1. The one of day 2 keeps its day, and the order stays
    // the same.
    data.AdWatchEvents = {{"Day", 0, 0, 0}, {"Rew", 0, 100, 0}, {"Day", 0, 1000, 2}};
    data.FixUpRetainedDaysInEvents();
    std::vector<int> days;
    for (const auto& event : data.AdWatchEvents) days.push_back(event.RetainedDay);
    EXPECT_EQ(days, (std::vector<int>{1, 1, 2}));
}

}  // namespace
