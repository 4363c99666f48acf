#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Tolvane::Economy {
class Currency;
class CurrencyInAppPurchase;
}  // namespace Tolvane::Economy

namespace Engine::UI {
class Text;
}

namespace Economy {

class CannotAffordPurchasePopup;
class MenuController;
class PurchaseConfirmPopup;

/// One store tab that sells a currency: for another currency, and for money.
class StoreCurrencyExchange : public Engine::Component {
public:
    struct CurrencyPack {
        Engine::Ref<Engine::UI::Text> CurrencyAmount, Cost;
    };
    struct CurrencyIAPPack {
        Engine::Ref<Engine::UI::Text> CurrencyAmount, Cost;
        Engine::Ref<Engine::SceneObject> NonDiscountedPriceGameObject;
        Engine::Ref<Engine::UI::Text> NonDiscountedPriceText;
    };

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<MenuController> Controller;
    std::string CurrencyName;
    std::vector<CurrencyPack> CurrencyPacks;
    std::vector<CurrencyIAPPack> CurrencyIAPPacks;
    Engine::Ref<PurchaseConfirmPopup> ConfirmPopup;
    Engine::Ref<CannotAffordPurchasePopup> CannotAfford;

    void Buy(int currencyPackIndex);
    /// Buys the product that the pack shows.
    void BuyIAP(int currencyIAPPackIndex);
    void Refresh();

    std::shared_ptr<Tolvane::Economy::CurrencyInAppPurchase> CheapestIAP() const;
    double GetPackPriceValue(int currencyIAPIndex) const;
    /// What product i would give at the cheapest product's rate; none while prices are unknown.
    std::optional<int> GetRoundedNonDiscountedGivenCurrencyAmount(int currencyIAPIndex) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    std::shared_ptr<Tolvane::Economy::Currency> TabCurrency() const;
};

/// The amount a product priced `price` would give at the rate of one that gives `cheapestGives`
/// for `cheapestPrice`, rounded to a relevant scale; none when the cheapest has no price.
std::optional<int> NonDiscountedAmount(double cheapestGives, double cheapestPrice, double price);

}  // namespace Economy
