#include <fmt/format.h>

#include "engine/core/time.h"
#include "sdk/community/device/timing.h"
#include "sdk/economy/offer.h"
#include "sdk/economy_test.h"

namespace Testing {

namespace {

using namespace Tolvane::Economy;

/// Everything that the clock can change: the seconds left on each timer, and the balances that
/// regenerate.
struct Standing {
    int64_t pack, crate, energy, nextEnergy, rewards, nextRewards;

    /// The same balances, and the same timers give or take the few seconds that the frames
    /// between two looks take.
    bool operator==(const Standing& other) const {
        constexpr int64_t kSlack = 3;
        const auto near = [](int64_t a, int64_t b) { return std::abs(a - b) <= kSlack; };
        return energy == other.energy && rewards == other.rewards && near(pack, other.pack) &&
               near(crate, other.crate) && near(nextEnergy, other.nextEnergy) &&
               near(nextRewards, other.nextRewards);
    }
    friend std::ostream& operator<<(std::ostream& out, const Standing& standing) {
        return out << fmt::format(
                   "pack {}s, crate {}s, energy {} (next {}s), rewards {} (next {}s)",
                   standing.pack, standing.crate, standing.energy, standing.nextEnergy,
                   standing.rewards, standing.nextRewards);
    }
};

/// The clock moved by `moves`, three times over; `standing` is what that must leave after every
/// move, and `offers` how often the once-a-day offer can be bought on the way.
struct Trip {
    const char* name;
    std::vector<double> moves;
    Standing standing;
    int offers;
    bool acrossRestarts = false;

