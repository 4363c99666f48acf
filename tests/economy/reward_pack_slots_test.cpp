/*
 * Drives the reward pack slots through a running front end, from a pack's arrival to its opening.
 * A pack lands in a slot as a locked item, unlocking turns that into a timer item, and the end of
 * the countdown or a paid rush turns it into a delivered item that can be opened for cards. The
 * tests read the stage from the item's ID and from static slot functions, then check that the
 * popups agree with it. Time moves in two ways: RunFrames and RunSeconds step the game, while
 * moveClock jumps the simulated clock, and the jump shows once the slots or an open popup refresh.
 */
#include <gmock/gmock.h>

#include "backend/api/simulation.h"
#include "club/economy_controller.h"
#include "economy/packs/card_pack_awarded_popup.h"
#include "economy/packs/card_pack_popup.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/pack_specification.h"
#include "economy/packs/reward_pack_slot.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "fixtures/front_end_test.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/inventory.h"
#include "shell/assets/menu_asset_references.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

using Online::Metrics;

using Club::EconomyController;
using Economy::CardPackAwardedPopup;
using Economy::CardPackNotAwardedPopup;
using Economy::CardPackPopup;
using Economy::Pack;
using Economy::PackOpening;
using Economy::RewardPackSlotsManager;

namespace {

using Slots = RewardPackSlotsManager;
using Type = Pack::PackType;

class RewardPackSlotsTest : public Testing::FrontEndTest {
protected:
    // The ID carries both the kind and the stage, as in "FreePackLocked" or "FreePackDelivered",
    // so one string comparison checks both. A slot without an item gives an empty string, which
    // spares the callers a null check.
    static std::string SlotItem(int slot) {
        const auto item = Slots::FindSlotVirtualItem(slot);
        return item ? item->Info()->ID() : "";
    }
    static std::size_t ClubCards() { return Club().Cards().size(); }

    /// The card pack popup of a slot, as the slot's view shows it.
    CardPackPopup& ShowSlot(int slot) {
        // The popup is normally inactive, so the search has to include inactive objects or the
        // dereference would fail.
        auto& popup = *Engine::Scenes::FindComponent<CardPackPopup>(Engine::Inactive::Include);
        auto& navigation = *Engine::Scenes::FindComponent<MenuNavigation>();
        // Whatever is open gets hidden and a frame passes first, so a popup left open by an
        // earlier call is shown afresh. The slot is set before PopupShow, so the popup already
        // knows it when it becomes active.
        navigation.PopupHideAll();
        RunFrames(1);
        popup.SetPackSlot(slot);
        navigation.PopupShow(&popup.Object());
        RunFrames(2);
        return popup;
    }
    // Activity in the hierarchy also depends on the parents, so a panel that is switched on inside
    // a hidden popup counts as not shown.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& panel) {
        return panel->IsActiveInHierarchy();
    }
};

TEST_F(RewardPackSlotsTest, WinsFillTheFirstThreeSlotsAndAPromotionTheLast) {
    // The bronze pack goes to slot 3 while slots 0 to 2 are still empty, and the second one is
    // refused rather than spilling over into them.
    EXPECT_EQ(Slots::AddPack(Type::Bronze, 2), 3);
    EXPECT_EQ(Slots::AddPack(Type::Bronze, 2), std::nullopt);
    // Packs won in matches take the lowest empty slot, so the three calls return 0, 1 and 2. After
    // them the four slots are taken and the free pack below gets nullopt.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Slots::AddPack(Type::Club, 1), slot);
    EXPECT_EQ(Slots::AddPack(Type::Free, 1), std::nullopt);
    EXPECT_EQ(SlotItem(1), "ClubPackLocked");
    EXPECT_EQ(Slots::GetSlotTier(3), 2);
    EXPECT_EQ(Slots::GetPackSource(3), Metrics::PackSource::Season);

    // A kind the economy has no item for is not announced as given.
    Slots::UnlockItemInSlot(0);
    EXPECT_EQ(Slots::AddPack(Type::Legendary, 0), std::nullopt);
}

