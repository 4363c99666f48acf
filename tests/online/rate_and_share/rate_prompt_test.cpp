/*
 * Tests when the game may ask for a rating, and how the numbers behind that decision outlast a
 * restart. The fixture puts the manager into a scene of its own and moves a simulated clock
 * between frames, so that hours pass within a test. The last test covers 64-bit numbers, which are
 * kept as two preference entries.
 */
#include <gtest/gtest.h>

#include "backend/api/simulation.h"
#include "engine/scene/scenes.h"
#include "engine/serial/preferences.h"
#include "online/rate_and_share/rate_and_share_manager.h"
#include "support/application_test.h"

namespace {

using WexmoorGames::RateAndShare::RateAndShareManager;
using WexmoorGames::RateAndShare::RateAndShareStats;

class RatePromptTest : public Testing::ApplicationTest {
protected:
    RatePromptTest() {
        WriteContent("trial/rate.yaml", R"(
objects:
  - {name: Rate, components: {RateAndShareManager: {PromptMenu: online/rate_and_share/rate_prompt}}}
)");
        Engine::Scenes::LoadNow("trial/rate");
        RunFrames();
        rate = RateAndShareManager::Instance();
    }
    // Frames must follow the jump, because a session gap is measured from one frame to the next.
    void Move(int64_t seconds) {
        Tolvane::Native::tolvaneSimulation_moveClock(seconds);
        RunFrames();
    }
    /// What the hub does when it refreshes.
    bool Offer() {
        rate->AllowShowPromptThisFrame();
        RunFrames();
        const bool shown = rate->IsPromptActive();
        // The prompt is closed after its state was read, so that the next offer starts without
        // one. Hiding does not count as having rated, or the later offers would fail.
        rate->HidePromptForRating();
        return shown;
    }

    RateAndShareManager* rate = nullptr;
};

TEST_F(RatePromptTest, ThreePromptsAVersionEighteenHoursApartOnlyWhenAllowedAndNotOnceRated) {
    EXPECT_EQ(rate->Stats().SessionCount(), 1);
    EXPECT_FALSE(Offer());  // just installed
    Move(4 * 60);
    EXPECT_FALSE(Offer());
    Move(6 * 60);                          // ten minutes since install and since the start
    EXPECT_FALSE(rate->IsPromptActive());  // not allowed this frame
    EXPECT_TRUE(Offer());
    Move(17 * 3600);
    EXPECT_FALSE(Offer());
    Move(3600);
    EXPECT_TRUE(Offer());
    Move(18 * 3600);
    EXPECT_TRUE(Offer());
    Move(18 * 3600);
    EXPECT_FALSE(Offer());  // three this version
    EXPECT_EQ(rate->Stats().PromptCount(), 3);

    // Forcing still needs a moment the game allows, and then shows even past the limit.
    rate->ForceDisplay();
    RunFrames(3);
    EXPECT_FALSE(rate->IsPromptActive());
    EXPECT_TRUE(Offer());
    // The forced display is used up by one showing, after which the limit of three holds again.
    EXPECT_FALSE(Offer());
}

TEST_F(RatePromptTest, RatingClosesThePromptAndEndsAskingForThisVersionOverARestart) {
    Move(11 * 60);
    rate->AllowShowPromptThisFrame();
    RunFrames();
    ASSERT_TRUE(rate->IsPromptActive());
    auto* menu = Engine::Scenes::FindComponent<WexmoorGames::RateAndShare::RatePromptMenu>();
    ASSERT_NE(menu, nullptr);
    menu->OnRateAppPressed();
    EXPECT_FALSE(rate->IsPromptActive());
    EXPECT_TRUE(rate->Stats().HasRatedThisVersion());

    Restart();
    Engine::Scenes::LoadNow("trial/rate");
    RunFrames();
    // The pointer from before the restart must not be used any more, so the manager is fetched
    // from the newly loaded scene.
    rate = RateAndShareManager::Instance();
    EXPECT_EQ(rate->Stats().SessionCount(), 3);  // the clock's jump was a session of its own
    // Nineteen hours exceed the 18-hour gap and one prompt is below the limit of three, so it is
    // the stored rating that holds the offer back.
    Move(19 * 3600);
    EXPECT_FALSE(Offer());
}

TEST_F(RatePromptTest, AGapOfMoreThanFiveMinutesBetweenFramesIsANewSession) {
    Move(300);
    EXPECT_EQ(rate->Stats().SessionCount(), 1);
    Move(301);
    EXPECT_EQ(rate->Stats().SessionCount(), 2);
}

TEST_F(RatePromptTest, LargeCountsSurviveTheirTwoHalves) {
    // 0x80000001 has the top bit of its low half set, which must not spread into the high half,
    // and 0x123456789 needs both halves. -5 has to come last, as the checks below rely on its low
    // half, 0xFFFFFFFB, still being stored.
    for (const int64_t value :
         {int64_t{0}, int64_t{0x80000001}, int64_t{0x1'2345'6789}, int64_t{-5}}) {
        RateAndShareStats::WriteInt64("trial", value);
        EXPECT_EQ(RateAndShareStats::ReadInt64("trial", 7), value);
    }
    Engine::Preferences::Remove("trial_h");
    EXPECT_EQ(RateAndShareStats::ReadInt64("trial", 7), 0xFFFFFFFB);  // a missing top half is 0
    Engine::Preferences::Remove("trial_l");
    // Without the low half the number counts as never written, and the caller's default of 7 comes
    // back.
    EXPECT_EQ(RateAndShareStats::ReadInt64("trial", 7), 7);
}

}  // namespace
