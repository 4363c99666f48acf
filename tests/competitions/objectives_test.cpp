/*
 * Exercises the daily, meta and long-term objectives in the running front end: tests pin the
 * device calendar, let frames run, and watch lists expire, pay out and be replaced. The helpers
 * reach one shared manager, whose Data points to the lists, and the controller component that
 * refreshes them and holds the pools of definitions. A refresh can put a new list in place of an
 * old one, so tests fetch a list again after time has run. The remaining tests build objectives by
 * hand, check the pools for consistency, and follow the Go button through the menus.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "club/economy_controller.h"
#include "club/screens/strategy_popup.h"
#include "club/screens/team_management.h"
#include "competitions/objectives/objective_controller.h"
#include "competitions/objectives/objective_definition.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/objectives/objectives_popup.h"
#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/menus/menu_navigation.h"

using Championship::Objective;
using Championship::ObjectiveController;
using Championship::ObjectiveDefinition;
using Championship::ObjectiveList;
using Championship::ObjectiveManager;
using Championship::ObjectivesPopup;
using Club::EconomyController;
using Shell::MenuNavigation;

using Club::CurrencyCard;

namespace {

using Type = Objective::ObjectiveType;
using Status = Objective::ObjectiveStatus;

// Year, month and seconds are fixed, so a test names a moment by day and clock alone: At(10, 21,
// 37) is 21:37:00 on 10 March 2026.
Engine::DateTime At(int day, int hour, int minute) {
    return Engine::DateTime::FromParts({2026, 3, day, hour, minute, 0});
}

class ObjectivesTest : public Testing::FrontEndTest {
protected:
    static ObjectiveManager& Manager() { return *ObjectiveManager::Instance(); }
    static ObjectiveController& Controller() {
        return *Engine::Scenes::FindComponent<ObjectiveController>();
    }
    // Returns the list Data points to at the moment of the call. A reference kept across a refresh
    // may name a list that has since been replaced.
    static ObjectiveList& Daily() { return *Manager().Data->Daily; }
    static ObjectiveList& Meta() { return *Manager().Data->Meta; }

    /// Starts the objectives afresh at this time of the device's clock.
    void StartAt(Engine::DateTime now) {
        // The calendar is pinned first because the refresh takes the day's start minute from it.
        // Clearing then drops the lists made at launch, so that Refresh has to build new ones.
        Engine::Time::PinCalendar(now);
        Manager().Clear();
        Controller().Refresh();
    }
    // Moves the clock without clearing anything, then runs a second of frames, so the expiry is
    // noticed by the game's own update and not by a direct call to Refresh.
    void RunTo(Engine::DateTime now) {
        Engine::Time::PinCalendar(now);
        RunSeconds(1);
    }
    // Takes the route through CheckIfTargetReached, so whatever follows from a completion, such as
    // the meta objective's progress, happens inside this call. Writing Status directly would skip
    // that.
    static void Complete(Objective& objective) {
        objective.Progress = objective.Target;
        objective.CheckIfTargetReached();
    }
    static std::int64_t Balance(CurrencyCard::CurrencyType type) {
        return EconomyController::Instance()->GetCurrency(type)->Balance();
    }
};

TEST_F(ObjectivesTest, TheDayStartsAtTheMinuteOfTheFirstListAndKeepsIt) {
    StartAt(At(10, 21, 37));
    // The start is stored as minutes after midnight, here 21 * 60 + 37 = 1297.
    EXPECT_EQ(Manager().Data->DayStartTimeMinutes, 21 * 60 + 37);
    EXPECT_EQ(Daily().ExpiryTime, ObjectiveManager::SecondsSince2001(At(11, 21, 37)));
    EXPECT_FALSE(Daily().empty());
    EXPECT_EQ(Meta().ExpiryTime, Daily().ExpiryTime);

    // Expired with nothing to claim: the next day's list comes at once, still due at 21:37. One
    // made before the day's start minute ends the same day.
    RunTo(At(11, 21, 38));
    EXPECT_FALSE(Daily().Expired);
    EXPECT_EQ(Daily().ExpiryTime, ObjectiveManager::SecondsSince2001(At(12, 21, 37)));
    // Moving the expiry by hand to 21:00 on the 14th makes the list run out while the start
    // minute, 21:37, is still ahead. At 21:36 the replacement therefore has one minute to live and
    // ends on the 14th, not the 15th.
    Manager().Data->Daily->ExpiryTime = ObjectiveManager::SecondsSince2001(At(14, 21, 0));
    RunTo(At(14, 21, 36));
    EXPECT_EQ(Daily().ExpiryTime, ObjectiveManager::SecondsSince2001(At(14, 21, 37)));
}

TEST_F(ObjectivesTest, AnUnclaimedRewardHoldsBackTheNextDayUntilItIsClaimed) {
    StartAt(At(10, 9, 0));
    // This reference stays good past the expiry below because a list with an unclaimed reward is
    // kept, not rebuilt.
    Objective& done = *Daily().at(0);
    Objective& close = *Meta().at(0);
    Complete(done);
    // Set after Complete, since completing a daily objective moves the meta one's progress too.
    // One short of its target, it has nothing to claim and expires with the day.
    close.Progress = close.Target - 1;

    RunTo(At(11, 9, 1));
    EXPECT_TRUE(Daily().Expired);
    EXPECT_EQ(done.Status, Status::Completed);
    EXPECT_EQ(close.Status, Status::Expired);
    RunSeconds(2);
    EXPECT_EQ(Daily().at(0).get(), &done) << "the old day stays while its reward waits";

    // Read before the first claim, so the two Collect calls together must add the amount exactly
    // once.
    const std::int64_t before = Balance(done.Reward.Currency);
    EXPECT_TRUE(done.Collect(nullptr, nullptr));
    EXPECT_FALSE(done.Collect(nullptr, nullptr));
    EXPECT_EQ(Balance(done.Reward.Currency), before + done.Reward.CurrencyAmount);
    // With the last reward claimed, the next update may replace the expired list. The new one is
    // read through Daily() again, because the old references may no longer be valid.
    RunSeconds(1);
    EXPECT_FALSE(Daily().Expired);
    EXPECT_EQ(Daily().at(0)->Status, Status::InProgress);
}

TEST_F(ObjectivesTest, TheLastDailyObjectiveCompletesTheMetaOneInTheSameCall) {
    StartAt(At(10, 12, 0));
    Objective& meta = *Meta().at(0);
    ASSERT_EQ(meta.TargetType, Type::DailyListComplete);
    // The meta target is the length of the daily list, so each daily completion counts as one step
    // towards it.
    EXPECT_EQ(meta.Target, static_cast<int>(Daily().size()));
    // Completes all but the last: with five objectives it would stop at 4 of 5. Writing i + 1 <
    // size avoids size - 1, which would wrap round to a huge unsigned value for an empty list.
    for (std::size_t i = 0; i + 1 < Daily().size(); ++i) Complete(*Daily()[i]);
    EXPECT_EQ(meta.Progress, meta.Target - 1);
    EXPECT_EQ(meta.Status, Status::InProgress);
    Complete(*Daily().back());
    EXPECT_EQ(meta.Status, Status::Completed);
    EXPECT_EQ(Manager().GetNumberOfItemsToCollect(), static_cast<int>(Daily().size()) + 1);
}

TEST_F(ObjectivesTest, ARewardThatCannotBePaidStaysClaimable) {
    Objective objective(Type::PlayMatches);
    // Status is set directly because only Collect is under test here. A failed payment must leave
    // it at Completed, or the player would lose the reward.
    objective.Status = Status::Completed;
    objective.Reward.CurrencyAmount = 0;
    EXPECT_FALSE(objective.Collect(nullptr, nullptr));
    objective.Reward.CurrencyAmount = 50;
    // The amount is valid by now, so only the currency, a value cast from outside those the
    // economy has, can stop the payment.
    objective.Reward.Currency = static_cast<CurrencyCard::CurrencyType>(40);
    EXPECT_FALSE(objective.Collect(nullptr, nullptr))
        << "a currency the economy lacks pays nothing";
    EXPECT_EQ(objective.Status, Status::Completed);
}

TEST_F(ObjectivesTest, DuplicatesCollapseToTheFurthestOnAndCompletingDuringAWalkCountsOnce) {
    ObjectiveList& longTerm = *Manager().Data->LongTerm;
    longTerm.clear();
    // Appends straight to the list, which lets two entries share an id. The returned shared
    // pointer keeps an objective readable even after the list has dropped it.
    const auto add = [&](Type type, const char* id, Status status, int target) {
        auto objective = std::make_shared<Objective>(type);
        objective->Id = id;
        objective->Status = status;
        objective->Target = target;
        objective->SetManager(&Manager());
        longTerm.push_back(objective);
        return objective;
    };
    // The entry in progress goes in first, so keeping whichever came first would be the wrong
    // answer. The collected one must survive, or a reward already paid could be earned again.
    add(Type::TradePlayers, "Trades00", Status::InProgress, 5);
    const auto collected = add(Type::TradePlayers, "Trades00", Status::Collected, 5);
    // Completing the first saves, which sorts the list under the walk.
    const auto first = add(Type::PlayMatches, "A00", Status::InProgress, 1);
    const auto second = add(Type::PlayMatches, "B00", Status::InProgress, 2);
    const auto third = add(Type::PlayMatches, "C00", Status::InProgress, 3);
    // Emptied so that the match can only advance the objectives added above.
    Manager().Data->Daily->clear();
    Manager().Data->Meta->clear();

    HockeyBase::Match& match = StartMatch();
    Manager().OnMatchEnded(&match);
    // One match reaches the first target of 1 and leaves the others at 1 of 2 and 1 of 3. An entry
    // skipped by the walk would show 0, one visited twice 2.
    EXPECT_EQ(first->Progress, 1);
    EXPECT_EQ(second->Progress, 1);
    EXPECT_EQ(third->Progress, 1);
    // Asserted before the search below, whose result is dereferenced and so must exist.
    ASSERT_EQ(std::ranges::count(longTerm, std::string("Trades00"), &Objective::Id), 1);
    EXPECT_EQ(std::ranges::find(longTerm, std::string("Trades00"), &Objective::Id)->get(),
              collected.get());
}

// StartAt is left out on purpose: the launch alone must have filled the lists.
TEST_F(ObjectivesTest, ANewClubHasObjectivesAtOnce) {
    EXPECT_TRUE(Manager().LoadAttempted);
    EXPECT_FALSE(Daily().empty());
    EXPECT_FALSE(Manager().Data->LongTerm->empty());
    Relaunch();
    EXPECT_FALSE(Daily().empty()) << "and keeps them";
}

TEST_F(ObjectivesTest, TeamObjectivesRoundHalvesToEvenAndKeepTheBestLineSeen) {
    auto& averages = Club().Squad().TeamAttributes;
    // Must be set before the objective is built, as the constructor takes its baseline from it.
    // 64.5 goes to the even 64 and 66.5 to the even 66, so progress is 66 - 64 = 2. Rounding
    // halves up would give 65 and 67, the same difference, which is why the baseline is checked as
    // well.
    averages.Overall = 64.5f;
    ObjectiveDefinition definition;
    definition.TargetType = Type::IncreaseOverall;
    definition.Target = 2;
    Objective increase(definition);
    EXPECT_EQ(increase.CompareValue, 64);
    averages.Overall = 66.5f;
    increase.OnTeamChanged(&Club());
    EXPECT_EQ(increase.Progress, 2);
    EXPECT_EQ(increase.Status, Status::Completed);

    definition.TargetType = Type::LineOverall;
    definition.Target = 80;
    Objective line(definition);
    // The strongest line counts and its fraction is dropped: 71.9 gives 71, where rounding to the
    // nearest would give 72.
    averages.LineOverall = {71.9f, 60, 55, 50};
    line.OnTeamChanged(&Club());
    // The strongest line falls to 65, but progress must hold at 71, since it records the best seen
    // and not the current value.
    averages.LineOverall = {65, 60, 55, 50};
    line.OnTeamChanged(&Club());
    EXPECT_EQ(line.Progress, 71);
    EXPECT_EQ(line.Status, Status::InProgress);
}

TEST_F(ObjectivesTest, ThePoolsDefineEveryTypeInLaddersThatTheGameCanPay) {
    const ObjectiveController& pools = Controller();
    std::vector<std::shared_ptr<ObjectiveDefinition>> all;
    for (const auto* pool : {&pools.DailyPool, &pools.MetaPool, &pools.LongTermPool})
        all.insert(all.end(), pool->begin(), pool->end());
    ASSERT_FALSE(pools.DailyPool.empty()) << "an empty pool regenerates and saves every refresh";
    for (const auto& settings : pools.RandomDaily) {
        for (const auto* pool : {&settings.Pool1, &settings.Pool2, &settings.Pool3})
            all.insert(all.end(), pool->begin(), pool->end());
    }
    std::set<Type> types;
    // Sets keep each level once and in order, which the check on the ladders below relies on.
    std::map<std::string, std::set<int>> levels;
    for (const auto& definition : all) {
        ASSERT_TRUE(definition);
        types.insert(definition->TargetType);
        levels[definition->GroupId].insert(definition->Level);
        const auto& reward = definition->Reward;
        if (reward.RewardType == ObjectiveDefinition::RewardType::CurrencyAmount)
            EXPECT_GT(reward.Amount, 0) << definition->Id();
        // For this type the level and the compare value are the same number, so changing one in
        // the data means changing the other.
        if (definition->TargetType == Type::Champions) {
            EXPECT_EQ(definition->Level, definition->CompareValue) << definition->Id();
        }
        if (definition->TargetType == Type::LineComposition) {
            EXPECT_GE(definition->CompareValue, 2);
            EXPECT_LE(definition->CompareValue, 5);
        }
        // The range test relies on the upgrade types standing next to each other in the enum. A
        // type inserted between them would also need a virtual item.
        if (definition->TargetType >= Type::UpgradeArena &&
            definition->TargetType <= Type::UpgradeScoreboard)
            EXPECT_TRUE(EconomyController::GetVirtualItemInfo(definition->VirtualItemId))
                << definition->VirtualItemId;
        if (!definition->HideUntilLogEvent.empty())
            EXPECT_THAT(
                definition->HideUntilLogEvent,
                testing::AnyOf(ObjectiveManager::kPromotionEvent, ObjectiveManager::kArenaEvent));
    }
    // A type that no pool defines leaves the set one short of the count.
    EXPECT_EQ(types.size(), static_cast<std::size_t>(Objective::kObjectiveTypeCount));
    for (const auto& [group, found] : levels) {
        // With distinct levels from 0 upwards, a highest level of size - 1 means there is no gap:
        // {0, 1, 2} gives 2 and 3 - 1, while {0, 2} gives 2 against 1.
        EXPECT_EQ(*found.rbegin(), static_cast<int>(found.size()) - 1)
            << group << "'s levels must run 0, 1, 2 …";
    }
    // The ids of one list must differ: a day's list is the daily pool and one set's draws.
    std::set<std::string> longTermIds;
    for (const auto& definition : pools.LongTermPool)
        EXPECT_TRUE(longTermIds.insert(definition->Id()).second) << definition->Id();
    for (const auto& settings : pools.RandomDaily) {
        // Made anew for each settings entry, so two sets may share an id, but the daily pool and
        // one set may not.
        std::set<std::string> dayIds;
        for (const auto* pool :
             {&pools.DailyPool, &settings.Pool1, &settings.Pool2, &settings.Pool3}) {
            for (const auto& definition : *pool)
                EXPECT_TRUE(dayIds.insert(definition->Id()).second) << definition->Id();
        }
    }
}

// "Go" leads to where the objective is won: the squad screen on the way to a match, with its player
// panel out; for a formation the strategy popup over it, on the first line whatever was chosen
// there before.
TEST_F(ObjectivesTest, GoOpensTheSquadScreenWithItsPanelOutAndTheStrategiesOnTheFirstLine) {
    auto& navigation = *Engine::Scenes::FindComponent<MenuNavigation>();
    // Both screens are looked up before they are shown, so the search has to take in inactive
    // objects.
    auto& team = *Engine::Scenes::FindComponent<Club::TeamManagement>(Engine::Inactive::Include);
    auto& strategies =
        *Engine::Scenes::FindComponent<Club::StrategyPopup>(Engine::Inactive::Include);
    const struct {
        Type type;
        bool strategies;
    } cases[] = {{Type::PlayMatches, false}, {Type::PlayWithOffensiveStrategy, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Puts the popup on a line other than 0. Without this, the SelectedLine check could pass
        // though nothing had been reset.
        strategies.SetSelection(2, -1);
        ASSERT_NE(Controller().ObjectiveTypeStyle.at(c.type).GoMenu, nullptr);
        navigation.PopupShow(
            &Engine::Scenes::FindComponent<ObjectivesPopup>(Engine::Inactive::Include)->Object());
        RunSeconds(0.5f);
        auto& popup = *Engine::Scenes::FindComponent<ObjectivesPopup>();
        ASSERT_FALSE(popup.Entries().empty());
        auto& entry = *popup.Entries().front();
        // Gives the entry an objective of the wanted type, so the case does not depend on which
        // objectives the day's draw produced.
        entry.SetDailyObjective(std::make_shared<Objective>(c.type), popup);
        entry.GoPressed();
        RunSeconds(1.5f);

        EXPECT_TRUE(team.Object().IsActiveInHierarchy());
        EXPECT_EQ(MenuNavigation::Flow(), MenuNavigation::FlowType::PreMatch);
        EXPECT_TRUE(team.IsExtensionOpen());
        EXPECT_EQ(strategies.Object().IsActiveInHierarchy(), c.strategies);
        if (c.strategies) EXPECT_EQ(strategies.SelectedLine(), 0);
        // Each case must start from home. A squad screen left open would satisfy the next case's
        // checks without Go doing anything.
        navigation.PopupHideAll();
        navigation.NavigateHome();
        RunSeconds(1.5f);
        ASSERT_FALSE(team.Object().IsActiveInHierarchy());
    }
}

}  // namespace
