/*
 * Turns the currency a purchase fell short of into a store tab and a message, and takes the user
 * from there to the store. SetTakenCurrency fills the state and OnEnable reads it, so the currency
 * has to be set before the popup is activated; a later change leaves the message as it was until
 * the next activation. The store and free rewards buttons both end in JumpTo and differ only in
 * the tab they pass.
 */
#include "economy/store/cannot_afford_purchase_popup.h"

#include "club/economy_controller.h"
#include "economy/rewards/free_rewards_controller.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/economy/currency.h"
#include "shell/menus/menu_navigation.h"
#include "shell/text/text_replacement.h"

using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using Engine::Localization::Translate;

ENGINE_TYPE(CannotAffordPurchasePopup, Engine::Component)
    .Method("OnButtonGoToStore", &CannotAffordPurchasePopup::OnButtonGoToStore)
    .Method("OnButtonFreeRewards", &CannotAffordPurchasePopup::OnButtonFreeRewards)
    .Method("Close", &CannotAffordPurchasePopup::Close)
    .Field("Navigation", &CannotAffordPurchasePopup::Navigation)
    .Field("MessageText", &CannotAffordPurchasePopup::MessageText)
    .Field("StoreScreen", &CannotAffordPurchasePopup::StoreScreen)
    .Field("FreeRewardsButton", &CannotAffordPurchasePopup::FreeRewardsButton);

void CannotAffordPurchasePopup::SetTakenCurrency(
    const std::shared_ptr<Tolvane::Economy::Currency>& currency) {
    // Only this method keeps the currency itself. SetCurrency changes just the tab and the term,
    // so the free rewards button goes on following the currency last given here.
    _currency = currency;
    SetCurrency(currency);
}

void CannotAffordPurchasePopup::SetCurrency(
    const std::shared_ptr<Tolvane::Economy::Currency>& currency) {
    const EconomyController& economy = *EconomyController::Instance();
    const std::string id = currency ? currency->ID() : "";
    using enum Store::Tab;
    // The first match wins: an id equal to MedicalCurrencyName fails two tests and gives Medical.
    // An id that matches none of the four names gets the Pucks tab.
    _tab = id == economy.CashCurrencyName        ? Cash
           : id == economy.ContractsCurrencyName ? Contracts
           : id == economy.MedicalCurrencyName   ? Medical
           : id == economy.TrainingCurrencyName  ? Training
                                                 : Pucks;
    _term = currency ? economy.GetCurrencyI2Term(*currency) : "Currency/Pucks";
}

void CannotAffordPurchasePopup::OnEnable() {
    if (MessageText) {
        MessageText->SetValue(TextReplacement::ReplaceText(Translate("Purchase/Message"),
                                                           TextReplacement::Token::Currency,
                                                           Translate(_term), false));
    }
    if (FreeRewardsButton) {
        const FreeRewardsController* rewards = FreeRewardsController::Instance();
        FreeRewardsButton->SetActive(_currency && rewards &&
                                     rewards->HasCurrencyRewardAvailable(_currency->ID()));
    }
}

void CannotAffordPurchasePopup::JumpTo(Store::Tab tab) {
    StoreScreen->SetTargetTab(tab);
    Navigation->PopupHideAll();
    // With the store already in front, the new tab and the closed popups are enough, and no visit
    // is counted.
    if (Navigation->GetCurrentMenu() == &StoreScreen->Object()) return;
    // Sent before navigating, while the current menu is still the one the user came from; its name
    // goes out with "_CantAfford" added.
    Metrics::StoreAction(Metrics::StoreActionType::VisitStore,
                         Navigation->GetCurrentMenuName() + "_CantAfford", Store::TabName(tab));
    Navigation->NavigateForward(&StoreScreen->Object());
}

void CannotAffordPurchasePopup::Close() {
    Navigation->PopupNavigateBack(true);
}

}  // namespace Economy
