#include <gmock/gmock.h>

#include "club/screens/team_management.h"
#include "competitions/playoffs/team_select.h"
#include "competitions/tournament_runner.h"
#include "economy/store/currency_overlay.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fixtures/career_test.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

using Championship::TeamSelect;
using Economy::CurrencyOverlay;

using Club::TeamManagement;

namespace {

// What the money bar shows follows the menu shown, and for the energy the mode being played. The
// squad screen's bar is the one that knows the squad screen, and so the mode.
class CurrencyOverlayTest : public Testing::CareerTest {
protected:
    CurrencyOverlayTest()
        : bar(dynamic_cast<CurrencyOverlay&>(
              *Engine::Scenes::FindComponent<TeamManagement>(Engine::Inactive::Include)->Overlay)),
          cash(*bar.Object().Find("Cash")),
          energy(*bar.EnergyGroup) {
        bar.ConditionalCurrencies = {&cash};
    }
    static Engine::SceneObject* Current() { return MenuNavigation::Instance()->GetCurrentMenu(); }

    CurrencyOverlay& bar;
    Engine::SceneObject& cash;
    Engine::SceneObject& energy;
};

TEST_F(CurrencyOverlayTest, TheEnergyTakesTheCurrenciesPlaceWhereListedWhileTheModeSpendsIt) {
    ASSERT_FALSE(Runner().IsEnergyConsumingGameMode());
    // In the league, a conditional menu shows no energy, and an energy menu shows it beside the
    // currencies.
    bar.ConditionalEnergyMenus = {Current()};
    bar.OnMenuChanged();
    EXPECT_FALSE(energy.IsActiveSelf());
    EXPECT_TRUE(cash.IsActiveSelf());
    bar.ConditionalEnergyMenus.clear();
    bar.EnergyMenus = {Current()};
    bar.OnMenuChanged();
    EXPECT_TRUE(energy.IsActiveSelf());
    EXPECT_TRUE(cash.IsActiveSelf());

    // In the play-offs both kinds of menu show the energy in the currencies' place; others not.
    Runner().OnStartPlayOffsClicked();
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::FindComponent<TeamSelect>(); }, 2));
    Engine::Scenes::FindComponent<TeamSelect>()->AdvanceButton();
    ASSERT_TRUE(Runner().IsEnergyConsumingGameMode());
    ASSERT_TRUE(Current());
    for (const bool conditional : {false, true}) {
        SCOPED_TRACE(conditional ? "conditional" : "energy");
        bar.EnergyMenus.clear();
        bar.ConditionalEnergyMenus.clear();
        (conditional ? bar.ConditionalEnergyMenus : bar.EnergyMenus) = {Current()};
        bar.OnMenuChanged();
        EXPECT_TRUE(energy.IsActiveSelf());
        EXPECT_FALSE(cash.IsActiveSelf());
    }
    bar.ConditionalEnergyMenus.clear();
    bar.OnMenuChanged();
    EXPECT_FALSE(energy.IsActiveSelf());
    EXPECT_TRUE(cash.IsActiveSelf());
}

TEST_F(CurrencyOverlayTest, AMenuWithoutMoneyHidesTheWholeBarUntilAnotherIsShown) {
    bar.NoCurrencyBarMenus = {Current()};
    bar.OnMenuChanged();
    EXPECT_FALSE(bar.Object().IsActiveSelf());
    bar.NoCurrencyBarMenus.clear();
    bar.OnMenuChanged();
    EXPECT_TRUE(bar.Object().IsActiveSelf());
}

}  // namespace
