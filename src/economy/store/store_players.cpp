/*
 * Sells card packs and keeps their prices, odds and locks up to date on screen. A tap goes from
 * the tab to the pack's entry, by way of a confirm popup where one is set; the entry takes the
 * price, then starts the opening, whose completion event comes back to the tab. The daily pack
 * takes no price: its button shows an advert, and the reward event opens the pack. Silver and Gold
 * depend on unlock flags in the club's save data, which the availability checks themselves set.
 */
#include "economy/store/store_players.h"

#include <cmath>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/offers/special_offer.h"
#include "economy/offers/special_offer_popup.h"
#include "economy/packs/card_pack_popup.h"
#include "economy/packs/daily_pack_popups.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/pack_specification.h"
#include "economy/store/cannot_afford_purchase_popup.h"
#include "economy/store/menu_controller.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/advertisement_placement.h"
#include "online/metrics.h"
#include "sdk/community/device/reachability.h"
#include "sdk/core/save_group.h"
#include "sdk/economy/key_values.h"
#include "shell/menus/menu_navigation.h"
#include "shell/text/text_replacement.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;

using HockeyBase::HockeyConstants;
using Online::AdvertisementController;
using Online::AdvertisementPlacement;
using Online::Metrics;

namespace Economy {

using Club::Card;
using Club::EconomyController;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCard;

using Engine::Localization::Translate;
using Action = Metrics::StoreActionType;

// PackDaily and PackSpecialOffer are not marked as required, so the code checks for them before
// each use.
ENGINE_TYPE(StorePlayers, Engine::Component)
    .Method("OnButtonClickBronzePack", &StorePlayers::OnButtonClickBronzePack)
    .Method("OnButtonClickSilverPack", &StorePlayers::OnButtonClickSilverPack)
    .Method("OnButtonClickGoldPack", &StorePlayers::OnButtonClickGoldPack)
    .Method("OnButtonClickClubPack", &StorePlayers::OnButtonClickClubPack)
    .Method("OnButtonClickDailyPack", &StorePlayers::OnButtonClickDailyPack)
    .Method("OnButtonClickSpecialOfferPack", &StorePlayers::OnButtonClickSpecialOfferPack)
    .Field("Navigation", &StorePlayers::Navigation)
    .Field("TooManyPlayersPopup", &StorePlayers::TooManyPlayersPopup)
    .Field("ConfirmPackPopup", &StorePlayers::ConfirmPackPopup)
    .Field("Opening", &StorePlayers::Opening)
    .Field("PlayerPackBronze", &StorePlayers::PlayerPackBronze, Engine::kRequired)
    .Field("PlayerPackSilver", &StorePlayers::PlayerPackSilver, Engine::kRequired)
    .Field("PlayerPackGold", &StorePlayers::PlayerPackGold, Engine::kRequired)
    .Field("PackClub", &StorePlayers::PackClub, Engine::kRequired)
    .Field("PackDaily", &StorePlayers::PackDaily)
    .Field("PackSpecialOffer", &StorePlayers::PackSpecialOffer);

ENGINE_TYPE(PlayerPackSpecialOffer, SpecialOfferDisplay)
    .Field("Container", &PlayerPackSpecialOffer::Container);

// No methods are listed because the buttons call the tab, which passes the tap on. A Navigation
// set through this table is replaced by the tab's own in OnStart.
ENGINE_TYPE(PlayerPackEntry, Engine::Component)
    .Field("PackType", &PlayerPackEntry::PackType)
    .Field("VirtualItemName", &PlayerPackEntry::VirtualItemName)
    .Field("Cost", &PlayerPackEntry::Cost)
    .Field("MinimumCash", &PlayerPackEntry::MinimumCash)
    .Field("GuaranteedPlayers", &PlayerPackEntry::GuaranteedPlayers)
    .Field("GuaranteedPucks", &PlayerPackEntry::GuaranteedPucks)
    .Field("ChancePercentPlayerRarity1", &PlayerPackEntry::ChancePercentPlayerRarity1)
    .Field("ChancePercentPlayerRarity2", &PlayerPackEntry::ChancePercentPlayerRarity2)
    .Field("ChancePercentPlayerRarity3", &PlayerPackEntry::ChancePercentPlayerRarity3)
    .Field("ChancePercentArena", &PlayerPackEntry::ChancePercentArena)
    .Field("ChancePercentStrategy", &PlayerPackEntry::ChancePercentStrategy)
    .Field("ChancePercentContracts", &PlayerPackEntry::ChancePercentContracts)
    .Field("Locked", &PlayerPackEntry::Locked)
    .Field("LockedReason", &PlayerPackEntry::LockedReason)
    .Field("Opening", &PlayerPackEntry::Opening)
    .Field("CannotAfford", &PlayerPackEntry::CannotAfford)
    .Field("Navigation", &PlayerPackEntry::Navigation)
    .Field("IsDaily", &PlayerPackEntry::IsDaily);

namespace {

Franchise& UserClub() {
    return FranchiseTeamManager::Instance()->GetFranchise();
}

// Null when there is no row for this pack at the user's present tier. The tier is read on each
// call, so the row can change as the club moves up.
const PackRow* RowOf(Pack::PackType type) {
    return Pack::FindRow(type, FranchiseTeamManager::UserTier());
}

// Adds the cards in the club's list to those in the squad's slots. An empty slot or a null card
// adds nothing.
int CardsOfRarity(Card::Rarity rarity) {
    int count = 0;
    for (const auto& card : UserClub().Cards()) count += card && card->RarityType() == rarity;
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot) {
        const PlayerCard* card = UserClub().Squad().At(slot);
        count += card && card->RarityType() == rarity;
    }
    return count;
}

int LiveValue(const std::string& key, int fallback) {
    return Tolvane::Economy::KeyValues::GetKeyValue(key, fallback);
}

}  // namespace

