/*
 * Checks which players have their animation, brain, body, rendering and colliders running as they
 * rest, come on, serve a penalty or wait for a shootout. The scenarios move a match to a given
 * state, pick players out of our squad, and compare their components with what the enabler
 * reports. Who stays on is settled on the way into a state, so extra men and lines have to be set
 * before the match is run on to it. The last scenario works the enabler by hand to check its
 * delay.
 */
#include "players/player_enabler.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/hockey_player_ik.h"
#include "players/motion/hockey_player_motion.h"
#include "players/players_test.h"
#include "presentation/atmosphere/markers/player_spotlight.h"
#include "presentation/replay/animator_recorder.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

class PlayerEnablerTest : public PlayersTest {
protected:
    static PlayerEnabler& EnablerOf(const Player& player) {
        return *player.Object().GetComponent<PlayerEnabler>();
    }

    // Looks at the animator alone, which can be on while the rest of him is still off, so true
    // here promises less than ExpectWhole does.
    static bool IsActive(const Player& player) {
        return player.Object().GetComponent<Animator>()->IsEnabled();
    }

    /// Everything that the enabler switches, in either direction, agrees with it.
    static void ExpectWhole(const Player& player, bool whole) {
        SCOPED_TRACE(player.FullName());
        EXPECT_EQ(EnablerOf(player).Enabled(), whole);
        EXPECT_EQ(IsActive(player), whole);
        EXPECT_EQ(player.Object().GetComponent<AnimatorRecorder>()->IsEnabled(), whole);
        EXPECT_EQ(player.Object().GetComponent<HockeyPlayerIK>()->IsEnabled(), whole);
        EXPECT_EQ(player.Object().GetComponentInChildren<SkinnedMeshRenderer>()->IsEnabled(),
                  whole);
        // Colliders on inactive child objects count too, or one left in the wrong state there
        // would go unnoticed.
        for (const Collider* collider :
             player.Object().GetComponentsInChildren<Collider>(Inactive::Include))
            EXPECT_EQ(collider->IsEnabled(), whole) << collider->Object().Name();
    }

    /// Those of our squad who are neither on the ice nor in the sin bin, in squad order.
    std::vector<Player*> Resting() const {
        std::vector<Player*> resting;
        for (Player* player : Us().AllInactivePlayers()) {
            // Goes by the position in his player data, not by the one he holds in a line.
            if (!player->sinBinned && player->playerData->position != Position::GoalieOrExtra)
                resting.push_back(player);
        }
        return resting;
    }

    static Animator& BrainOf(const Player& player) {
        // This animator sits on the state manager's object and runs the brain's states; IsActive
        // reads the one on the player's own object.
        return *player.stateManager->Object().GetComponent<Animator>();
    }

    int IndexOf(const Player& player) const {
        // Squad indexes are what ExtraManIndexes and LinePlayerIndexes hold. A player from the
        // other team would give the size of the squad, not -1.
        return static_cast<int>(std::ranges::find(Us().players, &player) - Us().players.begin());
    }
};
INSTANTIATE_TEST_SUITE_P(Players, PlayerEnablerTest, kBothDirections);

TEST_P(PlayerEnablerTest, AtAFaceoffKeepsOnOnlyThoseWhoMayComeOnInPlay) {
    for (const bool firstExtraManIsOnTheIce : {false, true}) {
        SCOPED_TRACE(firstExtraManIsOnTheIce);
        MakeGenerator();
        StartPlay();
        Player& penalised = Our(Position::LeftWing);
        Us().SendToSinBin(penalised);
        manager->StopPlayNormal({});
        ASSERT_TRUE(RunToState("Period.OutOfPlay.PrepareFaceoff"));

        const std::vector<Player*> resting = Resting();
        // Two resters can be named as extra men, and a third is needed to show that the others go
        // off.
        ASSERT_GE(resting.size(), 3u);
        Player& firstExtra = firstExtraManIsOnTheIce ? Our(Position::RightWing) : *resting[0];
        // Has to be in place before the faceoff state is entered. Only the first listed man who is
        // not already on the ice is kept ready: if the first one is resting, he is chosen and
        // resting[1] goes off; if the first one is playing, the choice falls to resting[1].
        Us().teamData->ExtraManIndexes = {IndexOf(firstExtra), IndexOf(*resting[1])};
        ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
        // He is off the ice but may return during play, so he is not switched off.
        EXPECT_TRUE(EnablerOf(penalised).Enabled());
        // An extra man who rested earlier gets only his animator back, and the rest when shown.
        EXPECT_TRUE(IsActive(firstExtra));
        EXPECT_EQ(IsActive(*resting[1]), firstExtraManIsOnTheIce);
        ExpectWhole(*resting[2], false);
        for (const Player* player : manager->ActiveRinkPlayers()) ExpectWhole(*player, true);
    }
}

