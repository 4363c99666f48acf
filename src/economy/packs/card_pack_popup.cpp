/*
 * Shows one unopened pack and offers the action that suits where it comes from: a reward slot, the
 * store or one of the day's offers. A source setter has to run before the popup is enabled,
 * because the setters draw nothing and OnEnable reads what they stored to fill the art, price,
 * contents and buttons. About once a second Update redraws a running countdown; when one ends, the
 * slots are refreshed first and the buttons are chosen again from their new state. Rushing a
 * countdown leads through that same refresh before the pack goes to the slots manager to be
 * opened.
 */
#include "economy/packs/card_pack_popup.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/offers/item_offer.h"
#include "economy/packs/pack_art.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/pack_specification.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/currency_received_popup.h"
#include "economy/store/store_players.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/text/text_parameters.h"
#include "engine/text/unicode.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/offer.h"
#include "sdk/economy/virtual_item.h"
#include "shell/menus/menu_navigation.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;

using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using Club::FranchiseTeamManager;

using Engine::Localization::Translate;
using Slots = RewardPackSlotsManager;

// The texts inside the icons are not registered, since Collect finds them from the icon panels
// listed here.
ENGINE_TYPE(CardPackPopup::ContentsIcons)
    .Field("PackCardIconPanel", &CardPackPopup::ContentsIcons::PackCardIconPanel)
    .Field("GuaranteedMinimumCardsPanel",
           &CardPackPopup::ContentsIcons::GuaranteedMinimumCardsPanel)
    .Field("GuaranteedMinimumCardsText", &CardPackPopup::ContentsIcons::GuaranteedMinimumCardsText)
    .Field("GuaranteedCards", &CardPackPopup::ContentsIcons::GuaranteedCards)
    .Field("GuaranteedBronzePlayers", &CardPackPopup::ContentsIcons::GuaranteedBronzePlayers)
    .Field("GuaranteedSilverPlayers", &CardPackPopup::ContentsIcons::GuaranteedSilverPlayers)
    .Field("GuaranteedGoldPlayers", &CardPackPopup::ContentsIcons::GuaranteedGoldPlayers)
    .Field("GuaranteedLegendaryPlayers", &CardPackPopup::ContentsIcons::GuaranteedLegendaryPlayers)
    .Field("GuaranteedCash", &CardPackPopup::ContentsIcons::GuaranteedCash)
    .Field("GuaranteedGoldenPucks", &CardPackPopup::ContentsIcons::GuaranteedGoldenPucks)
    .Field("Guaranteed", &CardPackPopup::ContentsIcons::Guaranteed)
    .Field("Parameters", &CardPackPopup::ContentsIcons::Parameters);

ENGINE_TYPE(CardPackPopup, Engine::Component)
    .Method("Unlock", &CardPackPopup::Unlock)
    .Method("RushBuy", &CardPackPopup::RushBuy)
    .Method("Open", &CardPackPopup::Open)
    .Method("Buy", &CardPackPopup::Buy)
    .Method("ButtonCancel", &CardPackPopup::ButtonCancel)
    .Method("OpenOtherPack", &CardPackPopup::OpenOtherPack)
    .Field("Navigation", &CardPackPopup::Navigation)
    .Field("Opening", &CardPackPopup::Opening)
    .Field("CannotAffordPopup", &CardPackPopup::CannotAffordPopup)
    .Field("Manager", &CardPackPopup::Manager)
    .Field("PackImage", &CardPackPopup::PackImage)
    .Field("PackStripe", &CardPackPopup::PackStripe)
    .Field("RushBuyCurrencyIcon", &CardPackPopup::RushBuyCurrencyIcon)
    .Field("BuyCurrencyIcon", &CardPackPopup::BuyCurrencyIcon)
    .Field("PackName", &CardPackPopup::PackName)
    .Field("UnlockTime", &CardPackPopup::UnlockTime)
    .Field("RushBuyTimer", &CardPackPopup::RushBuyTimer)
    .Field("RushBuyPrice", &CardPackPopup::RushBuyPrice)
    .Field("BuyPrice", &CardPackPopup::BuyPrice)
    .Field("ContentsIconsGuaranteed", &CardPackPopup::ContentsIconsGuaranteed)
    .Field("ContentsIconsChance", &CardPackPopup::ContentsIconsChance)
    .Field("UnlockContainer", &CardPackPopup::UnlockContainer)
    .Field("UnlockButton", &CardPackPopup::UnlockButton)
    .Field("RushBuyContainer", &CardPackPopup::RushBuyContainer)
    .Field("BuyContainer", &CardPackPopup::BuyContainer)
    .Field("OpenContainer", &CardPackPopup::OpenContainer)
    .Field("OpenOtherPackContainer", &CardPackPopup::OpenOtherPackContainer)
    .Field("OtherPackImage", &CardPackPopup::OtherPackImage)
    .Field("OtherPackStripe", &CardPackPopup::OtherPackStripe)
    .Field("OtherPackRushBuyCurrencyIcon", &CardPackPopup::OtherPackRushBuyCurrencyIcon)
    .Field("OtherPackDescription", &CardPackPopup::OtherPackDescription)
    .Field("OtherPackTimer", &CardPackPopup::OtherPackTimer)
    .Field("OtherPackRushBuyPrice", &CardPackPopup::OtherPackRushBuyPrice)
    .Field("PackDescriptionText", &CardPackPopup::PackDescriptionText);

