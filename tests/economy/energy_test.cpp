/*
 * Checks how energy is spent on matches, comes back over time, is refilled for pucks and is shown
 * to the user. Nine units fill three bottles, a match costs three, and a unit returns every twenty
 * minutes. Tests set the balance directly and move the simulated clock, then ask the energy
 * controller, the shop popup or the display widget for the result. As these do not always follow a
 * changed balance by themselves, the tests call Refresh before reading a widget.
 */
#include <gmock/gmock.h>

#include "backend/api/simulation.h"
#include "club/economy_controller.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/playoffs/team_select.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_display.h"
#include "economy/energy/energy_shop_popup.h"
#include "economy/store/purchase_confirm_popup.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "fixtures/career_test.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::MenuNavigation;

using Championship::TeamSelect;
using Club::EconomyController;
using Economy::EnergyController;
using Economy::EnergyDisplay;
using Economy::EnergyShopPopup;
using Economy::PurchaseConfirmPopup;

using Shell::UserStatsAccessor;

namespace {

using Engine::Scenes::FindObject;
using Minutes = std::chrono::minutes;
using Tolvane::Native::tolvaneSimulation_moveClock;
using Tolvane::Native::tolvaneSimulation_setKeyValue;

class EnergyTest : public Testing::CareerTest {
protected:
    static EnergyController& Energy() { return *EnergyController::Instance(); }
    // Takes away the whole balance and then awards the wanted amount, so the result does not
    // depend on what was there. For zero the award is left out.
    static void SetBalance(int balance) {
        const auto energy = Energy().Currency();
        energy->DeductCurrency("test", energy->Balance());
        if (balance > 0) energy->AwardCurrency("test", balance);
    }
    static void Gift(const char* item) {
        EconomyController::GetVirtualItemInfo(item)->Gift(
            Tolvane::Economy::InventoryCollection::Root(), true, true, false);
    }
    // Popups stay in the scene while closed, so the answer relies on FindObject passing over
    // inactive objects.
    static bool IsOpen(std::string_view popup) {
        return FindObject(std::string("Menus/") + std::string(popup)) != nullptr;
    }
};

TEST_F(EnergyTest, ThreeMatchesEmptyTheBottlesAndTheFourthOpensTheShop) {
    // The career league costs nothing, and never sends the user to the shop.
    SetBalance(0);
    HockeyBase::Match* league = Continue();
    ASSERT_TRUE(league);
    ASSERT_TRUE(Finish(*league, 2, 0));
    EXPECT_EQ(Energy().CurrentBalance(), 0);
    SetBalance(9);

    Runner().OnStartPlayOffsClicked();
    // The team screen comes first, and its choice starts the play-offs.
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::FindComponent<TeamSelect>(); }, 2));
    Engine::Scenes::FindComponent<TeamSelect>()->AdvanceButton();
    ASSERT_TRUE(Runner().IsEnergyConsumingGameMode());
    // The cost is taken when the match starts, not when it ends: the balance is read before
    // Finish. Nine units therefore pay for three matches.
    for (const int left : {6, 3, 0}) {
        HockeyBase::Match* match = Continue();
        ASSERT_TRUE(match) << "with " << left + 3 << " energy";
        EXPECT_EQ(Energy().CurrentBalance(), left);
        ASSERT_TRUE(Finish(*match, 3, 1));
    }
    EXPECT_FALSE(Energy().CanPlayGame());
    // With nothing left no match is made, and the shop opens in its place without the balance
    // dropping below zero.
    EXPECT_FALSE(Continue());
    EXPECT_TRUE(IsOpen("EnergyShopPopup"));
    EXPECT_EQ(Energy().CurrentBalance(), 0);
}

