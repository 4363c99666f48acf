#include "economy/store/menu_controller.h"

#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/currency_received_popup.h"
#include "economy/store/purchase_confirm_popup.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/economy/pretend_store.h"
#include "shell/menus/menu_navigation.h"

using namespace Tolvane::Economy;
using Action = Metrics::StoreActionType;

ENGINE_TYPE(MenuController, Engine::Component)
    .Method("OnMessageClosed", &MenuController::OnMessageClosed)
    .Field("Navigation", &MenuController::Navigation)
    .Field("EconomyWaitingPopup", &MenuController::EconomyWaitingPopup, Engine::kRequired)
    .Field("ReceivedPopup", &MenuController::ReceivedPopup)
    .Field("ConfirmPopup", &MenuController::ConfirmPopup)
    .Field("CannotAfford", &MenuController::CannotAfford)
    .Field("PaymentDialog", &MenuController::PaymentDialog)
    .Field("MessagePopup", &MenuController::MessagePopup, Engine::kRequired)
    .Field("MessageTitle", &MenuController::MessageTitle, Engine::kRequired)
    .Field("MessageBody", &MenuController::MessageBody, Engine::kRequired);

namespace {

Engine::Ref<MenuController>& Instance() {
    return Engine::PerApplication<Engine::Ref<MenuController>>();
}

}  // namespace

MenuController* MenuController::Current() {
    return Instance().Get();
}

void MenuController::OnCreate() {
    Instance() = this;
    InAppPurchase::Events().OnBuyNotCompleted.Add(this, &MenuController::PurchaseFailed);
    InAppPurchase::Events().OnBuyCompleted.Add(this, &MenuController::PurchaseSuccess);
}

void MenuController::OnDestroy() {
    InAppPurchase::Events().OnBuyNotCompleted.Remove(this);
    InAppPurchase::Events().OnBuyCompleted.Remove(this);
}

void MenuController::ShowEconomyWaitingPopup(bool show) {
    // A purchase that brings no currency must not show what an earlier one tried to bring.
    if (show) _lastAttemptedCurrencyPurchases.reset();
    if (!show) {
        EconomyWaitingPopup->SetActive(false);
        return;
    }
    Navigation->PopupShow(EconomyWaitingPopup);
}

void MenuController::ShowEconomyWaitingPopup(bool show, const CurrencyPair& attemptedPurchase) {
    ShowEconomyWaitingPopup(show, std::vector<CurrencyPair>{attemptedPurchase});
}

void MenuController::ShowEconomyWaitingPopup(bool show, std::vector<CurrencyPair> attempted) {
    ShowEconomyWaitingPopup(show);
    if (show) _lastAttemptedCurrencyPurchases = std::move(attempted);
}

void MenuController::ShowMessage(const std::string& titleTerm, const std::string& bodyTerm) {
    MenuController* controller = Current();
    if (!controller) return;
    controller->MessageTitle->SetTerm(titleTerm);
    controller->MessageBody->SetTerm(bodyTerm);
    controller->Navigation->PopupShow(controller->MessagePopup);
}

void MenuController::ShowCannotConnectToStorePopup() {
    ShowEconomyWaitingPopup(false);
    _showOnClose.reset();
    ShowMessage("Purchase/CannotConnectTitle", "Purchase/CannotConnectMessage");
}

void MenuController::OnMessageClosed() {
    Navigation->PopupHideAll();
    if (_showOnClose && !_showOnClose->empty() && ReceivedPopup) ReceivedPopup->Show(*_showOnClose);
    _showOnClose.reset();
}

void MenuController::PurchaseFailed(std::shared_ptr<Product> iap, Product::PurchaseStatus, bool) {
    ShowCannotConnectToStorePopup();
    Metrics::StoreAction(Action::PurchaseFailed, iap ? iap->ID() : "", "");
}

void MenuController::PurchaseSuccess(std::shared_ptr<Product> iap, TransactionPtr transaction) {
    PretendStore::SetAnswer(Product::PurchaseStatus::NoError);
    ShowEconomyWaitingPopup(false);
    if (transaction) transaction->ConfirmDelivery();
    Metrics::StoreAction(Action::PurchaseCompleted, iap ? iap->ID() : "", "");
    _showOnClose = _lastAttemptedCurrencyPurchases;
    ShowMessage("Purchase/SuccessTitle", "Purchase/SuccessMessage");
}

void MenuController::Update() {
    if (InAppPurchaseCollection::NumberTransactionsAwaitingDelivery() <= 0) return;
    if (const TransactionPtr next = InAppPurchaseCollection::NextTransactionAwaitingDelivery())
        next->ConfirmDelivery();
}