void StorePlayers::OnStart() {
    for (const auto* entry :
         {&PlayerPackBronze, &PlayerPackSilver, &PlayerPackGold, &PackClub, &PackDaily}) {
        if (*entry) (*entry)->Navigation = Navigation;
    }
}

void StorePlayers::OnEnable() {
    Opening->PackOpeningCompleteEvent.Add(this, &StorePlayers::OnPackOpened);
    // The event belongs to the class and not to one placement, so rewards for other adverts arrive
    // here too. The name check keeps those from opening a daily pack.
    AdvertisementPlacement::RewardGivenEvent().Add(
        this, [this](AdvertisementPlacement* placement, AdvertisementPlacement::AdRewardType,
                     const std::string&, int) {
            if (placement && placement->PlacementName == kAdPlacementNameDailyFreePack && PackDaily)
                PackDaily->Open(true);
        });
    // Drawn once at once, so that the tab doesn't show old values until the timer first fires. The
    // repeats keep the daily countdown moving and pick up new unlocks.
    Refresh();
    CallEvery(1, 1, [this] { Refresh(); });
}

// Takes back both subscriptions made in OnEnable. Without this, a tab enabled twice would handle
// one reward twice and open two packs.
void StorePlayers::OnDisable() {
    Opening->PackOpeningCompleteEvent.Remove(this);
    AdvertisementPlacement::RewardGivenEvent().Remove(this);
}

// Waits for the opening to finish, so that the warning about too many players doesn't cover the
// cards being shown.
void StorePlayers::OnPackOpened() {
    if (TooManyPlayersPopup && UserClub().HasTooManyPlayers())
        Navigation->PopupShow(TooManyPlayersPopup);
}

void StorePlayers::Refresh() {
    for (const auto* entry :
         {&PlayerPackBronze, &PlayerPackSilver, &PlayerPackGold, &PackDaily, &PackClub}) {
        if (*entry) (*entry)->Refresh();
    }
    if (PackSpecialOffer) PackSpecialOffer->Refresh();
}

// The tap is reported before the lock is checked, so taps on locked packs are counted as well. An
// available pack goes to the confirm popup, or straight to the purchase where the tab has no
// popup.
void StorePlayers::Tap(const Engine::Ref<PlayerPackEntry>& entry) {
    if (!entry) return;
    Metrics::StoreAction(Action::TapOnItem, "Players", entry->VirtualItemName);
    if (!entry->IsPackAvailable()) return;
    if (ConfirmPackPopup) {
        ConfirmPackPopup->SetStorePack(entry.Get());
        Navigation->PopupShow(&ConfirmPackPopup->Object());
    } else {
        entry->OnBuyButtonClick();
    }
}

bool StorePlayers::DailyBonusReadyToUnlockViaAd() {
    AdvertisementController* adverts = AdvertisementController::Instance();
    if (!adverts) return false;
    // The advert's state is evaluated first, so that ShouldShowAd answers from a current result.
    adverts->EvaluateAdAvailable(kAdPlacementNameDailyFreePack, 0);
    // All three must hold: an advert to show, a network connection and no wait left. The wait is
    // cut to whole seconds, so 0.9 seconds left already counts as none.
    return adverts->ShouldShowAd(kAdPlacementNameDailyFreePack, 0, true) &&
           Tolvane::Networking::Reachability::IsReachable() &&
           static_cast<int>(adverts->SecondsUntilAdCanBeShown(kAdPlacementNameDailyFreePack)) == 0;
}

