/*
 * Shows the day's offers as cards and starts their purchase. StoreDailyOffer gives each card an
 * index on enabling, then redraws the cards every second and whenever the offer collection reports
 * a change. A card stores no offer, only its index, and fetches the offer again for each redraw or
 * press. A press on a currency trade leads to the confirm popup; a press on a pack leads to the
 * contents popup or, without one, straight to buying and opening. Cards reach popups and
 * navigation through their owner.
 */
#include "economy/offers/item_offer.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/packs/card_pack_popup.h"
#include "economy/packs/pack_art.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/pack_specification.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/currency_received_popup.h"
#include "economy/store/menu_controller.h"
#include "economy/store/purchase_confirm_popup.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/community/device/timing.h"
#include "sdk/economy/currency_exchange.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/offer.h"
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
using Club::FranchiseTeamManager;

using namespace Tolvane::Economy;
using Engine::Localization::Translate;

ENGINE_TYPE(ItemOffer, Engine::Component)
    .Method("OnBuyPressed", &ItemOffer::OnBuyPressed)
    .Field("ItemGameObject", &ItemOffer::ItemGameObject)
    .Field("PackGameObject", &ItemOffer::PackGameObject)
    .Field("LockedGameObject", &ItemOffer::LockedGameObject)
    .Field("WaitingForOffers", &ItemOffer::WaitingForOffers)
    .Field("SoldOut", &ItemOffer::SoldOut)
    .Field("CostObject", &ItemOffer::CostObject)
    .Field("OldCostObject", &ItemOffer::OldCostObject)
    .Field("TitleText", &ItemOffer::TitleText)
    .Field("CurrencyName", &ItemOffer::CurrencyName)
    .Field("CurrencyValue", &ItemOffer::CurrencyValue)
    .Field("PackName", &ItemOffer::PackName)
    .Field("CostValue", &ItemOffer::CostValue)
    .Field("OldCostValue", &ItemOffer::OldCostValue)
    .Field("CurrencyIcon", &ItemOffer::CurrencyIcon)
    .Field("PackIcon", &ItemOffer::PackIcon)
    .Field("PackStripe", &ItemOffer::PackStripe)
    .Field("CostIcon", &ItemOffer::CostIcon)
    .Field("OldCostIcon", &ItemOffer::OldCostIcon)
    .Field("GuaranteedTypes", &ItemOffer::GuaranteedTypes);

ENGINE_TYPE(GuaranteedType)
    .Field("VirtualItemName", &GuaranteedType::VirtualItemName)
    .Field("Container", &GuaranteedType::Container)
    .Field("Amount", &GuaranteedType::Amount)
    .Field("PackType", &GuaranteedType::PackType);

ENGINE_TYPE(StoreDailyOffer, Engine::Component)
    .Field("Navigation", &StoreDailyOffer::Navigation)
    .Field("Opening", &StoreDailyOffer::Opening)
    .Field("ConfirmPopup", &StoreDailyOffer::ConfirmPopup)
    .Field("CannotAffordPopup", &StoreDailyOffer::CannotAffordPopup)
    .Field("ConfirmPackPopup", &StoreDailyOffer::ConfirmPackPopup)
    .Field("ResetTimerText", &StoreDailyOffer::ResetTimerText)
    .Field("OfferItems", &StoreDailyOffer::OfferItems)
    .Field("TooManyPlayersPopup", &StoreDailyOffer::TooManyPlayersPopup);

namespace {

// Lets a card's layout leave out any of these objects.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Fills one price, either the offer's own or the usual one. Icon and text are each optional;
// without a currency the icon keeps its picture while the amount is still written. A coloured
// price needs EconomyController to exist already.
void ShowPrice(const Currency::CurrencyPair& price, Engine::UI::Image* icon, Engine::UI::Text* text,
               bool coloured) {
    if (icon && price.Currency)
        icon->Sprite = Engine::UI::Sprite::Find(CurrencyIconOf(price.Currency->ID()));
    if (!text) return;
    text->SetValue(LocalisedNumber(price.Amount));
    if (coloured)
        text->Color = EconomyController::Instance()->GetPriceColour(price.Currency, price.Amount);
}

// Both the cash shown on a Club pack's row and the pack opened after a direct purchase go by this
// tier.
int ClubTier() {
    return FranchiseTeamManager::UserTier();
}

}  // namespace

// Until this runs the index is -1, which Refresh draws as an empty card and OnBuyPressed ignores.
void ItemOffer::Initialise(StoreDailyOffer& storeDailyOffer, int offerIndex) {
    _owner = &storeDailyOffer;
    _offerIndex = offerIndex;
    Refresh();
}