TEST_F(RewardPackSlotsTest, AChanceBelowOnePerCentReadsAsSuchNotAsNone) {
    // A free pack of a club promoted once can hold a gold card, rarely.
    ASSERT_EQ(Slots::AddPack(Type::Free, 1), 0);
    const Economy::PackRow& row = *Pack::FindRow(Type::Free, 1);
    // The expected chance is worked out from the same row, pack size and guaranteed cards that the
    // economy holds, so the test follows changes to the table instead of fixing a number.
    const float chance = Economy::PackRow::GetChanceOfCardInDraw(
        row.GoldChance, Manager().GetEconomyPackSettings().PackSize, row.TotalGuaranteedCards());
    // These bounds give the text check its meaning. A chance of 0.004 is 0.4%, which as a whole
    // number would read 0%; if the table moves outside the range, the test stops here rather than
    // judging the wrong case.
    ASSERT_GT(chance, 0.001f);
    ASSERT_LT(chance, 0.01f);
    // The icon panels are indexed by the numeric value of the card kind, so the order of that enum
    // and of the panels must match.
    const auto& gold =
        ShowSlot(0)
            .ContentsIconsChance.PackCardIconPanel[static_cast<int>(Pack::PackCard::GoldPlayer)];
    ASSERT_TRUE(Shown(gold));
    // The pattern wants one non-zero decimal, so both "0%" and "0.0%" fail.
    EXPECT_THAT(gold->GetComponentInChildren<Engine::UI::Text>()->Value(),
                testing::MatchesRegex("0\\.[1-9]%"));
}

TEST_F(RewardPackSlotsTest, OnePackUnlocksAtATimeAndOpensOnceAfterItsTimeEvenWhileClosed) {
    ASSERT_EQ(Slots::AddPack(Type::Free, 0), 0);
    ASSERT_EQ(Slots::AddPack(Type::Free, 0), 1);
    ASSERT_TRUE(Slots::UnlockItemInSlot(1));
    // The refusal must also leave slot 0 as it was, which the locked ID on the next line confirms.
    EXPECT_FALSE(Slots::UnlockItemInSlot(0));
    EXPECT_EQ(SlotItem(0), "FreePackLocked");
    EXPECT_TRUE(Slots::IsActiveTimerSlot(1));
    EXPECT_EQ(SlotItem(1), "FreePackTimer0");
    // The counting slot is free to the test, but no pack may land in it.
    EXPECT_TRUE(Slots::HasEmptyMatchWinSlot());
    EXPECT_EQ(Slots::FindEmptySlot(true), 2);

    // After the relaunch the countdown can come only from stored state, not from objects of the
    // earlier session.
    Relaunch();
    // The free pack counts for three hours, so 3 * 3600 + 1 = 10801 seconds ends just past it.
    Tolvane::Native::tolvaneSimulation_moveClock(3 * 3600 + 1);
    // The refresh acts on the elapsed time: slot 1 becomes delivered, and TimerSlot falls back to
    // -1, its value when nothing is counting.
    Slots::RefreshSlots();
    EXPECT_EQ(Slots::TimerSlot(), -1);
    EXPECT_EQ(SlotItem(1), "FreePackDelivered");
    EXPECT_FALSE(Slots::FindTimerItem());

    const auto before = ClubCards();
    // Opening goes through a member function, so a manager is created on an object of its own; the
    // slot state it works on is the one the static calls see.
    auto& manager = Engine::SceneObject::Create("Slots").AddComponent<RewardPackSlotsManager>();
    manager.ReadyToOpenPackSlotIndexPressed(1);
    EXPECT_GT(ClubCards(), before);
    EXPECT_TRUE(Slots::IsSlotEmpty(1));
    // Counted again after the first opening, so that a second press on the emptied slot would show
    // up as even one extra card.
    const auto opened = ClubCards();
    manager.ReadyToOpenPackSlotIndexPressed(1);
    EXPECT_EQ(ClubCards(), opened);
}

TEST_F(RewardPackSlotsTest, ARushFinishesTheCountdownForItsPrice) {
    ASSERT_EQ(Slots::AddPack(Type::Gold, 3), 3);
    ASSERT_TRUE(Slots::UnlockItemInSlot(3));
    const auto timer = Slots::FindTimerItem();
    ASSERT_TRUE(timer);
    const auto price = timer->RushCurrency();
    ASSERT_TRUE(price);
    // Awarding exactly the price makes the rush affordable whatever the club starts with. The
    // balance is read after the award, so the purchase must lower it by exactly the price.
    price->Currency->AwardCurrency("test", price->Amount);
    const auto pucks = price->Currency->Balance();
    ASSERT_TRUE(EconomyController::Instance()->RushBuyItem(timer));
    Slots::RefreshSlots();
    EXPECT_EQ(SlotItem(3), "GoldPackDelivered");
    EXPECT_EQ(price->Currency->Balance(), pucks - price->Amount);

    // A pack whose stored tier has no timer stays locked.
    ASSERT_EQ(Slots::AddPack(Type::Club, 0), 0);
    // The pack is added with a valid tier and the tier is overwritten afterwards. Slot 3 is
    // already delivered by now, so the refusal comes from the tier and not from another running
    // countdown.
    Slots::SetSlotTier(0, 9);
    EXPECT_FALSE(Slots::UnlockItemInSlot(0));
    EXPECT_EQ(SlotItem(0), "ClubPackLocked");
}

