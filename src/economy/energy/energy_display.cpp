/*
 * Keeps the menu's energy widget in step with EnergyController, which fills the bottles and the
 * timer text itself. Enabling draws once and starts a one-second tick; each tick asks the
 * controller afresh, so no energy state is stored here.
 */
#include "economy/energy/energy_display.h"

#include "economy/energy/energy_controller.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "shell/menus/menu_navigation.h"

namespace Economy {

ENGINE_TYPE(EnergyDisplay, Engine::Component)
    .Field("MenuNavigation", &EnergyDisplay::MenuNavigation)
    .Field("EnergyShopPopup", &EnergyDisplay::EnergyShopPopup)
    .Field("OpenShopIcon", &EnergyDisplay::OpenShopIcon)
    .Field("UnlimitedEnergyGameObject", &EnergyDisplay::UnlimitedEnergyGameObject)
    .Field("BottleImages", &EnergyDisplay::BottleImages)
    .Field("TimerText", &EnergyDisplay::TimerText)
    .Field("BottleContentsSprites", &EnergyDisplay::BottleContentsSprites)
    .Method("OnPressed", &EnergyDisplay::OnPressed);

void EnergyDisplay::OnEnable() {
    if (!UnlimitedEnergyGameObject)
        Engine::Log::Error("Energy Display: No Unlimited Energy object found.");
    constexpr float kInterval = 1.0f;
    Refresh();
    CallEvery(kInterval, kInterval, [this] { Refresh(); });
}

void EnergyDisplay::Refresh() {
    const EnergyController* energy = EnergyController::Instance();
    if (!energy) return;
    // The feature takes the whole widget away, so nothing below needs drawing. No code in this
    // class turns the object on again.
    if (energy->HasNoEnergyFeature()) return Object().SetActive(false);
    energy->RefreshBottleDisplay(BottleImages, BottleContentsSprites);
    // Read once, so that the unlimited object and the shop icon swap in the same pass: one shows
    // exactly when the other is hidden.
    const bool unlimited = energy->UnlimitedActive();
    if (UnlimitedEnergyGameObject) UnlimitedEnergyGameObject->SetActive(unlimited);
    if (TimerText) energy->RefreshTimerDisplay(TimerText.Get());
    if (OpenShopIcon) OpenShopIcon->SetActive(!unlimited);
}

void EnergyDisplay::OnPressed() {
    const EnergyController* energy = EnergyController::Instance();
    // Only unlimited energy stops the press; with no controller it still goes on to the shop.
    if (energy && energy->UnlimitedActive()) return;
    if (MenuNavigation && EnergyShopPopup) MenuNavigation->PopupShow(EnergyShopPopup);
}

}  // namespace Economy
