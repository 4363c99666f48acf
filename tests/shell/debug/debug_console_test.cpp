/*
 * Drives the debug options by category and name and checks what they do to the running game: frame
 * rate, cash, time scale, score, clock and fouls. The tests mostly call an option's own callbacks,
 * so they need neither debug access nor an open console. Those that act on a match start one and
 * first wait until it is in play. Access, the button and the opening of the console are tested
 * separately from the options, as is the order in which categories and options are listed.
 */
#include "shell/debug/debug_console.h"

#include <gmock/gmock.h>

#include "club/economy_controller.h"
#include "engine/core/time.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"
#include "match/rules/body_check_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "online/tolvane_cloud_controller.h"
#include "players/player.h"
#include "sdk/economy/currency.h"
#include "shell/debug/debug_button.h"
#include "shell/debug/debug_options.h"
#include "shell/debug/sr_options.h"

using Shell::DebugButton;
using Shell::DebugConsole;
using Shell::DebugOption;
using Shell::DebugOptions;
using Shell::SROptions;

using Online::TolvaneCloudController;

using Club::EconomyController;

namespace {

using namespace HockeyBase;

class DebugConsoleTest : public Testing::FrontEndTest {
protected:
    // Runs the option's action directly, without the console. The assertion leaves this helper
    // alone when the option is missing: the test is marked as failed, but its next line still
    // runs.
    static void Press(const char* category, const char* name) {
        const DebugOption* option = DebugOptions::Find(category, name);
        ASSERT_TRUE(option) << name;
        option->press();
    }
    static void Set(const char* category, const char* name, float value) {
        const DebugOption* option = DebugOptions::Find(category, name);
        ASSERT_TRUE(option) << name;
        option->setNumber(value);
    }
    // Inactive objects are included because the button is inactive as long as debug access has not
    // been granted.
    static DebugButton& Button() {
        return *Engine::Scenes::FindComponent<DebugButton>(Engine::Inactive::Include);
    }
    static void GrantAccess() {
        // The button does not react within this call, so callers run two frames before they look
        // at it or open the console.
        TolvaneCloudController::Instance()->OnlyEnableDebuggerIfCloudGrantsDebugAccess = false;
    }
};

TEST_F(DebugConsoleTest, WithoutDebugAccessThereIsNoButtonAndNothingOpens) {
    RunFrames(2);
    EXPECT_FALSE(Button().Object().IsActiveInHierarchy());
    // Calling the handler directly shows that the click itself is refused, not merely that the
    // button is hidden.
    Button().OnClick();
    EXPECT_FALSE(DebugConsole::Instance()->IsOpen());

    GrantAccess();
    RunFrames(2);
    EXPECT_TRUE(Button().Object().IsActiveInHierarchy());
    Button().OnClick();
    EXPECT_TRUE(DebugConsole::Instance()->IsOpen());
    // A console opened for the first time starts on the first category of the sorted list.
    EXPECT_EQ(DebugConsole::Instance()->ChosenCategory(), DebugOptions::Categories().front());
}

// Each folder registers its own options; a category that several of them fill keeps its order
// whichever registers first.
TEST_F(DebugConsoleTest, CategoriesAreAlphabeticalAndOptionsInTheirOrder) {
    const std::vector<std::string> categories = DebugOptions::Categories();
    // Strings compare by character code and a prefix sorts first, so "Match" comes before "Match -
    // Penalties".
    EXPECT_TRUE(std::ranges::is_sorted(categories));
    const struct {
        const char* category;
        std::vector<std::string> names;
    } kOrders[] = {
        {"Match - Penalties",
         {"Penalise Player Position", "Penalise Human Team?", "Offside", "Icing",
          "Check From Behind", "Tripping", "Charging"}},
        {"Game Logic",
         {"ResetObjectives", "ResetTutorialsExceptMatch", "ResetSwapPlayersTutorial"}},
        {"Economy",
         {"Cash Amount", "Add Cash", "Pucks Amount", "Add Pucks", "Injury Chance (per 1000)"}},
    };
    for (const auto& [category, names] : kOrders) {
        std::vector<std::string> found;
        // The names are gathered in listing order and compared as a whole, so a missing,
        // additional or swapped option fails the test.
        for (const DebugOption* option : DebugOptions::In(category)) found.push_back(option->name);
        EXPECT_EQ(found, names) << category;
    }
}

TEST_F(DebugConsoleTest, MatchOptionsInTheMenusDoNothing) {
    for (const char* category : {"Match", "Match - Penalties"}) {
        for (const DebugOption* option : DebugOptions::In(category)) {
            // An option may have no press action, for instance one that holds a number, so it is
            // tested before the call.
            if (option->press) option->press();
        }
    }
    EXPECT_FALSE(SROptions::RunningMatch());
}

TEST_F(DebugConsoleTest, TheFixedStepAndVerticalSyncRefuseRatesOfZeroOrBelow) {
    for (const float refused : {0.0F, -30.0F}) {
        // The step is one divided by the rate: zero has no usable step and -30 would give a
        // negative one. Both must leave the default step in place.
        Set("Match", "Fixed Framerate", refused);
        EXPECT_FLOAT_EQ(Engine::Time::FixedDelta(), Engine::Time::kFixedDelta) << refused;
    }
    Set("Match", "Fixed Framerate", 30);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDelta(), 1.0F / 30);
    EXPECT_FLOAT_EQ(DebugOptions::Find("Match", "Fixed Framerate")->number(), 30);
    // The step is static engine state, so the test does not leave its 30 behind.
    Set("Match", "Fixed Framerate", 60);

