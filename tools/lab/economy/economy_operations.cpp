// The economy verb's operations, each as the user's taps would do it: buying in the store, for
// game currency or for money, exchanging, building the arena, and placing, unlocking, rushing and
// opening the hub's packs.

#include <fmt/format.h>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/offers/special_offer.h"
#include "economy/offers/special_offer_popup.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/pack_specification.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/store/menu_controller.h"
#include "economy/store/pretend_payment_popup.h"
#include "economy/store/purchase_confirm_popup.h"
#include "economy/store/store_players.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "lab/economy/economy_run.h"
#include "sdk/economy/currency_exchange.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/virtual_item.h"

using Club::EconomyController;
using Club::FranchiseTeamManager;
using Economy::MenuController;
using Economy::Pack;
using Economy::PlayerPackEntry;
using Economy::PretendPaymentPopup;
using Economy::PurchaseConfirmPopup;
using Economy::RewardPackSlotsManager;
using Economy::SpecialOffer;
using Economy::SpecialOfferController;
using Economy::SpecialOfferPopup;

namespace Lab::EconomyCheck {

using namespace Tolvane::Economy;
using Slots = RewardPackSlotsManager;

// Presses the buy button of a random store entry, on a hidden screen too. The ledger is not
// touched here: the listener set in Launch takes off the price when the store reports the
// purchase, and the one set in Start adds the money found in the pack.
void Run::BuyStorePack() {
    auto entries = Engine::Scenes::FindComponents<PlayerPackEntry>(Engine::Inactive::Include);
    if (entries.empty()) return;
    // The upper bound of Range is left out of the draw, so the index stays below the size; an
    // empty list has returned already.
    PlayerPackEntry& entry = *entries[Engine::Random::Range(0, static_cast<int>(entries.size()))];
    if (const auto info = EconomyController::GetVirtualItemInfo(entry.VirtualItemName)) {
        const auto price = info->PurchaseCurrency();
        // The note goes into the journal before the click, so that a kill during the purchase
        // leaves a record of what was under way.
        Note({.kind = "pack",
              .currency = IdOf(price),
              .amount = price.Amount,
              .pack = entry.PackType,
              .tier = FranchiseTeamManager::UserTier()});
    }
    entry.OnBuyButtonClick();
}

void Run::Exchange() {
    const char* id = kCurrencies[Engine::Random::Range(0, 7)];
    const auto currency = EconomyController::Instance()->GetCurrency(id);
    if (!currency || currency->CurrencyExchangeCount() == 0) return;
    const auto exchange =
        currency->GetCurrencyExchange(Engine::Random::Range(0, currency->CurrencyExchangeCount()));
    auto* popup = Engine::Scenes::FindComponent<PurchaseConfirmPopup>(Engine::Inactive::Include);
    // Giving up comes before the note, so the journal never names an exchange that was not tried.
    if (!popup) return;
    const auto given = exchange->GivenCurrency(), taken = exchange->TakenCurrency();
    const auto before = BalanceOf(id);
    Note({.kind = "exchange",
          .currency = IdOf(given),
          .amount = given.Amount,
          .otherCurrency = IdOf(taken),
          .otherAmount = taken.Amount});
    popup->CurrencyExchange = exchange;
    popup->ConfirmButton();
    // Whether the exchange went through is read from the balance of the drawn currency. If it
    // moved, both sides are entered: 100 given for 10 taken adds 100 to one currency and takes 10
    // from the other. If it did not, the ledger stays as it was.
    if (BalanceOf(id) != before) {
        _ledger.AddPair(given, +1);
        _ledger.AddPair(taken, -1);
    }
}

// Answers the payment dialog that BuyForMoney or BuySpecialOffer has just opened: by paying and
// restarting the game, by refusing, or by paying normally. `_pending` must be set before, since
// the purchase count in it tells later whether the payment arrived.
void Run::Answer() {
    PretendPaymentPopup* dialog = PretendPaymentPopup::Current();
    if (!dialog || !dialog->IsAsking()) return;
    // An offer's payment is the one whose delivery the game itself must finish.
    const bool offer = _pending && !_pending->offer.empty();
    // With a journal the kills come from outside, so none is made here. While payment kills are
    // left, an offer's payment always takes one and another payment takes one half of the time.
    if (!_journal && _paymentKills > 0 && (offer || Engine::Random::Value() < 0.5f)) {
        --_paymentKills;
        // The menu stops listening before the payment, so it cannot react to the completed
        // purchase before the restart.
        InAppPurchase::Events().OnBuyCompleted.Remove(MenuController::Current());
        dialog->Pay();
        const int before = _pending ? _pending->countBefore : 0;
        // Waits up to 30 frames for the purchase to be counted. The application is run directly
        // and not through Frame, which would settle the purchase and clear `_pending` before the
        // restart.
        for (int frame = 0; frame < 30 && InAppPurchaseCollection::TotalPurchaseCount() == before;
             ++frame)
            _app->RunFrame();
        ++_kills;
        ++_killsAfterPayment;
        // If the purchase was counted, `_pending` outlives the restart and is settled in a frame
        // of the new game; if not, Launch drops it.
        Launch(false);
        return;
    }
    // Of the four draws one cancels, one fails and two pay.
    switch (Engine::Random::Range(0, 4)) {
        case 0: dialog->Cancel(); break;
        case 1: dialog->Fail(); break;
        default:
            dialog->Pay();
            // Tells Continue to run some frames more before it records the state. `_pending` stays
            // set until Settle sees the purchase.
            _paid = true;
            return;
    }
    // Nothing is bought. The store answers some frames later, as its waiting popup shows, and
    // only then may the next purchase begin.
    for (int frame = 0; frame < 5; ++frame) Frame();
    _pending.reset();
}

void Run::BuyForMoney() {
    // One payment at a time: Settle knows a purchase by the change of a single count and could not
    // tell two apart.
    if (_pending) return;
    const char* id = Engine::Random::Value() < 0.5f ? "Cash" : "Pucks";
    const auto currency = EconomyController::Instance()->GetCurrency(id);
    if (!currency || currency->InAppPurchaseCount() == 0) return;
    const auto product =
        currency->GetInAppPurchase(Engine::Random::Range(0, currency->InAppPurchaseCount()));
    // The waiting popup is raised before the payment begins, if a menu is there to show it.
    if (MenuController* flow = MenuController::Current())
        flow->ShowEconomyWaitingPopup(true, product->GivenCurrency());
    const auto given = product->GivenCurrency();
    Note({.kind = "money", .currency = IdOf(given), .amount = given.Amount});
    // The count is taken before the payment begins. The money enters the ledger only when Settle
    // sees that count change, so a cancelled payment leaves no trace there.
    _pending = Pending{InAppPurchaseCollection::TotalPurchaseCount(),
                       given.Currency ? given.Currency->ID() : "", given.Amount};
    PretendPaymentPopup::Begin(product, nullptr);
    Answer();
}

void Run::BuySpecialOffer() {
    if (_pending) return;
    SpecialOfferController* offers = SpecialOfferController::Instance();
    if (!offers) return;
    // Without an active offer one is triggered, provided that the game would show it now;
    // otherwise there is nothing to buy.
    if (!offers->OfferActive()) {
        if (!offers->ShouldShowPopup()) return;
        offers->TriggerOffer();
    }
    const SpecialOffer* offer = offers->FindActiveOffer();
    auto* popup = Engine::Scenes::FindComponent<SpecialOfferPopup>(Engine::Inactive::Include);
    if (!offer || !popup) return;
    // The currency is left empty, so that Settle finds the rewards through the offer's id and does
    // not count them twice.
    _pending = Pending{.countBefore = InAppPurchaseCollection::TotalPurchaseCount(),
                       .offer = offer->UniqueId};
    const auto cash = offer->RewardCashCurrencyPair(), pucks = offer->RewardPucksCurrencyPair();
    // An offer may lack cash or pucks; the missing side is noted as an empty currency and 0.
    Note({.kind = "offer",
          .currency = cash ? IdOf(*cash) : "",
          .amount = cash ? cash->Amount : 0,
          .otherCurrency = pucks ? IdOf(*pucks) : "",
          .otherAmount = pucks ? pucks->Amount : 0});
    popup->Object().SetActive(true);
    popup->Buy();
    Answer();
}

void Run::Build() {
    EconomyController& economy = *EconomyController::Instance();
    // While a building is still under way, this operation rushes it and does not start another.
    if (const auto building = economy.GetUndeliveredItemInArenaStore()) {
        const auto rush = building->RushCurrency();
        if (rush) Note({.kind = "rush", .currency = IdOf(*rush), .amount = rush->Amount});
        // A rush is charged at its own price and entered here, and only if it succeeded. A plain
        // purchase below is left to the store's listener.
        if (rush && economy.RushBuyItem(building)) _ledger.AddPair(*rush, -1);
        return;
    }
    const char* item =
        kArenaItems[Engine::Random::Range(0, static_cast<int>(std::size(kArenaItems)))];
    if (const auto info = EconomyController::GetVirtualItemInfo(item)) {
        const auto price = info->PurchaseCurrency();
        Note({.kind = "build", .currency = IdOf(price), .amount = price.Amount});
    }
    economy.BuyItem(item);
}

void Run::AddRewardPack() {
    const Pack::PackType kinds[] = {Pack::PackType::Free, Pack::PackType::Club,
                                    Pack::PackType::Bronze, Pack::PackType::Silver};
    // Placing a pack moves no money. What is in it enters the ledger when it is opened.
    Note({.kind = "place"});
    Slots::AddPack(kinds[Engine::Random::Range(0, 4)], Engine::Random::Range(0, 6));
}

void Run::UnlockOrRushSlot() {
    // A pack that is already counting down is rushed, and no other is unlocked in the same
    // operation.
    if (const auto timer = Slots::FindTimerItem()) {
        const auto rush = timer->RushCurrency();
        if (rush) Note({.kind = "rush", .currency = IdOf(*rush), .amount = rush->Amount});
        // The rush is tried only if the balance covers it, and the ledger is charged only if it
        // then succeeds.
        if (rush && rush->Currency && rush->Currency->Balance() >= rush->Amount &&
            EconomyController::Instance()->RushBuyItem(timer))
            _ledger.AddPair(*rush, -1);
        Slots::RefreshSlots();
        return;
    }
    Note({.kind = "unlock"});
    // The slot is drawn without a look at what it holds, so the game is also asked to unlock slots
    // that may be empty.
    Slots::UnlockItemInSlot(Engine::Random::Range(0, Slots::kSlotCount));
}

// Opens the first ready slot and returns, so one operation opens one slot at most. If none is
// ready, nothing is noted.
void Run::OpenReadySlot() {
    Slots::RefreshSlots();
    auto* manager =
        Engine::Scenes::FindComponent<RewardPackSlotsManager>(Engine::Inactive::Include);
    if (!manager) return;
    for (int slot = 0; slot < Slots::kSlotCount; ++slot) {
        const auto item = Slots::FindSlotVirtualItem(slot);
        if (!item || item->Info()->ConsumptionUnits() != std::string(Slots::OpenedConsumptionUnit))
            continue;
        // The listener set in Start raises this count for each pack opened, so the difference
        // tells what the press did. Going from 4 to 5 is right; staying at 4 is reported as 0
        // packs.
        const int before = _packsOpened;
        // The name and tier are read before the press, because opening should empty the slot.
        if (const auto name = Slots::FindSlotVirtualItemPackName(slot))
            Note({.kind = "open",
                  .pack = Slots::GetPackTypeFromName(*name),
                  .tier = Slots::GetSlotTier(slot),
                  .slot = slot});
        manager->ReadyToOpenPackSlotIndexPressed(slot);
        Frame();
        if (_packsOpened != before + 1)
            _violations.push_back(
                fmt::format("slot {} opened {} packs", slot, _packsOpened - before));
        if (!Slots::IsSlotEmpty(slot))
            _violations.push_back(fmt::format("slot {} kept its pack after opening", slot));
        return;
    }
}

// Awards 1 to 199 of one of the first three currencies. No store event stands behind a gift, so
// the ledger is credited here, and only if the currency exists.
void Run::Gift() {
    const char* id = kCurrencies[Engine::Random::Range(0, 3)];
    const int amount = Engine::Random::Range(1, 200);
    if (const auto currency = EconomyController::Instance()->GetCurrency(id)) {
        Note({.kind = "gift", .currency = id, .amount = amount});
        currency->AwardCurrency("lab", amount);
        _ledger.Add(id, amount);
    }
}

}  // namespace Lab::EconomyCheck
