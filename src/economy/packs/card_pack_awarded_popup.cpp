/*
 * Tells the player about a card pack they have earned, in one of two popups. The first is for a
 * pack that sits in a slot and can start its unlock timer there. The second is for a pack without
 * a slot, which can be opened at once for the price of rushing its whole delivery time. For both,
 * SetPackDetails must be called before the popup is enabled, as OnEnable draws from the values it
 * stores.
 */
#include "economy/packs/card_pack_awarded_popup.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/packs/pack_art.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/currency_received_popup.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"
#include "shell/text/text_replacement.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;
using Shell::LocalisedNumber;

using Online::Metrics;

namespace Economy {

using Club::EconomyController;
using Club::Franchise;
using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialEvents;

using Slots = RewardPackSlotsManager;
using Engine::Localization::Translate;

ENGINE_TYPE(CardPackAwardedPopup, Engine::Component)
    .Method("OnButtonPressedStartUnlock", &CardPackAwardedPopup::OnButtonPressedStartUnlock)
    .Method("Close", &CardPackAwardedPopup::Close)
    .Field("Navigation", &CardPackAwardedPopup::Navigation)
    .Field("Message", &CardPackAwardedPopup::Message)
    .Field("UnlockTime", &CardPackAwardedPopup::UnlockTime)
    .Field("UnlockNowButtonPanel", &CardPackAwardedPopup::UnlockNowButtonPanel)
    .Field("UnlockLater", &CardPackAwardedPopup::UnlockLater)
    .Field("CardPackImage", &CardPackAwardedPopup::CardPackImage)
    .Field("CardPackStripe", &CardPackAwardedPopup::CardPackStripe);

ENGINE_TYPE(CardPackNotAwardedPopup, Engine::Component)
    .Method("OnButtonPressedBuy", &CardPackNotAwardedPopup::OnButtonPressedBuy)
    .Method("Close", &CardPackNotAwardedPopup::Close)
    .Field("Navigation", &CardPackNotAwardedPopup::Navigation)
    .Field("Opening", &CardPackNotAwardedPopup::Opening)
    .Field("CannotAffordPopup", &CardPackNotAwardedPopup::CannotAffordPopup)
    .Field("Message", &CardPackNotAwardedPopup::Message)
    .Field("RushBuyPrice", &CardPackNotAwardedPopup::RushBuyPrice)
    .Field("CardPackImage", &CardPackNotAwardedPopup::CardPackImage)
    .Field("CardPackStripe", &CardPackNotAwardedPopup::CardPackStripe)
    .Field("RushBuyCurrencyIcon", &CardPackNotAwardedPopup::RushBuyCurrencyIcon);

namespace {

// A true matchWin picks the match message and false the promotion one, and the translated pack
// name then takes the place of the Type token.
std::string AwardMessage(bool matchWin, Pack::PackType type) {
    return TextReplacement::ReplaceText(
        Translate(matchWin ? "CardPackInfo/MatchWinMessage" : "CardPackInfo/PromotionMessage"),
        TextReplacement::Token::Type, Translate(PackNameTermOf(type)), false);
}

void Paint(Pack::PackType type, Engine::UI::Image* wrapper, Engine::UI::Image* stripe) {
    const PackLook look = PackLookOf(type);
    if (wrapper) wrapper->Color = look.Wrapper;
    if (stripe) stripe->Color = look.Stripe;
}

}  // namespace

void CardPackAwardedPopup::SetPackDetails(bool freePackAwarded, int slotIndex,
                                          Pack::PackType packType) {
    _freePackAwarded = freePackAwarded;
    _slotIndex = slotIndex;
    _packType = packType;
}

void CardPackAwardedPopup::OnEnable() {
    const auto name = Slots::FindSlotVirtualItemPackName(_slotIndex);
    // What the slot really holds goes before the type handed to SetPackDetails, which is used only
    // when the slot names no pack. In that case the unlock time is not set either.
    const Pack::PackType type = name ? Slots::GetPackTypeFromName(*name) : _packType;
    if (Message) Message->SetValue(AwardMessage(_freePackAwarded, type));
    if (UnlockTime && name) {
        // A negative tier is read as 0, so that the item name built below is that of a real tier.
        const int tier = std::max(Slots::GetSlotTier(_slotIndex), 0);
        UnlockTime->SetValue(Engine::Format(
            Translate("CardPackInfo/UnlockTakes"),
            GetCountdownString(EconomyController::GetDeliveryTime(
                Slots::PackItemName(Slots::kPackTimerEconomyNameWithTokens, *name, tier)))));
    }
    Paint(type, CardPackImage, CardPackStripe);
    // Shown again on each opening, because the tutorial step below may have hidden it the last
    // time.
    if (UnlockLater) UnlockLater->SetActive(true);
    // A slot other than -1 already has the timer, so this pack cannot start its own now. Returning
    // here also leaves the first-pack event unfired, so the lesson waits for a pack that can be
    // unlocked at once.
    if (Slots::TimerSlot() != -1) {
        if (UnlockNowButtonPanel) UnlockNowButtonPanel->SetActive(false);
        return;
    }
    // The first pack a club wins is unlocked at once, so that it learns how.
    if (UnlockNowButtonPanel) UnlockNowButtonPanel->SetActive(true);
    Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
    // Hiding the later button leaves unlocking as the choice on offer. The event is added and
    // saved straight away, so this happens once for a club.
    if (!club.Tutorials().HasEventFired(TutorialEvents::kFirstPack)) {
        if (UnlockLater) UnlockLater->SetActive(false);
        club.Tutorials().AddEvent(TutorialEvents::kFirstPack);
        club.Save();
    }
}

void CardPackAwardedPopup::OnButtonPressedStartUnlock() {
    // The popups go away only if the unlock began. Otherwise this one stays open and the player
    // can choose again.
    if (Slots::UnlockItemInSlot(_slotIndex)) Navigation->PopupHideAll();
}

void CardPackAwardedPopup::Close() {
    Navigation->PopupNavigateBack(true);
}

// Stores the details and works out the rush price, then tells whether the player can afford it.
// With a price of 30, a balance of 50 gives true and one of 20 gives false. A pack without item
// info or without a rush currency also gives false. A negative price is raised to 0, so it can
// never add to the balance when it is deducted.
bool CardPackNotAwardedPopup::SetPackDetails(bool freePackAwarded, Pack::PackType packType,
                                             int tier) {
    _freePackAwarded = freePackAwarded;
    _packType = packType;
    _tier = tier;
    const auto info = EconomyController::GetVirtualItemInfo(Slots::PackItemName(
        Slots::kPackTimerEconomyNameWithTokens, Slots::PackName(packType), tier));
    if (!info || !info->RushCurrency()) return false;
    const auto currency = info->RushCurrency();
    _rushPrice = std::max(0, currency->GetRushPrice(info->DeliveryTime()));
    _rushCurrencyName = currency->ID();
    return currency->Balance() >= _rushPrice;
}

void CardPackNotAwardedPopup::OnEnable() {
    if (Message) Message->SetValue(AwardMessage(_freePackAwarded, _packType));
    Paint(_packType, CardPackImage, CardPackStripe);
    if (RushBuyCurrencyIcon)
        RushBuyCurrencyIcon->Sprite = Engine::UI::Sprite::Find(CurrencyIconOf(_rushCurrencyName));
    const auto currency = EconomyController::Instance()->GetCurrency(_rushCurrencyName);
    if (RushBuyPrice) {
        RushBuyPrice->SetValue(LocalisedNumber(_rushPrice));
        RushBuyPrice->Color = EconomyController::Instance()->GetPriceColour(currency, _rushPrice);
    }
}

// The balance is tested again because it may have changed since SetPackDetails gave its answer.
void CardPackNotAwardedPopup::OnButtonPressedBuy() {
    const auto currency = EconomyController::Instance()->GetCurrency(_rushCurrencyName);
    if (currency && currency->Balance() >= _rushPrice) {
        // A price of 0 skips the deduction but still opens the pack. Payment comes before the
        // opening, and the popup closes last.
        if (_rushPrice > 0) currency->DeductCurrency("FullPackSlotsRush", _rushPrice);
        if (Opening) Opening->OpenPack(_packType, _tier, Metrics::PackSource::NoSlotsPopup);
        Navigation->PopupNavigateBack(true);
        return;
    }
    // The popup for too little money is told which currency was short before it is shown, and this
    // one stays behind it to go back to.
    if (CannotAffordPopup) {
        CannotAffordPopup->SetTakenCurrency(currency);
        Navigation->PopupNavigateForward(&CannotAffordPopup->Object());
    }
}

void CardPackNotAwardedPopup::Close() {
    Navigation->PopupNavigateBack(true);
}

}  // namespace Economy