namespace {

// A reference left empty is skipped, so a layout may do without a panel.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Store packs and offers are drawn at this tier; a pack in a slot brings its own.
int ClubTier() {
    return FranchiseTeamManager::UserTier();
}

// Text and icon are each optional. Without a currency the icon keeps the sprite it had, while the
// amount is still written.
void ShowPrice(Engine::UI::Text* text, Engine::UI::Image* icon,
               const std::shared_ptr<Tolvane::Economy::Currency>& currency, std::int64_t amount) {
    if (text) {
        text->SetValue(Engine::FormatNumber(static_cast<double>(amount), "N0"));
        text->Color = EconomyController::Instance()->GetPriceColour(currency, amount);
    }
    if (icon && currency) icon->Sprite = Engine::UI::Sprite::Find(CurrencyIconOf(currency->ID()));
}

void ShowRush(const Tolvane::Economy::VirtualItem& timer, Engine::UI::Text* countdown,
              Engine::UI::Text* price, Engine::UI::Image* icon) {
    // A timer with no rush currency updates the countdown alone and leaves the price as last
    // drawn.
    if (countdown) countdown->SetValue(GetCountdownString(timer.RemainingDeliveryTime()));
    if (const auto rush = timer.RushCurrency())
        ShowPrice(price, icon, rush->Currency, rush->Amount);
}

/// The slot other than this one whose pack counts down, if any.
int OtherTimerSlot(int slot) {
    // With the countdown in slot 2, asking for slot 0 gives 2 and asking for slot 2 gives -1. An
    // offer has slot -1, so a countdown in any slot is an other one to it. A result other than -1
    // also means that FindTimerItem found an item, which RefreshOtherPack relies on.
    const int timer = Slots::TimerSlot();
    return timer != -1 && timer != slot && Slots::FindTimerItem() ? timer : -1;
}

/// Whether the slot holds a pack whose time has run out.
bool HoldsPackToOpen(int slot) {
    // The expected ID is built from the item's own pack name with the delivered pattern, so an
    // item in any other state does not match, and an empty slot gives false.
    const auto item = Slots::FindSlotVirtualItem(slot);
    return item && item->Info()->ID() == Slots::PackItemName(Slots::kPackDeliveredEconomyName,
                                                             Slots::GetItemName(*item));
}

/// The day's offer at this index, when it is still a pack.
std::shared_ptr<Tolvane::Economy::OfferVirtualItem> PackOffer(int index) {
    // The index -1, which stands for no offer, is turned away here together with one past the end
    // of today's list. The cast gives null for an offer of another kind.
    if (index < 0 || index >= Tolvane::Economy::OfferCollection::DailyOfferCount()) return nullptr;
    return std::dynamic_pointer_cast<Tolvane::Economy::OfferVirtualItem>(
        Tolvane::Economy::OfferCollection::GetDailyOffer(index));
}

}  // namespace

