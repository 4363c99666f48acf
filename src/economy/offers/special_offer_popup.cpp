/*
 * Shows the special offer in a popup and on a store button, and starts the payment for it. The
 * button appears when an offer is running or ready, and opening the popup is what starts a ready
 * one. Both read their state from SpecialOfferController and refresh on a repeating call so that
 * the countdown moves. Buying closes the popup, shows the waiting popup and then hands the product
 * to the payment popup.
 */
#include "economy/offers/special_offer_popup.h"

#include "club/economy_controller.h"
#include "economy/offers/special_offer.h"
#include "economy/store/menu_controller.h"
#include "economy/store/pretend_payment_popup.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/virtual_item.h"
#include "shell/assets/menu_asset_references.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;
using Shell::LocalisedNumber;
using Shell::MenuAssetReferences;

using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using Action = Metrics::StoreActionType;

ENGINE_TYPE(SpecialOfferDisplay, Engine::Component)
    .Field("Controller", &SpecialOfferDisplay::Controller)
    .Field("Title", &SpecialOfferDisplay::Title)
    .Field("Price", &SpecialOfferDisplay::Price)
    .Field("Timer", &SpecialOfferDisplay::Timer)
    .Field("CashAmount", &SpecialOfferDisplay::CashAmount)
    .Field("PucksAmount", &SpecialOfferDisplay::PucksAmount)
    .Field("WorthValue", &SpecialOfferDisplay::WorthValue)
    .Field("EconomyAssetReferences", &SpecialOfferDisplay::EconomyAssetReferences)
    .Field("CashImage", &SpecialOfferDisplay::CashImage)
    .Field("PucksImage", &SpecialOfferDisplay::PucksImage)
    .Field("PackImage", &SpecialOfferDisplay::PackImage);

ENGINE_TYPE(SpecialOfferPopup, SpecialOfferDisplay)
    .Method("Buy", &SpecialOfferPopup::Buy)
    .Method("Close", &SpecialOfferPopup::Close)
    .Field("Navigation", &SpecialOfferPopup::Navigation);

ENGINE_TYPE(StoreSpecialOfferButton, Engine::Component)
    .Method("OnPressed", &StoreSpecialOfferButton::OnPressed)
    .Field("Navigation", &StoreSpecialOfferButton::Navigation)
    .Field("Container", &StoreSpecialOfferButton::Container)
    .Field("Popup", &StoreSpecialOfferButton::Popup)
    .Field("Timer", &StoreSpecialOfferButton::Timer)
    .Field("Title", &StoreSpecialOfferButton::Title)
    .Field("PackImage", &StoreSpecialOfferButton::PackImage)
    .Field("EconomyAssetReferences", &StoreSpecialOfferButton::EconomyAssetReferences);

namespace {

std::string Countdown(int seconds) {
    return GetCountdownString(std::chrono::duration<double>(seconds));
}

}  // namespace

void SpecialOfferPopup::OnEnable() {
    SpecialOfferController* offers = SpecialOfferController::Instance();
    if (!offers) return;
    // An offer starts once; opened again while it runs, as from its button, the popup only shows
    // it, so its time is not wound back and no other offer takes its place.
    if (!offers->OfferActive() && offers->ShouldShowPopup()) offers->TriggerOffer();
    // The offer is chosen once for as long as the popup is open. If it runs out meanwhile, the
    // popup goes on showing the same offer with a countdown of 0. The pointer leads into the
    // controller's OfferInfo, which must not change while the popup is open.
    _offer = offers->FindActiveOffer();
    Refresh();
    CallEvery(1, 1, [this] { Refresh(); });
}

void SpecialOfferPopup::OnDisable() {
    if (SpecialOfferController* offers = SpecialOfferController::Instance()) offers->Save();
}

// The time left is that of the controller's active offer, whichever offer is passed in, so pass
// the active one. Parts that are not set, or rewards the offer lacks, are passed over and keep
// what they showed before.
void SpecialOfferDisplay::ShowOffer(const SpecialOffer& offer) const {
    SpecialOfferController* offers = SpecialOfferController::Instance();
    if (Price) Price->SetValue(offer.LocalisedPriceString());
    if (Timer && offers) Timer->SetValue(Countdown(offers->SecondsRemaining()));
    const auto cash = offer.RewardCashCurrencyPair(), pucks = offer.RewardPucksCurrencyPair();
    if (CashAmount && cash) CashAmount->SetValue("x" + LocalisedNumber(cash->Amount));
    if (PucksAmount && pucks) PucksAmount->SetValue("x" + LocalisedNumber(pucks->Amount));
    if (WorthValue) {
        const auto worth = Tolvane::Economy::InAppPurchase::FormatNumberAsCurrencyPrice(
            static_cast<double>(offer.TotalValueTruncated()));
        std::string text = Engine::Localization::Translate("Store/SpecialOfferWorth");
        // The 7 is the length of the {value} token. Only its first occurrence is replaced, and a
        // translation without the token is shown as it stands.
        if (const auto at = text.find("{value}"); at != std::string::npos)
            text.replace(at, 7, worth.value_or(""));
        WorthValue->SetValue(text);
    }
    const MenuAssetReferences* assets =
        EconomyAssetReferences ? EconomyAssetReferences.Get() : MenuAssetReferences::Instance();
    if (assets) {
        const auto packInfo = EconomyController::GetVirtualItemInfo(offer.RewardPackItemName());
        if (PackImage && packInfo) PackImage->Sprite = assets->GetPackSprite(*packInfo);
        // A pair that is present has a non-null currency, as PairOf gives none otherwise, so its
        // id can be read without a further test.
        if (CashImage && cash)
            CashImage->Sprite = assets->GetFancyCurrencyIcon(cash->Currency->ID(), true);
        if (PucksImage && pucks)
            PucksImage->Sprite = assets->GetFancyCurrencyIcon(pucks->Currency->ID(), true);
    }
    if (Title) Title->SetValue(offer.DisplayName());
}

