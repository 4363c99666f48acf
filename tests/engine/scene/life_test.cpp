/*
 * Checks the life of scene objects by having components and routines write notes and comparing the
 * notes with the expected sequence. Witness notes each of its hooks, NoteAfter notes when a wait
 * is over, and TakeNotes hands over what has gathered and empties the diary, so a test calls it to
 * drop the notes of its set-up. Hooks, routines, scene loads and deferred destruction advance as
 * frames are run. The same notes serve to show what must not happen, since an unexpected line
 * fails the comparison.
 */
#include <gmock/gmock.h>

#include "engine/core/per_application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scenes.h"
#include "support/application_test.h"

namespace LifeTesting {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Kept per application, so a restart begins with an empty diary.
struct Diary {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    PerApplication<Diary>().lines.push_back(std::move(line));
}

std::vector<std::string> TakeNotes() {
    return std::exchange(PerApplication<Diary>().lines, {});
}

// A note is the object's name with the hook directly after it, which is why some names below end
// in a space and an unnamed object gives the bare hook.
class Witness : public Component {
public:
    std::function<void()> onCreate, onUpdate;
    int value = 7;

private:
    void Say(const char* hook) { Note(Object().Name() + hook); }
    void OnCreate() override {
        Say("create");
        if (onCreate) onCreate();
    }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void FixedUpdate() override { Say("fixed"); }
    void Update() override {
        Say("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Say("late"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};

class EarlyWitness : public Witness {};
class Host : public Component {};

// The scene files and the script order below refer to these two classes by name; the other
// components here are added from code alone.
ENGINE_TYPE(Witness, Component);
ENGINE_TYPE(EarlyWitness, Witness);

class LifeTest : public Testing::ApplicationTest {
protected:
    // On an inactive object the create hook is held back, so a test can set the callbacks before
    // it activates the object.
    static Witness& InactiveWitness(std::string name = "") {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetActive(false);
        return object.AddComponent<Witness>();
    }
    static Host& NewHost() { return SceneObject::Create("Host").AddComponent<Host>(); }
};

// The arguments are taken by value because they have to live on in the coroutine while it is
// suspended.
Routine NoteAfter(Wait wait, std::string line) {
    co_await std::move(wait);
    Note(line);
}

TEST_F(LifeTest, HooksComeInTheOrderOfAFrame) {
    Witness& witness = InactiveWitness();
    RunFrames();
    EXPECT_THAT(TakeNotes(), IsEmpty());

    witness.Object().SetActive(true);
    // The object is already active, so this must not bring a second create and enable.
    witness.Object().SetActive(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("create", "enable"));

    witness.onUpdate = [&] {
        // This routine belongs to another object and so outlives the witness, whereas the one
        // waiting for the next frame ends with it. Destroy takes effect after the late update,
        // which is why late still comes before disable.
        NewHost().StartRoutine(NoteAfter(WaitForEndOfFrame(), "end of frame"));
        witness.StartRoutine(NoteAfter(WaitUntil([] { return true; }), "condition"));
        witness.StartRoutine(NoteAfter(NextFrame(), "outlived its component"));
        Destroy(&witness.Object());
    };
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "fixed", "update", "condition", "late", "disable",
                                         "destroy", "end of frame"));
}

TEST_F(LifeTest, APausedGameHasUpdatesButNoFixedSteps) {
    InactiveWitness().Object().SetActive(true);
    RunFrames();
    TakeNotes();
    Time::SetScale(0);
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("update", "late"));
    EXPECT_EQ(Time::SmoothDelta(), 0);
}

TEST_F(LifeTest, WhatDestroysItselfAtCreationNeverStarts) {
    Witness& witness = InactiveWitness();
    witness.onCreate = [&] { Destroy(&witness.Object()); };
    witness.Object().SetActive(true);
    RunFrames(2);
    // The object was never enabled, so there is no disable either.
    EXPECT_THAT(TakeNotes(), ElementsAre("create", "destroy"));
}

TEST_F(LifeTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    Witness& witness = InactiveWitness("Clumsy ");
    witness.onUpdate = [] { throw std::runtime_error("slipped"); };
    witness.Object().SetActive(true);
    ExpectError("Witness on Clumsy : slipped");
    RunFrames();
    EXPECT_EQ(TakeNotes().back(), "Clumsy late");
}

TEST_F(LifeTest, ASingleLoadEndsTheOldSceneThenCreatesAnnouncesAndStartsInScriptOrder) {
    WriteContent("engine/script_order.yaml", "{type: ScriptOrder, order: {EarlyWitness: -1}}");
    WriteContent(
        "next.yaml",
        R"(objects: [{name: "b ", components: {Witness: }}, {name: "a ", components: {EarlyWitness: }}])");
    Restart();
    InactiveWitness("old ").Object().SetActive(true);
    const Ref<SceneObject> survivor = &SceneObject::Create("Child", &SceneObject::Create("Keeper"));
    survivor->SurviveSceneLoads();
    Scenes::OnLoaded().Add(nullptr, [](Scene& scene, LoadMode) { Note(scene.Name()); });
    TakeNotes();

    const auto load = Scenes::Load("next");
    EXPECT_FALSE(load->IsDone);
    RunFrames();
    std::vector<std::string> notes = TakeNotes();
    // Drops the later hooks of the same frame, which are not the matter here.
    notes.resize(9);
    // The file lists b first, but the order of -1 for EarlyWitness puts a ahead, both in creation
    // and in start. The scene is announced between the two.
    EXPECT_THAT(notes, ElementsAre("old disable", "old destroy", "a create", "a enable", "b create",
                                   "b enable", "next", "a start", "b start"));
    EXPECT_EQ(load->Result, &Scenes::Active());
    EXPECT_TRUE(survivor);
}

TEST_F(LifeTest, AFaultySceneLeavesTheOldOneStandingAndAsksToQuitNamingFileAndLine) {
    WriteContent("broken.yaml", "objects:\n- {name: a, components: {Witness: {colour: 3}}}");
    Restart();
    InactiveWitness("old ").Object().SetActive(true);
    const auto load = Scenes::Load("broken");
    ExpectError("broken.yaml:2");
    RunFrames();
    EXPECT_TRUE(load->IsDone);
    EXPECT_FALSE(load->Result);
    // The one root is the old witness's object: nothing of the faulty scene was left behind.
    EXPECT_EQ(Scenes::Active().Roots().size(), 1u);
    EXPECT_TRUE(Application::WantsToQuit());
    EXPECT_THAT(Application::QuitError(), HasSubstr("Scene 'broken': "));
    EXPECT_THAT(Application::QuitError(), HasSubstr("broken.yaml:2"));
}

TEST_F(LifeTest, ARefReachesOnlyALiveTargetAndNamesTheReadOfADestroyedOne) {
    const Ref<Witness> witness = &InactiveWitness();
    const Ref<Component> asComponent = witness;
    // This destroys the component but not its object. Until the object goes too, Remains still
    // reads the dead component, though the object no longer finds it.
    DestroyImmediate(witness);
    RunFrames();
    EXPECT_FALSE(witness);
    EXPECT_FALSE(asComponent);
    EXPECT_THROW(witness->IsEnabled(), std::logic_error);
    EXPECT_THROW(*asComponent, std::logic_error);
    EXPECT_EQ(witness.Remains().value, 7);
    EXPECT_EQ(witness.Remains().Object().GetComponent<Witness>(), nullptr);
    EXPECT_FALSE(Ref<Component>(witness)) << "a converted reference stays destroyed";

    Destroy(&witness.Remains().Object());
    RunFrames();
    // The new witness may take the place of the old one, and the old reference must not come to
    // life by pointing at it.
    InactiveWitness("reuses the slot");
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness.Remains(), std::logic_error);
    EXPECT_THROW(Ref<Witness>()->IsEnabled(), std::logic_error);
}