// Clears the two other sources as well, which is why the other setters call this with -1 first and
// store their own value afterwards; the other way round they would wipe what they had just set.
void CardPackPopup::SetPackSlot(int slot) {
    _packSlot = slot;
    _storePack = nullptr;
    _itemOfferIndex = -1;
    _storeDailyOffer = nullptr;
}

void CardPackPopup::SetStorePack(PlayerPackEntry* storePack) {
    SetPackSlot(-1);
    _storePack = storePack;
}

void CardPackPopup::SetOfferIndex(int itemOfferIndex, StoreDailyOffer* storeDailyOffer) {
    SetPackSlot(-1);
    _itemOfferIndex = itemOfferIndex;
    _storeDailyOffer = storeDailyOffer;
}

// Has to run before Refresh, which writes through the texts found here. A missing icon gives a
// null text, and the drawing steps pass over it.
void CardPackPopup::ContentsIcons::Collect() {
    for (int kind = 0; kind < kKinds; ++kind) {
        const auto& icon = PackCardIconPanel[kind];
        _packCardText[kind] = icon ? icon->GetComponentInChildren<Engine::UI::Text>() : nullptr;
    }
}

// A type and tier without a row leave the panel as it was last drawn.
void CardPackPopup::ContentsIcons::Refresh(Pack::PackType type, int tier) {
    const PackRow* row = Pack::FindRow(type, tier);
    if (!row) return;
    Guaranteed ? ShowGuarantees(*row) : ShowOdds(*row);
}

void CardPackPopup::ContentsIcons::ShowGuarantees(const PackRow& row) {
    using enum Pack::PackCard;
    // The number is set before the term, because the term takes its number from the parameters. A
    // GoldLower of 2 sets GOLDPLAYERNUM to "2" and shows the gold icon; 0 hides the icon, though
    // its text is still written.
    const auto show = [this](Pack::PackCard kind, int amount, const char* parameter,
                             const std::string& term) {
        const int index = static_cast<int>(kind);
        Show(PackCardIconPanel[index], amount > 0);
        if (Parameters) Parameters->Set(parameter, std::to_string(amount));
        if (_packCardText[index]) _packCardText[index]->SetTerm(term);
    };
    // Common players have no guaranteed amount in this panel, so their icon is hidden and its text
    // emptied.
    Show(PackCardIconPanel[static_cast<int>(CommonPlayer)], false);
    if (const auto& text = _packCardText[static_cast<int>(CommonPlayer)]) text->SetValue("");
    show(BronzePlayer, row.BronzeLower, "BRONZEPLAYERNUM", GuaranteedBronzePlayers);
    show(SilverPlayer, row.SilverLower, "SILVERPLAYERNUM", GuaranteedSilverPlayers);
    show(GoldPlayer, row.GoldLower, "GOLDPLAYERNUM", GuaranteedGoldPlayers);
    show(LegendaryPlayer, row.LegendaryLower, "LEGENDPLAYERNUM", GuaranteedLegendaryPlayers);
    show(Cash, row.CashLower, "CASHNUM", GuaranteedCash);
    show(Pucks, row.PucksLower, "GOLDENPUCKSNUM", GuaranteedGoldenPucks);
    Show(GuaranteedMinimumCardsPanel, true);
    // The card count is the pack size from the club's economy settings, the same for each type and
    // tier, and not a sum of the guarantees above.
    const int size = FranchiseTeamManager::Instance()->GetEconomyPackSettings().PackSize;
    if (Parameters) Parameters->Set("CARDNUM", std::to_string(size));
    if (GuaranteedMinimumCardsText) GuaranteedMinimumCardsText->SetTerm(GuaranteedCards);
    // This leans on the order of the enum: Arena and the four kinds after it, 7 to 11, have no
    // guarantees. A kind added after Arena would be hidden here too.
    for (int kind = static_cast<int>(Arena); kind < kKinds; ++kind) {
        Show(PackCardIconPanel[kind], false);
        if (_packCardText[kind]) _packCardText[kind]->SetValue("");
    }
}

