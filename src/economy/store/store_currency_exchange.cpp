/*
 * Fills one store tab with the packs of a single currency and starts their purchase. CurrencyName
 * picks the currency, which is looked up afresh on each use, and a pack's index is also the index
 * of its exchange or product. Refresh rewrites the labels every second while the tab is enabled.
 * Buy hands a trade to the confirm popup, whereas BuyIAP puts up the waiting popup and passes the
 * product to the payment dialog.
 */
#include "economy/store/store_currency_exchange.h"

#include <cmath>
#include <limits>

#include "club/economy_controller.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/menu_controller.h"
#include "economy/store/pretend_payment_popup.h"
#include "economy/store/purchase_confirm_popup.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/currency_exchange.h"
#include "sdk/economy/in_app_purchase.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

using Shell::LocalisedNumber;
using Shell::RoundToNearestRelevantScale;

using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using namespace Tolvane::Economy;
using Action = Metrics::StoreActionType;

ENGINE_TYPE(StoreCurrencyExchange::CurrencyPack)
    .Field("CurrencyAmount", &StoreCurrencyExchange::CurrencyPack::CurrencyAmount)
    .Field("Cost", &StoreCurrencyExchange::CurrencyPack::Cost);

ENGINE_TYPE(StoreCurrencyExchange::CurrencyIAPPack)
    .Field("CurrencyAmount", &StoreCurrencyExchange::CurrencyIAPPack::CurrencyAmount)
    .Field("Cost", &StoreCurrencyExchange::CurrencyIAPPack::Cost)
    .Field("NonDiscountedPriceGameObject",
           &StoreCurrencyExchange::CurrencyIAPPack::NonDiscountedPriceGameObject)
    .Field("NonDiscountedPriceText",
           &StoreCurrencyExchange::CurrencyIAPPack::NonDiscountedPriceText);

ENGINE_TYPE(StoreCurrencyExchange, Engine::Component)
    .Method("Buy", &StoreCurrencyExchange::Buy)
    .Method("BuyIAP", &StoreCurrencyExchange::BuyIAP)
    .Field("Navigation", &StoreCurrencyExchange::Navigation)
    .Field("Controller", &StoreCurrencyExchange::Controller)
    .Field("CurrencyName", &StoreCurrencyExchange::CurrencyName, Engine::kRequired)
    .Field("CurrencyPacks", &StoreCurrencyExchange::CurrencyPacks)
    .Field("CurrencyIAPPacks", &StoreCurrencyExchange::CurrencyIAPPacks)
    .Field("ConfirmPopup", &StoreCurrencyExchange::ConfirmPopup)
    .Field("CannotAfford", &StoreCurrencyExchange::CannotAfford);

