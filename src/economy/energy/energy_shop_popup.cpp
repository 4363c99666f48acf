/*
 * Drives the shop from one Refresh, run on enabling and each second after, so that prices, buttons
 * and countdown follow the balance as it refills. The press handlers change no balance themselves:
 * the advert and the unlimited item go through EnergyController, and a refill is handed as an
 * exchange to the confirm popup. The advert and refill handlers test their conditions again,
 * because the buttons can be a tick behind.
 */
#include "economy/energy/energy_shop_popup.h"

#include "club/economy_controller.h"
#include "economy/energy/energy_controller.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/menu_controller.h"
#include "economy/store/purchase_confirm_popup.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/modifier.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/currency_exchange.h"
#include "shell/assets/menu_asset_references.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuAssetReferences;

namespace Economy {

using Club::EconomyController;

ENGINE_TYPE(EnergyShopPopup, Engine::Component)
    .Field("MenuNavigation", &EnergyShopPopup::MenuNavigation)
    .Field("MenuController", &EnergyShopPopup::MenuController)
    .Field("CannotAffordPurchasePopup", &EnergyShopPopup::CannotAffordPurchasePopup)
    .Field("PurchaseConfirmPopup", &EnergyShopPopup::PurchaseConfirmPopup)
    .Field("TimerPanel", &EnergyShopPopup::TimerPanel)
    .Field("MediumInfiniteEnergyDuration", &EnergyShopPopup::MediumInfiniteEnergyDuration)
    .Field("MediumInfiniteEnergyPrice", &EnergyShopPopup::MediumInfiniteEnergyPrice)
    .Field("RefillsInTimerText", &EnergyShopPopup::RefillsInTimerText)
    .Field("RefillPrice", &EnergyShopPopup::RefillPrice)
    .Field("VideoButton", &EnergyShopPopup::VideoButton)
    .Field("RefillButton", &EnergyShopPopup::RefillButton)
    .Field("RefillPriceGroup", &EnergyShopPopup::RefillPriceGroup)
    .Field("RefillDetail", &EnergyShopPopup::RefillDetail)
    .Field("VideoCanvasGroup", &EnergyShopPopup::VideoCanvasGroup)
    .Field("RefillCurrencyIcon", &EnergyShopPopup::RefillCurrencyIcon)
    .Method("OnWatchVideoPressed", &EnergyShopPopup::OnWatchVideoPressed)
    .Method("OnBuyUnlimitedPressed", &EnergyShopPopup::OnBuyUnlimitedPressed)
    .Method("OnBuyRefillPressed", &EnergyShopPopup::OnBuyRefillPressed)
    .Method("Close", &EnergyShopPopup::Close);

namespace {

constexpr const char* kForHoursTerm = "EnergyStore/ForNHours";
constexpr const char* kRefillTerm = "EnergyStore/Refill";
constexpr const char* kFullTerm = "EnergyStore/Full";
// Opacity of the video group while no advert can be watched: it fades to 40 per cent but stays in
// place.
constexpr float kDimmedAlpha = 0.4f;

}  // namespace

void EnergyShopPopup::OnEnable() {
    constexpr float kInterval = 1.0f;
    Refresh();
    CallEvery(kInterval, kInterval, [this] { Refresh(); });
}

void EnergyShopPopup::Refresh() {
    const EnergyController* energy = EnergyController::Instance();
    if (!energy) return;

    // Both halves must hold. With a maximum of 9, a balance of 8 leaves it to the advert's
    // availability, while at 9 the button rests even if an advert is ready.
    const bool videoReady =
        energy->CurrentBalance() < energy->RegenerationMaximum() && energy->IsAdAvailable();
    if (VideoButton) VideoButton->Interactable = videoReady;
    if (VideoCanvasGroup) VideoCanvasGroup->Alpha = videoReady ? 1.0f : kDimmedAlpha;

    // Without the term the label keeps the text it has. The hours go in as the parameter named 0,
    // so a duration of 6 is passed as the text 6.
    if (MediumInfiniteEnergyDuration && Engine::Localization::HasTerm(kForHoursTerm)) {
        MediumInfiniteEnergyDuration->SetValue(Engine::Localization::Translate(
            kForHoursTerm, {{"0", std::to_string(energy->UnlimitedMediumDurationHours())}}));
    }
    if (MediumInfiniteEnergyPrice)
        MediumInfiniteEnergyPrice->SetValue(energy->UnlimitedMediumPrice());

    // A balance above the maximum counts as full too, since FullyCharged compares with >=.
    const bool full = energy->FullyCharged();
    if (RefillButton) RefillButton->Interactable = !full;
    if (RefillPriceGroup) RefillPriceGroup->SetActive(!full);
    if (RefillDetail) RefillDetail->SetTerm(full ? kFullTerm : kRefillTerm);

    const auto exchange = energy->RefillExchange();
    if (RefillPrice && exchange) {
        const auto price = exchange->TakenCurrency();
        // An exchange without a currency leaves the price, its colour and its icon as they were.
        if (price.Currency) {
            RefillPrice->SetValue(Engine::FormatNumber(static_cast<double>(price.Amount)));
            if (const EconomyController* economy = EconomyController::Instance())
                RefillPrice->Color = economy->GetPriceColour(price.Currency, price.Amount);
            const MenuAssetReferences* art = MenuAssetReferences::Instance();
            if (RefillCurrencyIcon && PurchaseConfirmPopup && art)
                RefillCurrencyIcon->Sprite = art->GetCurrencyIcon(price.Currency->ID());
        }
    }

    if (RefillsInTimerText) energy->RefreshTimerDisplay(RefillsInTimerText.Get());
    // The panel follows CanPlayGame and not the full state, so the two can differ: the refill may
    // still be on sale while the timer is hidden.
    if (TimerPanel) TimerPanel->SetActive(!energy->CanPlayGame());
}

void EnergyShopPopup::OnWatchVideoPressed() {
    const EnergyController* energy = EnergyController::Instance();
    // Asked again because the advert may have gone since the last refresh enabled the button.
    if (energy && energy->IsAdAvailable()) energy->ShowRewardedAd(kAdLocation);
}

void EnergyShopPopup::OnBuyUnlimitedPressed() {
    const EnergyController* energy = EnergyController::Instance();
    if (!energy) return;
    // The waiting popup goes up before the store is asked. BuyMedium returns true when the
    // purchase has merely begun, so on success the method leaves with that popup still up.
    if (MenuController) MenuController->ShowEconomyWaitingPopup(true);
    if (energy->BuyMedium()) return;
    if (MenuController) MenuController->ShowCannotConnectToStorePopup();
}

void EnergyShopPopup::OnBuyRefillPressed() {
    const EnergyController* energy = EnergyController::Instance();
    const auto exchange = energy ? energy->RefillExchange() : nullptr;
    // Everything either branch below may use is checked first, so a press does its whole job or
    // nothing. A null controller gives a null exchange, which is why energy needs no check of its
    // own further on.
    if (!exchange || !CannotAffordPurchasePopup || !PurchaseConfirmPopup || !MenuNavigation) return;
    // Nothing is sold that would change nothing.
    if (energy->FullyCharged()) return;
    const auto price = exchange->TakenCurrency();
    if (!price.Currency) return;
    // A balance equal to the price is enough: at a price of 10, a balance of 10 goes on to the
    // confirmation and 9 goes to the store tab. The currency is set before the jump because
    // JumpToStoreTab takes no argument.
    if (price.Currency->Balance() < price.Amount) {
        CannotAffordPurchasePopup->SetTakenCurrency(price.Currency);
        return CannotAffordPurchasePopup->JumpToStoreTab();
    }
    // The confirmation pays for it.
    PurchaseConfirmPopup->CurrencyExchange = exchange;
    // Opened only after its exchange is set, so that the popup knows from the start what it is
    // confirming.
    MenuNavigation->PopupNavigateForward(&PurchaseConfirmPopup->Object());
}

void EnergyShopPopup::Close() {
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

}  // namespace Economy