// Shows an icon for each kind whose weight is above zero, with a chance worked out from that
// weight, the pack size and the number of guaranteed cards.
void CardPackPopup::ContentsIcons::ShowOdds(const PackRow& row) {
    // By `Pack::PackCard`; cash and pucks come only as guarantees.
    const float weights[kKinds] = {row.CommonChance,
                                   row.BronzeChance,
                                   row.SilverChance,
                                   row.GoldChance,
                                   row.LegendaryChance,
                                   0,
                                   0,
                                   row.ArenaChance,
                                   row.TrainingChance,
                                   row.MedicalChance,
                                   row.ContractsChance,
                                   row.StrategyChance};
    const int size = FranchiseTeamManager::Instance()->GetEconomyPackSettings().PackSize;
    const int guaranteed = row.TotalGuaranteedCards();
    for (int kind = 0; kind < kKinds; ++kind) {
        Show(PackCardIconPanel[kind], weights[kind] > 0);
        // A kind without weight keeps its old text, which does not matter while its icon is
        // hidden.
        if (!_packCardText[kind] || weights[kind] <= 0) continue;
        _packCardText[kind]->SetValue(PlayerPackEntry::OddsText(
            PackRow::GetChanceOfCardInDraw(weights[kind], size, guaranteed)));
    }
}

void CardPackPopup::OnCreate() {
    ContentsIconsGuaranteed.Collect();
    ContentsIconsChance.Collect();
    // These parameters belong to the popup's own object and serve the other pack's description;
    // each contents panel has its own reference for its numbers.
    _localisationParamsManager = Object().GetComponent<Engine::TextParameters>();
}

void CardPackPopup::OnEnable() {
    // Zero lets the first Update refresh at once instead of waiting a second.
    _refreshTimer = 0;
    // The buttons are chosen before RefreshOtherPack runs at the end, since that looks at whether
    // the other pack's panel is showing.
    SetButtonType(false);
    Pack::PackType type = Pack::PackType::Free;
    int tier = ClubTier();
    if (_packSlot != -1) {
        // A slot without a pack name is drawn as a Free pack, and a negative tier counts as 0. The
        // time shown is the full unlocking time of that kind and tier, looked up by item name, not
        // what remains of a running countdown.
        const auto name = Slots::FindSlotVirtualItemPackName(_packSlot);
        type = Slots::GetPackTypeFromName(name.value_or("Free"));
        tier = std::max(Slots::GetSlotTier(_packSlot), 0);
        if (UnlockTime && name) {
            UnlockTime->SetValue(GetCountdownString(EconomyController::GetDeliveryTime(
                Slots::PackItemName(Slots::kPackTimerEconomyNameWithTokens, *name, tier))));
        }
    } else if (_storePack) {
        type = _storePack->PackType;
        // An item name without information leaves the price as it was; the type is already known
        // from the store entry.
        if (const auto info = EconomyController::GetVirtualItemInfo(_storePack->VirtualItemName)) {
            const auto price = info->PurchaseCurrency();
            ShowPrice(BuyPrice, BuyCurrencyIcon, price.Currency, price.Amount);
        }
    } else if (const auto offer = PackOffer(_itemOfferIndex)) {
        // A change of the day's offers takes this one away: nothing is left to buy.
        Tolvane::Economy::OfferCollection::Events().OnDailyOffersUpdated.Add(
            this, [this] { Navigation->PopupHideAll(); });
        // An offer carries no pack type of its own, so the type is read from the start of the
        // offered item's ID; with no item it stays Free.
        if (const auto info = offer->ItemOnOffer())
            type = Pack::GetPackTypeFromPrefixMatch(info->ID());
        const auto price = offer->Price();
        ShowPrice(BuyPrice, BuyCurrencyIcon, price.Currency, price.Amount);
    }
    if (PackName) PackName->SetValue(Engine::ToUpper(Translate(PackNameTermOf(type))));
    const PackLook look = PackLookOf(type);
    if (PackImage) PackImage->Color = look.Wrapper;
    if (PackStripe) PackStripe->Color = look.Stripe;
    // Both panels get the same type and tier, and each picks guarantees or odds by its own flag.
    ContentsIconsGuaranteed.Refresh(type, tier);
    ContentsIconsChance.Refresh(type, tier);
    RefreshOtherPack();
}