struct Lit {
    virtual ~Lit() = default;
    int brightness = 3;
};
// Lit is the second base, so a search for it has to return a pointer adjusted to that part of the
// lamp; an unadjusted one would read a wrong brightness.
class Lamp : public Witness, public Lit {};

TEST_F(LifeTest, SearchesFindAComponentByItsClassItsBaseAndAnInterfaceEveryTime) {
    SceneObject& object = SceneObject::Create("Shelf");
    object.AddComponent<Host>();
    Lamp& lamp = object.AddComponent<Lamp>();
    SceneObject& plain = SceneObject::Create("Plain");
    plain.AddComponent<Witness>();
    // The second round reads what the first remembered, at an interface's own offset.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object.GetComponent<Lamp>(), &lamp);
        EXPECT_EQ(object.GetComponent<Witness>(), &lamp);
        ASSERT_EQ(object.GetComponent<Lit>(), static_cast<Lit*>(&lamp));
        EXPECT_EQ(object.GetComponent<Lit>()->brightness, 3);
        EXPECT_EQ(plain.GetComponent<Lit>(), nullptr);
        EXPECT_EQ(plain.GetComponent<Lamp>(), nullptr);
        EXPECT_THAT(object.GetComponents<Lit>(), ElementsAre(static_cast<Lit*>(&lamp)));
    }
}