// Only starts the advert. The pack is opened by the reward handler set up in OnEnable, so an
// advert that gives no reward gives no pack.
void StorePlayers::OnButtonClickDailyPack() {
    Metrics::StoreAction(Action::TapOnItem, "Players", "DailyPack");
    AdvertisementController* adverts = AdvertisementController::Instance();
    if (!adverts || !Tolvane::Networking::Reachability::IsReachable()) return;
    adverts->EvaluateAdAvailable(kAdPlacementNameDailyFreePack, 0);
    if (!adverts->ShouldShowAd(kAdPlacementNameDailyFreePack, 0, true)) return;
    // Once the next daily pack is ready, the user is to be told.
    DailyBonusReadyPopup::SetShowDailyBonusReadyPopupWhenReady(true);
    adverts->ShowAd(kAdPlacementNameDailyFreePack, "PlayerStore", true);
}

void StorePlayers::OnButtonClickSpecialOfferPack() {
    Metrics::StoreAction(Action::TapOnItem, "Players", "PackSpecialOffer");
    if (PackSpecialOffer) PackSpecialOffer->OnBuyButtonClick();
}

namespace {

// Null when there is no controller or no offer is active. Callers ask again each time, since an
// offer can end between a redraw and a tap.
const SpecialOffer* RunningOffer() {
    SpecialOfferController* offers = SpecialOfferController::Instance();
    return offers && offers->OfferActive() ? offers->FindActiveOffer() : nullptr;
}

}  // namespace

void PlayerPackSpecialOffer::Refresh() {
    const SpecialOffer* offer = RunningOffer();
    if (Container) Container->SetActive(offer != nullptr);
    if (!offer) return;
    ShowOffer(*offer);
}

void PlayerPackSpecialOffer::OnBuyButtonClick() {
    const SpecialOffer* offer = RunningOffer();
    if (!offer) return;
    MenuController* flow = Controller ? Controller.Get() : MenuController::Current();
    const auto product = offer->VirtualItemInAppPurchase();
    // The ID is copied into a string for the failure callback, which then needs neither the offer
    // nor the product. Without a product the failure is reported with an empty ID.
    const std::string id = product ? std::string(product->ID()) : "";
    BuySpecialOffer(*offer, flow, [flow, id] {
        Metrics::StoreAction(Action::PurchaseFailed, id, "");
        if (flow) flow->ShowCannotConnectToStorePopup();
    });
}

// A chance of 0.129 gives 12, and one of 1.5 is held at 100. NaN and infinity are caught before
// the cast, because converting them to int is undefined.
int PlayerPackEntry::WholePercent(float chance) {
    const float percent = chance * 100;
    if (!std::isfinite(percent)) return 0;
    return static_cast<int>(std::clamp(percent, 0.0f, 100.0f));
}

std::string PlayerPackEntry::OddsText(float chance) {
    const int whole = WholePercent(chance);
    const float percent = chance * 100;
    // Whole percentages, true zeros and values that are not finite end here, so 0.125 reads "12%"
    // and 0 reads "0%". Only chances above zero and below one per cent go on.
    if (whole >= 1 || !std::isfinite(percent) || percent <= 0) return Engine::Format("{0}%", whole);
    // A hair over, so that a tenth that single precision holds just under it still counts.
    constexpr float kTenthsSlack = 1e-4f;
    // A chance of 0.003 is 0.3 per cent and gives 3 tenths, shown as "0.3%". A chance of 0.0005
    // gives 0 tenths and becomes "<0.1%".
    const int tenths = static_cast<int>(percent * 10 + kTenthsSlack);
    return tenths < 1 ? "<0.1%" : Engine::Format("0.{0}%", tenths);
}

int PlayerPackEntry::OwnedBronzePlayers() {
    return CardsOfRarity(Card::Rarity::Bronze);
}

int PlayerPackEntry::OwnedSilverPlayers() {
    return CardsOfRarity(Card::Rarity::Silver);
}

// The number comes from the live key values, with 3 passed as the fallback, so the threshold can
// differ from one session to the next.
int PlayerPackEntry::MininumBronzePlayersToUnlockSilver() {
    return LiveValue(EconomyController::Instance()->MinimumBronzePlayers, 3);
}

int PlayerPackEntry::MininumSilverPlayersToUnlockGold() {
    return LiveValue(EconomyController::Instance()->MinimumSilverPlayers, 3);
}

