/*
 * Decides whether a match can be played on the player's energy, charges for it, and draws the
 * energy on screen. The balance lives in the economy's currency and is read afresh on each call,
 * while the items, the product and the refill exchange are looked up once when the service is
 * created. Unlimited energy and the no-energy item or feature both lift the charge. The display
 * methods build on the same balance and exemptions, so timers, bottles and the right to play
 * follow from one state.
 */
#include "economy/energy/energy_controller.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/adverts/advertisement_controller.h"
#include "sdk/community/device/reachability.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/currency_exchange.h"
#include "sdk/economy/feature_access.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/key_values.h"
#include "sdk/economy/virtual_item.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/debug/debug_options.h"
#include "shell/settings/user_stats_accessor.h"
#include "shell/time/duration_texts.h"

using Online::AdvertisementController;
using Shell::DebugOption;
using Shell::DebugOptions;
using Shell::GetCountdownString;

namespace Economy {

using Club::EconomyController;
using Shell::UserStatsAccessor;

using namespace Tolvane::Economy;
using std::chrono::duration_cast;

ENGINE_TYPE(EnergyController, Engine::Component)
    .Field("AdPlacementName", &EnergyController::AdPlacementName);

namespace {

std::shared_ptr<Inventory> Root() {
    return InventoryCollection::Root();
}

// Drops any fraction of a second: 59.9 seconds become 59.
EnergyController::Seconds WholeSeconds(Tolvane::TimeSpan span) {
    return duration_cast<EnergyController::Seconds>(span);
}

/// For the testers: energy as each road of the shop needs it.
DebugOption EnergyOption(const char* name, int sort, void (*act)(EnergyController&)) {
    // The controller is looked up at the press and not at registration, which happens while static
    // objects are built. A press without a controller does nothing.
    return {.category = "Energy", .name = name, .sort = sort, .press = [act] {
                if (EnergyController* energy = EnergyController::Instance()) act(*energy);
            }};
}

const DebugOptions::Registration kEnergyOptions({
    EnergyOption("Empty Energy", 0,
                 [](EnergyController& energy) {
                     if (const auto currency = energy.Currency())
                         currency->DeductCurrency("CheatEnergy", currency->Balance());
                 }),
    EnergyOption("Fill Energy", 1,
                 [](EnergyController& energy) {
                     const auto currency = energy.Currency();
                     // Tops up to the regeneration maximum and no further. At a balance of 3 with
                     // a maximum of 10 it awards 7; a balance at or above the maximum gives 0 or
                     // less and awards nothing.
                     const int missing = energy.RegenerationMaximum() - energy.CurrentBalance();
                     if (currency && missing > 0) currency->AwardCurrency("CheatEnergy", missing);
                 }),
    EnergyOption("Switch Energy Off", 2,
                 [](EnergyController& energy) { energy.AwardNoEnergyItem(); }),
    {.category = "Energy",
     .name = "Energy",
     .kind = DebugOption::Kind::Readout,
     .sort = 3,
     .read =
         [] {
             const EnergyController* energy = EnergyController::Instance();
             return energy ? std::to_string(energy->CurrentBalance()) : std::string("-");
         }},
});

}  // namespace

// Fills the cached members that buying, pricing and gifting use later. Whatever is not found stays
// null, and those methods test for that, so incomplete content disables a feature instead of
// stopping the service.
void EnergyController::OnCreateService() {
    _unlimitedItem = EconomyController::GetVirtualItemInfo(kUnlimitedItemId);
    _noEnergyItem = EconomyController::GetVirtualItemInfo(kNoEnergyItemId);
    if (const auto energy = Currency()) {
        if (EconomyController* economy = EconomyController::Instance()) {
            _refillExchange = economy->GetCurrencyExchange(*energy, kRefillExchangeId);
        } else {
            // Without the economy controller the same exchange is searched for by its id in the
            // currency's own list.
            for (const auto& exchange : energy->CurrencyExchanges()) {
                if (exchange && exchange->ID() == kRefillExchangeId) {
                    _refillExchange = exchange;
                    break;
                }
            }
        }
    }
    if (_unlimitedItem) {
        for (const auto& product : _unlimitedItem->InAppPurchases()) {
            // The product is recognised by having the same id as the item, so the two ids must
            // stay equal for the price and the purchase to work.
            if (product && product->ID() == kUnlimitedItemId) {
                _unlimitedProduct = product;
                break;
            }
        }
    }
}

std::shared_ptr<Currency> EnergyController::Currency() const {
    return CurrencyCollection::GetCurrency(kCurrencyId);
}

int EnergyController::CurrentBalance() const {
    const auto energy = Currency();
    return energy ? static_cast<int>(energy->Balance()) : 0;
}

// A missing currency gives 0, as it does for the balance, so the amount missing also comes out as
// 0.
int EnergyController::RegenerationMaximum() const {
    const auto energy = Currency();
    return energy ? energy->RegenerationMaximum() : 0;
}

Tolvane::TimeSpan EnergyController::CurrentUnitRegenerationTime() const {
    const auto energy = Currency();
    return energy ? energy->NextRegenerateTime() : Tolvane::TimeSpan{};
}

Tolvane::TimeSpan EnergyController::SingleUnitRegenerationTime() const {
    const auto energy = Currency();
    return energy ? energy->RegenerationTime() : Tolvane::TimeSpan{};
}

bool EnergyController::HasNoEnergyItem() const {
    const auto item = EconomyController::GetVirtualItemInfo(kNoEnergyItemId);
    return item && Root()->HasItemEquipped(item, false);
}

// Either is enough: the equipped item or an accessible feature. The item is tried first, and the
// feature is looked up only without it.
bool EnergyController::HasNoEnergyFeature() const {
    if (HasNoEnergyItem()) return true;
    const auto feature = FeatureAccessCollection::GetFeatureAccess(kNoEnergyFeatureId);
    return feature && feature->IsFeatureAccessible();
}

void EnergyController::AwardNoEnergyItem() const {
    if (_noEnergyItem) _noEnergyItem->Gift(Root(), true, true, false, {});
}

bool EnergyController::UnlimitedMediumActive() const {
    return Root()->HasItemEquipped(kUnlimitedItemId, false);
}

// Empty both when the product was not found and when it has no price yet, so a caller cannot tell
// the two apart.
std::string EnergyController::UnlimitedMediumPrice() const {
    return _unlimitedProduct ? _unlimitedProduct->Price().value_or("") : "";
}

int EnergyController::UnlimitedMediumDurationHours() const {
    constexpr int kSecondsPerHour = 3600;
    // Whole hours, rounded down: a life of 5400 seconds gives 1, and anything under 3600 gives 0.
    return _unlimitedItem ? _unlimitedItem->ConsumableLife() / kSecondsPerHour : 0;
}

// Being offline is ruled out first, without asking the placement. The placement is then evaluated
// before the question whether to show it, so keep these two calls in this order.
bool EnergyController::IsAdAvailable() const {
    auto* adverts = AdvertisementController::Instance();
    if (!adverts || !Tolvane::Networking::Reachability::IsReachable()) return false;
    adverts->EvaluateAdAvailable(AdPlacementName, 0);
    return adverts->ShouldShowAd(AdPlacementName, 0, true);
}

void EnergyController::ShowRewardedAd(const std::string& location) const {
    if (auto* adverts = AdvertisementController::Instance())
        adverts->ShowAd(AdPlacementName, location, true);
}

// False when no product was found at creation, in which case no purchase is started.
bool EnergyController::BuyMedium() const {
    return _unlimitedProduct && EconomyController::Buy(*_unlimitedProduct);
}

// One full bottle is the price of a match, so a balance of exactly that capacity is enough. Either
// exemption allows play even at a balance of 0.
bool EnergyController::CanPlayGame() const {
    return CurrentBalance() >= kBottleCapacity || UnlimitedMediumActive() || HasNoEnergyFeature();
}

// Charges one bottle unless an exemption applies. It does not ask whether the match may be played;
// that is for the caller to settle first with CanPlayGame.
void EnergyController::PlayGame() const {
    const int firstMatchFree = Tolvane::Economy::KeyValues::GetKeyValue(kFirstMatchFreeKey, 0);
    const int completed = UserStatsAccessor::Instance().MatchesCompleted();
    if (UnlimitedMediumActive()) return;
    // Both conditions must hold: no match completed yet and a live value of exactly 1. When the
    // key is absent it reads as 0, and the first match is charged.
    if (completed == 0 && firstMatchFree == 1) return;
    if (HasNoEnergyFeature()) return;
    // The currency stops at 0, and a refill that is under way goes on.
    if (const auto energy = Currency()) energy->DeductCurrency(kPlayGameDetail, kBottleCapacity);
}

// Adds the rest of the unit now regenerating to the full time of each further one. With 3 units
// missing, 100 seconds left on the current one and 600 per unit, it gives 100 + 2 * 600 = 1300
// seconds. It is meant for a balance short of a bottle: with nothing missing it still returns the
// current unit's time.
EnergyController::Seconds EnergyController::TotalRegenerationTimeUntilPlay() const {
    const int missing = kBottleCapacity - CurrentBalance();
    double seconds = CurrentUnitRegenerationTime().count();
    if (missing >= 2) seconds += SingleUnitRegenerationTime().count() * (missing - 1);
    return Seconds(static_cast<Seconds::rep>(seconds));
}

// Counts each missing unit at its full time, without credit for the one already under way: 3
// missing at 600 seconds give 1800, even if the next is due in 100. A balance above the maximum
// gives 0 and not a negative time.
EnergyController::Seconds EnergyController::TotalRegenerationTimeUntilFull() const {
    const int missing = std::max(RegenerationMaximum() - CurrentBalance(), 0);
    return WholeSeconds(SingleUnitRegenerationTime()) * missing;
}

void EnergyController::RefreshTimerDisplay(Engine::UI::Text* text) const {
    if (UnlimitedActive()) {
        RefreshTimerDisplayUnlimited(text);
    } else {
        RefreshTimerDisplayRegeneration(text);
    }
}

// The text is made visible before the item is looked up. If the group is missing or empty, an
// error is logged and the text keeps its former value; otherwise the first item's remaining life
// is shown.
void EnergyController::RefreshTimerDisplayUnlimited(Engine::UI::Text* text) const {
    if (!text) return;
    text->Object().SetActive(true);
    const auto group = Root()->GetInventoryGroup(kUnlimitedGroupId);
    if (!group || group->Items.ItemCount() == 0)
        return Engine::Log::Error("No unlimited item equipped");
    const auto item = group->Items[0];
    if (item) {
        text->SetValue(GetCountdownString(std::chrono::seconds(item->RemainingConsumableLife())));
    }
}

// The countdown shows only while no match can be played. That also ensures at least one unit is
// missing when the time until play is worked out.
void EnergyController::RefreshTimerDisplayRegeneration(Engine::UI::Text* text) const {
    if (!text) return;
    const bool waiting = !CanPlayGame();
    text->Object().SetActive(waiting);
    if (waiting) text->SetValue(GetCountdownString(TotalRegenerationTimeUntilPlay()));
}

void EnergyController::RefreshBottleDisplay(
    const std::vector<Engine::Ref<Engine::UI::Image>>& images,
    const std::vector<Engine::UI::Sprite>& sprites) const {
    const bool unlimited = UnlimitedActive();
    for (int bottle = 0; bottle < kBottleCount; ++bottle) {
        // Shares the balance out from the first bottle on. If a bottle held 5, a balance of 7
        // would give 7, 2 and -3 for the first three, which RefreshBottle clamps to 5, 2 and 0.
        const int fill = unlimited ? kBottleCapacity : CurrentBalance() - kBottleCapacity * bottle;
        RefreshBottle(images, sprites, bottle, fill);
    }
}

// The frame is the fill level and picks the sprite, so a full set has one more sprite than the
// bottle's capacity, with the empty bottle at index 0. A bottle without an image is skipped; a
// missing sprite leaves the old picture, but visibility is still updated.
void EnergyController::RefreshBottle(const std::vector<Engine::Ref<Engine::UI::Image>>& images,
                                     const std::vector<Engine::UI::Sprite>& sprites,
                                     int bottleIndex, int frameIndex) const {
    bottleIndex = std::clamp(bottleIndex, 0, kBottleCount - 1);
    frameIndex = std::clamp(frameIndex, 0, kBottleCapacity);
    if (bottleIndex >= std::ssize(images) || !images[bottleIndex]) return;
    Engine::UI::Image& image = *images[bottleIndex];
    if (frameIndex < std::ssize(sprites)) image.Sprite = sprites[frameIndex];
    // Short of a match, only the first bottle shows how far it has filled.
    const bool visible = !UnlimitedActive() && (bottleIndex == 0 || CanPlayGame());
    image.Object().SetActive(visible);
}

// The counterpart of the bottles: this object appears under unlimited energy, which is exactly
// when RefreshBottle hides them.
void EnergyController::RefreshUnlimitedEnergyDisplay(Engine::SceneObject* object) const {
    if (object) object->SetActive(UnlimitedActive());
}

}  // namespace Economy