void ItemOffer::Refresh() {
    // There may be fewer offers than cards: with 4 offers, the card with index 4 is blanked and
    // locked. The same test catches the starting index of -1.
    if (_offerIndex < 0 || _offerIndex >= OfferCollection::DailyOfferCount()) {
        if (TitleText) TitleText->SetValue("");
        for (const auto* object :
             {&ItemGameObject, &PackGameObject, &CostObject, &OldCostObject, &SoldOut})
            Show(*object, false);
        Show(WaitingForOffers, true);
        Show(LockedGameObject, true);
        return;
    }
    Show(CostObject, true);
    Show(OldCostObject, true);
    const auto offer = OfferCollection::GetDailyOffer(_offerIndex);
    ShowPrice(offer->Price(), CostIcon, CostValue, true);
    // The offer's type decides which half of the card shows, and that half also fills in the old
    // price. An offer of neither type leaves both halves as they were.
    if (const auto* trade = dynamic_cast<const OfferCurrencyExchange*>(offer.get())) {
        ShowTrade(*trade);
    } else if (const auto* item = dynamic_cast<const OfferVirtualItem*>(offer.get())) {
        ShowPack(*item);
    }
    // A sold-out offer keeps its contents and prices on the card, with the sold-out and locked
    // objects switched on as well.
    const bool soldOut = offer->HasRechedBuyLimit();
    Show(SoldOut, soldOut);
    Show(LockedGameObject, soldOut);
    Show(WaitingForOffers, !soldOut);
}

void ItemOffer::ShowTrade(const OfferCurrencyExchange& trade) {
    Show(ItemGameObject, true);
    Show(PackGameObject, false);
    const auto exchange = trade.ItemOnOffer();
    if (!exchange) return;
    const auto given = exchange->GivenCurrency();
    const MenuAssetReferences* assets = MenuAssetReferences::Instance();
    if (CurrencyName) {
        const std::string term = given.Currency && assets
                                     ? assets->GetCurrencyI2Term(given.Currency->ID())
                                     : std::string();
        // The amount goes in with the term, so the name can depend on it. An empty term gives an
        // empty name and is never sent for translation.
        CurrencyName->SetValue(
            term.empty() ? "" : Translate(EconomyController::CurrencyNameTerm(term, given.Amount)));
    }
    // The bundle has a name and a picture of its own; the currency's is beside its amount.
    const auto* lookup = assets ? assets->GetStoreItemLookup(exchange->ID()) : nullptr;
    // Without a lookup the title is emptied, but the picture stays as it was.
    if (TitleText) TitleText->SetValue(lookup ? Translate(lookup->I2Term) : "");
    if (CurrencyIcon && lookup) CurrencyIcon->Sprite = lookup->Sprite;
    if (CurrencyValue) CurrencyValue->SetValue(LocalisedNumber(given.Amount));
    // The exchange's own price serves as the old one; the reduced price came from the offer, in
    // Refresh.
    ShowPrice(exchange->TakenCurrency(), OldCostIcon, OldCostValue, false);
}

void ItemOffer::ShowPack(const OfferVirtualItem& offer) {
    Show(ItemGameObject, false);
    Show(PackGameObject, true);
    const auto info = offer.ItemOnOffer();
    if (!info) return;
    // The type comes from the start of the item's ID. It decides the name and colours here, and
    // OnBuyPressed derives the type to open in the same way.
    const Pack::PackType type = Pack::GetPackTypeFromPrefixMatch(info->ID());
    const std::string name = Translate(PackNameTermOf(type));
    if (TitleText) TitleText->SetValue(name);
    if (PackName) PackName->SetValue(name);
    const PackLook look = PackLookOf(type);
    if (PackIcon) PackIcon->Color = look.Wrapper;
    if (PackStripe) PackStripe->Color = look.Stripe;
    ShowPrice(info->PurchaseCurrency(), OldCostIcon, OldCostValue, false);
    // Goes through all rows and does not stop at the match, so that a row shown for an earlier
    // pack is hidden when the offer changes.
    for (const GuaranteedType& row : GuaranteedTypes) {
        const bool shown = row.VirtualItemName == info->ID();
        Show(row.Container, shown);
        if (!shown || row.PackType != Pack::PackType::Club || !row.Amount) continue;
        // A CashLower of 500 reads as +500. If the tier has no row, the text is left alone.
        if (const PackRow* club = Pack::FindRow(Pack::PackType::Club, ClubTier()))
            row.Amount->SetValue(Engine::Format("+{0}", club->CashLower));
    }
}