// Asking can change the save data: the first time enough Bronze players are owned, the flag is
// set. From then on the flag alone decides, so the pack stays open when players are later lost or
// the threshold rises.
bool PlayerPackEntry::IsSilverPackAvailable() {
    Franchise::SaveData& data = *UserClub().Data;
    if (!data.SilverCardPacksUnlocked &&
        OwnedBronzePlayers() >= MininumBronzePlayersToUnlockSilver())
        data.SilverCardPacksUnlocked = true;
    return data.SilverCardPacksUnlocked;
}

// Works like the Silver check, but counts Silver players. It doesn't ask whether Silver packs are
// unlocked.
bool PlayerPackEntry::IsGoldPackAvailable() {
    Franchise::SaveData& data = *UserClub().Data;
    if (!data.GoldCardPacksUnlocked && OwnedSilverPlayers() >= MininumSilverPlayersToUnlockGold())
        data.GoldCardPacksUnlocked = true;
    return data.GoldCardPacksUnlocked;
}

// Covers the tier locks only. The daily pack counts as available here, since its lock depends on
// the advert and is handled by RefreshDailyLock.
bool PlayerPackEntry::IsPackAvailable() const {
    if (PackType == Pack::PackType::Silver) return IsSilverPackAvailable();
    if (PackType == Pack::PackType::Gold) return IsGoldPackAvailable();
    return true;
}

void PlayerPackEntry::Refresh() {
    const PackRow* row = RowOf(PackType);
    EconomyController& economy = *EconomyController::Instance();
    // The price is set before the row is checked because it comes from the store item and needs no
    // row.
    if (Cost) {
        if (const auto info = EconomyController::GetVirtualItemInfo(VirtualItemName)) {
            const auto price = info->PurchaseCurrency();
            Cost->SetValue(Engine::FormatNumber(static_cast<double>(price.Amount), "N0"));
            Cost->Color = economy.GetPriceColour(price.Currency, price.Amount);
        }
    }
    // Without a row the remaining texts and the lock stay as they were.
    if (!row) return;
    if (MinimumCash) {
        // The packs sold for currency name their least cash as it stands, beside its icon.
        const bool ranked = PackType == Pack::PackType::Bronze ||
                            PackType == Pack::PackType::Silver || PackType == Pack::PackType::Gold;
        MinimumCash->SetValue(Engine::Format(ranked ? "{0}" : "+{0}", row->CashLower));
    }
    if (GuaranteedPlayers)
        GuaranteedPlayers->SetValue(Engine::Format("+{0}", row->TotalGuaranteedPlayers()));
    if (GuaranteedPucks) {
        if (const PackRow* club = RowOf(Pack::PackType::Club))
            GuaranteedPucks->SetValue(Engine::Format("+{0}", club->PucksLower));
    }

    const int draws = FranchiseTeamManager::Instance()->GetEconomyPackSettings().PackSize;
    const int guaranteed = row->TotalGuaranteedCards();
    // A row holds weights, which are not what the user sees. The pack's size and its guaranteed
    // cards both go into the chance shown, so each weight passes through here.
    const auto chance = [&](float weight) {
        return PlayerPackEntry::OddsText(PackRow::GetChanceOfCardInDraw(weight, draws, guaranteed));
    };
    if (ChancePercentPlayerRarity1) {
        // The three rarity texts move up one tier for a Gold pack: Silver, Gold and Legendary.
        // Every other pack shows Bronze, Silver and Gold.
        const bool gold = PackType == Pack::PackType::Gold;
        ChancePercentPlayerRarity1->SetValue(chance(gold ? row->SilverChance : row->BronzeChance));
        if (ChancePercentPlayerRarity2)
            ChancePercentPlayerRarity2->SetValue(
                chance(gold ? row->GoldChance : row->SilverChance));
        if (ChancePercentPlayerRarity3)
            ChancePercentPlayerRarity3->SetValue(
                chance(gold ? row->LegendaryChance : row->GoldChance));
    }
    if (ChancePercentArena) ChancePercentArena->SetValue(chance(row->ArenaChance));
    if (ChancePercentStrategy) ChancePercentStrategy->SetValue(chance(row->StrategyChance));
    if (ChancePercentContracts) ChancePercentContracts->SetValue(chance(row->ContractsChance));

    // The lock has to be settled before the texts below, because their visibility is read from it.
    if (IsDaily)
        RefreshDailyLock();
    else
        RefreshTierLock();
    // The lock's reason lies over these, which would show through its veil.
    const bool open = !Locked || !Locked->IsActiveSelf();
    for (const auto* text :
         {&MinimumCash, &GuaranteedPlayers, &GuaranteedPucks, &ChancePercentPlayerRarity1,
          &ChancePercentPlayerRarity2, &ChancePercentPlayerRarity3})
        if (*text) (*text)->Object().SetActive(open);
}

