/*
 * Runs an Animator over small graphs written as YAML and checks which states it enters, which
 * hooks run and what its clips write. Start stores a graph, restarts the application and builds
 * one object with a dial and an animator; a test then sets parameters or plays a state, runs
 * frames and looks at the outcome. Behaviours report to a diary that Step empties after its frame.
 * A frame lasts a sixtieth of a second, so frame counts stand for clip times.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animator_graph.h"
#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "support/application_test.h"

namespace Engine {

// The behaviours are made from the graph's text and not by the test, so they find this list
// through PerApplication.
struct HookDiary {
    std::vector<std::string> lines;
};

// Notes its given name with each hook, so one list shows the order across states. With hides set,
// entering also deactivates the animator's own object from inside the hook.
struct NotingBehaviour : StateBehaviour {
    std::string as;
    bool hides = false;

    void Note(const char* hook) const {
        PerApplication<HookDiary>().lines.push_back(as + " " + hook);
    }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        Note("enter");
        if (hides) animator.Object().SetActive(false);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { Note("update"); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { Note("exit"); }
    void OnMachineEnter(Animator&) override { Note("in"); }
    void OnMachineExit(Animator&) override { Note("out"); }
};

// A target for clips: writes counts how often fields were written, and rings sums the event
// arguments.
struct AnimatedDial : Component {
    float level = 0;
    int writes = 0, rings = 0;

    void Ring(int times) { rings += times; }
    void OnFieldsWritten() override { ++writes; }
};

/// Two sets of named values, which share one name.
enum class Gait { Walk, Run = 4 };
// Walk is 0 in Gait but 1 here, so the bare name is ambiguous; Run (4) and Long (2) are not.
enum class Stride { Walk = 1, Long };
ENGINE_ENUM(Gait).Value("Walk", Gait::Walk).Value("Run", Gait::Run);
ENGINE_ENUM(Stride).Value("Walk", Stride::Walk).Value("Long", Stride::Long);

ENGINE_TYPE(NotingBehaviour, StateBehaviour)
    .Field("as", &NotingBehaviour::as)
    .Field("hides", &NotingBehaviour::hides);
ENGINE_TYPE(AnimatedDial, Component)
    .Field("level", &AnimatedDial::level)
    .Method("Ring", &AnimatedDial::Ring);

namespace {

using testing::ElementsAre;

// Idle is listed first and no default is given, so the graph starts there. Route is passed within
// one frame, to Carry if Puck is set and otherwise to Defend. Defend is a machine whose own any
// list picks the inner state: with Mode at -1 and Puck clear that is Mark, unless Chase holds
// first.
constexpr const char* kBrain = R"(
type: AnimatorGraph
parameters: {triggers: [Idle, Save, Warp, Bench, Go], bools: [Puck, Chase], ints: [Mode], defaults: {Mode: -1}}
layers:
  - any:
      - {to: Idle, when: Idle}
      - {to: Warp, when: Warp, reenter: true}
      - {to: Bench, when: Bench}
      - {to: Save, when: Save}
    states:
      Idle:
        behaviours: [{NotingBehaviour: {as: Idle}}]
        transitions: [{to: Route, when: Go}]
      Route:
        passThrough: true
        transitions: [{to: Carry, when: Puck}, {to: Defend}]
      Carry:
        tag: Busy
        length: 2
        transitions: [{to: Idle, after: 0.15}]
      Defend:
        behaviours: [{NotingBehaviour: {as: Defend}}]
        transitions: [{to: Route, when: Puck}]
        any:
          - {to: Chase, when: Chase}
          - {to: Mark, when: Mode == 0 or Mode < 0 and not Puck}
        states:
          Chase:
          Mark:
            behaviours: [{NotingBehaviour: {as: Mark}}]
      Warp:
        behaviours: [{NotingBehaviour: {as: Warp}}]
      Bench:
        behaviours: [{NotingBehaviour: {as: Bench, hides: true}}, {NotingBehaviour: {as: Unreached}}]
      Save:
)";

// Zero, Ten and Hundred hold the level constant, so a blended level shows the weights directly.
// Event arguments 1 and 10 keep starts and ends apart in the sum. The points of Line are listed
// out of order.
constexpr const char* kDial = R"(
type: AnimatorGraph
parameters: {triggers: [Fade], floats: [X, Y]}
clips:
  Rise:
    tracks: [{property: AnimatedDial.level, keys: {0: 0, 1: 10}}, {property: scale.x, keys: {0: 1, 1: 3}}]
    events: [{time: 0, call: Ring, argument: 1}, {time: 1, call: Ring, argument: 10}]
  Zero: {tracks: [{property: AnimatedDial.level, keys: {0: 0}}]}
  Ten: {tracks: [{property: AnimatedDial.level, keys: {0: 10}}]}
  Hundred: {tracks: [{property: AnimatedDial.level, keys: {0: 100}}]}
layers:
  - any: [{to: Hundred, when: Fade, fade: 0.5}]
    states:
      Zero: {clip: Zero}
      Hundred: {clip: Hundred}
      Rise: {clip: Rise}
      Loop: {clip: Rise, loop: true}
      Line:
        blend: {by: X, points: [{at: 4, clip: Hundred}, {at: 0, clip: Zero}, {at: 2, clip: Ten}]}
      Plane:
        blend: {by: [X, Y], points: [{at: [0, 0], clip: Zero}, {at: [1, 0], clip: Ten}, {at: [0, 1], clip: Hundred}]}
      Chain:
        clip: Rise
        turn: 180
        states:
          Swing: {transitions: [{to: Follow, after: 0.2}]}
          Follow: {transitions: [{to: Zero, at: 1}]}
)";

class AnimatorTest : public Testing::ApplicationTest {
protected:
    // May be called repeatedly in one test: each call overwrites the same content file and points
    // dial and animator at new components.
    void Start(const char* graph) {
        WriteContent("trial/graph.yaml", graph);
        Restart();
        SceneObject& object = SceneObject::Create("Animated");
        dial = &object.AddComponent<AnimatedDial>();
        animator = &object.AddComponent<Animator>();
        animator->SetGraph(Resources::Require<AnimatorGraph>("trial/graph"));
        // This frame enters the default state; its hooks are then cleared, so the first Step shows
        // what the test itself caused.
        RunFrames();
        PerApplication<HookDiary>().lines.clear();
    }

    /// The hooks of one frame.
    std::vector<std::string> Step() {
        RunFrames();
        return std::exchange(PerApplication<HookDiary>().lines, {});
    }
    bool IsIn(const char* state) const { return animator->CurrentState().IsName(state); }

    Animator* animator = nullptr;
    AnimatedDial* dial = nullptr;
};

TEST_F(AnimatorTest, HooksRunInOrderThroughJunctionsAndMachines) {
    Start(kBrain);
    animator->SetTrigger("Go");
    EXPECT_TRUE(IsIn("Idle"));
    // Go leads through Route into Defend and on to Mark in a single frame. The machine is entered
    // first, then the outer state, then the inner.
    EXPECT_THAT(Step(), ElementsAre("Idle exit", "Defend in", "Defend enter", "Mark enter"));
    EXPECT_THAT(Step(), ElementsAre("Defend update", "Mark update"));

    animator->SetBool("Puck", true);
    EXPECT_THAT(Step(), ElementsAre("Defend exit", "Mark exit", "Defend out"));
    EXPECT_TRUE(animator->CurrentState().IsTag("Busy"));
    RunFrames(8);
    // The entry frame counts as time 0, so eight more are 8/60 s of a length of 2. The ninth
    // reaches 0.15 s: after counts seconds, not a share of the length.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 8 / 120.0f, 1e-4f);
    RunFrames();
    EXPECT_TRUE(IsIn("Idle"));
}

TEST_F(AnimatorTest, ASelectorStaysWithItsFirstMatch) {
    Start(kBrain);
    animator->SetTrigger("Go");
    animator->SetBool("Chase", true);
    // The condition of Mark holds too, but Chase stands before it. A selector that skipped its
    // current state would swing between the two.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_TRUE(IsIn("Chase"));
    }
    animator->SetBool("Chase", false);
    RunFrames();
    EXPECT_TRUE(IsIn("Mark"));
}

TEST_F(AnimatorTest, TriggersLatchAndAreTakenOneAtATimeEvenWhilePaused) {
    Start(kBrain);
    Time::SetScale(0);
    animator->SetTrigger("Idle");
    // The entry for Idle lacks reenter, so the state runs on without exit or enter, yet the
    // trigger is spent.
    EXPECT_THAT(Step(), ElementsAre("Idle update"));
    EXPECT_FALSE(animator->GetBool("Idle"));

    animator->SetTrigger("Warp");
    Step();
    animator->SetTrigger("Warp");
    EXPECT_THAT(Step(), ElementsAre("Warp exit", "Warp enter"));

    // The order of the any list decides, not that of the calls: Idle is taken first and Save stays
    // latched for the next frame.
    animator->SetTrigger("Save");
    animator->SetTrigger("Idle");
    animator->SetTrigger("Undeclared");
    RunFrames();
    EXPECT_TRUE(IsIn("Idle"));
    RunFrames();
    EXPECT_TRUE(IsIn("Save"));
}

TEST_F(AnimatorTest, DeactivatingInAHookRestartsTheGraphButDisablingOnlyHoldsIt) {
    Start(kBrain);
    animator->SetInteger("Mode", 4);
    animator->SetTrigger("Bench");
    // The first behaviour of Bench deactivates the object, so the second one, Unreached, gets no
    // enter hook.
    EXPECT_THAT(Step(), ElementsAre("Idle exit", "Bench enter"));
    animator->Object().SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("Idle enter"));
    EXPECT_EQ(animator->GetInteger("Mode"), -1);

    animator->Play("Save");
    // Disabling the component keeps the current state; a restart would end in Idle.
    animator->SetEnabled(false);
    RunFrames();
    animator->SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(IsIn("Save"));
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehaviours) {
    Start(kBrain);
    Animator& other = SceneObject::Create("Other").AddComponent<Animator>();
    other.SetGraph(animator->Graph());
    // This is the behaviour of Idle, the first match. If the shared graph held the instances, the
    // other animator would show the change.
    animator->GetBehaviour<NotingBehaviour>()->as = "Changed";
    EXPECT_EQ(other.GetBehaviour<NotingBehaviour>()->as, "Idle");
    EXPECT_EQ(other.GetBehaviours<StateBehaviour>().size(), 6u);
}

TEST_F(AnimatorTest, APropertyClipWritesUntilItEndsAndRaisesEachEventOnce) {
    Start(kDial);
    animator->Play("Rise");
    RunFrames(30);
    EXPECT_NEAR(dial->level, 5, 0.01f);
    EXPECT_NEAR(Distance(dial->Object().LocalScale(), Vector3(2, 1, 1)), 0, 0.01f);
    RunFrames(40);
    // The one-second clip ended ten frames ago, so further frames must not write.
    dial->writes = 0;
    RunFrames(10);
    EXPECT_EQ(dial->writes, 0);
    EXPECT_EQ(dial->rings, 11);

    animator->Play("Loop");
    RunFrames(150);
    // In 2.5 s the loop starts three times (3 x 1) and ends twice (2 x 10), which makes 23.
    EXPECT_EQ(dial->rings, 11 + 23);
}

TEST_F(AnimatorTest, BlendsFollowTheirParameters) {
    Start(kDial);
    // Beyond the outer points the blend stays at the nearest one, and between two it is linear: X
    // = 3 lies midway between Ten and Hundred and gives 55. NaN gives the lowest point. In the
    // plane, (-1, 5) comes out at the nearest corner, Hundred.
    const struct {
        const char* state;
        float x, y, level;
    } kCases[] = {{"Line", -1, 0, 0},    {"Line", 1, 0, 5},      {"Line", 3, 0, 55},
                  {"Line", 9, 0, 100},   {"Line", kNaN, 0, 0},   {"Plane", 1, 0, 10},
                  {"Plane", 0.5f, 0, 5}, {"Plane", 0, 0.5f, 50}, {"Plane", -1, 5, 100}};
    for (const auto& c : kCases) {
        animator->SetFloat("X", c.x);
        animator->SetFloat("Y", c.y);
        // No frame is run: Play poses at once from the current parameters, so they must be set
        // first.
        animator->Play(c.state);
        EXPECT_NEAR(dial->level, c.level, 0.01f) << c.state << " " << c.x << " " << c.y;
    }
}

TEST_F(AnimatorTest, AFadeChangesTheStateAtOnceAndThePoseGradually) {
    Start(kDial);
    animator->SetTrigger("Fade");
    RunFrames();
    EXPECT_TRUE(IsIn("Hundred"));
    // The new state starts with no weight. Fifteen frames are half of the 0.5 s fade and give 50.
    EXPECT_EQ(dial->level, 0);
    RunFrames(15);
    EXPECT_NEAR(dial->level, 50, 0.1f);
    RunFrames(16);
    EXPECT_EQ(dial->level, 100);
}

TEST_F(AnimatorTest, AMachinesMotionRunsOnThroughItsStatesAndTurnsTheRoot) {
    Start(kDial);
    animator->applyRootMotion = true;
    animator->Play("Chain");
    RunFrames(30);
    // Swing gave way after 0.2 s, but the clip belongs to Chain and is not restarted: 0.5 s gives
    // level 5 and half of the 180 degree turn.
    EXPECT_TRUE(IsIn("Follow"));
    EXPECT_NEAR(dial->level, 5, 0.01f);
    EXPECT_NEAR(dial->Object().Forward().x, 1, 0.001f);
    RunFrames(30);
    // The at of Follow is measured on Chain's clip, which ends here, although Follow itself has
    // lasted only 0.8 s.
    EXPECT_TRUE(IsIn("Zero"));
    EXPECT_NEAR(dial->Object().Forward().z, -1, 0.001f);
}

TEST_F(AnimatorTest, AGraphThatNamesWhatDoesNotExistIsAContentError) {
    const std::pair<const char*, const char*> kCases[] = {
        {"{transitions: [{to: Nowhere}]}", "unknown state 'Nowhere'"},
        {"{transitions: [{to: A, when: not Missing}]}", "unknown parameter 'Missing'"},
        {"{transitions: [{to: A, when: X > much}]}", "expected a number"},
        {"{transitions: [{to: A, when: X X}]}", "expected 'and' or 'or'"},
        {"{behaviours: [AnimatedDial]}", "unknown behaviour 'AnimatedDial'"},
        {"{behaviours: [{NotingBehaviour: {loud: true}}]}", "loud"},
        {"{clip: Waltz}", "unknown clip 'Waltz'"},
        {"{lop: true}", "lop"},
    };
    for (const auto& [state, fault] : kCases) {
        const std::string graph = fmt::format(
            "type: AnimatorGraph\nparameters: {{floats: [X]}}\nlayers:\n  - states:\n      A: {}\n",
            state);
        EXPECT_THAT([&] { Start(graph.c_str()); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::HasSubstr("graph.yaml:5"), testing::HasSubstr(fault))));
    }
}

TEST_F(AnimatorTest, AnIntegerIsComparedWithTheValuesThatItsEnumerationsName) {
    const auto graph = [](const char* condition) {
        return fmt::format(R"(
type: AnimatorGraph
parameters: {{ints: [Mode], named: {{Mode: [Gait, Stride]}}, defaults: {{Mode: -1}}}}
layers:
  - default: A
    states:
      A: {{transitions: [{{to: B, when: {}}}]}}
      B: {{transitions: [{{to: A, when: Mode < Gait.Walk}}]}}
)",
                           condition);
    };
    Start(graph("Mode == Run or Mode == Long").c_str());
    // Each case goes on from the state the last one left: 4 is Run and enters B, -1 is below
    // Gait.Walk (0) and returns to A, 2 is Long and enters B, and 1 is not below 0, so B stays.
    for (const auto [mode, state] : {std::pair{4, "B"}, {-1, "A"}, {2, "B"}, {1, "B"}}) {
        animator->SetInteger("Mode", mode);
        RunFrames();
        EXPECT_TRUE(IsIn(state)) << mode;
    }
    for (const auto& [condition, fault] :
         {std::pair{"Mode == Walk", "has two values"}, {"Mode == Trot", "not 'Trot'"}}) {
        EXPECT_THAT([&] { Start(graph(condition).c_str()); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
    }
}

TEST_F(AnimatorTest, ATriggerIsSpentOnlyByTheAlternativeThatHolds) {
    Start(R"(
type: AnimatorGraph
parameters: {triggers: [Go, Jump], bools: [Ready, Late]}
layers:
  - default: A
    states:
      A: {transitions: [{to: B, when: Late and Jump or Go and Ready or Jump and Late}]}
      B: {}
)");
    // Ready and Late are both clear, so no alternative holds in full, and the triggers read along
    // the way must not be used up.
    animator->SetTrigger("Go");
    animator->SetTrigger("Jump");
    RunFrames();
    EXPECT_TRUE(IsIn("A"));
    EXPECT_TRUE(animator->GetBool("Go"));
    EXPECT_TRUE(animator->GetBool("Jump"));

    // Since and binds tighter than or, Go and Ready now holds by itself. Jump occurs only in the
    // two alternatives that fail, so it stays set.
    animator->SetBool("Ready", true);
    RunFrames();
    EXPECT_TRUE(IsIn("B"));
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_TRUE(animator->GetBool("Jump"));
}

TEST_F(AnimatorTest, GraphsThatFirstReadOneModelShareItsClipsWhileAnyHoldsThem) {
    WriteContent("trial/skater.yaml", "{type: AnimatorGraph, models: [figures/skater_clips]}");
    WriteContent("trial/again.yaml", "{type: AnimatorGraph, models: [figures/skater_clips]}");
    WriteContent("trial/both.yaml",
                 "{type: AnimatorGraph, models: [figures/goalie_clips, figures/skater_clips]}");
    auto skater = Resources::Require<AnimatorGraph>("trial/skater");
    const auto again = Resources::Require<AnimatorGraph>("trial/again");
    const auto both = Resources::Require<AnimatorGraph>("trial/both");
    ASSERT_FALSE(skater->clips.empty());
    // This compares shared pointers, so it demands the very same clip objects and not just equal
    // contents.
    EXPECT_EQ(skater->clips, again->clips);
    EXPECT_EQ(skater->bones.size(), again->bones.size());

    // Read after another model, the same clips are laid out on that graph's bones.
    const AnimationClip& own = *both->clips.back();
    EXPECT_EQ(own.name, skater->clips.back()->name);
    EXPECT_NE(&own, skater->clips.back().get());
    EXPECT_EQ(own.bones.size(), both->bones.size());
    EXPECT_GT(both->bones.size(), skater->bones.size());

    const std::weak_ptr<const AnimationClip> shared = skater->clips.front();
    // The graph in again still holds the clips, so freeing unused resources must leave them alive.
    skater.reset();
    Resources::FreeUnused();
    EXPECT_FALSE(shared.expired());
}

TEST_F(AnimatorTest, ADamagedModelIsAContentError) {
    WriteContent("trial/broken.glb", "glTF but not for long");
    EXPECT_THROW(Start("{type: AnimatorGraph, models: [trial/broken]}"), ContentError);
}

}  // namespace
}  // namespace Engine