TEST_P(PlayerEnablerTest, ALineSwitchedOffAtAFaceoffComesOnWholeInPlay) {
    StartPlay();
    const std::vector<Player*> resters = Resting();
    // Not every rester is off, since an extra man may be kept ready, so this looks for one who
    // really is.
    const auto off = std::ranges::find_if(
        resters, [](const Player* player) { return !EnablerOf(*player).Enabled(); });
    ASSERT_NE(off, resters.end());
    Player& resting = **off;

    const auto& lines = Us().teamData->RegularLines;
    const auto line = std::ranges::find_if(lines, [&](const auto& line) {
        return std::ranges::count(line.LinePlayerIndexes, IndexOf(resting)) > 0;
    });
    ASSERT_NE(line, lines.end());
    // The line's place in RegularLines is the number that PrepareLineChange takes, hence the
    // search by squad index above.
    Us().PrepareLineChange(static_cast<int>(line - lines.begin()));
    Us().DoLineChange(false);
    for (const Player* player : Us().ActiveRinkPlayers()) ExpectWhole(*player, true);
    // What was off before he was switched off stays so.
    EXPECT_FALSE(SpotlightOf(resting)->Object().GetComponent<Renderer>()->IsEnabled());
    const Vector2 start = resting.RinkPosition();
    RunSeconds(3);
    // Enabled components alone do not prove that he works; moving more than a metre in 3 s shows
    // his brain and body running.
    EXPECT_GT(Distance(resting.RinkPosition(), start), 1) << "frozen";
}

TEST_P(PlayerEnablerTest, TheShootoutLineIsWholeAndNobodyElseIsOn) {
    PlayToShootout();
    ASSERT_TRUE(RunToState("Shootout.SkateOn"));
    for (const Player* player : Us().players) {
        // The prepared line, not the players on the ice, decides who should be on at this point.
        const bool inLine = std::ranges::count(Us().PreparedLinePlayers(), player) > 0;
        if (inLine) ExpectWhole(*player, true);
        if (!inLine) EXPECT_FALSE(IsActive(*player)) << player->FullName();
    }
    ASSERT_TRUE(RunToState("Shootout.InPlay"));
    EXPECT_TRUE(EnablerOf(*match->ShootingTeam->CurrentShootoutTaker()).Enabled());
}

TEST_P(PlayerEnablerTest, SwitchesTheDelayedBehavioursOffOnlyWhenHeStaysOff) {
    // With a delay of N frames, the passes stay off for N - 5 and N + 5, one on each side of the
    // moment when the delayed part goes off.
    for (const int framesOff : {PlayerEnabler::kTotalDelayCountBeforeDisable - 5,
                                PlayerEnabler::kTotalDelayCountBeforeDisable + 5}) {
        SCOPED_TRACE(framesOff);
        // The second pass reuses the match, which works because the first leaves the skater
        // enabled.
        if (!match) StartPlay();
        const Player& skater = Our();
        PlayerEnabler& enabler = EnablerOf(skater);
        const auto& body = *skater.Object().GetComponent<HockeyPlayerMotion>();
        const bool staysOff = framesOff > PlayerEnabler::kTotalDelayCountBeforeDisable;

        enabler.SetPlayerEnabled(false);
        // The IK goes off at once, while the body and the brain wait for the delay.
        EXPECT_FALSE(skater.Object().GetComponent<HockeyPlayerIK>()->IsEnabled());
        RunFrames(framesOff);
        if (!staysOff) enabler.SetPlayerEnabled(true);
        // In the short pass this runs to frame 2N - 5, well beyond the original deadline, so a
        // countdown that enabling had failed to cancel would show.
        RunFrames(PlayerEnabler::kTotalDelayCountBeforeDisable);
        EXPECT_EQ(body.IsEnabled(), !staysOff);
        EXPECT_EQ(BrainOf(skater).IsEnabled(), !staysOff);
        enabler.SetPlayerEnabled(true);
        // No frame has run since the call, so the body must come back at once, without a delay of
        // its own.
        EXPECT_TRUE(body.IsEnabled());
    }
}

}  // namespace
}  // namespace Testing