void PlayerPackEntry::RefreshTierLock() {
    const bool silver = PackType == Pack::PackType::Silver, gold = PackType == Pack::PackType::Gold;
    if (!(silver || gold) || !Locked) return;
    const bool available = IsPackAvailable();
    Locked->SetActive(!available);
    if (!LockedReason || available) return;
    // At least 1 here, since the pack would be available otherwise: with 3 needed and 1 owned, the
    // message asks for 2 more.
    const int needed = silver ? MininumBronzePlayersToUnlockSilver() - OwnedBronzePlayers()
                              : MininumSilverPlayersToUnlockGold() - OwnedSilverPlayers();
    std::string message = TextReplacement::ReplaceText(Translate("Store/PlayerPackLockedMessage"),
                                                       TextReplacement::Token::XNum, needed, false);
    // The player type named is the tier below the pack: Bronze for a Silver pack, Silver for a
    // Gold one.
    message =
        TextReplacement::ReplaceText(message, TextReplacement::Token::Type,
                                     Translate(silver ? "Store/Bronze" : "Store/Silver"), false);
    LockedReason->SetValue(message);
}

// Three states: ready and unlocked, locked with no advert to show, or locked with a countdown.
// Without an advert controller the wait counts as 0 and the readiness check fails, which gives the
// second state.
void PlayerPackEntry::RefreshDailyLock() {
    if (!Locked) return;
    AdvertisementController* adverts = AdvertisementController::Instance();
    const int seconds = adverts ? static_cast<int>(adverts->SecondsUntilAdCanBeShown(
                                      StorePlayers::kAdPlacementNameDailyFreePack))
                                : 0;
    if (seconds <= 0) {
        const bool ready = StorePlayers::DailyBonusReadyToUnlockViaAd();
        Locked->SetActive(!ready);
        if (!ready && LockedReason) LockedReason->SetTerm("Store/NoAdAvailable");
        return;
    }
    Locked->SetActive(true);
    if (LockedReason) {
        LockedReason->SetValue(TextReplacement::ReplaceText(
            Translate("Store/DailyPackAdAvailableIn"), TextReplacement::Token::Countdown,
            GetCountdownString(std::chrono::duration<double>(seconds)), false));
    }
}

void PlayerPackEntry::OnBuyButtonClick() {
    const auto info = EconomyController::GetVirtualItemInfo(VirtualItemName);
    if (!info) Engine::Log::Error("Couldn't find {}", VirtualItemName);
    if (!IsPackAvailable() || !EconomyController::CanBuyItem(info)) {
        Metrics::StoreAction(Action::PurchaseFailed, VirtualItemName, "");
        // Without the item's info there is no currency to name, so the jump to a currency tab is
        // left out.
        if (CannotAfford && info) {
            CannotAfford->SetTakenCurrency(info->PurchaseCurrency().Currency);
            CannotAfford->JumpToStoreTab();
        }
        return;
    }
    // The price and the pack are stored together: a kill between them would take the price and
    // give nothing.
    const Tolvane::Cloud::SaveGroup together;
    // Reported once the purchase has gone through, not before.
    if (!Buy()) return;
    Metrics::StoreAction(Action::PurchaseCompleted, VirtualItemName, "");
    // Runs while the save group is still in scope, so the opened pack is stored along with the
    // price.
    Open(false);
}

// Takes the price but opens nothing. The item is looked up and checked again because this method
// is public and can be called without OnBuyButtonClick. False means that no pack may be opened.
bool PlayerPackEntry::Buy() {
    const auto info = EconomyController::GetVirtualItemInfo(VirtualItemName);
    if (!info || !EconomyController::CanBuyItem(info)) {
        Engine::Log::Info("No pack found: {}", VirtualItemName);
        return false;
    }
    if (EconomyController::Instance()->BuyItem(info)) return true;
    if (MenuController* flow = MenuController::Current()) flow->ShowCannotConnectToStorePopup();
    return false;
}

// The flag changes only the source that is reported; type and tier are found in the same way for
// both. No price is checked here, so a caller must have settled payment or reward first.
void PlayerPackEntry::Open(bool daily) {
    if (Opening)
        Opening->OpenPack(PackType, FranchiseTeamManager::UserTier(),
                          daily ? Metrics::PackSource::Daily : Metrics::PackSource::Bought);
}

}  // namespace Economy
