/*
 * Runs the match through its set pieces, such as faceoffs, line changes, intervals and shootouts,
 * and checks that players reach their places, leave, and come back to play. Most scenarios drive
 * the match manager from state to state and look at positions on the way; a few stage play and
 * give one skater a movement order directly. Order matters in both: locations, lines and human
 * control must be set before the state that uses them is reached. Positions compared with a setup
 * point or a bench stay in rink coordinates, and Where turns them to our view for points written
 * as we see them.
 */
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "match/rink/stadium.h"
#include "match/teams/bench.h"
#include "players/players_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

class SetPiecesTest : public PlayersTest {
protected:
    /// Everybody on the ice is shown, and gets somewhere within a few seconds of play.
    void ExpectAllPlaying() {
        std::vector<std::pair<Player*, Vector2>> still;
        for (Player* player : manager->ActiveRinkPlayers()) {
            EXPECT_TRUE(player->IsVisible());
            EXPECT_TRUE(
                player->Object().GetComponentInChildren<SkinnedMeshRenderer>()->IsEnabled());
            still.emplace_back(player, player->RinkPosition());
        }
        Watch(4, [&] {
            // A player is struck off once he has been more than 0.3 m from his start, even if he
            // returns, so only those who never got going remain.
            std::erase_if(still, [](const auto& start) {
                return Distance(start.first->RinkPosition(), start.second) > 0.3f;
            });
        });
        for (const auto& [player, place] : still)
            ADD_FAILURE() << player->FullName() << " is frozen";
    }
};
INSTANTIATE_TEST_SUITE_P(Players, SetPiecesTest, kBothDirections);

TEST_P(SetPiecesTest, AllTwelveSkateToTheirPlacesAtEverySpot) {
    StartPlay();
    for (int spot = 0; spot < kRinkFaceoffLocationCount; ++spot) {
        SCOPED_TRACE(spot);
        const auto location =
            GetTeamFaceoffLocation(static_cast<RinkFaceoffLocation>(spot), Us().forwardZValue);
        // Named before play is stopped, so that the coming faceoff uses it.
        manager->SetNextFaceoffLocation(location);
        manager->StopPlayNormal({});
        ASSERT_TRUE(RunToState("Period.OutOfPlay.PrepareFaceoff"));
        // Without the match's time limit, after which it would warp them.
        manager->SetEnabled(false);
        const Vector2 dot = GetPosition(location, 1);
        RunSeconds(12);
        for (const Player* player : manager->ActiveRinkPlayers()) {
            const Vector2 place =
                player->team->teamAI->GetSetupPositionForPlayer(player->linePosition, true);
            EXPECT_LT(Distance(player->RinkPosition(), place), 0.2f) << player->FullName();
            // He must face the dot from his place, to within 5 degrees.
            EXPECT_LT(Angle(player->RinkForward(), dot - place), 5) << player->FullName();
            EXPECT_TRUE(player->stateManager->IsReadyAtSetupPoint(true)) << player->FullName();
        }
        // The match cannot move on to play while its manager is off.
        manager->SetEnabled(true);
        ASSERT_TRUE(RunToState("Period.InPlay"));
    }
}

TEST_P(SetPiecesTest, TheDrawGoesBackToADefenderWhileTheLosersHoldOff) {
    for (const bool loserIsHuman : {false, true}) {
        SCOPED_TRACE(loserIsHuman);
        if (!match) Generate();
        // Set before play begins, because it decides how long the losers wait after the draw.
        Us().humanControl = loserIsHuman;
        ASSERT_TRUE(RunToState("Period.InPlay"));
        const Player& taker = *match->PossessionPlayer();
        const TeamAI& losers = *taker.team->OpposingTeam()->teamAI;
        EXPECT_EQ(taker.linePosition, Position::Center);

        const Player* receiver = nullptr;
        const float holdOff = SecondsUntil(
            [&] {
                // While the puck is on its way back nobody has it, so receiver stays null and the
                // next frame tries again. The first man other than the taker is kept.
                if (!receiver && match->PossessionPlayer() != &taker)
                    receiver = match->PossessionPlayer();
                return losers.CurrentChaser() != nullptr;
            },
            3);
        // A side under human control holds off for 1 s, the other for 2. Had nobody chased within
        // 3 s, the time would be infinite and this would fail.
        EXPECT_NEAR(holdOff, loserIsHuman ? 1 : 2, 0.05f);
        ASSERT_TRUE(receiver);
        EXPECT_EQ(receiver->team, taker.team);
        EXPECT_FALSE(IsForward(receiver->linePosition));
        // Ends this play, so the next pass waits for a new draw instead of finding itself in play
        // already.
        manager->StopPlayNormal({});
    }
}

