/*
 * Follows a store purchase from the waiting popup to its outcome and hands out the rewards of
 * special offers. The screen that starts a purchase announces it through ShowEconomyWaitingPopup,
 * which may record the currencies expected; PurchaseSuccess later reads that record to show them.
 * Offer rewards arrive either from the purchase event or from Update, which works through
 * transactions still awaiting delivery. Both go through GrantOffer, whose purchase record stops a
 * second grant, and both confirm delivery only after it.
 */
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
#include "shell/popups/generic_error_popup.h"

using Shell::GenericErrorPopup;

using Online::Metrics;

namespace Economy {

using Club::FranchiseTeamManager;

using namespace Tolvane::Economy;
using Action = Metrics::StoreActionType;

ENGINE_TYPE(MenuController, Engine::Component)
    .Field("Navigation", &MenuController::Navigation)
    .Field("EconomyWaitingPopup", &MenuController::EconomyWaitingPopup, Engine::kRequired)
    .Field("ReceivedPopup", &MenuController::ReceivedPopup)
    .Field("ConfirmPopup", &MenuController::ConfirmPopup)
    .Field("CannotAfford", &MenuController::CannotAfford)
    .Field("PaymentDialog", &MenuController::PaymentDialog)
    .Field("Opening", &MenuController::Opening);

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
    // The order matters, because the call with show set clears the record; storing the pairs first
    // would lose them. When hiding, the pairs passed in are ignored.
    ShowEconomyWaitingPopup(show);
    if (show) _lastAttemptedCurrencyPurchases = std::move(attempted);
}

GenericErrorPopup* MenuController::Messages() const {
    // A non-null result also proves that Navigation is set, which is why callers use it without
    // another test.
    return Navigation ? Navigation->GenericErrorPopup.Get() : nullptr;
}

void MenuController::ShowCannotConnectToStorePopup() {
    ShowEconomyWaitingPopup(false);
    GenericErrorPopup* messages = Messages();
    if (!messages) return;
    messages->SetCannotConnectToStore();
    Navigation->PopupShow(&messages->Object());
}

void MenuController::ShowPackAfterMessage() {
    // Removes itself first, so this runs once for each wait; otherwise the pack would open again
    // whenever popups closed later.
    Navigation->AllPopupsClosedEvent.Remove(this, &MenuController::ShowPackAfterMessage);
    if (Opening) Opening->Object().SetActive(true);
}

bool MenuController::GrantOffer(const std::string& productId, bool showPackNow) {
    SpecialOfferController* offers = SpecialOfferController::Instance();
    const SpecialOffer* offer = offers ? offers->FindOfferByIAPName(productId) : nullptr;
    // False means that the product belongs to no known offer. An offer granted earlier still
    // returns true below, so the result tells what the product is, not whether anything was given
    // just now.
    if (!offer) return false;
    // Either road may come first, and a restart may repeat one: the record keeps it to once.
    if (offers->HasPurchasedOffer(offer->UniqueId)) return true;
    const std::string packItem = offer->RewardPackItemName();
    // Recorded before anything is awarded, so a repeated call for this offer stops at the check
    // above.
    offers->OnPurchasedOffer(offer->UniqueId);
    offer->AwardCurrencyRewards();
    if (Opening && !packItem.empty()) {
        const int tier = FranchiseTeamManager::UserTier();
        // The pack screen opens, now or later, only if GivePack accepts the pack. A refusal does
        // not change the result, and the currency rewards have been awarded by then.
        if (Opening->GivePack(Pack::GetPackTypeFromPrefixMatch(packItem), tier,
                              Metrics::PackSource::SpecialOfferIAP)) {
            if (showPackNow) {
                Opening->Object().SetActive(true);
            } else {
                // The purchase message is about to appear on this path, so the pack waits until
                // all popups are closed. Update passes true because it puts up no message of its
                // own.
                Navigation->AllPopupsClosedEvent.Add(this, &MenuController::ShowPackAfterMessage);
            }
        }
    }
    return true;
}

void MenuController::PurchaseFailed(std::shared_ptr<Product> iap, Product::PurchaseStatus, bool) {
    // Every failure gets the same message whatever its status; this call also takes down the
    // waiting popup.
    ShowCannotConnectToStorePopup();
    Metrics::StoreAction(Action::PurchaseFailed, iap ? iap->ID() : "", "");
}

void MenuController::PurchaseSuccess(std::shared_ptr<Product> iap, TransactionPtr transaction) {
    PretendStore::SetAnswer(Product::PurchaseStatus::NoError);
    ShowEconomyWaitingPopup(false);
    const bool offer = GrantOffer(iap ? iap->ID() : "", false);
    // Comes after the grant: if the run ends between the two, the transaction is still unconfirmed
    // and Update can pick it up again. Delivery and the metric also come before the test for a
    // message popup, so they do not depend on one.
    if (transaction) transaction->ConfirmDelivery();
    Metrics::StoreAction(Action::PurchaseCompleted, iap ? iap->ID() : "", "");
    GenericErrorPopup* messages = Messages();
    if (!messages) return;
    messages->SetInAppPurchaseSuccess(iap.get());
    const auto& bought = _lastAttemptedCurrencyPurchases;
    // Empty when the waiting popup was last shown without currencies; the message then appears
    // with no amounts to follow.
    if (bought && !bought->empty()) {
        // With an offer's pack, the pack shows them once it closes.
        if (offer && Opening) {
            Opening->KeepAwardCurrencies(*bought);
        } else {
            messages->SetShowCurrenciesReceivedOnClose(*bought);
        }
    }
    Navigation->PopupShow(&messages->Object());
}

void MenuController::Update() {
    // Handles at most one transaction per update, so a backlog of three takes at least three
    // updates to clear.
    if (InAppPurchaseCollection::NumberTransactionsAwaitingDelivery() <= 0) return;
    if (const TransactionPtr next = InAppPurchaseCollection::NextTransactionAwaitingDelivery()) {
        // Paid on an earlier run: an offer's rewards come now, as the product itself did.
        if (const auto product = next->Purchase()) GrantOffer(product->ID(), true);
        // Confirmed even if it names no product or the product is no offer; otherwise it would go
        // on awaiting delivery.
        next->ConfirmDelivery();
    }
}

}  // namespace Economy