TEST_F(RewardPackSlotsTest, AnUnlockingSlotShowsTheCurrencyOfItsRush) {
    Economy::RewardPackSlot* view = nullptr;
    for (auto* slot : Engine::Scenes::FindComponents<Economy::RewardPackSlot>())
        if (slot->Slot == 0) view = slot;
    ASSERT_TRUE(view && view->RushCurrencyIcon);
    const auto& assets = *Shell::MenuAssetReferences::Instance();
    // The icon starts out as cash on purpose. Together with the check below that the rush is not
    // priced in cash, a match at the end proves that the view replaced the sprite itself.
    view->RushCurrencyIcon->Sprite = assets.GetCurrencyIcon("Cash");
    ASSERT_EQ(Slots::AddPack(Type::Free, 0), 0);
    ASSERT_TRUE(Slots::UnlockItemInSlot(0));
    RunFrames(2);
    const auto rush = Slots::FindTimerItem()->RushCurrency();
    ASSERT_TRUE(rush && rush->Currency);
    ASSERT_NE(rush->Currency->ID(), "Cash");
    EXPECT_EQ(view->RushCurrencyIcon->Sprite, assets.GetCurrencyIcon(rush->Currency->ID()));
}

TEST_F(RewardPackSlotsTest, ItemNamesGiveTheirKind) {
    // The kind is what stands before "Pack", so "GoldPackTimer3" gives "Gold". A name without that
    // part comes back whole.
    const std::pair<const char*, const char*> cases[] = {
        {"GoldPackTimer3", "Gold"},
        {"ClubPackDelivered", "Club"},
        {"SilverPackLocked", "Silver"},
        {"Oddity", "Oddity"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(Slots::GetItemName(std::string_view(id)), name);
    // Letter case does not matter in the lookup. An unknown name falls back to the free type and
    // reports an error, which has to be announced before the call that raises it.
    EXPECT_EQ(Slots::GetPackTypeFromName("gold"), Type::Gold);
    ExpectError("GetPackTypeFromName");
    EXPECT_EQ(Slots::GetPackTypeFromName("Oddity"), Type::Free);
}

TEST_F(RewardPackSlotsTest, TheFirstWonPackMustBeUnlockedAtOnce) {
    auto& popup = *Engine::Scenes::FindComponent<CardPackAwardedPopup>(Engine::Inactive::Include);
    for (const bool first : {true, false}) {
        const auto slot = Slots::AddPack(Type::Free, 0);
        ASSERT_TRUE(slot);
        // The details are set while the popup is inactive, and activating it brings up the buttons
        // for them. The first pass fills slot 0 and must hide the choice to unlock later; the
        // second fills slot 1 and must offer it.
        popup.SetPackDetails(true, *slot, Type::Free);
        popup.Object().SetActive(true);
        EXPECT_EQ(popup.UnlockLater->IsActiveSelf(), !first);
        EXPECT_TRUE(popup.UnlockNowButtonPanel->IsActiveSelf());
        popup.Object().SetActive(false);
    }
    // While one pack unlocks, another cannot start.
    ASSERT_TRUE(Slots::UnlockItemInSlot(0));
    popup.SetPackDetails(true, 1, Type::Free);
    popup.Object().SetActive(true);
    EXPECT_FALSE(popup.UnlockNowButtonPanel->IsActiveSelf());
}

TEST_F(RewardPackSlotsTest, APackWithNoRoomOpensForTheRushPriceOfItsTimer) {
    auto& popup =
        *Engine::Scenes::FindComponent<CardPackNotAwardedPopup>(Engine::Inactive::Include);
    const auto pucks = EconomyController::Instance()->GetPucksCurrency();
    // Three hours at ten minutes a puck cost eighteen; the new club has 25.
    ASSERT_TRUE(popup.SetPackDetails(true, Type::Free, 0));
    const auto cards = ClubCards();
    popup.OnButtonPressedBuy();
    EXPECT_EQ(pucks->Balance(), 25 - 18);
    EXPECT_GT(ClubCards(), cards);
    // Without something to offer, the result is false, so a caller can tell that this popup should
    // not be shown.
    EXPECT_FALSE(popup.SetPackDetails(true, Type::Gold, 5));
    EXPECT_FALSE(popup.SetPackDetails(true, Type::Legendary, 0));
}

TEST_F(RewardPackSlotsTest, ALockedPackWaitsForTheOtherSlotsCountdownOrItsRush) {
    ASSERT_EQ(Slots::AddPack(Type::Club, 0), 0);
    ASSERT_EQ(Slots::AddPack(Type::Gold, 3), 3);
    ASSERT_TRUE(Slots::UnlockItemInSlot(3));
    auto& popup = ShowSlot(0);
    EXPECT_FALSE(Shown(popup.UnlockContainer));
    ASSERT_TRUE(Shown(popup.OpenOtherPackContainer));
    // The other pack by its own name, with what is left of its time and what that costs.
    EXPECT_EQ(popup.OtherPackDescription->Value(),
              "Your GOLD PACK is unlocking. Open it now to unlock this one.");
    const auto timer = Slots::FindTimerItem();
    const auto rush = timer->RushCurrency();
    EXPECT_EQ(popup.OtherPackRushBuyPrice->Value(), std::to_string(rush->Amount));
    // A copy of the text, so that it keeps the old countdown while the label changes during the
    // next two seconds.
    const std::string countdown = popup.OtherPackTimer->Value();
    RunSeconds(2.1f);
    EXPECT_NE(popup.OtherPackTimer->Value(), countdown);

    // Rushed from here, the other pack opens, and this one may start.
    rush->Currency->AwardCurrency("test", rush->Amount);
    const auto cards = ClubCards();
    // One call does the whole step: it pays the rush of slot 3, opens that pack, empties its slot
    // and closes this popup.
    popup.OpenOtherPack();
    RunFrames(2);
    EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
    EXPECT_TRUE(Slots::IsSlotEmpty(3));
    EXPECT_GT(ClubCards(), cards);
    auto& opening = *Engine::Scenes::FindComponent<PackOpening>(Engine::Inactive::Include);
    // The opening screen is put away by hand before the slot popup is shown again.
    opening.Object().SetActive(false);
    // The returned reference is not needed, as ShowSlot looks up the same popup in the scene that
    // the earlier reference names.
    ShowSlot(0);
    EXPECT_TRUE(Shown(popup.UnlockContainer));
    EXPECT_FALSE(Shown(popup.OpenOtherPackContainer));
}

TEST_F(RewardPackSlotsTest, TheEndOfACountdownChangesThePopupsActionWithinASecond) {
    ASSERT_EQ(Slots::AddPack(Type::Club, 0), 0);
    ASSERT_EQ(Slots::AddPack(Type::Free, 0), 1);
    ASSERT_TRUE(Slots::UnlockItemInSlot(1));
    auto& unlocking = ShowSlot(1);
    EXPECT_TRUE(Shown(unlocking.RushBuyContainer));
    Tolvane::Native::tolvaneSimulation_moveClock(3 * 3600 + 1);
    // RefreshSlots is not called here, so the open popup has to notice the end of the countdown
    // itself. The 1.1 seconds leave room for one update a second.
    RunSeconds(1.1f);
    EXPECT_TRUE(Shown(unlocking.OpenContainer));
    EXPECT_FALSE(Shown(unlocking.RushBuyContainer));

    // The locked pack's view of it: the other one is ready now, and this one may start.
    ASSERT_EQ(Slots::AddPack(Type::Free, 0), 2);
    ASSERT_TRUE(Slots::UnlockItemInSlot(2));
    auto& locked = ShowSlot(0);
    ASSERT_TRUE(Shown(locked.OpenOtherPackContainer));
    Tolvane::Native::tolvaneSimulation_moveClock(3 * 3600 + 1);
    RunSeconds(1.1f);
    EXPECT_FALSE(Shown(locked.OpenOtherPackContainer));
    EXPECT_TRUE(Shown(locked.UnlockContainer));
}

}  // namespace