TEST_P(SetPiecesTest, LinesLeaveByTheBenchDoorAndComeBackToWork) {
    StartPlay();
    const Vector2 door = Us().PermanentTeamObjects().regularBench->EntryExitPointRinkPosition();
    for (const int line : {1, 0, 1, 0}) {
        SCOPED_TRACE(line);
        // Taken before the change, while the centre is still the man of the outgoing line.
        Player& leaving = Our();
        manager->StopPlayManual();
        Us().PrepareLineChange(line);
        ASSERT_TRUE(RunToState("Period.OutOfPlay.PrepareFaceoff"));
        // Halfway between the middle of the rink and the door, near enough to get off within the 3
        // s below.
        Place(leaving, door * 0.5f);

        float lastSeen = kInfinity;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Updated only while he is shown, so it ends as his distance on the last visible
                // frame: he vanishes about 1.4 m short of the door point.
                if (leaving.IsVisible()) lastSeen = Distance(leaving.RinkPosition(), door);
                return !leaving.IsVisible();
            },
            3));
        EXPECT_NEAR(lastSeen, 1.4f, 0.1f);

        ASSERT_TRUE(RunToState("Period.InPlay"));
        EXPECT_EQ(Us().CurrentLineIndex(), line);
        ExpectAllPlaying();
        // If play has stopped during those seconds, the next change still starts from play.
        ASSERT_TRUE(RunToState("Period.InPlay"));
    }
}

TEST_P(SetPiecesTest, LeavesThePuckAndIgnoresARecallThatCameEarlier) {
    Stage();
    Player& skater = JoinWithPuck(Our(), At(0, 0));
    // He is not on his way to the bench yet, so this recall has nothing to cancel and must not be
    // held against the order that follows.
    skater.stateManager->StopGoToBench();
    RunFrames(3);
    skater.stateManager->StartGoToBench(Us().PermanentTeamObjects().regularBench, true);
    EXPECT_TRUE(RunUntil([&] { return !skater.IsVisible(); }, 8));
    // He had the puck when he set off, and must not take it off the ice with him.
    EXPECT_FALSE(match->PossessionPlayer());
}

TEST_P(SetPiecesTest, PlayStartsThoughTheWinnerOfTheDrawIsChangedAtOnce) {
    Generate();
    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    RunSeconds(1);
    // Runs in the moment the faceoff ends and sends both centres off, so whichever of them wins
    // the draw is affected.
    manager->State("Period.OutOfPlay.Faceoff").OnExitState.Add(match.Get(), [&] {
        for (Team* team : match->Teams) {
            const Player& taker = *team->GetActivePlayer(Position::Center);
            taker.stateManager->StartGoToBench(team->PermanentTeamObjects().regularBench, true);
        }
    });
    ASSERT_TRUE(RunToState("Period.InPlay"));
    RunSeconds(0.5f);
    for (const Player* player : manager->ActiveRinkPlayers()) {
        // A player still in this state would be waiting for a draw that is over.
        EXPECT_FALSE(IsIn(*player, "FaceoffReady")) << player->FullName();
    }
}

TEST_P(SetPiecesTest, BothSidesLeaveByTheGateAtAnIntervalAndComeBack) {
    StartPlay();
    // Kept from before the period ends, as the players counted as active may be others by the time
    // the positions are checked.
    const auto onIce = manager->ActiveRinkPlayers();
    EndPeriod();
    RunSeconds(25);
    for (const Player* player : onIce) {
        // The gate is at the same side of the rink whichever way we attack, so x is not turned to
        // our view.
        EXPECT_GT(player->RinkPosition().x, 14) << player->FullName();
        EXPECT_LT(std::abs(player->RinkPosition().y), 2.5f) << player->FullName();
    }
    ASSERT_TRUE(RunToState("Period.InPlay"));
    for (const Player* player : manager->ActiveRinkPlayers()) {
        EXPECT_LT(std::abs(player->RinkPosition().x), 13);
    }
    ExpectAllPlaying();
}

