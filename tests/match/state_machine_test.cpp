/*
 * Builds a small tree of states and checks the order of enter and exit events, how names are
 * resolved, and how a pending change holds others back. The root holds Period and After, and
 * Period contains a machine of its own that starts in First and hands over to After when it ends.
 * Every watched state writes to one shared list, so a single comparison covers a whole path
 * through the tree. The closing test deals with the timescale stack alone.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "match/states/match_state_composite.h"
#include "match/states/match_state_sub_state_machine.h"
#include "match/timescale_stack.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

using testing::ElementsAre;

class StateMachineTest : public Testing::ApplicationTest {
protected:
    StateMachineTest() {
        period.EntrySubStateName = "First";
        period.ExitStateName = "After";
        Watch("Period", period);
        for (const char* name : {"First", "Second"}) Watch(name, period.AddSubState(name));
        Watch("After", root.AddState("After"));
    }

    void Watch(std::string name, MatchStateBase& state) {
        // The name is captured by value because the handler outlives this call; a reference would
        // dangle once Watch returns.
        state.OnEnterState.Add(nullptr, [this, name] { heard.push_back("+" + name); });
        state.OnExitState.Add(nullptr, [this, name] { heard.push_back("-" + name); });
    }

    // The root must be declared before the reference that is initialised from it, as members are
    // built in the order of declaration.
    MatchStateMachine root;
    MatchStateSubStateMachine& period = root.AddState<MatchStateSubStateMachine>("Period");
    std::vector<std::string> heard;
};

TEST_F(StateMachineTest, AnUnknownNameEndsTheOwnerOfANestedMachine) {
    root.SetState("Period");
    // No sub-state has this name, so the nested machine ends and Period goes to its ExitStateName.
    // The inner state exits before its owner.
    period.SetSubState("Exit");
    EXPECT_THAT(heard, ElementsAre("+Period", "+First", "-First", "-Period", "+After"));
    EXPECT_EQ(period.SubStateMachine.CurrentState(), nullptr);
}

TEST_F(StateMachineTest, AMisspeltTargetIsRefusedWhenTheTreeIsBuiltAndWhenItIsTaken) {
    EXPECT_NO_THROW(root.CheckTargets());
    // One wrong exit name is planted in the nested machine and one in the root, and a check
    // started at the root has to find both.
    for (const auto& [state, misspelt] :
         {std::pair{&period.SubStateMachine, "Secnod"}, {&root, "Aftre"}}) {
        MatchStateBase& first = *state->Item(state == &root ? "After" : "First");
        first.ExitStateName = misspelt;
        EXPECT_THROW(root.CheckTargets(), std::logic_error) << misspelt;
        // Clearing the name leaves each later check with a single mistake to find.
        first.ExitStateName.clear();
    }
    period.EntrySubStateName = "Frist";
    EXPECT_THROW(root.CheckTargets(), std::logic_error);
    period.EntrySubStateName = "First";

    ExpectError("no state \"Nowhere\"");
    root.SetState("Period");
    period.SetSubState("Nowhere");
}

TEST_F(StateMachineTest, AnEntryOverrideLastsOnceAndALeftSubStateExitsAtTheNextEntry) {
    root.SetState("Period", "Second");
    root.SetState("After");
    root.SetState("Period");
    // Leaving Period from outside sends no exit to Second. That exit is made up for at the next
    // entry, after +Period and before +First. First is entered because the override to Second was
    // used up.
    EXPECT_THAT(heard, ElementsAre("+Period", "+Second", "-Period", "+After", "-After", "+Period",
                                   "-Second", "+First"));
    // A path that goes on below a state with no children gives null and doesn't throw.
    EXPECT_EQ(root.Item("Period.First.Deeper"), nullptr);
}

TEST_F(StateMachineTest, APendingChangeHoldsBackEveryMachineUntilItRuns) {
    root.SetState("Period");
    // With a target set, Skip has somewhere to go, so its refusal below can only come from the
    // pending change.
    period.SkipTargetStateName = "After";
    ASSERT_TRUE(period.SubStateMachine.PrepareStateChange("Second"));

    root.SetState("After");
    EXPECT_FALSE(root.Skip());
    EXPECT_FALSE(root.PrepareSkip());
    EXPECT_EQ(root.CurrentPath(), "Period.First");

    // The pending change is shared by all machines, which is why this is called on the class. The
    // refused move to After isn't caught up on: the path ends at Period.Second.
    MatchStateMachine::DoPreparedStateChange();
    EXPECT_EQ(root.CurrentPath(), "Period.Second");
}

TEST_F(StateMachineTest, ACompositeSkipsToItsOwnTargetBeforeAMembers) {
    auto& composite = root.AddState<MatchStateComposite>("Both");
    // The member names Period throughout, yet once the composite names After for itself, that one
    // wins.
    composite.AddCompositeState<MatchStateBase>().SkipTargetStateName = "Period";
    for (const auto& [ownTarget, reached] : {std::pair{"", "Period"}, {"After", "After"}}) {
        composite.SkipTargetStateName = ownTarget;
        root.SetState("Both");
        EXPECT_TRUE(root.Skip());
        EXPECT_EQ(root.CurrentStateName(), reached);
    }
}

using TimescaleStackTest = Testing::ApplicationTest;

TEST_F(TimescaleStackTest, TimeRunsAtTheProductOfTheEntriesLeft) {
    TimescaleStack::SetTimescale("slow", 0.25f);
    // Setting the same key again replaces its entry. If both counted, the final product would be
    // 0.125 and not 0.5.
    TimescaleStack::SetTimescale("slow", 0.5f);
    TimescaleStack::SetTimescale("pause", 0);
    TimescaleStack::SetTimescale("panel", 0);
    // Removing one zero entry doesn't restart time while another is left, so a pause and a panel
    // can overlap without knowing of each other.
    TimescaleStack::UnsetTimescale("pause");
    EXPECT_EQ(Engine::Time::Scale(), 0);
    TimescaleStack::UnsetTimescale("panel");
    EXPECT_EQ(Engine::Time::Scale(), 0.5f);
    TimescaleStack::ResetStack();
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

}  // namespace
}  // namespace HockeyBase