void CardPackPopup::OnDisable() {
    // Pairs with the listener OnEnable adds for an offer. Left in place, it would close whatever
    // popups were open at the next change of offers.
    Tolvane::Economy::OfferCollection::Events().OnDailyOffersUpdated.Remove(this);
}

// Hides the five panels, then shows at most one, by the first case that fits. An explicit open
// wins, then a purchase, then the state of the slot.
void CardPackPopup::SetButtonType(bool open) {
    for (const auto* panel : {&UnlockContainer, &RushBuyContainer, &BuyContainer, &OpenContainer,
                              &OpenOtherPackContainer})
        Show(*panel, false);
    // Cleared on each choice, so that Update follows this slot's own countdown only while the rush
    // panel is showing.
    _timer = false;
    if (open) {
        Show(OpenContainer, true);
    } else if (_storePack || ShowsOffer()) {
        Show(BuyContainer, true);
    } else if (Slots::IsSlotEmpty(_packSlot)) {
        // A slot whose pack is counting down counts as empty, so the timer has to be asked as
        // well. An empty slot without the timer shows no panel.
        if (Slots::TimerSlot() == _packSlot) {
            Show(RushBuyContainer, true);
            _timer = true;
        }
    } else if (OtherTimerSlot(_packSlot) != -1) {
        // One countdown runs at a time: while another slot has it, this pack offers to finish that
        // one instead of unlocking.
        Show(OpenOtherPackContainer, true);
    } else {
        Show(UnlockContainer, true);
        Show(UnlockButton, true);
    }
}

void CardPackPopup::RefreshOtherPack() {
    if (_storePack) return;
    const int other = OtherTimerSlot(_packSlot);
    if (other == -1) {
        // The other pack's time ran out, and the slots' own refresh made it ready to open.
        if (OpenOtherPackContainer && OpenOtherPackContainer->IsActiveSelf()) SetButtonType(false);
        return;
    }
    // Not null here, because OtherTimerSlot has already checked that the item exists.
    const auto timer = Slots::FindTimerItem();
    // The art and description are redrawn when the kind changes, the countdown and price on every
    // pass. CARDQUALITY is set before the term, which takes its wording from it.
    if (const std::string kind = Slots::GetItemName(*timer); kind != _otherPackType) {
        const auto type = Slots::GetPackTypeFromName(kind);
        const PackLook look = PackLookOf(type);
        if (OtherPackImage) OtherPackImage->Color = look.Wrapper;
        if (OtherPackStripe) OtherPackStripe->Color = look.Stripe;
        if (_localisationParamsManager)
            _localisationParamsManager->Set("CARDQUALITY",
                                            Engine::ToUpper(Translate(PackNameTermOf(type))));
        if (OtherPackDescription) OtherPackDescription->SetTerm(PackDescriptionText);
        _otherPackType = kind;
    }
    ShowRush(*timer, OtherPackTimer, OtherPackRushBuyPrice, OtherPackRushBuyCurrencyIcon);
    // The slots are refreshed before the buttons are chosen, since SetButtonType reads the timer's
    // slot and would otherwise still find the finished countdown there.
    if (timer->RemainingDeliveryTime().count() <= 0) {
        Slots::RefreshSlots();
        SetButtonType(false);
    }
}

// While this slot's timer runs, draws it and stops. Once it has run out, or has already left the
// slot, goes on to see whether a pack is ready, and switches to the open button if so.
void CardPackPopup::RefreshRushView() {
    if (const auto timer = Slots::TimerSlot() == _packSlot ? Slots::FindTimerItem() : nullptr) {
        ShowRush(*timer, RushBuyTimer, RushBuyPrice, RushBuyCurrencyIcon);
        if (timer->RemainingDeliveryTime().count() > 0) return;
        Slots::RefreshSlots();
    }
    // The slots' own refresh may have made the pack ready before this look.
    if (HoldsPackToOpen(_packSlot)) SetButtonType(true);
}

void CardPackPopup::Update() {
    // Unscaled time keeps the countdown moving when the game's time is slowed or stopped. The wait
    // restarts at 1 without carrying the overshoot: with frames of 0.4 s it goes 0.6, 0.2, -0.2,
    // so the refresh comes after 1.2 s.
    _refreshTimer -= Engine::Time::UnscaledDelta();
    if (_refreshTimer > 0) return;
    _refreshTimer = 1;
    if (_timer) {
        RefreshRushView();
    } else {
        RefreshOtherPack();
    }
}