TEST_P(SetPiecesTest, AShootoutTakerCurvesInShootsAndRejoinsTheLine) {
    PlayToShootout();
    ASSERT_TRUE(RunToState("Shootout.InPlay"));
    // When the other team shoots first, our turn is the next one. SkateOn has to be reached first,
    // because the shootout is already in play.
    if (match->ShootingTeam != &Us()) {
        ASSERT_TRUE(RunToState("Shootout.SkateOn"));
        ASSERT_TRUE(RunToState("Shootout.InPlay"));
    }
    Player& taker = *Us().CurrentShootoutTaker();
    EXPECT_LT(Distance(Where(taker), Vector2(0, -1.8f)), 0.25f);

    const auto isLinedUp = [](const Player* player) {
        const TeamAI& coach = *player->team->teamAI;
        return Distance(player->RinkPosition(),
                        coach.GetSetupPositionForPlayer(player->linePosition, true)) < 0.3f;
    };
    float widest = 0;
    // Checked on each frame until he shoots: he keeps the puck, stays at about 3 m/s at most, and
    // does not come nearer than 4.3 m to the point at y = 25.165.
    while (!BrainState::IsPassOrShot(taker.stateManager->GetCurrentStateHash())) {
        ASSERT_EQ(match->PossessionPlayer(), &taker);
        ASSERT_LT(Length(taker.Velocity()), 3.01f);
        ASSERT_GT(Distance(Where(taker), Vector2(0, 25.165f)), 5.6f - 1.3f);  // less one think
        // The largest distance from the middle line on either side, which shows that he curved
        // instead of skating straight in.
        widest = std::max(widest, std::abs(Where(taker).x));
        RunFrames();
    }
    EXPECT_GT(widest, 0.3f);
    EXPECT_LT(Distance(Where(taker), Vector2(0, 25.165f)), 12);
    for (const Player* player : Us().ActiveRinkPlayers()) {
        // The taker is still away, and goalkeepers are not held to the line.
        if (player != &taker && player->IsOutfield()) EXPECT_TRUE(isLinedUp(player));
    }
    EXPECT_TRUE(RunUntil([&] { return isLinedUp(&taker); }, 12));
}

TEST_P(SetPiecesTest, AShootoutTakerFindsHisMarkFromAnySideAtALowFrameRate) {
    Stage();
    Player& taker = Our();
    Wake(taker);
    const auto isOnHisMark = [&] {
        // Having no target counts as not being there yet, so he cannot pass before the brain has
        // chosen his mark.
        const auto mark = taker.movementAI->DesiredTarget();
        return mark && Distance(taker.RinkPosition(), *mark) < 0.2f;
    };
    for (const float distance : {1.0f, 3.0f, 6.0f}) {
        // Steps of 15 degrees give 24 starts at each distance, 72 in all. The bearing is not
        // turned to our view, which makes no difference over a full circle.
        for (float bearing = 0; bearing < 360; bearing += 15) {
            // Each start begins from idling with the shootout off, so nothing is left over from
            // the approach before it.
            taker.stateManager->SetShootoutEnabled(false);
            taker.stateManager->StartIdle(AvoidanceOption::None);
            RunSeconds(0.3f);
            Place(taker, At(0, -1.8f) + RinkHeadingVector(bearing) * distance);
            taker.stateManager->SetShootoutEnabled(true);
            // Up to 240 frames of 1/30 s, which is 8 s, run directly instead of through the usual
            // frame helpers.
            for (int frame = 0; frame < 8 * 30 && !isOnHisMark(); ++frame) {
                application->RunFrame(1.0f / 30);
            }
            EXPECT_TRUE(isOnHisMark()) << distance << " m away at " << bearing;
        }
    }
}

TEST_P(SetPiecesTest, FollowsAPathWithShortSpeedListsAndThenACircle) {
    Stage();
    Player& skater = Our();
    Wake(skater);
    Place(skater, At(0, -10));
    // The lists of none and one are shorter than the path of three points, and he must still reach
    // the end. The path is about 20 m (5 + 7.1 + 8), so 4 m/s takes some 5 of the 10 s.
    skater.stateManager->StartPathMovement({At(0, -5), At(-5, 0), At(-5, 8)}, {}, {4}, false);
    RunSeconds(10);
    EXPECT_LT(Distance(Where(skater), Vector2(-5, 8)), 0.6f);

    skater.stateManager->StartCircleMovement(At(-3, 0), 5, 90, 1, 4);
    // He starts about 3 m outside the circle and needs time to settle on it before he is measured.
    RunSeconds(6);
    Watch(5, [&] {
        const Vector2 spoke = skater.RinkPosition() - At(-3, 0);
        EXPECT_NEAR(Length(spoke), 5, 0.8f);
        // For a spoke of (0, 5) the vector is (5, 0), so he must go round clockwise with y
        // pointing up. Attacking the other way is a half turn, which keeps that sense.
        EXPECT_GT(Dot(skater.Velocity(), Vector2(spoke.y, -spoke.x)), 0);
    });
}

}  // namespace
}  // namespace Testing