    friend void PrintTo(const Trip& trip, std::ostream* out) { *out << trip.name; }
};

constexpr Standing kAsItWentIn{10'740, 1140, 0, 540, 0, 71'940};
constexpr Standing kAnHourLater{7140, 0, 6, 540, 0, 68'340};
constexpr Standing kADayLater{0, 0, 9, 0, 1, 0};

class TimersTest : public EconomyTest {
protected:
    static std::shared_ptr<OfferCurrencyExchange> Offer() {
        return std::dynamic_pointer_cast<OfferCurrencyExchange>(OfferCollection::GetDailyOffer(1));
    }
    static int64_t SecondsLeft(const char* item) {
        return Root()->Items.GetVirtualItem(item)->RemainingDeliveryTime().count();
    }
    static Standing Now() {
        return {SecondsLeft("Timer"),
                SecondsLeft("Crate"),
                Balance("Energy"),
                static_cast<int64_t>(Money("Energy")->NextRegenerateTime().count()),
                Balance("Rewards"),
                static_cast<int64_t>(Money("Rewards")->NextRegenerateTime().count())};
    }
    /// A pack's unlock timer and a delivery under way, and energy and the free rewards spent.
    static void StartTimers() {
        ASSERT_TRUE(Info("Timer")->Gift(Root(), false, false, false));
        ASSERT_TRUE(Info("Crate")->Buy(Root(), false, false));
        Money("Energy")->DeductCurrency("PlayGame", 9);
        Money("Rewards")->DeductCurrency("claimed", 1);
    }
};

class ClockTest : public TimersTest, public testing::WithParamInterface<Trip> {};

// A pack's unlock timer and a delivery under way, energy and the free rewards spent, and the
// once-a-day offer bought: a minute later the clock is moved.
TEST_P(ClockTest, MovingTheClockGainsNothingAndTakesNothing) {
    const Trip& trip = GetParam();
    StartTimers();
    ASSERT_TRUE(Offer()->Buy());
    Native::tolvaneSimulation_moveClock(60);
    ASSERT_EQ(Now(), kAsItWentIn);

    int offers = 0;
    for (int round = 0; round < 3; ++round) {
        for (const double move : trip.moves) {
            if (trip.acrossRestarts) {
                Reopen(move);
            } else {
                Native::tolvaneSimulation_moveClock(static_cast<int64_t>(move));
            }
            Pump();
            EXPECT_EQ(Now(), trip.standing) << "round " << round << ", moved " << move << "s";
            offers += Offer()->Buy();
        }
    }
    EXPECT_EQ(offers, trip.offers);
}

INSTANTIATE_TEST_SUITE_P(
    Trips, ClockTest,
    testing::Values(Trip{"BackADayAndForward", {-kDay, kDay}, kAsItWentIn, 0},
                    Trip{"BackAnHourAndForward", {-kHour, kHour}, kAsItWentIn, 0},
                    Trip{"BackADayAndForwardAcrossRestarts", {-kDay, kDay}, kAsItWentIn, 0, true},
                    Trip{"ForwardAnHourAndBack", {kHour, -kHour}, kAnHourLater, 0},
                    Trip{"ForwardADayAndBack", {kDay, -kDay}, kADayLater, 1}),
    [](const testing::TestParamInfo<Trip>& info) { return info.param.name; });

/// A clock that stood a year ahead while the timers ran, and was then put right: it stands behind
/// the time that they have reached until it catches up.
class ClockPutRightTest : public TimersTest {
protected:
    static constexpr double kYear = 365 * kDay;

    static double SecondsToNewOffers() {
        return OfferCollection::DailyOfferExpiry().SecondsSince(
            Tolvane::Device::Timing::CurrentTime());
    }
};

TEST_F(ClockPutRightTest, TimersRunAsTheGameRunsAndNothingCountsTwiceWhenTheClockCatchesUp) {
    Native::tolvaneSimulation_moveClock(static_cast<int64_t>(kYear));
    Pump();
    StartTimers();
    constexpr Standing kStarted{10'800, 1200, 0, 600, 0, 72'000};
    ASSERT_EQ(Now(), kStarted);

    Native::tolvaneSimulation_moveClock(-static_cast<int64_t>(kYear));
    Pump();
    const double offersEnd = SecondsToNewOffers();
    EXPECT_LE(offersEnd, kDay) << "the day's offers end on the device's clock";

    // Five minutes of play move every timer by five minutes, and the day's offers as much nearer.
    constexpr int kPlayed = 300;
    RunSeconds(kPlayed);
    constexpr Standing kPlayedOn{10'800 - kPlayed, 1200 - kPlayed, 0, 600 - kPlayed, 0,
                                 72'000 - kPlayed};
    EXPECT_EQ(Now(), kPlayedOn);
    EXPECT_NEAR(SecondsToNewOffers(), offersEnd - kPlayed, 3);

    // The clock put forward half way and then the rest: it meets the timers where they are.
    for (const double move : {kYear / 2, kYear / 2}) {
        Native::tolvaneSimulation_moveClock(static_cast<int64_t>(move));
        Pump();
        EXPECT_EQ(Now(), kPlayedOn) << "moved " << move << "s";
    }
    // From there they follow the clock again.
    Native::tolvaneSimulation_moveClock(600);
    Pump();
    EXPECT_EQ(Now(), (Standing{10'800 - kPlayed - 600, 1200 - kPlayed - 600, 1, kPlayed, 0,
                               72'000 - kPlayed - 600}));
}

// The day's offer bought a little before the day ends, with the clock a year ahead.
TEST_F(ClockPutRightTest, TheNextDaysOffersComeAsTheGameRunsAndOnlyOnce) {
    Native::tolvaneSimulation_moveClock(static_cast<int64_t>(kYear));
    Pump();
    Native::tolvaneSimulation_moveClock(static_cast<int64_t>(SecondsToNewOffers()) - 100);
    Pump();
    ASSERT_TRUE(Offer()->Buy());
    ASSERT_FALSE(Offer()->Buy());

    Native::tolvaneSimulation_moveClock(-static_cast<int64_t>(kYear));
    RunSeconds(60);
    EXPECT_FALSE(Offer()->Buy()) << "still the same day";
    RunSeconds(60);
    EXPECT_TRUE(Offer()->Buy()) << "the next day";
    EXPECT_GT(SecondsToNewOffers(), kDay - 60);

    Native::tolvaneSimulation_moveClock(static_cast<int64_t>(kYear));
    Pump();
    EXPECT_FALSE(Offer()->Buy()) << "the clock put right again brings no other day";
}

// A phone ends a game in the background by killing it: what the timers ran must be on disk.
TEST_F(ClockPutRightTest, AKillLosesOnlyTheLastFewSecondsThatTheTimersRanAndAStartCountsNoneTwice) {
    Wait(kYear);
    ASSERT_TRUE(Info("Timer")->Gift(Root(), false, false, false));
    Engine::Time::ShiftCalendar(-kYear);
    Reopen();
    const int64_t atStart = SecondsLeft("Timer");
    Shutdown();

    constexpr float kPlayed = 300;
    RunAndKill([&] {
        ASSERT_EQ(SecondsLeft("Timer"), atStart);
        RunSeconds(kPlayed);
    });
    Reopen();
    Pump();
    const int64_t afterKill = SecondsLeft("Timer");
    EXPECT_LE(afterKill, atStart - kPlayed + 10);
    EXPECT_GE(afterKill, atStart - kPlayed);

    // Closed as it should be, the next start goes on from there.
    RunSeconds(60);
    Reopen();
    Pump();
    EXPECT_NEAR(SecondsLeft("Timer"), afterKill - 60, 3);
}

TEST_F(ClockPutRightTest, TheUserIsToldOnceEachTimeTheClockFallsWellBehind) {
    using Tolvane::Device::Timing;
    // A clock corrected by a few seconds is not worth a word.
    Engine::Time::ShiftCalendar(-30);
    Pump();
    EXPECT_FALSE(Timing::TakeClockBehindNotice());
    Engine::Time::ShiftCalendar(30);

    Wait(kYear);
    ASSERT_TRUE(Info("Timer")->Gift(Root(), false, false, false));
    Engine::Time::ShiftCalendar(-kYear);
    Pump();
    EXPECT_TRUE(Timing::TakeClockBehindNotice());
    EXPECT_FALSE(Timing::TakeClockBehindNotice());
    RunSeconds(10);
    EXPECT_FALSE(Timing::TakeClockBehindNotice());

    // Closed for an hour, the timers stand; a new start tells again, and they run on.
    const int64_t atClose = SecondsLeft("Timer");
    Reopen(kHour);
    Pump();
    EXPECT_NEAR(SecondsLeft("Timer"), atClose, 3);
    EXPECT_TRUE(Timing::TakeClockBehindNotice());
    RunSeconds(60);
    EXPECT_NEAR(SecondsLeft("Timer"), atClose - 60, 3);

    // Once the clock has caught up, falling behind again is news again, unless it has caught up
    // again before anybody asked.
    Wait(kYear);
    EXPECT_NEAR(SecondsLeft("Timer"), atClose - 60 - kHour, 3);
    EXPECT_FALSE(Timing::TakeClockBehindNotice());
    Engine::Time::ShiftCalendar(-kDay);
    Pump();
    Wait(kDay);
    EXPECT_FALSE(Timing::TakeClockBehindNotice());
    Engine::Time::ShiftCalendar(-kDay);
    Pump();
    EXPECT_TRUE(Timing::TakeClockBehindNotice());
}

}  // namespace

}  // namespace Testing
