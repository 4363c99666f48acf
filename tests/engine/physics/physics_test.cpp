/*
 * Builds a rink with two nets, a puck and skaters from templates, drives them frame by frame and
 * checks contacts, triggers, rays and the positions reached. The fixture rebuilds the world and
 * counts goals through the triggers in the two net mouths; launching the puck sets that count back
 * to zero. Two geometry helpers describe the boards and the nets independently of the engine's
 * colliders, so that the tests can tell when a body has passed through something.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/instantiate.h"
#include "support/application_test.h"

namespace Engine {
namespace {

// These numbers repeat values written in the templates below and have to be changed together with
// them.
constexpr int kBoardsLayer = 11, kSkaterLayer = 16;
constexpr float kGoalLine = 27.165f, kPuckRadius = 0.035f, kGlassTop = 2.9f;

// Skaters are not listed with layer 10, the ice, because their capsules reach below it. The puck's
// row includes layer 2, so that it can meet the net mouths, and layer 3 meets only itself.
constexpr const char* kSettings = R"(
type: PhysicsSettings
collisions:
  - {layer: 15, with: [0, 2, 10, 11, 16]}
  - {layer: 16, with: [11, 16]}
  - {layer: 3, with: [3]}
)";

// The four faces are the two sides, the top and the sloping back; the front and the bottom stay
// open. The mouth begins 0.1 behind the goal line, so a flat puck of radius 0.035 is wholly across
// when it first touches: its centre is then 0.065 behind.
constexpr const char* kGoal = R"(
components:
  MeshCollider:
    material: {friction: 0.8, bounciness: 0.05}
    points: [[-0.945, 0, 0], [-0.945, 1.25, 0], [-0.945, 1.25, 0.5], [-0.945, 0, 1.1],
             [0.945, 0, 0], [0.945, 1.25, 0], [0.945, 1.25, 0.5], [0.945, 0, 1.1]]
    faces: [[0, 1, 2, 3], [4, 5, 6, 7], [1, 2, 6, 5], [2, 3, 7, 6]]
children:
  - name: Frame
    components:
      CapsuleCollider: {radius: 0.03, height: 1.4, center: [-0.945, 0.58, 0], material: {bounciness: 0.6}}
      CapsuleCollider 2: {radius: 0.03, height: 1.4, center: [0.945, 0.58, 0], material: {bounciness: 0.6}}
      CapsuleCollider 3: {radius: 0.03, height: 1.95, axis: X, center: [0, 1.25, 0], material: {bounciness: 0.6}}
  - name: Mouth
    layer: 2
    components:
      ConvexCollider:
        isTrigger: true
        points: [[-0.93, 0, 0.1], [-0.93, 1.23, 0.1], [-0.93, 1.23, 0.49], [-0.93, 0, 1.08],
                 [0.93, 0, 0.1], [0.93, 1.23, 0.1], [0.93, 1.23, 0.49], [0.93, 0, 1.08]]
)";

// The near net is turned by 180 degrees, so both open towards the middle. Half the size less the
// corner radius puts the corner centres at 13 - 8.5 = 4.5 and 30.5 - 8.5 = 22.
constexpr const char* kRink = R"(
children:
  - {name: Ice, layer: 10, components: {PlaneCollider: {material: {friction: 0.03, bounciness: 0.1}}}}
  - name: Boards
    layer: 11
    components:
      EnclosureCollider: {size: [26, 61], cornerRadius: 8.5, top: 2.9, material: {friction: 0.1, bounciness: 0.45}}
  - {name: Far, from: trial/net, position: [0, 0, 27.165]}
  - {name: Near, from: trial/net, position: [0, 0, -27.165], rotation: [0, 180, 0]}
)";

// The turn of -90 degrees points the puck's local Z upwards. Its origin lies in the bottom face
// and the centre of mass half a height above, so a puck at rest on the ice has a position of y =
// 0.
constexpr const char* kPuck = R"(
rotation: [-90, 0, 0]
layer: 15
components:
  RigidBody: {mass: 0.17, damping: 0.05, centerOfMass: [0, 0, 0.0125], restingUp: [0, 0, 1]}
  CylinderCollider: {radius: 0.035, height: 0.025, axis: Z, center: [0, 0, 0.0125]}
)";

// The capsule spans y from -0.6 to 2.0. Its rounded lower end is thus under the ice, and the puck
// meets a straight side.
constexpr const char* kSkater = R"(
layer: 16
components:
  RigidBody: {mass: 80, movedByTransform: true}
  CapsuleCollider: {radius: 0.4, height: 2.6, center: [0, 0.7, 0]}
children:
  - {name: Reach, layer: 3, components: {SphereCollider: {radius: 0.6, isTrigger: true}}}
)";

/// How far a point is outside the boards; negative inside.
float BeyondBoards(Vector3 point) {
    // Distance to a rounded rectangle, measured from the corner centres. In the middle of the rink
    // `beyond` is (-4.5, -22), the first term is 0 and the second -4.5, which gives -13, the
    // distance to the long side.
    const Vector2 beyond = glm::abs(Vector2(point.x, point.z)) - Vector2(4.5f, 22);
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - 8.5f;
}

bool IsInNet(Vector3 point) {
    // Depth counts from either goal line, as both nets are alike. The back slopes from 1.1 at the
    // ice to 0.5 at the top, so at half height the net is 0.8 deep.
    const float depth = std::abs(point.z) - kGoalLine;
    return std::abs(point.x) < 0.945f && point.y < 1.25f && depth > 0 &&
           depth < Lerp(1.1f, 0.5f, point.y / 1.25f);
}

class PhysicsTest : public Testing::ApplicationTest {
protected:
    PhysicsTest() {
        WriteContent("physics_settings.yaml", kSettings);
        WriteContent("trial/net.yaml", kGoal);
        WriteContent("trial/arena.yaml", kRink);
        WriteContent("trial/disc.yaml", kPuck);
        WriteContent("trial/figure.yaml", kSkater);
        BuildRink();
    }

    void BuildRink() {
        // A restart replaces the world, so the pointers and the trigger handlers have to be set up
        // again after it.
        Restart();
        rink = &Instantiate("trial/arena");
        puck = Instantiate("trial/disc").GetComponent<RigidBody>();
        for (const char* mouth : {"Far/Mouth", "Near/Mouth"}) {
            rink->Find(mouth)->GetComponent<Collider>()->OnTriggerEnter.Add(nullptr,
                                                                            [this] { ++goals; });
        }
    }

    RigidBody& AddSkater(Vector3 position) {
        RigidBody& skater = *Instantiate("trial/figure").GetComponent<RigidBody>();
        skater.SetPosition(position);
        return skater;
    }

    // Moves the body by its own step in each frame and also tells it the velocity. A frame is 1/60
    // of a second, so 60 frames at 11 should cover 11, not twice that.
    void Skate(RigidBody& skater, Vector3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            skater.SetPosition(skater.Position() + velocity / 60.0f);
            skater.SetVelocity(velocity);
            RunFrames();
        }
    }

    // Lays the puck flat and starts a new count of goals. A test that wants another attitude sets
    // the rotation afterwards.
    void Launch(Vector3 from, Vector3 velocity, Vector3 spin = {}) {
        puck->Object().SetPose(from, FromEuler(-90, 0, 0));
        puck->SetVelocity(velocity);
        puck->SetAngularVelocity(spin);
        goals = 0;
    }

    /// From anywhere, at or around a goal; a third of them tumble.
    void LaunchAtRandom() {
        Vector3 from;
        do {
            from = {Random::Range(-13.0f, 13.0f), 0.001f, Random::Range(-30.0f, 30.0f)};
        } while (BeyondBoards(from) > -0.1f || (std::abs(from.x) < 1.1f && std::abs(from.z) > 27));
        // One shot in four may go up to 13 to the side, which brings in boards and corners; the
        // others stay near the net.
        const float spread = Random::Range(0, 4) == 0 ? 13.0f : 1.2f;
        const Vector3 aim(Random::Range(-spread, spread), Random::Range(-0.3f, 2.0f),
                          Sign(from.z) * (kGoalLine + 0.3f));
        const Vector3 spin(Random::Range(-30.0f, 30.0f), Random::Range(-30.0f, 30.0f), 0);
        Launch(from, Normalized(aim - from) * Random::Range(5.0f, 50.0f),
               Random::Range(0, 3) == 0 ? spin : Vector3());
    }

    SceneObject* rink = nullptr;
    RigidBody* puck = nullptr;
    int goals = 0;
};

TEST_F(PhysicsTest, NoShotPassesThroughAnythingAndEachGoalCountsOnce) {
    int scored = 0;
    for (int shot = 0; shot < 10000; ++shot) {
        LaunchAtRandom();
        bool wasOverGlass = false;
        Vector3 last = puck->WorldCenterOfMass();
        // Followed until it has left the net again, if it does.
        for (int frame = 0; frame < 70 && (goals == 0 || std::abs(last.z) > kGoalLine + 0.1f);
             ++frame) {
            RunFrames();
            const Vector3 now = puck->WorldCenterOfMass();
            // Once the puck has been high enough to clear the glass it may land outside, so from
            // then on the boards are no longer checked for this shot.
            wasOverGlass |= std::max(now.y, last.y) > kGlassTop - kPuckRadius;
            ASSERT_GT(now.y, 0.01f) << "shot " << shot;
            ASSERT_TRUE(wasOverGlass || BeyondBoards(now) < 0) << "shot " << shot;
            // The puck changed between inside and outside during this frame. That is allowed only
            // through the front, where the outer point is before the goal line or hardly behind
            // it; further back it would have gone through the netting.
            if (IsInNet(now) != IsInNet(last)) {
                const Vector3 outside = IsInNet(now) ? last : now;
                ASSERT_LT(std::abs(outside.z), kGoalLine + 0.05f)
                    << "through the net, shot " << shot;
            }
            if (IsInNet(now) && std::abs(now.z) > kGoalLine + 0.1f)
                ASSERT_EQ(goals, 1) << "shot " << shot;
            last = now;
        }
        ASSERT_LE(goals, 1) << "shot " << shot;
        scored += goals;
        // Takes the puck out of the net and runs a frame there, so the next shot starts with the
        // puck away from both mouths.
        Launch({0, 0.001f, 0}, {});
        RunFrames();
    }
    // Makes sure that enough shots went in for the checks on goals to mean something.
    EXPECT_GT(scored, 1500);
}

TEST_F(PhysicsTest, APostTurnsBackTheHardestShot) {
    // The puck heads for the centre of a post 3.165 away and covers 0.83 in a frame. The post is
    // only 0.06 thick, so a test at the ends of each step would miss it.
    Launch({0.945f, 0.5f, 24}, {0, 0, 50});
    RunFrames(8);
    EXPECT_LT(puck->Velocity().z, -20);
    EXPECT_EQ(goals, 0);
}

TEST_F(PhysicsTest, ADroppedPuckComesToLieOnItsBottomFace) {
    // At 90 the puck starts on its edge and at 180 upside down. Lying on its top face would leave
    // the origin at y = 0.025, which the tolerance of 0.002 rules out.
    for (const float tilt : {0.0f, 40.0f, 90.0f, 180.0f}) {
        Launch({0, 2.5f, 0}, {}, {tilt / 10, 0, 0});
        puck->SetRotation(FromEuler(tilt - 90, 0, 0));
        RunSeconds(1.5f);
        EXPECT_NEAR(puck->Position().y, 0, 0.002f) << tilt;
        EXPECT_LT(Length(puck->Velocity()), 0.01f) << tilt;
    }
}

TEST_F(PhysicsTest, ASlidingPuckFollowsTheCornersRoundWithoutHopping) {
    int boardTouches = 0;
    puck->OnCollisionEnter.Add(nullptr, [&](const Collision& hit) {
        boardTouches += hit.collider->Object().Layer() == kBoardsLayer;
    });
    // The edge starts 0.015 from the side boards. At 30 the puck goes round both corners of the
    // far end and comes back along the other side, hence the negative x and the negative speed.
    Launch({12.95f, 0.001f, 15}, {0, 0, 30});
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        ASSERT_LT(puck->Position().y, 0.002f);
        // A puck touching the boards has its centre 0.035 inside, so this bound keeps it close to
        // them all the way round.
        ASSERT_GT(BeyondBoards(puck->Position()), -0.06f);
    }
    EXPECT_LT(puck->Position().x, -12.9f);
    EXPECT_LT(puck->Velocity().z, -15);
    // One touch in all means that the contact never broke between straight and curved boards.
    EXPECT_EQ(boardTouches, 1);
}

TEST_F(PhysicsTest, ASkaterCoversHisOwnDistanceSlidesAlongTheBoardsAndLeavesThem) {
    RigidBody& skater = AddSkater({5, 0, -15});
    int touches = 0, presses = 0;
    skater.OnCollisionEnter.Add(nullptr, [&](const Collision& hit) {
        ++touches;
        EXPECT_NEAR(hit.point.x, 13, 0.01f);
        EXPECT_NEAR(hit.normal.x, -1, 0.001f);
    });
    skater.OnCollisionStay.Add(nullptr, [&] { ++presses; });

    Skate(skater, {0, 0, 11}, 60);
    EXPECT_NEAR(skater.Position().z, -4, 0.01f);

    Skate(skater, {8, 0, 6}, 120);
    // Unhindered, 8 for two seconds would lead to x = 21. The boards at 13 stop the capsule of
    // radius 0.4 at 12.6, while z still covers its full 12.
    EXPECT_NEAR(skater.Position().x, 12.6f, 0.01f);
    EXPECT_NEAR(skater.Position().z, 8, 0.01f);
    EXPECT_EQ(touches, 1);
    EXPECT_GT(presses, 50);

    presses = 0;
    Skate(skater, {-0.5f, 0, 0}, 60);
    EXPECT_NEAR(skater.Position().x, 12.1f, 0.01f);
    // Moving away must not count as pressing, even in the first frame, when the skater starts out
    // against the boards.
    EXPECT_EQ(presses, 0);
}

TEST_F(PhysicsTest, LayersSwitchForSkatersWhoOverlapAlready) {
    Physics::IgnoreLayerCollision(kSkaterLayer, kSkaterLayer);
    RigidBody& first = AddSkater({5, 0, 5});
    RigidBody& second = AddSkater({5, 0, 5});
    RunFrames(2);
    EXPECT_EQ(first.Position(), second.Position());

    Physics::IgnoreLayerCollision(kSkaterLayer, kSkaterLayer, false);
    RunFrames();
    // Both stand on the same spot, so nothing gives a direction to part in, yet one frame must set
    // them two radii apart.
    EXPECT_NEAR(Distance(first.Position(), second.Position()), 0.8f, 0.001f);
}

TEST_F(PhysicsTest, ASkaterCannotSqueezeThePuckThroughTheBoards) {
    Launch({12.8f, 0.001f, 0}, {});
    Skate(AddSkater({10, 0, 0}), {11, 0, 0}, 60);
    // The skater's capsule can fill the space up to the boards. The puck has to give way along
    // them, neither through them nor down into the ice.
    EXPECT_LT(BeyondBoards(puck->Position()), -kPuckRadius + 0.002f);
    EXPECT_GE(puck->Position().y, 0);
}

TEST_F(PhysicsTest, AContactIsRaisedOnceMayChangeTheVelocityAndCanBeIgnored) {
    RigidBody& skater = AddSkater({0, 0, 5});
    int hits = 0;
    puck->OnCollisionEnter.Add(nullptr, [&](const Collision& hit) {
        if (hit.collider->AttachedBody() != &skater) return;
        ++hits;
        // Stopping 0.17 at a speed of 48 takes about 8.16, and the sign shows that the impulse is
        // the one acting on the puck.
        EXPECT_NEAR(hit.impulse.z, -0.17f * 48, 0.2f);
        // The velocity set here must outlast the solving of this same contact, which the check
        // after the frames confirms.
        puck->SetVelocity({1, 0, 0});
    });
    Launch({0, 0.5f, 3}, {0, 0, 48});
    RunFrames(10);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(puck->Velocity().x, 1, 0.05f);

    Physics::IgnoreCollision(*skater.Object().GetComponent<Collider>(),
                             *puck->Object().GetComponent<Collider>());
    Launch({0, 0.5f, 3}, {0, 0, 48});
    RunFrames(10);
    EXPECT_EQ(hits, 1);
    // Ten frames at 48 cover 8, so from 3 the puck gets to about 11 when the skater no longer
    // stops it.
    EXPECT_GT(puck->Position().z, 10);
}

TEST_F(PhysicsTest, ACarriedPuckEntersATriggerThatMaySwitchItselfOff) {
    SceneObject& mouth = *rink->Find("Far/Mouth");
    // The trigger goes inactive while its own event is being raised. The fixture's handler was
    // added first and still counts the goal.
    mouth.GetComponent<Collider>()->OnTriggerEnter.Add(nullptr, [&] { mouth.SetActive(false); });
    puck->SetKinematic(true);
    puck->SetPosition({0, 0.001f, 22});
    // 43 frames at 8 carry the puck to about 27.73, well inside the mouth, which begins at 27.265.
    Skate(*puck, {0, 0, 8}, 43);
    EXPECT_EQ(goals, 1);

    // The puck is still inside, so switching the trigger on again counts as a fresh entry.
    mouth.SetActive(true);
    RunFrames(3);
    EXPECT_EQ(goals, 2);
}

TEST_F(PhysicsTest, TriggersMeetEachOtherAndPartAfterATeleport) {
    std::vector<std::string> events;
    Collider& reach = *AddSkater({5, 0, 0}).Object().Find("Reach")->GetComponent<Collider>();
    reach.OnTriggerEnter.Add(
        nullptr, [&](Collider& other) { events.push_back("enter " + other.Object().Name()); });
    reach.OnTriggerExit.Add(
        nullptr, [&](Collider& other) { events.push_back("exit " + other.Object().Name()); });
    // At a distance of 1, two reaches of radius 0.6 overlap. The jump to -6 ends the overlap
    // without any movement in between, and must still raise the exit.
    RigidBody& other = AddSkater({6, 0, 0});
    RunFrames(3);
    other.SetPosition({-6, 0, 0});
    RunFrames(3);
    EXPECT_THAT(events, testing::ElementsAre("enter Reach", "exit Reach"));
}

TEST_F(PhysicsTest, RaysTakeAMaskAndPassOverTriggersAndWhatTheyStartIn) {
    AddSkater({0, 0, 20});
    // The ray starts inside the skater and crosses the mouth's trigger, and both are passed over.
    // At a height of 0.01 the sloping back is about 1.095 deep, which gives the expected point.
    const auto net = Physics::Raycast({0, 0.01f, 20}, kForward, 50);
    ASSERT_TRUE(net);
    EXPECT_EQ(net->collider->Object().Name(), "Far");
    EXPECT_NEAR(net->point.z, kGoalLine + 1.095f, 0.01f);

    const auto corner = Physics::Raycast({4.5f, 0.5f, 22}, {1, 0, 1}, 50, 1u << kBoardsLayer);
    ASSERT_TRUE(corner);
    // The direction is not of unit length, yet the distance comes out as the corner radius, so it
    // is measured in world units. A limit of 8.4 falls just short.
    EXPECT_NEAR(corner->distance, 8.5f, 0.002f);
    EXPECT_NEAR(Angle(corner->normal, Vector3(-1, 0, -1)), 0, 0.1f);
    EXPECT_FALSE(Physics::Raycast({4.5f, 0.5f, 22}, {1, 0, 1}, 8.4f, 1u << kBoardsLayer));
}

TEST_F(PhysicsTest, NothingMovesWhileSimulationIsOff) {
    Launch({0, 2, 0}, {5, 0, 0});
    Physics::SetAutoSimulation(false);
    RunFrames(10);
    EXPECT_EQ(puck->Position(), Vector3(0, 2, 0));
    Physics::SetAutoSimulation(true);
    RunFrames(12);
    // Twelve frames at 5 make 1, so the time spent switched off is not caught up afterwards.
    EXPECT_NEAR(puck->Position().x, 1, 0.02f);
}

TEST_F(PhysicsTest, AFreeBodyIsShownMovingEvenlyBetweenSteps) {
    puck->useGravity = false;
    puck->damping = 0;
    Launch({0, 1, 0}, {10, 0, 0});
    for (int frame = 1; frame <= 50; ++frame) {
        // With frames of 7 ms the puck should show 0.07 more each time, whether or not a physics
        // step fell into the frame. Gravity and damping are off so that the motion is even.
        application->RunFrame(0.007f);
        ASSERT_NEAR(puck->Position().x, frame * 0.07f, 0.005f);
    }
}

TEST_F(PhysicsTest, TheSameSeedGivesTheSamePositions) {
    // No seed is set here, so equal results rely on the restart in BuildRink to begin the random
    // sequence anew. The positions are compared exactly, without a tolerance.
    const auto play = [this] {
        BuildRink();
        AddSkater({0, 0, 26});
        std::vector<Vector3> ends;
        for (int shot = 0; shot < 50; ++shot) {
            LaunchAtRandom();
            RunFrames(90);
            ends.push_back(puck->Position());
        }
        return ends;
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace Engine
