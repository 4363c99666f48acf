#include "economy/store/menu_controller.h"

#include "club/franchise_team_manager.h"
#include "economy/offers/special_offer.h"
#include "economy/packs/pack_opening.h"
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
    .Field("Opening", &MenuController::Opening)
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
    if (std::exchange(_packOnClose, false) && Opening) {
        // The pack passes the currencies on, to show once it closes.
        if (_showOnClose && !_showOnClose->empty()) Opening->KeepAwardCurrencies(*_showOnClose);
        Opening->Object().SetActive(true);
    } else if (_showOnClose && !_showOnClose->empty() && ReceivedPopup) {
        ReceivedPopup->Show(*_showOnClose);
    }
    _showOnClose.reset();
}

bool MenuController::GrantOffer(const std::string& productId, bool showPackNow) {
    SpecialOfferController* offers = SpecialOfferController::Instance();
    const SpecialOffer* offer = offers ? offers->FindOfferByIAPName(productId) : nullptr;
    if (!offer) return false;
    // Either road may come first, and a restart may repeat one: the record keeps it to once.
    if (offers->HasPurchasedOffer(offer->UniqueId)) return true;
    const std::string packItem = offer->RewardPackItemName();
    offers->OnPurchasedOffer(offer->UniqueId);
    offer->AwardCurrencyRewards();
    if (Opening && !packItem.empty()) {
        const int tier = FranchiseTeamManager::Instance()->GetFranchise().Data->Tier;
        if (Opening->GivePack(Pack::GetPackTypeFromPrefixMatch(packItem), tier,
                              Metrics::PackSource::SpecialOfferIAP)) {
            if (showPackNow) {
                Opening->Object().SetActive(true);
            } else {
                _packOnClose = true;
            }
        }
    }
    return true;
}

void MenuController::PurchaseFailed(std::shared_ptr<Product> iap, Product::PurchaseStatus, bool) {
    ShowCannotConnectToStorePopup();
    Metrics::StoreAction(Action::PurchaseFailed, iap ? iap->ID() : "", "");
}

void MenuController::PurchaseSuccess(std::shared_ptr<Product> iap, TransactionPtr transaction) {
    PretendStore::SetAnswer(Product::PurchaseStatus::NoError);
    ShowEconomyWaitingPopup(false);
    GrantOffer(iap ? iap->ID() : "", false);
    if (transaction) transaction->ConfirmDelivery();
    Metrics::StoreAction(Action::PurchaseCompleted, iap ? iap->ID() : "", "");
    _showOnClose = _lastAttemptedCurrencyPurchases;
    ShowMessage("Purchase/SuccessTitle", "Purchase/SuccessMessage");
}

void MenuController::Update() {
    if (InAppPurchaseCollection::NumberTransactionsAwaitingDelivery() <= 0) return;
    if (const TransactionPtr next = InAppPurchaseCollection::NextTransactionAwaitingDelivery()) {
        // Paid on an earlier run: an offer's rewards come now, as the product itself did.
        if (const auto product = next->Purchase()) GrantOffer(product->ID(), true);
        next->ConfirmDelivery();
    }
}