void CardPackPopup::Unlock() {
    // A refused unlock leaves the popup open with its buttons unchanged.
    if (!Slots::UnlockItemInSlot(_packSlot)) return;
    Navigation->PopupHideAll();
}

bool CardPackPopup::RushSlot(int slot) {
    const auto timer = Slots::FindTimerItem();
    // The countdown may have ended or moved since the button was drawn, so the slot is compared
    // again before anything is spent.
    if (!timer || Slots::TimerSlot() != slot) return false;
    if (!timer->CanRushBuy()) {
        if (CannotAffordPopup) {
            // The currency is handed over before the popup is shown, so that it can tell what is
            // lacking.
            CannotAffordPopup->SetTakenCurrency(timer->Info()->RushCurrency());
            Navigation->PopupNavigateForward(&CannotAffordPopup->Object());
        }
        return false;
    }
    if (!EconomyController::Instance()->RushBuyItem(timer)) return false;
    // The delivered timer becomes a pack ready to open by the same road as one that ran out.
    Slots::RefreshSlots();
    // Asked after the refresh, because a slot still counting down would count as empty.
    return !Slots::IsSlotEmpty(slot);
}

void CardPackPopup::RushBuy() {
    if (RushSlot(_packSlot)) Open();
}

void CardPackPopup::Open() {
    // The popups close even when there is no manager to pass the slot to. _packSlot keeps its
    // value through the closing.
    Navigation->PopupHideAll();
    if (Manager) Manager->ReadyToOpenPackSlotIndexPressed(_packSlot);
}

void CardPackPopup::OpenOtherPack() {
    // The index is kept before rushing: once the countdown is finished, OtherTimerSlot would give
    // -1. Open cannot be used here, as it opens this popup's own slot.
    const int other = OtherTimerSlot(_packSlot);
    if (other == -1 || !RushSlot(other)) return;
    Navigation->PopupHideAll();
    if (Manager) Manager->ReadyToOpenPackSlotIndexPressed(other);
}

void CardPackPopup::Buy() {
    // A pack from a slot has neither an offer nor a store entry, so for it this does nothing. The
    // store entry carries out its own purchase once the popups are gone.
    if (ShowsOffer()) return BuyOffer();
    if (!_storePack) return;
    Navigation->PopupHideAll();
    _storePack->OnBuyButtonClick();
}

void CardPackPopup::BuyOffer() {
    // The offer is looked up again at the press, since the day's list may have changed since it
    // was drawn; if it is gone, the popups close.
    const auto offer = PackOffer(_itemOfferIndex);
    if (!offer) return Navigation->PopupHideAll();
    const auto info = offer->ItemOnOffer();
    if (info && offer->Buy(Tolvane::Economy::InventoryCollection::Root(), false, true)) {
        // The store's entry is refreshed first, then the popups close, and the pack opens last.
        // The item read before the purchase still names the pack type after that refresh.
        if (_storeDailyOffer) _storeDailyOffer->OnDailyOffersUpdated();
        Navigation->PopupHideAll();
        if (Opening)
            Opening->OpenPack(Pack::GetPackTypeFromPrefixMatch(info->ID()), ClubTier(),
                              Metrics::PackSource::Daily);
        return;
    }
    // Reached by an offer without an item as well as by a purchase that did not go through. An
    // offer without a GUID is logged with an empty one.
    Metrics::StoreAction(Metrics::StoreActionType::PurchaseFailed, offer->GUID().value_or(""), "");
    if (!CannotAffordPopup) return Navigation->PopupHideAll();
    CannotAffordPopup->SetTakenCurrency(offer->Price().Currency);
    CannotAffordPopup->JumpToStoreTab();
}

void CardPackPopup::ButtonCancel() {
    // Of the three sources, a cancelled store pack is the one that is logged.
    if (_storePack)
        Metrics::StoreAction(Metrics::StoreActionType::PurchaseCancelled,
                             _storePack->VirtualItemName, "");
    Navigation->PopupNavigateBack(true);
}

}  // namespace Economy
