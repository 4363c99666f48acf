#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/service.h"
#include "engine/ui/drawing/sprite.h"
#include "sdk/core/types/native_time.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Tolvane::Economy {
class Currency;
class CurrencyExchange;
class VirtualItemInfo;
class VirtualItemInAppPurchase;
}  // namespace Tolvane::Economy

namespace Economy {

/// The energy that matches of some modes cost: a currency that refills on its own over wall time,
/// also while the game is closed, shown as three bottles of three. A match takes a full bottle.
/// Energy can be refilled for another currency or by an advert; an unlimited item bought in the
/// store makes it free for a time, and a no-energy item or feature switches it off for good.
class EnergyController : public Engine::Service<EnergyController> {
public:
    using Seconds = std::chrono::seconds;

    static constexpr int kBottleCount = 3;
    /// Units in a bottle, and the price of one match.
    static constexpr int kBottleCapacity = 3;
    static constexpr const char* kCurrencyId = "Energy";
    static constexpr const char* kUnlimitedItemId = "UnlimitedEnergyMed";
    static constexpr const char* kUnlimitedGroupId = "UnlimitedEnergy";
    static constexpr const char* kNoEnergyItemId = "NoEnergy";
    static constexpr const char* kNoEnergyFeatureId = "noenergy";
    static constexpr const char* kRefillExchangeId = "Refill";
    static constexpr const char* kFirstMatchFreeKey = "firstMatchNoEnergy";
    static constexpr const char* kPlayGameDetail = "PlayGame";

    /// The rewarded advert that gives energy.
    std::string AdPlacementName;

    // The balance.
    std::shared_ptr<Tolvane::Economy::Currency> Currency() const;
    int CurrentBalance() const;
    int RegenerationMaximum() const;
    bool FullyCharged() const { return CurrentBalance() >= RegenerationMaximum(); }
    /// Left of the unit that is refilling now.
    Tolvane::TimeSpan CurrentUnitRegenerationTime() const;
    Tolvane::TimeSpan SingleUnitRegenerationTime() const;
    static constexpr int CostToPlay() { return kBottleCapacity; }

    // What makes energy free.
    bool HasNoEnergyItem() const;
    bool HasNoEnergyFeature() const;
    void AwardNoEnergyItem() const;
    bool UnlimitedMediumActive() const;
    bool UnlimitedActive() const { return UnlimitedMediumActive(); }
    /// Empty if the store has no price for it.
    std::string UnlimitedMediumPrice() const;
    int UnlimitedMediumDurationHours() const;

    // Refilling.
    std::shared_ptr<Tolvane::Economy::CurrencyExchange> RefillExchange() const {
        return _refillExchange;
    }
    bool IsAdAvailable() const;
    void ShowRewardedAd(const std::string& location) const;
    /// True if the store purchase has begun.
    bool BuyMedium() const;

    // Matches.
    bool CanPlayGame() const;
    /// Takes one match's energy, unless it is free.
    void PlayGame() const;
    Seconds TotalRegenerationTimeUntilPlay() const;
    /// Whole units only: the part of the unit under way is not counted.
    Seconds TotalRegenerationTimeUntilFull() const;
    static std::string GetRegenReductionTime() { return "-"; }

    // For the widget and the shop.
    void RefreshTimerDisplay(Engine::UI::Text* text) const;
    void RefreshTimerDisplayUnlimited(Engine::UI::Text* text) const;
    void RefreshTimerDisplayRegeneration(Engine::UI::Text* text) const;
    /// Bottle i holds balance - 3i, between 0 and 3; full bottles while energy is unlimited.
    void RefreshBottleDisplay(const std::vector<Engine::Ref<Engine::UI::Image>>& images,
                              const std::vector<Engine::UI::Sprite>& sprites) const;
    void RefreshBottle(const std::vector<Engine::Ref<Engine::UI::Image>>& images,
                       const std::vector<Engine::UI::Sprite>& sprites, int bottleIndex,
                       int frameIndex) const;
    void RefreshUnlimitedEnergyDisplay(Engine::SceneObject* object) const;

private:
    void OnCreateService() override;

    std::shared_ptr<Tolvane::Economy::VirtualItemInfo> _unlimitedItem, _noEnergyItem;
    std::shared_ptr<Tolvane::Economy::CurrencyExchange> _refillExchange;
    std::shared_ptr<Tolvane::Economy::VirtualItemInAppPurchase> _unlimitedProduct;
};

}  // namespace Economy