// Tells how much the price would buy at the cheapest pack's rate. If the cheapest gives 100 for
// 2.00, the rate is 50, and a price of 9.99 comes to about 499.5, cut to 499 before the final
// rounding.
std::optional<int> NonDiscountedAmount(double cheapestGives, double cheapestPrice, double price) {
    // Reckoned in single precision and truncated, as the labels always were.
    const float rate = static_cast<float>(cheapestGives / cheapestPrice);
    const float amount = static_cast<float>(price) * rate;
    // The checks come before the cast, as converting a float that does not fit an int is
    // undefined. A cheapest price of zero ends here too, its rate being infinite or not a number.
    // As a float the int maximum becomes 2147483648, so >= also refuses that value.
    if (!std::isfinite(amount) || amount < 0 ||
        amount >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return RoundToNearestRelevantScale(static_cast<int>(amount));
}

std::shared_ptr<Currency> StoreCurrencyExchange::TabCurrency() const {
    const EconomyController* economy = EconomyController::Instance();
    return economy ? economy->GetCurrency(CurrencyName) : nullptr;
}

void StoreCurrencyExchange::OnCreate() {
    // What the scene does not name is the purchase flow's own.
    MenuController* flow = MenuController::Current();
    if (!flow) return;
    // Only empty references are filled, so a popup chosen in the scene keeps its place.
    if (!Controller) Controller = flow;
    if (!Navigation) Navigation = flow->Navigation;
    if (!ConfirmPopup) ConfirmPopup = flow->ConfirmPopup;
    if (!CannotAfford) CannotAfford = flow->CannotAfford;
}

void StoreCurrencyExchange::OnEnable() {
    Refresh();
    CallEvery(1, 1, [this] { Refresh(); });
}

std::shared_ptr<CurrencyInAppPurchase> StoreCurrencyExchange::CheapestIAP() const {
    const auto currency = TabCurrency();
    // The first product is taken as the cheapest without comparing prices, so the currency's list
    // has to begin with it.
    return currency && currency->InAppPurchaseCount() > 0 ? currency->GetInAppPurchase(0) : nullptr;
}

double StoreCurrencyExchange::GetPackPriceValue(int index) const {
    const auto currency = TabCurrency();
    // An index outside the product list is priced at 0 and raises no error.
    if (!currency || index < 0 || index >= currency->InAppPurchaseCount()) return 0;
    return currency->GetInAppPurchase(index)->PriceValue();
}

std::optional<int> StoreCurrencyExchange::GetRoundedNonDiscountedGivenCurrencyAmount(
    int index) const {
    const auto cheapest = CheapestIAP();
    // Without a price for the cheapest, as on a store error, there is no rate to compare with.
    if (!cheapest || cheapest->PriceValue() <= 0) return std::nullopt;
    return NonDiscountedAmount(static_cast<double>(cheapest->GivenCurrency().Amount),
                               cheapest->PriceValue(), GetPackPriceValue(index));
}

void StoreCurrencyExchange::Refresh() {
    const auto currency = TabCurrency();
    if (!currency) {
        Engine::Log::Error("Couldn't get currency named {}", CurrencyName);
        return;
    }
    // The instance exists at this point, because TabCurrency finds no currency without one.
    const EconomyController& economy = *EconomyController::Instance();
    for (int index = 0; index < std::ssize(CurrencyPacks); ++index) {
        // A tab may have more pack slots than the currency has exchanges; the surplus slots keep
        // their contents.
        if (index >= currency->CurrencyExchangeCount()) break;
        const auto exchange = currency->GetCurrencyExchange(index);
        const auto given = exchange->GivenCurrency(), taken = exchange->TakenCurrency();
        const CurrencyPack& pack = CurrencyPacks[index];
        if (pack.CurrencyAmount) pack.CurrencyAmount->SetValue(LocalisedNumber(given.Amount));
        if (pack.Cost) {
            pack.Cost->SetValue(LocalisedNumber(taken.Amount));
            // The colour is asked for again at each refresh, so it can follow a balance that
            // changes while the tab is open.
            pack.Cost->Color = economy.GetPriceColour(taken.Currency, taken.Amount);
        }
    }
    for (int index = 0; index < std::ssize(CurrencyIAPPacks); ++index) {
        if (index >= currency->InAppPurchaseCount()) break;
        const auto product = currency->GetInAppPurchase(index);
        const auto given = product->GivenCurrency().Amount;
        const CurrencyIAPPack& pack = CurrencyIAPPacks[index];
        if (pack.CurrencyAmount) pack.CurrencyAmount->SetValue(LocalisedNumber(given));
        const auto price = product->Price();
        if (pack.Cost) pack.Cost->SetValue(price.value_or(""));
        // The first pack sets the rate and is not compared with itself. A product without a price
        // gets no comparison either, and its cost label is left empty.
        const auto plain =
            index > 0 && price ? GetRoundedNonDiscountedGivenCurrencyAmount(index) : std::nullopt;
        // The plain amount appears only where the pack beats it. With a plain amount of 500, a
        // pack giving 650 shows the 500 beside it, while one giving 500 or less hides it.
        const bool shown = plain && *plain < given;
        if (pack.NonDiscountedPriceGameObject) pack.NonDiscountedPriceGameObject->SetActive(shown);
        if (shown && pack.NonDiscountedPriceText)
            pack.NonDiscountedPriceText->SetValue(LocalisedNumber(*plain));
    }
}

void StoreCurrencyExchange::Buy(int index) {
    if (index < 0 || index >= std::ssize(CurrencyPacks)) {
        Engine::Log::Error("currencyPackIndex out of range");
        return;
    }
    const auto currency = TabCurrency();
    if (!currency) {
        Engine::Log::Error("Couldn't get currency named {}", CurrencyName);
        return;
    }
    // A slot with no exchange behind it does nothing when pressed, unlike an index beyond the
    // slots, which is logged as an error.
    if (index >= currency->CurrencyExchangeCount()) return;
    const auto exchange = currency->GetCurrencyExchange(index);
    Metrics::StoreAction(Action::TapOnItem, CurrencyName, exchange->ID());
    const auto taken = exchange->TakenCurrency();
    // A balance equal to the price is enough: 500 held against a cost of 500 goes on to the
    // confirm popup. A trade with no currency to take counts as one the user cannot afford.
    if (!taken.Currency || taken.Currency->Balance() < taken.Amount) {
        Metrics::StoreAction(Action::PurchaseFailed, exchange->ID(), "");
        if (CannotAfford) {
            // The currency is set first, since the jump that follows takes no argument to say
            // which one is short.
            CannotAfford->SetTakenCurrency(taken.Currency);
            CannotAfford->JumpToStoreTab();
        }
        return;
    }
    if (ConfirmPopup && Navigation) {
        // Set before the popup is shown, because its OnEnable draws the amounts from this pointer.
        // Nothing is spent until the user confirms there.
        ConfirmPopup->CurrencyExchange = exchange;
        Navigation->PopupShow(&ConfirmPopup->Object());
    }
}

void StoreCurrencyExchange::BuyIAP(int index) {
    const auto currency = TabCurrency();
    // The null test stands before the product count, which is read through the same pointer.
    if (index < 0 || index >= std::ssize(CurrencyIAPPacks) || !currency ||
        index >= currency->InAppPurchaseCount()) {
        Engine::Log::Error("currencyIAPPackIndex out of range");
        return;
    }
    // The product that the pack shows, of the tab's own currency.
    const std::shared_ptr<CurrencyInAppPurchase> product = currency->GetInAppPurchase(index);
    // The waiting popup goes up first because Begin may start the purchase, and even call the
    // refusal, before it returns. Shown afterwards, it would come on top of the refusal's message.
    if (Controller) Controller->ShowEconomyWaitingPopup(true, product->GivenCurrency());
    // The id is copied into the callback, which may run long after this method has returned. The
    // status is ignored: every refusal is recorded as a failed purchase and gets the same message.
    PretendPaymentPopup::Begin(product, [this, id = product->ID()](auto) {
        Metrics::StoreAction(Action::PurchaseFailed, id, "");
        if (Controller) Controller->ShowCannotConnectToStorePopup();
    });
}

}  // namespace Economy
