/*
 * Shows the two sides of a currency trade and carries it out, or drops it, on the user's button.
 * The opener sets one of the two exchange pointers before showing the popup; OnEnable draws from
 * it, and the buttons act on it. OnDisable clears both, so each handler copies what it needs
 * before it navigates back. A plain exchange takes precedence over an offer wherever both are
 * looked at.
 */
#include "economy/store/purchase_confirm_popup.h"

#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/currency_received_popup.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/economy/currency_exchange.h"
#include "sdk/economy/offer.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

using Shell::LocalisedNumber;

using Online::Metrics;

namespace Economy {

using Action = Metrics::StoreActionType;

ENGINE_TYPE(PurchaseConfirmPopup, Engine::Component)
    .Method("ConfirmButton", &PurchaseConfirmPopup::ConfirmButton)
    .Method("CancelButton", &PurchaseConfirmPopup::CancelButton)
    .Field("Navigation", &PurchaseConfirmPopup::Navigation)
    .Field("CannotAfford", &PurchaseConfirmPopup::CannotAfford)
    .Field("ReceivedPopup", &PurchaseConfirmPopup::ReceivedPopup)
    .Field("GivenCurrencyIcon", &PurchaseConfirmPopup::GivenCurrencyIcon)
    .Field("TakenCurrencyIcon", &PurchaseConfirmPopup::TakenCurrencyIcon)
    .Field("GivenAmount", &PurchaseConfirmPopup::GivenAmount)
    .Field("TakenAmount", &PurchaseConfirmPopup::TakenAmount);

namespace {

void ShowPair(const Tolvane::Economy::Currency::CurrencyPair& pair, Engine::UI::Image* icon,
              Engine::UI::Text* amount) {
    // A pair without a currency leaves the icon as it was, while the amount is still written.
    if (icon && pair.Currency)
        icon->Sprite = Engine::UI::Sprite::Find(CurrencyIconOf(pair.Currency->ID()));
    if (amount) amount->SetValue(LocalisedNumber(pair.Amount));
}

}  // namespace

void PurchaseConfirmPopup::OnEnable() {
    if (!CurrencyExchange && OfferCurrencyExchange) {
        if (const auto exchange = OfferCurrencyExchange->ItemOnOffer())
            ShowPair(exchange->GivenCurrency(), GivenCurrencyIcon, GivenAmount);
        // An offer's cost is its own price, not what the exchange inside it would take.
        ShowPair(OfferCurrencyExchange->Price(), TakenCurrencyIcon, TakenAmount);
        return;
    }
    if (!CurrencyExchange) return;
    ShowPair(CurrencyExchange->GivenCurrency(), GivenCurrencyIcon, GivenAmount);
    ShowPair(CurrencyExchange->TakenCurrency(), TakenCurrencyIcon, TakenAmount);
}

void PurchaseConfirmPopup::OnDisable() {
    // Both must go: a plain exchange left behind would win over an offer set for the next showing.
    CurrencyExchange = nullptr;
    OfferCurrencyExchange = nullptr;
}

void PurchaseConfirmPopup::ConfirmButton() {
    // Closing forgets the exchange, so what it gave and took is read first.
    if (!CurrencyExchange && OfferCurrencyExchange) return ConfirmOffer();
    // This copy keeps the exchange alive after closing has cleared the member, as its id is still
    // needed for the metrics below.
    const std::shared_ptr<Tolvane::Economy::CurrencyExchange> exchange = CurrencyExchange;
    // With nothing to trade the popup just closes, and no metric is sent.
    if (!exchange) return Navigation->PopupNavigateBack(true);
    const auto given = exchange->GivenCurrency(), taken = exchange->TakenCurrency();
    const bool bought = exchange->Buy();
    // The step back comes before the next popup is shown, so that it closes this one and not the
    // newcomer. For a trade of 500 cash for 50 pucks, the received popup then shows the 50 pucks,
    // and the conversion metric reports 500 taken and 50 given.
    Navigation->PopupNavigateBack(true);
    if (bought) {
        if (ReceivedPopup) ReceivedPopup->Show(given);
        Metrics::StoreAction(Action::PurchaseCompleted, exchange->ID(), "");
        Metrics::CurrencyConverted(taken.Currency ? taken.Currency->ID() : "", taken.Amount,
                                   given.Currency ? given.Currency->ID() : "", given.Amount);
        return;
    }
    Metrics::StoreAction(Action::PurchaseFailed, exchange->ID(), "");
    if (CannotAfford) {
        // The currency the user is short of is set before that popup appears.
        CannotAfford->SetTakenCurrency(taken.Currency);
        Navigation->PopupShow(&CannotAfford->Object());
    }
}

void PurchaseConfirmPopup::ConfirmOffer() {
    const auto offer = OfferCurrencyExchange;
    const auto exchange = offer->ItemOnOffer();
    const auto price = offer->Price();
    // An offer without an exchange gives an empty pair, whose missing currency keeps the received
    // popup from showing and is reported as an empty id.
    const auto given =
        exchange ? exchange->GivenCurrency() : Tolvane::Economy::Currency::CurrencyPair{};
    // The offer's GUID stands in the metrics where a plain trade uses the exchange's id, and is
    // empty if the offer has none.
    const std::string id = offer->GUID().value_or("");
    const bool bought = offer->Buy();
    Navigation->PopupNavigateBack(true);
    if (bought) {
        if (ReceivedPopup && given.Currency) ReceivedPopup->Show(given);
        Metrics::StoreAction(Action::PurchaseCompleted, id, "");
        Metrics::CurrencyConverted(price.Currency ? price.Currency->ID() : "", price.Amount,
                                   given.Currency ? given.Currency->ID() : "", given.Amount);
        return;
    }
    Metrics::StoreAction(Action::PurchaseFailed, id, "");
    if (CannotAfford) {
        CannotAfford->SetTakenCurrency(price.Currency);
        Navigation->PopupShow(&CannotAfford->Object());
    }
}

void PurchaseConfirmPopup::CancelButton() {
    // Read before closing, which clears both pointers; afterwards the cancel would be reported
    // with an empty id.
    const std::string id = CurrencyExchange        ? CurrencyExchange->ID()
                           : OfferCurrencyExchange ? OfferCurrencyExchange->GUID().value_or("")
                                                   : "";
    Navigation->PopupNavigateBack(true);
    Metrics::StoreAction(Action::PurchaseCancelled, id, "");
}

}  // namespace Economy