void ItemOffer::OnBuyPressed() {
    // Tested again because the number of offers may have changed since the card was drawn.
    if (!_owner || _offerIndex < 0 || _offerIndex >= OfferCollection::DailyOfferCount()) return;
    const auto offer = OfferCollection::GetDailyOffer(_offerIndex);
    const auto price = offer->Price();
    // Used by both kinds of offer. It captures by reference, so it may only be called while this
    // method runs.
    const auto cannotAfford = [&] {
        if (!_owner->CannotAffordPopup) return;
        _owner->CannotAffordPopup->SetTakenCurrency(price.Currency);
        _owner->CannotAffordPopup->JumpToStoreTab();
    };
    // A shared pointer here, unlike in Refresh, because the trade is handed on to the popup.
    if (const auto trade = std::dynamic_pointer_cast<OfferCurrencyExchange>(offer)) {
        // A balance equal to the price passes: at a price of 20, a balance of 20 opens the
        // confirmation and 19 does not.
        if (!price.Currency || price.Currency->Balance() < price.Amount) return cannotAfford();
        if (_owner->ConfirmPopup && _owner->Navigation) {
            _owner->ConfirmPopup->OfferCurrencyExchange = trade;
            _owner->Navigation->PopupShow(&_owner->ConfirmPopup->Object());
        }
        return;
    }
    const auto item = std::dynamic_pointer_cast<OfferVirtualItem>(offer);
    if (!item) return;
    // Counts the tap, before it is known whether the pack will be bought. Trades have returned by
    // now and are not counted here.
    Metrics::StoreAction(Metrics::StoreActionType::TapOnItem, "Offer", offer->GUID().value_or(""));
    if (_owner->ConfirmPackPopup && _owner->Navigation) {
        // The popup is given the index and the owner rather than the offer, and must have them
        // before it is shown.
        _owner->ConfirmPackPopup->SetOfferIndex(_offerIndex, _owner);
        _owner->Navigation->PopupShow(&_owner->ConfirmPackPopup->Object());
        return;
    }
    const auto info = item->ItemOnOffer();
    // Buy has to succeed before anything is opened; a false result leaves here.
    if (!info || !item->Buy(InventoryCollection::Root(), false, true)) return cannotAfford();
    // Redraws the cards before the pack opens, so that a buying limit reached by this purchase
    // shows without waiting for the next tick.
    _owner->OnDailyOffersUpdated();
    if (_owner->Opening)
        _owner->Opening->OpenPack(Pack::GetPackTypeFromPrefixMatch(info->ID()), ClubTier(),
                                  Metrics::PackSource::Daily);
}

void StoreDailyOffer::OnEnable() {
    // References already set are kept; the menu controller fills only the empty ones. This comes
    // first because the listener further down needs Opening.
    if (const MenuController* flow = MenuController::Current()) {
        if (!Navigation) Navigation = flow->Navigation;
        if (!ConfirmPopup) ConfirmPopup = flow->ConfirmPopup;
        if (!CannotAffordPopup) CannotAffordPopup = flow->CannotAfford;
        if (!Opening) Opening = flow->Opening;
    }
    OfferCollection::Events().OnDailyOffersUpdated.Add(this,
                                                       &StoreDailyOffer::OnDailyOffersUpdated);
    // A card's place in the list is its offer's index. An empty place still uses up its number, so
    // a gap at 1 leaves the next card on offer 2.
    for (int index = 0; index < std::ssize(OfferItems); ++index) {
        if (OfferItems[index]) OfferItems[index]->Initialise(*this, index);
    }
    Refresh();
    CallEvery(1, 1, [this] { Refresh(); });
    if (Opening) {
        Opening->PackOpeningCompleteEvent.Add(this, &StoreDailyOffer::OnPackOpened);
        // Opening is public and may be changed while the tab is enabled, so the object that was
        // listened to is remembered for OnDisable.
        _listenedOpening = Opening;
    }
}

// Undoes both subscriptions of OnEnable. Clearing the remembered object keeps a later disable from
// removing the listener twice.
void StoreDailyOffer::OnDisable() {
    OfferCollection::Events().OnDailyOffersUpdated.Remove(this);
    if (_listenedOpening) _listenedOpening->PackOpeningCompleteEvent.Remove(this);
    _listenedOpening = nullptr;
}

// Looks at the club as it stands when an opening completes, not at what the pack held.
void StoreDailyOffer::OnPackOpened() {
    const Club::Franchise* club = FranchiseTeamManager::UserClub();
    if (club && TooManyPlayersPopup && Navigation && club->HasTooManyPlayers())
        Navigation->PopupShow(TooManyPlayersPopup);
}

void StoreDailyOffer::Refresh() {
    RefreshTimer();
    OnDailyOffersUpdated();
}

void StoreDailyOffer::RefreshTimer() {
    if (!ResetTimerText) return;
    // Negative once the expiry has passed. The countdown is held at zero below, so -3 seconds
    // reads the same as 0 until a new expiry arrives.
    const double seconds =
        OfferCollection::DailyOfferExpiry().SecondsSince(Tolvane::Device::Timing::CurrentTime());
    ResetTimerText->Object().SetActive(true);
    ResetTimerText->SetValue(
        Engine::Format(Translate("Store/NewDailyOffers"),
                       GetCountdownString(std::chrono::duration<double>(std::max(seconds, 0.0)))));
}

void StoreDailyOffer::OnDailyOffersUpdated() {
    for (const auto& item : OfferItems) {
        if (item) item->OffersUpdated();
    }
}

}  // namespace Economy