TEST_F(EnergyTest, EnergyComesBackOverWallTimeAlsoWhileTheGameIsClosed) {
    SetBalance(0);
    const auto unit = Energy().SingleUnitRegenerationTime();
    ASSERT_EQ(unit, Minutes(20));
    const auto current = Energy().CurrentUnitRegenerationTime();
    // At most a whole unit, because part of the current one may already have run.
    EXPECT_LE(current, unit);
    // A match needs three units: the rest of the one under way and two whole ones, which makes an
    // hour if the current one has just begun.
    EXPECT_EQ(Energy().TotalRegenerationTimeUntilPlay(),
              std::chrono::duration_cast<std::chrono::seconds>(current + 2 * unit));
    EXPECT_EQ(Energy().TotalRegenerationTimeUntilFull(), 9 * Minutes(20));

    Shutdown();
    // Moved between shutdown and restart, so the running game never sees the time pass. Sixty-one
    // minutes hold three whole units, with one minute to spare.
    tolvaneSimulation_moveClock(61 * 60);
    RestartGame();
    EXPECT_EQ(Energy().CurrentBalance(), 3);
    EXPECT_TRUE(Energy().CanPlayGame());
    EXPECT_EQ(Energy().TotalRegenerationTimeUntilFull(), 6 * Minutes(20));

    // Three hours would bring nine units on top of the three, but the balance stops at nine.
    tolvaneSimulation_moveClock(3 * 3600);
    EXPECT_EQ(Energy().CurrentBalance(), 9);
    EXPECT_TRUE(Energy().FullyCharged());

    // A match does not start the unit under way again.
    SetBalance(5);
    tolvaneSimulation_moveClock(8 * 60);
    // Eight of the twenty minutes have gone, so about twelve remain, and playing must leave that
    // as it is. A timer begun afresh would read twenty.
    const auto left = Energy().CurrentUnitRegenerationTime();
    Energy().PlayGame();
    EXPECT_EQ(Energy().CurrentBalance(), 2);
    EXPECT_NEAR(Energy().CurrentUnitRegenerationTime().count(), left.count(), 1.0);
    EXPECT_LT(left, Minutes(13));
}

TEST_F(EnergyTest, ARefillOrUnlimitedEnergyLetsTheUserPlay) {
    auto& shop =
        Engine::Scenes::FindComponent<EnergyShopPopup>(Engine::Inactive::Include)->Object();
    EnergyShopPopup& popup = *shop.GetComponent<EnergyShopPopup>();
    const auto pucks = EconomyController::Instance()->GetPucksCurrency();

    SetBalance(1);
    Engine::Scenes::FindComponent<MenuNavigation>()->PopupShow(&popup.Object());
    popup.OnBuyRefillPressed();
    auto* confirm = Engine::Scenes::FindComponent<PurchaseConfirmPopup>();
    ASSERT_TRUE(confirm) << "the refill is confirmed before it is paid";
    EXPECT_EQ(confirm->CurrencyExchange, Energy().RefillExchange());
    EXPECT_EQ(Energy().CurrentBalance(), 1);
    confirm->ConfirmButton();
    // The refill adds nine units to the one that was left, so the balance goes above a full set of
    // bottles instead of stopping at nine.
    EXPECT_EQ(Energy().CurrentBalance(), 10);
    EXPECT_EQ(pucks->Balance(), 10);
    SetBalance(0);
    // The ten pucks that remain do not cover a second refill, so nothing is charged or given and
    // the store opens.
    popup.OnBuyRefillPressed();
    EXPECT_EQ(Energy().CurrentBalance(), 0) << "a refill that cannot be paid for";
    EXPECT_EQ(pucks->Balance(), 10);
    EXPECT_TRUE(RunUntil([] { return IsOpen("Store"); }, 2));

    Gift(EnergyController::kUnlimitedItemId);
    EXPECT_TRUE(Energy().UnlimitedActive());
    // The balance is still zero here, so permission to play comes from the item alone.
    EXPECT_TRUE(Energy().CanPlayGame());
    Energy().PlayGame();
    EXPECT_EQ(Energy().CurrentBalance(), 0);
}