    // A negative count ends up as 0 instead of being stored as -1, while 2 is taken as it is.
    Set("Match", "V Sync Count", -1);
    EXPECT_EQ(Engine::Quality().VSyncCount, 0);
    Set("Match", "V Sync Count", 2);
    EXPECT_EQ(Engine::Quality().VSyncCount, 2);
    Set("Match", "V Sync Count", 1);
}

TEST_F(DebugConsoleTest, CashIsGrantedByTheAmountSet) {
    const auto cash = EconomyController::Instance()->GetCashCurrency();
    const int64_t before = cash->Balance();
    // The button grants whatever "Cash Amount" holds. That is still zero here, so the balance
    // stays put; after 2500 is set, the same press adds 2500.
    Press("Economy", "Add Cash");
    EXPECT_EQ(cash->Balance(), before) << "nothing to grant yet";
    Set("Economy", "Cash Amount", 2500);
    Press("Economy", "Add Cash");
    EXPECT_EQ(cash->Balance(), before + 2500);
}

// The console's factor is one entry among the others: a pause stops time on top of it and leaves
// it when it goes, and the open console stops the match beneath it.
TEST_F(DebugConsoleTest, TheTimescaleOptionAndTheOpenConsoleTakeTheirPlaceInTheStack) {
    Match& match = StartMatch();
    // Play must be running before time is scaled. The assertion ends the test if that state is not
    // reached within the limit.
    ASSERT_TRUE(RunUntil(
        [&] { return match.StateManager->StateMachine.CurrentPath() == "Period.InPlay"; }, 60));
    Set("Match", "Timescale", 0.5f);
    EXPECT_EQ(Engine::Time::Scale(), 0.5f);

    match.OnPauseRequest();
    // Set during the pause, the new factor is stored but has no effect yet: the scale stays 0
    // while the option already reads 0.25. The resume then brings 0.25 into force, not the earlier
    // 0.5.
    Set("Match", "Timescale", 0.25f);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_FLOAT_EQ(DebugOptions::Find("Match", "Timescale")->number(), 0.25f);
    match.OnResumeRequest();
    EXPECT_EQ(Engine::Time::Scale(), 0.25f);

    GrantAccess();
    RunFrames(2);
    DebugConsole::Instance()->Open();
    ASSERT_TRUE(DebugConsole::Instance()->IsOpen());
    // The match clock is compared exactly across thirty frames, which shows that the match itself
    // stands still and not just the reported scale.
    const float remaining = match.StateManager->timeKeeping->remainingTime;
    RunFrames(30);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_EQ(match.StateManager->timeKeeping->remainingTime, remaining);
    DebugConsole::Instance()->Close();
    // Closing the console takes away its own stop and no more, so the factor set before it opened
    // applies again.
    EXPECT_EQ(Engine::Time::Scale(), 0.25f);
}

TEST_F(DebugConsoleTest, GoalsClockAndFoulsActOnTheMatch) {
    Match& match = StartMatch();
    ASSERT_TRUE(RunUntil(
        [&] { return match.StateManager->StateMachine.CurrentPath() == "Period.InPlay"; }, 60));
    Press("Match", "+1 Human Goal");
    EXPECT_EQ(match.HumanTeam()->score, 1);
    Press("Match", "Infinite Time");
    // Ending the period sets the clock to 1 even though infinite time was switched on just before.
    Press("Match", "End Period");
    EXPECT_EQ(match.StateManager->timeKeeping->remainingTime, 1);

    // A side with two in the sin bin takes no further foul.
    SinBinKeeping& sinBin = *match.StateManager->sinBinKeeping;
    const PlayerList& computers = match.AITeam()->ActiveRinkPlayers();
    // Delays one penalty after another until the rules allow this side no further foul. The cap of
    // five keeps the loop finite, and the assertion after it reports if the limit was never
    // reached.
    for (int i = 0; sinBin.IsFoulPossible(match.AITeam()) && i < 5; ++i)
        sinBin.DelayPenalty(computers[i], false, StopPlayInfo::Reason::Tripping);
    ASSERT_FALSE(sinBin.IsFoulPossible(match.AITeam()));
    int fouls = 0;
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // returns. It is registered under this fixture, which is also the key for removing it.
    match.StateManager->bodyCheckKeeping->OnCheckingFromBehind.Add(
        this, [&fouls](const CheckingFromBehindInfo&) { ++fouls; });
    // The refusal is reported as an error during the press, so the expectation comes first. The
    // counter staying at 0 shows that no foul was announced.
    ExpectError("sinBinKeeping reports foul is not possible!");
    Press("Match - Penalties", "Check From Behind");
    EXPECT_EQ(fouls, 0);
    match.StateManager->bodyCheckKeeping->OnCheckingFromBehind.Remove(this);
}

}  // namespace
