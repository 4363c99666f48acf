/*
 * Lets the real human controls stand idle until the autopilot takes over, then checks how it
 * skates with the puck near the goal. SetUp must mark the side as human before Stage and wait for
 * the autopilot before a test places its players. A separate test checks the set of points from
 * which the step away from a chaser is chosen.
 */
#include "controls/human/human_game_controls.h"
#include "engine/content/resources.h"
#include "players/on_puck/autoplay_states.h"
#include "players/players_test.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserSettings;
using Shell::UserSettingsAccessor;
using Shell::UserStatsAccessor;

using WexmoorGameControls::HumanGameControls;

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

/// The real controls, with nobody at them.
class AutopilotTest : public PlayersTest {
protected:
    void SetUp() override {
        // The snapshot of the controls settings is taken before the assists level is changed.
        UserSettingsAccessor::Instance().SnapshotCurrentKeyValuePairControlsData();
        UserSettingsAccessor::Instance().SetAssistsLevel(
            UserSettings::AssistsLevelType::Simplified);
        UserStatsAccessor::MatchStarted();
        generator->OtherObserverTemplates = {
            Resources::LoadTemplate("controls/human_controls")->GetComponent<HumanGameControls>()};
        (GetParam() ? generator->HomeTeamSetup : generator->AwayTeamSetup).IsHuman = true;
        Stage();
        GivePuck(Our(), At(0, 0));
        // Nobody touches the controls, so the autopilot must take over within ten seconds. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(RunUntil([&] { return Us().userControls->AutopilotActive(); }, 10));
        Launch({}, {});
    }
};
INSTANTIATE_TEST_SUITE_P(Players, AutopilotTest, kBothDirections);

TEST_P(AutopilotTest, RunsPastThePostAndBackToTheFrontWithoutShooting) {
    const Player& carrier = JoinWithPuck(Our(), At(-3, 10));
    std::vector<int> modes;
    Watch(12, [&] {
        EXPECT_EQ(match->PossessionPlayer(), &carrier);
        // Records a movement mode only when it differs from the last one noted. Being in the "In
        // Front Of Goal" state is noted as 12 before the reported mode, so a frame in which the
        // two differ leaves both in the list.
        const int mode = carrier.stateManager->GetMovementMode();
        const bool isIn12 = IsIn(carrier, "In Front Of Goal");
        for (const int seen : {isIn12 ? 12 : mode, mode}) {
            if (modes.empty() || modes.back() != seen) modes.push_back(seen);
        }
    });
    // The four must appear next to each other and in this order, anywhere in the list.
    const std::array round{12, 13, 14, 12};
    EXPECT_FALSE(std::ranges::search(modes, round).empty()) << testing::PrintToString(modes);
}

TEST_P(AutopilotTest, StepsAwayFromAChaserWhoHasThePostsCovered) {
    // The chaser starts 2.5 m away (1.5 across, 2 along), so ending more than 3 m apart means that
    // the carrier really moved off.
    Place(Their(), At(-1.5f, 20));
    Place(Their(Position::LeftDefend), At(3, 24));
    const Player& carrier = JoinWithPuck(Our(), At(0, 18));
    Wake(Their());
    Their().stateManager->Reset();
    Their().stateManager->SetPlayerChaser(true);
    RunSeconds(0.8f);
    EXPECT_TRUE(IsIn(carrier, "In Front Of Goal"));
    EXPECT_GT(Distance(carrier.RinkPosition(), Their().RinkPosition()), 3);
    EXPECT_LT(Where(carrier).y, 19);
}

TEST(ChaserCircleTest, NeverRetreatsTowardsCentreOrThroughTheBoards) {
    ChaserCircleTargetPointSet steps({12, 13});
    // Straight away from (10, 16) would lead to a larger x and a smaller y. The bounds allow at
    // most 1 m either way from the start at (12, 13). From (0, 9) no point qualifies at all.
    steps.MeasureFrom({10, 16});
    const Vector2 safest = steps.GetSafestPoint().value();
    EXPECT_LE(safest.x, 13);
    EXPECT_GE(safest.y, 12);
    EXPECT_TRUE(ChaserCircleTargetPointSet({0, 9}).AllPositionsIllegal());
}

}  // namespace
}  // namespace Testing