// The waiting popup goes up before the payment begins and lists only the currencies the offer
// really has, so the list may be empty. The reason passed to the refusal callback is ignored, and
// an empty onRefused is allowed.
void BuySpecialOffer(const SpecialOffer& offer, MenuController* flow,
                     const std::function<void()>& onRefused) {
    std::vector<SpecialOffer::CurrencyPair> rewards;
    for (const auto& pair : {offer.RewardCashCurrencyPair(), offer.RewardPucksCurrencyPair()}) {
        if (pair) rewards.push_back(*pair);
    }
    if (flow) flow->ShowEconomyWaitingPopup(true, rewards);
    PretendPaymentPopup::Begin(
        offer.VirtualItemInAppPurchase(),
        [onRefused](auto) {
            if (onRefused) onRefused();
        },
        offer.DisplayName());
}

void SpecialOfferPopup::Refresh() {
    if (!_offer) return;
    ShowOffer(*_offer);
}

void SpecialOfferPopup::Buy() {
    // The popup closes first, so that the waiting and payment popups do not open on top of it.
    // OnDisable leaves _offer alone, so it can still be used afterwards.
    Navigation->PopupNavigateBack(true);
    if (!_offer) return;
    MenuController* flow = Controller ? Controller.Get() : MenuController::Current();
    // The callback may run long after this popup has closed, so it captures the flow and not the
    // popup itself.
    BuySpecialOffer(*_offer, flow, [flow] {
        if (flow) flow->ShowCannotConnectToStorePopup();
    });
}

void SpecialOfferPopup::Close() {
    Navigation->PopupNavigateBack(true);
}

void StoreSpecialOfferButton::OnEnable() {
    Refresh();
    CallEvery(1, 1, [this] { Refresh(); });
    // The offer's name and time left follow a change of language at once, as the hub's other
    // texts do, rather than at the next tick.
    Engine::Localization::OnLanguageChanged().Add(this, [this] { Refresh(); });
}

// Pairs with the Add in OnEnable. Without it the language event would still call Refresh on a
// disabled button, or on one that no longer exists.
void StoreSpecialOfferButton::OnDisable() {
    Engine::Localization::OnLanguageChanged().Remove(this);
}

void StoreSpecialOfferButton::Refresh() {
    SpecialOfferController* offers = SpecialOfferController::Instance();
    // OfferActive comes first because it retires an offer whose time is up, which lets
    // ShouldShowPopup propose the next one in the same refresh. When an offer is only ready, the
    // button shows but FindActiveOffer gives null, so the timer is blank and the title is the
    // general one.
    const bool active = offers && (offers->OfferActive() || offers->ShouldShowPopup());
    if (Container) Container->SetActive(active);
    if (!active) return;
    const SpecialOffer* offer = offers->FindActiveOffer();
    ShowPack(offer);
    if (Timer) Timer->SetValue(offer ? Countdown(offers->SecondsRemaining()) : "");
    if (Title)
        Title->SetValue(offer ? offer->DisplayName()
                              : Engine::Localization::Translate("Store/SpecialOfferTitle"));
}

void StoreSpecialOfferButton::ShowPack(const SpecialOffer* offer) {
    if (!PackImage) return;
    // Before the offer starts there is no pack of its own to show.
    const MenuAssetReferences* assets =
        EconomyAssetReferences ? EconomyAssetReferences.Get() : MenuAssetReferences::Instance();
    const auto pack = offer && assets
                          ? EconomyController::GetVirtualItemInfo(offer->RewardPackItemName())
                          : nullptr;
    // A pack is looked up only when assets is set, so assets needs no second test here.
    if (pack) PackImage->Sprite = assets->GetPackSprite(*pack);
    PackImage->Object().SetActive(pack != nullptr);
}

// The tap is reported before the popup opens, and only when there is a popup to open. Starting a
// ready offer is left to the popup's OnEnable.
void StoreSpecialOfferButton::OnPressed() {
    if (!Navigation || !Popup) return;
    Metrics::StoreAction(Action::TapOnItem, "Players", "PackSpecialOffer");
    Navigation->PopupShow(Popup);
}

}  // namespace Economy