// Stop does not cut into a running step: the code goes on to the next suspension or the end, so
// the note is still written.
Routine StopFromInside(const RoutineHandle* self) {
    co_await NextFrame();
    self->Stop();
    Note("finishes its step");
}

// Takes the address of the handle because the handle is assigned after StartRoutine has returned.
// It must be read no sooner than after a wait, and it has to outlive the routine.
Routine Outer(const RoutineHandle* self) {
    Note("at once");
    co_await NoteAfter(WaitForSeconds(0.5f), "half a second");
    co_await StopFromInside(self);
    Note("went on after being stopped");
}

TEST_F(LifeTest, ARoutineNestsAndCanStopItself) {
    RoutineHandle handle;
    handle = NewHost().StartRoutine(Outer(&handle));
    // A frame lasts a sixtieth of a second here, so half a second is over in the thirtieth frame
    // and not yet in this one.
    RunFrames(29);
    EXPECT_THAT(TakeNotes(), ElementsAre("at once"));
    RunFrames(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("half a second"));
    RunFrames(5);
    EXPECT_THAT(TakeNotes(), ElementsAre("finishes its step"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(LifeTest, RoutinesEndWithTheirObjectButNotWhenDisabled) {
    Host &hidden = NewHost(), &disabled = NewHost();
    hidden.CallAfter(0, [] { Note("hidden"); });
    disabled.CallAfter(0, [] { Note("disabled"); });
    // Deactivating the object ends its routines for good, and activating it again does not bring
    // them back. Disabling just the component leaves them running.
    hidden.Object().SetActive(false);
    hidden.Object().SetActive(true);
    disabled.SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("disabled"));
}

TEST_F(LifeTest, ListenersComeAndGoDuringARaise) {
    Event<int> event;
    Host &first = NewHost(), &removed = NewHost(), &destroyed = NewHost();
    // The listener goes on using its captures after it has removed itself, so the event has to
    // keep it alive until it returns.
    event.Add(&first, [&](int depth) {
        Note("first");
        event.Remove(&removed);
        event.Remove(&first);
        DestroyImmediate(&destroyed);
        event.Add(nullptr, [](int seen) { Note("newcomer " + std::to_string(seen)); });
        // The nested raise reaches the newcomer with 1. The outer raise must not call it as well,
        // or "newcomer 0" would follow.
        event(depth + 1);
    });
    // One listener owner is added twice, and the single Remove above has to take away both
    // entries.
    for (Host* host : {&removed, &removed, &destroyed})
        event.Add(host, [] { Note("should be gone"); });
    event(0);
    EXPECT_THAT(TakeNotes(), ElementsAre("first", "newcomer 1"));
}

TEST_F(LifeTest, ARestartGivesAFreshApplication) {
    const float firstDraw = Random::Value();
    const Ref<SceneObject> survivor = &InactiveWitness().Object();
    survivor->SurviveSceneLoads();
    Note("old state");
    Time::SetScale(0);
    RunFrames(3);

    Restart();
    EXPECT_FALSE(survivor);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    // The random sequence begins again from the same seed, so the first draw repeats.
    EXPECT_EQ(Random::Value(), firstDraw);
}

TEST_F(LifeTest, AnUnwritableDataFolderIsRefused) {
    Shutdown();
    // A device file cannot hold a folder, so this path can never be created.
    options.dataFolder = "/dev/null/saves";
    EXPECT_THROW(Restart(), std::runtime_error);
}

TEST_F(LifeTest, ChildrenFollowTheirParentAndCanKeepTheirPlace) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    child.SetLocalPosition(kForward);
    EXPECT_EQ(child.Position(), kForward);
    parent.SetPose({0, 1, 0}, FromEuler(0, 90, 0));
    parent.SetLocalScale(Vector3(2));
    // The quarter turn about y takes the child's local +z to +x, the scale doubles it to (2, 0,
    // 0), and the parent's position adds (0, 1, 0). Letting go of the parent then writes this
    // place and the scale of 2 into the child's own local values.
    EXPECT_LT(Distance(child.Position(), Vector3(2, 1, 0)), 1e-5f);
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), Vector3(2, 1, 0)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vector3(2));
}

}  // namespace LifeTesting
