/*
 * Poses a five-bone figure from a graph built in code and checks layers, inverse kinematics,
 * skipped bones and recorded playback. MakeGraph supplies bones, clips and layers; the fixture
 * creates a matching object for each bone and hands the animator the goals that a test has set.
 * The first frame shows a clip at time 0, so 31 frames show it at 0.5 s.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/physics/collider_shapes.h"
#include "engine/scene/scene_object.h"
#include "support/application_test.h"

namespace Engine {
namespace {

// These values index the graph's bones, the tracks of a clip, movesBone and the fixture's objects,
// so the bones must be listed in this order.
enum Bone { kChest, kHead, kUpperArm, kForearm, kHand, kBoneCount };

/// A chest with a head and one bent arm. Its base layer lifts the chest by a metre in a second;
/// an upper layer holds the head out to the side.
std::shared_ptr<AnimatorGraph> MakeGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->bones = {{"Chest", "Chest", -1, {{0, 1, 0}}},
                    {"Head", "Chest/Head", kChest, {{0, 0.5f, 0}, FromEuler(0, 0, 90)}},
                    {"UpperArm", "Chest/UpperArm", kChest, {{0.2f, 0.3f, 0}}},
                    {"Forearm", "Chest/UpperArm/Forearm", kUpperArm, {{0, -0.3f, 0}}},
                    {"Hand", "Chest/UpperArm/Forearm/Hand", kForearm, {{0, 0, 0.3f}}}};
    graph->head = kHead;
    graph->rightHand = kHand;

    AnimationClip rise{"Rise", 1}, aside{"Aside", 0};
    for (const GraphBone& bone : graph->bones) {
        // One key holds a bone still at its rest. The chest gets a second key below, which takes
        // it from height 1 to 2.
        rise.bones.push_back({bone.rest});
        aside.bones.push_back({{{1, 0.5f, 0}}});
    }
    rise.bones[kChest].push_back({{0, 2, 0}});
    graph->clips = {std::make_shared<const AnimationClip>(std::move(rise)),
                    std::make_shared<const AnimationClip>(std::move(aside))};

    for (const auto& clip : graph->clips) {
        // Entry 0 is the machine and entry 1 its single state, which lineage, end and defaultState
        // refer to by index. The motion is a bare pointer, so graph->clips has to keep the clip
        // alive.
        GraphState machine{.lineage = {0}, .end = 2, .defaultState = 1};
        GraphState state{.lineage = {0, 1}, .end = 2, .motionOwner = 1, .motion = {clip.get()}};
        graph->layers.push_back({1, std::vector<char>(kBoneCount, true), {machine, state}});
    }
    graph->layers[1].weight = 0;
    graph->layers[1].movesBone = {false, true, false, false, false};
    return graph;
}

class RigTest : public Testing::ApplicationTest {
protected:
    RigTest() {
        const std::shared_ptr<AnimatorGraph> graph = MakeGraph();
        SceneObject& root = SceneObject::Create("Figure");
        // Parents come before their children in the list, so bones[bone.parent] already exists.
        for (const GraphBone& bone : graph->bones) {
            bones.push_back(
                &SceneObject::Create(bone.name, bone.parent < 0 ? &root : bones[bone.parent]));
        }
        animator = &root.AddComponent<Animator>();
        animator->SetGraph(graph);
        // The goals are copied at each pass, so a test can change them between frames.
        animator->OnIKPass.Add(nullptr, [this](IKGoals& wanted) { wanted = goals; });
    }

    Animator* animator;
    std::vector<SceneObject*> bones;
    IKGoals goals;
};

TEST_F(RigTest, AnUpperLayerMovesOnlyItsMaskByItsWeight) {
    animator->SetLayerWeight(1, 0.25f);
    RunFrames(31);
    EXPECT_NEAR(Distance(bones[kChest]->LocalPosition(), Vector3(0, 1.5f, 0)), 0, 1e-4f);
    // A quarter of the way from the rest at x = 0 to the 1 that Aside holds.
    EXPECT_NEAR(bones[kHead]->LocalPosition().x, 0.25f, 1e-4f);
}

TEST_F(RigTest, TheHandReachesAndTheHeadLooks) {
    // Stopping the clip keeps the chest at height 1, so the shoulder stays at (0.2, 1.3, 0) and
    // the head at (0, 1.5, 0).
    animator->speed = 0;
    goals.rightHand = {{0.5f, 1.5f, 0.2f}, 1};
    goals.lookAt = {{3, 1.5f, 3}, 1};
    RunFrames(3);
    EXPECT_NEAR(Distance(bones[kHand]->Position(), goals.rightHand.position), 0, 0.002f);
    EXPECT_NEAR(Angle(bones[kHead]->Forward(), Vector3(1, 0, 1)), 0, 0.1f);

    // Out of reach: the arm stretches to its full 0.3 + 0.3 towards the goal, which puts the hand
    // at x = 0.2 + 0.6.
    goals.rightHand.position = {5, 1.3f, 0};
    RunFrames();
    EXPECT_NEAR(Distance(bones[kHand]->Position(), Vector3(0.8f, 1.3f, 0)), 0, 0.005f);
}

TEST_F(RigTest, WithNothingDrawnOnlyBonesWithCollidersArePosed) {
    Animator::SetPosesAllBones(false);
    bones[kForearm]->AddComponent<SphereCollider>();
    RunFrames(31);
    // The right place depends on the chest and upper arm as well, so the parents of a bone with a
    // collider must be posed too. The head stays where it was created, not at its rest.
    EXPECT_NEAR(Distance(bones[kForearm]->Position(), Vector3(0.2f, 1.5f, 0)), 0, 1e-4f);
    EXPECT_EQ(bones[kHead]->LocalPosition(), Vector3());
}

TEST_F(RigTest, MissingBonesAreLeftOutAndAClipCanBeSampled) {
    // The forearm and hand hang below this bone and go with it, so the goal for the hand has
    // nothing to move.
    DestroyImmediate(bones[kUpperArm]);
    goals.rightHand.weight = 1;
    RunFrames(2);
    animator->SampleClip("Rise", 0.75f);
    EXPECT_NEAR(bones[kChest]->Position().y, 1.75f, 1e-4f);
}

TEST_F(RigTest, PlaybackShowsTheLastRecordedPosesAndHoldsTheGraph) {
    RunFrames();
    animator->StartRecording(31);
    RunFrames(45);
    animator->StartPlayback();
    // Of 45 recorded frames the last 31 remain. They span 30 steps, from 0.25 s to 0.75 s of the
    // clip.
    EXPECT_NEAR(animator->RecorderStopTime() - animator->RecorderStartTime(), 0.5f, 1e-3f);

    animator->SetPlaybackTime(animator->RecorderStartTime() + 0.125f);
    RunFrames(5);
    // 0.25 + 0.125 s into the clip, however many frames pass meanwhile.
    EXPECT_NEAR(bones[kChest]->Position().y, 1.375f, 1e-3f);

    animator->StopPlayback();
    RunFrames(3);
    // The graph was held at 0.75 s, and three more frames bring it to 0.8 s.
    EXPECT_NEAR(bones[kChest]->Position().y, 1.8f, 1e-3f);
}

}  // namespace
}  // namespace Engine