TEST_F(EnergyTest, NoRefillIsSoldWhileTheBottlesAreFull) {
    EnergyShopPopup& popup =
        *Engine::Scenes::FindComponent<EnergyShopPopup>(Engine::Inactive::Include);
    const auto pucks = EconomyController::Instance()->GetPucksCurrency();
    pucks->AwardCurrency("test", 100);
    const auto balance = pucks->Balance();
    Engine::Scenes::FindComponent<MenuNavigation>()->PopupShow(&popup.Object());

    SetBalance(9);
    // The balance was changed behind the popup, which has to be told to read it again.
    popup.Refresh();
    EXPECT_FALSE(popup.RefillButton->Interactable);
    EXPECT_FALSE(popup.RefillPriceGroup->IsActiveSelf());
    EXPECT_EQ(popup.RefillDetail->Value(), "All three bottles are full");
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses.
    popup.OnBuyRefillPressed();
    EXPECT_FALSE(Engine::Scenes::FindComponent<PurchaseConfirmPopup>());
    EXPECT_EQ(pucks->Balance(), balance);
    EXPECT_EQ(Energy().CurrentBalance(), 9);

    // A unit short, it is for sale again.
    SetBalance(8);
    popup.Refresh();
    EXPECT_TRUE(popup.RefillButton->Interactable);
    EXPECT_TRUE(popup.RefillPriceGroup->IsActiveSelf());
    popup.OnBuyRefillPressed();
    EXPECT_TRUE(Engine::Scenes::FindComponent<PurchaseConfirmPopup>());
}

TEST_F(EnergyTest, AMatchCostsABottleUnlessItIsTheFirstAndTheKeySaysSo) {
    struct Case {
        int key, completed, cost;
    };
    // The cases with no completed match must come before those with one, since the loop below can
    // raise the count but not lower it. Only a key of 1 together with a count of 0 makes the match
    // free.
    for (const auto [key, completed, cost] :
         {Case{0, 0, 3}, Case{1, 0, 0}, Case{1, 1, 3}, Case{0, 1, 3}}) {
        tolvaneSimulation_setKeyValue(EnergyController::kFirstMatchFreeKey, key);
        while (UserStatsAccessor::Instance().MatchesCompleted() < completed)
            UserStatsAccessor::MatchCompleted();
        SetBalance(9);
        Energy().PlayGame();
        EXPECT_EQ(Energy().CurrentBalance(), 9 - cost) << key << " " << completed;
    }
    // A match with less than a bottle left takes what is there.
    SetBalance(2);
    Energy().PlayGame();
    EXPECT_EQ(Energy().CurrentBalance(), 0);
}

TEST_F(EnergyTest, TheBottlesShowWhatIsLeftAndHideWhenEnergyIsNoConcern) {
    auto& widget = *Engine::Instantiate("economy/energy_display").GetComponent<EnergyDisplay>();
    // Lists one entry per bottle: the name of its sprite, or a dash when the bottle is hidden.
    const auto bottles = [&widget] {
        std::vector<std::string> shown;
        for (const auto& image : widget.BottleImages) {
            shown.push_back(image->Object().IsActiveSelf() ? image->Sprite.Shape : "-");
        }
        return shown;
    };
    using testing::ElementsAre;
    SetBalance(7);
    widget.Refresh();
    // Seven units fill the bottles from the left as 3, 3 and 1. The timer stays hidden because
    // this is enough for a match, whereas the two units below are not.
    EXPECT_THAT(bottles(), ElementsAre("bottle_3", "bottle_3", "bottle_1"));
    EXPECT_FALSE(widget.TimerText->Object().IsActiveSelf());
    SetBalance(2);
    widget.Refresh();
    EXPECT_THAT(bottles(), ElementsAre("bottle_2", "-", "-"));
    EXPECT_TRUE(widget.TimerText->Object().IsActiveSelf());
    EXPECT_FALSE(widget.TimerText->Value().empty());

    Gift(EnergyController::kUnlimitedItemId);
    widget.Refresh();
    EXPECT_THAT(bottles(), ElementsAre("-", "-", "-"));
    EXPECT_TRUE(widget.UnlimitedEnergyGameObject->IsActiveSelf());
    EXPECT_FALSE(widget.OpenShopIcon->IsActiveSelf());
    // With unlimited energy a press on the widget must not lead to the shop.
    widget.OnPressed();
    EXPECT_FALSE(IsOpen("EnergyShopPopup"));

    // This goes further than unlimited energy, which still shows a sign of its own: here the whole
    // widget disappears.
    Energy().AwardNoEnergyItem();
    EXPECT_TRUE(Energy().HasNoEnergyFeature());
    widget.Refresh();
    EXPECT_FALSE(widget.Object().IsActiveSelf());
}

}  // namespace
