/*
 * Measures the figures' poses during play: hands against the stick, skates against the ice and the
 * puck against the blade. Distances come from bone positions in world space, so the pose tests ask
 * the animator to pose all bones before play starts. The long test collects samples over many
 * frames and judges them by Usual, which forgives rare outliers. The others stage a single
 * situation or drive the animator directly.
 */
#include "engine/animation/animator.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "fixtures/match_test.h"
#include "match/rink/puck.h"
#include "players/motion/hockey_player_motion.h"
#include "players/motion/player_movement_ai.h"
#include "players/player_data.h"

namespace HockeyBase {
namespace {

using Engine::Vector3;
using FiguresInPlayTest = Testing::MatchTest;

/// The value that all but a hundredth of the samples stay under.
float Usual(std::vector<float> samples) {
    std::ranges::sort(samples);
    // With 1000 samples this is index 990, so the nine largest are ignored. An empty list makes
    // at() throw, so a test that gathered nothing cannot pass.
    return samples.at(samples.size() * 99 / 100);
}

// Turns an offset in a bone's own space into a world position. The figure must have a bone of that
// name, as the result is used unchecked.
Vector3 PointOn(const Player& player, std::string_view bone, Vector3 local) {
    return player.Object().FindDescendant(bone)->TransformPoint(local);
}

// Projecting onto the plane across the shaft drops the part that runs along it. A hand may
// therefore slide up or down the stick without changing the gap.
float GapToShaft(const Player& player, std::string_view hand) {
    const Vector3 heel = PointOn(player, "Stick", {});
    const Vector3 shaft = PointOn(player, "Stick", {-1, 1, 0}) - heel;
    return Engine::Length(
        Engine::ProjectOnPlane(PointOn(player, hand, {0, -0.085f, 0}) - heel, shaft));
}

// Takes the lowest of four points, two under each foot, so a foot lifted in mid-stride does not
// count. The caller uses the absolute value, which makes sinking into the ice as bad as floating
// above it.
float LowerSkateHeight(const Player& player) {
    float lowest = Engine::kInfinity;
    for (const char* foot : {"Bip001 L Foot", "Bip001 R Foot"}) {
        for (const float end : {-0.065f, 0.155f})
            lowest = std::min(lowest, PointOn(player, foot, {0, -0.17f, end}).y);
    }
    return lowest;
}

TEST_F(FiguresInPlayTest, HandsStayOnTheStickThePuckAtTheBladeAndSkatesOnTheIce) {
    Engine::Animator::SetPosesAllBones(true);
    StartPlay();
    std::vector<float> topHand, lowerHand, skates, puckGap;
    // Who collects the puck in a one-handed stride needs a moment to bring his other hand down.
    constexpr int kFramesToGather = 12;
    const Player* carrier = nullptr;
    int framesCarried = 0;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        RunFrames();
        // A replay shows old poses under the present animation state.
        if (State() != "Period.InPlay") {
            ASSERT_TRUE(RunToState("Period.InPlay"));
        }
        // Must come before carrier is updated, since it compares this frame's holder with the last
        // one's. A change of holder starts again at 0.
        framesCarried = carrier == match->PossessionPlayer() ? framesCarried + 1 : 0;
        carrier = match->PossessionPlayer();
        for (const auto& team : {home, away}) {
            for (Player* player : team->ActiveRinkPlayers()) {
                // Relies on the enum's order: the states up to Stop are taken as skating, so
                // moving a state changes which frames are measured.
                const bool isSkating =
                    player->Motion().CurrentAnimationState() <= AnimationState::Stop;
                if (!isSkating || player->playerData->position == PlayerPosition::Goalie) continue;
                topHand.push_back(GapToShaft(*player, "Bip001 L Hand"));
                skates.push_back(std::abs(LowerSkateHeight(*player)));
                // The lower hand and the puck are judged only on a carrier who has settled, with
                // 12 frames of possession and full weight.
                if (player != carrier || framesCarried < kFramesToGather ||
                    player->Motion().PuckPossessionWeight() < 1)
                    continue;
                lowerHand.push_back(GapToShaft(*player, "Bip001 R Hand"));
                puckGap.push_back(Engine::Distance(puck->Object().Position(),
                                                   PointOn(*player, "Stick", {0.145f, 0, 0})));
            }
        }
    }
    // A glove reaches 0.06 from the shaft, and a blade is 0.29 long.
    EXPECT_LT(Usual(topHand), 0.03f);
    EXPECT_LT(Usual(lowerHand), 0.06f);
    EXPECT_LT(Usual(skates), 0.04f);
    EXPECT_LT(Usual(puckGap), 0.15f);
}

TEST_F(FiguresInPlayTest, TheBladeGoesWhereTheBoardsHoldTheCarriedPuck) {
    Engine::Animator::SetPosesAllBones(true);
    StartStagedPlay();
    Player& carrier = Home();
    constexpr float kFacingTheBoards = 90;
    carrier.movementAI->WarpToTarget({12.2f, 0}, kFacingTheBoards);
    puck->ResetPuck({12.9f, 0, 0});
    match->SetPossessionPlayer(&carrier);
    RunFrames(30);

    // His clip holds the puck beyond the boards, so the puck stays short of where it holds it.
    const Vector3 atPuck = puck->Object().Position();
    // Proves that the case is a real one. If the clip's puck bone were already near the puck, the
    // checks below would pass without the stick being adjusted.
    ASSERT_GT(Engine::Distance(atPuck, carrier.PuckBone()->Position()), 0.2f);
    EXPECT_LT(Engine::Distance(atPuck, PointOn(carrier, "Stick", {0.145f, 0, 0})), 0.08f);
    EXPECT_LT(GapToShaft(carrier, "Bip001 L Hand"), 0.03f);
    EXPECT_LT(GapToShaft(carrier, "Bip001 R Hand"), 0.06f);
}

TEST_F(FiguresInPlayTest, TheStrideQuickensWithSpeed) {
    StartStagedPlay();
    auto& body = *Home().Object().GetComponent<Engine::Animator>();
    body.SetInteger("State", 0);
    body.SetBool("Forward", true);
    float slower = Engine::kInfinity;
    for (const float speed : {3.0f, 6.0f, 8.0f, 11.0f}) {
        body.SetFloat("Velocity", speed);
        // Half a second lets the animator act on the new speed before the length is read.
        body.Advance(0.5f);
        EXPECT_LT(body.CurrentState().length, slower) << speed;
        slower = body.CurrentState().length;
    }
}

TEST_F(FiguresInPlayTest, MergedMeshesEndWithTheMatch) {
    Generate();
    Player& player = *home->players.at(0);
    // A weak pointer watches the mesh without keeping it alive, so it expires only when the last
    // owner lets go.
    const std::weak_ptr<Engine::Mesh> mesh =
        player.Object().GetComponentInChildren<Engine::SkinnedMeshRenderer>()->SharedMesh;
    generator->EndMatch(Match::MatchEndReason::Quit, true);
    RunFrames(5);
    EXPECT_TRUE(mesh.expired());
}

}  // namespace
}  // namespace HockeyBase
